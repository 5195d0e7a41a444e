# Sourced by the package's checks: a virtual screen, and the game's window on it.

# start_virtual_screen WORK_FOLDER: starts Xvfb, sets xvfb_pid and exports DISPLAY; exits the
# script when the screen does not come up.
start_virtual_screen() {
  local work=$1
  exec 3> "$work/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  exec 3>&-
  for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
  DISPLAY=":$(head -1 "$work/display")"
  [[ $DISPLAY != ":" ]] || { cat "$work/xvfb.log" >&2; echo "FAILED: Xvfb did not start" >&2; exit 1; }
  export DISPLAY
}

# wait_for_game_window GAME_PID: prints the id of the visible window named "Vimbo 21" (the main
# window, or a box of the game's), or nothing when none came within 30 s or the game ended.
wait_for_game_window() {
  local game_pid=$1 window=
  for _ in $(seq 150); do
    window=$(xdotool search --onlyvisible --name '^Vimbo 21$' 2>/dev/null | head -1 || true)
    [[ -n $window ]] && break
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.2
  done
  echo "$window"
}
