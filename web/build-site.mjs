// Builds the site into a folder from the core built into WebAssembly: the page's words and the
// style sheet's colours come from the core's texts, the style sheet goes into the page, and so
// do the core's first part, in hexadecimal, and the modules, bundled into one classic script with
// the core's glue: the first answer waits for nothing but the page. The worker's modules are
// bundled into a script of its own, the core's rest goes beside them (and into a script of its
// own, in hexadecimal, for a page opened from disk), the tables of zones
// and cities go into scripts of their own, fetched when first needed, and the service worker is
// told the build's content hash and its files.
// Usage: node web/build-site.mjs CORE.js CITY_FOLDER SITE_FOLDER [SOURCES]
// CORE.js is the core's glue, with its two parts beside it, ladovir-core-first.wasm and
// ladovir-core-rest.wasm, and ladovir-texts.js and its .wasm, the core's texts.
// CITY_FOLDER holds the city tables the build made from the GeoNames list; SOURCES holds site/
// and src/ (web/ by default), so that a test can build changed ones.
import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import { mkdir, readFile, readdir, rm, writeFile } from "node:fs/promises";
import { createRequire } from "node:module";
import { dirname, join, relative, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { build } from "esbuild";

const web = dirname(fileURLToPath(import.meta.url));
const top = resolve(web, "..");
const [corePath, cities, out, sources = web] = process.argv.slice(2).map((path) => resolve(path));
// What the core's build was told, as it wrote it beside the core: where tzdata is.
const facts = JSON.parse(await readFile(join(dirname(corePath), "build-facts.json"), "utf8"));

// The core's texts, from the build beside the page's core that has nothing else; its file is
// handed over, as Node's own fetch would take its path for an address.
async function coreTexts() {
  const texts = join(dirname(corePath), "ladovir-texts");
  const createLadovirTexts = createRequire(import.meta.url)(`${texts}.js`);
  const core = await createLadovirTexts({ wasmBinary: await readFile(`${texts}.wasm`) });
  return JSON.parse(core.cwrap("ladovir_texts", "string", [])());
}

function escapeHtml(text) {
  return String(text).replace(/[&<>"']/g, (c) => `&#${c.charCodeAt(0)};`);
}

// The page's fields by their input's id, each written by `field` below: the name it is sent
// by, where its label and hint are among the core's texts, the longest text it takes, and
// whether it is for digits, shows a sample date until one is typed, offers suggestions or says
// a note.
const FIELDS = {
  bride: { name: "bride", texts: "page.bride", longest: "longestInput", digits: true, sample: true },
  groom: { name: "groom", texts: "page.groom", longest: "longestInput", digits: true, sample: true },
  "check-input": { name: "date", texts: "page.check", longest: "longestInput", digits: true },
  "year-input": { name: "year", texts: "page.year", longest: "longestInput", digits: true },
  "place-input": {
    name: "place",
    texts: "page.place",
    longest: "longestPlaceInput",
    suggestions: "place-suggestions",
    note: true,
  },
};

// A field as the page's fields all are (fields.js shows their errors): its label, its hint,
// the place of its error message and, for some, of a note; then the input, described by the
// hint; and its suggestions' list where it has one. Its texts go in as {{...}}, filled below.
function field(id) {
  const shape = FIELDS[id];
  if (!shape) throw new Error(`index.html names no field: ${id}`);
  const attributes = [
    `id="${id}"`,
    `name="${shape.name}"`,
    'type="text"',
    shape.digits ? 'inputmode="numeric"' : null,
    shape.suggestions ? `list="${shape.suggestions}"` : null,
    'autocomplete="off"',
    'spellcheck="false"',
    `maxlength="{{${shape.longest}}}"`,
    shape.sample ? `placeholder="{{${shape.texts}.sample}}"` : null,
    `aria-describedby="${id}-hint"`,
  ].filter(Boolean);
  return [
    '<div class="field">',
    `<label for="${id}">{{${shape.texts}.label}}</label>`,
    `<p class="hint" id="${id}-hint">{{${shape.texts}.hint}}</p>`,
    `<p class="error-message" id="${id}-error" hidden></p>`,
    shape.note ? `<p class="note" id="${id}-note" role="status" hidden></p>` : null,
    `<input ${attributes.join(" ")} />`,
    shape.suggestions ? `<datalist id="${shape.suggestions}"></datalist>` : null,
    "</div>",
  ]
    .filter(Boolean)
    .join("\n");
}

// {{field:bride}} and the like are the page's fields; {{page.bride.label}} and the like, each
// a text of the core's, escaped for HTML; {{icon}}, {{style}}, {{firstPart}}, {{pageScript}}
// and their {{…Source}} are markup: the header's icon, the style sheet's element, the scripts
// of the core's first part and of the page, and the policy's words for each.
function fillPage(template, texts, markup) {
  const withFields = template.replace(/\{\{field:([a-z-]+)\}\}/g, (_, id) => field(id));
  return withFields.replace(/\{\{([a-zA-Z.]+)\}\}/g, (_, key) => {
    if (key in markup) return markup[key];
    const value = key.split(".").reduce((object, name) => object?.[name], texts);
    if (value === undefined) throw new Error(`index.html names no text of the core: ${key}`);
    return escapeHtml(value);
  });
}

// The program's help, as the installed help page has it, folded away until asked for: its
// heading in the page, its sections (a heading and a paragraph each) in a script of their own,
// which the first answer does not wait for (help.js).
function helpMarkup(help) {
  return `<details><summary><h2 id="help-title">${escapeHtml(help.title)}</h2></summary></details>`;
}

// The header's icon is the drawing itself, in the page: sharp at any scaling, with no file to
// fetch and no document of its own to start, as an image of it would need. Its gradients' ids
// are given a prefix, as the page's ids and the drawing's share one document.
function inlineIcon(drawing, size) {
  const ids = [...drawing.matchAll(/ id="([^"]+)"/g)].map(([, id]) => id);
  if (ids.length === 0) throw new Error("the icon's drawing has no gradients to rename");
  let svg = drawing
    .replace(/^<\?xml[^>]*>\s*/, "")
    .replace(/ width="\d+" height="\d+"/, ` width="${size}" height="${size}" aria-hidden="true" focusable="false"`)
    .trim();
  for (const id of ids)
    svg = svg.replaceAll(`id="${id}"`, `id="icon-${id}"`).replaceAll(`url(#${id})`, `url(#icon-${id})`);
  return svg.replace(/\n/g, "");
}

function paletteCss(palette) {
  const block = (colours) =>
    Object.entries(colours)
      .map(([name, colour]) => `  --${name}: ${colour};`)
      .join("\n");
  return [
    `:root {\n${block(palette.light)}\n}`,
    `@media (prefers-color-scheme: dark) {\n:root {\n${block(palette.dark)}\n}\n}`,
    `@media print {\n:root {\n${block(palette.print)}\n}\n}`,
  ].join("\n");
}

async function filesUnder(folder) {
  const entries = await readdir(folder, { recursive: true, withFileTypes: true });
  return entries
    .filter((entry) => entry.isFile())
    .map((entry) => relative(folder, join(entry.parentPath ?? entry.path, entry.name)))
    .sort();
}

// The worker's first lines name the build by the hash of every other file of the site, and
// list those it keeps (all but the script only a page opened from disk reads), so that a site
// that changes in any byte gets a new worker with a cache of its own.
async function stampWorker(site, worker, onlyOnDisk) {
  const files = (await filesUnder(site)).filter((file) => file !== "sw.js");
  const hash = createHash("sha256");
  for (const file of files) hash.update(`${file}\0`).update(await readFile(join(site, file)));
  // The page is kept once, as "./", which is how a visitor asks for it.
  const kept = files.filter((file) => file !== onlyOnDisk && file !== "index.html");
  const head = `const BUILD = ${JSON.stringify(hash.digest("hex").slice(0, 16))};\nconst SITE = ${JSON.stringify(["./", ...kept])};\n`;
  await writeFile(join(site, "sw.js"), head + (await readFile(worker, "utf8")));
}

// tzdata's zone1970.tab for the page, which finds the principal city of the browser's zone
// in it: its coordinates and zones only, the columns kept where the core reads them.
async function zoneTable() {
  const table = await readFile(join(facts.tzdata, "zone1970.tab"), "utf8");
  return table
    .split("\n")
    .filter((line) => line && !line.startsWith("#"))
    .map((line) => {
      const [, coordinates, zone] = line.split("\t");
      return `\t${coordinates}\t${zone}`;
    })
    .join("\n");
}

// tzdata's links of old names to their zones ("L Asia/Kolkata Asia/Calcutta"): browsers name
// some zones by their old names still.
async function zoneLinks() {
  const data = await readFile(join(facts.tzdata, "tzdata.zi"), "utf8");
  return data
    .split("\n")
    .filter((line) => line.startsWith("L "))
    .join("\n");
}

// The style sheet is in the page: the first frame waits for no second request. The page's
// policy allows that sheet alone, by its hash.
function inlineStyle(sheet) {
  if (sheet.includes("</")) throw new Error("the style sheet would end its element early");
  return {
    style: `<style>${sheet}</style>`,
    styleSource: `'sha256-${createHash("sha256").update(sheet).digest("base64")}'`,
  };
}

// A script in the page, as `name`, and the policy's words that allow it alone, by its hash, as
// `nameSource`. Nothing in it may end its element or change how the page around it is read.
function inlineScript(name, source) {
  if (/<\/script|<!--|<script/i.test(source)) throw new Error(`${name} would change how the page is read`);
  return {
    [name]: `<script>${source}</script>`,
    [`${name}Source`]: `'sha256-${createHash("sha256").update(source).digest("base64")}'`,
  };
}

// Bytes as a script writes them, in hexadecimal, whose two digits a byte keep a repeated run of
// bytes a repeated run of text for gzip (the core's first part gzipped: 13% smaller than in
// base64), read back by the browser, or by their digits' codes where it cannot.
const bytesInScript = (bytes) => {
  const read = `(text) => {
  const digit = (code) => (code & 15) + (code >> 6) * 9;
  const bytes = new Uint8Array(text.length / 2);
  for (let i = 0; i < bytes.length; i += 1) bytes[i] = (digit(text.charCodeAt(2 * i)) << 4) | digit(text.charCodeAt(2 * i + 1));
  return bytes;
}`;
  return `((text) => Uint8Array.fromHex?.(text) ?? (${read})(text))("${bytes.toString("hex")}")`;
};

// The core's first part, which the first answer waits for, is in the page's body after the
// couple's form, which is drawn before it arrives; compiled as it is read, while the rest of
// the page arrives, for the page's script to take without waiting for a task: in the
// background only where a browser compiles nothing so large at once (a promise, then).
function firstPartScript(wasm) {
  const compile = `(bytes) => {
  if (!globalThis.WebAssembly) return null;
  try {
    return new WebAssembly.Module(bytes);
  } catch {
    return WebAssembly.compile(bytes).catch(() => null);
  }
}`;
  return inlineScript("firstPart", `globalThis.ladovirCoreFirst = (${compile})(${bytesInScript(wasm)});`);
}

// What follows the first answer, the core's rest and the script of the page's other parts, is
// asked for as the page's end arrives, before the page's script has been read: by links that
// the page's own fetch of each then finds (as that fetch asks), where the page is served; from
// disk, where nothing may be fetched, the rest is in a script.
function askForTheRest(rest, parts) {
  const links = [
    { rel: "preload", as: "fetch", type: "application/wasm", crossOrigin: "anonymous", href: rest },
    { rel: "preload", as: "script", href: parts },
  ];
  return inlineScript(
    "askForTheRest",
    `if (location.protocol !== "file:") for (const link of ${JSON.stringify(links)}) document.head.append(Object.assign(document.createElement("link"), link));`,
  );
}

// A table as a script that sets `name` to `value`: a script, so that a page opened from disk,
// which may fetch nothing, has it too.
const tableScript = (name, value) => `globalThis.${name} = ${JSON.stringify(value)};\n`;

// The scripts and the core are named by their content, so that a browser
// that keeps an old copy of any in a cache never runs it with a new page.
async function writeNamedByContent(name, extension, content) {
  const file = `${name}.${createHash("sha256").update(content).digest("hex").slice(0, 12)}.${extension}`;
  await writeFile(join(out, file), content);
  return file;
}

const corePart = (name) => readFile(corePath.replace(/\.js$/, `-${name}.wasm`));
const parts = { first: await corePart("first"), rest: await corePart("rest") };
const texts = await coreTexts();
await rm(out, { recursive: true, force: true });
await mkdir(join(out, "icons"), { recursive: true });

// The rest beside the page, and in a script of its own for a page opened from disk.
const core = {
  rest: await writeNamedByContent("core", "wasm", parts.rest),
  onDisk: await writeNamedByContent(
    "core-on-disk",
    "js",
    `globalThis.ladovirCoreRest = ${bytesInScript(parts.rest)};\n`,
  ),
};
const tables = {
  zones: await writeNamedByContent(
    "zones",
    "js",
    tableScript("ladovirZoneTable", {
      zones: await zoneTable(),
      names: await readFile(join(cities, "zone-names.tsv"), "utf8"),
      links: await zoneLinks(),
    }),
  ),
  help: await writeNamedByContent("help", "js", tableScript("ladovirHelp", texts.help.sections)),
  cities: await writeNamedByContent(
    "cities",
    "js",
    tableScript("ladovirCityTable", await readFile(join(cities, "page-cities.tsv"), "utf8")),
  ),
};

// The core's calls and the finder's codes, as the page's script makes them.
const binding = JSON.parse(await readFile(join(web, "binding.json"), "utf8"));

// Classic scripts, so that the page also works opened from disk; the worker's first, as the
// page's names it.
const bundled = async (entry, { worker = null, pageParts = null } = {}) => {
  const bundle = await build({
    entryPoints: [join(sources, "src", entry)],
    bundle: true,
    format: "iife",
    minify: true,
    target: "es2020",
    charset: "utf8",
    alias: { "ladovir-core": corePath },
    define: {
      // The help is in the page's markup already; the scripts need none of it.
      __TEXTS__: JSON.stringify({ ...texts, help: undefined }),
      __BINDING__: JSON.stringify(binding.calls),
      __FIND_CODES__: JSON.stringify(binding.findCodes),
      __CORE_REST__: JSON.stringify(core.rest),
      __CORE_ON_DISK__: JSON.stringify(core.onDisk),
      __WORKER__: JSON.stringify(worker),
      __PARTS__: JSON.stringify(pageParts),
      __ZONES__: JSON.stringify(tables.zones),
      __HELP__: JSON.stringify(tables.help),
      __CITIES__: JSON.stringify(tables.cities),
    },
    logLevel: "warning",
    write: false,
  });
  return bundle.outputFiles[0].text;
};
const worker = await writeNamedByContent("worker", "js", await bundled("worker.js"));
const pageParts = await writeNamedByContent("parts", "js", await bundled("parts.js"));
const page = await bundled("main.js", { worker, pageParts });
const style = await readFile(join(sources, "site/style.css"), "utf8");

const template = await readFile(join(sources, "site/index.html"), "utf8");
const drawing = await readFile(join(top, "assets/ladovir.svg"), "utf8");
await writeFile(
  join(out, "index.html"),
  fillPage(template, texts, {
    icon: inlineIcon(drawing, 32),
    help: helpMarkup(texts.help),
    ...inlineStyle(`${paletteCss(texts.palette)}\n${style}`),
    ...firstPartScript(parts.first),
    ...askForTheRest(core.rest, pageParts),
    ...inlineScript("pageScript", page),
  }),
);
const manifest = JSON.parse(await readFile(join(sources, "site/manifest.webmanifest"), "utf8"));
Object.assign(manifest, {
  name: texts.page.title,
  short_name: texts.page.title,
  description: texts.page.description,
  background_color: texts.palette.light.paper,
  theme_color: texts.palette.light.mark,
});
await writeFile(join(out, "manifest.webmanifest"), `${JSON.stringify(manifest, null, 2)}\n`);

// The picture as WebP, which every browser the page is for shows: two thirds of the JPEG's
// bytes, with no difference to be seen (42.6 dB PSNR).
execFileSync("cwebp", ["-quiet", "-q", "90", "-m", "6", join(top, "assets/rings.jpg"), "-o", join(out, "rings.webp")]);
await writeFile(join(out, "icons/ladovir.svg"), drawing);
// The manifest's icon, for where its drawing is not taken, in 128 colours with their
// transparency (a quarter of the drawn icon's bytes, 49.9 dB PSNR against it: no difference to
// be seen), recompressed by zopfli.
const icon = join(out, "icons", "ladovir-256.png");
execFileSync("pngquant", [
  "--speed",
  "1",
  "--strip",
  "--force",
  "--output",
  icon,
  "128",
  join(top, "assets/ladovir-256.png"),
]);
execFileSync("zopflipng", ["-y", "-m", icon, icon], { stdio: "ignore" });

await stampWorker(out, join(sources, "site/sw.js"), core.onDisk);

// Each file a visitor fetches, gzipped beside it by zopfli for a host that sends the files
// compressed in advance (nginx's gzip_static, for one): 7% fewer bytes than gzip's best. The
// pictures are compressed already, and the script only a page opened from disk reads is never
// sent.
for (const file of await filesUnder(out)) {
  if (file === core.onDisk || /\.(webp|png)$/.test(file)) continue;
  execFileSync("zopfli", ["--gzip", join(out, file)]);
}
