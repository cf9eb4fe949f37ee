#!/usr/bin/env bash
# Measures the window beside the smallest Qt program with a 50 ms repaint timer,
# in the same run on a virtual display: time from start to the shown window,
# CPU share while idle and animating, and peak memory.
# usage: scripts/measure-window.sh [SECONDS]   (default 20 seconds of idle time)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh run
seconds=${1:-20}

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j "$(nproc)" --target velnor velnor-cli minimal_window >/dev/null
if [ ! -e build/release/app/Velnor.ini ]; then
  rm -rf build/demo
  build/release/cli/velnor-cli demo build/demo --ini build/release/app/Velnor.ini >/dev/null
fi

display=:$((80 + RANDOM % 9))
Xvfb "$display" -screen 0 800x700x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
sleep 1
export DISPLAY=$display
hertz=$(getconf CLK_TCK)

now_ms() { date +%s%3N; }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

measure() {
  local label=$1 title=$2 program=$3
  local report
  report=$(mktemp)
  local start shown
  start=$(now_ms)
  /usr/bin/time -f "%M" -o "$report" "$program" >/dev/null 2>&1 &
  local wrapper=$!
  until xwininfo -root -tree 2>/dev/null | grep -q "\"$title\""; do sleep 0.005; done
  shown=$(now_ms)
  local pid
  pid=$(pgrep -P "$wrapper")
  sleep 2
  local before after
  before=$(cpu_ticks "$pid")
  sleep "$seconds"
  after=$(cpu_ticks "$pid")
  kill "$pid"
  wait "$wrapper" 2>/dev/null || true
  local peak
  peak=$(tail -n 1 "$report")
  rm -f "$report"
  awk -v l="$label" -v s=$((shown - start)) -v c=$((after - before)) -v hz="$hertz" \
      -v t="$seconds" -v m="$peak" \
      'BEGIN { printf "%-8s start to shown %5d ms   CPU %5.2f %% of a core   peak memory %6d KiB\n", l, s, 100 * c / hz / t, m }'
}

measure minimal "Minimal Qt window" build/release/bench/minimal_window
measure velnor "Velnor v1.4" build/release/app/velnor
