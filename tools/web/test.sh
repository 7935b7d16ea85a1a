#!/usr/bin/env bash
# Builds the browser version (tools/web/build.sh) and plays it in Debian's headless Chromium
# (web/test/browser_test.mjs): the menu reached, a level won, progress kept across a reload, no page error. The
# screenshots go to build/web/browser-test/. Prints "N passed, N failed" and fails on a failure.
set -euo pipefail
cd "$(dirname "$0")/../.."
./tools/web/build.sh
node web/test/browser_test.mjs build/web/src build/web/browser-test
