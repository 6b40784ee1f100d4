/* global __PARTS__ */
// The page's script: the couple's form and the first answer. Put in by the build: __PARTS__ is
// the script of the parts of the page that follow the first answer (parts.js).
import { renderAnswer, renderFailure } from "./answer-view.js";
import { loadCore, texts } from "./core.js";
import { linkedAnswer } from "./dates-in-mind.js";
import { afterNextFrame, guarded, listen, nextTask, onSend, partsOf, script, whenFailing, whenIdle } from "./dom.js";
import { showErrors } from "./fields.js";
import { objectOf, store, stored } from "./storage.js";
import { keepSite } from "./updates.js";
import { yearDigits } from "./year-view.js";

const byId = (id) => document.getElementById(id);

// The couple's dates as last calculated on this device, read as a stranger may have written
// them: both texts, or none.
const kCoupleKey = "ladovir.couple";
function keptCouple() {
  const value = objectOf(stored(kCoupleKey));
  return typeof value?.bride === "string" && typeof value?.groom === "string" ? value : null;
}

// What the core could not answer is said where the answer goes, and logged, with the part of
// the page that asked where one is named.
function failure(error, part = null) {
  console.error(...(part ? [`${part}:`] : []), error);
  renderFailure(byId("answer"), texts.page.coreFailed);
}

// The couple's form and the answer first, taking a press at once; then, in the task after, each
// part of the page on its own root, so that the first answer waits for none of them. A part that
// cannot start is said and leaves the others working.
async function start() {
  const core = await loadCore();
  whenFailing(failure);
  const form = byId("couple");
  const {
    bride,
    groom,
    calculate: press,
    forget,
  } = partsOf(form, {
    bride: "#bride",
    groom: "#groom",
    calculate: "#calculate",
    forget: "#forget-couple",
  });
  const fields = { bride, groom };
  const region = byId("answer");
  let couple = null;
  let firstYear = null;
  let year = null;
  let inMind = null;
  let places = null;
  let finder = null;
  const started = (name, make) => {
    try {
      return make();
    } catch (error) {
      failure(error, name);
      return null;
    }
  };

  // No answer stays beside dates it was not worked out from.
  function forgetCouple() {
    couple = null;
    region.replaceChildren();
    year?.forget();
    inMind?.coupleChanged();
    finder?.coupleChanged();
  }
  // The parts that follow the couple's answer, once they have started: its year, the dates in
  // mind and the finder's days.
  let partsStarted = false;
  function follow() {
    if (!partsStarted) return;
    year?.follow(couple, firstYear);
    inMind?.coupleChanged();
    // The finder's days, as the year, in the frame after the lines.
    afterNextFrame(() => finder?.coupleChanged());
  }
  function calculate() {
    // As typed: the core reads a date the same way on every face.
    const typed = { bride: bride.value, groom: groom.value };
    const answer = core.lines(typed.bride, typed.groom);
    if (!showErrors(answer.errors, fields, texts.page.error)) {
      forgetCouple();
      return false;
    }
    couple = typed;
    firstYear = yearDigits(answer.firstYear);
    renderAnswer(region, answer, texts, () => core.explain(typed.bride, typed.groom));
    follow();
    return true;
  }
  // The couple's own press keeps their dates on this device, until they are forgotten; a
  // link's answer keeps nothing.
  onSend(form, () => {
    if (!calculate()) return;
    forget.hidden = !store(kCoupleKey, JSON.stringify(couple));
  });
  listen(forget, "click", () => {
    store(kCoupleKey, null);
    forget.hidden = true;
    bride.value = "";
    groom.value = "";
    forgetCouple();
    bride.focus();
  });
  // A date changed after the answer takes it away until the next press, as in the window.
  for (const [name, field] of Object.entries(fields)) {
    listen(field, "input", () => {
      if (couple && field.value !== couple[name]) forgetCouple();
    });
  }

  // A link's dates, or else those kept, are in the fields before the form takes a press.
  const linked = linkedAnswer(texts.mostCards);
  const kept = linked ? null : keptCouple();
  for (const given of [linked, kept].filter(Boolean)) {
    bride.value = given.bride;
    groom.value = given.groom;
  }
  forget.hidden = !kept;
  // The form takes a press from here, and the rest of the page starts in the task after, once
  // its script has come; a part that has not is said as one that cannot start.
  press.disabled = false;
  await nextTask();
  // What the year needs, asked for while the parts' script comes, after the frame that may show
  // an answer: the year asked for by a press meanwhile waits for no more round trips once the
  // parts have started.
  const yearPrepared = new Promise((done) => afterNextFrame(() => done(core.prepare())));
  const parts = await script(__PARTS__).then(
    () => globalThis.ladovirParts,
    (error) => {
      failure(error, "parts");
      return null;
    },
  );
  parts?.whenFailing(failure);

  // What this visit waits for before the page says it is ready: a kept place or list, or a
  // link's, each with what it needs of the core; a failure among them is said.
  const visit = [];
  const waitFor = (work) => visit.push(Promise.resolve(work).catch((error) => failure(error)));
  // The place first, so that whatever needs it waits for a kept one.
  places = started("place", () =>
    parts.startPlaceField(byId("place-form"), core, texts, () => {
      year?.moved();
      inMind?.coupleChanged();
    }),
  );
  waitFor(places?.started);
  year = started("year", () =>
    parts.startYear(byId("year"), core, texts, {
      pick: (iso) => inMind?.showDay(iso),
      drawn: () => inMind?.yearDrawn(),
    }),
  );
  inMind = started("dates in mind", () =>
    parts.datesInMind(
      byId("check"),
      core,
      texts,
      () => couple && { ...couple, year: year?.shown(), find: finder?.linkText() },
      () => places?.current(),
      (cards) => year?.shortlist(cards),
    ),
  );
  waitFor(inMind?.started);
  // A day the finder found: its year, and its card.
  finder = started("finder", () =>
    parts.startFinder(
      byId("finder"),
      core,
      texts,
      () => couple,
      (iso) => Promise.all([year?.show(iso.slice(0, 4)), inMind?.showDay(iso)]),
      (dates) => year?.found(dates),
    ),
  );
  const help = started("help", () => parts.startHelp(byId("help")));
  // An answer given before the parts had started, which they now follow.
  partsStarted = true;
  if (couple) follow();

  // A link shows the sender's answer, at the sender's place, with the sender's dates beside
  // the kept ones: it changes nothing kept on this device.
  if (kept) calculate();
  if (linked) {
    if (linked.place) waitFor(places?.visit(linked.place));
    if (linked.find) waitFor(finder?.visit(linked.find));
    if (linked.bride && calculate() && linked.year) waitFor(year?.show(linked.year));
    waitFor(inMind?.showLinked(linked.list, linked.cut));
  }
  await Promise.all(visit);
  document.documentElement.dataset.ready = "true";
  // The help once the year's parts have come and the page is idle, so that it does not share
  // the link with them.
  yearPrepared.then(() => whenIdle(guarded(() => help?.prepare())));
}

// Without the core nothing can be answered: the page says so rather than staying silent.
start().catch((error) => {
  console.error(error);
  byId("core-failed").hidden = false;
});
keepSite(byId("update"), byId("take-update"));
