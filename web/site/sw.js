/* global BUILD, SITE */
// Keeps the site, so that a visit after the first comes from the device, with the network off
// too. BUILD and SITE, the build's content hash and its files, are written above this by the
// build. The kept copy answers first. The browser looks for a new build of this script at
// each visit; a new one keeps its own copy beside this one, and takes over only once no page
// of this build is open (or a page asks it to, and reloads), so that a page and a core of two
// builds never meet.
const CACHE = `ladovir-${BUILD}`;

// A page's address with its query left out, and the page by the one name it is kept under.
function key(url) {
  const bare = new URL(url);
  bare.search = "";
  bare.hash = "";
  if (bare.pathname.endsWith("/index.html")) bare.pathname = bare.pathname.slice(0, -"index.html".length);
  return bare.href;
}

// A file whose name holds its content's hash is the same wherever it comes from: as the
// browser's HTTP cache has it, where the visit has just fetched it. Any other is checked with
// the host, which sends it again only where it changed.
const HASHED = /\.[0-9a-f]{12}\.\w+$/;
self.addEventListener("install", (event) => {
  const requests = SITE.map((file) => new Request(file, { cache: HASHED.test(file) ? "default" : "no-cache" }));
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(requests)));
});

self.addEventListener("message", (event) => {
  if (event.data === "take over") self.skipWaiting();
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) => Promise.all(names.filter((name) => name !== CACHE).map((name) => caches.delete(name))))
      .then(() => self.clients.claim()),
  );
});

// From the kept copy of this build; what it lacks from the host, and kept.
self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  const address = key(request.url);
  event.respondWith(
    caches.open(CACHE).then(async (cache) => {
      const kept = await cache.match(address);
      if (kept) return kept;
      const fetched = await fetch(address);
      if (fetched.ok) event.waitUntil(cache.put(address, fetched.clone()));
      return fetched;
    }),
  );
});
