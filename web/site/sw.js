/* global BUILD, SITE */
// Keeps the site, so that after one visit it works with the network off. BUILD and SITE, the
// build's content hash and its files, are written above this by the build. The network comes
// first, past the browser's HTTP cache, so that a new version is taken whole as soon as it can
// be fetched; the kept copy of this build serves when it cannot.
const CACHE = `ladovir-${BUILD}`;

// A page's address with its query left out: the site has one copy of each file.
function key(url) {
  const bare = new URL(url);
  bare.search = "";
  bare.hash = "";
  return bare.href;
}

self.addEventListener("install", (event) => {
  event.waitUntil(
    caches
      .open(CACHE)
      .then((cache) => cache.addAll(SITE.map((file) => new Request(file, { cache: "reload" }))))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) => Promise.all(names.filter((name) => name !== CACHE).map((name) => caches.delete(name))))
      .then(() => self.clients.claim()),
  );
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  const address = key(request.url);
  const response = fetch(address, { cache: "no-cache" });
  // Copied before the page reads the body; the worker stays until the copy is kept.
  const kept = response.then((fetched) => {
    if (!fetched.ok) return undefined;
    const copy = fetched.clone();
    return caches.open(CACHE).then((cache) => cache.put(address, copy));
  });
  event.waitUntil(kept.catch(() => undefined));
  event.respondWith(response.catch(() => caches.match(address, { cacheName: CACHE })));
});
