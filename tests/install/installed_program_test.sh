#!/usr/bin/env bash
# The installed program: installs the build into temporary prefixes, given
# as an absolute folder, as a folder relative to the one the installation
# runs in, through a symbolic link and "..", and so with a staging root
# (DESTDIR); the desktop entry of each must name the installed program by its
# absolute path with no "." or ".." step, as the file system reaches it,
# without the staging root. Then removes the folder the relative installation
# ran from, as a build folder is removed, and starts the program by the path
# in that installation's entry, from another folder, with the probe library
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

work=$(realpath -- "$(mktemp -d)")
# cmake --install writes the list of what it installed into the build folder:
# the list of the user's own installation is put back.
manifest=$build/install_manifest.txt
if [[ -f $manifest ]]; then cp -p "$manifest" "$work/manifest"; fi
restore_manifest() {
  if [[ -f $work/manifest ]]; then cp -p "$work/manifest" "$manifest"; else rm -f "$manifest"; fi
}
trap 'restore_manifest; rm -rf "$work"' EXIT

# install_into <folder to run in> <staging root or ""> <prefix as given>:
# installs from that folder and gives the path of the program that the
# desktop entry names.
install_into() {
  (cd "$1" && DESTDIR=$2 cmake --install "$build" --prefix "$3" >/dev/null) ||
    fail "cmake --install with --prefix $3 failed"
  # Where the system put it: realpath follows a link before a "..", in the
  # staging root where there is one, which has none of the links outside.
  local folder
  if [[ -z $2 ]]; then
    folder=$(cd "$1" && realpath -m -- "$3")
  else
    folder=$(realpath -m -- "$2$(cd "$1" && pwd -P)/$3")
    folder=${folder#"$(realpath -- "$2")"}
  fi
  local entry=$2$folder/$data_folder/applications/kelmora.desktop
  [[ -f $entry ]] || fail "no desktop entry at $entry"
  local exec_line
  exec_line=$(grep -- '^Exec=' "$entry") || fail "no Exec line in $entry"
  [[ $exec_line =~ ^Exec=\"(/[^\"]*)\"$ ]] ||
    fail "the desktop entry of --prefix $3 does not name the program by an absolute path: $exec_line"
  local program=${BASH_REMATCH[1]}
  [[ $program == "$folder/bin/kelmora" ]] ||
    fail "the desktop entry of --prefix $3 names $program, not $folder/bin/kelmora"
  [[ -x $2$program ]] || fail "$2$program is no program"
  echo "$program"
}
mkdir -p "$work/installer" "$work/build/sub" "$work/deep/folder"
ln -s "$work/deep/folder" "$work/installer/link"
install_into "$work/installer" "" "$work/absolute" >/dev/null
install_into "$work/installer" "$work/staging" ../staged >/dev/null
[[ ! -e $work/staged ]] || fail "the staged installation put files outside its staging root"
# Through the link, ".." is the parent of the folder it names.
install_into "$work/installer" "" link/../linked >/dev/null
[[ -x $work/deep/linked/bin/kelmora && ! -e $work/installer/linked ]] ||
  fail "the installation through link/.. is not in the link's parent folder"
[[ $(install_into "$work/installer" "$work/staging" link/../staged-linked) == \
  "$work/installer/staged-linked/bin/kelmora" ]] || fail "a link outside the staging root was followed"
# From a folder of a build folder that is then removed.
program=$(install_into "$work/build/sub" "" ../../prefix)
rm -rf "$work/build"
prefix=$work/prefix

home=$work/home
mkdir -p "$home/Documents" "$work/elsewhere"
cd "$work/elsewhere"

# No printer: CUPS is asked at a socket that does not exist. The probe ends
# the program; the time limit only keeps a broken probe from hanging.
status=0
output=$(timeout 60 env HOME="$home" XDG_CONFIG_HOME="$home/.config" CUPS_SERVER="$work/no-cups" \
  QT_QPA_PLATFORM=offscreen LD_PRELOAD="$probe" "$program") || status=$?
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
echo "OK"
