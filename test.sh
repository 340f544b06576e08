#!/usr/bin/env bash
# Builds Cacao Works with the address and undefined-behaviour sanitizers and runs every test.
#   ./test.sh --web   builds the browser version (web.sh) and runs its tests: the number texts
#                     and the save store under node, the smoke test in headless Chromium
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
jobs="$(nproc)"
if [ "${1:-}" = "--web" ]; then
  shift
  ./web.sh --build-only
  cd build-web
  exec ctest --output-on-failure "$@"
fi
scripts/install-deps.sh
cmake -S . -B build-tests -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCACAO_SANITIZE=ON >/dev/null
cmake --build build-tests -j "$jobs"
cd build-tests
ctest --output-on-failure -j "$jobs" "$@"
