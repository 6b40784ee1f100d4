/* global __BINDING__ */
// What the page and its worker share of the core: an instance of it and its calls. Put in by
// the build: __BINDING__ is the calls the core exports (web/binding.json). The core comes in
// two parts: the first, which the first answer's calls need, and the rest, joined to a running
// instance of the first once it has come.
import createLadovirCore from "ladovir-core";

// A call's name in the page's case: choose_place is choosePlace.
export const camel = (name) => name.replace(/_(.)/g, (_, letter) => letter.toUpperCase());

// The browser's zone, as tzdata names it: by Temporal where there is one, as Intl's first
// format costs some twenty milliseconds on its own.
const browserZone = () =>
  globalThis.Temporal?.Now.timeZoneId() ?? Intl.DateTimeFormat().resolvedOptions().timeZone ?? "";

// The first part's stand-ins for the rest's functions, until it is joined: one that is run
// says so, and leaves the instance unusable, as any failure inside it does.
const placeholders = new Proxy(
  {},
  {
    get: (_, index) => () => {
      throw new Error(`the core's rest was needed before it had come (${String(index)})`);
    },
  },
);

// An instance of the core's first part (`parts.first`, compiled, made `atOnce` in the task that
// asks rather than in the background), with its rest joined where `parts.rest` is here, and its
// calls, each given first what it needs of `tables` (the zones as `places`, the city list as
// `cities`: the caller has them by then) and told the city chosen last. Each call by its name
// in the page's case (choose_place is choosePlace); `bytes` has each answer as its UTF-8
// bytes, for a worker to hand over, rather than as text. `join` joins the rest once it has
// come.
export async function instantiate(parts, tables, place, { bytes = false, atOnce = false }) {
  let first = null;
  let joined = false;
  const join = (rest) => {
    if (joined) return;
    new WebAssembly.Instance(rest, { primary: first.exports });
    joined = true;
  };
  const core = await new Promise((made, failed) => {
    createLadovirCore({
      instantiateWasm(imports, receive) {
        const take = (instance) => {
          first = instance;
          if (parts.rest) join(parts.rest);
          receive(instance, parts.first);
        };
        const given = { ...imports, placeholder: placeholders };
        if (atOnce) {
          try {
            take(new WebAssembly.Instance(parts.first, given));
          } catch (error) {
            failed(error);
          }
        } else {
          WebAssembly.instantiate(parts.first, given).then(take).catch(failed);
        }
        return {};
      },
    }).then(made, failed);
  });
  const copied = (pointer) => core.HEAPU8.slice(pointer, core.HEAPU8.indexOf(0, pointer));
  const calls = Object.fromEntries(
    __BINDING__
      .filter(({ name }) => `_ladovir_${name}` in core)
      .map(({ name, returns, takes, needs }) => {
        const raw = bytes && returns === "string";
        const call = core.cwrap(`ladovir_${name}`, raw ? "number" : returns, takes);
        return [camel(name), { call: raw ? (...values) => copied(call(...values)) : call, needs }];
      }),
  );
  const table = (name) => {
    if (!tables[name]) throw new Error(`the core needs the ${name} table, which it was not given`);
    return tables[name];
  };
  const given = { places: false, cities: false };
  function giveCities() {
    if (given.cities) return;
    calls.setCities.call(table("cities"));
    given.cities = true;
  }
  function givePlaces() {
    if (given.places) return;
    const { zones, names, links } = table("places");
    calls.setPlaces.call(zones, names, links, browserZone());
    given.places = true;
    if (place) {
      giveCities();
      calls.choosePlace.call(place);
    }
  }
  const ready = {
    places: givePlaces,
    cities: () => {
      givePlaces();
      giveCities();
    },
  };
  return {
    join,
    calls: Object.fromEntries(
      Object.entries(calls)
        .filter(([name]) => !name.startsWith("set"))
        .map(([name, { call, needs }]) => [
          name,
          (...values) => {
            ready[needs]?.();
            return call(...values);
          },
        ]),
    ),
  };
}

// The calls a worker makes for the page: the first message brings the core's two parts,
// compiled, each brings the tables the page has by then and the city chosen there, and each
// call is answered with its bytes or with why it failed, one after another. A call that fails
// leaves the core unusable: the next one starts another.
export function serveCalls() {
  let parts = null;
  const tables = {};
  let calls = null;
  let place = "";
  async function answer(data) {
    parts = data.parts ?? parts;
    Object.assign(tables, data.tables);
    try {
      calls ??= (await instantiate(parts, tables, data.place, { bytes: true })).calls;
      if (data.place !== place) calls.choosePlace(data.place);
      place = data.place;
      const bytes = calls[data.name](...data.values);
      globalThis.postMessage({ id: data.id, answer: bytes }, [bytes.buffer]);
    } catch (error) {
      calls = null;
      globalThis.postMessage({ id: data.id, failure: String(error?.stack ?? error) });
    }
  }
  let answered = Promise.resolve();
  globalThis.onmessage = ({ data }) => {
    answered = answered.then(() => answer(data));
  };
}
