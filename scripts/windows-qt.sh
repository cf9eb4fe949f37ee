#!/usr/bin/env bash
# Builds Qt's base module for 64-bit Windows with Debian's MinGW-w64, from
# Debian's own source package of the Qt installed on this machine: static, with
# the static runtime, and only what Velnor's window uses. The result is kept in
# ~/.cache/velnor-qt-mingw/<Debian version>/prefix (or below VELNOR_QT_MINGW_CACHE)
# and built once per machine; the script prints that folder as its last line.
# usage: scripts/windows-qt.sh   (the first run takes about 45 minutes on 2 idle cores)
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
scripts/deps.sh windows-window >&2

version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
cache=${VELNOR_QT_MINGW_CACHE:-$HOME/.cache/velnor-qt-mingw}/$version
prefix=$cache/prefix
if [ -e "$cache/done" ]; then
  echo "$prefix"
  exit 0
fi
mkdir -p "$cache"
cd "$cache"

# The machine's apt sources list binary packages only: a private sources list
# and state below the cache fetch the source package without touching them.
apt_options=(-o "Dir::Etc::SourceList=$cache/apt/sources.list" -o Dir::Etc::SourceParts=/nonexistent
  -o "Dir::State::Lists=$cache/apt/lists" -o "Dir::Cache=$cache/apt" -o APT::Sandbox::User=root)
if [ ! -d source/qtbase ]; then
  echo "== fetching Debian's source package qt6-base $version" >&2
  mkdir -p apt/lists/partial apt/archives/partial source
  suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
  echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg]" \
    "http://deb.debian.org/debian $suite main" >apt/sources.list
  apt-get "${apt_options[@]}" update -qq
  (cd source && apt-get "${apt_options[@]}" source -qq --download-only "qt6-base=$version" &&
    dpkg-source -x "qt6-base_${version#*:}.dsc" qtbase-unpacked >/dev/null &&
    mv qtbase-unpacked qtbase)
fi

# Debian's source leaves out the tablet library the Windows platform plugin
# includes, so tablet events go; so do OpenGL and the dynamic OpenGL checks of
# that plugin, which would otherwise still be compiled in without OpenGL.
echo "== building Qt $version for MinGW-w64 in $cache/build (log: $cache/build.log)" >&2
start=$(date +%s)
(
  # A build that was cut short goes on where it stopped.
  if [ ! -e build/build.ninja ]; then
    rm -rf build
    mkdir build
    cd build
    ../source/qtbase/configure -prefix "$prefix" -release -static -static-runtime \
      -nomake examples -nomake tests \
      -no-opengl -no-feature-dynamicgl -no-feature-tabletevent -no-feature-vulkan -no-feature-direct2d -no-feature-directwrite3 \
      -no-dbus -no-icu -no-feature-sql -no-feature-network -no-feature-testlib \
      -no-feature-printsupport -no-feature-concurrent -no-feature-xml -no-feature-androiddeployqt \
      -qt-zlib -qt-libpng -no-libjpeg -qt-pcre -qt-harfbuzz -qt-doubleconversion -no-freetype \
      -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/MinGW-w64.cmake" \
      -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    cd ..
  fi
  cmake --build build --parallel "$(nproc)"
  cmake --install build
) >>"$cache/build.log" 2>&1 || {
  tail -30 "$cache/build.log" >&2
  exit 1
}
# Every run's share of the build, so the total stays right when one was cut short.
echo "$((($(date +%s) - start + 59) / 60))" >>"$cache/build-minutes"
minutes=$(awk '{ total += $1 } END { print total }' "$cache/build-minutes")
echo "$minutes minutes on $(nproc) cores" >"$cache/build-time.txt"
touch "$cache/done"
echo "== Qt for MinGW-w64 built in $minutes minutes" >&2
echo "$prefix"
