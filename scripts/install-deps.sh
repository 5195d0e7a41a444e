#!/usr/bin/env bash
# Installs the Debian 12 packages that building, playing and testing need, only those missing.
# Works as root and, for another user, through sudo.
#   install-deps.sh          everything
#   install-deps.sh --play   only what building and playing need
set -euo pipefail

with_tests=1
case "${1:-}" in
  "") ;;
  --play) with_tests=0 ;;
  *) echo "usage: $0 [--play]" >&2; exit 2 ;;
esac

# Building and playing.
packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libgl-dev libinih-dev zlib1g-dev
  libfontconfig-dev
  # The cues: Qt 6.4's sound effects play through PulseAudio's client library (a dependency of
  # libqt6multimedia6, which also brings the FFmpeg and GStreamer back ends), to PulseAudio or
  # to PipeWire's PulseAudio server.
  qt6-multimedia-dev libpulse0
  fonts-liberation2 fonts-dejavu-core
  # The translation check (scripts/check-translations.sh), which a translator runs without a test
  # build.
  python3
)
# The tests and benchmarks, the format check, the fuzz targets (clang with its libFuzzer and
# sanitizer runtimes), the package's checks (lintian, hardening-check of devscripts, the desktop
# validators) and the game started on a virtual screen, with a window manager and the screen
# reader Orca; a private sound server with a null sink, and its recorder, for the cues.
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev clang-format clang libclang-rt-14-dev
  lintian devscripts desktop-file-utils appstream dpkg-dev file man-db
  xvfb xauth x11-utils xdotool imagemagick
  dbus-daemon at-spi2-core orca speech-dispatcher openbox
  pulseaudio pulseaudio-utils
)
[[ $with_tests -eq 1 ]] && packages+=("${test_packages[@]}")

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

if [[ $(id -u) -eq 0 ]]; then
  as_root=()
else
  as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
