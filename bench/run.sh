#!/usr/bin/env bash
# Runs the benchmarks of a built tree and prints each cost as a ratio to its floor.
set -euo pipefail
build=${1:-build}
out=$(mktemp)
"$build/bin/core_bench" --benchmark_format=json >"$out"
python3 - "$out" <<'PY'
import json, sys
runs = {b["name"]: b["real_time"] for b in json.load(open(sys.argv[1]))["benchmarks"]}
pairs = [("BM_ResultsAppend/10/iterations:50", "BM_FlushedWriteFloor/10"),
         ("BM_ResultsAppend/1000/iterations:50", "BM_FlushedWriteFloor/1000"),
         ("BM_WholeGame", "BM_ViewUpdatesFloor")]
for name, floor in pairs:
    print(f"{name:40s} {runs[name] / runs[floor]:8.2f} x {floor}")
PY
rm -f "$out"
