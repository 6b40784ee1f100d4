#!/usr/bin/env bash
# Starts the real program in a real X server with a window manager, waits for its window,
# closes it as a user would and expects the program to end with exit code 0.
# Usage: program_in_xvfb.sh PROGRAM button|window-manager
set -euo pipefail
program=$1
how=$2

# shellcheck source=scripts/xvfb.sh
source "$(dirname "$0")/../scripts/xvfb.sh"
work=$(mktemp -d)
cleanup() {
    kill ${program_pid:+"$program_pid"} 2>/dev/null || true
    stop_x_server
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

start_x_server "$work" window-manager || fail "no X server with a window manager"

"$program" >"$work/program.log" 2>&1 &
program_pid=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Ладовир$' | head -n1) \
    || { cat "$work/program.log" >&2; fail "no window titled Ладовир appeared"; }
[ "$(xdotool getwindowname "$window")" = "Ладовир" ] || fail "the title is not exactly Ладовир"
xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE \
    || fail "the window does not stay on top"

close_window() {
    case "$how" in
    button) # "Закрыть" stands at 232, 232 and is 75 x 25 pixels
        xdotool mousemove --window "$window" 269 244 click 1 ;;
    window-manager)
        wmctrl -i -c "$(printf '0x%x' "$window")" ;;
    *) fail "unknown way to close: $how" ;;
    esac
}

# On a loaded machine the window may be shown before it takes input: close it again if the
# first close found it not yet listening.
for _ in 1 2 3; do
    close_window
    for _ in $(seq 60); do kill -0 "$program_pid" 2>/dev/null || break 2; sleep 0.05; done
done
kill -0 "$program_pid" 2>/dev/null && fail "the program is still running after the close"
status=0
wait "$program_pid" || status=$?
[ "$status" -eq 0 ] || { cat "$work/program.log" >&2; fail "exit code $status"; }
echo "PASS: closed by $how, exit code 0"
