#!/usr/bin/env bash
# Runs every command line of commands.txt in each of zun-size's languages
# and compares what it wrote (standard output, standard error, the exit
# status and every file it made, a PDF as pdftotext -layout reads it) with
# its expected file out/NAME.txt, byte for byte.
#
#   run.sh ZUN_SIZE            compare; fails, showing the differences
#   run.sh ZUN_SIZE --bless    write the expected files from this build
#
# Each line of commands.txt is "NAME: COMMAND LINE", run by bash in a
# fresh folder holding bked.txt (the shipped table), data/, examples/ and
# inputs/ of the source tree, with zun-size first on the PATH; files a
# line makes under in/ are its own inputs, not outputs; the folder's own
# path is written $RUN. A command line may
# start with "[en]" (or any list of languages) to run in those only.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source_dir="$(cd "$here/../.." && pwd)"
program="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
bless=false
[ "${2:-}" = --bless ] && bless=true

work="$(mktemp -d /tmp/zun-expected.XXXXXXXX)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin"
# zun-size on the PATH notes each run's exit status, so that a command line
# of several runs (a loop, a pipe) shows every one.
cat > "$work/bin/zun-size" <<WRAPPER
#!/usr/bin/env bash
(exec -a zun-size "$program" "\$@")
status=\$?
echo \$status >> "$work/statuses"
exit \$status
WRAPPER
chmod +x "$work/bin/zun-size"

# What the outputs may depend on is fixed here; the language comes from
# each run, the locale from the caller (the suite runs under several, and
# the outputs must not change).
export SOURCE_DATE_EPOCH=1765706400 TZ=CST-8
unset ZUN_LANG ZUN_TABLE

# One run of a command line in a fresh folder, written as a record.
run_one() {  # $1: language, $2: command line
  local dir="$work/run"
  rm -rf "$dir" "$work/statuses" && mkdir -p "$dir"
  ln -s "$source_dir/data/bked.txt" "$dir/bked.txt"
  ln -s "$source_dir/data" "$dir/data"
  ln -s "$source_dir/examples" "$dir/examples"
  ln -s "$here/inputs" "$dir/inputs"
  (cd "$dir" && PATH="$work/bin:$PATH" ZUN_LANG="$1" bash -c "$2" > "$work/stdout" 2> "$work/stderr" < /dev/null)
  local status=$?
  echo "\$ ZUN_LANG=$1 $2"
  cat "$work/stdout"
  if [ -s "$work/stderr" ]; then
    echo "--- stderr"
    cat "$work/stderr"
  fi
  local statuses
  statuses="$(tr '\n' ' ' < "$work/statuses" 2> /dev/null)"
  if [ "$(wc -l < "$work/statuses" 2> /dev/null || echo 0)" -gt 1 ]; then
    echo "--- exit $status (zun-size: ${statuses% })"
  else
    echo "--- exit $status"
  fi
  local f
  while IFS= read -r f; do
    echo "--- file $f"
    case "$f" in
      *.pdf) pdftotext -layout "$dir/$f" - ;;
      *) cat "$dir/$f" ;;
    esac
  done < <(cd "$dir" && find . -type f ! -path './inputs/*' ! -path './in/*' -printf '%P\n' | LC_ALL=C sort)
}

failed=()
count=0
while IFS= read -r line || [ -n "$line" ]; do
  case "$line" in '' | '#'*) continue ;; esac
  name="${line%%:*}"
  command="${line#*: }"
  languages="design en zh-TW"
  if [[ "$command" =~ ^\[([^]]*)\]\ (.*)$ ]]; then
    languages="${BASH_REMATCH[1]}"
    command="${BASH_REMATCH[2]}"
  fi
  : > "$work/got"
  # The run's folder, where zun-size finds the table, is named $RUN.
  for language in $languages; do run_one "$language" "$command" | sed "s|$work/run|\$RUN|g" >> "$work/got"; done
  expected="$here/out/$name.txt"
  count=$((count + 1))
  if $bless; then
    mkdir -p "$here/out"
    cp "$work/got" "$expected"
  elif ! cmp -s "$work/got" "$expected"; then
    failed+=("$name")
    echo "== $name: the output differs from tests/expected/out/$name.txt"
    if [ -f "$expected" ]; then diff -u "$expected" "$work/got" | head -n 40; else echo "(no expected file)"; fi
  fi
done < "$here/commands.txt"

if $bless; then
  # Expected files of lines no longer in the table are removed.
  for f in "$here"/out/*.txt; do
    n="$(basename "$f" .txt)"
    grep -q "^$n: " "$here/commands.txt" || rm -f "$f"
  done
  echo "wrote the expected outputs of $count command lines"
  exit 0
fi
if [ ${#failed[@]} -gt 0 ]; then
  echo "${#failed[@]} of $count command lines wrote other outputs: ${failed[*]}"
  echo "(scripts/bless-outputs.sh rewrites them when the change is meant)"
  exit 1
fi
echo "all $count command lines wrote their expected outputs"
