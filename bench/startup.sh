#!/usr/bin/env bash
# Start-up cost of the game against its floor, in instructions counted by callgrind (wall-clock
# times drift too much on shared machines to compare): from main() to the first painted window,
# for the game (startup_game: the real program, ended after its first paint, run from a copy of
# the game folder as the portable game runs) and for a bare Qt window with a menu bar that decodes and paints a 38-picture PNG skin. Prints both counts
# and their ratio at scale 1 and at scale 2.
#   bench/startup.sh [BUILD_DIR]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
command -v valgrind >/dev/null || { echo "valgrind is needed (apt-get install valgrind)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
skin="$build/game/classic"
game_folder="$work/game"
mkdir "$game_folder"
cp -r "$build/game/." "$game_folder/"
rm -rf "$game_folder/vimbo21" "$game_folder/result.21" "$game_folder/save.21" \
  "$game_folder"/statistics.21*
cp "$build/bin/startup_game" "$game_folder/"

count() {  # count NAME SCALE PROGRAM ARGS...: instructions of one run
  local name=$1 scale=$2
  shift 2
  QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=$scale valgrind --tool=callgrind \
    --callgrind-out-file="$work/$name.out" "$@" > "$work/$name.log" 2>&1 ||
    { cat "$work/$name.log" >&2; exit 1; }
  sed -n 's/^totals: *\([0-9]*\).*/\1/p' "$work/$name.out"
}

for scale in 1 2; do
  game=$(count "game$scale" "$scale" "$game_folder/startup_game")
  floor=$(count "floor$scale" "$scale" "$build/bin/startup_floor" "$skin")
  awk -v s="$scale" -v g="$game" -v f="$floor" 'BEGIN {
    printf "scale %s: game %.1f M instructions, floor %.1f M, ratio %.2f x\n", s, g / 1e6, f / 1e6, g / f
  }'
done
