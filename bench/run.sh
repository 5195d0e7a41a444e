#!/usr/bin/env bash
# Runs the benchmarks of a built tree and prints each cost as a ratio to its floor.
set -euo pipefail
build=${1:-build}
out=$(mktemp)
skins=$(mktemp)
"$build/bin/core_bench" --benchmark_format=json >"$out"
"$build/bin/skin_bench" --benchmark_format=json >"$skins"
python3 - "$out" "$skins" <<'PY'
import json, sys
runs = {}
for path in sys.argv[1:]:
    runs.update({b["name"]: b["real_time"] for b in json.load(open(path))["benchmarks"]})
pairs = [("BM_LoadSkinPictures/0", "BM_ReadSkinFilesFloor/0"),
         ("BM_LoadSkinPictures/1", "BM_ReadSkinFilesFloor/1"),
         ("BM_DiscoverSkins", "BM_ReadSkinFilesFloor/0"),
("BM_ResultsAppend/10/iterations:50", "BM_FlushedWriteFloor/10"),
         ("BM_ResultsAppend/1000/iterations:50", "BM_FlushedWriteFloor/1000"),
         ("BM_ResultsAppend/1000000/iterations:5", "BM_FlushedWriteFloor/1000000/iterations:5"),
         ("BM_WholeGame", "BM_ViewUpdatesFloor")]
for name, floor in pairs:
    print(f"{name:40s} {runs[name] / runs[floor]:8.2f} x {floor}")
# The rules alone: placements a second on one core, as an advisor would try them.
rate = {b["name"]: b.get("items_per_second", 0) for path in sys.argv[1:]
        for b in json.load(open(path))["benchmarks"]}
print(f"{'BM_PurePlacement':40s} {runs['BM_PurePlacement'] / runs['BM_PlacementFloor']:8.2f} x "
      f"BM_PlacementFloor; {rate['BM_PurePlacement'] / 1e6:.0f} million placements a second "
      f"on one core")
# The statistics' part of a game's end, with 10 and with 10,000 games counted, also in
# milliseconds: the time the player waits for it between the closing box and the name dialog.
for games in (10, 10000):
    end = f"BM_StatisticsGameEnd/{games}/iterations:200"
    floor = f"BM_StatisticsWriteFloor/{games}/iterations:200"
    print(f"{end:40s} {runs[end] / runs[floor]:8.2f} x {floor}; {runs[end]:.2f} ms a game's end "
          f"with {games:,} games")
PY
rm -f "$out" "$skins"
# The advisor's strength and speed: its own lines (levels and games on every core, a few
# minutes; each decision on one thread).
"$build/bin/advisor_bench"
# The review of a finished four-level game, as the window works it out (a second at most).
"$build/bin/review_bench"
