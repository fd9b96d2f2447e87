#!/usr/bin/env bash
# clang-tidy on the core and zun-size, with the checks of .clang-tidy (each
# finding is an error). Configures its own build folder, build-lint/, for
# the compile commands; runs a file per core in parallel.
#
#   scripts/lint.sh [FILE...]     the given files, or every core and CLI file
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-lint -DCMAKE_BUILD_TYPE=Release -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
  -DZUN_BUILD_GUI=OFF -DZUN_BUILD_BENCH=OFF -DBUILD_TESTING=OFF > /dev/null
if [ $# -gt 0 ]; then
  files=("$@")
else
  mapfile -t files < <(git ls-files -- 'common/*.cpp' 'rating/*.cpp' 'duty/*.cpp' 'elevator/*.cpp' 'inertia/*.cpp' \
    'help/*.cpp' 'energy/*.cpp' 'machines/*.cpp' 'cases/*.cpp' 'bus/*.cpp' 'report/*.cpp' 'cli/*.cpp' | grep -v '/ui/')
fi
printf '%s\n' "${files[@]}" | xargs -P "$(nproc)" -n 1 clang-tidy -p build-lint --quiet
echo "lint: ${#files[@]} files, no finding"
