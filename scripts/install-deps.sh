#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Ladovir need, and any more
# named as arguments; with --only, just those named. Does nothing when every one is already there.
set -euo pipefail

if [ "${1:-}" = --only ]; then
    shift
    packages=("$@")
else
    packages=(
        cmake ninja-build g++ pkg-config
        libgtest-dev libbenchmark-dev libxdamage-dev libxtst-dev
        qt6-base-dev qt6-translations-l10n nlohmann-json3-dev libgeonames-dev xdg-utils
        fonts-dejavu-core fonts-liberation fonts-urw-base35 fonts-noto-core
        xvfb xauth xdotool x11-utils openbox wmctrl
        python3 python3-icalendar python3-dateutil python3-ephem faketime tzdata
        dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0 gir1.2-ical-3.0
        clang-format clang-tidy shellcheck
        desktop-file-utils appstream dpkg-dev file lintian devscripts bash-completion man-db
        poppler-utils python3-icu
        "$@"
    )
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
