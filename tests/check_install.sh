#!/usr/bin/env bash
# Installs the build into a scratch prefix and validates what a desktop reads from it.
# Usage: check_install.sh BUILD_DIR
set -euo pipefail
build=$1
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$stage" >/dev/null
id=example.zvezdoslov.Ladovir
[ -x "$stage/bin/ladovir" ] || fail "the program is not installed"
desktop-file-validate "$stage/share/applications/$id.desktop"
appstreamcli validate --no-net "$stage/share/metainfo/$id.metainfo.xml"

for size in 16 24 32 48 64 128 256; do
    icon="$stage/share/icons/hicolor/${size}x${size}/apps/$id.png"
    file "$icon" | grep -q "PNG image data, $size x $size" || fail "no ${size}-pixel icon"
done
grep -q '<svg' "$stage/share/icons/hicolor/scalable/apps/$id.svg" || fail "no scalable icon"
# The installed program saves a calendar.
env -u DISPLAY -u WAYLAND_DISPLAY "$stage/bin/ladovir" --bride 19.09.1981 --groom 16.01.1982 \
    --ics "$stage/ladovir.ics" >/dev/null || fail "the installed program cannot save a calendar"
grep -q '^BEGIN:VEVENT' "$stage/ladovir.ics" || fail "the installed program saved no events"
echo "PASS: installed files are complete and valid"
