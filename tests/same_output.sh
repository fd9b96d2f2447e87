#!/bin/sh
# Runs two programs with the same arguments and fails, showing the first
# lines that differ, unless they print the same bytes.
#   same_output.sh PROGRAM_A PROGRAM_B [ARGUMENTS...]
set -eu
a="$1"; b="$2"; shift 2
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
"$a" "$@" > "$dir/a"
"$b" "$@" > "$dir/b"
if ! cmp -s "$dir/a" "$dir/b"; then
  echo "the outputs differ ($(wc -l < "$dir/a") and $(wc -l < "$dir/b") lines):"
  diff "$dir/a" "$dir/b" | head -n 10
  exit 1
fi
echo "the same $(wc -c < "$dir/a") bytes"
