// The page in Debian's Chromium, after `bash scripts/web.sh --build`:
//   node bench/page_bench.mjs [RUNS]
// From navigation to the first answer on screen, "Расчитать" pressed as soon as the page is
// ready, in a fresh browser context each time, against a bare page with two fields and a button
// that writes one line (bench/bare-page/), the two in turn; the time to redraw the year after
// "Следующий год", once the page has been idle (at 1280 × 720 px and on a phone's 360 × 640)
// and to a year not worked out yet; a day's card after a press on the day, to the frame that
// shows it; the bytes of the site a visitor's browser fetches and keeps, as they are and
// gzipped, and of the script only a page opened from disk reads; and the heap that a burst of
// 2000 moves leaves.
// Medians of RUNS (20).
import { readFileSync, readdirSync, statSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { gzipSync } from "node:zlib";

import { launch, serveSite, site } from "../tests/web/harness.mjs";

const runs = Number(process.argv[2] ?? 20);

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

// The files the service worker keeps, which are those a visitor's browser fetches, itself
// among them.
function servedFiles() {
  const worker = readFileSync(join(site, "sw.js"), "utf8");
  const listed = JSON.parse(worker.match(/^const SITE = (.*);$/m)[1]).map((file) =>
    file === "./" ? "index.html" : file,
  );
  return [...new Set([...listed, "sw.js"])];
}
const gzipped = (file) => gzipSync(readFileSync(join(site, file)), { level: 9 }).length;
const total = (files, size) => files.reduce((sum, file) => sum + size(file), 0);

const browser = await launch();
const server = await serveSite();
const bare = await serveSite(join(dirname(fileURLToPath(import.meta.url)), "bare-page"));
const firstAnswer = [];
const redrawUnprepared = [];
const bareAnswer = [];
const redraw = [];
const redrawOnPhone = [];
const card = [];

// From navigation to the frame with the first answer, in a fresh context: "Расчитать" pressed
// in the page itself the moment it says it is ready, so that no round trip to the driver counts,
// and the time taken in the first task after that frame, ahead of whatever the page itself has
// put off until then.
async function answerIn(origin) {
  const context = await browser.newContext({ serviceWorkers: "block" });
  await context.addInitScript(() => {
    new MutationObserver((_, observer) => {
      if (!document.documentElement?.dataset.ready) return;
      observer.disconnect();
      document.getElementById("calculate").click();
      requestAnimationFrame(() =>
        scheduler.postTask(
          () => {
            window.firstAnswerAt = performance.now();
          },
          { priority: "user-blocking" },
        ),
      );
    }).observe(document, { attributes: true, subtree: true, attributeFilter: ["data-ready"] });
  });
  const page = await context.newPage();
  await page.goto(`${origin}/`, { waitUntil: "commit" });
  // performance.now() counts from the navigation's start.
  const time = await (await page.waitForFunction(() => window.firstAnswerAt)).jsonValue();
  return { context, page, time };
}

// A fresh context's page with the first answer and its year shown.
async function calculatedPage(viewport = { width: 1280, height: 720 }) {
  const context = await browser.newContext({ serviceWorkers: "block", viewport });
  const page = await context.newPage();
  await page.goto(`${server.origin}/`);
  await page.waitForSelector("html[data-ready]");
  await page.click("#calculate");
  await page.waitForFunction(() => !document.documentElement.dataset.yearPending);
  return { context, page };
}

// Once the page's idle work queued so far is done.
const idle = () => new Promise((done) => requestIdleCallback(done));

// «Следующий год» pressed `presses` times in one task, the last timed to the end of the style
// and layout that a frame would do; the second of two is to a year not worked out yet.
function nextYear(presses = 1) {
  for (let press = 1; press < presses; ++press) document.getElementById("next-year").click();
  const start = performance.now();
  document.getElementById("next-year").click();
  void document.getElementById("months").offsetHeight;
  return performance.now() - start;
}

// The bare page and Ladovir's in turn, so that whatever the machine does falls on both.
for (let i = 0; i < runs; ++i) {
  const yardstick = await answerIn(bare.origin);
  bareAnswer.push(yardstick.time);
  await yardstick.context.close();
  const { context, page, time } = await answerIn(server.origin);
  firstAnswer.push(time);
  // The year follows the lines in the next frame. «Следующий год» pressed once the page has had
  // the idle time in which it works out the years either side, as a press after a look at the
  // year comes; then twice in one task, the second to a year not worked out yet.
  await page.waitForFunction(() => !document.documentElement.dataset.yearPending);
  await page.evaluate(idle);
  redraw.push(await page.evaluate(nextYear));
  redrawUnprepared.push(await page.evaluate(nextYear, 2));
  card.push(
    await page.evaluate(
      () =>
        new Promise((done) => {
          const start = performance.now();
          document.querySelector("td.day").click();
          void document.getElementById("card").offsetHeight;
          const laidOut = performance.now() - start;
          requestAnimationFrame(() => setTimeout(() => done([laidOut, performance.now() - start])));
        }),
    ),
  );
  await context.close();
  // The same press on a phone's screen, where only the months near it are laid out.
  const phone = await calculatedPage({ width: 360, height: 640 });
  await phone.page.evaluate(idle);
  redrawOnPhone.push(await phone.page.evaluate(nextYear));
  await phone.context.close();
}

// What a burst of «Следующий год» leaves alive: the page's heap after 2000 moves, each in a
// task of its own as clicks are, and a collection of garbage.
const { context: burst, page } = await calculatedPage();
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
bare.stop();

console.log(
  `first answer on screen: median ${median(firstAnswer).toFixed(1)} ms of ${runs} (min ${Math.min(...firstAnswer).toFixed(1)}, max ${Math.max(...firstAnswer).toFixed(1)})`,
);
console.log(
  `the bare page's: median ${median(bareAnswer).toFixed(1)} ms; Ladovir's is ${(median(firstAnswer) / median(bareAnswer)).toFixed(2)} times that`,
);
console.log(
  `year redrawn after «Следующий год»: median ${median(redraw).toFixed(1)} ms (max ${Math.max(...redraw).toFixed(1)}); to a year not worked out yet: median ${median(redrawUnprepared).toFixed(1)} ms (max ${Math.max(...redrawUnprepared).toFixed(1)}); at 360 × 640 px: median ${median(redrawOnPhone).toFixed(1)} ms (max ${Math.max(...redrawOnPhone).toFixed(1)})`,
);
console.log(
  `a day's card after its press: laid out in median ${median(card.map(([laidOut]) => laidOut)).toFixed(1)} ms (max ${Math.max(...card.map(([laidOut]) => laidOut)).toFixed(1)}), on screen in median ${median(card.map(([, shown]) => shown)).toFixed(1)} ms, the next frame included`,
);
const served = servedFiles();
const bytes = (file) => statSync(join(site, file)).size;
const onDisk = readdirSync(site).filter((file) => file.endsWith(".js") && !served.includes(file));
console.log(
  `site as served: ${total(served, bytes)} bytes, ${total(served, gzipped)} gzipped, in ${served.length} files; for a page opened from disk, ${onDisk.join(", ")}: ${total(onDisk, bytes)} bytes more`,
);
console.log(`heap after 2000 moves: ${heapAfter.toFixed(1)} MB (${heapBefore.toFixed(1)} MB before them)`);
