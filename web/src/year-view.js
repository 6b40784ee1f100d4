import { element, listen } from "./dom.js";

const WEEK = 7;
const MOST_WEEKS = 6;
// The month tables built for each year's section, and the day the keyboard is on in it, with
// the couple it is for.
const monthTables = new WeakMap();
const currentDays = new WeakMap();
// The year shown in each year's section, and the couple's shortlist, each day of which is
// marked where the year has it and listed beside.
const shownYears = new WeakMap();
const shortlists = new WeakMap();
// The finder's days, as ISO dates, by the year's root.
const founds = new WeakMap();
// Whether the core answers for a year: the page offers no other.
export const withinYears = (texts, year) => year >= texts.years.first && year <= texts.years.last;
// A year as the core reads it: four digits, the year 27 written 0027.
export const yearDigits = (year) => String(year).padStart(4, "0");

// How far each key moves from a day, given its weekday (Monday 0).
const STEPS = {
  ArrowLeft: () => -1,
  ArrowRight: () => 1,
  ArrowUp: () => -WEEK,
  ArrowDown: () => WEEK,
  Home: (weekday) => -weekday,
  End: (weekday) => WEEK - 1 - weekday,
};

// A month's table is built once, with room for its longest month: a new year is written into
// its cells, which costs a fraction of building twelve tables again. A day is its cell, which
// screen readers name by its tooltip, the day's whole text, as what it shows is hidden from them
// (a label as well would be read a second time, as the tooltip). Only a day with a circle or a
// phase shows its face, the box the circle is drawn on and the phase stands at the corner of;
// any other day is its digits alone.
function emptyMonth(weekdays) {
  const caption = element("caption", {});
  const cells = [];
  const weeks = [];
  for (let w = 0; w < MOST_WEEKS; ++w) {
    const week = [];
    for (let d = 0; d < WEEK; ++d) {
      const face = element("span", { className: "face", "aria-hidden": "true" });
      const digits = element("span", { "aria-hidden": "true" });
      const cell = element("td", {});
      cells.push({ cell, face, digits });
      week.push(cell);
    }
    weeks.push(element("tr", {}, week));
  }
  const table = element(
    "table",
    { role: "grid" },
    caption,
    element(
      "thead",
      {},
      element(
        "tr",
        {},
        weekdays.map((head) => element("th", { scope: "col", className: head.red ? "red" : null }, head.name)),
      ),
    ),
    element("tbody", {}, weeks),
  );
  return { box: element("div", { className: "month" }, table), caption, weeks, cells };
}

function writeDay({ cell, face, digits }, day, kept, found, words) {
  if (!day) {
    cell.className = "";
    for (const name of ["title", "tabindex", "data-date"]) cell.removeAttribute(name);
    cell.replaceChildren();
    return;
  }
  const classes = ["day"];
  if (day.red) classes.push("red");
  if (day.favourable) classes.push("favourable");
  // A favourable day already gone is ringed with a dashed line.
  if (day.favourable && day.past) classes.push("past");
  if (day.favourable && day.church.wedding) classes.push("church");
  const listed = kept.has(day.date);
  if (listed) classes.push("kept");
  const isFound = found.has(day.date);
  if (isFound) classes.push("found");
  cell.className = classes.join(" ");
  cell.title = `${listed ? words.shortlisted : ""}${isFound ? words.found : ""}${day.calendarText}`;
  cell.tabIndex = -1;
  cell.dataset.date = day.date;
  const number = String(Number(day.date.slice(-2)));
  if (!day.favourable && !day.moon.symbol) {
    digits.textContent = number;
    if (cell.firstChild !== digits) cell.replaceChildren(digits);
    return;
  }
  face.replaceChildren(number, ...(day.moon.symbol ? [phaseMark(day.moon.symbol, words.onDark)] : []));
  cell.replaceChildren(face);
}

function writeMonth(view, month, kept, found, words) {
  const days = [...Array(month.blanks).fill(null), ...month.days];
  view.caption.textContent = month.name;
  view.cells.forEach((cell, i) => writeDay(cell, days[i] ?? null, kept, found, words));
  view.weeks.forEach((week, w) => {
    week.hidden = w * WEEK >= days.length;
  });
}

// What each year's section learns from the core's texts with its legend: what a day of the
// shortlist and a day found say first, and the mark of each phase that a dark screen shows
// instead (the style sheet's choice). By the section's root.
const legendWords = new WeakMap();
const noWords = { shortlisted: "", found: "", onDark: new Map() };

const phaseMark = (symbol, onDark) =>
  element("span", { className: "phase", "data-on-dark": onDark.get(symbol) ?? symbol }, symbol);

function legendItem(look, text, symbol = null, onDark = null) {
  const phase = symbol ? phaseMark(symbol, onDark) : null;
  return element(
    "li",
    {},
    element("span", { className: `sample day ${look}`, "aria-hidden": "true" }, "15", phase),
    ` — ${text}`,
  );
}

// An ISO date `days` on, at midnight UTC: JavaScript's dates are proleptic Gregorian as the
// core's are, and the year is set on its own, as one below 100 would be taken for the 1900s.
function dateOf(iso, days = 0) {
  const [year, month, day] = iso.split("-").map(Number);
  const date = new Date(0);
  date.setUTCFullYear(year, month - 1, day + days);
  return date;
}

function isoOf(date) {
  const two = (number) => String(number).padStart(2, "0");
  return `${yearDigits(date.getUTCFullYear())}-${two(date.getUTCMonth() + 1)}-${two(date.getUTCDate())}`;
}

// The one day of the year that Tab stops at.
function markCurrent(months, date) {
  months.querySelector('td[tabindex="0"]')?.setAttribute("tabindex", "-1");
  const cell = months.querySelector(`td[data-date="${date}"]`);
  cell.tabIndex = 0;
  currentDays.get(months).date = date;
  return cell;
}

