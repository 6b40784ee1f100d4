#!/usr/bin/env bash
# Installs what is missing, builds Ladovir and runs every test: the desktop program's, then
# the page's in Debian's Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh chromium
jobs=$(nproc)

cmake --preset release -DLADOVIR_BENCHMARKS=ON
cmake --build --preset release
ctest --preset release --parallel "$jobs" --output-on-failure

# The same suite again under AddressSanitizer and UndefinedBehaviorSanitizer.
cmake --preset asan
cmake --build --preset asan
ctest --preset asan --parallel "$jobs" --output-on-failure

# The page, against the release build's answers; its JavaScript in Prettier's format and to
# ESLint's rules, both locked in web/package.json.
bash scripts/web.sh --build
scripts=(web/src web/site web/build-site.mjs web/eslint.config.mjs tests/web bench/page_bench.mjs)
web/node_modules/.bin/prettier --config web/.prettierrc.json --check "${scripts[@]}"
web/node_modules/.bin/eslint --config web/eslint.config.mjs "${scripts[@]}"
node --test tests/web/page.test.mjs
