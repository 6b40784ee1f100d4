import { element, lines } from "./dom.js";

// The heading, the lines with their two dates each, and how the numbers came about, in
// `region`, with the couple's «Как это считается» when it is given. A date past the last year
// is only said to fall there.
export function renderAnswer(region, answer, texts, explanation = null) {
  const list = element(
    "ul",
    { className: "lines" },
    answer.lines.map((line) =>
      element(
        "li",
        {},
        element("p", { className: "line-text" }, line.text),
        element("ul", { className: "line-dates" }, [
          ...line.dates.map((day) => element("li", {}, day.soon ? `${day.churchText} — ${day.soon}` : day.churchText)),
          ...(line.beyond ?? []).map((text) => element("li", {}, text)),
        ]),
      ),
    ),
  );
  const working = element(
    "details",
    { className: "working" },
    element("summary", {}, texts.page.working),
    element("p", {}, lines(answer.working, "\n")),
    ...(explanation?.steps ?? []).flatMap((step) => [element("h3", {}, step.heading), element("p", {}, step.text)]),
  );
  region.replaceChildren(element("h2", { id: "answer-heading" }, answer.heading), list, working);
}

// In the answer's place, that the core failed.
export function renderFailure(region, message) {
  region.replaceChildren(element("p", { className: "error-message", role: "alert" }, message));
}
