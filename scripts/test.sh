#!/usr/bin/env bash
# Installs what is missing, checks the code's format, builds everything and
# runs every test: the whole suite (windows on the offscreen platform); the
# browser edition (the core under node, the page in chromium against
# zun-size, ESLint on the page's modules); the core tests again
# under AddressSanitizer and UndefinedBehaviorSanitizer, then each fuzz
# harness for 30 s; builds and checks the Debian package; last, checks that
# every file the builds read comes from a package of the install list.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

# The code as .clang-format writes it (clang-format -i FILE mends a file).
if git rev-parse --is-inside-work-tree > /dev/null 2>&1; then
  git ls-files -z -- '*.cpp' '*.hpp' '*.h'
else
  find . -path './build*' -prune -o -path ./web/node_modules -prune -o \( -name '*.cpp' -o -name '*.hpp' -o -name '*.h' \) -print0
fi | xargs -0 clang-format --dry-run --Werror
trap 'scripts/own-build-trees.sh build build-sanitize build-fuzz build-web web/node_modules' EXIT

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr
cmake --build build -j "$jobs"
LC_ALL=C.UTF-8 ctest --test-dir build --output-on-failure -j "$jobs"
# The whole suite again under a German and a Traditional Chinese locale
# (built into build/locale): numbers keep the point, messages stay in one
# language, and the windows' texts stay as the test chooses them (a first
# start's language from LANG is tested by ZunSt.UsageOnTheTerminal).
for locale in de_DE.UTF-8 zh_TW.UTF-8; do
  if [ -f "build/locale/$locale/LC_NUMERIC" ]; then
    LOCPATH="$PWD/build/locale" LC_ALL=$locale ctest --test-dir build --output-on-failure -j "$jobs"
  fi
done

# The browser edition, tested against this build's zun-size.
scripts/build-web.sh build
ctest --test-dir build-web --output-on-failure

# The Debian package: lintian, its files, and (as root on a disposable
# machine) an install, the worked example, and a clean removal.
scripts/check-package.sh build

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DZUN_SANITIZE=ON -DZUN_BUILD_GUI=OFF -DZUN_BUILD_BENCH=OFF
cmake --build build-sanitize -j "$jobs"
ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

# Each fuzz harness briefly (scripts/fuzz.sh SECONDS runs them longer).
scripts/fuzz.sh 30

scripts/check-deps.sh build build-sanitize build-fuzz build-web
