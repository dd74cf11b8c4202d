#!/usr/bin/env bash
# Runs a program on Qt's xcb platform against an X server of its own: an
# Xvfb (no window manager) that listens only on the abstract socket of its
# display, so that it makes and replaces no file in /tmp/.X11-unix, where
# another display (another network namespace's, say) may show only its
# socket file. A display number that has a socket or lock file is left to
# its owner; one whose abstract socket is taken (by a run beside this one)
# makes the server fail, and the next number is tried, so runs side by side
# never share a display. The server is stopped however the program ends,
# and ends with this script even when the script is killed; the program's
# status is the script's. A TERM, INT or HUP sent to the script is passed
# on to the program, and the script ends at once.
# Usage: run_under_xvfb.sh <program> [arguments...]
set -uo pipefail

if (($# == 0)); then
  echo "usage: run_under_xvfb.sh <program> [arguments...]" >&2
  exit 2
fi

server=
program=
stop_server() {
  if [[ -n $server ]]; then
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null
    server=
  fi
}
trap stop_server EXIT
# on_signal <signal> <status>
on_signal() {
  trap - "$1"
  if [[ -n $program ]]; then kill -s "$1" "$program" 2>/dev/null; fi
  exit "$2"
}
trap 'on_signal HUP 129' HUP
trap 'on_signal INT 130' INT
trap 'on_signal TERM 143' TERM

# Each try starts Xvfb on the next number with no file of a display; the
# server writes the number to the pipe once it accepts connections, and a
# server that fails to start closes the pipe unwritten.
display=
failed=0
for ((number = 0; number < 65536 && failed < 16; number++)); do
  socket=/tmp/.X11-unix/X$number
  lock=/tmp/.X$number-lock
  if [[ -e $socket || -L $socket || -e $lock || -L $lock ]]; then continue; fi
  exec {from_server}< <(exec setpriv --pdeathsig TERM -- Xvfb ":$number" -displayfd 3 \
    -nolisten tcp -nolisten unix -screen 0 1280x1024x24 3>&1 1>&2)
  server=$!
  read -r display <&"$from_server"
  exec {from_server}<&-
  if [[ $display == "$number" ]]; then break; fi
  display=
  wait "$server" 2>/dev/null
  server=
  failed=$((failed + 1))
done
if [[ -z $display ]]; then
  echo "run_under_xvfb: Xvfb did not start" >&2
  exit 1
fi

# A program started in the background would ignore INT and QUIT. env reads
# every word holding "=" before the command as a variable, so the program
# and its arguments reach it only after a shell of its own, which starts
# them as they are.
env --default-signal=INT,QUIT DISPLAY=":$display" QT_QPA_PLATFORM=xcb \
  bash -c 'exec -- "$@"' bash "$@" <&0 &
program=$!
status=0
wait "$program" || status=$?
program=
exit "$status"
