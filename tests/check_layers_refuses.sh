#!/usr/bin/env bash
# The layer check on a tree that breaks its rules: it must fail and say
# exactly what refused.txt in the tree says, line for line.
#
#   tests/check_layers_refuses.sh TREE
set -uo pipefail
tree="${1:?usage: check_layers_refuses.sh TREE}"
said="$(bash "$(dirname "$0")/check_layers.sh" "$tree" 2>&1 >/dev/null)"
status=$?
if [ "$status" -eq 0 ]; then
  echo "the layer check passed $tree, which breaks its rules" >&2
  exit 1
fi
diff -u "$tree/refused.txt" <(printf '%s\n' "$said")
