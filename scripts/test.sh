#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: once in a normal build, once under
# AddressSanitizer and UndefinedBehaviorSanitizer. Any failure or sanitizer report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/check-shape.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

# Our own builds treat warnings as errors; a player's or a distribution's build does not.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVIMBO21_BUILD_TESTS=ON \
  -DVIMBO21_WERROR=ON >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVIMBO21_SANITIZE=ON \
  -DVIMBO21_BUILD_TESTS=ON -DVIMBO21_WERROR=ON >/dev/null
cmake --build build-sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:halt_on_error=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-sanitize --output-on-failure -j "$jobs"
