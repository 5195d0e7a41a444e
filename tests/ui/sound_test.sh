#!/usr/bin/env bash
# sound_test.sh TEST_PROGRAM: runs the cues' test against a private PulseAudio server of its own,
# with a null sink ("cues") whose monitor the test records, and ends the server it started.
# Then runs it once more with no sound server, where the game plays on and says so in one line
# on stderr. Exits 77 (skipped) when the server cannot start.
set -uo pipefail
program=$1
command -v pulseaudio >/dev/null && command -v parec >/dev/null ||
  { echo "skipped: pulseaudio and parec are needed (pulseaudio-utils)"; exit 77; }
dir=$(mktemp -d)
server_pid=
cleanup() {
  if [[ -n $server_pid ]]; then
    kill "$server_pid" 2>/dev/null
    wait "$server_pid" 2>/dev/null
  fi
  rm -rf "$dir"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$dir HOME=$dir PULSE_SERVER=unix:$dir/native
pulseaudio --daemonize=no -n --exit-idle-time=-1 --disallow-exit --use-pid-file=no \
  --load="module-null-sink sink_name=cues rate=44100 channels=2" \
  --load="module-native-protocol-unix socket=$dir/native auth-anonymous=1" \
  --load="module-always-sink" >"$dir/server.log" 2>&1 &
server_pid=$!
for _ in $(seq 100); do
  pactl info >/dev/null 2>&1 && break
  kill -0 "$server_pid" 2>/dev/null || break
  sleep 0.1
done
pactl info >/dev/null 2>&1 || { echo "skipped: the sound server did not start"; exit 77; }
"$program" || exit 1

# No sound server: the game plays on, and says so in one line on stderr.
VIMBO21_TEST_NO_SOUND_SERVER=1 PULSE_SERVER=unix:$dir/no-server \
  "$program" withoutASoundServerTheGamePlaysOnSilently 2>"$dir/stderr" || exit 1
lines=$(grep -c . "$dir/stderr" || true)
said=$(grep -c '^vimbo21: .*: playing without sound$' "$dir/stderr" || true)
if [[ $lines -ne 1 || $said -ne 1 ]]; then
  echo "FAILED: without a sound server, stderr was not the one line that says so:" >&2
  cat "$dir/stderr" >&2
  exit 1
fi
