/* global __ZONE_TABLE__, __ZONE_NAMES__, __CITY_TABLE__ */
// The core, compiled to WebAssembly: every answer and every text of the page comes from it.
// Put in by the build: __ZONE_TABLE__ is tzdata's zone1970.tab, __ZONE_NAMES__ the Russian names
// of its principal cities, __CITY_TABLE__ the cities the page offers.
import createLadovirCore from "ladovir-core";

// The core is given no more of a field than it reads: a paste of any length stays a wrong
// date rather than a string too large for the core's stack.
function clip(text, longest) {
  return text === null ? null : text.slice(0, longest + 1);
}

// Each core is told the browser's time zone, whose principal city is the place of the Moon
// until a city is chosen, and the city chosen last.
async function instantiate(place) {
  const core = await createLadovirCore();
  const setPlaces = core.cwrap("ladovir_set_places", null, ["string", "string", "string", "string"]);
  const zone = Intl.DateTimeFormat().resolvedOptions().timeZone ?? "";
  setPlaces(__ZONE_TABLE__, __ZONE_NAMES__, __CITY_TABLE__, zone);
  const calls = {
    answer: core.cwrap("ladovir_answer", "string", ["string", "string", "string"]),
    calendar: core.cwrap("ladovir_calendar", "string", ["string", "string", "string", "number"]),
    cards: core.cwrap("ladovir_cards", "string", ["string", "string", "string"]),
    texts: core.cwrap("ladovir_texts", "string", []),
    choosePlace: core.cwrap("ladovir_choose_place", "string", ["string"]),
    suggestPlaces: core.cwrap("ladovir_suggest_places", "string", ["string"]),
  };
  calls.choosePlace(place);
  return calls;
}

// A failure inside the core leaves it unusable: the call throws, for the page to say so, and a
// new core is started at once for the calls after it.
export async function loadCore() {
  let place = "";
  let calls = await instantiate(place);
  const texts = JSON.parse(calls.texts());
  function call(name, longest, ...values) {
    if (calls === null) throw new Error("the core is starting again");
    try {
      return calls[name](...values.map((value) => (typeof value === "number" ? value : clip(value, longest))));
    } catch (error) {
      calls = null;
      instantiate(place).then((fresh) => {
        calls = fresh;
      });
      throw error;
    }
  }
  return {
    texts,
    answer: (bride, groom, year = null) => JSON.parse(call("answer", texts.longestInput, bride, groom, year)),
    calendar: (bride, groom, year, now = new Date()) =>
      call("calendar", texts.longestInput, bride, groom, year, Math.floor(now / 1000)),
    // The cards of dates typed as ДД.ММ.ГГГГ, for the couple when both dates are right.
    cards: (bride, groom, dates) =>
      JSON.parse(
        call(
          "cards",
          (texts.longestInput + 1) * texts.mostCards,
          bride,
          groom,
          dates.slice(0, texts.mostCards).join(","),
        ),
      ),
    // What a typed city finds; a city found is the place of every answer after it.
    choosePlace(text) {
      const found = JSON.parse(call("choosePlace", texts.longestPlaceInput, text));
      if (found.outcome === "found") place = found.cities[0] ?? "";
      return found;
    },
    suggestPlaces: (text) => JSON.parse(call("suggestPlaces", texts.longestPlaceInput, text)),
  };
}
