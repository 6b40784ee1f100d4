/* global __TEXTS__, __BINDING__, __FIND_CODES__, __CORE_REST__, __CORE_ON_DISK__, __WORKER__, __ZONES__, __CITIES__ */
// The core, compiled to WebAssembly: every answer and every text of the page comes from it.
// Put in by the build: __TEXTS__ is the core's texts, __BINDING__ the calls the core exports
// and __FIND_CODES__ the numbers its finder takes (web/binding.json), __CORE_REST__ the file of
// the core's rest, __CORE_ON_DISK__ the script that holds it for a page opened from disk,
// __WORKER__ the worker's script; __ZONES__ and __CITIES__ are the scripts of the tables the
// core is given before the calls that need them: tzdata's zones with the Russian names of
// their principal cities and their old names, and the cities the page offers. The core's first
// part, which the first answer needs, is in the page itself: its body compiles it, after the
// couple's form, as the page is read, as `ladovirCoreFirst` (or a promise of it; null where it
// could not be).
import { nextTask, script } from "./dom.js";
import { camel, instantiate } from "./instance.js";

// The texts are the core's, taken when the site is built, so that the page has them before the
// core has arrived.
export const texts = __TEXTS__;

// The core is given no more of a field than it reads: a paste of any length stays a wrong
// date rather than a string too large for the core's stack.
function clip(text, longest) {
  return text === null ? null : text.slice(0, longest + 1);
}

// Served, the core's rest is compiled while it arrives (fetched whole where the host does not
// say it is WebAssembly); the page's end has asked for it already. Opened from disk, where a
// page may fetch nothing, it comes from a script of its own that holds it in hexadecimal.
async function fetched(file) {
  const compiled = await WebAssembly.compileStreaming(fetch(file)).catch(() => null);
  if (compiled) return compiled;
  const response = await fetch(file);
  return WebAssembly.compile(await response.arrayBuffer());
}

async function fromDisk() {
  await script(__CORE_ON_DISK__);
  return WebAssembly.compile(globalThis.ladovirCoreRest);
}

// A worker for the calls that take long, so that the page stays responsive while they run; or
// nothing where the browser starts none, as for a page opened from disk. A worker that stops
// takes no more calls and hands back those it had, unanswered.
function startWorker() {
  let worker = null;
  try {
    if (location.protocol !== "file:") worker = new Worker(__WORKER__);
  } catch {
    return null;
  }
  if (!worker) return null;
  const waiting = new Map();
  let next = 0;
  let partsSent = false;
  let stopped = false;
  worker.onmessage = ({ data }) => {
    const { done, failed } = waiting.get(data.id);
    waiting.delete(data.id);
    if (data.failure) failed(new Error(data.failure));
    else done(data.answer);
  };
  worker.onerror = (event) => {
    event.preventDefault();
    stopped = true;
    for (const { done } of waiting.values()) done(null);
    waiting.clear();
  };
  return {
    working: () => !stopped,
    call: (name, values, tables, place, parts) =>
      new Promise((done, failed) => {
        const id = ++next;
        waiting.set(id, { done, failed });
        worker.postMessage({ id, name, values, tables, place, parts: partsSent ? undefined : parts });
        partsSent = true;
      }),
  };
}

// The tables as their scripts leave them.
const TABLES = {
  places: { script: __ZONES__, global: "ladovirZoneTable" },
  cities: { script: __CITIES__, global: "ladovirCityTable" },
};

// The core's instance, whose calls are made with `call` and to which its rest is joined with
// `join`. A failure inside it leaves it unusable: the call throws, for the page to say so, and
// a new instance is started at once for the calls after it, with the rest where it has come.
async function running(parts, tables, place) {
  // A rest that comes while an instance starts is joined to it once it has.
  const start = () =>
    instantiate(parts, tables, place(), { atOnce: true }).then((core) => {
      if (parts.rest) core.join(parts.rest);
      return core;
    });
  let core = await start();
  return {
    call(name, longest, ...values) {
      if (core === null) throw new Error("the core is starting again");
      try {
        return core.calls[name](...values.map((value) => (typeof value === "number" ? value : clip(value, longest))));
      } catch (error) {
        core = null;
        start().then((fresh) => {
          core = fresh;
        });
        throw error;
      }
    },
    join(rest) {
      parts.rest = rest;
      core?.join(rest);
    },
  };
}

