#!/usr/bin/env bash
# The installed program: installs the build into temporary prefixes, given
# as an absolute folder, as a folder relative to the one the installation
# runs in, through a symbolic link and "..", and so with a staging root
# (DESTDIR), in folders whose names hold blanks, "$", ";", "=", quotes and
# a "[...]" across a "/", or a newline, tab and carriage return; the desktop
# entry of each, read as a desktop environment reads it, must hold one Exec
# line and the other lines of every other entry, and name the installed
# program by its absolute path with no "." or ".." step, as the file system
# reaches it, without the staging root. Then removes the folder the
# relative installation ran from, as a build folder is removed, and starts
# the program by that installation's entry, from another folder, with the
# probe library (installed_program_probe.cpp) using it. Its glyphs must be
# drawn in the bundled symbol font, and "Nyomtat" must print the chart, in
# that font, to a PDF file in the documents folder, with the installed print
# module.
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

# Names that a shell, env, a CMake list or a desktop entry would take apart
# if they were not handled whole. (CMake's own installation cannot take a
# "\".)
odd=' a;b$c[d/e]%f"g'\''h`i'
base=$work/'k l$m;n=o'

# The arguments of a desktop entry's Exec value into `arguments`, as a
# desktop environment takes them: first the key file's escapes (a string
# value holds no control character as it is), then "%%"
# for a percent sign (no other field code is expected here), then the
# quoting rules, by which a blank parts arguments and, inside double quotes,
# a backslash escapes " ` $ and \, which may stand there only so escaped.
# Fails on anything those rules do not allow.
exec_arguments() {
  local value=$1 text="" argument="" c i quoted=0 started=0
  for ((i = 0; i < ${#value}; i++)); do
    c=${value:i:1}
    if [[ $c == '\' ]]; then
      i=$((i + 1))
      case ${value:i:1} in
        s) c=' ' ;;
        n) c=$'\n' ;;
        t) c=$'\t' ;;
        r) c=$'\r' ;;
        '\') c='\' ;;
        *) return 1 ;;
      esac
    elif [[ $c == % ]]; then
      i=$((i + 1))
      [[ ${value:i:1} == % ]] || return 1
    elif [[ $c == [[:cntrl:]] ]]; then
      return 1
    fi
    text+=$c
  done
  arguments=()
  for ((i = 0; i < ${#text}; i++)); do
    c=${text:i:1}
    if ((quoted)); then
      if [[ $c == '"' ]]; then
        quoted=0
        continue
      elif [[ $c == '\' ]]; then
        i=$((i + 1))
        c=${text:i:1}
        case $c in '"' | '`' | '$' | '\') ;; *) return 1 ;; esac
      elif [[ $c == '`' || $c == '$' ]]; then
        return 1
      fi
    elif [[ $c == '"' ]]; then
      quoted=1
      started=1
      continue
    elif [[ $c == ' ' ]]; then
      ((started)) && arguments+=("$argument")
      argument=""
      started=0
      continue
    else
      case $c in
        [[:space:]] | "'" | '\' | '>' | '<' | '~' | '|' | '&' | ';' | '$' | '*' | '?' | '#' | '(' | ')' | '`')
          return 1
          ;;
      esac
    fi
    argument+=$c
    started=1
  done
  ((!quoted)) || return 1
  ((!started)) || arguments+=("$argument")
}

# install_into <folder to run in> <staging root or ""> <prefix as given>
#   [<program the entry must name>]: installs from that folder; the desktop
# entry must name the given program, by default the one the installation put
# where the system reaches it: realpath follows a link before a "..", in the
# staging root where there is one, which has none of the links outside.
# Leaves the arguments of the entry's Exec in `arguments`.
install_into() {
  (cd "$1" && DESTDIR=$2 cmake --install "$build" --prefix "$3" >/dev/null) ||
    fail "cmake --install with --prefix $3 failed"
  local prefix=$3
  [[ $prefix == /* ]] || prefix=$(cd "$1" && pwd -P)/$prefix
  local entry=$2$prefix/$data_folder/applications/kelmora.desktop
  [[ -f $entry ]] || fail "no desktop entry at $entry"
  local program=${4-}
  if [[ -z $program ]]; then
    program=$(realpath -m -- "$2$prefix")
    [[ -z $2 ]] || program=${program#"$(realpath -- "$2")"}
    program+=/bin/kelmora
    [[ -x $2$program ]] || fail "$2$program is no program"
  fi
  # One Exec line, and every other line as in every other entry.
  local count
  count=$(grep -c -- '^Exec=' "$entry") || true
  [[ $count -eq 1 ]] || fail "the desktop entry of --prefix $3 has $count Exec lines"
  local others
  others=$(grep -v -- '^Exec=' "$entry")
  [[ -n $first_others ]] || first_others=$others
  [[ $others == "$first_others" ]] ||
    fail "the desktop entry of --prefix $3 has other lines than every other entry: $(<"$entry")"
  local exec_line
  exec_line=$(grep -m 1 -- '^Exec=' "$entry") || fail "no Exec line in $entry"
  exec_arguments "${exec_line#Exec=}" ||
    fail "the desktop entry of --prefix $3 has an Exec a desktop cannot read: $exec_line"
  [[ ${#arguments[@]} -eq 1 && ${arguments[0]} == "$program" ]] ||
    fail "the desktop entry of --prefix $3 names (${arguments[*]}), not $program: $exec_line"
}
first_others=
mkdir -p "$base/installer" "$base/build/sub" "$base/deep/folder" "$base/outside"
ln -s "$base/deep/folder" "$base/installer/link"
staging=$base/staging
install_into "$base/installer" "" "$base/absolute$odd"
# A newline, tab or carriage return in a name, which the entry must escape
# to keep its Exec value one line: a newline would start a key of its own.
install_into "$base/installer" "" "$base/lines"$'\n''Name=Evil'$'\n''x'$'\t''y'$'\r''z'
install_into "$base/installer" "$staging" "../staged$odd"
[[ ! -e $base/staged$odd ]] || fail "the staged installation put files outside its staging root"
# Through the link, ".." is the parent of the folder it names.
install_into "$base/installer" "" "link/../linked$odd"
[[ -x $base/deep/linked$odd/bin/kelmora && ! -e $base/installer/linked$odd ]] ||
  fail "the installation through link/.. is not in the link's parent folder"
# The host's link is not in the staging root: ".." there is a plain step back.
install_into "$base/installer" "$staging" link/../staged-linked \
  "$base/installer/staged-linked/bin/kelmora"
# A link in the staging root that leads out of it (as an absolute link made
# for the target system does) tells nothing of that system: its ".." is
# taken as written too, though the files went where the link leads.
mkdir -p "$staging$base/installer"
ln -s "$base/outside/folder" "$staging$base/installer/out"
mkdir -p "$base/outside/folder"
install_into "$base/installer" "$staging" out/../escaped "$base/installer/escaped/bin/kelmora"
[[ -x $base/outside/escaped/bin/kelmora ]] || fail "the installation through out/.. is not where the link leads"
# From a folder of a build folder that is then removed.
install_into "$base/build/sub" "" "../../prefix$odd"
rm -rf "$base/build"
prefix=$base/prefix$odd

home=$base/home
mkdir -p "$home/Documents" "$base/elsewhere"
cd "$base/elsewhere"

# The loader splits LD_PRELOAD at blanks and colons: the probe is handed to
# the program as an open file, by a name of /proc's that holds neither,
# wherever the build and this folder are. A copy in this folder makes a
# name with a blank and "$" of every run.
cp -- "$probe" "$base/probe.so"
exec {probe_file}<"$base/probe.so"
# No printer: CUPS is asked at a socket that does not exist. The probe ends
# the program; the time limit only keeps a broken probe from hanging.
status=0
# env would read a program path that holds "=" as one more variable: a
# shell starts the program as it is, with the probe preloaded for it alone.
output=$(timeout 60 env HOME="$home" XDG_CONFIG_HOME="$home/.config" CUPS_SERVER="$work/no-cups" \
  QT_QPA_PLATFORM=offscreen bash -c 'LD_PRELOAD=$0 exec -- "$@"' "/proc/self/fd/$probe_file" \
  "${arguments[@]}") || status=$?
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
