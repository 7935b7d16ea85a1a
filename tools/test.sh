#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test (the command CI runs).
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/install-deps.sh
build=${SNIPER_BUILD_DIR:-build/release}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" -j"$(nproc)"
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
