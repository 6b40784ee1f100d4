/* global __TEXTS__, __BINDING__, __CORE_WASM__, __CORE_ON_DISK__, __ZONE_TABLE__, __ZONE_LINKS__, __ZONE_NAMES__, __CITY_TABLE__ */
// The core, compiled to WebAssembly: every answer and every text of the page comes from it.
// Put in by the build: __TEXTS__ is the core's texts, __BINDING__ the calls the core exports
// (web/binding.json), __CORE_WASM__ the core's file and
// __CORE_ON_DISK__ the script that holds it for a page opened from disk; __ZONE_TABLE__ is
// tzdata's zone1970.tab, __ZONE_LINKS__ its old names of zones, __ZONE_NAMES__ the Russian
// names of its principal cities,
// __CITY_TABLE__ the cities the page offers.
import createLadovirCore from "ladovir-core";

// The texts are the core's, taken when the site is built, so that the page has them before the
// core has arrived.
export const texts = __TEXTS__;

// The core is given no more of a field than it reads: a paste of any length stays a wrong
// date rather than a string too large for the core's stack.
function clip(text, longest) {
  return text === null ? null : text.slice(0, longest + 1);
}

// Served, the core is compiled while it arrives (and fetched whole where the host does not say
// it is WebAssembly). Opened from disk, where a page may fetch nothing, it comes from a script
// of its own that holds it in base64.
function fetched() {
  return WebAssembly.compileStreaming(fetch(__CORE_WASM__)).catch(() =>
    fetch(__CORE_WASM__)
      .then((response) => response.arrayBuffer())
      .then((bytes) => WebAssembly.compile(bytes)),
  );
}

function fromDisk() {
  return new Promise((loaded, failed) => {
    const script = document.createElement("script");
    script.src = __CORE_ON_DISK__;
    script.onload = loaded;
    script.onerror = failed;
    document.head.append(script);
  }).then(() => {
    const base64 = globalThis.ladovirCoreWasm;
    const bytes = Uint8Array.fromBase64?.(base64) ?? Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    return WebAssembly.compile(bytes);
  });
}

// Each core is told, before the first call that tells the Moon (the lines do without it), the
// browser's time zone, whose principal city is the place until a city is chosen, and the city
// chosen last; and the city list before the first city is looked for.
async function instantiate(module, place) {
  const core = await new Promise((made, failed) => {
    createLadovirCore({
      instantiateWasm(imports, receive) {
        WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module), failed);
        return {};
      },
    }).then(made, failed);
  });
  // Each call of the table, by its name in the page's case: choose_place is choosePlace.
  const calls = Object.fromEntries(
    __BINDING__.map(({ name, returns, takes, needs }) => [
      name.replace(/_(.)/g, (_, letter) => letter.toUpperCase()),
      { call: core.cwrap(`ladovir_${name}`, returns, takes), needs },
    ]),
  );
  const setPlaces = calls.setPlaces.call;
  const setCities = calls.setCities.call;
  const choosePlace = calls.choosePlace.call;
  const given = { places: false, cities: false };
  function giveCities() {
    if (given.cities) return;
    given.cities = true;
    setCities(__CITY_TABLE__);
  }
  function givePlaces() {
    if (given.places) return;
    given.places = true;
    setPlaces(__ZONE_TABLE__, __ZONE_NAMES__, __ZONE_LINKS__, Intl.DateTimeFormat().resolvedOptions().timeZone ?? "");
    if (place) {
      giveCities();
      choosePlace(place);
    }
  }
  // The page's calls, each given first what it needs; the tables' own calls are made here.
  const ready = {
    places: givePlaces,
    cities: () => {
      givePlaces();
      giveCities();
    },
  };
  return Object.fromEntries(
    Object.entries(calls)
      .filter(([name]) => !name.startsWith("set"))
      .map(([name, { call, needs }]) => [
        name,
        (...values) => {
          ready[needs]?.();
          return call(...values);
        },
      ]),
  );
}

// A failure inside the core leaves it unusable: the call throws, for the page to say so, and a
// new core is started at once for the calls after it.
export async function loadCore() {
  const module = await (location.protocol === "file:" ? fromDisk() : fetched());
  let place = "";
  let calls = await instantiate(module, place);
  function call(name, longest, ...values) {
    if (calls === null) throw new Error("the core is starting again");
    try {
      return calls[name](...values.map((value) => (typeof value === "number" ? value : clip(value, longest))));
    } catch (error) {
      calls = null;
      instantiate(module, place).then((fresh) => {
        calls = fresh;
      });
      throw error;
    }
  }
  return {
    // The answer's lines, each day by its date and the Church's word: the first answer.
    lines: (bride, groom) => JSON.parse(call("lines", texts.longestInput, bride, groom)),
    // A year as the page shows it, each day by what its cell tells.
    year: (bride, groom, year) => JSON.parse(call("year", texts.longestInput, bride, groom, year)),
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
    // The couple's favourable days over years, as the finder's conditions leave them.
    find(bride, groom, filter) {
      const bits = (numbers, top) =>
        (numbers ?? [])
          .filter((n) => Number.isInteger(n) && n >= 1 && n <= top)
          .reduce((all, n) => all | (1 << (n - 1)), 0);
      const flags = (filter.church ? 1 : 0) | (filter.dayOff ? 2 : 0) | (filter.notCrowded ? 4 : 0);
      const term = { open: 1, notClosed: 2 }[filter.term] ?? 0;
      return JSON.parse(
        call(
          "find",
          texts.longestInput,
          bride,
          groom,
          filter.from ?? 0,
          filter.to ?? 0,
          bits(filter.weekdays, 7),
          bits(filter.months, 12),
          flags,
          term,
        ),
      );
    },
    // «Как это считается» for the couple.
    explain: (bride, groom) => JSON.parse(call("explain", texts.longestInput, bride, groom)),
    // What a typed city finds; a city found is the place of every answer after it.
    choosePlace(text) {
      const found = JSON.parse(call("choosePlace", texts.longestPlaceInput, text));
      if (found.outcome === "found") place = found.cities[0] ?? "";
      return found;
    },
    suggestPlaces: (text) => JSON.parse(call("suggestPlaces", texts.longestPlaceInput, text)),
  };
}
