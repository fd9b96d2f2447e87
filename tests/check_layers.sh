#!/usr/bin/env bash
# The layers point only down:
#   core (common, rating, duty, elevator, inertia, help, energy, machines, cases,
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

core='^(common|rating|duty|elevator|inertia|help|report|batch|energy|machines|cases|bus)/'
windows='^(common|duty|elevator|inertia|help|report|batch|energy|cases|project)/ui/'
declare -A rank=([common]=0 [help]=1 [rating]=1 [inertia]=1 [duty]=2 [elevator]=2 [energy]=3 [machines]=3 [cases]=4 [bus]=5
                 [report]=6 [batch]=7 [project]=8)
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

# The page's modules (web/app/*.js) import only downwards, by their ranks:
# the store of the page's state at the bottom, app.js at the top wiring
# them. A module without a rank, an import of one of its rank or above, and
# a circle of imports are refused; the core's module and the chart library
# (zun_core.js, uPlot.esm.js) are put beside the page by its build.
declare -A page_rank=([store]=0 [i18n]=0 [map_worker]=0 [project_worker]=0 [trace_worker]=0 [sw]=0 [texts]=1 [page]=1 [charts]=2
                      [entries]=3 [results]=4 [files]=5 [trace]=5 [machine]=5 [whatif]=5 [project]=6 [bus]=6 [storage]=7 [app]=8)
declare -A page_imports=()
if [ -d web/app ]; then
  while IFS= read -r file; do
    module="$(basename "$file" .js)"
    if [[ -z "${page_rank[$module]+set}" ]]; then
      complain "$file" "the page module $module has no rank among the page's layers"
      continue
    fi
    while IFS= read -r hit; do
      line="${hit%%:*}"
      target="$(sed -n -E "s/.*from[[:space:]]+'\.\/([^']+)\.js'.*/\1/p" <<<"${hit#*:}")"
      [[ -z "$target" || "$target" == zun_core || "$target" == uPlot.esm ]] && continue
      page_imports[$module]+=" $target"
      if [[ -z "${page_rank[$target]+set}" ]]; then
        complain "$file:$line" "$module imports $target, which is not a page module"
      elif (( page_rank[$target] >= page_rank[$module] )); then
        complain "$file:$line" "$module imports $target, which does not sit below it"
      fi
    done < <(grep -n -E "^import .* from '\./" "$file" || true)
  done < <(find web/app -maxdepth 1 -name '*.js' | sort)
  # A circle, named module by module: the modules that import none left are
  # taken away until none can be; from any module left, the imports lead
  # round.
  declare -A left=()
  for module in "${!page_imports[@]}"; do left[$module]=1; done
  removed=1
  while (( removed )); do
    removed=0
    for module in "${!left[@]}"; do
      onward=0
      for target in ${page_imports[$module]}; do [[ -n "${left[$target]+set}" ]] && onward=1; done
      if (( ! onward )); then unset "left[$module]"; removed=1; fi
    done
  done
  if (( ${#left[@]} )); then
    module="$(printf '%s\n' "${!left[@]}" | sort | head -n 1)"
    declare -A seen=()
    path=()
    while [[ -z "${seen[$module]+set}" ]]; do
      seen[$module]=1
      path+=("$module")
      for target in ${page_imports[$module]}; do
        if [[ -n "${left[$target]+set}" ]]; then module="$target"; break; fi
      done
    done
    # The circle itself starts where the walk came back.
    circle=()
    on=0
    for step in "${path[@]}"; do
      [[ "$step" == "$module" ]] && on=1
      (( on )) && circle+=("$step.js")
    done
    complain "web/app" "the page's modules import each other in a circle: $(printf '%s → ' "${circle[@]}")$module.js"
  fi
fi

[ "$status" -eq 0 ] && echo "layers: every include and import points down"
exit "$status"
