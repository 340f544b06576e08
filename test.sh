#!/usr/bin/env bash
# Builds Cacao Works with the address and undefined-behaviour sanitizers and runs every test
# (build-tests/, g++); then with the second compiler, clang 14, optimised, and runs the suite
# again (build-clang/); then runs the golden replays and the simulator on the player's build
# (build/, g++ Release, as run.sh makes it), where optimisation could change the arithmetic.
#   ./test.sh ARGS    the sanitized suite only, ARGS passed to ctest (e.g. -R game/timing)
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
(cd build-tests && ctest --output-on-failure -j "$jobs" "$@")
[ $# -eq 0 ] || exit 0  # a chosen part of the suite runs under the sanitizers only
# The generators' checks and the fuzz targets do not depend on the compiler: they ran above.
cmake -S . -B build-clang -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_COMPILER=clang-14 \
  -DCMAKE_CXX_COMPILER=clang++-14 -DCACAO_FUZZERS=OFF >/dev/null
cmake --build build-clang -j "$jobs"
(cd build-clang && ctest --output-on-failure -j "$jobs" -E '^tools/')
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j "$jobs" --target cacaoworks test_app_replay test_app_simulate
(cd build && ctest --output-on-failure -j "$jobs" -R '^app/(replay|simulate)$')
