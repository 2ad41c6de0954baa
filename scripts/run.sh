#!/usr/bin/env bash
# Installs what is missing, builds and starts Lagwell.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DLAGWELL_BUILD_TESTS=OFF -DLAGWELL_BUILD_BENCH=OFF
cmake --build build
if [ -x build/bin/lagwell ]; then
  exec build/bin/lagwell "$@"
fi
echo "Lagwell has no window yet: the engine and its tests are built."
