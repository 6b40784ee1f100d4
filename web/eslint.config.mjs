// ESLint for the page's JavaScript, its build, its tests and its benchmark; run from the
// repository's root: web/node_modules/.bin/eslint --config web/eslint.config.mjs
import js from "@eslint/js";
import globals from "globals";

export default [
  { ignores: ["**/node_modules/", "build/"] },
  js.configs.recommended,
  { files: ["web/src/**/*.js"], languageOptions: { globals: globals.browser } },
  {
    files: ["web/site/sw.js"],
    languageOptions: { sourceType: "script", globals: globals.serviceworker },
  },
  { files: ["**/*.mjs"], languageOptions: { globals: globals.node } },
  // What a test hands the browser to run there speaks of the page's globals.
  {
    files: ["tests/web/**/*.mjs", "bench/**/*.mjs"],
    languageOptions: { globals: { ...globals.node, ...globals.browser } },
  },
];
