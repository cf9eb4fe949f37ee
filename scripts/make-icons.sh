#!/usr/bin/env bash
# Draws the sized icons from the scalable one: the PNGs the window and the
# icon theme use, and the .ico that velnor.exe carries. Run it after changing
# desktop/icons/velnor.svg and commit what it writes.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh icons
cd desktop/icons

sizes=(16 32 48 64 128 256)
for size in "${sizes[@]}"; do
  rsvg-convert -w "$size" -h "$size" velnor.svg -o "velnor-$size.png"
done
# Windows picks the size it needs from the one file; 256 is stored compressed.
convert velnor-16.png velnor-32.png velnor-48.png velnor-256.png velnor.ico
# No time stamps or tool names in the committed files.
for size in "${sizes[@]}"; do
  convert "velnor-$size.png" -strip "PNG32:velnor-$size.png"
done
echo "Wrote ${sizes[*]/%/ px} and velnor.ico in desktop/icons"
