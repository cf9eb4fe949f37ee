#!/usr/bin/env bash
# Makes the README's pictures from the real window on a virtual display: an
# animated GIF of the preview at work (a coloured, flashing name on the Serious
# Sam page, then a Quake III name with the strip of what the other players see)
# and a still screenshot of the Serious Sam page.
# usage: scripts/make-animation.sh [GIF [PNG]]
#   defaults: docs/velnor-at-work.gif and docs/screenshot.png
# The program runs from a copy in a folder of its own, with a demo game tree and
# its own Velnor.ini, so no settings of the build are touched.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh animation

gif=${1:-docs/velnor-at-work.gif}
still=${2:-docs/screenshot.png}
# A Serious Sam name in two colours, bold, whose second word flashes; a Quake III
# name whose leading spaces and black colour code the server drops.
sam_name='^cffa000^bSerious^f4 ^c40c0ffSam'
q3_name='  ^1Rail^0Gun ^3Gran'
# Frames a second, and seconds each page is shown.
rate=10
seconds=4
# The GIF must stay small enough for a README: below this many bytes.
limit=$((400 * 1024))

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j "$(nproc)" --target velnor velnor-cli
cli=build/release/cli/velnor-cli

. scripts/virtual-display.sh
start_work_folder
mkdir -m 0700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime

# The program beside its own settings, which point at the demo tree and open
# the Serious Sam page without a flashing background.
mkdir "$work/program"
cp build/release/app/velnor "$work/program/"
"$cli" demo "$work/demo" --ini "$work/program/Velnor.ini" >/dev/null
sed -i 's/^LastPage=.*/LastPage=0/; s/^FlashBack=.*/FlashBack=0/' "$work/program/Velnor.ini"
"$cli" name set "$work/demo/SeriousSam/Players/Player0.plr" "$sam_name"
"$cli" name set --force "$work/demo/q3a/baseq3/q3config.cfg" -- "$q3_name"

start_virtual_display "$work"
export DISPLAY=$display
"$work/program/velnor" &
velnor=$!
window=$(xdotool search --sync --onlyvisible --name Velnor | head -n 1)
sleep 2
# Without a window manager the window gets the keys only when told.
xdotool windowfocus --sync "$window"

mkdir "$work/frames"
frame=0
# Takes the window's frames for the given seconds, as fast as the rate allows,
# each with the time it was taken (in hundredths of a second), so that the
# picture plays as fast as the window ran however slowly the frames came.
record() {
  local end=$(($(date +%s%N) + $1 * 1000000000))
  local now
  now=$(date +%s%N)
  while [ "$now" -lt "$end" ]; do
    local next=$((now + 1000000000 / rate))
    local name
    name=$work/frames/$(printf %04d "$frame")
    import -window "$window" "$name.png"
    echo $((now / 10000000)) >"$name.time"
    frame=$((frame + 1))
    now=$(date +%s%N)
    if [ "$now" -lt "$next" ]; then
      sleep "0.$(printf %03d $(((next - now) / 1000000)))"
      now=$(date +%s%N)
    fi
  done
}

# The first player of the Serious Sam page by its accelerator, Alt+1.
xdotool key alt+1
sleep 1
import -window "$window" "$work/still.png"
record "$seconds"
# The Quake III page (Alt+Q), and Quake III Arena in its list of games.
xdotool key alt+q
sleep 0.5
xdotool key Tab space
sleep 0.5
record "$seconds"

if [ "$(xdotool getwindowfocus)" != "$window" ]; then
  echo "$0: the window lost the keyboard while it was recorded" >&2
  exit 1
fi
mkdir -p "$(dirname "$gif")" "$(dirname "$still")"
# Each frame shows until the next was taken (the last for a tenth of a
# second); 256 colours are plenty for the window, and only what changed from
# the frame before is stored.
frames=()
previous=
for name in "$work/frames/"*.png; do
  taken=$(cat "${name%.png}.time")
  [ -n "$previous" ] && frames+=(-delay $((taken - ${previous#* })) "${previous% *}")
  previous="$name $taken"
done
frames+=(-delay 10 "${previous% *}")
convert -loop 0 "${frames[@]}" -layers Optimize "$gif"
cp "$work/still.png" "$still"
size=$(stat -c %s "$gif")
echo "$gif: $frame frames, $size bytes; $still"
if [ "$size" -ge "$limit" ]; then
  echo "$0: $gif is $size bytes, more than $limit" >&2
  exit 1
fi
