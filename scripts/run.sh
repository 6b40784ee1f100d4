#!/usr/bin/env bash
# Installs what is missing, builds Ladovir and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset release
cmake --build --preset release

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    echo "Ladovir is built, but it is a desktop program and there is no display to show it on" >&2
    echo "(neither DISPLAY nor WAYLAND_DISPLAY is set). Run this from a desktop session, or" >&2
    echo "start it in a virtual X server: xvfb-run build/release/app/ladovir" >&2
    exit 1
fi
if [ -z "${WAYLAND_DISPLAY:-}" ] && ! xdpyinfo >/dev/null 2>&1; then
    echo "Ladovir is built, but the X display '$DISPLAY' does not answer." >&2
    exit 1
fi
exec build/release/app/ladovir
