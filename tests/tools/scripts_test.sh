#!/usr/bin/env bash
# The play and test commands share one build folder: whichever runs first, and however often, the test command still
# builds and runs the tests, and it fails when there are none. They run here on a stand-in project with the same
# options, so that nothing is compiled: scripts_test.sh <source folder> <scratch folder>.
set -euo pipefail
# The scripts read the caller's variables (SNIPER_BUILD_DIR, SNIPER_JOBS, CMake's and CTest's own): they run here on
# none but PATH, so the stand-in is built where the test expects it whatever the caller's shell holds.
if [ -z "${SCRIPTS_TEST_CLEAN_ENV:-}" ]; then
  exec env -i SCRIPTS_TEST_CLEAN_ENV=1 PATH="$PATH" bash "$0" "$@"
fi
source_dir=$1
work=$2
rm -rf "$work"
mkdir -p "$work/tools"
trap 'rm -rf "$work"' EXIT
cp "$source_dir/tools/play.sh" "$source_dir/tools/test.sh" "$work/tools/"
printf '#!/usr/bin/env bash\nexit 0\n' > "$work/tools/install-deps.sh"
cp "$work/tools/install-deps.sh" "$work/tools/check-format.sh"
cp "$work/tools/install-deps.sh" "$work/tools/test-install.sh"
mkdir -p "$work/tools/web"
cp "$work/tools/install-deps.sh" "$work/tools/web/test.sh"
mkdir -p "$work/tools/content"
echo "# stand-in: the content matches" > "$work/tools/content/check_generated.py"
chmod +x "$work/tools/"*.sh "$work/tools/web/"*.sh
cat > "$work/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(standin LANGUAGES NONE)
option(SNIPER_BUILD_TESTS "Build the tests" ON)
option(SNIPER_BUILD_BENCH "Build the benchmarks" ON)
file(WRITE "${CMAKE_BINARY_DIR}/src/sniper" "#!/bin/sh\necho played\n")
file(CHMOD "${CMAKE_BINARY_DIR}/src/sniper" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
add_custom_target(sniper)
enable_testing()
if(SNIPER_BUILD_TESTS AND NOT DEFINED ENV{STANDIN_WITHOUT_TESTS})
  add_test(NAME standin.test COMMAND ${CMAKE_COMMAND} -E true)
endif()
CMAKE

failures=0
expect() {
  local what=$1 expected=$2 output status=0
  shift 2
  output=$("$@" 2>&1) || status=$?
  local failed=no
  [ "$status" -ne 0 ] && failed=yes
  if { [ "$expected" = "fails" ] && [ "$failed" = no ]; } || { [ "$expected" != "fails" ] && [ "$failed" = yes ]; }; then
    echo "FAILED: $what: exit status $status"
    echo "$output"
    failures=$((failures + 1))
  elif [ "$expected" != "fails" ] && ! grep -qF -- "$expected" <<<"$output"; then
    echo "FAILED: $what: no '$expected' in:"
    echo "$output"
    failures=$((failures + 1))
  fi
}

cd "$work"
export SNIPER_JOBS=2
ran='100% tests passed, 0 tests failed out of 1'
expect "play first" played ./tools/play.sh
expect "test after play" "$ran" ./tools/test.sh
expect "play after test" played ./tools/play.sh
expect "test after play again" "$ran" ./tools/test.sh
expect "test twice" "$ran" ./tools/test.sh
expect "test finding no tests" fails env STANDIN_WITHOUT_TESTS=1 ./tools/test.sh
exit $((failures > 0))
