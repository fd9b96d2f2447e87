#!/usr/bin/env bash
# Gathers every marked text of the sources into the translation files in
# i18n/ (Qt's lupdate): tr() in the windows, ZUN_TR and ZUN_TR_NOOP in the
# core, and the page's texts (web/tools/page_texts.mjs hands them over in a
# form lupdate reads, since it cannot read ES modules).
#
#   scripts/update-texts.sh           brings i18n/*.ts up to date
#   scripts/update-texts.sh --check   fails, changing nothing, when a marked
#                                     text is missing from them or a text in
#                                     them is no longer marked
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
check=false
[ "${1:-}" = --check ] && check=true

sources=$(mktemp)
work=$(mktemp -d)
trap 'rm -rf "$sources" "$work"' EXIT
if git rev-parse --is-inside-work-tree > /dev/null 2>&1; then
  git ls-files --cached --others --exclude-standard -- '*.cpp' '*.hpp' '*.ui'
else
  find . -path ./build\* -prune -o \( -name '*.cpp' -o -name '*.hpp' -o -name '*.ui' \) -print | sed 's|^\./||'
fi | grep -Ev '^(tests|bench|tools|build[^/]*)/|/tests/' | sort > "$sources" || true
node web/tools/page_texts.mjs > "$work/page_texts.cpp"
echo "$work/page_texts.cpp" >> "$sources"

update() {  # $@: the .ts files to write
  "$lupdate" -silent -locations none -no-obsolete -no-ui-lines \
    -tr-function-alias QT_TRANSLATE_NOOP+=ZUN_TR,QT_TRANSLATE_NOOP+=ZUN_TR_NOOP \
    -I . "@$sources" -ts "$@"
}

if ! $check; then
  update i18n/zun_st_en.ts i18n/zun_st_zh_TW.ts
  exit 0
fi
mkdir "$work/ts"
for ts in i18n/*.ts; do cp "$ts" "$work/ts/"; done
update "$work"/ts/*.ts
status=0
for ts in i18n/*.ts; do
  if ! diff -u "$ts" "$work/ts/$(basename "$ts")"; then
    echo "$ts: the marked texts of the sources differ from it: run scripts/update-texts.sh and translate" >&2
    status=1
  fi
done
exit $status
