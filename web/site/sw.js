// Keeps the site, so that after one visit it works with the network off. The network comes
// first, so a new version is taken as soon as it can be fetched; the kept copy serves when it
// cannot.
const CACHE = "ladovir";
const SITE = [
  "./",
  "index.html",
  "ladovir.js",
  "style.css",
  "rings.jpg",
  "manifest.webmanifest",
  "icons/ladovir.svg",
  "icons/ladovir-64.png",
  "icons/ladovir-128.png",
  "icons/ladovir-256.png",
];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(SITE)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(self.clients.claim());
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    fetch(request)
      .then((response) => {
        if (response.ok) {
          const copy = response.clone();
          caches.open(CACHE).then((cache) => cache.put(request, copy));
        }
        return response;
      })
      .catch(() => caches.match(request, { ignoreSearch: true })),
  );
});
