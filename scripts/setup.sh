#!/usr/bin/env bash
# Installs every Debian package that the build, the table generators, the
# symbol-font build and the tests need. Quick when everything is present.
set -euo pipefail

PACKAGES=(
  # build
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-multimedia-dev qt6-translations-l10n
  # media decoding for the player (Qt Multimedia goes through GStreamer)
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-libav
  # tests and benchmarks (the dialogs' X11 test runs under Xvfb and reads
  # the X server through xcb)
  libgtest-dev libgmock-dev libbenchmark-dev poppler-utils xvfb libxcb1-dev
  # table generation (not part of the default build)
  libnova-dev liberfa-dev
  # bundled symbol font and the text fonts the windows ask for
  # (fonts-liberation 1.x: its Sans Narrow stands in for the dialog face)
  python3 python3-fonttools fonts-symbola fonts-dejavu-core fonts-liberation
  fontconfig
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
