#!/usr/bin/env bash
# Runs a test program on a real X server (Xvfb) with a window manager
# (openbox), as a desktop user meets the windows: real key events through
# xdotool, frames and title bars drawn by the window manager.
#
#   tests/x11/run_under_x11.sh PROGRAM [ARGS...]
#
# ZUN_X11_SCREEN sets the screen (default 1920x1080x24).
set -euo pipefail
for tool in Xvfb xvfb-run xauth openbox xdotool; do
  command -v "$tool" >/dev/null || { echo "run_under_x11: $tool is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }
done
exec xvfb-run -a -s "-screen 0 ${ZUN_X11_SCREEN:-1920x1080x24} -nolisten tcp" bash -c '
  openbox >/dev/null 2>&1 &
  wm=$!
  # The window manager owns the screen before the first window maps.
  sleep 1
  QT_QPA_PLATFORM=xcb "$@"
  status=$?
  kill "$wm" 2>/dev/null || true
  exit $status
' run_under_x11 "$@"
