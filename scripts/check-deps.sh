#!/usr/bin/env bash
# Fails, naming the package, when a configured and built tree reads a file
# from a Debian package that scripts/packages.txt does not bring in by itself
# or through its hard dependencies. A missing install step must fail here,
# not on a user's fresh machine.
#
#   scripts/check-deps.sh BUILD_DIR [BUILD_DIR ...]
#
# The files read: each CMake package configuration found at configure time
# (the *_DIR entries of CMakeCache.txt), every header and library the
# compiler's dependency files name, the shared libraries of the built
# programs, the fonts the windows and their tests use, and the tools the
# tests run.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
top="$(cd "$here/.." && pwd)"
[ $# -gt 0 ] || { echo "usage: $0 BUILD_DIR [BUILD_DIR ...]" >&2; exit 2; }

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
failed=0

# The fonts by family: the windows ask for these faces through substitution.
fonts=("AR PL UMing TW" "Liberation Sans" "Liberation Serif")
# Tools the tests run.
tools=(localedef fc-list pdftotext pdffonts pdfinfo pdftoppm help2man lintian desktop-file-validate appstreamcli
       dpkg-shlibdeps clang-14 clang++-14 em++ emcmake node npm chromium Xvfb xvfb-run xauth openbox xdotool)

# 1. What the builds read.
{
  for build in "$@"; do
    cache="$build/CMakeCache.txt"
    [ -f "$cache" ] || { echo "check-deps: $cache not found; configure first" >&2; exit 2; }
    sed -n -E 's/^[A-Za-z0-9_]+_DIR:PATH=(.*)$/\1/p' "$cache" | while IFS= read -r dir; do
      [ -d "$dir" ] && find "$dir" -maxdepth 1 -type f -name '*.cmake'
    done
    find "$build" -name '*.d' -type f -print0 | xargs -0 -r cat | tr ' \\' '\n\n' | grep '^/' || true
    find "$build" -maxdepth 2 -type f -perm -u+x -path '*/bin/*' -print0 |
      xargs -0 -r -n 1 ldd 2>/dev/null | awk '$2 == "=>" && $3 ~ /^\// { print $3 }' || true
  done
  for family in "${fonts[@]}"; do
    files="$(fc-list ":family=$family" file | sed 's/: *$//')"
    if [ -z "$files" ]; then
      echo "check-deps: no font of the family '$family' is installed; the windows use it" >&2
      echo "MISSING-FONT"
    else
      echo "$files"
    fi
  done
  for tool in "${tools[@]}"; do
    command -v "$tool" || { echo "check-deps: the tool '$tool' is not installed" >&2; echo "MISSING-TOOL"; }
  done
} > "$tmp/raw"
if grep -q -E '^MISSING-' "$tmp/raw"; then failed=1; fi

# Outside the source tree and the build trees only; paths normalised.
grep -v -E '^MISSING-' "$tmp/raw" | sort -u | xargs -d '\n' -r realpath -m -s |
  grep -v -E "^($top|/tmp)/" | sort -u > "$tmp/files"

# Each file under the names dpkg may have recorded it: as read, with its
# links resolved, and with or without the /usr prefix of a merged /usr.
xargs -d '\n' -r realpath -m < "$tmp/files" | paste "$tmp/files" - |
  awk -F '\t' '{
    for (i = 1; i <= 2; i++) {
      c = $i; print c "\t" $1
      if (c ~ /^\/usr\/(lib|bin|sbin)\//) print substr(c, 5) "\t" $1
      else if (c ~ /^\/(lib|bin|sbin)\//) print "/usr" c "\t" $1
    }
  }' | sort -u > "$tmp/candidates"

# 2. Their packages, from dpkg's own file lists.
awk -F '\t' 'NR == FNR { need[$1] = need[$1] SUBSEP $2; next }
  ($0 in need) {
    pkg = FILENAME; sub(/.*\//, "", pkg); sub(/\.list$/, "", pkg); sub(/:.*/, "", pkg)
    n = split(need[$0], originals, SUBSEP)
    for (i = 2; i <= n; i++) print originals[i] "\t" pkg
  }' "$tmp/candidates" /var/lib/dpkg/info/*.list | sort -u > "$tmp/owners"

cut -f1 "$tmp/owners" | sort -u > "$tmp/owned"
comm -23 "$tmp/files" "$tmp/owned" > "$tmp/unowned"
if [ -s "$tmp/unowned" ]; then
  echo "check-deps: the build reads files that no Debian package installed (a hand-made install?):" >&2
  sed 's/^/  /' "$tmp/unowned" | head -n 20 >&2
  failed=1
fi

# 3. What the list brings in: the packages, their hard dependencies, and the
# essential and required packages every Debian system has.
mapfile -t listed < <(grep -v -E '^[[:space:]]*(#|$)' "$here/packages.txt")
if ! apt-cache show "${listed[0]}" >/dev/null 2>&1; then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
fi
{
  apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks --no-replaces \
    --no-enhances "${listed[@]}" | grep -v '^ ' | tr -d '<>' | sed 's/:.*//'
  dpkg-query -W -f='${Package}\t${Essential}\t${Priority}\n' | awk -F '\t' '$2 == "yes" || $3 == "required" { print $1 }'
} | sort -u > "$tmp/brought"

# 4. Every package read must be brought in.
awk -F '\t' 'NR == FNR { brought[$1] = 1; next } !($2 in brought) { print $2 "\t" $1 }' \
  "$tmp/brought" "$tmp/owners" | sort -u > "$tmp/missing"
if [ -s "$tmp/missing" ]; then
  cut -f1 "$tmp/missing" | sort -u | while IFS= read -r pkg; do
    example="$(awk -F '\t' -v p="$pkg" '$1 == p { print $2; exit }' "$tmp/missing")"
    echo "check-deps: scripts/packages.txt does not bring in the package $pkg, but the build reads $example" >&2
  done
  failed=1
fi

if [ "$failed" -ne 0 ]; then
  echo "check-deps: FAILED" >&2
  exit 1
fi
echo "check-deps: every file the build reads ($(wc -l < "$tmp/files") files from $(cut -f2 "$tmp/owners" | sort -u | wc -l) packages) comes from the install list"
