#!/usr/bin/env bash
# The README's worked examples, run as a reader copies them: each command
# (an indented line starting "build/bin/zun-size", with its "\" lines) from
# a folder holding the examples and the build's programs; the indented lines
# shown after it are in its output, and it ends with 0 (a batch may end
# with 1: a row it could not size).
#   readme_examples.sh README.md SOURCE_DIR BIN_DIR
set -uo pipefail
readme=$1 source=$2 bin=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$source/examples" "$work/"
mkdir "$work/build" && ln -s "$bin" "$work/build/bin"
faults=0 commands=0
run() {  # $1: the command, $2: the lines shown after it
  [ -n "$1" ] || return 0
  commands=$((commands + 1))
  out=$(cd "$work" && eval "$1" 2>&1); status=$?
  if [ $status -ne 0 ] && ! { [[ "$1" == *" batch "* ]] && [ $status -eq 1 ]; }; then
    echo "'$1' ended with $status:"; echo "$out" | head -5; faults=1
  fi
  while IFS= read -r shown; do
    [ -z "$shown" ] && continue
    grep -qF -- "$shown" <<<"$out" || { echo "'$1' does not print: $shown"; faults=1; }
  done <<<"$2"
}
command="" shown="" continued=false in_block=false
while IFS= read -r line; do
  if $continued; then
    command+=" ${line#"${line%%[![:space:]]*}"}"; command=${command%\\}
    [[ "$line" == *\\ ]] || continued=false
    continue
  fi
  if [[ "$line" == "    build/bin/zun-size "* ]]; then
    run "$command" "$shown"
    command=${line#    } shown="" in_block=true
    if [[ "$command" == *\\ ]]; then command=${command%\\}; continued=true; fi
  elif [[ "$line" == "    "* ]] && $in_block && [ -n "$command" ]; then
    shown+="${line#    }"$'\n'
  elif [[ "$line" != "" ]]; then
    run "$command" "$shown"
    command="" shown="" in_block=false
  fi
done < "$readme"
run "$command" "$shown"
[ $commands -ge 3 ] || { echo "only $commands commands found in $readme"; faults=1; }
[ $faults -eq 0 ] && echo "the $commands worked examples of $readme run as shown"
exit $faults
