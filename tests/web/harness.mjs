// What the page's tests share: the built site served on this machine's loopback, Debian's
// Chromium driven by playwright-core, and the desktop program's --json for the same couple.
import { execFileSync, spawnSync } from "node:child_process";
import { existsSync, readFileSync, readdirSync } from "node:fs";
import { createServer } from "node:http";
import { createRequire } from "node:module";
import { dirname, extname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

export const top = resolve(dirname(fileURLToPath(import.meta.url)), "../..");
const requireWeb = createRequire(join(top, "web/package.json"));
export const { chromium } = requireWeb("playwright-core");
export const axePath = requireWeb.resolve("axe-core/axe.min.js");

export const site = join(top, "build/web/site");
export const program = process.env.LADOVIR_PROGRAM ?? join(top, "build/release/app/ladovir");

// The day the answers count from, in both the browser and the program.
export const today = "2027-01-10T12:00:00";
export const timeZone = "Europe/Moscow";

// What a host says each of the site's files is.
export const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".webp": "image/webp",
  ".png": "image/png",
  ".svg": "image/svg+xml",
  ".webmanifest": "application/manifest+json",
  ".wasm": "application/wasm",
};

// The file of `folder` that a request's address names, or nothing where there is none.
export function siteFile(folder, url) {
  const path = decodeURIComponent(new URL(url, "http://localhost").pathname);
  const file = join(folder, path.endsWith("/") ? `${path}index.html` : path);
  return file.startsWith(folder) && existsSync(file) ? file : null;
}

// Serves a built site (the build's own by default) on a free port of 127.0.0.1 until stopped,
// with any more headers given, such as what a host says of caching.
export async function serveSite(folder = site, headers = {}) {
  const requests = [];
  const server = createServer((request, response) => {
    requests.push(request.url);
    const file = siteFile(folder, request.url);
    if (!file) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { "Content-Type": types[extname(file)] ?? "application/octet-stream", ...headers });
    response.end(readFileSync(file));
  });
  await new Promise((done) => server.listen(0, "127.0.0.1", done));
  return { origin: `http://127.0.0.1:${server.address().port}`, requests, stop: () => server.close() };
}

function chromiumPath() {
  const found = spawnSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" }).stdout.trim();
  if (!found) throw new Error("chromium is not on PATH: install Debian's chromium");
  return found;
}

export async function launch() {
  return chromium.launch({ executablePath: chromiumPath() });
}

// A new context with the day pinned and the time zone set, and a page in it.
export async function openPage(browser, { width = 1280, scheme = "light", ...options } = {}) {
  const context = await browser.newContext({
    viewport: { width, height: 900 },
    colorScheme: scheme,
    timezoneId: timeZone,
    acceptDownloads: true,
    ...options,
  });
  await context.clock.setFixedTime(new Date(`${today}+03:00`));
  const page = await context.newPage();
  const problems = [];
  page.on("pageerror", (error) => problems.push(error.message));
  page.on("console", (message) => message.type() === "error" && problems.push(message.text()));
  return { context, page, problems };
}

export async function calculate(page, bride, groom) {
  await page.waitForSelector("html[data-ready]");
  await page.fill("#bride", bride);
  await page.fill("#groom", groom);
  await page.click("#calculate");
  // The year follows the answer in the next frame.
  await yearDrawn(page);
}

// Once the year asked for last is on screen, or has said why not: it is worked out off the
// page's thread.
export async function yearDrawn(page) {
  await page.waitForFunction(() => !document.querySelector("#year")?.dataset.pending);
}

// Once a place chosen has been taken, which may wait for the city list, and the year drawn for it.
export async function placeTaken(page) {
  await page.waitForSelector("#place-form:not([aria-busy])", { state: "attached" });
  await yearDrawn(page);
}

// A city typed and sent, and taken.
export async function choosePlace(page, text) {
  await page.fill("#place-input", text);
  await page.press("#place-input", "Enter");
  await placeTaken(page);
}

// The card's «В список» pressed, and its change kept.
export async function shortlistToggled(page) {
  await page.click(".shortlist-toggle");
  await page.waitForSelector("#card:not([aria-busy])", { state: "attached" });
}

// A page opened by a link, once it has the answer, the place and the year the link brings and
// the cards of its dates.

export async function linkShown(page) {
  await page.waitForSelector("html[data-ready]");
  await placeTaken(page);
  await page.waitForSelector("#card:not([aria-busy])", { state: "attached" });
}

const faketime = readdirSync("/usr/lib")
  .map((folder) => join("/usr/lib", folder, "faketime/libfaketime.so.1"))
  .find((file) => existsSync(file));

// The program, on the same day as the page and in its time zone or another.
export function runProgramIn(zone, ...arguments_) {
  return execFileSync(program, arguments_, {
    encoding: "utf8",
    env: {
      ...process.env,
      TZ: zone,
      LD_PRELOAD: faketime,
      FAKETIME: `@${today.replace("T", " ")}`,
      FAKETIME_DONT_FAKE_MONOTONIC: "1",
      // Files keep their real times, as in the command line's tests: fontconfig would take
      // faked ones for stale caches.
      NO_FAKE_STAT: "1",
      ASAN_OPTIONS: `${process.env.ASAN_OPTIONS ?? ""}:verify_asan_link_order=0`,
    },
  });
}

export function runProgram(...arguments_) {
  return runProgramIn(timeZone, ...arguments_);
}

// The program's own answer for the same couple.
export function programAnswer(arguments_, zone = timeZone) {
  return JSON.parse(runProgramIn(zone, ...arguments_, "--json"));
}

// Events of an iCalendar file as Debian's python3-icalendar reads them, less their stamps.
export function calendarEvents(file) {
  const script = `
import json, sys, icalendar
calendar = icalendar.Calendar.from_ical(open(sys.argv[1], "rb").read())
print(json.dumps([{key: str(event.decoded(key)) if key in ("DTSTART", "DTEND") else str(event[key])
                   for key in ("UID", "DTSTART", "DTEND", "SUMMARY", "DESCRIPTION", "TRANSP")}
                  for event in calendar.walk("VEVENT")], ensure_ascii=False))`;
  return JSON.parse(execFileSync("/usr/bin/python3", ["-c", script, file], { encoding: "utf8" }));
}

export function run(command, ...arguments_) {
  return execFileSync(command, arguments_, { encoding: "utf8" });
}
