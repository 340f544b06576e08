#!/usr/bin/env bash
# Rewrites the golden replays' end states (tests/fixtures/replay/*.end) with what the game does
# now, by running the golden replay test with CACAO_UPDATE_GOLDEN set.
#
# A golden file changes only on purpose: after a change of the rules, the tables, the world or
# the interface that is meant to change how the recorded sessions play. Look at the diff
# (git diff tests/fixtures/replay), then commit it with a message that says why the game
# plays differently now.
#
#   tools/update_golden.sh [BUILD_DIR]    (default build-tests, as ./test.sh configures it)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
if [ "${1:-}" = "-h" ] || [ "${1:-}" = "--help" ]; then
  sed -n '2,10p' "$0" | sed 's/^# \{0,1\}//'
  exit 0
fi
build="${1:-build-tests}"
if [ ! -f "$build/build.ninja" ]; then
  echo "update_golden: no build in $build (run ./test.sh once, or give the build folder)" >&2
  exit 2
fi
cmake --build "$build" --target test_app_replay
CACAO_UPDATE_GOLDEN=1 "$build/tests/test_app_replay" --gtest_filter='GoldenReplay.*'
git --no-pager diff --stat -- tests/fixtures/replay
echo "update_golden: the golden files hold what the game does now; commit them saying why the game plays differently"
