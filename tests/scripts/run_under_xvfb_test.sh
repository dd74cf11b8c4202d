#!/usr/bin/env bash
# tests/support/run_under_xvfb.sh, the tests' own X server: a call with no
# program is refused. Then, in mount and network namespaces of this test's
# own, beside displays seen only through a socket file (:0), a lock file
# (:1) and an abstract socket (:2): the program, from a folder whose name
# holds "=", a blank and "$", gets a display of its own that answers as an
# X server (:3) and shows no socket or lock file while it runs, and its
# arguments as they are ("=" in them too); its status is the script's, and
# the other displays' files and sockets are as they were; two runs side by side
# get two displays; a TERM, INT or HUP sent to the script reaches the
# program and ends the script while the program still runs, a KILL of the
# script alone still ends its server; no run leaves a file in TMPDIR or a
# server behind.
# Usage: run_under_xvfb_test.sh <run_under_xvfb.sh>
set -uo pipefail
script=$(realpath -- "$1")

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

status=0
output=$(bash "$script" 2>&1) || status=$?
[[ $status -eq 2 && $output == *usage* ]] ||
  fail "a call with no program gave status $status: $output"

namespaces=()
for candidate in "unshare --mount --net" "unshare --user --map-root-user --mount --net"; do
  read -ra command <<<"$candidate"
  if "${command[@]}" true 2>/dev/null; then
    namespaces=("${command[@]}")
    break
  fi
