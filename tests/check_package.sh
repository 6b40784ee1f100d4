#!/usr/bin/env bash
# Builds the Debian package and checks its dependencies and its contents.
# Usage: check_package.sh BUILD_DIR
set -euo pipefail
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 \
    || { cat "$out/cpack.log" >&2; fail "cpack failed"; }
packages=("$out"/*.deb)
[ ${#packages[@]} -eq 1 ] && [ -f "${packages[0]}" ] || fail "expected one .deb"
deb=${packages[0]}

depends=$(dpkg-deb -f "$deb" Depends)
[[ $depends == *libqt6widgets6* && $depends == *libc6* ]] \
    || fail "library dependencies were not worked out: '$depends'"
[[ $depends == *qt6-translations-l10n* ]] || fail "Qt's Russian texts are not a dependency"
[[ $depends == *libical3* ]] || fail "the calendar module's library is not a dependency"
[ "$(dpkg-deb -f "$deb" Recommends)" = "xdg-utils, fonts-liberation" ] || fail "Recommends"

# Everything lands under /usr, and the package runs no scripts that could leave files behind.
contents=$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -v '/$')
unexpected=$(grep -vE '^\./usr/(bin/ladovir|lib/ladovir/|share/(applications|metainfo|icons/hicolor)/)' \
    <<<"$contents" || true)
[ -z "$unexpected" ] || fail "unexpected files: $unexpected"
grep -qx './usr/lib/ladovir/plugins/ladovir-calendar.so' <<<"$contents" || fail "no calendar module"
dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -qE 'preinst|postinst|prerm|postrm' \
    && fail "the package carries maintainer scripts"
echo "PASS: $(basename "$deb"), $(stat -c %s "$deb") bytes"
