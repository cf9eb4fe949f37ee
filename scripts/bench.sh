#!/usr/bin/env bash
# Builds the optimised tree and runs every benchmark with full timing.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh build
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j "$(nproc)"
export QT_QPA_PLATFORM=offscreen
for bench in build/release/bench/bench_*; do
  [ -x "$bench" ] && "$bench"
done
