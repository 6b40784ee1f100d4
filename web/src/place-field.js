import { busyUntil, element, listen, onSend, partsOf } from "./dom.js";
import { showError } from "./fields.js";
import { store, stored } from "./storage.js";

const kPlaceKey = "ladovir.place";

// The place of the wedding: suggestions from the city list as one types, a city taken when it
// is picked or the form sent, and kept on this device only. A name that finds no one city says
// so beside the field and keeps the place. `root` is the place's form.
export function startPlaceField(root, core, texts, moved) {
  const { input, suggestions, note } = partsOf(root, {
    input: "#place-input",
    suggestions: "#place-suggestions",
    note: "#place-input-note",
  });
  const offer = (labels) => suggestions.replaceChildren(...labels.map((label) => element("option", { value: label })));
  const remember = (label) => store(kPlaceKey, label);
  let chosen = "";
  const say = (...words) => {
    note.textContent = words.filter(Boolean).join(" ");
    note.hidden = note.textContent === "";
  };
  // The form says it is busy while the city list is fetched for a choice.
  function choose(text, { kept = true } = {}) {
    const found = core.choosePlace(text);
    return busyUntil(root, found instanceof Promise ? found.then((answer) => take(answer, kept)) : take(found, kept));
  }
  function take(found, kept) {
    // A name that finds no one city leaves the place in force, and the field shows it.
    if (found.outcome !== "found") {
      say();
      showError(input, found.message, texts.page.error);
      input.value = chosen;
      offer(found.cities);
      return;
    }
    showError(input, null, texts.page.error);
    chosen = found.cities[0] ?? "";
    input.value = chosen;
    say(found.note, kept && !remember(chosen) && texts.page.place.notKept);
    moved();
  }
  const settle = () => (input.value.trim() !== chosen ? choose(input.value.trim()) : undefined);
  listen(input, "input", () => core.when("cities", () => offer(core.suggestPlaces(input.value))));
  listen(input, "change", settle);
  onSend(root, settle);
  // The kept place is shown at once, and taken once the city list is here.
  const remembered = stored(kPlaceKey);
  if (remembered) input.value = remembered;
  return {
    started: remembered ? choose(remembered) : undefined,
    current: () => chosen,
    // A place for this visit alone, as a link brings it.
    visit: (text) => choose(text, { kept: false }),
  };
}
