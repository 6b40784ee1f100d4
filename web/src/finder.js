import { element, guarded, listen, onSend, partsOf } from "./dom.js";
import { objectOf, store, stored } from "./storage.js";

const kFinderKey = "ladovir.finder";

// «Подобрать дату»: the couple's favourable days over years as the conditions chosen leave
// them, found again at each change; the conditions are kept on this device and go with a
// shared link. A day's button shows it in the year with its card. `couple` gives the dates of
// birth of the answer shown, or nothing; `pick` is given a day's ISO date, `found` the ISO dates
// of the days found, for the year to mark.
export function startFinder(root, core, texts, couple, pick, found) {
  const parts = partsOf(root, {
    form: "#finder-form",
    from: "#finder-from",
    to: "#finder-to",
    weekdays: "#finder-weekdays",
    church: "#finder-church",
    dayOff: "#finder-day-off",
    notCrowded: "#finder-not-crowded",
    month: "#finder-month",
    term: "#finder-term",
    summary: "#finder-summary",
    days: "#finder-days",
  });
  const words = texts.page.finder;
  const weekdays = texts.weekdays.map((day, i) => {
    const box = element("input", { type: "checkbox", value: String(i + 1) });
    parts.weekdays.append(element("label", { className: "tick" }, box, ` ${day.name}`));
    return box;
  });
  // The months' choices after "any": the seasons, then each month.
  const monthChoices = [[], ...words.seasons.map((season) => season.months), ...words.months.map((_, i) => [i + 1])];
  parts.month.replaceChildren(
    ...[words.anyMonth, ...words.seasons.map((season) => season.name), ...words.months].map((name, i) =>
      element("option", { value: String(i) }, name),
    ),
  );
  parts.term.replaceChildren(
    ...[
      ["any", words.anyTerm],
      ["open", words.open],
      ["notClosed", words.notClosed],
    ].map(([value, name]) => element("option", { value }, name)),
  );

  // The conditions as the core takes them, the years as typed: the core reads the span.
  function filter() {
    return {
      from: parts.from.value,
      to: parts.to.value,
      weekdays: weekdays.filter((box) => box.checked).map((box) => Number(box.value)),
      church: parts.church.checked,
      dayOff: parts.dayOff.checked,
      notCrowded: parts.notCrowded.checked,
      months: monthChoices[Number(parts.month.value)] ?? [],
      term: parts.term.value,
    };
  }
  function restore(given) {
    if (!given) return;
    for (const [input, value] of [
      [parts.from, given.from],
      [parts.to, given.to],
    ])
      input.value = typeof value === "string" || Number.isInteger(value) ? String(value) : "";
    for (const box of weekdays) box.checked = (given.weekdays ?? []).includes(Number(box.value));
    parts.church.checked = given.church === true;
    parts.dayOff.checked = given.dayOff === true;
    parts.notCrowded.checked = given.notCrowded === true;
    const months = JSON.stringify(given.months ?? []);
    parts.month.value = String(
      Math.max(
        0,
        monthChoices.findIndex((choice) => JSON.stringify(choice) === months),
      ),
    );
    parts.term.value = ["open", "notClosed"].includes(given.term) ? given.term : "any";
  }

  // The days for the couple shown, once the core has the places that tell their today.
  function search() {
    const given = couple();
    root.hidden = !given;
    if (!given) {
      found([]);
      return undefined;
    }
    return core.when("places", () => given === couple() && list(given));
  }
  function list(given) {
    const answer = core.find(given.bride, given.groom, filter());
    if (answer.errors?.years) {
      found([]);
      parts.summary.textContent = answer.errors.years;
      parts.days.replaceChildren();
      return;
    }
    if (answer.errors) return;
    // Marked in the year only where a condition narrows the favourable days, which are ringed.
    found(linkText() ? answer.days.map((day) => day.date) : []);
    // An empty year shows the one searched.
    parts.from.placeholder = String(answer.found.from);
    parts.to.placeholder = String(answer.found.to);
    parts.summary.textContent = [`${answer.found.text}.`, answer.movesNote].filter(Boolean).join(" ");
    parts.days.replaceChildren(
      ...answer.days.map((day) => {
        const show = element("button", { type: "button", className: "finder-day" }, `${day.typed} — ${day.text}`);
        listen(show, "click", () => pick(day.date));
        // Outside Russia neither the guests' days off nor the registry's term is known.
        const facts = [day.guests, day.filing].filter((fact) => fact !== null);
        const more = facts.length === 0 ? [] : [element("p", { className: "found-facts" }, facts.join("; "))];
        return element("li", { className: "found-day" }, show, ...more);
      }),
    );
  }
  // The conditions as text, where any is chosen.
  function linkText() {
    const chosen = filter();
    const none = Object.values(chosen).every(
      (value) => value === false || value === "any" || value === "" || (Array.isArray(value) && value.length === 0),
    );
    return none ? null : JSON.stringify(chosen);
  }

  // The finder searches as its fields change: a sending does nothing more.
  onSend(parts.form, () => undefined);
  listen(parts.form, "change", () => {
    store(kFinderKey, JSON.stringify(filter()));
    return search();
  });
  restore(objectOf(stored(kFinderKey)));

  return {
    coupleChanged: guarded(search),
    // The conditions as a link carries them, where any is chosen.
    linkText,
    // A link's conditions, shown as the sender chose them: kept on this device only once the
    // couple changes one, as a link changes nothing kept here.
    visit(text) {
      restore(objectOf(text));
      return search();
    },
  };
}
