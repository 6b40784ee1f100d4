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

# The page, against the release build's answers; then the formatters, linters and clang-tidy
# over the whole tree (scripts/check.sh).
bash scripts/web.sh --build
bash scripts/check.sh
node --test tests/web/page.test.mjs tests/web/core-parts.test.mjs
