// The page's core run in Node, for the build's profile of the first answer and for the tests:
// its glue given the module it runs, and the first answer's calls (web/binding.json).
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

const web = dirname(fileURLToPath(import.meta.url));
export const binding = JSON.parse(readFileSync(join(web, "binding.json"), "utf8"));

// The calls the first answer makes, each taking the couple's two dates.
export const firstCalls = binding.calls.filter((call) => call.first);

// A placeholder of the first part that is run says so: what it stands for has not come.
export class Placeholder extends Error {}

// The core by the glue at `gluePath`, instantiated from `module` (the whole core, or its first
// part alone), given `imports` besides the glue's: the glue's module, the instance, and the
// first answer's calls by name.
export async function nodeCore(gluePath, module, imports = {}) {
  const create = createRequire(import.meta.url)(gluePath);
  let instance = null;
  const core = await create({
    instantiateWasm(glues, receive) {
      const placeholder = new Proxy(
        {},
        {
          get: (_, index) => () => {
            throw new Placeholder(`the rest of the core was run before it had come (${String(index)})`);
          },
        },
      );
      instance = new WebAssembly.Instance(module, { ...glues, ...imports, placeholder });
      receive(instance, module);
      return {};
    },
  });
  const calls = Object.fromEntries(
    firstCalls.map(({ name, returns, takes }) => [name, core.cwrap(`ladovir_${name}`, returns, takes)]),
  );
  return { core, instance, calls };
}

// What the first answer is asked, for the profile and for the tests: every way a date can be
// typed wrong, the edges of the calendar, and couples born over the centuries (`step` days
// apart), each asked on the days `todays` (the core reads the clock through Date.now).
export function* firstQuestions({ step, todays }) {
  const typedWrong = [
    "",
    " ",
    "январь",
    "19091981",
    "19.09.81",
    "1.9.1981",
    "19.9.1981",
    "19/09/1981",
    "31.02.1990",
    "29.02.1991",
    "00.01.1990",
    "01.13.1990",
    "01.01.0000",
    "01.01.10000",
    "01.01.9999",
    " 19.09.1981 ",
    "19.09.1981x",
    "x".repeat(40),
  ];
  const born = [];
  // Date.UTC reads the years 0 to 99 as 1900 to 1999.
  const first = new Date(0);
  first.setUTCFullYear(1, 0, 1);
  for (let day = first.getTime(); day < Date.UTC(2100, 0, 1); day += step * 86_400_000) {
    const date = new Date(day);
    const two = (n) => String(n).padStart(2, "0");
    born.push(
      `${two(date.getUTCDate())}.${two(date.getUTCMonth() + 1)}.${String(date.getUTCFullYear()).padStart(4, "0")}`,
    );
  }
  born.push("29.02.2000", "31.12.1999", "01.01.2000", "19.09.1981", "16.01.1982");
  for (const today of todays) {
    for (let i = 0; i < born.length; i += 1) yield { today, bride: born[i], groom: born[(i * 7 + 3) % born.length] };
    for (const wrong of typedWrong) {
      yield { today, bride: wrong, groom: "16.01.1982" };
      yield { today, bride: "19.09.1981", groom: wrong };
    }
  }
}

// Each of the first answer's calls for `question`, asked with the clock at its day.
export function ask(calls, { today, bride, groom }) {
  const now = Date.now;
  Date.now = () => today;
  try {
    return Object.fromEntries(Object.entries(calls).map(([name, call]) => [name, call(bride, groom)]));
  } finally {
    Date.now = now;
  }
}
