// The page on a phone's network, against the static page of the same content, for
// page_bench.mjs: both served alike from loopback as a host serves them (gzip, an ETag,
// "Cache-Control: no-cache"), the processor slowed four times. A first visit goes through
// Chromium's emulation of the link; a repeat visit, whose service worker's fetches that
// emulation does not slow, through the server itself, which paces its bytes and round trips as
// the link would.
import { createHash } from "node:crypto";
import { existsSync, readFileSync } from "node:fs";
import { createServer } from "node:http";
import { extname } from "node:path";
import { gzipSync } from "node:zlib";

import { siteFile, types } from "../tests/web/harness.mjs";

export const LINKS = {
  "slow 4G": { latency: 150, bitsPerSecond: 1.6e6 },
  "fast 3G": { latency: 562.5, bitsPerSecond: 1.47e6 },
};

// A file gzipped as a host sends it: compressed in advance beside it, else at gzip's best.
export const gzipped = (file) =>
  existsSync(`${file}.gz`) ? readFileSync(`${file}.gz`) : gzipSync(readFileSync(file), { level: 9 });

// A host for `folder`: each file gzipped where the browser takes it (as compressed in advance
// beside it, where it is), with its ETag, checked again on every use; `link` (or none) paces
// what it sends; `sent` counts the bytes of the bodies sent.
export async function serveAsAHost(folder) {
  const state = { link: null, sent: 0 };
  const server = createServer(async (request, response) => {
    const file = siteFile(folder, request.url);
    if (!file) {
      response.writeHead(404).end();
      return;
    }
    const raw = readFileSync(file);
    const tag = `"${createHash("sha256").update(raw).digest("hex").slice(0, 16)}"`;
    const zipped = /\bgzip\b/.test(request.headers["accept-encoding"] ?? "");
    const body = request.headers["if-none-match"] === tag ? null : zipped ? gzipped(file) : raw;
    const link = state.link;
    if (link) await new Promise((done) => setTimeout(done, link.latency));
    const headers = {
      "Content-Type": types[extname(file)] ?? "application/octet-stream",
      "Cache-Control": "no-cache",
      ETag: tag,
      ...(zipped && body ? { "Content-Encoding": "gzip" } : {}),
    };
    if (!body) {
      response.writeHead(304, headers).end();
      return;
    }
    state.sent += body.length;
    response.writeHead(200, { ...headers, "Content-Length": body.length });
    if (!link) {
      response.end(body);
      return;
    }
    // The bytes at the link's rate, a slice each few milliseconds.
    const perTick = Math.max(1, Math.round((link.bitsPerSecond / 8 / 1000) * 5));
    for (let at = 0; at < body.length; at += perTick) {
      response.write(body.subarray(at, at + perTick));
      await new Promise((done) => setTimeout(done, 5));
    }
    response.end();
  });
  await new Promise((done) => server.listen(0, "127.0.0.1", done));
  return {
    origin: `http://127.0.0.1:${server.address().port}`,
    state,
    stop: () => server.close(),
  };
}

// A page's figures on `origin` in `context`: navigation to its first paint, to the frame
// that shows the first answer's `line` (pressed in the page the moment it can be, where
// there is a button to `press`), and to the year drawn after that press, where the page has
// one. Through Chromium's emulation of `link` where one is given.
export async function visit(context, origin, { line, press, link, slowdown }) {
  const page = await context.newPage();
  const devtools = await context.newCDPSession(page);
  await devtools.send("Emulation.setCPUThrottlingRate", { rate: slowdown });
  if (link) {
    await devtools.send("Network.enable");
    await devtools.send("Network.emulateNetworkConditions", {
      offline: false,
      latency: link.latency,
      downloadThroughput: link.bitsPerSecond / 8,
      uploadThroughput: link.bitsPerSecond / 16,
    });
  }
  await page.addInitScript(
    ({ line, press }) => {
      let pressed = !press;
      new MutationObserver((_, observer) => {
        if (!window.answered && document.querySelector(line)) {
          requestAnimationFrame(() => {
            window.answered = performance.now();
          });
        }
        if (!pressed && document.getElementById("calculate")?.disabled === false) {
          pressed = true;
          document.getElementById("bride").value = "19.09.1981";
          document.getElementById("groom").value = "16.01.1982";
          document.getElementById("calculate").click();
        }
        const year = document.getElementById("year");
        if (window.answered && year && !year.hidden && !year.dataset.pending && year.querySelector(".month")) {
          observer.disconnect();
          requestAnimationFrame(() => {
            window.yearDrawn = performance.now();
          });
        }
      }).observe(document, { attributes: true, childList: true, subtree: true, characterData: true });
    },
    { line, press },
  );
  await page.goto(`${origin}/`, { waitUntil: "commit" });
  await page.waitForFunction(() => window.answered);
  // The first paint's entry is given a little after the frame.
  await page.waitForFunction(() => performance.getEntriesByName("first-contentful-paint").length > 0);
  if (press) await page.waitForFunction(() => window.yearDrawn);
  const figures = await page.evaluate(() => ({
    paint: performance.getEntriesByName("first-contentful-paint")[0].startTime,
    answer: window.answered,
    year: window.yearDrawn ?? NaN,
  }));
  return { page, ...figures };
}

// Once the page's service worker keeps the site and controls the pages opened after.
export async function kept(page) {
  await page.evaluate(() => navigator.serviceWorker.ready);
}