done
if [[ ${#namespaces[@]} -eq 0 ]]; then
  echo "SKIPPED: this machine makes no private mount and network namespaces"
  exit 77
fi

# Sockets for the checks: "listen file|abstract <name>" says "ready" once it
# accepts connections and accepts them until it is ended; "connect
# file|abstract <name>" succeeds if something accepts; "x <number>"
# succeeds if an X server answers a connection on that display.
helper='
import socket, sys
command, s = sys.argv[1], socket.socket(socket.AF_UNIX)
s.settimeout(30)
if command == "x":
    s.connect("\0/tmp/.X11-unix/X" + sys.argv[2])
    s.sendall(b"l\0\x0b\0\0\0\0\0\0\0\0\0")
    sys.exit(0 if s.recv(1) == b"\x01" else 1)
address = ("\0" if sys.argv[2] == "abstract" else "") + sys.argv[3]
if command == "connect":
    try:
        s.connect(address)
    except OSError:
        sys.exit(1)
    sys.exit(0)
s.bind(address)
s.listen()
s.settimeout(None)
print("ready", flush=True)
while True:
    s.accept()[0].close()
'

in_namespaces() {
  set -uo pipefail
  fail() {
    echo "FAILED: $*" >&2
    exit 1
  }
  # waits_for <what> <command...>: until the command succeeds; the limit
  # only keeps a broken script from hanging the test.
  waits_for() {
    local what=$1 tries
    shift
    for ((tries = 0; tries < 600; tries++)); do
      "$@" && return 0
      sleep 0.05
    done
    fail "$what never happened"
  }
  py() { /usr/bin/python3 -c "$helper" "$@"; }
  x_gone() { ! py x "$1" 2>/dev/null; }

  # This /tmp is the namespaces' own; the script is read through the file
  # it was opened as (fd 7), wherever the source folder is.
  mount -t tmpfs tmpfs /tmp || fail "no /tmp of its own"
  mkdir -m 1777 /tmp/.X11-unix
  export TMPDIR=/tmp/tmpdir
  mkdir "$TMPDIR"
  dir=/tmp/test
  mkdir "$dir"
  run=(env --default-signal=INT,QUIT bash /proc/self/fd/7)

  # listen <file|abstract> <name>: another display's socket, until the end,
  # when every program waiting for its release is released too.
  listeners=()
  trap 'kill "${listeners[@]}" 2>/dev/null; touch "$dir"/release-{TERM,INT,HUP,KILL}' EXIT
  listen() {
    local from ready
    exec {from}< <(exec /usr/bin/python3 -c "$helper" listen "$1" "$2")
    listeners+=($!)
    read -r ready <&"$from"
    [[ $ready == ready ]] || fail "no listener at $2"
  }
  listen file /tmp/.X11-unix/X0
  printf '%10d\n' 99999 >/tmp/.X1-lock
  listen abstract /tmp/.X11-unix/X2
  local socket_file
  socket_file=$(stat -c %i /tmp/.X11-unix/X0)

  # A display of its own, which answers, and for which no socket or lock
  # file shows while the program runs. The program, in a folder whose name
  # holds "=", a blank and "$", gets its arguments as they are; its status
  # is the script's.
  local folder="$dir/x=y \$z"
  mkdir "$folder"
  cat >"$folder/program" <<'PROGRAM'
#!/bin/bash
echo "$DISPLAY" >"$TEST_DIR/own"
printf '[%s]' "$@" >"$TEST_DIR/arguments"
number=${DISPLAY#:}
for file in "/tmp/.X11-unix/X$number" "/tmp/.X$number-lock"; do
  if [[ -e $file || -L $file ]]; then echo "$file" >>"$TEST_DIR/files"; fi
done
/usr/bin/python3 -c "$HELPER" x "$number" && exit 3
PROGRAM
  chmod +x "$folder/program"
  local status=0
  TEST_DIR=$dir HELPER=$helper "${run[@]}" "$folder/program" a=b -c 'x y' '$z' || status=$?
  [[ $status -eq 3 ]] || fail "the program on its own display ended with $status"
  [[ $(<"$dir/own") == :3 ]] || fail "the program had display $(<"$dir/own"), not :3"
  [[ $(<"$dir/arguments") == '[a=b][-c][x y][$z]' ]] ||
    fail "the program had the arguments $(<"$dir/arguments")"
  [[ ! -e $dir/files ]] || fail "while the program ran, its display had $(<"$dir/files")"
  [[ -S /tmp/.X11-unix/X0 && $(stat -c %i /tmp/.X11-unix/X0) == "$socket_file" ]] ||
    fail "the socket file of display :0 was replaced or removed"
  py connect file /tmp/.X11-unix/X0 || fail "display :0 no longer takes connections through its file"
  [[ $(</tmp/.X1-lock) == "     99999" ]] || fail "the lock file of display :1 changed"
  py connect abstract /tmp/.X11-unix/X2 || fail "display :2 no longer takes connections"
  x_gone 3 || fail "the server of display :3 outlived the script"

  # Side by side: each program holds its display until the other has one.
  local name pid pids=()
  for name in left right; do
    "${run[@]}" bash -c '
      /usr/bin/python3 -c "$2" x "${DISPLAY#:}" || exit 1
      echo "$DISPLAY" >"$0/$1"
      for ((tries = 0; tries < 600; tries++)); do
        [[ -s $0/left && -s $0/right ]] && exit 0
        sleep 0.05
      done
      exit 1' "$dir" "$name" "$helper" &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do
    wait "$pid" || fail "a run side by side failed"
  done
  [[ $(<"$dir/left") != "$(<"$dir/right")" ]] || fail "two runs side by side shared $(<"$dir/left")"

  # Signals. The program records what reached it and runs on until released.
  local signal number display
  for signal in TERM INT HUP KILL; do
    number=$(kill -l "$signal")
    "${run[@]}" bash -c '
      for s in TERM INT HUP; do trap "echo $s >\"$0/got-$1\"" "$s"; done
      echo "$DISPLAY" >"$0/display-$1.new"
      mv "$0/display-$1.new" "$0/display-$1"
      until [[ -e $0/release-$1 ]]; do sleep 0.05; done' "$dir" "$signal" &
    pid=$!
    waits_for "the program's start under $signal" test -e "$dir/display-$signal"
    display=$(<"$dir/display-$signal")
    kill -s "$signal" "$pid"
    waits_for "the end of the script after $signal" eval '! kill -0 '"$pid"' 2>/dev/null'
    status=0
    wait "$pid" || status=$?
    [[ $status -eq $((128 + number)) ]] || fail "after $signal the script ended with $status"
    [[ ! -e $dir/release-$signal ]] || fail "the program was released before the script ended"
    if [[ $signal == KILL ]]; then
      waits_for "the end of the server after KILL" x_gone "${display#:}"
    else
      x_gone "${display#:}" || fail "the server outlived the script after $signal"
      waits_for "$signal reaching the program" test -e "$dir/got-$signal"
      [[ $(<"$dir/got-$signal") == "$signal" ]] || fail "the program got $(<"$dir/got-$signal"), not $signal"
    fi
    touch "$dir/release-$signal"
  done

  local left
  left=$(ls -A "$TMPDIR")
  [[ -z $left ]] || fail "runs left in TMPDIR: $left"
  echo "OK"
}

exec 7<"$script"
"${namespaces[@]}" bash -c "$(declare -f in_namespaces); helper=\$1; in_namespaces" bash "$helper"
