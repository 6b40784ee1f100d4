import { element } from "./dom.js";

const WEEK = 7;
// The years a couple's calendar can show.
export const FIRST_YEAR = 1;
export const LAST_YEAR = 9999;

function dayCell(day) {
  const classes = ["day"];
  if (day.red) classes.push("red");
  if (day.favourable) classes.push("favourable");
  if (day.favourable && day.church.wedding) classes.push("church");
  const number = String(Number(day.date.slice(8)));
  const phase = day.moon.symbol ? element("span", { className: "phase" }, day.moon.symbol) : null;
  return element("td", { className: classes.join(" "), "aria-label": day.calendarText, title: day.calendarText },
    element("span", { "aria-hidden": "true" }, number, phase));
}

function monthTable(month, weekdays) {
  const cells = [...Array(month.blanks).fill(null), ...month.days];
  const weeks = [];
  for (let start = 0; start < cells.length; start += WEEK) weeks.push(cells.slice(start, start + WEEK));
  return element(
    "table",
    { className: "month" },
    element("caption", {}, month.name),
    element("thead", {}, element("tr", {}, weekdays.map((head, i) =>
      element("th", { scope: "col", className: i >= WEEK - 2 ? "red" : null }, head)))),
    element("tbody", {}, weeks.map((week) => element("tr", {}, week.map((day) => (day ? dayCell(day) : element("td", {})))))),
  );
}

function legendItem(look, text, symbol = null) {
  const phase = symbol ? element("span", { className: "phase" }, symbol) : null;
  return element("li", {}, element("span", { className: `sample day ${look}`, "aria-hidden": "true" }, "15", phase), ` — ${text}`);
}

// The legend and the note do not change with the year.
export function renderLegend(texts) {
  document.getElementById("legend").replaceChildren(
    legendItem("favourable", texts.legend.favourable),
    legendItem("favourable church", texts.legend.churchWedding),
    legendItem("red", texts.legend.red),
    ...texts.phases.map((phase) => legendItem("", phase.name, phase.symbol)),
  );
  document.getElementById("not-shown").textContent = texts.notShown;
}

// The year's months, its list, and its title.
export function renderYear(answer, texts) {
  document.getElementById("year-title").textContent = answer.title;
  document.getElementById("year-couple").textContent = answer.couple;
  document.getElementById("months").replaceChildren(...answer.calendar.map((month) => monthTable(month, texts.weekdays)));
  document.getElementById("list-heading").textContent = answer.listHeading;
  document.getElementById("list").replaceChildren(...answer.list.map((row) => element("li", {}, row)));
  document.getElementById("previous-year").disabled = answer.year <= FIRST_YEAR;
  document.getElementById("next-year").disabled = answer.year >= LAST_YEAR;
}
