#!/usr/bin/env bash
# Builds every test suite with AddressSanitizer and UndefinedBehaviorSanitizer
# in build-asan (no benchmarks) and runs it: a leak, an overflow or undefined
# behaviour fails the test that meets it.
set -euo pipefail
cd "$(dirname "$0")/.."
# Set before the build too: test discovery runs the test programs.
export ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1
export LSAN_OPTIONS=suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLAGWELL_SANITIZE=ON -DLAGWELL_BUILD_BENCH=OFF
cmake --build build-asan
export QT_QPA_PLATFORM=offscreen
exec ctest --test-dir build-asan --output-on-failure -j "$(nproc)"
