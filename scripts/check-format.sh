#!/usr/bin/env bash
# Every C and C++ file of the repository as .clang-format has it (clang-format 14, Debian 12's).
#   scripts/check-format.sh         exit 1 naming the lines of the files that differ
#   scripts/check-format.sh --fix   rewrite those files in place
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
mapfile -t files < <(git ls-files '*.c' '*.h' '*.cpp')
if [ "${1:-}" = "--fix" ]; then
  exec clang-format-14 -i "${files[@]}"
fi
if ! clang-format-14 --dry-run --Werror "${files[@]}"; then
  echo "some files are not formatted as .clang-format says: scripts/check-format.sh --fix rewrites them" >&2
  exit 1
fi
