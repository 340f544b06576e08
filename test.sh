#!/usr/bin/env bash
# Builds Cacao Works with the address and undefined-behaviour sanitizers and runs every test.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
scripts/install-deps.sh
jobs="$(nproc)"
cmake -S . -B build-tests -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCACAO_SANITIZE=ON >/dev/null
cmake --build build-tests -j "$jobs"
cd build-tests
ctest --output-on-failure -j "$jobs" "$@"
