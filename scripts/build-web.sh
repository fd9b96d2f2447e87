#!/usr/bin/env bash
# Builds the browser edition in build-web/: the chart library and the test
# driver from npm (pinned by web/package-lock.json), then the core with
# Debian's emscripten. The page lands in build-web/app/.
#
#   scripts/build-web.sh [NATIVE_BUILD_DIR]
#
# With a native build folder (build/), the browser tests compare the page
# with its zun-size and the number text with its build.
set -euo pipefail
cd "$(dirname "$0")/.."
# emscripten's optimizer needs Debian's acorn; a node that is not Debian's
# own finds it only here.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
(cd web && npm ci --no-audit --no-fund --loglevel=error)
native=()
[ $# -gt 0 ] && native=(-DZUN_NATIVE_BIN="$(cd "$1" && pwd)/bin")
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release "${native[@]}" > /dev/null
cmake --build build-web -j "$(nproc)"
