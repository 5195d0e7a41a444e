#!/usr/bin/env bash
# Fails when the code leaves its shape: a file of the pure libraries (board, engine, storage,
# skins) that includes a Qt header; a library that includes the program's ui/; a room of ui/ that
# includes the composition root (the files of ui/ itself: the main window, the program) or a room
# its README.md does not allow; more than six source files in ui/ itself; or a source file that
# does not match .clang-format. Each fault is a line naming the file and what it includes.
set -euo pipefail
cd "$(dirname "$0")/.."
status=0

if grep -rn -E '^\s*#\s*include\s*[<"](Q[A-Za-z]|qt)' board engine storage skins; then
  echo "check-shape: the pure libraries above include Qt" >&2
  status=1
fi

if grep -rn -E '^\s*#\s*include\s*["<]ui/' board engine storage skins imaging; then
  echo "check-shape: the libraries above include the program's ui/" >&2
  status=1
fi

# The rooms of ui/: ui/<room>/README.md says on its "May include:" line which other rooms it may
# include ("ui/speech/, ui/language/"), and a room never includes ui/ itself, which composes them.
include_pattern='^\s*#\s*include\s*["<](ui/[^">]*)[">]'
for folder in ui/*/; do
  room=${folder#ui/}
  room=${room%/}
  rule=$(grep -m1 '^May include:' "ui/$room/README.md" 2>/dev/null || true)
  if [[ -z $rule ]]; then
    echo "check-shape: ui/$room/README.md has no line \"May include: ...\" saying what it may include" >&2
    status=1
    continue
  fi
  allowed=" $({ grep -o 'ui/[a-z_]*/' <<<"$rule" || true; } | sed 's|^ui/||; s|/$||' | tr '\n' ' ')"
  while IFS= read -r hit; do
    file=${hit%%:*}
    rest=${hit#*:}
    line=${rest%%:*}
    included=$(sed -E "s|$include_pattern.*|\1|" <<<"${rest#*:}")
    path=${included#ui/}
    if [[ $path != */* ]]; then
      echo "$file:$line: includes $included, of the composition root (ui/ itself)" >&2
      status=1
    elif [[ ${path%%/*} != "$room" && $allowed != *" ${path%%/*} "* ]]; then
      echo "$file:$line: includes $included, but ui/$room/ may not include ui/${path%%/*}/" >&2
      status=1
    fi
  done < <(grep -rn -E "$include_pattern" "ui/$room" --include='*.cc' --include='*.h' || true)
done
root_sources=(ui/*.cc)
if ((${#root_sources[@]} > 6)); then
  echo "check-shape: ui/ itself holds ${#root_sources[@]} .cc files, more than six: ${root_sources[*]}" >&2
  status=1
fi

mapfile -t sources < <(find board engine storage skins imaging ui tools tests bench fuzz \
  -type f \( -name '*.cc' -o -name '*.h' \) | sort)
if ! clang-format --dry-run --Werror "${sources[@]}"; then
  echo "check-shape: the files above do not match .clang-format (run clang-format -i on them)" >&2
  status=1
fi
exit $status
