// The core's first part, as the site ships it, against the whole core it was split from: every
// first answer comes from the first part alone, before its rest has come, and is the whole
// core's answer. The questions are other than those the build's profile asked, on other days.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { test } from "node:test";
import { ask, firstQuestions, nodeCore, Placeholder } from "../../web/node-core.mjs";
import { site, top } from "./harness.mjs";

const core = join(top, "build/web/core/ladovir-core");
// The first part as the page holds it, in hexadecimal.
function shippedFirstPart() {
  const page = readFileSync(join(site, "index.html"), "utf8");
  const [, digits] = page.match(/ladovirCoreFirst = [\s\S]*?\("([0-9a-f]{64,})"\)/);
  return new WebAssembly.Module(Buffer.from(digits, "hex"));
}
const compiled = (path) => new WebAssembly.Module(readFileSync(path));

// Days of the clock drawn from a seed: any a visitor's device may say, over the years 1 to 9999.
function todays(count, seed) {
  let state = seed;
  const next = () => {
    state = (state * 1_103_515_245 + 12_345) % 2 ** 31;
    return state / 2 ** 31;
  };
  const first = new Date(0);
  first.setUTCFullYear(1, 0, 1);
  const last = new Date(0);
  last.setUTCFullYear(9999, 11, 31);
  return Array.from({ length: count }, () => first.getTime() + Math.floor(next() * (last - first)));
}

test("every first answer comes from the core's first part alone, and is the whole core's", async () => {
  const whole = await nodeCore(`${core}.js`, compiled(`${core}.wasm`));
  const firstAlone = await nodeCore(`${core}.js`, shippedFirstPart());
  const days = [Date.parse("2027-01-10T12:00:00Z"), Date.parse("2028-02-29T23:59:59Z"), ...todays(6, 20270105)];
  let asked = 0;
  for (const question of firstQuestions({ step: 307, todays: days })) {
    let answer;
    try {
      answer = ask(firstAlone.calls, question);
    } catch (error) {
      if (error instanceof Placeholder) assert.fail(`${JSON.stringify(question)}: ${error.message}`);
      throw error;
    }
    assert.deepEqual(answer, ask(whole.calls, question), JSON.stringify(question));
    asked += 1;
  }
  assert.ok(asked > 15_000, `${asked} questions`);
});
