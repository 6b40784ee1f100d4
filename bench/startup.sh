#!/usr/bin/env bash
# Start-up of Ladovir against a bare one-label Qt window, in alternated runs in a fresh
# virtual X server; with --year-window, Ladovir alone, timed in the same runs from Ctrl+K
# (after "Расчитать") to the year window's first complete frame as well.
# Usage: bench/startup.sh [RUNS] [--year-window] (after a release build)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-40}
bin=build/release

source scripts/xvfb.sh
work=$(mktemp -d)
trap 'stop_x_server; rm -rf "$work"' EXIT
start_x_server "$work"

if [ "${2:-}" = --year-window ]; then
    "$bin/bench/startup_bench" "$runs" --year-window "$bin/app/ladovir"
else
    "$bin/bench/startup_bench" "$runs" "$bin/app/ladovir" "$bin/bench/bare_window"
fi
