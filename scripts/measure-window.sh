#!/usr/bin/env bash
# Measures the window beside the smallest Qt program with a 50 ms repaint timer,
# in the same run on a virtual display: wall and CPU time from start to the first
# painted window, the CPU share while idle (the window with a 255-character
# marked-up name animating in its preview), and peak memory. Each run measures
# both programs one after the other; the summary gives the median of the runs'
# ratios.
# usage: scripts/measure-window.sh [SECONDS] [RUNS]   (default 10 s idle, 5 runs)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh measure
seconds=${1:-10}
runs=${2:-5}

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j "$(nproc)" --target velnor velnor-cli minimal_window >/dev/null

work=$(mktemp -d)
xvfb=""
trap '[ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
source scripts/virtual-display.sh
start_virtual_display "$work"
export DISPLAY=$display

# The window reads its settings beside its program: a copy of it gets the
# demo's, whose first player carries the long name.
cp build/release/app/velnor "$work/velnor"
build/release/cli/velnor-cli demo "$work/demo" --ini "$work/Velnor.ini" >/dev/null
tags=('^cff8000' '^b' '^f4' '^a80' '^i' '^B' '^r' '^c00ffcc')
name=""
for ((i = 0; ${#name} < 255; i++)); do name+="${tags[i % 8]}Sam"; done
build/release/cli/velnor-cli name set "$work/demo/SeriousSam/Players/Player0.plr" "${name:0:255}" \
  >/dev/null 2>&1
sleep 1

micros() { echo "${EPOCHREALTIME/[.,]/}"; }

# CPU time of every thread of the process, in nanoseconds, into $cpu (no fork:
# the sampling must not cost what it measures).
read_cpu() {
  local task run rest
  cpu=0
  for task in /proc/"$1"/task/*/schedstat; do
    read -r run rest 2>/dev/null <"$task" || continue
    cpu=$((cpu + run))
  done
}

# Starts a program and prints: start wall (ms), start CPU (ms), idle CPU (% of
# a core), peak memory (KiB). The window counts as painted once it is shown and
# the program has then used no CPU for 10 ms: it waits for its clock.
measure() {
  local title=$1 program=$2 load=$3
  local report start wrapper pid=""
  report=$(mktemp)
  start=$(micros)
  /usr/bin/time -f "%M" -o "$report" "$program" >/dev/null 2>&1 &
  wrapper=$!
  until [ -n "$pid" ]; do pid=$(pgrep -P "$wrapper" || true); done
  until xwininfo -name "$title" 2>/dev/null | grep -q IsViewable; do
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$wrapper" || true
      echo "$program ended before its window showed: $(head -n 1 "$report")" >&2
      rm -f "$report"
      return 1
    fi
    sleep 0.002
  done
  local last changed now
  read_cpu "$pid"
  last=$cpu
  changed=$(micros)
  while now=$(micros) && ((now - changed < 10000)); do
    sleep 0.002
    read_cpu "$pid"
    if ((cpu != last)); then
      last=$cpu
      changed=$(micros)
    fi
  done
  local start_wall=$(((changed - start) / 1000)) start_cpu=$((last / 1000000))
  $load
  sleep 2
  local before
  read_cpu "$pid"
  before=$cpu
  sleep "$seconds"
  read_cpu "$pid"
  kill "$pid"
  wait "$wrapper" 2>/dev/null || true
  local peak
  peak=$(tail -n 1 "$report")
  rm -f "$report"
  awk -v w="$start_wall" -v c="$start_cpu" -v used=$((cpu - before)) -v t="$seconds" -v m="$peak" \
    'BEGIN { printf "%d %d %.3f %d\n", w, c, 100 * used / 1e9 / t, m }'
}

# Under load a program now and then aborts before its window shows (Qt gives
# up on the display); such a start is tried again, at most three times.
measure_again() {
  local try
  for try in 1 2 3; do
    measure "$@" && return 0
  done
  return 1
}

# Loads the first Serious Sam player, the long name, by clicking it.
load_long_name() {
  xdotool mousemove --window "$(xdotool search --name 'Velnor v1.4' | head -n 1)" 27 66 click 1
}

ratios=()
for ((run = 1; run <= runs; run++)); do
  read -r mw mc mi mm < <(measure_again "Minimal Qt window" build/release/bench/minimal_window true)
  read -r vw vc vi vm < <(measure_again "Velnor v1.4" "$work/velnor" load_long_name)
  printf 'run %d  minimal: start %4d ms wall %4d ms CPU, idle %6.3f %% of a core, peak %6d KiB\n' \
    "$run" "$mw" "$mc" "$mi" "$mm"
  printf 'run %d  velnor:  start %4d ms wall %4d ms CPU, idle %6.3f %% of a core, peak %6d KiB\n' \
    "$run" "$vw" "$vc" "$vi" "$vm"
  ratios+=("$(awk -v a="$vi" -v b="$mi" -v c="$vc" -v d="$mc" -v e="$vw" -v f="$mw" \
    -v g="$vm" -v h="$mm" 'BEGIN { print a / b, c / d, e / f, g / h }')")
done

# The median of one column of the runs' ratios.
median() {
  printf '%s\n' "${ratios[@]}" | awk -v k="$1" '{ print $k }' | sort -g |
    awk '{ v[NR] = $1 } END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "%.2f", m }'
}
echo
echo "idle cpu $(median 1)x minimal"
echo "start cpu $(median 2)x minimal"
echo "start wall $(median 3)x minimal"
echo "peak memory $(median 4)x minimal"
