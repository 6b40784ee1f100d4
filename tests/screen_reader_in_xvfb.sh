#!/usr/bin/env bash
# Starts the real program in a real X server with its own accessibility bus, on a private
# session bus, and reads its windows through AT-SPI as a screen reader does: the main one, and
# the year window that a calculation and Ctrl+K open.
# Usage: screen_reader_in_xvfb.sh PROGRAM
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${LADOVIR_PRIVATE_BUS:-}" ]; then
    LADOVIR_PRIVATE_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi

# shellcheck source=scripts/xvfb.sh
source "$here/../scripts/xvfb.sh"
work=$(mktemp -d)
# shellcheck disable=SC2317  # called by the trap below
cleanup() {
    kill ${program_pid:+"$program_pid"} ${bus_pid:+"$bus_pid"} 2>/dev/null || true
    stop_x_server
    rm -rf "$work"
}
trap cleanup EXIT
start_x_server "$work"

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.log" 2>&1 &
bus_pid=$!
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >"$work/program.log" 2>&1 &
program_pid=$!
timeout 20 xdotool search --sync --onlyvisible --name '^Ладовир$' >/dev/null \
    || { cat "$work/program.log" >&2; echo "FAIL: no window titled Ладовир appeared" >&2; exit 1; }
/usr/bin/python3 "$here/read_accessible_tree.py" && exit 0
# Whether the program died or the reading went wrong, and what the program said.
if kill -0 "$program_pid" 2>/dev/null; then
    echo "the program is still running" >&2
else
    status=0
    wait "$program_pid" || status=$?
    echo "the program ended with code $status" >&2
fi
cat "$work/program.log" >&2
exit 1
