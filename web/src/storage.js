import { listen } from "./dom.js";

// What the page keeps on this device only: a browser that keeps nothing (private windows,
// pages from disk in some browsers) simply asks again next time.
export function stored(key) {
  try {
    return localStorage.getItem(key);
  } catch {
    return null;
  }
}

// Whether the value was kept: a full storage, or one the browser refuses, keeps nothing.
export function store(key, value) {
  try {
    if (value === null || value === "") localStorage.removeItem(key);
    else localStorage.setItem(key, value);
    return true;
  } catch {
    return false;
  }
}

// A kept value read as a stranger may have written it: a list of texts, or none.
export function listOf(text) {
  try {
    const value = JSON.parse(text ?? "[]");
    return Array.isArray(value) ? value.filter((item) => typeof item === "string") : [];
  } catch {
    return [];
  }
}
export const storedList = (key) => listOf(stored(key));

// A kept or linked value as a stranger may have written it: an object, or none.
export function objectOf(text) {
  try {
    const value = JSON.parse(text ?? "null");
    return value && typeof value === "object" && !Array.isArray(value) ? value : null;
  } catch {
    return null;
  }
}

// The kept values that are read, changed and written back, each change one transaction of
// this database: a tab reads localStorage from a copy of its own, which another tab's write
// reaches only later, so two changes at once would each start from the value before. The
// database's value is the one read and changed; localStorage keeps a copy, which tells the
// other tabs of a change and serves where there is no database.
let database;
function keptValues() {
  database ??= new Promise((resolve, reject) => {
    const request = indexedDB.open("ladovir", 1);
    request.onupgradeneeded = () => request.result.createObjectStore("kept");
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
  return database;
}

// Which value of a change the copy is: the copy written with the value, so that a copy
// changed since by other code in this tab (its stamp the value's, its text not) is told from
// a copy that another tab's change has not reached yet (its stamp older).
const stampOf = (key) => `${key}.stamp`;

// The value kept, of the database's entry ({ value, stamp }) and the copy in localStorage.
function keptOf(key, entry) {
  const copy = stored(key);
  if (entry === undefined || (stored(stampOf(key)) === entry.stamp && copy !== entry.value)) return copy;
  return entry.value;
}

// A kept value as the database has it, or as localStorage does where it has none: a promise.
export async function readStored(key) {
  const values = await keptValues().catch(() => null);
  if (!values) return stored(key);
  return new Promise((resolve) => {
    const read = values.transaction("kept").objectStore("kept").get(key);
    read.onsuccess = () => resolve(keptOf(key, read.result));
    read.onerror = () => resolve(stored(key));
  });
}

// A kept value changed as one step, whatever other tabs do at the same moment: `change` is
// given the value kept and returns the one to keep (null for none). A promise of whether it
// was kept. Where the browser keeps no database, the step is this tab's alone.
export async function changeStored(key, change) {
  const values = await keptValues().catch(() => null);
  if (!values) return store(key, change(stored(key)));
  return new Promise((resolve) => {
    const transaction = values.transaction("kept", "readwrite");
    const kept = transaction.objectStore("kept");
    const read = kept.get(key);
    const entry = { value: null, stamp: `${Date.now()}-${Math.random()}` };
    read.onsuccess = () => {
      entry.value = change(keptOf(key, read.result));
      kept.put(entry, key);
    };
    // The value before its stamp: a tab that has the new stamp has the new value too.
    transaction.oncomplete = () => resolve(store(key, entry.value) && store(stampOf(key), entry.stamp));
    transaction.onabort = () => resolve(false);
  });
}

// Another tab's change of a kept value.
export function onStoredChange(key, changed) {
  listen(window, "storage", (event) => {
    if (event.key === key || event.key === null) changed();
  });
}
