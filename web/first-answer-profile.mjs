// Records which functions of the core the first answer runs, for the build to split the core
// by: the first answer's questions asked of a copy of the core that notes each function it
// runs (wasm-split --instrument), its notes written to a file.
// Usage: node web/first-answer-profile.mjs CORE.js NOTED.wasm PROFILE
import { readFileSync, writeFileSync } from "node:fs";
import { resolve } from "node:path";
import { ask, firstQuestions, nodeCore } from "./node-core.mjs";

const [glue, noted, profile] = process.argv.slice(2).map((path) => resolve(path));
const { core, first, calls } = await nodeCore(glue, [new WebAssembly.Module(readFileSync(noted))]);
// The clock at a year's first and last days, at a leap day, and in the far future.
const todays = ["2000-02-29", "2024-12-31", "2027-01-05", "2027-06-15", "2038-04-25", "2100-03-01", "9999-12-31"];
let asked = 0;
for (const question of firstQuestions({ step: 997, todays: todays.map((day) => Date.parse(day)) })) {
  ask(calls, question);
  asked += 1;
}
const room = 1 << 16;
const at = core._malloc(room);
const written = first.exports.__write_profile(at, room);
if (written <= 0 || written >= room) throw new Error(`the profile did not fit in ${room} bytes`);
writeFileSync(profile, core.HEAPU8.subarray(at, at + written));
console.log(`the first answer's profile: ${asked} questions, ${written} bytes`);
