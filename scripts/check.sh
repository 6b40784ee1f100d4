#!/usr/bin/env bash
# The project's own checks over every file each covers: clang-format, Prettier and ESLint (both
# locked in web/package.json), ShellCheck, clang-tidy on a built tree's compile commands with
# .clang-tidy's checks, and `duplicates --change` where that tool is installed. Needs the
# release build and web/node_modules, as the test command leaves them.
# Usage: check.sh [BUILD]   (build/release by default)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}

bash tests/check_format.sh .

scripts=(web/src web/site web/*.mjs tests/web bench/page_bench.mjs bench/network.mjs)
web/node_modules/.bin/prettier --config web/.prettierrc.json --check "${scripts[@]}"
web/node_modules/.bin/eslint --config web/eslint.config.mjs "${scripts[@]}"

mapfile -t shells < <(git ls-files '*.sh' .ci/run packaging/ladovir.bash-completion)
shellcheck -x "${shells[@]}"

# The project's sources only: generated code in the build tree is left alone.
run-clang-tidy -quiet -p "$build" -j "$(nproc)" \
    "$PWD/(calc|answer|cities|services|painter|ui|app|assets|tests|bench)/" >"$build/clang-tidy.log" 2>&1 \
    || { grep -E 'error:|warning:' "$build/clang-tidy.log" >&2; echo "clang-tidy found the above" >&2; exit 1; }
echo "PASS: clang-tidy has nothing to say"

if command -v duplicates >/dev/null; then
    duplicates --change
fi
