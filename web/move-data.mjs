// Moves the core's data that its first part has no use for into the rest, which writes it into
// the memory they share as it is joined: wasm-split splits a core's functions only, and leaves
// all of its data in the first part, which the first answer waits for.
// A byte stays in the first part where the first answer touched it (TOUCHED.json, as the
// build's profile recorded it), and so does every piece of data the first part's code names by
// its address, and whatever such a piece points to, and so on: a piece being the bytes from one
// address that something names up to the next. The rest is given the pieces left over.
// Usage: node web/move-data.mjs FIRST.wasm REST.wasm TOUCHED.json WASM-DIS
// WASM-DIS is binaryen's disassembler, which reads the addresses the code names.
import { execFileSync } from "node:child_process";
import { readFileSync, writeFileSync } from "node:fs";

const [firstPath, restPath, touchedPath, disassembler] = process.argv.slice(2);

// A module's sections by their ids, as the binary format lays them out.
function readLeb(bytes, at) {
  let value = 0;
  let shift = 0;
  for (;;) {
    const byte = bytes[at++];
    value += (byte & 0x7f) * 2 ** shift;
    shift += 7;
    if (byte < 0x80) return [value, at];
  }
}
function leb(value) {
  const out = [];
  do {
    let byte = value % 128;
    value = Math.floor(value / 128);
    if (value > 0) byte |= 0x80;
    out.push(byte);
  } while (value > 0);
  return out;
}
function sections(bytes) {
  const found = [];
  for (let at = 8; at < bytes.length; ) {
    const id = bytes[at];
    const [size, start] = readLeb(bytes, at + 1);
    found.push({ id, body: bytes.subarray(start, start + size) });
    at = start + size;
  }
  return found;
}
// An address as i32.const has it: signed, so that a last group with its sign bit set is
// followed by one more.
const signedLeb = (value) => {
  const out = leb(value);
  if (out.at(-1) & 0x40) {
    out[out.length - 1] |= 0x80;
    out.push(0);
  }
  return out;
};
const section = (id, body) => Buffer.concat([Buffer.from([id, ...leb(body.length)]), body]);
const module = (bytes, parts) =>
  Buffer.concat([bytes.subarray(0, 8), ...parts.map(({ id, body }) => section(id, body))]);

// The data segments, each written at a constant address of the one memory (as the linker
// leaves them); any other kind is not what this was made for, and stops the build.
function segments(body) {
  const [count, start] = readLeb(body, 0);
  const found = [];
  let at = start;
  for (let i = 0; i < count; i += 1) {
    if (body[at] !== 0 || body[at + 1] !== 0x41) throw new Error("a data segment that is not at a constant address");
    const [address, afterAddress] = readLeb(body, at + 2);
    if (body[afterAddress] !== 0x0b) throw new Error("a data segment whose address is not one constant");
    const [size, bytesAt] = readLeb(body, afterAddress + 1);
    found.push({ address, bytes: body.subarray(bytesAt, bytesAt + size) });
    at = bytesAt + size;
  }
  return found;
}
const dataSection = (pieces) =>
  Buffer.concat([
    Buffer.from(leb(pieces.length)),
    ...pieces.map(({ address, bytes }) =>
      Buffer.concat([Buffer.from([0, 0x41, ...signedLeb(address), 0x0b, ...leb(bytes.length)]), bytes]),
    ),
  ]);

// The addresses a module's code names: its constants and its loads' and stores' offsets, as
// binaryen's wasm-dis prints them.
function namedByCode(path) {
  const text = execFileSync(disassembler, [path], { maxBuffer: 1 << 28, encoding: "utf8" });
  return [...text.matchAll(/i32\.const (\d+)|offset=(\d+)/g)].map(([, constant, offset]) => Number(constant ?? offset));
}

const first = readFileSync(firstPath);
const rest = readFileSync(restPath);
const firstSections = sections(first);
const data = firstSections.find(({ id }) => id === 11);
const held = segments(data.body);
const low = Math.min(...held.map(({ address }) => address));
const high = Math.max(...held.map(({ address, bytes }) => address + bytes.length));
const memory = new Uint8Array(high);
for (const { address, bytes } of held) memory.set(bytes, address);
const inData = (address) => address >= low && address < high;

