#!/usr/bin/env bash
# Builds the libraries the browser build links (SDL2, Bullet, SQLite) as WebAssembly from Debian's own source
# packages, once: the results are kept in the prefix below between runs, and a library whose archive is already
# there is skipped. The header-only libraries (nlohmann-json, glm, stb, fmt) are linked into the prefix's include
# folder from the system's packages, since emcc must never see /usr/include itself.
# Usage: tools/web/build-deps.sh [PREFIX]   (default: $XDG_CACHE_HOME/sniper/web-deps or ~/.cache/sniper/web-deps)
set -euo pipefail
prefix=${1:-${SNIPER_WEB_DEPS:-${XDG_CACHE_HOME:-$HOME/.cache}/sniper/web-deps}}
jobs=${SNIPER_JOBS:-$(nproc)}
export NODE_PATH=/usr/share/nodejs
mkdir -p "$prefix/include" "$prefix/lib" "$prefix/src"
work="$prefix/src"

# Debian's source packages, fetched through a private sources list made from the machine's own, so the system's apt
# set-up stays as it is.
fetch_source() {
  local package=$1
  if compgen -G "$work/$package-*/" > /dev/null; then return; fi
  local apt="$work/.apt"
  mkdir -p "$apt/lists/partial" "$apt/parts"
  if [ ! -f "$apt/sources.list" ]; then
    { grep -h '^deb ' /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null || true; } |
      sed 's/^deb /deb-src /' > "$apt/sources.list"
    for f in /etc/apt/sources.list.d/*.sources; do
      if [ -f "$f" ]; then sed 's/^Types:.*/Types: deb-src/' "$f" > "$apt/parts/$(basename "$f")"; fi
    done
  fi
  local opts=(-o Dir::Etc::sourcelist="$apt/sources.list" -o Dir::Etc::sourceparts="$apt/parts" -o APT::Sandbox::User=root
              -o Dir::State::Lists="$apt/lists")
  [ -f "$apt/lists/.updated" ] || { apt-get "${opts[@]}" update -qq && touch "$apt/lists/.updated"; }
  (cd "$work" && apt-get "${opts[@]}" source -qq "$package" > /dev/null)
}

if [ ! -f "$prefix/lib/libSDL2.a" ]; then
  echo "web deps: SDL2"
  fetch_source libsdl2
  src=$(ls -d "$work"/libsdl2-*/ | head -1)
  emcmake cmake -S "$src" -B "$work/build-sdl2" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF > "$work/sdl2.log" 2>&1
  cmake --build "$work/build-sdl2" -j"$jobs" >> "$work/sdl2.log" 2>&1
  cmake --install "$work/build-sdl2" >> "$work/sdl2.log" 2>&1
fi

if [ ! -f "$prefix/lib/libBulletDynamics.a" ]; then
  echo "web deps: Bullet"
  fetch_source bullet
  src=$(ls -d "$work"/bullet-*/ | head -1)
  emcmake cmake -S "$src" -B "$work/build-bullet" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DBUILD_BULLET2_DEMOS=OFF -DBUILD_EXTRAS=OFF -DBUILD_BULLET3=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF \
    -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_SHARED_LIBS=OFF -DINSTALL_LIBS=ON > "$work/bullet.log" 2>&1
  cmake --build "$work/build-bullet" -j"$jobs" --target LinearMath BulletCollision BulletDynamics >> "$work/bullet.log" 2>&1
  for lib in LinearMath BulletCollision BulletDynamics; do
    cp "$(find "$work/build-bullet" -name "lib$lib.a" | head -1)" "$prefix/lib/"
  done
  rm -rf "$prefix/include/bullet"
  mkdir -p "$prefix/include/bullet"
  (cd "$src/src" && find . -name '*.h' -exec cp --parents {} "$prefix/include/bullet/" \;)
fi

if [ ! -f "$prefix/lib/libsqlite3.a" ]; then
  echo "web deps: SQLite"
  fetch_source sqlite3
  src=$(ls -d "$work"/sqlite3-*/ | head -1)
  mkdir -p "$work/build-sqlite"
  # The source package has no amalgamation: make sqlite3.c natively, then compile that one file for the browser.
  (cd "$work/build-sqlite" && [ -f sqlite3.c ] || { "$src/configure" > "$work/sqlite.log" 2>&1 && make -j"$jobs" sqlite3.c >> "$work/sqlite.log" 2>&1; })
  emcc -Oz -c "$work/build-sqlite/sqlite3.c" -o "$work/build-sqlite/sqlite3.o" -DSQLITE_THREADSAFE=0 \
    -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DQS=0
  emar rcs "$prefix/lib/libsqlite3.a" "$work/build-sqlite/sqlite3.o"
  cp "$work/build-sqlite/sqlite3.h" "$prefix/include/"
fi

# Header-only libraries: a folder of links, never /usr/include itself.
for dir in nlohmann glm stb fmt; do
  [ -e "/usr/include/$dir" ] && ln -sfn "/usr/include/$dir" "$prefix/include/$dir"
done
echo "web deps: ready in $prefix"
