#!/usr/bin/env bash
# Builds the Debian package zun-st from the configured build tree and checks
# it: the desktop entry and the AppStream data validate, lintian has nothing
# to say beyond the explained overrides, and the file list is what it should
# be. Where it runs as root on a disposable machine (CI=true, as CI runs, or
# ZUN_INSTALL_TEST=1), it also installs the package, runs the worked example
# from a folder without a table, starts ZUN_ST, removes the package and
# checks that nothing is left behind.
#
#   scripts/check-package.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
app_id=org.zunst.ZunSt

desktop-file-validate "packaging/$app_id.desktop"
appstreamcli validate --no-net "packaging/$app_id.metainfo.xml" >/dev/null

cmake --build "$build" --target package >/dev/null
version="$(sed -n -E 's/^CMAKE_PROJECT_VERSION:STATIC=(.*)$/\1/p' "$build/CMakeCache.txt")"
deb="$(cd "$build" && pwd)/zun-st_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "check-package: $deb was not made" >&2; exit 1; }
echo "check-package: $(basename "$deb"), $(stat -c %s "$deb") bytes"

# lintian: errors and warnings fail; the package's own overrides explain the rest.
lintian --fail-on error,warning "$deb" 2> >(grep -v "root privileges" >&2)

# The files: exactly these.
expected="$(mktemp)"
actual="$(mktemp)"
trap 'rm -f "$expected" "$actual"' EXIT
cat > "$expected" <<EOF
/usr/bin/ZUN_ST
/usr/bin/zun-size
/usr/share/applications/$app_id.desktop
/usr/share/doc/zun-st/changelog.gz
/usr/share/doc/zun-st/copyright
/usr/share/doc/zun-st/examples/crane.zunbus
/usr/share/doc/zun-st/examples/duties.csv
/usr/share/doc/zun-st/examples/elevators.csv
/usr/share/doc/zun-st/manual.md
/usr/share/doc/zun-st/quick-start.zh-TW.md
/usr/share/icons/hicolor/scalable/apps/$app_id.svg
/usr/share/lintian/overrides/zun-st
/usr/share/man/man1/zun-size.1.gz
/usr/share/metainfo/$app_id.metainfo.xml
/usr/share/zun-st/bked.txt
/usr/share/zun-st/zun-case.schema.json
EOF
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\./, "", $6); print $6 }' | sort > "$actual"
if ! diff -u "$expected" "$actual"; then
  echo "check-package: the package's files differ from the list above" >&2
  exit 1
fi

if [ "$(id -u)" -ne 0 ] || { [ "${CI:-}" != true ] && [ "${ZUN_INSTALL_TEST:-}" != 1 ]; }; then
  echo "check-package: install test skipped (it runs as root on a disposable machine: CI=true or ZUN_INSTALL_TEST=1)"
  exit 0
fi
if dpkg-query -W -f='${Status}' zun-st 2>/dev/null | grep -q "install ok installed"; then
  echo "check-package: zun-st is installed already; install test skipped so as not to remove it" >&2
  exit 0
fi

DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$deb" >/dev/null
remove() { DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq zun-st >/dev/null 2>&1 || true; }
trap 'remove; rm -f "$expected" "$actual"' EXIT

work="$(mktemp -d)"
(
  cd "$work"
  [ "$(zun-size --version)" = "zun-size $version" ]
  out="$(zun-size simple --voltage 380 --condition dc --current 20 --temperature 45 --time 10 --period 40)"
  grep -q "ZUN-H02" <<<"$out" || { echo "check-package: the worked example did not select ZUN-H02:"; echo "$out"; exit 1; } >&2
  man -w zun-size >/dev/null
  # The program starts (from a folder without a table) and keeps running until stopped.
  status=0
  QT_QPA_PLATFORM=offscreen timeout 3 ZUN_ST >/dev/null 2>&1 || status=$?
  [ "$status" -eq 124 ] || { echo "check-package: ZUN_ST ended by itself with status $status" >&2; exit 1; }
)
rmdir "$work"

remove
trap 'rm -f "$expected" "$actual"' EXIT
left=""
while IFS= read -r file; do
  [ -e "$file" ] && left="$left $file"
done < "$expected"
for dir in /usr/share/zun-st /usr/share/doc/zun-st; do
  [ -e "$dir" ] && left="$left $dir"
done
if [ -n "$left" ] || dpkg-query -W zun-st >/dev/null 2>&1; then
  echo "check-package: removing the package left behind:$left" >&2
  exit 1
fi
echo "check-package: installed, ran the worked example and ZUN_ST, removed without a trace"
