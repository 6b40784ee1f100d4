#!/usr/bin/env bash
# Photographs the real window in a virtual X server with a window manager: as it opens, and
# after "Расчитать". Writes docs/screenshot.png. Run after a release build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh imagemagick

source scripts/xvfb.sh
work=$(mktemp -d)
trap 'kill "${x_server_pids[@]}" ${program_pid:+"$program_pid"} 2>/dev/null; rm -rf "$work"' EXIT
start_x_server "$work" window-manager

build/release/app/ladovir >/dev/null 2>&1 &
program_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Ладовир$' | head -n1)
sleep 0.5
import -frame -window "$window" "$work/opened.png"
xdotool mousemove --window "$window" 77 244 click 1 # "Расчитать"
sleep 0.3
import -frame -window "$window" "$work/calculated.png"
convert "$work/opened.png" "$work/calculated.png" -background white -splice 12x0 +append \
    -chop 12x0 docs/screenshot.png
echo "wrote docs/screenshot.png"
