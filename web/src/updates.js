import { listen } from "./dom.js";

// The site kept on the device by its service worker, once the page has loaded, so that
// keeping it never competes with the first answer. A newer build, which the worker keeps
// beside the one this page runs and which the next visit opens, is said in `notice`, with
// `take` to open it now; a page of the old build reloads as the new one takes over, in every
// tab, so that no page runs beside a core it was not built with.
export function keepSite(notice, take) {
  if (!("serviceWorker" in navigator) || !location.protocol.startsWith("http")) return;
  const updating = Boolean(navigator.serviceWorker.controller);
  if (updating) listen(navigator.serviceWorker, "controllerchange", () => location.reload());
  listen(window, "load", async () => {
    const registration = await navigator.serviceWorker.register("sw.js");
    // A browser told to run no worker registers none.
    if (!registration) return;
    const say = () => {
      if (registration.waiting && navigator.serviceWorker.controller) notice.hidden = false;
    };
    say();
    listen(registration, "updatefound", () => {
      const coming = registration.installing;
      if (coming) listen(coming, "statechange", say);
    });
    listen(take, "click", () => registration.waiting?.postMessage("take over"));
  });
}
