import { element, lines } from "./dom.js";

// The heading, the lines with their two dates each, and how the numbers came about.
export function renderAnswer(region, answer) {
  const list = element(
    "ul",
    { className: "lines" },
    answer.lines.map((line) =>
      element(
        "li",
        {},
        element("p", { className: "line-text" }, line.text),
        element("ul", { className: "line-dates" }, line.dates.map((day) => element("li", {}, day.churchText))),
      ),
    ),
  );
  const working = element(
    "details",
    { className: "working" },
    element("summary", {}, "Как получены числа"),
    element("p", {}, lines(answer.working, "\n")),
  );
  region.replaceChildren(element("h2", { id: "answer-heading" }, answer.heading), list, working);
}

export function renderIntro(region, texts) {
  region.replaceChildren(element("p", { id: "intro", className: "intro" }, lines(texts.intro, "\r")));
}
