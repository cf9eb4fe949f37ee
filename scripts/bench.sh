#!/usr/bin/env bash
# Builds the optimised tree and runs every benchmark with full timing, then
# sums up the preview's budget: one draw on the Qt surface against one drawText
# of the same 255 characters, medians of CPU time from the same run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh bench
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j "$(nproc)"
export QT_QPA_PLATFORM=offscreen
preview_json=$(mktemp)
trap 'rm -f "$preview_json"' EXIT
for bench in build/release/bench/bench_*; do
  [ -x "$bench" ] || continue
  if [ "$(basename "$bench")" = bench_preview ]; then
    # Interleaved repetitions, so that a busy moment of the machine falls on
    # the draws and on the yardstick alike.
    "$bench" --benchmark_repetitions=7 --benchmark_enable_random_interleaving=true \
      --benchmark_out="$preview_json" --benchmark_out_format=json
  else
    "$bench"
  fi
done

# Median CPU time of the first benchmark over that of the second.
ratio() {
  jq -r --arg draw "$1" --arg line "$2" '
    [.benchmarks[] | select(.aggregate_name == "median")] as $medians
    | ($medians[] | select(.run_name == $draw) | .cpu_time) as $d
    | ($medians[] | select(.run_name == $line) | .cpu_time) as $l
    | $d / $l' "$preview_json" | xargs printf '%.2f'
}
echo
echo "preview marked-up 255: $(ratio DrawOnQtSurface/markedUp:1 WholeLineDrawText/markedUp:1)x whole-line drawText"
echo "preview plain 255: $(ratio DrawOnQtSurface/markedUp:0 WholeLineDrawText/markedUp:0)x whole-line drawText"