// The core's first part for the first answer, instantiated at once so that the answer waits
// for no task, and its rest for every call after it, joined to it once it has come.
export async function loadCore() {
  const tables = {};
  let place = "";
  const first = await globalThis.ladovirCoreFirst;
  if (!first) throw new Error("the core's first part could not be compiled");
  const parts = { first, rest: null };
  const core = await running(parts, tables, () => place);
  // The rest is asked for at once: the page has all it needs by now, and every answer after
  // the first waits for the rest.
  let restAsked = null;
  function coreRest() {
    restAsked ??= (location.protocol === "file:" ? fromDisk() : fetched(__CORE_REST__)).then(core.join, (error) => {
      restAsked = null;
      throw error;
    });
    return restAsked;
  }
  coreRest().catch(() => undefined);
  // What a call needs, asked for once; cities come with the places, and the places' readiness
  // waits for a city being chosen, so that no answer is worked out for the place before it.
  const asked = {};
  let choosing = null;
  const here = {
    rest: () => parts.rest !== null,
    places: () => here.rest() && Boolean(tables.places) && choosing === null,
    cities: () => here.rest() && Boolean(tables.places && tables.cities),
  };
  function table(name) {
    asked[name] ??= script(TABLES[name].script).then(
      () => {
        tables[name] = globalThis[TABLES[name].global];
      },
      (error) => {
        delete asked[name];
        throw error;
      },
    );
    return asked[name];
  }
  const prepared = {
    rest: coreRest,
    places: () => Promise.all([coreRest(), table("places"), choosing]),
    cities: () => Promise.all([coreRest(), table("places"), table("cities")]),
  };
  // `work` at once where what it needs is here, else a promise of it once it has come.
  const when = (needs, work) => (here[needs]() ? work() : prepared[needs]().then(work));
  // The first answer's calls at once; the others once the rest has come, which each caller
  // has waited for.
  const FIRST = new Set(__BINDING__.filter((call) => call.first).map((call) => camel(call.name)));
  function call(name, ...rest) {
    if (!FIRST.has(name) && !parts.rest) throw new Error(`${name} was called before the core had come`);
    return core.call(name, ...rest);
  }
  // The year, the longest call, in the worker where there is one; the tables go with its first
  // call after each arrives.
  let elsewhere;
  const sent = new Set();
  function unsentTables() {
    const fresh = Object.entries(tables).filter(([name]) => !sent.has(name));
    for (const [name] of fresh) sent.add(name);
    return Object.fromEntries(fresh);
  }
  async function year(bride, groom, yearText) {
    // The worker fetched with the core's rest and the zones, not after them.
    elsewhere ??= startWorker();
    await prepared.places();
    const values = [
      clip(bride, texts.longestInput),
      clip(groom, texts.longestInput),
      clip(yearText, texts.longestInput),
    ];
    const bytes = elsewhere?.working() ? await elsewhere.call("year", values, unsentTables(), place, parts) : null;
    if (bytes) return JSON.parse(new TextDecoder().decode(bytes));
    // Here, then, in a task of its own after the lines are on screen.
    await nextTask();
    return JSON.parse(call("year", texts.longestInput, ...values));
  }

  return {
    // `work`, which makes calls below that need the places or the cities (`needs`), done at
    // once where they are here, else fetched first: its result, or a promise of it.
    when,
    // What the year needs, asked for together: the core's rest, the zones and the worker; a
    // promise of their having come. A part that cannot come is said when a call needs it.
    prepare() {
      elsewhere ??= startWorker();
      return prepared.places().catch(() => undefined);
    },
    // The answer's lines, each day by its date and the Church's word: the first answer.
    lines: (bride, groom) => JSON.parse(call("lines", texts.longestInput, bride, groom)),
    // A year as the page shows it, each day by what its cell tells, when it is worked out.
    year,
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
      const codes = __FIND_CODES__;
      const flags = Object.entries(codes.flags).reduce((all, [name, bit]) => (filter[name] ? all | bit : all), 0);
      const term = codes.terms[filter.term] ?? codes.terms.any;
      return JSON.parse(
        call(
          "find",
          texts.longestInput,
          bride,
          groom,
          String(filter.from ?? ""),
          String(filter.to ?? ""),
          bits(filter.weekdays, 7),
          bits(filter.months, 12),
          flags,
          term,
        ),
      );
    },
    // «Как это считается» for the couple, once the core's rest is here: at once, or a promise.
    explain: (bride, groom) => when("rest", () => JSON.parse(call("explain", texts.longestInput, bride, groom))),
    // What a typed city finds, once the city list is here; a city found is the place of every
    // answer after it, and answers that need a place wait for it.
    choosePlace(text) {
      const chosen = when("cities", () => {
        const found = JSON.parse(call("choosePlace", texts.longestPlaceInput, text));
        if (found.outcome === "found") place = found.cities[0] ?? "";
        return found;
      });
      if (chosen instanceof Promise) {
        const settled = chosen
          .catch(() => undefined)
          .then(() => {
            if (choosing === settled) choosing = null;
          });
        choosing = settled;
      }
      return chosen;
    },
    suggestPlaces: (text) => JSON.parse(call("suggestPlaces", texts.longestPlaceInput, text)),
  };
}
