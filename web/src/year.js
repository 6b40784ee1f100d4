import { download } from "./calendar-file.js";
import { afterNextFrame, guarded, listen, onSend, partsOf, whenIdle } from "./dom.js";
import { showError, showErrors } from "./fields.js";
import { renderLegend, renderYear, showFound, showShortlist, walkYear, withinYears, yearDigits } from "./year-view.js";

// The couple's year in its section, `root`: the months, the year's moves and its field, the
// calendar file and print. It shows the year of the couple it follows, and nothing once it is
// told to forget them. `pick` takes a day of the year; `drawn` hears of each year drawn.
export function startYear(root, core, texts, { pick, drawn }) {
  const parts = partsOf(root, {
    input: "#year-input",
    form: "#year-form",
    previous: "#previous-year",
    next: "#next-year",
    download: "#download",
    print: "#print",
  });
  let couple = null;
  let shownYear = null;
  // The year last asked for, drawn when its answer comes unless another is asked for first.
  let asked = null;
  // Said on the section itself while a year asked for is on its way.
  const pending = (yes) => {
    if (yes) root.dataset.pending = "true";
    else delete root.dataset.pending;
  };
  renderLegend(root, texts);

  // The couple's years asked of the core so far, each its answer once it has come: the one
  // shown and those either side of it, which are worked out after it (the next first, the
  // likelier move), so that moving to one only redraws it. Nothing further is kept, however
  // fast the moves come.
  let years = new Map();
  const near = (year) => [year, year + 1, year - 1].filter((y) => withinYears(texts, y)).map(yearDigits);
  // One year at a time is asked of the core, the rest waiting their turn; one no longer wanted
  // by its turn, passed by quick moves, is not worked out.
  let queue = Promise.resolve();
  const wanted = (yearText) =>
    asked?.yearText === yearText || (shownYear !== null && near(shownYear.year).includes(yearText));
  function yearAnswer(yearText) {
    if (!years.has(yearText)) {
      const entry = { answer: null };
      const forCouple = couple;
      const turn = queue.then(() => {
        if (forCouple === couple && wanted(yearText)) return core.year(forCouple.bride, forCouple.groom, yearText);
        if (years.get(yearText) === entry) years.delete(yearText);
        return null;
      });
      queue = turn.catch(() => undefined);
      entry.coming = turn.then((answer) => {
        entry.answer = answer;
        return answer;
      });
      years.set(yearText, entry);
    }
    return years.get(yearText);
  }
  function prepareNeighbours(year) {
    const keep = near(year);
    for (const key of years.keys()) if (!keep.includes(key)) years.delete(key);
    const forCouple = couple;
    for (const key of keep) {
      whenIdle(() => {
        if (forCouple !== couple || !near(shownYear.year).includes(key)) return;
        // A failure is said when the year is asked for.
        yearAnswer(key).coming.catch(() => undefined);
      });
    }
  }

  // A year of the couple followed, drawn at once where it has been worked out; a wrong year
  // keeps what is shown.
  function draw(answer) {
    asked = null;
    pending(false);
    if (!showErrors(answer.errors, { year: parts.input }, texts.page.error)) return;
    shownYear = answer;
    parts.input.value = yearDigits(answer.year);
    renderYear(root, answer, texts);
    drawn();
    prepareNeighbours(answer.year);
  }
  function show(yearText) {
    if (!couple) return undefined;
    const entry = yearAnswer(yearText);
    if (entry.answer) return draw(entry.answer);
    const token = (asked = { yearText });
    pending(true);
    return entry.coming.then(
      (answer) => answer && asked === token && draw(answer),
      (error) => {
        if (asked !== token) return;
        asked = null;
        pending(false);
        years.delete(yearText);
        throw error;
      },
    );
  }
  // From the year asked for last, so that presses faster than the answers still count each.
  const move = (step) => () => {
    const from = /^\d+$/.test(asked?.yearText ?? "") ? Number(asked.yearText) : shownYear?.year;
    return from === undefined ? undefined : show(yearDigits(from + step));
  };

  onSend(parts.form, () => show(parts.input.value));
  listen(parts.previous, "click", move(-1));
  listen(parts.next, "click", move(+1));
  listen(parts.download, "click", () => {
    const year = yearDigits(shownYear.year);
    const given = couple;
    return core.when("places", () => download(`ladovir-${year}.ics`, core.calendar(given.bride, given.groom, year)));
  });
  listen(parts.print, "click", () => window.print());
  walkYear(root, texts, { toYear: show, pick });

  return {
    // A new couple's year, in the frame after their answer, so that the lines are on screen
    // first; a year asked for before then is the one shown.
    follow(newCouple, yearText) {
      couple = newCouple;
      years = new Map();
      showError(parts.input, null, texts.page.error);
      const token = (asked = { yearText });
      pending(true);
      afterNextFrame(() => (asked === token ? show(token.yearText) : undefined));
    },
    show,
    // No year stays beside dates it was not worked out from.
    forget() {
      couple = null;
      shownYear = null;
      asked = null;
      years = new Map();
      pending(false);
      root.hidden = true;
    },
    // The place moved: the year shown is worked out again for it.
    moved: guarded(() => {
      years = new Map();
      return shownYear ? show(yearDigits(shownYear.year)) : undefined;
    }),
    shortlist: (cards) => showShortlist(root, cards),
    found: (dates) => showFound(root, dates),
    // The year shown, as the core reads it, or nothing.
    shown: () => shownYear && yearDigits(shownYear.year),
  };
}
