#!/usr/bin/env bash
# Checks the Debian package of the game as a player would get it:
#   package_test.sh BUILD_DIR [PACKAGE.deb]
# Without a package, makes one with `cpack -G DEB` in BUILD_DIR (which must be built). Then:
# lintian, the desktop entry and AppStream validators, the files and their modes in the package,
# the programs' hardening, the manual pages, the skin checker on the default skins, the unpacked
# game started by an ordinary user under Xvfb and without any screen, and last the package made
# again from a second build tree, which must give the same bytes. A screenshot of the game's run
# is left in BUILD_DIR/package_test_screenshot.png.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/x_session.sh"
build=$(cd "${1:?usage: package_test.sh BUILD_DIR [PACKAGE.deb]}" && pwd)
deb=${2:-}
app_id=org.example.vimbo21

passed=0
failed=0
pass() { passed=$((passed + 1)); echo "ok: $*"; }
fail() { failed=$((failed + 1)); echo "FAILED: $*" >&2; }
check() {  # check DESCRIPTION COMMAND...: passes when the command succeeds
  local what=$1
  shift
  if "$@"; then pass "$what"; else fail "$what"; fi
}

work=$(mktemp -d)
xvfb_pid=
game_pid=
cleanup() {
  [[ -n $game_pid ]] && kill "$game_pid" 2>/dev/null || true
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
chmod 755 "$work"  # the player below must reach the unpacked game

# --- The package -------------------------------------------------------------------------------
cpack_setting() { sed -n "s/^set($1 \"\\(.*\\)\")\$/\\1/p" "$build/CPackConfig.cmake"; }
version=$(cpack_setting CPACK_PACKAGE_VERSION)  # the program's
revision=$(cpack_setting CPACK_DEBIAN_PACKAGE_RELEASE)
[[ -n $version && -n $revision ]] || { echo "no version in $build/CPackConfig.cmake" >&2; exit 1; }
package_version=$version-$revision
package_file() {  # package_file BUILD_DIR EXTENSION: the file cpack makes there
  echo "$1/vimbo21$2_${package_version}_$(dpkg --print-architecture).$3"
}
if [[ -z $deb ]]; then
  (cd "$build" && cpack -G DEB) > "$work/cpack.log" 2>&1 || { cat "$work/cpack.log" >&2; exit 1; }
  deb=$(package_file "$build" "" deb)
fi
[[ -f $deb ]] || { echo "no package $deb" >&2; exit 1; }
ddeb=$(package_file "$(dirname "$deb")" -dbgsym ddeb)
echo "package: $deb"

echo "--- lintian"
# Errors, warnings and pedantic notes fail; the notes left (I:) are read and answered in review.
for file in "$deb" "$ddeb"; do
  check "lintian, pedantic, finds nothing above a note in $(basename "$file")" \
    lintian --pedantic -I --fail-on error,warning,pedantic "$file"
done

field() { dpkg-deb -f "$deb" "$1"; }
check "package name" test "$(field Package)" = vimbo21
check "package version is the program's with a Debian revision ($package_version)" \
  test "$(field Version)" = "$package_version"
check "the game recommends Qt's Wayland platform" grep -qw qt6-wayland <<< "$(field Recommends)"
check "debug symbols in vimbo21-dbgsym $package_version" \
  test "$(dpkg-deb -f "$ddeb" Package) $(dpkg-deb -f "$ddeb" Version)" = \
  "vimbo21-dbgsym $package_version"
check "section games" test "$(field Section)" = games
depends=$(field Depends)
echo "Depends: $depends"
check "depends on the Liberation fonts" grep -qw fonts-liberation2 <<< "$depends"
check "depends on Qt Widgets (shlibdeps)" grep -q 'libqt6widgets6' <<< "$depends"

# Every place that states the version must follow a release.
check "changelog's top entry is $package_version" \
  test "$(dpkg-parsechangelog -l "$here/changelog" -S Version)" = "$package_version"
release_date=$(date -u -d "@$(dpkg-parsechangelog -l "$here/changelog" -S Timestamp)" +%F)
check "metainfo lists release $version of $release_date" \
  grep -q "<release version=\"$version\" date=\"$release_date\"" "$here/$app_id.metainfo.xml"
for page in vimbo21.6 vimbo21.ru.6 vimbo21-skincheck.6; do
  check "manual page $page's header names $version" \
    grep -q "^\.TH .*\"Vimbo 21 $version\"" "$here/$page"
done

echo "--- validators"
report=$(desktop-file-validate "$here/$app_id.desktop" 2>&1) && status=0 || status=$?
check "desktop entry is valid and draws no remark${report:+: $report}" test "$status:$report" = 0:
# Debian 12's validator (AppStream 0.16) predates <developer>, which AppStream 1.0 reads in place
# of the deprecated <developer_name>; that one note is expected until the validator knows it.
report=$(appstreamcli validate --no-net --pedantic "$here/$app_id.metainfo.xml" 2>&1 |
  grep -v -e '^✔ Validation was successful' -e '^I: [^ ]*:[0-9]*: unknown-tag developer$' -e '^$'
  exit "${PIPESTATUS[0]}") && status=0 || status=$?
check "metainfo is valid, pedantic, and draws no remark${report:+: $report}" \
  test "$status:$report" = 0:
for key in Comment Keywords; do
  check "desktop entry's $key is English, with a Russian $key[ru]" \
    python3 - "$here/$app_id.desktop" "$key" <<'PY'
import re, sys
entry = dict(line.rstrip("\n").split("=", 1) for line in open(sys.argv[1], encoding="utf-8")
             if "=" in line)
plain, russian = entry.get(sys.argv[2], ""), entry.get(sys.argv[2] + "[ru]", "")
sys.exit(0 if plain.isascii() and plain and re.search("[а-яё]", russian, re.I) else 1)
PY
done

# --- The files ---------------------------------------------------------------------------------
root="$work/root"
dpkg-deb -x "$deb" "$root"
usr="$root/usr"

expected=(
  games/vimbo21 games/vimbo21-skincheck
  "share/games/vimbo21/Классика.skn" share/games/vimbo21/classic/color.ini
  share/games/vimbo21/classic/field.png share/games/vimbo21/classic/15.png
  "share/games/vimbo21/Полночь.skn" share/games/vimbo21/midnight/color.ini
  share/games/vimbo21/midnight/field.bmp share/games/vimbo21/midnight/lock.bmp
  "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml"
  share/man/man6/vimbo21.6.gz share/man/ru/man6/vimbo21.6.gz share/man/man6/vimbo21-skincheck.6.gz
  share/doc/vimbo21/copyright share/doc/vimbo21/changelog.Debian.gz
)
for size in 16 22 24 32 48 64 128 256; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/vimbo21.png")
done
missing=()
for f in "${expected[@]}"; do [[ -f $usr/$f ]] || missing+=("$f"); done
check "package holds every expected file${missing:+ (missing: ${missing[*]})}" test ${#missing[@]} -eq 0
check "nothing outside /usr" test "$(ls -A "$root")" = usr

for size in 16 22 24 32 48 64 128 256; do
  icon="$usr/share/icons/hicolor/${size}x${size}/apps/vimbo21.png"
  [[ -f $icon ]] || continue
  check "icon ${size}x${size} is a ${size} x ${size} PNG with alpha" \
    grep -q "PNG image data, $size x $size, 8-bit/color RGBA" <<< "$(file -b "$icon")"
done

programs=(games/vimbo21 games/vimbo21-skincheck)
elf_files=$(cd "$root" && find . -type f -exec file {} + |
  sed -n 's/^\.\/\([^:]*\): *ELF.*/\1/p' | LC_ALL=C sort)
sound_module=lib/games/vimbo21/vimbo21-sound.so
check "the programs and the sound module are the package's only ELF files ($(echo $elf_files))" \
  test "$(echo $elf_files)" = "usr/${programs[0]} usr/${programs[1]} usr/$sound_module"
check "the sound module is stripped" grep -q 'ELF.*, stripped' <<< "$(file -b "$usr/$sound_module")"

echo "--- hardening"
# The linker marks a program as protected against control-flow hijacking (IBT, SHSTK) only when
# every object in it is, the C library's start files included. Debian 12's are not (no program
# linked on it carries the mark), so there the mark is not asked for and the programs' own code
# is checked instead for the landing pads that -fcf-protection puts at every indirect-call target
# (a program compiled without it has the two of the compiler's start file).
compiler=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$build/CMakeCache.txt")
start_files_marked=yes
for object in Scrt1.o crti.o crtn.o; do
  readelf -n "$("$compiler" -print-file-name=$object)" 2>/dev/null |
    grep -q 'x86 feature: IBT, SHSTK' || start_files_marked=no
done
hardening_options=()
[[ $start_files_marked == yes ]] || hardening_options=(--nocfprotection)
echo "C library's start files marked for control-flow protection: $start_files_marked"
for program in "${programs[@]}"; do
  check "$program is a stripped executable" grep -q 'ELF.*, stripped' <<< "$(file -b "$usr/$program")"
  check "$program passes hardening-check ${hardening_options[*]}" \
    hardening-check "${hardening_options[@]}" "$usr/$program"
  if [[ $start_files_marked == no && $(dpkg --print-architecture) == amd64 ]]; then
    pads=$(objdump -d "$usr/$program" | grep -c $'\tendbr64' || true)
    check "$program's code has the landing pads of -fcf-protection ($pads)" test "$pads" -ge 100
  fi
done
dpkg-deb -x "$ddeb" "$work/dbgsym"
leaks=$(grep -r -a -l -F -e "$build" -e "$(cd "$here/.." && pwd)" "$root" "$work/dbgsym" || true)
check "no file of either package names the build or source folder${leaks:+: $leaks}" test -z "$leaks"

# Modes: 0755 for folders and programs, 0644 for everything else.
bad_modes=$(cd "$root" && find . \( -type d ! -perm 0755 \) -o \
  \( -type f ! -path './usr/games/*' ! -perm 0644 \) -o \( -path './usr/games/*' ! -perm 0755 \))
check "modes 0755 for folders and programs, 0644 for files${bad_modes:+ (wrong: $bad_modes)}" \
  test -z "$bad_modes"

for page in man6/vimbo21.6.gz ru/man6/vimbo21.6.gz man6/vimbo21-skincheck.6.gz; do
  man_errors=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$usr/share/man/$page" 2>&1 >/dev/null)
  check "manual page $page renders without warnings${man_errors:+: $man_errors}" \
    test -z "$man_errors"
done
for page in man6/vimbo21.6.gz ru/man6/vimbo21.6.gz; do
  check "manual page $page sends skin makers to the installed checker" \
    zgrep -qxF '.I /usr/games/vimbo21\-skincheck' "$usr/share/man/$page"
done
check "the Russian manual page is in Russian" zgrep -qxF '.SH ОПИСАНИЕ' "$usr/share/man/ru/man6/vimbo21.6.gz"
check "man -L ru vimbo21 finds the Russian manual page" test \
  "$(env -i PATH=/usr/bin:/bin LANG=C.UTF-8 MANPATH="$usr/share/man" man -L ru -w vimbo21)" = \
  "$usr/share/man/ru/man6/vimbo21.6.gz"

echo "--- the skin checker on the default skins"
shopt -s nullglob
default_skins=("$usr"/share/games/vimbo21/*.skn)
shopt -u nullglob
check "two default skins" test ${#default_skins[@]} -eq 2
for skin in "${default_skins[@]}"; do
  verdict=$(env -i PATH=/usr/bin:/bin LANG=C.UTF-8 "$usr/games/vimbo21-skincheck" "$skin" 2>&1)
  # Its last line is the verdict; those before it say which languages the skin has.
  warnings=$(grep -c '^Предупреждение' <<<"$verdict" || true)
  check "the checker accepts $(basename "$skin") without a warning: $verdict" \
    test "$(tail -n 1 <<<"$verdict")" = "Скин «$(basename "$skin" .skn)» годен." -a "$warnings" -eq 0
done

echo "--- the game without a screen"
# Only --help and --version work without a graphical session; the game itself says why it
# cannot start, in one line, and exits 1: no abort, no core dump.
no_screen=(env -i PATH=/usr/bin:/bin HOME="$work" LANG=C.UTF-8)
for option in --help --version; do
  answer=$("${no_screen[@]}" "$usr/games/vimbo21" "$option" 2>&1) && status=0 || status=$?
  check "vimbo21 $option answers in one line with status 0: $answer" \
    test "$status $(wc -l <<< "$answer")" = "0 1"
done
mkdir "$work/cores"
(cd "$work/cores" && ulimit -c unlimited &&
  "${no_screen[@]}" "$usr/games/vimbo21" > "$work/out" 2> "$work/err") && status=0 || status=$?
echo "  stderr: $(cat "$work/err")"
check "without DISPLAY or WAYLAND_DISPLAY the game exits with status 1 (got $status)" \
  test "$status" -eq 1
check "... saying so in one line on stderr and nothing on stdout" \
  test "$(wc -l < "$work/err") $(wc -c < "$work/out")" = "1 0"
check "... and leaves no core file" test -z "$(ls -A "$work/cores")"
check "installed tree passes AppStream's tree check" \
  appstreamcli validate-tree --no-net --pedantic "$root"

# --- The game, started by a player -------------------------------------------------------------
# As root (as in CI) the game runs as nobody. The unpacked tree is given to that user so that a
# file the game wrongly puts beside itself would land there and be seen below, instead of being
# refused by the folder's modes.
home="$work/home"
mkdir -m 700 "$home" "$work/runtime"
if [[ $(id -u) -eq 0 ]]; then
  player=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  player_name=nobody
  chown -R nobody:nogroup "$home" "$work/runtime" "$root"
else
  player=()
  player_name=$(id -un)
fi
# wait_for_other_window GAME_PID WINDOW...: prints the id of a shown dialog of the game's name
# other than the windows given (a box, the name dialog), or nothing when none came within 10 s.
wait_for_other_window() {
  local game_pid=$1 known=() found= id
  shift
  for id in "$@"; do known+=(-e "$id"); done
  for _ in $(seq 50); do
    for id in $(xdotool search --onlyvisible --name '^Vimbo 21$' 2>/dev/null |
                  grep -vxF "${known[@]}" || true); do
      if xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_DIALOG; then
        found=$id
        break 2
      fi
    done
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.2
  done
  echo "$found"
}
# wait_until_gone WINDOW: returns once the window is no longer shown, or after 10 s.
wait_until_gone() {
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name '^Vimbo 21$' 2>/dev/null | grep -qxF "$1" || return 0
    sleep 0.2
  done
}
listing() { (cd "$root" && find . -printf '%p %y %m %s %T@\n' | LC_ALL=C sort); }
listing > "$work/before"

start_virtual_screen "$work"
display=$DISPLAY

"${player[@]}" env -i PATH=/usr/bin:/bin DISPLAY="$display" HOME="$home" \
  XDG_DATA_HOME="$home/.local/share" XDG_RUNTIME_DIR="$work/runtime" LANG=C.UTF-8 \
  "$usr/games/vimbo21" > "$work/game.log" 2>&1 &
game_pid=$!

# The main window, or the box that says why the game cannot start: both bear the game's name.
window=$(wait_for_game_window "$game_pid")
window_kind=none
if [[ -n $window ]]; then
  sleep 1  # let it paint
  # A box is a modal dialog over the (unshown) main window.
  if xprop -id "$window" _NET_WM_WINDOW_TYPE WM_TRANSIENT_FOR |
      grep -q -e _NET_WM_WINDOW_TYPE_DIALOG -e 'WM_TRANSIENT_FOR(WINDOW): window id'; then
    window_kind=box
  else
    window_kind=main
  fi
  import -window root "$build/package_test_screenshot.png"
  echo "screenshot: $build/package_test_screenshot.png ($window_kind window)"
fi
check "the game's window appears" test "$window_kind" != none

# Close it as a player would: Игра → Выход in the main window, Enter in the box.
if [[ $window_kind == main ]]; then
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove --sync $((X + 25)) $((Y + 9)) click 1  # the first menu, Игра
  sleep 0.5
  xdotool key Up  # its last item, Выход
  sleep 0.3
  xdotool key Return
elif [[ $window_kind == box ]]; then
  xdotool windowfocus --sync "$window" key Return 2>/dev/null || true
fi
for _ in $(seq 50); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.2; done
if kill -0 "$game_pid" 2>/dev/null; then
  fail "the game ends when closed"
  kill "$game_pid" 2>/dev/null || true
else
  pass "the game ends when closed"
fi
wait "$game_pid" 2>/dev/null || true
game_pid=
echo "game's output:"; sed 's/^/  /' "$work/game.log"

listing > "$work/after"
written=$(diff "$work/before" "$work/after" || true)
check "the game wrote nothing inside its installed tree${written:+: $written}" test -z "$written"
echo "the player's home after the game:"
(cd "$home" && find . -mindepth 1 | sed 's/^/  /')

# --- The player's data folder ------------------------------------------------------------------
# The installed game takes its default skins from the unpacked tree and keeps the player's files
# in $XDG_DATA_HOME/vimbo21: a game is played and ended as a player would (F2, a card dropped
# into column 1, Игра → Закончить, the name typed), and the result must land there.
check "the installed game finds its default skins (main window, no error box)" \
  test "$window_kind" = main

data="$home/.local/share/vimbo21"
if [[ $window_kind == main ]]; then
  listing > "$work/before"
  "${player[@]}" env -i PATH=/usr/bin:/bin DISPLAY="$display" HOME="$home" \
    XDG_DATA_HOME="$home/.local/share" XDG_RUNTIME_DIR="$work/runtime" LANG=C.UTF-8 \
    "$usr/games/vimbo21" > "$work/game.log" 2>&1 &
  game_pid=$!
  window=$(wait_for_game_window "$game_pid")
  box= name_dialog=
  if [[ -n $window ]]; then
    sleep 1
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool windowfocus --sync "$window" key F2
    sleep 0.5
    # Column 1's slots span x 114..187 and y 126..333 of the board, under a menu bar.
    xdotool mousemove --sync $((X + 150)) $((Y + 290)) click 1
    sleep 0.5
    # A joker, or a card that makes 21, holds the board for the completed column's wait, which
    # drops every command: «Закончить» is asked again until its box shows.
    for _ in 1 2 3; do
      xdotool mousemove --sync $((X + 25)) $((Y + 9)) click 1  # Игра
      sleep 0.5
      xdotool key Down Down Return  # Новая, Закончить
      box=$(wait_for_other_window "$game_pid" "$window")
      [[ -n $box ]] && break
      xdotool key Escape  # the menu, should it still be open
    done
    sleep 0.5
    xdotool key Return  # the box with the total
    name_dialog=$(wait_for_other_window "$game_pid" "$window" "$box")
    sleep 0.5
    xdotool type --delay 50 Tester
    xdotool key Return  # the name dialog
    [[ -n $name_dialog ]] && wait_until_gone "$name_dialog"
    sleep 1
    import -window root "$build/package_test_result_screenshot.png"
    xdotool mousemove --sync $((X + 25)) $((Y + 9)) click 1
    sleep 0.5
    xdotool key Up Return  # Выход
  fi
  for _ in $(seq 50); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.2; done
  kill "$game_pid" 2>/dev/null || true
  wait "$game_pid" 2>/dev/null || true
  game_pid=

  check "«Закончить» shows the box with the total" test -n "$box"
  check "the name dialog follows the box" test -n "$name_dialog"
  results_key=$(sed -n 's/^ResultsKey:STRING=//p' "$build/CMakeCache.txt")
  table=$(python3 - "$data/result.21" "$results_key" <<'PY' 2>&1 || true
import base64, sys
data = open(sys.argv[1], "rb").read()
key = base64.b64encode(sys.argv[2].encode())
s = list(range(256)); j = 0
for i in range(256):
    j = (j + s[i] + key[i % len(key)]) % 256
    s[i], s[j] = s[j], s[i]
i = j = 0; out = bytearray()
for byte in data:
    i = (i + 1) % 256; j = (j + s[i]) % 256
    s[i], s[j] = s[j], s[i]
    out.append(byte ^ s[(s[i] + s[j]) % 256])
sys.stdout.write(out.decode("utf-8"))
PY
  )
  echo "the player's results table: $(printf '%q' "$table")"
  check "the result lands in the player's data folder as name=total" \
    grep -qE $'^Tester=[1-9][0-9]*\r$' <<< "$table"
  check "the data folder has mode 0700" test "$(stat -c %a "$data" 2>/dev/null)" = 700
  check "the result belongs to the player" \
    test "$(stat -c %U "$data/result.21" 2>/dev/null)" = "$player_name"
  statistics=$(cat "$data/statistics.21" 2>/dev/null || true)
  echo "the player's statistics: $(printf '%q' "$statistics")"
  check "the game ended is counted in the player's statistics" \
    grep -qx $'games 1\r' <<< "$statistics"
  check "the statistics belong to the player" \
    test "$(stat -c %U "$data/statistics.21" 2>/dev/null)" = "$player_name"
  listing > "$work/after"
  written=$(diff "$work/before" "$work/after" || true)
  check "a played game wrote nothing inside the installed tree${written:+: $written}" \
    test -z "$written"
fi

# --- The same package again ---------------------------------------------------------------------
# A second build tree in another folder, configured as a player or a distribution would (only the
# settings that change what the programs do or how they are compiled are carried over), builds
# only what the package holds, and cpack runs there a second or more after the first package was
# made. Same commit, same bytes: file times come from SOURCE_DATE_EPOCH (the last commit's when
# unset), no folder or time of the build may reach a program, a picture or an archive.
echo "--- reproducible"
second="$work/again"
cache_value() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
settings=()
for name in CMAKE_BUILD_TYPE CMAKE_CXX_COMPILER CMAKE_CXX_FLAGS CMAKE_EXE_LINKER_FLAGS ResultsKey \
            SaveKey VIMBO21_SITE VIMBO21_EMAIL VIMBO21_COPYRIGHT VIMBO21_HARDEN; do
  settings+=("-D$name=$(cache_value "$name")")
done
sleep 1
if cmake -S "$here/.." -B "$second" -G Ninja "${settings[@]}" -DVIMBO21_BUILD_TESTS=OFF \
     -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON > "$work/again.log" 2>&1 &&
   cmake --build "$second" --target vimbo21-installed vimbo21-skincheck game_skins \
     packaging_files >> "$work/again.log" 2>&1 &&
   (cd "$second" && cpack -G DEB) >> "$work/again.log" 2>&1; then
  pass "a second tree builds the package"
else
  fail "a second tree builds the package"; tail -30 "$work/again.log" >&2
fi
for extension in deb ddeb; do
  [[ $extension == deb ]] && name_suffix= || name_suffix=-dbgsym
  first_file=$(package_file "$(dirname "$deb")" "$name_suffix" $extension)
  second_file=$(package_file "$second" "$name_suffix" $extension)
  echo "  $(sha256sum "$first_file")"
  echo "  $(sha256sum "$second_file" 2>&1)"
  if cmp "$first_file" "$second_file"; then
    pass "$(basename "$first_file") is the same, byte for byte, from both trees"
  else
    fail "$(basename "$first_file") is the same, byte for byte, from both trees"
    diff <(dpkg-deb -c "$first_file") <(dpkg-deb -c "$second_file") >&2 || true
  fi
done

# Warnings are errors only when asked: a newer compiler's new warning must not fail a player's
# build, while our own builds (scripts/test.sh, CI) keep failing on one.
werror_in() { grep -c -e '-Werror\b' "$1/compile_commands.json" || true; }
check "a default configure compiles nothing with -Werror" test "$(werror_in "$second")" -eq 0
if [[ $(cache_value VIMBO21_WERROR) == ON ]]; then
  compiles=$(grep -c '"command"' "$build/compile_commands.json")
  check "VIMBO21_WERROR=ON compiles everything with -Werror" \
    test "$(werror_in "$build")" -eq "$compiles"
fi

echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
