#!/usr/bin/env bash
# Builds the browser version (tools/web/build.sh) and plays it in Debian's headless Chromium
# (web/test/browser_test.mjs): the menu reached, a level won and a level failed, progress kept across a reload, no
# page error. The screenshots go to build/web/browser-test/. Prints "N passed, N failed" and fails on a failure.
# SNIPER_BROWSER_TOUCH=1 adds the level won by touches alone, which does not hit its man every time yet on a busy
# machine (the page's frame rate under the software renderer), and so is not part of CI.
set -euo pipefail
cd "$(dirname "$0")/../.."
./tools/web/build.sh
cases=menu,win,fail,reload
[ "${SNIPER_BROWSER_TOUCH:-0}" = 1 ] && cases=$cases,touch
SNIPER_BROWSER_ONLY=${SNIPER_BROWSER_ONLY:-$cases} node web/test/browser_test.mjs build/web/src build/web/browser-test
