#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a bounded, fixed-seed
# pass over its seeds: no crash, hang, sanitizer report or data fault.
# Each fuzz/<name>/ with a seeds/ folder is run as build-fuzz/bin/<name>_fuzzer.
# Inputs per target: FUZZ_RUNS, else the number in fuzz/<name>/runs, else 15000
# (each target's pass stays at a quarter of a minute or less).
set -euo pipefail
cd "$(dirname "$0")/.."
# The targets save files with fsync; a memory file system keeps that cheap.
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR="${TMPDIR:-/dev/shm}"
CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DLAGWELL_FUZZ=ON -DLAGWELL_BUILD_TESTS=OFF -DLAGWELL_BUILD_BENCH=OFF >/dev/null
cmake --build build-fuzz --target fuzzers
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
for dir in fuzz/*/; do
  name="$(basename "$dir")"
  [ -d "$dir/seeds" ] || continue
  corpus="$(mktemp -d)"
  trap 'rm -rf "$corpus"' EXIT
  cp "$dir"/seeds/* "$corpus"/
  if [ -f "$dir/extra-seeds" ]; then
    while read -r seed; do [ -n "$seed" ] && cp "$seed" "$corpus"/; done <"$dir/extra-seeds"
  fi
  runs="${FUZZ_RUNS:-$(cat "$dir/runs" 2>/dev/null || echo 15000)}"
  echo "fuzz: $name, $runs runs"
  log="build-fuzz/${name}_fuzzer.log"
  if ! "build-fuzz/bin/${name}_fuzzer" -runs="$runs" -seed=1 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="build-fuzz/${name}-" -print_final_stats=1 "$corpus" >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "fuzz: $name failed (the input is in build-fuzz/${name}-*)"
    exit 1
  fi
  grep -E '^Done|stat::number_of_executed_units' "$log" || true
  rm -rf "$corpus"
  trap - EXIT
done
