// Records what of the core the first answer runs and reads, for the build to split the core
// by: the first answer's questions asked of a copy of the core that notes each function it
// runs (wasm-split --instrument) and each byte it reads or writes (wasm-opt
// --instrument-memory); the functions' notes written to one file, the bytes of the core's data
// it touched, as [first, end) ranges in JSON, to another.
// Usage: node web/first-answer-profile.mjs CORE.js NOTED.wasm PROFILE TOUCHED.json
import { readFileSync, writeFileSync } from "node:fs";
import { resolve } from "node:path";
import { ask, firstQuestions, nodeCore } from "./node-core.mjs";

const [glue, noted, profile, touchedPath] = process.argv.slice(2).map((path) => resolve(path));
// Each byte below the heap's start that a load or a store reaches; what the core's own data
// holds lies there.
const touched = new Uint8Array(1 << 20);
const reached = (bytes, offset, pointer) => {
  const at = pointer + offset;
  if (at < touched.length) touched.fill(1, at, at + bytes);
  return pointer;
};
const env = { load_ptr: (_, ...access) => reached(...access), store_ptr: (_, ...access) => reached(...access) };
for (const type of ["i32", "i64", "f32", "f64"]) {
  env[`load_val_${type}`] = (_, value) => value;
  env[`store_val_${type}`] = (_, value) => value;
}
const { core, instance, calls } = await nodeCore(glue, new WebAssembly.Module(readFileSync(noted)), { env });
// The clock at a year's first and last days, at a leap day, and in the far future.
const todays = ["2000-02-29", "2024-12-31", "2027-01-05", "2027-06-15", "2038-04-25", "2100-03-01", "9999-12-31"];
let asked = 0;
for (const question of firstQuestions({ step: 1999, todays: todays.map((day) => Date.parse(day)) })) {
  ask(calls, question);
  asked += 1;
}
const room = 1 << 16;
const at = core._malloc(room);
const written = instance.exports.__write_profile(at, room);
if (written <= 0 || written >= room) throw new Error(`the profile did not fit in ${room} bytes`);
writeFileSync(profile, core.HEAPU8.subarray(at, at + written));
const ranges = [];
for (let byte = 0; byte < touched.length; byte += 1) {
  if (!touched[byte]) continue;
  if (ranges.at(-1)?.[1] === byte) ranges.at(-1)[1] += 1;
  else ranges.push([byte, byte + 1]);
}
writeFileSync(touchedPath, JSON.stringify(ranges));
console.log(`the first answer's profile: ${asked} questions, ${written} bytes`);
