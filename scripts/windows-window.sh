#!/usr/bin/env bash
# Builds Velnor for Windows and tries it under wine. Qt's base module is built
# for MinGW-w64 once per machine (scripts/windows-qt.sh, about 45 minutes on 2
# cores); velnor.exe and velnor-cli.exe are linked statically against it. Both
# then run under wine on a virtual display: velnor-cli.exe writes the demo game
# tree, velnor.exe starts on it, a name is typed into the first player and
# saved, velnor-cli.exe reads it back, and a screenshot of the window is saved.
# Last, what the build installs (the two programs, without their symbols) and a
# short readme are packed into a zip.
# usage: scripts/windows-window.sh
#   screenshot: build/windows-window/screenshot.png (or where VELNOR_SCREENSHOT says)
#   zip:        build/windows-window/velnor-windows.zip
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh windows-window
. scripts/windows-build.sh
build_windows_programs
build=$windows_build
velnor=$build/app/velnor.exe
cli=$build/cli/velnor-cli.exe

export WINEPREFIX=$PWD/$build/wine
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
work=$(mktemp -d)
xvfb=
trap 'wineserver --kill 2>/dev/null || true; [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
. scripts/virtual-display.sh
start_virtual_display "$work"
export DISPLAY=$display
wineserver --kill 2>/dev/null || true
rm -rf "$WINEPREFIX"
mkdir -p "$WINEPREFIX"
wineserver --persistent
wineboot --init

# The demo tree as the Windows program writes it, with Windows paths in the
# Velnor.ini beside velnor.exe.
rm -rf "$build/demo" "$build/app/Velnor.ini"
wine "$cli" demo "$(winepath -w "$build/demo")" --ini "$(winepath -w "$build/app/Velnor.ini")"
wine "$velnor" &
window=$(xdotool search --sync --onlyvisible --classname velnor.exe | head -n 1)
sleep "${VELNOR_START_DELAY:-5}"

# The first player by a click on its row, then the keyboard: Tab through the
# talk group to the editing box, a new name, Ctrl+S.
keys() {
  xdotool key --delay 200 "$@"
  sleep 1
}
xdotool mousemove --window "$window" 24 67 click 1
sleep 1
keys Tab Tab Tab Tab Tab ctrl+a
xdotool type --delay 100 "Wine Sam"
keys ctrl+s
profile=$(winepath -w "$build/demo/SeriousSam/Players/Player0.plr")
saved=$(wine "$cli" name get "$profile")
if [ "$saved" != "Wine Sam" ]; then
  echo "velnor.exe did not save the name: the profile holds \"$saved\"" >&2
  exit 1
fi
echo "== velnor.exe saved the name \"$saved\" into the demo tree"
# The window as the save left it: the new name, its preview and the status line.
screenshot=${VELNOR_SCREENSHOT:-$build/screenshot.png}
import -window root -trim +repage "$screenshot"
echo "== screenshot: $screenshot"
# Exit by its accelerator, and Yes to the question whether to quit.
keys alt+x
xdotool key Return
sleep 2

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
stage=$build/zip
stage_windows_programs "$stage"
cp "$build/README.txt" "$stage"
(cd "$stage" && zip -r -q "$OLDPWD/$zip" .)
echo "== packed: $zip"
