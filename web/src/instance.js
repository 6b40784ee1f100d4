/* global __BINDING__ */
// What the page and its worker share of the core: an instance of it and its calls. Put in by
// the build: __BINDING__ is the calls the core exports (web/binding.json).

// A call's name in the page's case: choose_place is choosePlace.
export const camel = (name) => name.replace(/_(.)/g, (_, letter) => letter.toUpperCase());

// The browser's zone, as tzdata names it: by Temporal where there is one, as Intl's first
// format costs some twenty milliseconds on its own.
const browserZone = () =>
  globalThis.Temporal?.Now.timeZoneId() ?? Intl.DateTimeFormat().resolvedOptions().timeZone ?? "";

// An instance of a core (`module`, made by its glue `create`, `atOnce` in the task that asks
// rather than in the background) and its calls, each given first what it needs of `tables`
// (the zones as `places`, the city list as `cities`: the caller has them by then) and told the
// city chosen last. Each call by its name in the page's case (choose_place is choosePlace);
// `bytes` has each answer as its UTF-8 bytes, for a worker to hand over, rather than as text.
export async function instantiate(module, tables, place, { create, bytes = false, atOnce = false }) {
  const core = await new Promise((made, failed) => {
    create({
      instantiateWasm(imports, receive) {
        if (atOnce) {
          try {
            receive(new WebAssembly.Instance(module, imports), module);
          } catch (error) {
            failed(error);
          }
        } else {
          WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module), failed);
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

// The calls a worker makes for the page, by the whole core's glue, the script `glue`: the first
// message brings the compiled module, each brings the tables the page has by then and the city
// chosen there, and each call is answered with its bytes or with why it failed, one after
// another. A call that fails leaves the core unusable: the next one starts another.
export function serveCalls(glue) {
  globalThis.importScripts(glue);
  let module = null;
  const tables = {};
  let calls = null;
  let place = "";
  async function answer(data) {
    module = data.module ?? module;
    Object.assign(tables, data.tables);
    try {
      calls ??= await instantiate(module, tables, data.place, { create: globalThis.createLadovirCore, bytes: true });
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
