#!/usr/bin/env bash
# ZUN_ST on a terminal: --help prints the usage and ends with 0; an option
# it does not have ends with 2, naming it, before any window opens.
#   zun_st_usage.sh ZUN_ST
set -uo pipefail
export QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 XDG_CONFIG_HOME="$(mktemp -d)" XDG_RUNTIME_DIR="$(mktemp -d)"
chmod 700 "$XDG_RUNTIME_DIR"
out="$(timeout 20 "$1" --lang en --help)"; status=$?
[ $status -eq 0 ] || { echo "--help ended with $status"; exit 1; }
[ "$(head -n 1 <<<"$out")" = "Usage: ZUN_ST [--lang en|zh-TW|design] [FILE]" ] || { echo "--help printed: $out"; exit 1; }
err="$(timeout 20 "$1" --lang en --frobnicate 2>&1 >/dev/null)"; status=$?
[ $status -eq 2 ] || { echo "an unknown option ended with $status"; exit 1; }
[ "$(head -n 1 <<<"$err")" = "ZUN_ST: unknown option '--frobnicate'" ] || { echo "an unknown option said: $err"; exit 1; }
echo "usage and unknown options as meant"
