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
export function storedList(key) {
  try {
    const value = JSON.parse(stored(key) ?? "[]");
    return Array.isArray(value) ? value.filter((item) => typeof item === "string") : [];
  } catch {
    return [];
  }
}

// Another tab's change of a kept value.
export function onStoredChange(key, changed) {
  listen(window, "storage", (event) => {
    if (event.key === key || event.key === null) changed();
  });
}
