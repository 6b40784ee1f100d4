import { afterNextFrame, busyUntil, element, lines, listen } from "./dom.js";

// The heading, the lines with their two dates each, and how the numbers came about, in
// `region`, with the couple's «Как это считается» from `explain` where it is given (at once, or
// a promise of it). That is folded away, so it is asked for only after the frame that shows
// the lines, or when it is opened first. A date past the last year is only said to fall
// there.
export function renderAnswer(region, answer, texts, explain = null) {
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
  const summary = element("summary", {}, texts.page.working);
  const working = element("details", { className: "working" }, summary, element("p", {}, lines(answer.working, "\n")));
  region.replaceChildren(element("h2", { id: "answer-heading" }, answer.heading), list, working);
  if (!explain) return;
  let explained = false;
  const show = ({ steps }) => {
    if (!working.isConnected) return;
    working.append(...steps.flatMap((step) => [element("h3", {}, step.heading), element("p", {}, step.text)]));
  };
  const explainSteps = () => {
    if (explained || !working.isConnected) return undefined;
    explained = true;
    const steps = busyUntil(working, explain());
    return steps instanceof Promise ? steps.then(show) : show(steps);
  };
  listen(summary, "click", explainSteps);
  afterNextFrame(explainSteps);
}

// In the answer's place, that the core failed.
export function renderFailure(region, message) {
  region.replaceChildren(element("p", { className: "error-message", role: "alert" }, message));
}
