#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz/ and runs each for SECONDS (default 10)
# after replaying its seed corpus (fuzz/corpus/<target>/); prints "target: N runs, K crashes"
# for each and fails when any crashed. Targets named after SECONDS run alone; JOBS bounds the
# build's jobs (all processors by default). A longer run of one target, by runs instead of time:
#   build-fuzz/bin/fuzz_picture -runs=1000000 build-fuzz/runs/picture/corpus fuzz/corpus/picture
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(descriptor colors saved_game results statistics picture)

cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVIMBO21_FUZZ=ON -DVIMBO21_WERROR=ON >/dev/null
cmake --build build-fuzz -j "${JOBS:-$(nproc)}" >/dev/null

export QT_QPA_PLATFORM=offscreen
status=0
for target in "${targets[@]}"; do
  fuzz/run.sh "build-fuzz/bin/fuzz_$target" "fuzz/corpus/$target" "build-fuzz/runs/$target" \
    "$seconds" || status=1
done
exit $status
