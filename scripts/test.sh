#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/check-format.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build
./scripts/fuzz.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j "$(nproc)"
# Every benchmark once, briefly: one whose work fails fails the command.
./scripts/bench-brief.sh build
# The same suites again, built with the address and undefined-behaviour sanitizers.
./scripts/test-sanitized.sh
