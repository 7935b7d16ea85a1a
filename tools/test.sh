#!/usr/bin/env bash
# Installs what is missing, builds everything, runs every test and then checks that the committed content matches
# its generators and the C++ its formatting (the command CI runs).
# SNIPER_JOBS sets the build and test parallelism (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/install-deps.sh
build=${SNIPER_BUILD_DIR:-build/release}
jobs=${SNIPER_JOBS:-$(nproc)}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" -j"$jobs"
ctest --test-dir "$build" --output-on-failure -j"$jobs"
python3 tools/content/check_generated.py
./tools/check-format.sh
