#!/usr/bin/env bash
# Photographs the real window in a virtual X server with a window manager: as it opens, and
# after "Расчитать"; then the tooltip of the heading, which tells how the numbers came about.
# Then the year window. Writes docs/screenshot.png, docs/tooltip.png and docs/year.png. Run
# after a release build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh imagemagick x11-xserver-utils

source scripts/xvfb.sh
work=$(mktemp -d)
trap 'kill ${program_pid:+"$program_pid"} 2>/dev/null; stop_x_server; rm -rf "$work"' EXIT
start_x_server "$work" window-manager
xsetroot -solid white # the bare screen around the tooltip is trimmed away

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

xdotool mousemove --window "$window" 60 62 # the heading
sleep 1.5
eval "$(xdotool getwindowgeometry --shell "$window")"
import -window root -crop "760x$((HEIGHT + 60))+$((X - 10))+$((Y - 50))" +repage "$work/tooltip.png"
convert "$work/tooltip.png" -trim +repage docs/tooltip.png
echo "wrote docs/screenshot.png and docs/tooltip.png"

# The year window, opened from the keyboard, with the pointer away from its days.
xdotool mousemove 0 0 key --window "$window" ctrl+k
# The heading's tooltip closes as the year window opens, and a search that meets its window
# going away fails: it is asked again.
year=
for _ in 1 2 3 4 5; do
    year=$(timeout 20 xdotool search --sync --onlyvisible \
        --name '^Календарь на [0-9]+ год \(.*\) — Ладовир$' 2>/dev/null | tail -n1) && break
    sleep 0.5
done
sleep 1
import -frame -window "$year" docs/year.png
echo "wrote docs/year.png"
