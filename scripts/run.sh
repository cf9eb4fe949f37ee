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

# Our own folder for what lives only while this runs: the virtual display's
# number and log, and the runtime folder Qt wants when the session has none.
. scripts/virtual-display.sh
start_work_folder
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  mkdir -m 0700 "$work/runtime"
  export XDG_RUNTIME_DIR=$work/runtime
fi

if [ -n "${DISPLAY:-}" ]; then
  "$program"
  exit
fi

start_virtual_display "$work"

DISPLAY=$display "$program" &
velnor=$!
sleep "${VELNOR_SCREENSHOT_DELAY:-3}"
if ! kill -0 "$velnor" 2>/dev/null; then
  status=0
  wait "$velnor" || status=$?
  velnor=
  echo "$0: Velnor ended before its screenshot (status $status)" >&2
  exit 1
fi
screenshot=${VELNOR_SCREENSHOT:-build/screenshot.png}
DISPLAY=$display import -window root -trim +repage "$screenshot"
echo "No display here: Velnor ran on a virtual one ($display). Screenshot: $screenshot"
