#!/usr/bin/env bash
# Installs what is missing, builds everything, runs every test and then checks that the committed content matches
# its generators and the C++ its formatting (the command CI runs); then it checks every scene and prefab and plays
# every level run the game ships (sniper check-content, sniper certify), installs the build and plays it from there,
# and last builds the browser version and plays it in headless Chromium.
# SNIPER_JOBS sets the build and test parallelism (default: every core). The build folder is shared with
# ./tools/play.sh, so the tests and benchmarks are switched on here whatever an earlier command left in its cache,
# and a run that finds no test at all fails.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/install-deps.sh
build=${SNIPER_BUILD_DIR:-build/release}
jobs=${SNIPER_JOBS:-$(nproc)}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSNIPER_BUILD_TESTS=ON -DSNIPER_BUILD_BENCH=ON
cmake --build "$build" -j"$jobs"
ctest --test-dir "$build" --output-on-failure --no-tests=error -j"$jobs"
python3 tools/content/check_generated.py
./tools/check-format.sh
"$build/src/sniper" check-content content
"$build/src/sniper" certify --content content --report "$build/certify-report.json"
./tools/test-install.sh "$build"
./tools/web/test.sh
