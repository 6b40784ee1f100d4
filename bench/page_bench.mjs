// The page in Debian's Chromium, after `bash scripts/web.sh --build`:
//   node bench/page_bench.mjs [RUNS]
// From navigation to the first answer on screen, "Расчитать" pressed as soon as the page takes
// it, in a fresh browser context each time, to the frame that shows the line and to the end
// of the first task after that frame; against a bare page with two fields and a button that
// writes one line (bench/bare-page/) and against the same content without a script (the site's
// page with the answer written in); all three in turn, on this processor and on one slowed four
// times. Then the longest task of the page's thread from the press until the year is drawn and
// moved (once to a year worked out while idle, once to one that is not); the gzipped bytes the
// browser asks for before the first answer; the time to redraw the year after
// "Следующий год", once the page has been idle (at 1280 × 720 px and on a phone's 360 × 640)
// and to a year not worked out yet; a day's card after a press on the day, to the frame that
// shows it; the bytes of the site a visitor's browser fetches and keeps, as they are and
// gzipped, and of the script only a page opened from disk reads; and the heap that a burst of
// 2000 moves leaves. Last, on a phone's network (bench/network.mjs), slow 4G and fast 3G with
// the processor slowed four times: a first visit's first paint, first answer and year after an
// immediate press, against the static page, interleaved; a repeat visit to each; the bytes a
// first visit fetches; each figure beside its goal.
// Medians of RUNS (20; the phone's of at most 7).
import { execFileSync } from "node:child_process";
import { cpSync, mkdtempSync, readFileSync, readdirSync, statSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

import { launch, serveSite, site } from "../tests/web/harness.mjs";
import { LINKS, gzipped, kept, serveAsAHost, visit } from "./network.mjs";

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
const gzippedSize = (file) => gzipped(join(site, file)).length;
const total = (files, size) => files.reduce((sum, file) => sum + size(file), 0);

const browser = await launch();
const server = await serveSite();
const bare = await serveSite(join(dirname(fileURLToPath(import.meta.url)), "bare-page"));
const redrawUnprepared = [];
const redraw = [];
const redrawOnPhone = [];
const card = [];

// From navigation to the frame with the first answer's line, in a fresh context: "Расчитать"
// pressed in the page itself the moment its button is enabled (where there is one to `press`), so
// that no round trip to the driver counts. The frame is taken as the first task after it begins,
// run ahead of any other; the end of the first task after the frame as a timer queued then,
// which runs after whatever the page itself has put off until then. Also what the page had
// asked for by the frame.
async function answerIn(origin, { line, slowdown, press = true }) {
  const context = await browser.newContext({ serviceWorkers: "block" });
  await context.addInitScript(
    ({ line, press }) => {
      let pressed = !press;
      const shown = () => {
        requestAnimationFrame(() =>
          scheduler.postTask(
            () => {
              const frame = performance.now();
              const asked = performance.getEntriesByType("resource").filter((entry) => entry.startTime < frame);
              setTimeout(() => {
                window.firstAnswer = { frame, task: performance.now(), asked: asked.map((entry) => entry.name) };
              });
            },
            { priority: "user-blocking" },
          ),
        );
      };
      new MutationObserver((_, observer) => {
        if (document.querySelector(line)) {
          observer.disconnect();
          shown();
        } else if (!pressed && document.getElementById("calculate")?.disabled === false) {
          pressed = true;
          // The sample couple, typed in the moment the form takes a press.
          document.getElementById("bride").value = "19.09.1981";
          document.getElementById("groom").value = "16.01.1982";
          performance.mark("press");
          document.getElementById("calculate").click();
        }
      }).observe(document, { attributes: true, childList: true, subtree: true, characterData: true });
    },
    { line, press },
  );
  const page = await context.newPage();
  if (slowdown > 1) {
    const devtools = await context.newCDPSession(page);
    await devtools.send("Emulation.setCPUThrottlingRate", { rate: slowdown });
  }
  await page.goto(`${origin}/`, { waitUntil: "commit" });
  // performance.now() counts from the navigation's start.
  const answer = await (await page.waitForFunction(() => window.firstAnswer)).jsonValue();
  return { context, page, ...answer };
}

// The site's page with the first answer written in and no script: the content's own cost.
async function staticPage() {
  const { context, page } = await answerIn(server.origin, { line: ".line-text", slowdown: 1 });
  const answer = await page.evaluate(() => document.getElementById("answer").outerHTML);
  await context.close();
  const folder = mkdtempSync(join(tmpdir(), "ladovir-static-"));
  cpSync(site, folder, { recursive: true });
  const html = readFileSync(join(site, "index.html"), "utf8")
    .replace(/<script\b[^>]*>[\s\S]*?<\/script>/g, "")
    .replace(/<section id="answer"[\s\S]*?<\/section>/, answer)
    .replace(/(id="calculate") disabled/, "$1");
  if (html.includes("<script")) throw new Error("the static page kept a script");
  writeFileSync(join(folder, "index.html"), html);
  // Compressed in advance as the site's own page is, so that both are served alike.
  execFileSync("zopfli", ["--gzip", join(folder, "index.html")]);
  return { ...(await serveSite(folder)), folder };
}
const still = await staticPage();

// The three pages, each at both speeds, in an order that moves round from run to run, so that
// whatever the machine does falls on all.
const PAGES = [
  { name: "Ladovir", origin: server.origin, line: ".line-text" },
  { name: "bare", origin: bare.origin, line: "#answer:not(:empty)" },
  { name: "static", origin: still.origin, line: ".line-text", press: false },
];
const SPEEDS = [1, 4];
const timings = Object.fromEntries(
  PAGES.flatMap(({ name }) => SPEEDS.map((slowdown) => [`${name}@${slowdown}`, { frame: [], task: [] }])),
);
const askedFirst = new Set();
async function firstAnswers(run) {
  const order = PAGES.flatMap((page) => SPEEDS.map((slowdown) => ({ ...page, slowdown })));
  for (let i = 0; i < order.length; ++i) {
    const { name, origin, line, press, slowdown } = order[(i + run) % order.length];
    const { context, frame, task, asked } = await answerIn(origin, { line, press, slowdown });
    timings[`${name}@${slowdown}`].frame.push(frame);
    timings[`${name}@${slowdown}`].task.push(task);
    if (name === "Ladovir") for (const url of asked) askedFirst.add(new URL(url).pathname.slice(1));
    await context.close();
  }
}

// The longest task of the page's thread, from the press to the year drawn, moved to the next
// year once the page has been idle, and to a year not worked out yet, from Chromium's trace.
async function longestTask(slowdown) {
  const traced = await browser.newContext({ serviceWorkers: "block" });
  const tab = await traced.newPage();
  if (slowdown > 1) await (await traced.newCDPSession(tab)).send("Emulation.setCPUThrottlingRate", { rate: slowdown });
  await browser.startTracing(tab, { categories: ["devtools.timeline", "toplevel", "blink.user_timing"] });
  await tab.goto(`${server.origin}/`);
  await tab.waitForSelector("html[data-ready]");
  await tab.evaluate(() => {
    document.getElementById("bride").value = "19.09.1981";
    document.getElementById("groom").value = "16.01.1982";
    performance.mark("press");
    document.getElementById("calculate").click();
  });
  const drawn = () => tab.waitForFunction(() => !document.querySelector("#year")?.dataset.pending);
  await drawn();
  await tab.evaluate(() => new Promise((done) => requestIdleCallback(done)));
  await tab.click("#next-year");
  await drawn();
  await tab.fill("#year-input", "2040");
  await tab.click("#year-form button[type=submit]");
  await drawn();
  await tab.evaluate(() => new Promise((done) => requestAnimationFrame(() => setTimeout(done))));
  const trace = JSON.parse((await browser.stopTracing()).toString()).traceEvents;
  await traced.close();
  const press = trace.find((event) => event.name === "press" && event.cat.includes("blink.user_timing"));
  const tasks = trace.filter(
    (event) =>
      ["ThreadControllerImpl::RunTask", "RunTask"].includes(event.name) &&
      event.ph === "X" &&
      event.pid === press.pid &&
      event.tid === press.tid &&
      event.ts + event.dur >= press.ts,
  );
  return Math.max(...tasks.map((event) => event.dur)) / 1000;
}

// A fresh context's page with the first answer and its year shown.
async function calculatedPage(viewport = { width: 1280, height: 720 }) {
  const context = await browser.newContext({ serviceWorkers: "block", viewport });
  const page = await context.newPage();
  await page.goto(`${server.origin}/`);
  await page.waitForSelector("html[data-ready]");
  await page.fill("#bride", "19.09.1981");
  await page.fill("#groom", "16.01.1982");
  await page.click("#calculate");
  await page.waitForFunction(() => !document.querySelector("#year")?.dataset.pending);
  return { context, page };
}

// Once the page's idle work queued so far is done, and the half second after it in which its
// worker works out the years either side of the one shown.
const idle = () => new Promise((done) => requestIdleCallback(() => setTimeout(done, 500)));

// «Следующий год» pressed once the years either side have been worked out, timed to the end of
// the style and layout that a frame would do.
function nextYear() {
  const start = performance.now();
  document.getElementById("next-year").click();
  void document.getElementById("months").offsetHeight;
  return performance.now() - start;
}

// «Следующий год» pressed twice in one task, the second to a year not worked out yet, timed from
// the second press to the year drawn (it is worked out off the page's thread) and laid out.
function nextYearUnprepared() {
  document.getElementById("next-year").click();
  const start = performance.now();
  document.getElementById("next-year").click();
  return new Promise((done) => {
    const check = () => {
      if (document.querySelector("#year")?.dataset.pending) {
        setTimeout(check);
        return;
      }
      void document.getElementById("months").offsetHeight;
      done(performance.now() - start);
    };
    check();
  });
}

for (let i = 0; i < runs; ++i) {
  await firstAnswers(i);
  // The year follows the lines in the next frame. «Следующий год» pressed once the page has had
  // the idle time in which it works out the years either side, as a press after a look at the
  // year comes; then twice in one task, the second to a year not worked out yet.
  const { context, page } = await calculatedPage();
  await page.evaluate(idle);
  redraw.push(await page.evaluate(nextYear));
  redrawUnprepared.push(await page.evaluate(nextYearUnprepared));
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

// On a phone's network, the processor slowed four times: for each link, a first visit to the
// page and to the static page, in turn, then a repeat visit to each in the same browser, the
// host pacing it as the link would; and the bytes the page's first visit fetched, its worker
// keeping the site included.
const phoneRuns = Math.min(runs, 7);
const hosts = { Ladovir: await serveAsAHost(site), static: await serveAsAHost(still.folder) };
const phone = {};
const record = (key, value) => (phone[key] ??= []).push(value);
for (let i = 0; i < phoneRuns; ++i) {
  for (const [linkName, link] of Object.entries(LINKS)) {
    const names = i % 2 ? ["static", "Ladovir"] : ["Ladovir", "static"];
    for (const name of names) {
      const host = hosts[name];
      const context = await browser.newContext();
      const press = name === "Ladovir";
      host.state.sent = 0;
      const first = await visit(context, host.origin, { line: ".line-text", press, link, slowdown: 4 });
      record(`${linkName} ${name} paint`, first.paint);
      record(`${linkName} ${name} answer`, first.answer);
      if (press) {
        record(`${linkName} year`, first.year);
        await kept(first.page);
        record("first visit bytes", host.state.sent);
      }
      await first.page.close();
      host.state.link = link;
      const again = await visit(context, host.origin, { line: ".line-text", press, slowdown: 4 });
      host.state.link = null;
      record(`${linkName} ${name} repeat`, again.answer);
      await context.close();
    }
  }
}
for (const host of Object.values(hosts)) host.stop();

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
await page.waitForFunction(() => !document.querySelector("#year")?.dataset.pending);
const heapAfter = await heap();
await burst.close();
// The longest of three runs at each speed.
const longest = {};
for (const slowdown of SPEEDS) {
  longest[slowdown] = 0;
  for (let i = 0; i < 3; ++i) longest[slowdown] = Math.max(longest[slowdown], await longestTask(slowdown));
}
await browser.close();
server.stop();
bare.stop();
still.stop();

for (const slowdown of SPEEDS) {
  const of = (name, part) => median(timings[`${name}@${slowdown}`][part]);
  const speed = slowdown === 1 ? "this processor" : `the processor slowed ${slowdown} times`;
  for (const [part, words] of [
    ["frame", "the frame that shows the first answer"],
    ["task", "the end of the first task after that frame"],
  ]) {
    console.log(
      `${speed}, to ${words}: Ladovir median ${of("Ladovir", part).toFixed(1)} ms of ${runs}, the static page ${of("static", part).toFixed(1)} ms, the bare page ${of("bare", part).toFixed(1)} ms; Ladovir ${(of("Ladovir", part) / of("static", part)).toFixed(2)} × the static page, ${(of("Ladovir", part) / of("bare", part)).toFixed(2)} × the bare page (the static page itself ${(of("static", part) / of("bare", part)).toFixed(2)} × the bare page)`,
    );
  }
}
console.log(
  `longest task of the page's thread from «Расчитать» to the year drawn and moved twice: ${longest[1].toFixed(1)} ms on this processor, ${longest[4].toFixed(1)} ms slowed 4 times (the longest of 3 runs each)`,
);
const before = ["index.html", ...askedFirst];
console.log(
  `asked for before the first answer: ${total(before, gzippedSize)} bytes gzipped (${before.sort().join(", ")})`,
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
  `site as served: ${total(served, bytes)} bytes, ${total(served, gzippedSize)} gzipped, in ${served.length} files; for a page opened from disk, ${onDisk.join(", ")}: ${total(onDisk, bytes)} bytes more`,
);
console.log(`heap after 2000 moves: ${heapAfter.toFixed(1)} MB (${heapBefore.toFixed(1)} MB before them)`);

// Each phone figure beside its goal, with its spread.
const spread = (values) =>
  `median ${median(values).toFixed(0)} ms (${Math.min(...values).toFixed(0)}–${Math.max(...values).toFixed(0)})`;
const ratio = (a, b) => median(phone[a]) / median(phone[b]);
const goal = (value, most) => `${value.toFixed(2)} × (goal ≤ ${most} ×${value <= most ? "" : ", missed"})`;
for (const linkName of Object.keys(LINKS)) {
  for (const [figure, words, most] of [
    ["answer", "the first answer", 1.3],
    ["paint", "the first paint", 1.1],
  ]) {
    console.log(
      `first visit, ×4, ${linkName}, ${words}: the page ${spread(phone[`${linkName} Ladovir ${figure}`])}, the static page ${spread(phone[`${linkName} static ${figure}`])}: ${goal(ratio(`${linkName} Ladovir ${figure}`, `${linkName} static ${figure}`), most)} of ${phoneRuns}`,
    );
  }
  console.log(
    `the year after an immediate press, ×4, ${linkName}: ${spread(phone[`${linkName} year`])}, ${goal(ratio(`${linkName} year`, `${linkName} Ladovir answer`), 1.6)} the first answer`,
  );
  console.log(
    `a repeat visit, ×4, ${linkName} paced by the host, the first answer: the page ${spread(phone[`${linkName} Ladovir repeat`])}, the static page ${spread(phone[`${linkName} static repeat`])}: ${goal(ratio(`${linkName} Ladovir repeat`, `${linkName} static repeat`), 0.8)}`,
  );
}
const siteGzipped = total(served, gzippedSize);
console.log(
  `a first visit fetches median ${median(phone["first visit bytes"])} bytes, its worker's keeping included: ${goal(median(phone["first visit bytes"]) / siteGzipped, 1.1)} the site's ${siteGzipped} bytes gzipped`,
);
console.log(
  `the site ${siteGzipped} bytes gzipped (goal ≤ 153600${siteGzipped <= 153600 ? "" : ", missed"}); before the first answer ${total(before, gzippedSize)} (goal ≤ 73728${total(before, gzippedSize) <= 73728 ? "" : ", missed"}); the longest task after a press ${longest[1].toFixed(0)} ms at 1× (goal ≤ 50${longest[1] <= 50 ? "" : ", missed"}), ${longest[4].toFixed(0)} ms at ×4 (goal ≤ 120${longest[4] <= 120 ? "" : ", missed"})`,
);
