#!/usr/bin/env bash
# Installs the Debian packages Velnor needs when they are missing.
# usage: scripts/deps.sh build|bench|run|animation|measure|fuzz|windows|windows-window|windows-installer|icons|game
set -euo pipefail

build=(cmake ninja-build g++ qt6-base-dev libgl-dev libgtest-dev libgmock-dev libbenchmark-dev)
# The install check: the validators of the menu entry and the AppStream
# metadata, and what cpack needs to find the Debian package's Depends.
build+=(desktop-file-utils appstream dpkg-dev file)
run=(xvfb xauth imagemagick fonts-dejavu-core)
# The Windows build: MinGW-w64, GoogleTest's sources and wine to run the tests.
windows=(cmake ninja-build g++-mingw-w64-x86-64-posix googletest wine wine64)
# The window for Windows: Qt built from Debian's source package, tried on a
# virtual display, packed into a zip.
windows_window=("${windows[@]}" "${run[@]}" qt6-base-dev qt6-base-dev-tools dpkg-dev xz-utils perl xdotool zip)
# The installer: NSIS's makensis, and Python to read the shortcuts it makes.
windows_installer=(nsis python3)
# The real game: OpenArena's client and dedicated server, and Mesa's software
# GL (llvmpipe) for the client on the virtual display.
game=(openarena openarena-server xvfb libgl1-mesa-dri)
case "${1:-build}" in
  build) wanted=("${build[@]}") ;;
  bench) wanted=("${build[@]}" jq) ;;
  run) wanted=("${build[@]}" "${run[@]}") ;;
  animation) wanted=("${build[@]}" "${run[@]}" xdotool) ;;
  measure) wanted=("${build[@]}" "${run[@]}" x11-utils xdotool time procps) ;;
  fuzz) wanted=("${build[@]}" clang libclang-rt-14-dev) ;;
  windows) wanted=("${windows[@]}") ;;
  windows-window) wanted=("${windows_window[@]}") ;;
  windows-installer) wanted=("${windows_window[@]}" "${windows_installer[@]}") ;;
  icons) wanted=(librsvg2-bin imagemagick) ;;
  game) wanted=("${game[@]}") ;;
  *) echo "usage: $0 build|bench|run|animation|measure|fuzz|windows|windows-window|windows-installer|icons|game" >&2; exit 2 ;;
esac

missing=()
for package in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

line="apt-get install -y ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  echo "Velnor needs these Debian packages. As root, run:" >&2
  echo "  apt-get update && $line" >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq "${missing[@]}" >/dev/null
