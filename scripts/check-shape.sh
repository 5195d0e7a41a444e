#!/usr/bin/env bash
# Fails when the code leaves its shape: a file of the pure libraries (board, engine, storage,
# skins) that includes a Qt header, or a source file that does not match .clang-format.
set -euo pipefail
cd "$(dirname "$0")/.."
status=0

if grep -rn -E '^\s*#\s*include\s*[<"](Q[A-Za-z]|qt)' board engine storage skins; then
  echo "check-shape: the pure libraries above include Qt" >&2
  status=1
fi

mapfile -t sources < <(find board engine storage skins imaging ui tools tests bench fuzz \
  -type f \( -name '*.cc' -o -name '*.h' \) | sort)
if ! clang-format --dry-run --Werror "${sources[@]}"; then
  echo "check-shape: the files above do not match .clang-format (run clang-format -i on them)" >&2
  status=1
fi
exit $status
