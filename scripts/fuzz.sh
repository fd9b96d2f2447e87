#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer and runs each for SECONDS (default 30), starting
# from the committed seeds in tests/fuzz/corpus/NAME. A crash fails the run
# and names the input that reproduces it; run that input again with
#   build-fuzz/bin/zun_fuzz_NAME FILE
#
#   scripts/fuzz.sh [SECONDS] [NAME ...]     NAME: table parse calc cli batch case trace
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
shift || true
harnesses=("$@")
[ ${#harnesses[@]} -gt 0 ] || harnesses=(table parse calc cli batch case trace bus)

CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZUN_FUZZ=ON \
  -DZUN_BUILD_GUI=OFF -DZUN_BUILD_BENCH=OFF -DBUILD_TESTING=OFF >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target $(printf 'zun_fuzz_%s ' "${harnesses[@]}")

status=0
for name in "${harnesses[@]}"; do
  work="build-fuzz/corpus/$name"
  artifacts="build-fuzz/artifacts/$name"
  mkdir -p "$work" "$artifacts"
  log="build-fuzz/fuzz-$name.log"
  echo "fuzz $name: ${seconds} s"
  # Case files nest and repeat: their harness takes inputs long enough for
  # nesting far beyond the reader's bound.
  max_len=4096
  [ "$name" = case ] && max_len=400000
  # A harness's words, where it has them (tests/fuzz/NAME.dict).
  dict=()
  [ -f "tests/fuzz/$name.dict" ] && dict=(-dict="tests/fuzz/$name.dict")
  if ! build-fuzz/bin/zun_fuzz_"$name" "$work" "tests/fuzz/corpus/$name" -max_total_time="$seconds" -timeout=10 \
       -max_len="$max_len" "${dict[@]}" \
       -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$artifacts/" >"$log" 2>&1; then
    echo "fuzz $name: FAILED; the input that reproduces it:" >&2
    ls -1 "$artifacts"/* >&2 || true
    tail -n 40 "$log" >&2
    status=1
    continue
  fi
  grep -E '^stat::number_of_executed_units|^#[0-9]+.*DONE' "$log" | tail -n 2 | sed "s/^/fuzz $name: /"
done
exit "$status"
