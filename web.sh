#!/usr/bin/env bash
# Cacao Works in the browser: installs what the browser build needs (Debian's emscripten,
# chromium, the source packages of its libraries), builds the libraries once into a cache,
# builds the game into build-web/ and serves it on http://127.0.0.1:8080/.
#   ./web.sh               build and serve
#   ./web.sh --build-only  build, do not serve
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
serve=1
case "${1:-}" in
  --build-only) serve=0 ;;
  "") ;;
  *) echo "usage: ./web.sh [--build-only]" >&2; exit 2 ;;
esac
scripts/install-deps.sh --web
# Debian's emcc finds Debian's node modules (acorn and friends) through NODE_PATH.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
deps="$(web/build-deps.sh)"
emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release -DCACAO_WEB_DEPS="$deps" >/dev/null
cmake --build build-web -j "${CACAO_WEB_JOBS:-8}"
echo "The browser build is in build-web/ (cacaoworks.js, .wasm, .data and index.html)."
if [ "$serve" -eq 1 ]; then
  echo "Serving Cacao Works on http://127.0.0.1:8080/ (Ctrl+C stops)"
  exec /usr/bin/python3 -m http.server 8080 --bind 127.0.0.1 --directory build-web
fi
