#!/usr/bin/env bash
# Runs a program as a screen reader meets it: its own session bus with the accessibility bus on
# it, a virtual X display, and Qt's accessibility bridge switched on.
#   with_accessibility_bus.sh PROGRAM [ARGUMENTS...]
set -euo pipefail
[[ $# -ge 1 ]] || { echo "usage: $0 PROGRAM [ARGUMENTS...]" >&2; exit 2; }
exec dbus-run-session -- bash -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  launcher=$!
  trap "kill $launcher 2>/dev/null" EXIT
  QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 xvfb-run -a "$@"
' bash "$@"
