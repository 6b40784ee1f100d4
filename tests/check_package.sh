#!/usr/bin/env bash
# Builds the Debian package and checks its dependencies and its contents, then has Debian's own
# checkers judge it: lintian, and hardening-check on the binaries it carries.
# Usage: check_package.sh BUILD_DIR
set -euo pipefail
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 \
    || { cat "$out/cpack.log" >&2; fail "cpack failed"; }
packages=("$out"/*.deb)
if [ ${#packages[@]} -ne 1 ] || [ ! -f "${packages[0]}" ]; then fail "expected one .deb"; fi
deb=${packages[0]}

depends=$(dpkg-deb -f "$deb" Depends)
[[ $depends == *libqt6widgets6* && $depends == *libc6* ]] \
    || fail "library dependencies were not worked out: '$depends'"
[[ $depends == *qt6-translations-l10n* ]] || fail "Qt's Russian texts are not a dependency"
[ "$(dpkg-deb -f "$deb" Recommends)" = "xdg-utils, fonts-liberation" ] || fail "Recommends"

# Everything lands under /usr, and the package runs no scripts that could leave files behind.
contents=$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -v '/$')
unexpected=$(grep -vE '^\./usr/(bin/ladovir|share/(applications|metainfo|icons/hicolor|doc/ladovir|man/man1|bash-completion/completions)/)' \
    <<<"$contents" || true)
[ -z "$unexpected" ] || fail "unexpected files: $unexpected"
dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -qE 'preinst|postinst|prerm|postrm' \
    && fail "the package carries maintainer scripts"
for file in ./usr/share/doc/ladovir/copyright ./usr/share/doc/ladovir/changelog.gz \
    ./usr/share/man/man1/ladovir.1.gz ./usr/share/bash-completion/completions/ladovir; do
    grep -qx "$file" <<<"$contents" || fail "no $file"
done

dpkg-deb -x "$deb" "$out/root"

# `man ladovir` finds and shows the installed page.
page=$(MANPATH="$out/root/usr/share/man" MANWIDTH=80 man -P cat ladovir 2>&1)
grep -q '^ИМЯ' <<<"$page" || fail "man ladovir does not show the page: $page"

# No error and no warning, pedantic tags included; lintian says so itself when run as root.
if ! command -v lintian >/dev/null || ! command -v hardening-check >/dev/null; then
    fail "no lintian or devscripts"
fi
# It exits non-zero for errors, which the tags below tell.
lintian --pedantic --display-info "$deb" >"$out/lintian.log" 2>&1 || true
sed -i '/running with root privileges/d' "$out/lintian.log"
cat "$out/lintian.log"
if grep -qE '^[EW]: ' "$out/lintian.log"; then fail "lintian reports errors or warnings"; fi

# Debian 12's tools cannot see stack-clash and control-flow protection in a binary: those are
# read from the compile commands instead.
hardening-check --nocfprotection "$out/root/usr/bin/ladovir" || fail "hardening-check"
commands=$(grep -E '"command": .*/(answer|app|calc|painter|services|ui)/[A-Za-z0-9]+\.cpp"' \
    "$build/compile_commands.json" || true)
[ -n "$commands" ] || fail "no compile commands for the program's sources"
for flag in -fstack-clash-protection -fcf-protection -fstack-protector-strong -D_FORTIFY_SOURCE; do
    if [ "$flag" = -fcf-protection ] && [ "$(uname -m)" != x86_64 ]; then continue; fi
    if grep -v -- "$flag" <<<"$commands" | grep -q .; then fail "a source compiled without $flag"; fi
done
echo "PASS: $(basename "$deb"), $(stat -c %s "$deb") bytes"
