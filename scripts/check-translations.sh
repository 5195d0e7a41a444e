#!/usr/bin/env bash
# Checks translation files as the suite's "translations" test does, straight from the source tree:
# no build is needed, only what `install-deps.sh --play` installs (lupdate finds the texts in the
# sources as the build's update_translations target does).
#   scripts/check-translations.sh [--in-progress] [FILE.ts ...]
# With no file, every translations/vimbo21_*.ts, each of which must be complete. --in-progress
# is for a translation under way: its unfinished texts are counted in one line, every other
# fault is reported, and only those make it fail. LUPDATE names another lupdate.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}

mode=()
if [[ "${1:-}" == --in-progress ]]; then
  mode=(--in-progress)
  shift
fi
files=("$@")
[[ ${#files[@]} -gt 0 ]] || files=("$root"/translations/vimbo21_*.ts)
if [[ ! -x "$lupdate" ]]; then
  echo "$0: no lupdate at $lupdate: run scripts/install-deps.sh --play" >&2
  exit 2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake -DVIMBO21_SOURCE_DIR="$root" -DVIMBO21_LIST="$work/sources.lst" \
  -P "$root/translations/lupdate.cmake"
lupdate_args=()
while IFS= read -r option; do
  lupdate_args+=("--lupdate-arg=$option")
done <"$work/sources.lst.options"
python3 "$root/tests/tools/check_translations.py" "${mode[@]}" --lupdate "$lupdate" \
  --sources "$work/sources.lst" "${lupdate_args[@]}" "${files[@]}"
