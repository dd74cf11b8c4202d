#!/usr/bin/env bash
# The command that starts the test programs (kelmora_test_starter): a
# program in a folder whose name holds "=", a blank and "$" runs, with the
# starter's variables set and its arguments as they are ("=" in them too),
# and its status is the starter's.
# Usage: test_starter_test.sh <starter...>
set -euo pipefail

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

work=$(realpath -- "$(mktemp -d)")
trap 'rm -rf "$work"' EXIT
folder=$work/'a=b $c'
mkdir "$folder"
cat >"$folder/program" <<'PROGRAM'
#!/bin/bash
printf '%s|' "$QT_QPA_PLATFORM" "$@" >"$(dirname "$0")/record"
exit 3
PROGRAM
chmod +x "$folder/program"

status=0
"$@" "$folder/program" x=y -c 'd e' '$f' || status=$?
[[ $status -eq 3 ]] || fail "the program in $folder, started by $*, ended with $status"
[[ $(<"$folder/record") == 'offscreen|x=y|-c|d e|$f|' ]] ||
  fail "the program had $(<"$folder/record")"
echo "OK"
