#!/usr/bin/env bash
# Fails when a C++ source differs from what clang-format makes of it. Usage: check_format.sh SRC
set -euo pipefail
cd "$1"
find calc answer cities services painter ui app web tests bench assets \( -name '*.cpp' -o -name '*.h' \) -print0 \
    | xargs -0 clang-format --dry-run -Werror
echo "PASS: clang-format has nothing to change"
