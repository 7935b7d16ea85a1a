#!/usr/bin/env bash
# Builds the browser version of the game: installs what is missing (Debian's Emscripten and Chromium, Node and the
# test's npm packages), builds the libraries the page links from Debian's source packages once (kept between runs in
# ~/.cache/sniper/web-deps), then the game as WebAssembly in build/web: build/web/src/sniper.html, .js, .wasm and
# .data. With --serve it then serves the page on http://127.0.0.1:8000/ until stopped (Ctrl+C).
# SNIPER_JOBS sets the parallelism (default: every core).
set -euo pipefail
cd "$(dirname "$0")/../.."
serve=false
for arg in "$@"; do
  case $arg in
    --serve) serve=true ;;
    *) echo "usage: tools/web/build.sh [--serve]" >&2; exit 2 ;;
  esac
done

packages=(emscripten chromium tcl fonts-dejavu-core libglm-dev nlohmann-json3-dev libstb-dev libfmt-dev
          build-essential cmake ninja-build pkg-config dpkg-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# Node and npm may come from elsewhere than Debian's packages; any will do.
command -v node > /dev/null || missing+=(nodejs)
command -v npm > /dev/null || missing+=(npm)
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  echo "installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Debian's emcc finds its JavaScript tools (acorn) only through this.
export NODE_PATH=/usr/share/nodejs
jobs=${SNIPER_JOBS:-$(nproc)}
SNIPER_JOBS=$jobs ./tools/web/build-deps.sh
(cd web/test && { [ -d node_modules/puppeteer-core ] || npm ci --no-audit --no-fund --silent; })

mkdir -p build
emcmake cmake -S . -B build/web -G Ninja -DCMAKE_BUILD_TYPE=Release -DSNIPER_BUILD_TESTS=OFF -DSNIPER_BUILD_BENCH=OFF \
  > build/web-configure.log 2>&1 || { cat build/web-configure.log >&2; exit 1; }
cmake --build build/web -j"$jobs" --target sniper
page=build/web/src
echo "web build: $page/sniper.html ($(du -ch $page/sniper.wasm $page/sniper.js $page/sniper.data | tail -1 | cut -f1) to download)"
if $serve; then
  echo "serving on http://127.0.0.1:8000/sniper.html (Ctrl+C stops)"
  exec python3 -m http.server --bind 127.0.0.1 --directory "$page" 8000
fi
