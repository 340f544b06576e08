#!/bin/sh
# Does the offline page pay what play earns? Plays HOURS of greedy play (no videos) from a fresh
# save, keeping a copy of the save as the lowest stage of the areas reaches each stage, then
# plays an hour of idle play from each copy and sets the offline page's amount for an hour
# away from that save beside what the hour's sales brought.
#
#   tools/offline_vs_idle.sh [HOURS] [FOLDER]     (defaults: 24, a new folder under /tmp)
#
# CACAOWORKS names the game to run (default build/cacaoworks, the Release build). The greedy
# run's report is FOLDER/greedy.txt, each idle run's FOLDER/idle-stage-N.txt.
set -eu
cd "$(dirname "$0")/.."
hours=${1:-24}
folder=${2:-$(mktemp -d /tmp/cacao-offline-XXXXXX)}
game=${CACAOWORKS:-build/cacaoworks}
mkdir -p "$folder"
"$game" --offline --data-dir "$folder/greedy-save" --simulate "$hours" --strategy greedy --ads no \
  --stage-saves "$folder/stages" > "$folder/greedy.txt" 2> /dev/null
for stage in "$folder"/stages/stage-*; do
  n=${stage##*stage-}
  # A copy, so the stage's save stays as it was for another look.
  rm -rf "$folder/idle-save-$n"
  cp -r "$stage" "$folder/idle-save-$n"
  "$game" --offline --data-dir "$folder/idle-save-$n" --simulate 1 --strategy idle --ads no \
    > "$folder/idle-stage-$n.txt" 2> /dev/null &
done
wait
echo "offline page for an hour away against an hour of idle play, from the save of each stage ($folder):"
for report in "$folder"/idle-stage-*.txt; do
  n=${report##*idle-stage-}
  printf '  stage %s: %s\n' "${n%.txt}" "$(grep 'offline page for an hour' "$report" | sed 's/.*starting save: //')"
done
