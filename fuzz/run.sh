#!/usr/bin/env bash
# fuzz/run.sh TARGET SEEDS WORK SECONDS: runs a libFuzzer target on its seed corpus (replayed
# first, never written to) and a working corpus in WORK, fuzzing for SECONDS; prints
# "TARGET: N runs, K crashes" and fails on a crash or a sanitizer report.
set -uo pipefail
target=$1 seeds=$2 work=$3 seconds=$4
name=$(basename "$target")
name=${name#fuzz_}
rm -rf "$work/artifacts"
mkdir -p "$work/corpus" "$work/artifacts"
log="$work/log"
"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$work/artifacts/" "$work/corpus" "$seeds" >"$log" 2>&1
status=$?
runs=$(sed -n 's/^stat::number_of_executed_units: *\([0-9]*\).*/\1/p' "$log" | tail -n 1)
[[ -n "$runs" ]] || runs=$(sed -n 's/^#\([0-9]*\).*/\1/p' "$log" | tail -n 1)
crashes=$(find "$work/artifacts" -type f | wc -l)
echo "$name: ${runs:-0} runs, $crashes crashes"
if [[ $status -ne 0 || $crashes -ne 0 ]]; then
  tail -n 40 "$log"
  exit 1
fi
