#!/usr/bin/env bash
# Installs what is missing, builds Ladovir and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
jobs=$(nproc)

cmake --preset release
cmake --build --preset release
ctest --preset release --parallel "$jobs" --output-on-failure

# The same suite again under AddressSanitizer and UndefinedBehaviorSanitizer.
cmake --preset asan
cmake --build --preset asan
ctest --preset asan --parallel "$jobs" --output-on-failure
