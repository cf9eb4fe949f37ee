#!/usr/bin/env bash
# Builds Velnor for Windows and tries it under wine. Qt's base module is built
# for MinGW-w64 once per machine (scripts/windows-qt.sh, about an hour on 2
# cores); velnor.exe and velnor-cli.exe are linked statically against it. Both
# then run under wine on a virtual display: velnor-cli.exe writes the demo game
# tree, velnor.exe starts on it, a screenshot is saved, a name is typed into the
# first player and saved, and velnor-cli.exe reads it back. Last, the two
# programs and a short readme are packed into a zip.
# usage: scripts/windows-window.sh
#   screenshot: build/windows-window/screenshot.png (or where VELNOR_SCREENSHOT says)
#   zip:        build/windows-window/velnor-windows.zip
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh windows-window
qt=$(scripts/windows-qt.sh | tail -n 1)

build=build/windows-window
cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/MinGW-w64.cmake \
  -DVELNOR_MINGW_QT="$qt" -DCMAKE_PREFIX_PATH="$qt" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_BUILD_TYPE=Release -DVELNOR_TESTS=OFF -DVELNOR_BENCH=OFF >/dev/null
start=$(date +%s)
cmake --build "$build" -j "$(nproc)" --target velnor velnor-cli
echo "== velnor.exe and velnor-cli.exe built in $(($(date +%s) - start)) s"
velnor=$build/app/velnor.exe
cli=$build/cli/velnor-cli.exe

export WINEPREFIX=$PWD/$build/wine
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
display=:$((90 + RANDOM % 9))
Xvfb "$display" -screen 0 800x700x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$display
wineserver --kill 2>/dev/null || true
rm -rf "$WINEPREFIX"
mkdir -p "$WINEPREFIX"
trap 'wineserver --kill 2>/dev/null || true; kill "$xvfb" 2>/dev/null || true' EXIT
wineserver --persistent
wineboot --init

# The demo tree as the Windows program writes it, with Windows paths in the
# Velnor.ini beside velnor.exe.
rm -rf "$build/demo" "$build/app/Velnor.ini"
wine "$cli" demo "$(winepath -w "$build/demo")" --ini "$(winepath -w "$build/app/Velnor.ini")"
wine "$velnor" &
window=$(xdotool search --sync --onlyvisible --classname velnor.exe | head -n 1)
sleep "${VELNOR_SCREENSHOT_DELAY:-5}"
screenshot=${VELNOR_SCREENSHOT:-$build/screenshot.png}
import -window root -trim +repage "$screenshot"
echo "== screenshot: $screenshot"

# The first player, a new name in the editing box, Save: positions in the window.
click() {
  xdotool mousemove --window "$window" "$1" "$2" click 1
  sleep 1
}
click 19 57
click 280 337
xdotool key --window "$window" ctrl+a
xdotool type --window "$window" --delay 100 "Wine Sam"
click 505 515
profile=$(winepath -w "$build/demo/SeriousSam/Players/Player0.plr")
saved=$(wine "$cli" name get "$profile")
if [ "$saved" != "Wine Sam" ]; then
  echo "velnor.exe did not save the name: the profile holds \"$saved\"" >&2
  exit 1
fi
echo "== velnor.exe saved the name \"$saved\" into the demo tree"
click 505 547

cat >"$build/README.txt" <<'EOF'
Velnor for Windows

velnor.exe      edits the player name in a Serious Sam profile (.plr) or a
                Quake III engine config (.cfg), and the talk actions of a
                Serious Sam controls file (.ctl), with an animated preview.
velnor-cli.exe  the same files from the command line; "velnor-cli.exe --help"
                lists its commands. "velnor-cli.exe demo DIR --ini Velnor.ini"
                writes a demo game tree to try every page on.

Both programs stand alone: put them into any folder and start velnor.exe. Its
settings live in Velnor.ini beside it. The game folders come from the settings,
else from the registry keys the games' installers wrote.
EOF
sed -i 's/$/\r/' "$build/README.txt"
zip="$build/velnor-windows.zip"
rm -f "$zip"
zip -j -q "$zip" "$velnor" "$cli" "$build/README.txt"
echo "== packed: $zip"
