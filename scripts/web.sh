#!/usr/bin/env bash
# The page: installs what is missing, builds the core into WebAssembly and the site into
# build/web/site/, then serves it on http://127.0.0.1:8080/.
# Usage: web.sh [--build] [--port N]    --build: build only; --port: serve on another port.
set -euo pipefail
cd "$(dirname "$0")/.."

serve=true
port=8080
while [ $# -gt 0 ]; do
    case $1 in
    --build) serve=false ;;
    --port) port=${2:-}; shift ;;
    --port=*) port=${1#*=} ;;
    *) echo "web.sh: unknown argument «$1»; usage: web.sh [--build] [--port N]" >&2; exit 2 ;;
    esac
    shift
done
if ! [[ $port =~ ^[0-9]+$ ]] || [ "$port" -lt 1 ] || [ "$port" -gt 65535 ]; then
    echo "web.sh: --port «$port»: a port from 1 to 65535 is needed" >&2
    exit 2
fi

# Debian's npm only where no npm is installed: another Node.js brings its own.
tools=(emscripten binaryen nlohmann-json3-dev libgeonames-dev pngquant zopfli webp g++ pkg-config cmake ninja-build python3)
command -v npm >/dev/null || tools+=(npm)
bash scripts/install-deps.sh --only "${tools[@]}"

# Debian's emscripten finds Debian's acorn there even under a Node.js of another origin.
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S web -B build/web/core -G Ninja >/dev/null
cmake --build build/web/core
# The city tables, made natively from Debian's GeoNames list: the program's build's own where
# there is one (as the test command leaves it), else on their own.
if [ -f build/release/CMakeCache.txt ]; then
    cities=build/release/cities
    cmake --build build/release --target city-tables
else
    cities=build/web/cities
    cmake -S cities -B "$cities" -G Ninja >/dev/null
    cmake --build "$cities"
fi

if [ ! -e web/node_modules/.package-lock.json ] || [ web/package-lock.json -nt web/node_modules/.package-lock.json ]; then
    (cd web && npm ci --no-audit --no-fund)
fi

site=build/web/site
# Where they were taken from, for the page's tests to build a site again as this one was.
printf '%s\n' "$cities" >build/web/cities-folder
node web/build-site.mjs build/web/core/ladovir-core.js "$cities" "$site"
echo "built the site into $site/ ($(du -sb "$site" | cut -f1) bytes)"

if $serve; then
    echo "serving Ladovir on http://127.0.0.1:$port/ (Ctrl+C stops)"
    exec python3 -m http.server --bind 127.0.0.1 --directory "$site" "$port"
fi
