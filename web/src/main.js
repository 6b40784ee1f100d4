import { renderAnswer, renderFailure } from "./answer-view.js";
import { download } from "./calendar-file.js";
import { loadCore, texts } from "./core.js";
import { element } from "./dom.js";
import { datesInMind, linkedAnswer } from "./dates-in-mind.js";
import { showError, showErrors } from "./fields.js";
import { store, stored } from "./storage.js";
import { renderLegend, renderYear, showShortlist, walkYear, withinYears, yearDigits } from "./year-view.js";

const byId = (id) => document.getElementById(id);
const kPlaceKey = "ladovir.place";
const idle = window.requestIdleCallback ?? ((work) => setTimeout(work, 0));

async function start() {
  const core = await loadCore();
  const fields = { bride: byId("bride"), groom: byId("groom") };
  const yearInput = byId("year-input");
  const region = byId("answer");
  const yearSection = byId("year");
  let couple = null;
  let shownYear = null;
  let yearToFollow = null;

  renderLegend(yearSection, texts);

  // Work whose answer the core could not give says so where the answer goes.
  const safely = (work) => {
    try {
      work();
    } catch {
      renderFailure(region, texts.page.coreFailed);
    }
  };
  const guarded = (work) => (event) => {
    event.preventDefault();
    safely(work);
  };

  // The couple's years worked out so far: the one shown and those either side of it, which are
  // worked out while the page is idle (the next first, the likelier move), so that moving to one
  // only redraws it. Nothing further is kept, however fast the moves come.
  let years = new Map();
  const near = (year) => [year, year + 1, year - 1].filter((y) => withinYears(texts, y)).map(yearDigits);
  function yearAnswer(yearText) {
    if (!years.has(yearText)) years.set(yearText, core.year(couple.bride, couple.groom, yearText));
    return years.get(yearText);
  }
  function prepareNeighbours(year) {
    const keep = near(year);
    for (const key of years.keys()) if (!keep.includes(key)) years.delete(key);
    const forCouple = couple;
    for (const key of keep) {
      idle(() => {
        if (forCouple !== couple || !near(shownYear.year).includes(key)) return;
        try {
          yearAnswer(key);
        } catch {
          // Said when the year is asked for.
        }
      });
    }
  }

  // A year of the couple of the last answer; a wrong year keeps what is shown.
  function showYear(yearText) {
    if (!couple) return;
    yearToFollow = null;
    delete document.documentElement.dataset.yearPending;
    const answer = yearAnswer(yearText);
    if (!showErrors(answer.errors, { year: yearInput }, texts.page.error)) return;
    shownYear = answer;
    yearInput.value = yearDigits(answer.year);
    renderYear(yearSection, answer, texts);
    prepareNeighbours(answer.year);
  }

  // The year follows an answer in the frame after it, so that the lines are on screen first;
  // a year asked for before then is the one shown.
  function followWithYear(yearText) {
    const token = (yearToFollow = { yearText });
    document.documentElement.dataset.yearPending = "true";
    requestAnimationFrame(() =>
      setTimeout(() => {
        if (yearToFollow === token) safely(() => showYear(token.yearText));
      }),
    );
  }

  let inMind = null;
  // No answer stays beside dates it was not worked out from.
  function forgetCouple() {
    couple = null;
    shownYear = null;
    yearToFollow = null;
    delete document.documentElement.dataset.yearPending;
    years = new Map();
    region.replaceChildren();
    yearSection.hidden = true;
    inMind?.coupleChanged();
  }
  function calculate() {
    const typed = { bride: fields.bride.value.trim(), groom: fields.groom.value.trim() };
    const answer = core.lines(typed.bride, typed.groom);
    if (!showErrors(answer.errors, fields, texts.page.error)) {
      forgetCouple();
      return false;
    }
    couple = typed;
    years = new Map();
    showError(yearInput, null, texts.page.error);
    renderAnswer(region, answer, texts);
    followWithYear(yearDigits(answer.firstYear));
    inMind?.coupleChanged();
    return true;
  }
  byId("couple").addEventListener("submit", guarded(calculate));
  // A date changed after the answer takes it away until the next press, as in the window.
  for (const [name, field] of Object.entries(fields)) {
    field.addEventListener("input", () => {
      if (couple && field.value.trim() !== couple[name]) forgetCouple();
    });
  }
  byId("year-form").addEventListener(
    "submit",
    guarded(() => showYear(yearInput.value.trim())),
  );
  byId("previous-year").addEventListener(
    "click",
    guarded(() => shownYear && showYear(yearDigits(shownYear.year - 1))),
  );
  byId("next-year").addEventListener(
    "click",
    guarded(() => shownYear && showYear(yearDigits(shownYear.year + 1))),
  );
  byId("download").addEventListener(
    "click",
    guarded(() => {
      const year = yearDigits(shownYear.year);
      download(`ladovir-${year}.ics`, core.calendar(couple.bride, couple.groom, year));
    }),
  );
  byId("print").addEventListener("click", () => window.print());
  let places = null;
  inMind = datesInMind(
    core,
    texts,
    () => couple && { ...couple, year: shownYear && yearDigits(shownYear.year) },
    () => places?.current(),
    (cards) => showShortlist(yearSection, cards),
  );
  walkYear(yearSection, texts, {
    toYear: (yearText) => safely(() => showYear(yearText)),
    pick: (iso) => inMind.showDay(iso),
  });
  places = choosePlaces(core, texts, () => {
    years = new Map();
    if (shownYear) showYear(yearDigits(shownYear.year));
    inMind.coupleChanged();
  });
  // A link shows the sender's answer, at the sender's place, with the sender's dates beside
  // the kept ones: it changes nothing kept on this device.
  const linked = linkedAnswer(texts.mostCards);
  if (linked) {
    if (linked.place) places.visit(linked.place);
    fields.bride.value = linked.bride;
    fields.groom.value = linked.groom;
    if (linked.bride && calculate() && linked.year) showYear(linked.year);
    inMind.showLinked(linked.list, linked.cut);
  }
  byId("calculate").disabled = false;
  document.documentElement.dataset.ready = "true";
}

// The place of the wedding: suggestions from the city list as one types, a city taken when it
// is picked or the form sent, and kept on this device only. A name that finds no one city says
// so beside the field and keeps the place.
function choosePlaces(core, texts, moved) {
  const input = byId("place-input");
  const suggestions = byId("place-suggestions");
  const offer = (labels) => suggestions.replaceChildren(...labels.map((label) => element("option", { value: label })));
  const remember = (label) => store(kPlaceKey, label);
  let chosen = "";
  const note = byId("place-input-note");
  const say = (...words) => {
    note.textContent = words.filter(Boolean).join(" ");
    note.hidden = note.textContent === "";
  };
  function choose(text, { kept = true } = {}) {
    const found = core.choosePlace(text);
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
  const settle = () => {
    if (input.value.trim() !== chosen) choose(input.value.trim());
  };
  input.addEventListener("input", () => offer(core.suggestPlaces(input.value)));
  input.addEventListener("change", settle);
  byId("place-form").addEventListener("submit", (event) => {
    event.preventDefault();
    settle();
  });
  const remembered = stored(kPlaceKey);
  if (remembered) choose(remembered);
  return {
    current: () => chosen,
    // A place for this visit alone, as a link brings it.
    visit: (text) => choose(text, { kept: false }),
  };
}

// Without the core nothing can be answered: the page says so rather than staying silent.
start().catch(() => {
  byId("core-failed").hidden = false;
});
if ("serviceWorker" in navigator && location.protocol.startsWith("http")) {
  navigator.serviceWorker.register("sw.js");
}