// Another year of the couple keeps the day the keyboard was on (the month's last where it is
// shorter); a couple's first year starts on its first favourable day, or its first day.
function currentDayOf(months, answer) {
  const days = answer.calendar.map((month) => month.days);
  const kept = currentDays.get(months);
  if (kept?.couple !== answer.couple) {
    currentDays.set(months, { couple: answer.couple });
    return (days.flat().find((day) => day.favourable) ?? days[0][0]).date;
  }
  const [, month, day] = kept.date.split("-").map(Number);
  const inMonth = days[month - 1];
  return inMonth[Math.min(day, inMonth.length) - 1].date;
}

// The year's days from the keyboard, as in the year window: the arrows move by a day and a
// week, Home and End to the week's ends, on into the year either side at the year's ends;
// Enter or Space picks the day, as a click does. `toYear` shows a year, `pick` takes a day.
export function walkYear(root, texts, { toYear, pick }) {
  const months = root.querySelector(".months");
  listen(months, "click", (event) => {
    const cell = event.target.closest("td[data-date]");
    if (!cell) return;
    markCurrent(months, cell.dataset.date);
    pick(cell.dataset.date);
  });
  listen(root.querySelector("#shortlist-in-year-list"), "click", (event) => {
    const button = event.target.closest("button[data-date]");
    if (!button) return;
    markCurrent(months, button.dataset.date);
    pick(button.dataset.date);
  });
  listen(months, "keydown", (event) => {
    const cell = event.target.closest("td[data-date]");
    if (!cell || event.altKey || event.ctrlKey || event.metaKey || event.shiftKey) return;
    const from = cell.dataset.date;
    if (event.key === "Enter" || event.key === " ") {
      event.preventDefault();
      pick(from);
      return;
    }
    const step = STEPS[event.key];
    if (!step) return;
    event.preventDefault();
    const weekday = (dateOf(from).getUTCDay() + WEEK - 1) % WEEK;
    const target = isoOf(dateOf(from, step(weekday)));
    const year = parseInt(target, 10);
    const focus = () => {
      if (months.querySelector(`td[data-date="${target}"]`)) markCurrent(months, target).focus();
    };
    if (year === parseInt(from, 10)) return focus();
    if (!withinYears(texts, year)) return undefined;
    // A year not worked out yet is drawn when it comes, and the day takes the focus then.
    return Promise.resolve(toYear(yearDigits(year))).then(focus);
  });
}

// The legend does not change with the year.
export function renderLegend(root, texts) {
  const words = {
    shortlisted: texts.shortlistedDay,
    found: texts.foundDay,
    onDark: new Map(texts.phases.map((phase) => [phase.symbol, phase.onDark])),
  };
  legendWords.set(root, words);
  root
    .querySelector(".legend")
    .replaceChildren(
      legendItem("favourable", texts.legend.favourable),
      legendItem("favourable church", texts.legend.churchWedding),
      legendItem("red", texts.legend.red),
      ...texts.phases.map((phase) => legendItem("", phase.name, phase.symbol, words.onDark)),
    );
}

// The year's title, months and list in `root`, the year's section, and its moves within the
// program's years.
export function renderYear(root, answer, texts) {
  root.querySelector(".year-title").textContent = answer.title;
  root.querySelector(".year-couple").textContent = answer.couple;
  const months = root.querySelector(".months");
  let views = monthTables.get(months);
  if (!views) {
    views = answer.calendar.map(() => emptyMonth(texts.weekdays));
    monthTables.set(months, views);
    months.replaceChildren(...views.map(({ box }) => box));
  }
  shownYears.set(root, answer);
  writeMonths(root, answer);
  markCurrent(months, currentDayOf(months, answer));
  root.querySelector(".not-shown").textContent = answer.notShown;
  root.querySelector(".place-note").textContent = answer.place.note;
  root.querySelector(".list-heading").textContent = answer.listHeading;
  root.querySelector(".list").replaceChildren(...answer.list.map((row) => element("li", {}, row)));
  root.querySelector("#previous-year").disabled = answer.year <= texts.years.first;
  root.querySelector("#next-year").disabled = answer.year >= texts.years.last;
  root.hidden = false;
}

// The months of the year shown with the shortlist's days marked, and those days listed beside,
// each a button that shows its card.
function writeMonths(root, answer) {
  const cards = (shortlists.get(root) ?? []).filter((card) => card.date.startsWith(`${yearDigits(answer.year)}-`));
  const kept = new Set(cards.map((card) => card.date));
  const found = new Set(founds.get(root) ?? []);
  const views = monthTables.get(root.querySelector(".months"));
  const words = legendWords.get(root) ?? noWords;
  answer.calendar.forEach((month, m) => writeMonth(views[m], month, kept, found, words));
  root
    .querySelector("#shortlist-in-year-list")
    .replaceChildren(
      ...cards.map((card) =>
        element(
          "li",
          {},
          element("button", { type: "button", className: "shortlist-date", "data-date": card.date }, card.text),
        ),
      ),
    );
  root.querySelector("#shortlist-in-year").hidden = cards.length === 0;
}

// The couple's shortlist as its cards, in date order, wherever the year shows it.
export function showShortlist(root, cards) {
  shortlists.set(root, cards);
  rewrite(root);
}

// The finder's days, as ISO dates, marked wherever the year shows them.
export function showFound(root, dates) {
  founds.set(root, dates);
  rewrite(root);
}

function rewrite(root) {
  const answer = shownYears.get(root);
  if (!answer) return;
  const months = root.querySelector(".months");
  const current = currentDays.get(months)?.date;
  writeMonths(root, answer);
  if (current) markCurrent(months, current);
}
