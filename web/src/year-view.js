import { element } from "./dom.js";

const WEEK = 7;

function dayCell(day) {
  const classes = ["day"];
  if (day.red) classes.push("red");
  if (day.favourable) classes.push("favourable");
  if (day.favourable && day.church.wedding) classes.push("church");
  const number = String(Number(day.date.slice(-2)));
  const phase = day.moon.symbol ? element("span", { className: "phase" }, day.moon.symbol) : null;
  return element(
    "td",
    { className: classes.join(" "), title: day.calendarText },
    element(
      "button",
      { type: "button", className: "day-button", "data-date": day.date, "aria-label": day.calendarText },
      element("span", { "aria-hidden": "true" }, number, phase),
    ),
  );
}

function monthTable(month, weekdays) {
  const cells = [...Array(month.blanks).fill(null), ...month.days];
  const weeks = [];
  for (let start = 0; start < cells.length; start += WEEK) weeks.push(cells.slice(start, start + WEEK));
  return element(
    "table",
    { className: "month" },
    element("caption", {}, month.name),
    element(
      "thead",
      {},
      element(
        "tr",
        {},
        weekdays.map((head) => element("th", { scope: "col", className: head.red ? "red" : null }, head.name)),
      ),
    ),
    element(
      "tbody",
      {},
      weeks.map((week) =>
        element(
          "tr",
          {},
          week.map((day) => (day ? dayCell(day) : element("td", {}))),
        ),
      ),
    ),
  );
}

function legendItem(look, text, symbol = null) {
  const phase = symbol ? element("span", { className: "phase" }, symbol) : null;
  return element(
    "li",
    {},
    element("span", { className: `sample day ${look}`, "aria-hidden": "true" }, "15", phase),
    ` — ${text}`,
  );
}

// The legend does not change with the year.
export function renderLegend(root, texts) {
  root
    .querySelector(".legend")
    .replaceChildren(
      legendItem("favourable", texts.legend.favourable),
      legendItem("favourable church", texts.legend.churchWedding),
      legendItem("red", texts.legend.red),
      ...texts.phases.map((phase) => legendItem("", phase.name, phase.symbol)),
    );
}

// The year's title, months and list in `root`, the year's section, and its moves within the
// program's years.
export function renderYear(root, answer, texts) {
  root.querySelector(".year-title").textContent = answer.title;
  root.querySelector(".year-couple").textContent = answer.couple;
  root.querySelector(".months").replaceChildren(...answer.calendar.map((month) => monthTable(month, texts.weekdays)));
  root.querySelector(".place-note").textContent = answer.place.note;
  root.querySelector(".list-heading").textContent = answer.listHeading;
  root.querySelector(".list").replaceChildren(...answer.list.map((row) => element("li", {}, row)));
  root.querySelector("#previous-year").disabled = answer.year <= texts.years.first;
  root.querySelector("#next-year").disabled = answer.year >= texts.years.last;
  root.hidden = false;
}
