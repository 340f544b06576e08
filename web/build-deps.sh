#!/usr/bin/env bash
# Builds the browser build's libraries once, from Debian's own source packages, with Debian's
# emscripten: SDL2 and SDL2_mixer (WAV only) with emcmake, SQLite's amalgamation, GMP (C and
# C++), FreeType (TrueType only: no zlib, PNG, bzip2, brotli or HarfBuzz). Emscripten's "ports" would download from outside, so everything is built here and linked
# by path. The result lands in a cache folder keyed by the package versions and this script, so
# a second build (or a second clone on the same machine) reuses it.
#   web/build-deps.sh            print the prefix (building it first when missing)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cache_root="${CACAO_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/cacaoworks-web}"
packages=(libsdl2 libsdl2-mixer sqlite3 gmp freetype)
jobs="${CACAO_WEB_JOBS:-8}"

candidate() { apt-cache showsrc "$1" 2>/dev/null | awk '/^Version:/ {print $2; exit}'; }

key_text="$(emcc --version | head -1)"
for p in "${packages[@]}"; do key_text+=" $p=$(candidate "$p")"; done
key_text+=" $(sha256sum "$here/build-deps.sh" | cut -c1-16)"
key="$(printf '%s' "$key_text" | sha256sum | cut -c1-16)"
prefix="$cache_root/$key"
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

log() { echo "[web deps] $*" >&2; }
# Each library has its stamp, so a build that stopped goes on from the library it stopped in.
done_step() { [ -f "$prefix/.built-$1" ]; }
mark_step() { touch "$prefix/.built-$1"; }
work="$cache_root/work-$key"
mkdir -p "$work" "$prefix"
# Debian's emscripten ships its system libraries prebuilt in a frozen cache: use it as it is.
# Debian's emcc needs node to find Debian's node modules (acorn and friends) when it links.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
cd "$work"
if ! done_step sources; then
  log "fetching source packages: ${packages[*]}"
  rm -rf "${work:?}"/*
  apt-get source -qq "${packages[@]}" >/dev/null 2>&1 || apt-get source "${packages[@]}" >&2
  mark_step sources
fi

# The game asks SDL for a window, GL, events, timers and sound only: what a page would never
# use stays out (fewer configure checks, a smaller game).
sdl_unused="-DSDL_RENDER=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF -DSDL_LOCALE=OFF -DSDL_MISC=OFF"

build_sdl2() {
  local src
  src="$(ls -d libsdl2-2.*/)"
  emcmake cmake -S "$src" -B sdl2-build -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_THREADS=OFF $sdl_unused >&2
  cmake --build sdl2-build -j "$jobs" >&2
  cmake --install sdl2-build >&2
}

build_sdl2_mixer() {
  local src
  src="$(ls -d libsdl2-mixer-2.*/)"
  # The sysroot's own SDL2 config stands for the port: point CMake at ours by path.
  emcmake cmake -S "$src" -B mixer-build -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DSDL2_DIR="$prefix/lib/cmake/SDL2" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VENDORED=OFF \
    -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS="" -DSDL2MIXER_WAVE=ON >&2
  cmake --build mixer-build -j "$jobs" >&2
  cmake --install mixer-build >&2
}

build_sqlite() {
  local src
  src="$(ls -d sqlite3-3.*/)"
  rm -rf sqlite-build && mkdir -p sqlite-build
  # The amalgamation is made on this machine (tclsh), then compiled for the browser.
  (cd sqlite-build && "../$src/configure" --disable-tcl >/dev/null && make -s sqlite3.c sqlite3.h >&2)
  # One thread, no loadable extensions: a page has neither.
  emcc -O2 -c sqlite-build/sqlite3.c -o sqlite-build/sqlite3.o -DSQLITE_THREADSAFE=0 \
    -DSQLITE_OMIT_LOAD_EXTENSION
  mkdir -p "$prefix/lib" "$prefix/include"
  emar rcs "$prefix/lib/libsqlite3.a" sqlite-build/sqlite3.o
  cp sqlite-build/sqlite3.h "$prefix/include/"
}

build_gmp() {
  local src
  src="$(ls -d gmp-6.*/)"
  # Debian's source leaves the manual out (and regenerates the build files without it); a
  # stand-in makes the folder the shipped build files still name a no-op.
  mkdir -p "$src/doc"
  printf '.DEFAULT: ; @:\nall: ; @:\n' > "$src/doc/Makefile.in"
  rm -rf gmp-build && mkdir -p gmp-build
  # Portable C (no assembly), the C++ classes, the generator programs built for this machine.
  (cd gmp-build && emconfigure "../$src/configure" --host=none --build="$(gcc -dumpmachine)" \
    --disable-assembly --enable-cxx --disable-shared --enable-static --prefix="$prefix" \
    CC_FOR_BUILD=gcc CFLAGS=-O2 CXXFLAGS=-O2 >/dev/null && emmake make -s -j "$jobs" >&2 && emmake make -s install >&2)
}

build_freetype() {
  local src
  src="$(ls -d freetype-2.*/)"
  # The fonts are TrueType files cut down at build time: none of the optional decoders is needed.
  emcmake cmake -S "$src" -B freetype-build -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF -DFT_DISABLE_ZLIB=TRUE -DFT_DISABLE_BZIP2=TRUE \
    -DFT_DISABLE_PNG=TRUE -DFT_DISABLE_HARFBUZZ=TRUE -DFT_DISABLE_BROTLI=TRUE >&2
  cmake --build freetype-build -j "$jobs" >&2
  cmake --install freetype-build >&2
}

# Runs the steps one after another, each once; its output goes to its own log, shown if it fails
# (run in a subshell of its own: errexit stops it at the failing command).
build_in_order() {
  local step
  trap 'code=$?; [ "$code" -eq 0 ] || { log "building $step failed; its log ends:"; tail -n 40 "$work/$step.log" >&2; }' EXIT
  for step in "$@"; do
    done_step "$step" && continue
    log "building $step"
    "build_$step" >"$work/$step.log" 2>&1
    mark_step "$step"
  done
}

# Most of the time goes into the libraries' configure checks, one compiler run each: the chains
# that do not need each other run side by side (SDL2_mixer needs SDL2 installed first).
pids=()
(build_in_order sdl2 sdl2_mixer) & pids+=($!)
(build_in_order gmp) & pids+=($!)
(build_in_order sqlite freetype) & pids+=($!)
failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
[ "$failed" -eq 0 ] || exit 1

touch "$prefix/.complete"
rm -rf "$work"
log "done: $prefix"
echo "$prefix"
