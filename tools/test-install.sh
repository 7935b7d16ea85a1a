#!/usr/bin/env bash
# Checks the desktop install: `cmake --install` into a fresh prefix and the Debian package (cpack) unpacked into a
# fresh root each hold the program, its content, its launcher entry and its icon, and the installed program plays a
# level to its end headless with the content it finds from its own location, from a folder outside the source tree.
# Usage: tools/test-install.sh [BUILD_DIR]   (a configured and built tree; default build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build/release}")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

fail() {
  echo "test-install: $*" >&2
  exit 1
}

# Plays level 1's scene with the bot from an installed tree rooted at $1 (its program in $1/bin, content in
# $1/share/sniper/content) and checks it won with that content.
play_installed() {
  local root=$1 what=$2
  local exe="$root/bin/sniper" content="$root/share/sniper/content"
  [ -x "$exe" ] || fail "$what: no program at $exe"
  [ -f "$content/scenes/Level2.json" ] || fail "$what: no content at $content"
  [ -f "$root/share/applications/sniper.desktop" ] || fail "$what: no launcher entry"
  grep -qx 'Exec=sniper' "$root/share/applications/sniper.desktop" || fail "$what: the launcher entry does not start sniper"
  local icon="$root/share/icons/hicolor/256x256/apps/sniper.png"
  python3 - "$icon" <<'PY' || fail "$what: the icon is not a 256x256 PNG"
import struct, sys
data = open(sys.argv[1], "rb").read(24)
assert data[:8] == b"\x89PNG\r\n\x1a\n" and struct.unpack(">II", data[16:24]) == (256, 256)
PY
  mkdir -p "$tmp/run-$what"
  (cd "$tmp/run-$what" && env -u SNIPER_CONTENT_DIR HOME="$tmp/run-$what" XDG_DATA_HOME="$tmp/run-$what/data" \
     SNIPER_CACHE_DIR="$tmp/run-$what/cache" "$exe" --headless --scene Level2 --seconds 40 --autoplay --dump dump.json \
     > out.txt 2>&1) || { cat "$tmp/run-$what/out.txt" >&2; fail "$what: the installed program failed"; }
  python3 - "$tmp/run-$what/dump.json" "$(realpath "$content")" <<'PY' || fail "$what: the installed program did not win level 1 with its own content"
import json, sys
dump = json.load(open(sys.argv[1]))
assert dump["content"] == sys.argv[2], (dump["content"], sys.argv[2])
assert "complete" in dump["screens"], dump["screens"]
PY
  echo "test-install: $what: installed program won level 1 with $content"
}

cmake --install "$build" --prefix "$tmp/prefix" > /dev/null
play_installed "$tmp/prefix" prefix

(cd "$tmp" && cpack --config "$build/CPackConfig.cmake" -B "$tmp/package" > "$tmp/cpack.log" 2>&1) ||
  { cat "$tmp/cpack.log" >&2; fail "cpack could not build the Debian package"; }
deb=$(ls "$tmp"/package/sniper_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libsdl2 libopenal libsqlite3 fonts-dejavu-core; do
  [[ $depends == *"$lib"* ]] || fail "the package does not depend on $lib (Depends: $depends)"
done
dpkg-deb -x "$deb" "$tmp/root"
play_installed "$tmp/root/usr" package
echo "test-install: $(basename "$deb") ($(du -h "$deb" | cut -f1)) installs and plays"
