#!/usr/bin/env bash
# Installs what is missing for playing (no test or benchmark packages), builds only the game and
# its default skins into build/game/ (the portable layout: skins, result.21 and save.21 beside the
# program) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --play
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVIMBO21_BUILD_TESTS=OFF >/dev/null
cmake --build build --target vimbo21 game_skins
exec build/game/vimbo21 "$@"
