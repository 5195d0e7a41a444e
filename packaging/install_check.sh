#!/usr/bin/env bash
# Installs the game's Debian package with apt; as an ordinary user, checks the default skins with
# the installed skin checker, reads the Russian manual page, starts the game without a screen
# (one line and status 1) and on a virtual screen (its window appears); then removes and purges
# the package.
#   install_check.sh [PACKAGE.deb]     (default: the one vimbo21_*.deb in build/ or here)
# Run as root (or with sudo available). Exits non-zero on any failure.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"

deb=${1:-}
if [[ -z $deb ]]; then
  shopt -s nullglob
  found=(build/vimbo21_*.deb vimbo21_*.deb)
  shopt -u nullglob
  [[ ${#found[@]} -eq 1 ]] || { echo "give the package: found ${#found[@]} (${found[*]})" >&2; exit 1; }
  deb=${found[0]}
fi
deb=$(realpath "$deb")
if [[ $(id -u) -eq 0 ]]; then as_root=(); else as_root=(sudo); fi
apt() { DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get -y -qq "$@"; }

work=$(mktemp -d)
chmod 755 "$work"
xvfb_pid=
game_pid=
installed=0
cleanup() {
  [[ -n $game_pid ]] && kill "$game_pid" 2>/dev/null || true
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
  [[ $installed == 1 ]] && apt purge vimbo21 > /dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

echo "installing $deb"
apt install "$deb"
installed=1
[[ -x /usr/games/vimbo21 ]] || { echo "FAILED: no /usr/games/vimbo21 after install" >&2; exit 1; }

# The player: nobody when we are root, else ourselves.
home="$work/home"
mkdir -m 700 "$home" "$work/runtime"
if [[ $(id -u) -eq 0 ]]; then
  player=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  chown nobody:nogroup "$home" "$work/runtime"
else
  player=()
fi
as_player() { (cd "$home" && "${player[@]}" env -i PATH=/usr/games:/usr/bin:/bin HOME="$home" \
  XDG_RUNTIME_DIR="$work/runtime" LANG=C.UTF-8 "$@"); }

# The skin makers' checker, on the PATH of every user, accepts both installed skins.
skins=0
for skin in /usr/share/games/vimbo21/*.skn; do
  verdict=$(as_player vimbo21-skincheck "$skin" 2>&1) || {
    echo "FAILED: the installed checker refuses $skin: $verdict" >&2; exit 1; }
  echo "ok: vimbo21-skincheck $skin: $verdict"
  skins=$((skins + 1))
done
[[ $skins -eq 2 ]] || { echo "FAILED: $skins installed skins, not 2" >&2; exit 1; }

if ! as_player man -L ru vimbo21 2>/dev/null | grep -q 'ОПИСАНИЕ'; then
  echo "FAILED: man -L ru vimbo21 shows no Russian manual page" >&2
  exit 1
fi
echo "ok: man -L ru vimbo21 shows the Russian manual page"

# Without a graphical session: one line on stderr, status 1, no core dump.
status=0
(ulimit -c unlimited && as_player env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM vimbo21 \
  > "$work/out" 2> "$work/err") || status=$?
cores=$(find "$home" -name 'core*')
echo "without a screen: status $status, stderr: $(cat "$work/err")"
if [[ $status -ne 1 || $(wc -l < "$work/err") -ne 1 || -s $work/out || -n $cores ]]; then
  echo "FAILED: without a screen the game must say so in one line and exit 1, without a core" >&2
  exit 1
fi
echo "ok: without a screen the game says so in one line and exits 1"

start_virtual_screen "$work"
display=$DISPLAY

"${player[@]}" env -i PATH=/usr/games:/usr/bin:/bin DISPLAY="$display" HOME="$home" \
  XDG_RUNTIME_DIR="$work/runtime" LANG=C.UTF-8 vimbo21 > "$work/game.log" 2>&1 &
game_pid=$!
window=$(wait_for_game_window "$game_pid")
if [[ -z $window ]]; then
  echo "FAILED: the installed game showed no window; its output:" >&2
  cat "$work/game.log" >&2
  exit 1
fi
if DISPLAY=$display xprop -id "$window" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_DIALOG
then
  echo "FAILED: the installed game shows a box instead of its main window (no skins?)" >&2
  exit 1
else
  echo "ok: the installed game's main window appears"
fi
kill "$game_pid"
wait "$game_pid" 2>/dev/null || true
game_pid=

apt remove vimbo21
# The package has no configuration files, so removing leaves nothing for purge to do, and apt
# no longer knows the name; purge only what dpkg still lists.
if [[ $(dpkg-query -W -f='${db:Status-Status}' vimbo21 2>/dev/null || true) == config-files ]]; then
  apt purge vimbo21
fi
installed=0
status=$(dpkg-query -W -f='${db:Status-Status}' vimbo21 2>/dev/null || true)
if [[ -n $status && $status != not-installed ]] || [[ -e /usr/games/vimbo21 ]]; then
  echo "FAILED: vimbo21 is still there after purge (status: $status)" >&2
  exit 1
fi
echo "ok: installed, started, removed and purged"
