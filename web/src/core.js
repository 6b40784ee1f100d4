/* global __ZONE_TABLE__ */
// The core, compiled to WebAssembly: every answer and every text of the page comes from it.
// __ZONE_TABLE__ is tzdata's zone1970.tab, put in by the build.
import createLadovirCore from "ladovir-core";

// The core is given no more of a field than it reads: a paste of any length stays a wrong
// date rather than a string too large for the core's stack.
function clip(text, longest) {
  return text === null ? null : text.slice(0, longest + 1);
}

// Each core is told the browser's time zone, whose principal city is the place of the Moon.
async function instantiate() {
  const core = await createLadovirCore();
  const setZone = core.cwrap("ladovir_set_zone", null, ["string", "string"]);
  setZone(__ZONE_TABLE__, Intl.DateTimeFormat().resolvedOptions().timeZone ?? "");
  return {
    answer: core.cwrap("ladovir_answer", "string", ["string", "string", "string"]),
    calendar: core.cwrap("ladovir_calendar", "string", ["string", "string", "string", "number"]),
    texts: core.cwrap("ladovir_texts", "string", []),
  };
}

// A failure inside the core leaves it unusable: the call throws, for the page to say so, and a
// new core is started at once for the calls after it.
export async function loadCore() {
  let calls = await instantiate();
  const texts = JSON.parse(calls.texts());
  const longest = texts.longestInput;
  function call(name, ...values) {
    if (calls === null) throw new Error("the core is starting again");
    try {
      return calls[name](...values.map((value) => (typeof value === "number" ? value : clip(value, longest))));
    } catch (error) {
      calls = null;
      instantiate().then((fresh) => {
        calls = fresh;
      });
      throw error;
    }
  }
  return {
    texts,
    answer: (bride, groom, year = null) => JSON.parse(call("answer", bride, groom, year)),
    calendar: (bride, groom, year, now = new Date()) => call("calendar", bride, groom, year, Math.floor(now / 1000)),
  };
}
