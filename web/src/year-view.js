import { element } from "./dom.js";

const WEEK = 7;
const MOST_WEEKS = 6;
// The month tables built for each year's section.
const monthTables = new WeakMap();

// A month's table is built once, with room for its longest month: a new year is written into
// its cells, which costs a fraction of building twelve tables again. A cell without a day
// keeps its button hidden. Only a day with a circle or a phase shows its face, the box the
// circle is drawn on and the phase stands at the corner of; any other day is its number alone,
// a box fewer to lay out.
function emptyMonth(weekdays) {
  const caption = element("caption", {});
  const cells = [];
  const weeks = [];
  for (let w = 0; w < MOST_WEEKS; ++w) {
    const week = [];
    for (let d = 0; d < WEEK; ++d) {
      const face = element("span", { "aria-hidden": "true" });
      const button = element("button", { type: "button", className: "day-button" });
      const cell = element("td", {}, button);
      cells.push({ cell, button, face });
      week.push(cell);
    }
    weeks.push(element("tr", {}, week));
  }
  const table = element(
    "table",
    {},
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

function writeDay({ cell, button, face }, day) {
  button.hidden = !day;
  if (!day) {
    cell.className = "";
    cell.removeAttribute("title");
    delete button.dataset.date;
    return;
  }
  const classes = ["day"];
  if (day.red) classes.push("red");
  if (day.favourable) classes.push("favourable");
  if (day.favourable && day.church.wedding) classes.push("church");
  cell.className = classes.join(" ");
  cell.title = day.calendarText;
  button.dataset.date = day.date;
  button.setAttribute("aria-label", day.calendarText);
  const number = String(Number(day.date.slice(-2)));
  if (!day.favourable && !day.moon.symbol) {
    button.replaceChildren(number);
    return;
  }
  face.replaceChildren(number, ...(day.moon.symbol ? [element("span", { className: "phase" }, day.moon.symbol)] : []));
  button.replaceChildren(face);
}

function writeMonth(view, month) {
  const days = [...Array(month.blanks).fill(null), ...month.days];
  view.caption.textContent = month.name;
  view.cells.forEach((cell, i) => writeDay(cell, days[i] ?? null));
  view.weeks.forEach((week, w) => {
    week.hidden = w * WEEK >= days.length;
  });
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
  const months = root.querySelector(".months");
  let views = monthTables.get(months);
  if (!views) {
    views = answer.calendar.map(() => emptyMonth(texts.weekdays));
    monthTables.set(months, views);
    months.replaceChildren(...views.map(({ box }) => box));
  }
  answer.calendar.forEach((month, m) => writeMonth(views[m], month));
  root.querySelector(".place-note").textContent = answer.place.note;
  root.querySelector(".list-heading").textContent = answer.listHeading;
  root.querySelector(".list").replaceChildren(...answer.list.map((row) => element("li", {}, row)));
  root.querySelector("#previous-year").disabled = answer.year <= texts.years.first;
  root.querySelector("#next-year").disabled = answer.year >= texts.years.last;
  root.hidden = false;
}
