#!/usr/bin/env bash
# ZUN_ST on a terminal: --help prints the usage and ends with 0; an option
# it does not have ends with 2, naming it, before any window opens. The
# language a run starts in: --lang, else the one last chosen, else on a first
# start the system's where it is Traditional Chinese, else the designed texts.
#   zun_st_usage.sh ZUN_ST
set -uo pipefail
unset LC_ALL LC_MESSAGES LANGUAGE
export QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 XDG_RUNTIME_DIR="$(mktemp -d)"
chmod 700 "$XDG_RUNTIME_DIR"
fresh() { XDG_CONFIG_HOME="$(mktemp -d)"; export XDG_CONFIG_HOME; }
fresh
out="$(timeout 20 "$1" --lang en --help)"; status=$?
[ $status -eq 0 ] || { echo "--help ended with $status"; exit 1; }
[ "$(head -n 1 <<<"$out")" = "Usage: ZUN_ST [--lang en|zh-TW|design] [FILE]" ] || { echo "--help printed: $out"; exit 1; }
err="$(timeout 20 "$1" --lang en --frobnicate 2>&1 >/dev/null)"; status=$?
[ $status -eq 2 ] || { echo "an unknown option ended with $status"; exit 1; }
[ "$(head -n 1 <<<"$err")" = "ZUN_ST: unknown option '--frobnicate'" ] || { echo "an unknown option said: $err"; exit 1; }

english="Usage: ZUN_ST [--lang en|zh-TW|design] [FILE]"
chinese="用法：ZUN_ST [--lang en|zh-TW|design] [FILE]"
faults=0
# saved choice | environment | option | the usage's first line
while IFS='|' read -r saved environment option expected; do
  fresh
  if [ -n "$saved" ]; then
    mkdir -p "$XDG_CONFIG_HOME/ZUN_ST"
    printf '[General]\nlanguage=%s\n' "$saved" > "$XDG_CONFIG_HOME/ZUN_ST/ZUN_ST.conf"
  fi
  # shellcheck disable=SC2086 # the environment's words and the option are meant split
  first="$(env $environment timeout 20 "$1" $option --help | head -n 1)"
  if [ "$first" != "${!expected}" ]; then
    echo "saved '$saved', $environment, option '$option': the usage begins '$first', not '${!expected}'"
    faults=1
  fi
done <<'CASES'
|LANG=zh_TW.UTF-8||chinese
|LANG=zh_HK.UTF-8||chinese
|LANG=zh_MO||chinese
|LANG=C LC_MESSAGES=zh_TW.UTF-8||chinese
|LANG=en_US.UTF-8 LC_ALL=zh_TW.UTF-8||chinese
|LANG=zh_TW.UTF-8 LC_ALL=de_DE.UTF-8||english
|LANG=zh_CN.UTF-8||english
|LANG=de_DE.UTF-8||english
|LANG=C.UTF-8||english
|LANG=C LANGUAGE=zh_TW||english
|LANG=en_GB.UTF-8 LANGUAGE=zh_TW:en||chinese
design|LANG=zh_TW.UTF-8||english
en|LANG=zh_TW.UTF-8||english
zh-TW|LANG=C.UTF-8||chinese
|LANG=zh_TW.UTF-8|--lang design|english
|LANG=zh_TW.UTF-8|--lang en|english
|LANG=C.UTF-8|--lang zh-TW|chinese
CASES
[ $faults -eq 0 ] || exit 1
echo "usage, unknown options and the first language as meant"
