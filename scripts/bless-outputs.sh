#!/usr/bin/env bash
# Rewrites the expected outputs of tests/expected/commands.txt from a
# build's zun-size, so that a change meant to alter what users read is one
# diff to review (git diff tests/expected/out).
#
#   scripts/bless-outputs.sh [BUILD_DIR]     (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
cmake --build "$build" --target zun-size > /dev/null
exec tests/expected/run.sh "$build/bin/zun-size" --bless
