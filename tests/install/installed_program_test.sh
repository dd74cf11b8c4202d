#!/usr/bin/env bash
# The installed program: installs the build into a temporary prefix and starts
# the installed program from another folder, with the probe library
# (installed_program_probe.cpp) using it. Its glyphs must be drawn in the
# bundled symbol font, and "Nyomtat" must print the chart, in that font, to a
# PDF file in the documents folder, with the installed print module.
# Usage: installed_program_test.sh <build folder> <probe library>
#          <module folder in the prefix> <data folder in the prefix>
set -euo pipefail
build=$(realpath -- "$1")
probe=$(realpath -- "$2")
module_folder=$3
data_folder=$4

fail() {
  echo "FAILED: $*" >&2
  exit 1
}
[[ -f $probe ]] || fail "no probe library $probe"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
# cmake --install writes the list of what it installed into the build folder:
# the list of the user's own installation is put back.
manifest=$build/install_manifest.txt
if [[ -f $manifest ]]; then cp -p "$manifest" "$work/manifest"; fi
cmake --install "$build" --prefix "$prefix" >/dev/null
if [[ -f $work/manifest ]]; then cp -p "$work/manifest" "$manifest"; else rm -f "$manifest"; fi

home=$work/home
mkdir -p "$home/Documents" "$work/elsewhere"
cd "$work/elsewhere"

# No printer: CUPS is asked at a socket that does not exist. The probe ends
# the program; the time limit only keeps a broken probe from hanging.
status=0
output=$(timeout 60 env HOME="$home" XDG_CONFIG_HOME="$home/.config" CUPS_SERVER="$work/no-cups" \
  QT_QPA_PLATFORM=offscreen LD_PRELOAD="$probe" "$prefix/bin/kelmora") || status=$?
echo "$output"
[[ $status -eq 0 ]] || fail "the installed program ended with status $status"

expect_line() {
  grep -qxF -- "$1" <<<"$output" || fail "no line \"$1\""
}

expect_line "glyph-face: Astro Symbols"
expect_line "print-module: $prefix/$module_folder/kelmora_print.so"
shopt -s nullglob
pdfs=("$home"/Documents/Kelmora-*.pdf)
[[ ${#pdfs[@]} -eq 1 ]] || fail "expected one PDF in the documents folder, found ${#pdfs[@]}"
grep -qF -- "message: " <<<"$output" || fail "no message after the print"
grep -F -- "message: " <<<"$output" | grep -qF -- "${pdfs[0]}" || fail "the message names no PDF"
[[ $(head -c 5 "${pdfs[0]}") == "%PDF-" ]] || fail "${pdfs[0]} is no PDF"
grep -aq "AstroSymbols" "${pdfs[0]}" || fail "the PDF has no Astro Symbols font"
grep -qxF "Exec=\"$prefix/bin/kelmora\"" "$prefix/$data_folder/applications/kelmora.desktop" ||
  fail "the desktop entry does not start the installed program"
echo "OK"
