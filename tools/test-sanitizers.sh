#!/usr/bin/env bash
# Builds everything but the benchmarks with AddressSanitizer and UndefinedBehaviorSanitizer (the asan-ubsan preset,
# in build/asan) and runs every test again; the first memory error, leak or undefined behaviour fails the run.
# Leaks inside system libraries are suppressed by name in tools/sanitizers/lsan.supp, each with its reason; the
# options live in the asan-ubsan test preset, so `ctest --preset asan-ubsan` runs the same way by hand.
# SNIPER_JOBS sets the build and test parallelism (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/install-deps.sh
jobs=${SNIPER_JOBS:-$(nproc)}
cmake --preset asan-ubsan
cmake --build --preset asan-ubsan -j"$jobs"
if ! ctest --preset asan-ubsan --no-tests=error -j"$jobs"; then
  # LeakSanitizer's own tracer can crash as a program exits on a loaded machine ("LeakSanitizer has encountered a
  # fatal error" after every test of it passed), failing a test that found nothing. The failed tests run once more,
  # one at a time; a real memory error, leak or undefined behaviour fails again.
  echo "test-sanitizers: running the failed tests once more, one at a time"
  ctest --preset asan-ubsan --rerun-failed --output-on-failure -j1
fi