// The words of the data that are addresses in it: where its pieces point to one another.
const pointers = [];
for (let at = low - (low % 4); at + 4 <= high; at += 4) {
  const word = memory[at] | (memory[at + 1] << 8) | (memory[at + 2] << 16) | (memory[at + 3] * 2 ** 24);
  if (inData(word)) pointers.push([at, word]);
}
const firstNames = namedByCode(firstPath).filter(inData);
const starts = [
  ...new Set([
    ...firstNames,
    ...namedByCode(restPath).filter(inData),
    ...pointers.map(([, word]) => word),
    ...held.flatMap(({ address, bytes }) => [address, address + bytes.length]),
  ]),
].sort((a, b) => a - b);
// The piece an address lies in, by its index among the starts.
const pieceOf = (address) => {
  let [lo, hi] = [0, starts.length - 1];
  while (lo < hi) {
    const mid = Math.ceil((lo + hi) / 2);
    if (starts[mid] <= address) lo = mid;
    else hi = mid - 1;
  }
  return lo;
};

const kept = new Uint8Array(starts.length);
const waiting = [];
const keep = (address) => {
  const piece = pieceOf(address);
  if (kept[piece]) return;
  kept[piece] = 1;
  waiting.push(piece);
};
for (const [from, to] of JSON.parse(readFileSync(touchedPath, "utf8")))
  for (let address = Math.max(from, low); address < Math.min(to, high); address += 1) keep(address);
firstNames.forEach(keep);
const pointersFrom = new Map(pointers);
while (waiting.length > 0) {
  const piece = waiting.pop();
  const end = starts[piece + 1] ?? high;
  for (let at = starts[piece] - (starts[piece] % 4); at < end; at += 4)
    if (pointersFrom.has(at)) keep(pointersFrom.get(at));
}

// Each segment cut where its bytes change between kept and moved; a short run of moved bytes
// between kept ones stays, as a segment of its own would cost more than it saves.
const kShortestMove = 32;
const keptSegments = [];
const movedSegments = [];
for (const { address, bytes } of held) {
  const end = address + bytes.length;
  let runStart = address;
  for (let at = address; at <= end; at += 1) {
    const keptHere = at < end && kept[pieceOf(at)];
    const keptRun = kept[pieceOf(runStart)];
    if (at < end && Boolean(keptHere) === Boolean(keptRun)) continue;
    (keptRun ? keptSegments : movedSegments).push({ address: runStart, bytes: memory.subarray(runStart, at) });
    runStart = at;
  }
}
const merged = [];
for (const segment of [...keptSegments, ...movedSegments.filter(({ bytes }) => bytes.length < kShortestMove)].sort(
  (a, b) => a.address - b.address,
)) {
  const last = merged.at(-1);
  if (last && last.address + last.bytes.length === segment.address)
    last.bytes = memory.subarray(last.address, segment.address + segment.bytes.length);
  else merged.push({ ...segment });
}
const moved = movedSegments.filter(({ bytes }) => bytes.length >= kShortestMove);

// A module's data, and its count of data segments where it has one.
const withData = (parts, pieces) =>
  parts.map((part) => {
    if (part.id === 11) return { id: 11, body: dataSection(pieces) };
    if (part.id === 12) return { id: 12, body: Buffer.from(leb(pieces.length)) };
    return part;
  });
writeFileSync(firstPath, module(first, withData(firstSections, merged)));
// The rest's data comes after its code, before any section of names.
const restSections = sections(rest);
if (restSections.some(({ id, body }) => id === 11 || (id === 12 && readLeb(body, 0)[0] > 0)))
  throw new Error("the rest has data of its own");
restSections.splice(restSections.findIndex(({ id }) => id === 10) + 1, 0, { id: 11, body: Buffer.alloc(0) });
writeFileSync(restPath, module(rest, withData(restSections, moved)));
const size = (pieces) => pieces.reduce((sum, { bytes }) => sum + bytes.length, 0);
console.log(`the core's data: ${size(merged)} bytes kept in its first part, ${size(moved)} moved to its rest`);
