#!/usr/bin/env bash
# The year window against the program's own start-up, in the same runs: exec to the main
# window's first complete frame, then Ctrl+K (after "Расчитать") to the year window's.
# Usage: bench/year_window.sh [RUNS] (after a release build)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-30}
bin=build/release

source scripts/xvfb.sh
work=$(mktemp -d)
trap 'stop_x_server; rm -rf "$work"' EXIT
start_x_server "$work"

"$bin/bench/startup_bench" "$runs" --year-window "$bin/app/ladovir"
