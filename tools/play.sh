#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it in a window. Extra arguments go to the game
# (for example: ./tools/play.sh --scene Level2). Only the game is built, in the build folder ./tools/test.sh uses too;
# the folder's settings (tests and benchmarks included) are left as they are.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/install-deps.sh
build=${SNIPER_BUILD_DIR:-build/release}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" -j"$(nproc)" --target sniper
exec "$build/src/sniper" "$@"
