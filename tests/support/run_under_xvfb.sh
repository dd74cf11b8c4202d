#!/usr/bin/env bash
# Runs a program on Qt's xcb platform against an X server of its own: an
# Xvfb (no window manager) on a display that the server picks itself, so
# that programs run side by side never race for a display number. The
# server is stopped however the program ends; the program's status is the
# script's.
# Usage: run_under_xvfb.sh <program> [arguments...]
set -euo pipefail

work=$(mktemp -d)
server=
stop() {
  if [[ -n $server ]]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap stop EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# Xvfb writes the number of the display it took to the pipe once it accepts
# connections; a server that fails to start closes the pipe unwritten.
mkfifo "$work/display"
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$work/display" &
server=$!
display=
read -r display <"$work/display" || true
if [[ -z $display ]]; then
  echo "run_under_xvfb: Xvfb did not start" >&2
  exit 1
fi

status=0
DISPLAY=:$display QT_QPA_PLATFORM=xcb "$@" || status=$?
exit "$status"
