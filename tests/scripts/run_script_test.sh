#!/usr/bin/env bash
# The README's run command without a graphical session: scripts/run.sh says
# that the program needs one and stops before it installs or builds anything;
# with a session, or with a Qt platform that needs no display server, it goes
# on. The copy of run.sh runs beside a setup.sh that only tells that it ran.
# Usage: run_script_test.sh <source folder>
set -uo pipefail
source_folder=$(realpath -- "$1")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/scripts"
cp "$source_folder/scripts/run.sh" "$work/scripts/run.sh"
cat >"$work/scripts/setup.sh" <<'STUB'
echo "setup ran"
exit 42
STUB

failures=0
# display, Wayland display, QT_QPA_PLATFORM ("-" unset), goes on
cases=(
  "- - - no"
  "- - xcb no"
  "- - wayland no"
  "- - wayland;xcb no"
  "- - wayland-egl:option no"
  ":0 - - yes"
  "- wayland-0 - yes"
  "- - offscreen yes"
  "- - vnc:size=800x600 yes"
  "- - offscreen;xcb yes"
  "- - xcb;offscreen yes"
)
for c in "${cases[@]}"; do
  read -r display wayland platform goes_on <<<"$c"
  environment=(-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
  [[ $display != - ]] && environment+=("DISPLAY=$display")
  [[ $wayland != - ]] && environment+=("WAYLAND_DISPLAY=$wayland")
  [[ $platform != - ]] && environment+=("QT_QPA_PLATFORM=$platform")
  status=0
  output=$(env "${environment[@]}" bash "$work/scripts/run.sh" 2>&1) || status=$?
  if [[ $goes_on == yes ]]; then
    if [[ $status -ne 42 || $output != *"setup ran"* ]]; then
      echo "FAILED ($c): stopped with status $status: $output" >&2
      failures=$((failures + 1))
    fi
  elif [[ $status -ne 1 || $output == *"setup ran"* ||
    $output != *"needs a graphical session (X11 or"* ]]; then
    echo "FAILED ($c): status $status: $output" >&2
    failures=$((failures + 1))
  fi
done
[[ $failures -eq 0 ]] && echo "all ${#cases[@]} cases passed"
exit $((failures > 0))
