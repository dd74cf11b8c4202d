#!/bin/bash
# The time from starting a program to its first painted frame, for Kelmora
# and for a bare Qt Widgets window of the same size (bare_window.cpp), timed
# alternately in one run so that both meet the same machine load. Each runs
# under one Xvfb with a small preloaded shim that notes the moment of the
# first xcb_shm_put_image (the first frame sent to the X server). Prints each
# time, both medians and their ratio.
#
#   bash bench/first_frame/measure_first_frame.sh [build/bin/kelmora [bare window]]
#
# RUNS (default 11) runs of each. The bare window is taken from the build's
# bin/ (built with -DKELMORA_BUILD_BENCH=ON) or else compiled here.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "${1:-$here/../../build/bin/kelmora}")
runs=${RUNS:-11}
work=$(mktemp -d)
xvfb=
trap '[ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT

bare=${2:-$(dirname "$program")/first_frame_bare_window}
if [ ! -x "$bare" ]; then
  bare="$work/bare_window"
  c++ -O2 -std=c++20 -fPIC -o "$bare" "$here/bare_window.cpp" \
    $(pkg-config --cflags --libs Qt6Widgets)
fi
bare=$(realpath "$bare")

cc -O2 -shared -fPIC -o "$work/shim.so" "$here/first_frame_shim.c" -ldl

display=:$((RANDOM % 400 + 500))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do
  xdpyinfo -display "$display" >/dev/null 2>&1 && break
  sleep 0.1
done

# One start of the program $2 (labelled $1); prints the time to its first
# frame in ms, or nothing when no frame came within 4 s.
first_frame_ms() {
  local stamp="$work/frame" start pid
  rm -f "$stamp"
  start=$(date +%s%N)
  DISPLAY=$display QT_QPA_PLATFORM=xcb LD_PRELOAD="$work/shim.so" \
    KELMORA_FIRST_FRAME_FILE="$stamp" "$1" >/dev/null 2>&1 &
  pid=$!
  for _ in $(seq 200); do
    [ -s "$stamp" ] && break
    sleep 0.02
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if [ -s "$stamp" ]; then echo $(( ($(cat "$stamp") - start) / 1000000 )); fi
}

median() { printf '%s\n' "$@" | sort -n | sed -n "$(( ($# + 1) / 2 ))p"; }

# The program's current folder holds no banner file.
cd "$work"
program_times=()
bare_times=()
for run in $(seq "$runs"); do
  # Alternate which of the two goes first, so neither always follows the other.
  if (( run % 2 )); then order=(program bare); else order=(bare program); fi
  for which in "${order[@]}"; do
    if [ "$which" = program ]; then ms=$(first_frame_ms "$program"); else ms=$(first_frame_ms "$bare"); fi
    if [ -z "$ms" ]; then
      echo "run $run, $which: no frame within 4 s"
      continue
    fi
    echo "run $run, $which: $ms ms"
    if [ "$which" = program ]; then program_times+=("$ms"); else bare_times+=("$ms"); fi
  done
done
[ ${#program_times[@]} -gt 0 ] && [ ${#bare_times[@]} -gt 0 ] || exit 1
program_median=$(median "${program_times[@]}")
bare_median=$(median "${bare_times[@]}")
echo "program: median of ${#program_times[@]} runs $program_median ms"
echo "bare Qt window: median of ${#bare_times[@]} runs $bare_median ms"
echo "ratio: $(awk -v p="$program_median" -v b="$bare_median" 'BEGIN { printf "%.2f", p / b }')"
