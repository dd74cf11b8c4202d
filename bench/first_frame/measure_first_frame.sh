#!/bin/bash
# The time from starting the program to its first painted frame: the program
# runs under its own Xvfb with a small preloaded shim that notes the moment of
# the first xcb_shm_put_image (the first frame sent to the X server). Runs it
# RUNS times (default 20) and prints each time and the median, in ms.
#
#   bash bench/first_frame/measure_first_frame.sh [build/bin/kelmora]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "${1:-$here/../../build/bin/kelmora}")
runs=${RUNS:-20}
work=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT

cc -O2 -shared -fPIC -o "$work/shim.so" "$here/first_frame_shim.c" -ldl

display=:$((RANDOM % 400 + 500))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do
  xdpyinfo -display "$display" >/dev/null 2>&1 && break
  sleep 0.1
done

# The program's current folder holds no banner file.
cd "$work"
times=()
for run in $(seq "$runs"); do
  stamp="$work/frame.$run"
  start=$(date +%s%N)
  DISPLAY=$display QT_QPA_PLATFORM=xcb LD_PRELOAD="$work/shim.so" \
    KELMORA_FIRST_FRAME_FILE="$stamp" "$program" >/dev/null 2>&1 &
  pid=$!
  for _ in $(seq 200); do
    [ -s "$stamp" ] && break
    sleep 0.02
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if [ -s "$stamp" ]; then
    ms=$(( ($(cat "$stamp") - start) / 1000000 ))
    times+=("$ms")
    echo "run $run: $ms ms"
  else
    echo "run $run: no frame within 4 s"
  fi
done
[ ${#times[@]} -gt 0 ] || exit 1
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
echo "median of ${#sorted[@]} runs: ${sorted[$(( ${#sorted[@]} / 2 ))]} ms (min ${sorted[0]}, max ${sorted[-1]})"
