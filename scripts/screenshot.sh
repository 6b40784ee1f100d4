#!/usr/bin/env bash
# Photographs the real window in a virtual X server with a window manager: as it opens, and
# after "Расчитать". Writes docs/screenshot.png. Run after a release build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh imagemagick

work=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null; rm -rf "$work"' EXIT
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$work/display")" XDG_RUNTIME_DIR="$work"
openbox >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.05; done

build/release/app/ladovir >/dev/null 2>&1 &
pids+=($!)
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Ладовир$' | head -n1)
sleep 0.5
import -frame -window "$window" "$work/opened.png"
xdotool mousemove --window "$window" 77 244 click 1 # "Расчитать"
sleep 0.3
import -frame -window "$window" "$work/calculated.png"
convert "$work/opened.png" "$work/calculated.png" -background white -splice 12x0 +append \
    -chop 12x0 docs/screenshot.png
echo "wrote docs/screenshot.png"
