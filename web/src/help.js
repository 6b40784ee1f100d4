/* global __HELP__ */
import { element, listen, script } from "./dom.js";

// The help under its heading in `root`: its sections come in a script of their own (__HELP__,
// put in by the build), which the first answer does not wait for, fetched when the help is
// unfolded or the page is idle, whichever is first.
export function startHelp(root) {
  const details = root.querySelector("details");
  let drawn = null;
  function draw() {
    drawn ??= script(__HELP__).then(
      () =>
        details.append(
          ...globalThis.ladovirHelp.flatMap((section) => [
            element("h3", {}, section.heading),
            element("p", {}, section.text),
          ]),
        ),
      (error) => {
        drawn = null;
        throw error;
      },
    );
    return drawn;
  }
  listen(details, "toggle", () => (details.open ? draw() : undefined));
  return { prepare: draw };
}
