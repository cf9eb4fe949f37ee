#!/usr/bin/env bash
# Builds Velnor and starts it. Without a display it starts a virtual one, takes
# a screenshot of the window after a few seconds, says where, and stops.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh run

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j "$(nproc)" --target velnor velnor-cli
program=build/release/app/velnor

# On first use, a demo game tree to try every page on, and settings beside the
# program that point at it; settings already there are left alone.
if [ ! -e build/release/app/Velnor.ini ]; then
  # demo writes only into a new or empty folder; this one is ours to renew.
  rm -rf build/demo
  build/release/cli/velnor-cli demo build/demo --ini build/release/app/Velnor.ini
fi

if [ -n "${DISPLAY:-}" ]; then
  exec "$program"
fi

screenshot=${VELNOR_SCREENSHOT:-build/screenshot.png}
display=:$((90 + RANDOM % 9))
Xvfb "$display" -screen 0 800x700x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
sleep 1
DISPLAY=$display "$program" &
velnor=$!
sleep "${VELNOR_SCREENSHOT_DELAY:-3}"
DISPLAY=$display import -window root -trim +repage "$screenshot"
kill "$velnor" 2>/dev/null || true
wait "$velnor" 2>/dev/null || true
echo "No display here: Velnor ran on a virtual one. Screenshot: $screenshot"
