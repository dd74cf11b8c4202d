#!/usr/bin/env bash
# Installs what is missing, builds and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."

# Whether Qt will look for a display server: its default platform does, and
# so do the X11 and Wayland ones named in QT_QPA_PLATFORM (a list of
# fallbacks, each with options after a colon); others, such as offscreen,
# need none.
needs_display_server() {
  local platforms platform
  IFS=';' read -ra platforms <<<"${QT_QPA_PLATFORM:-}"
  [ ${#platforms[@]} -eq 0 ] && return 0
  for platform in "${platforms[@]}"; do
    case "${platform%%:*}" in
      xcb | wayland*) ;;
      *) return 1 ;;
    esac
  done
  return 0
}

# The program is a desktop program: without a graphical session it cannot
# open its window, so say so before minutes of installing and building.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && needs_display_server; then
  cat >&2 <<'MESSAGE'
run: Kelmora is a desktop program and needs a graphical session (X11 or
Wayland), but neither DISPLAY nor WAYLAND_DISPLAY is set. Run this from a
terminal of a desktop session (or over ssh -X). Nothing was installed or built.
MESSAGE
  exit 1
fi

bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target kelmora
exec build/bin/kelmora "$@"
