#!/usr/bin/env bash
# Start-up of Ladovir against a bare one-label Qt window, in alternated runs in a fresh
# virtual X server. Usage: bench/startup.sh [RUNS] (after a release build)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-40}
bin=build/release

work=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$work/display")" XDG_RUNTIME_DIR="$work"

"$bin/bench/startup_bench" "$runs" "$bin/app/ladovir" "$bin/bench/bare_window"
