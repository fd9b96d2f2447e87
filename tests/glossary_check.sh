#!/usr/bin/env bash
# The glossary check on a small catalogue: a text that says a term another
# way, and one that leaves its English term out, are each named; a phrase's
# allowed word (電動 for "motor"), the English word kept as an option's
# name and a compound (案例檔) pass.
#   glossary_check.sh TS_CATALOGUE FIXTURES
set -uo pipefail
f=$2
err="$("$1" glossary "$f/glossary.tsv" "$f/en.ts" "$f/zh_TW.ts" 2>&1)"; status=$?
expected="$f/zh_TW.ts: [Report] \"煞車電阻\" as \"煞車電阻\": its English names \"braking resistor\" but it does not say 制動電阻
$f/zh_TW.ts: [Report] \"Motor speed\" as \"電機轉速\": says 電機 where the glossary says 馬達 (motor)
$f/zh_TW.ts: [Report] \"Motor speed\" as \"電機轉速\": its English names \"motor\" but it does not say 馬達
3 glossary fault(s) to mend"
[ $status -eq 1 ] || { echo "the check ended with $status"; echo "$err"; exit 1; }
[ "$err" = "$expected" ] || { diff <(echo "$expected") <(echo "$err"); exit 1; }
echo "each fault named"
