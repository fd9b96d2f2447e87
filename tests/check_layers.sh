#!/usr/bin/env bash
# The layers point only down:
#   core (common, rating, duty, elevator, inertia, help, energy, cases,
#   report: no Qt) <- window kit (common/ui) <- each subsystem's windows
#   (X/ui) <- app; cli and web (the browser edition's binding) sit on the
#   core alone.
# Inside the core each module ranks above those it uses, and a subsystem's
# windows use only core modules of their own rank or below: the project
# window, which writes reports, lives above report/ in project/ui.
# Fails, naming the file and line, when an include breaks these rules.
#
#   tests/check_layers.sh SOURCE_DIR
set -euo pipefail
root="${1:?usage: check_layers.sh SOURCE_DIR}"
cd "$root"

core='^(common|rating|duty|elevator|inertia|help|report|batch|energy|cases)/'
windows='^(common|duty|elevator|inertia|help|report|batch|energy|cases|project)/ui/'
declare -A rank=([common]=0 [help]=1 [rating]=1 [inertia]=1 [duty]=2 [elevator]=2 [energy]=3 [cases]=4
                 [report]=5 [batch]=6 [project]=7)
# The core module a path belongs to, or "".
module_of() {
  local top="${1%%/*}"
  [[ "$1" == */* && -n "${rank[$top]+set}" && ! "$1" =~ /ui/ ]] && echo "$top"
  return 0
}
qt='^#include[[:space:]]*<Q|^#include[[:space:]]*<Qt'
status=0

complain() {
  echo "layer rule broken: $1: $2" >&2
  status=1
}

while IFS= read -r file; do
  case "$file" in
    build*/* | tests/* | tools/* | bench/* | web/node_modules/*) continue ;;
  esac
  top="${file%%/*}"
  # The folder of the subsystem's windows, when the file is one of them.
  ui=""
  if [[ "$file" =~ $windows ]]; then ui="${BASH_REMATCH[1]}"; fi
  while IFS= read -r hit; do
    line="${hit%%:*}"
    text="${hit#*:}"
    target="$(sed -n -E 's/^#include[[:space:]]*"([^"]+)".*/\1/p' <<<"$text")"
    where="$file:$line"
    if [[ "$file" =~ $core && -z "$ui" ]]; then
      [[ "$text" =~ $qt ]] && complain "$where" "the core includes Qt ($text)"
      [[ "$target" =~ ^(app|cli)/ || "$target" =~ /ui/ ]] && complain "$where" "the core includes $target"
      used="$(module_of "$target")"
      if [[ -n "$used" && "$used" != "$top" ]] && (( rank[$used] >= rank[$top] )); then
        complain "$where" "$top uses $used, which sits above it ($target)"
      fi
    elif [[ -n "$ui" ]]; then
      [[ "$target" =~ ^(app|cli)/ ]] && complain "$where" "$ui/ui includes $target"
      used="$(module_of "$target")"
      if [[ -n "$used" ]] && (( rank[$used] > rank[$ui] )); then
        complain "$where" "$ui/ui uses $used, which sits above $ui ($target)"
      fi
      if [[ "$target" =~ $windows ]]; then
        other="${BASH_REMATCH[1]}"
        if [[ "$ui" == common && "$other" != common ]] || [[ "$ui" != common && "$other" != common && "$other" != "$ui" ]]; then
          complain "$where" "$ui/ui includes the windows of $other ($target)"
        fi
      fi
    elif [[ "$top" == cli || "$top" == web ]]; then
      [[ "$text" =~ $qt ]] && complain "$where" "$top includes Qt ($text)"
      [[ "$target" =~ ^(app|cli|web)/ && "$target" != "$top"/* || "$target" =~ /ui/ ]] && complain "$where" "$top includes $target"
    elif [[ "$top" == app ]]; then
      [[ "$target" =~ ^cli/ ]] && complain "$where" "app includes $target"
    fi
  done < <(grep -n -E '^#include' "$file" || true)
done < <(find . -type f \( -name '*.cpp' -o -name '*.hpp' -o -name '*.h' \) -not -path './build*' | sed 's#^\./##' | sort)

[ "$status" -eq 0 ] && echo "layers: every include points down"
exit "$status"
