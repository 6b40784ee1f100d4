// The page in Debian's Chromium, after `bash scripts/web.sh --build`:
//   node bench/page_bench.mjs [RUNS]
// From navigation to the first answer on screen, "Расчитать" pressed as soon as the page is
// ready, in a fresh browser context each time; the time to redraw the year after
// "Следующий год"; the site's total bytes; and the heap that a burst of 2000 moves leaves.
// Medians of RUNS (20).
import { readdirSync, statSync } from "node:fs";
import { join } from "node:path";

import { launch, serveSite, site } from "../tests/web/harness.mjs";

const runs = Number(process.argv[2] ?? 20);

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

function bytes(folder) {
  return readdirSync(folder, { withFileTypes: true }).reduce(
    (sum, entry) =>
      sum + (entry.isDirectory() ? bytes(join(folder, entry.name)) : statSync(join(folder, entry.name)).size),
    0,
  );
}

const browser = await launch();
const server = await serveSite();
const firstAnswer = [];
const redraw = [];
for (let i = 0; i < runs; ++i) {
  const context = await browser.newContext({ serviceWorkers: "block" });
  // In the page itself, so that no round trip to the driver counts: "Расчитать" the moment the
  // page says it is ready, and the time once the frame with the answer has been drawn.
  await context.addInitScript(() => {
    new MutationObserver((_, observer) => {
      if (!document.documentElement?.dataset.ready) return;
      observer.disconnect();
      document.getElementById("calculate").click();
      requestAnimationFrame(() =>
        setTimeout(() => {
          window.firstAnswerAt = performance.now();
        }),
      );
    }).observe(document, { attributes: true, subtree: true, attributeFilter: ["data-ready"] });
  });
  const page = await context.newPage();
  await page.goto(`${server.origin}/`, { waitUntil: "commit" });
  // performance.now() counts from the navigation's start.
  firstAnswer.push(await (await page.waitForFunction(() => window.firstAnswerAt)).jsonValue());
  redraw.push(
    await page.evaluate(() => {
      const start = performance.now();
      document.getElementById("next-year").click();
      void document.getElementById("months").offsetHeight; // style and layout, as for a frame
      return performance.now() - start;
    }),
  );
  await context.close();
}

// What a burst of «Следующий год» leaves alive: the page's heap after 2000 moves, each in a
// task of its own as clicks are, and a collection of garbage.
const burst = await browser.newContext({ serviceWorkers: "block" });
const page = await burst.newPage();
await page.goto(`${server.origin}/`);
await page.waitForSelector("html[data-ready]");
await page.click("#calculate");
const devtools = await burst.newCDPSession(page);
const heap = async () => {
  await devtools.send("HeapProfiler.collectGarbage");
  return (await page.evaluate(() => performance.memory.usedJSHeapSize)) / 2 ** 20;
};
const heapBefore = await heap();
await page.evaluate(async () => {
  for (let i = 0; i < 2000; ++i) {
    document.getElementById("next-year").click();
    await new Promise((done) => setTimeout(done, 0));
  }
});
const heapAfter = await heap();
await burst.close();
await browser.close();
server.stop();

console.log(
  `first answer on screen: median ${median(firstAnswer).toFixed(1)} ms of ${runs} (min ${Math.min(...firstAnswer).toFixed(1)}, max ${Math.max(...firstAnswer).toFixed(1)})`,
);
console.log(
  `year redrawn after «Следующий год»: median ${median(redraw).toFixed(1)} ms (max ${Math.max(...redraw).toFixed(1)})`,
);
console.log(`site: ${bytes(site)} bytes before compression`);
console.log(`heap after 2000 moves: ${heapAfter.toFixed(1)} MB (${heapBefore.toFixed(1)} MB before them)`);
