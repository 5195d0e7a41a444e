#!/usr/bin/env bash
# Checks the Debian package of the game as a player would get it:
#   package_test.sh BUILD_DIR [PACKAGE.deb]
# Without a package, makes one with `cpack -G DEB` in BUILD_DIR (which must be built). Then:
# lintian, the desktop entry and AppStream validators, the files and their modes in the package,
# the manual page, and the unpacked game started by an ordinary user under Xvfb. A screenshot
# of that run is left in BUILD_DIR/package_test_screenshot.png.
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
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
[[ -n $version ]] || { echo "no CPACK_PACKAGE_VERSION in $build/CPackConfig.cmake" >&2; exit 1; }
if [[ -z $deb ]]; then
  (cd "$build" && cpack -G DEB) > "$work/cpack.log" 2>&1 || { cat "$work/cpack.log" >&2; exit 1; }
  deb="$build/vimbo21_${version}_$(dpkg --print-architecture).deb"
fi
[[ -f $deb ]] || { echo "no package $deb" >&2; exit 1; }
echo "package: $deb"

echo "--- lintian"
check "lintian finds no error" lintian --fail-on error --info "$deb"

field() { dpkg-deb -f "$deb" "$1"; }
check "package name" test "$(field Package)" = vimbo21
check "package version is the project's ($version)" test "$(field Version)" = "$version"
check "section games" test "$(field Section)" = games
depends=$(field Depends)
echo "Depends: $depends"
check "depends on the Liberation fonts" grep -qw fonts-liberation2 <<< "$depends"
check "depends on Qt Widgets (shlibdeps)" grep -q 'libqt6widgets6' <<< "$depends"

# Every place that states the version must follow a release.
check "changelog's top entry is $version" \
  test "$(dpkg-parsechangelog -l "$here/changelog" -S Version)" = "$version"
check "metainfo lists release $version" \
  grep -q "<release version=\"$version\"" "$here/$app_id.metainfo.xml"
check "manual page's header names $version" grep -q "^\.TH .*\"Vimbo 21 $version\"" "$here/vimbo21.6"

echo "--- validators"
check "desktop entry is valid" desktop-file-validate "$here/$app_id.desktop"
check "metainfo is valid, pedantic" \
  appstreamcli validate --no-net --pedantic --explain "$here/$app_id.metainfo.xml"

# --- The files ---------------------------------------------------------------------------------
root="$work/root"
dpkg-deb -x "$deb" "$root"
usr="$root/usr"

expected=(
  games/vimbo21
  "share/games/vimbo21/Классика.skn" share/games/vimbo21/classic/color.ini
  share/games/vimbo21/classic/field.png share/games/vimbo21/classic/15.png
  "share/games/vimbo21/Полночь.skn" share/games/vimbo21/midnight/color.ini
  share/games/vimbo21/midnight/field.bmp share/games/vimbo21/midnight/lock.bmp
  "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml"
  share/man/man6/vimbo21.6.gz
  share/doc/vimbo21/copyright share/doc/vimbo21/changelog.gz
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

binary_type=$(file -b "$usr/games/vimbo21")
check "the game is a stripped executable" grep -q 'ELF.*, stripped' <<< "$binary_type"

# Modes: 0755 for folders and the game, 0644 for everything else.
bad_modes=$(cd "$root" && find . \( -type d ! -perm 0755 \) -o \
  \( -type f ! -path ./usr/games/vimbo21 ! -perm 0644 \) -o \
  \( -path ./usr/games/vimbo21 ! -perm 0755 \))
check "modes 0755 for folders and the game, 0644 for files${bad_modes:+ (wrong: $bad_modes)}" \
  test -z "$bad_modes"

man_errors=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$usr/share/man/man6/vimbo21.6.gz" 2>&1 >/dev/null)
check "manual page renders without warnings${man_errors:+: $man_errors}" test -z "$man_errors"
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
  if [[ -n $window ]]; then
    sleep 1
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool windowfocus --sync "$window" key F2
    sleep 0.5
    # Column 1's slots span x 114..187 and y 126..333 of the board, under a menu bar.
    xdotool mousemove --sync $((X + 150)) $((Y + 290)) click 1
    sleep 0.5
    xdotool mousemove --sync $((X + 25)) $((Y + 9)) click 1  # Игра
    sleep 0.5
    xdotool key Down Down Return  # Новая, Закончить
    sleep 1
    xdotool key Return  # the box with the total
    sleep 1
    xdotool type --delay 50 Tester
    xdotool key Return  # the name dialog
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
  listing > "$work/after"
  written=$(diff "$work/before" "$work/after" || true)
  check "a played game wrote nothing inside the installed tree${written:+: $written}" \
    test -z "$written"
fi

echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
