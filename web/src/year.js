import { download } from "./calendar-file.js";
import { guarded, listen, partsOf } from "./dom.js";
import { showError, showErrors } from "./fields.js";
import { renderLegend, renderYear, showFound, showShortlist, walkYear, withinYears, yearDigits } from "./year-view.js";

const idle = window.requestIdleCallback ?? ((work) => setTimeout(work, 0));

// The couple's year in its section, `root`: the months, the year's moves and its field, the
// calendar file and print. It shows the year of the couple it follows, and nothing once it is
// told to forget them. `pick` takes a day of the year.
export function startYear(root, core, texts, { pick }) {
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
  let yearToFollow = null;
  renderLegend(root, texts);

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

  // A year of the couple followed; a wrong year keeps what is shown.
  function show(yearText) {
    if (!couple) return;
    yearToFollow = null;
    delete document.documentElement.dataset.yearPending;
    const answer = yearAnswer(yearText);
    if (!showErrors(answer.errors, { year: parts.input }, texts.page.error)) return;
    shownYear = answer;
    parts.input.value = yearDigits(answer.year);
    renderYear(root, answer, texts);
    prepareNeighbours(answer.year);
  }
  const move = (step) => () => shownYear && show(yearDigits(shownYear.year + step));

  listen(parts.form, "submit", (event) => {
    event.preventDefault();
    show(parts.input.value.trim());
  });
  listen(parts.previous, "click", move(-1));
  listen(parts.next, "click", move(+1));
  listen(parts.download, "click", () => {
    const year = yearDigits(shownYear.year);
    download(`ladovir-${year}.ics`, core.calendar(couple.bride, couple.groom, year));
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
      const token = (yearToFollow = { yearText });
      document.documentElement.dataset.yearPending = "true";
      requestAnimationFrame(() =>
        setTimeout(
          guarded(() => {
            if (yearToFollow === token) show(token.yearText);
          }),
        ),
      );
    },
    show,
    // No year stays beside dates it was not worked out from.
    forget() {
      couple = null;
      shownYear = null;
      yearToFollow = null;
      years = new Map();
      delete document.documentElement.dataset.yearPending;
      root.hidden = true;
    },
    // The place moved: the year shown is worked out again for it.
    moved() {
      years = new Map();
      if (shownYear) show(yearDigits(shownYear.year));
    },
    shortlist: (cards) => showShortlist(root, cards),
    found: (dates) => showFound(root, dates),
    // The year shown, as the core reads it, or nothing.
    shown: () => shownYear && yearDigits(shownYear.year),
  };
}
