#!/usr/bin/env bash
# Plays Cacao Works: installs what is missing, builds in Release into build/, starts the game.
# With no display it says so and plays a minute headless, printing the report.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target cacaoworks
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: playing 60 seconds headless instead, with the tutorial skipped (nothing can tap it)."
  exec build/cacaoworks --headless --seconds 60 --skip-tutorial "$@"
fi
status=0
build/cacaoworks "$@" || status=$?
if [ "$status" -eq 3 ]; then
  # 3 = the window could not be created; the game says what failed before exiting.
  echo "The window could not be opened: playing 60 seconds headless instead, with the tutorial skipped (nothing can tap it)."
  exec build/cacaoworks --headless --seconds 60 --skip-tutorial "$@"
fi
exit "$status"
