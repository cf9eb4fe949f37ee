#!/usr/bin/env bash
# The Windows stage of the test command: cross-builds the Qt-free libraries,
# velnor-cli and their tests with MinGW-w64 (posix threads, static runtime, and
# GoogleTest from Debian's sources), then runs them with ctest under wine in a
# fresh wine prefix of its own, build/windows/wine.
# usage: scripts/windows-tests.sh   (scripts/test.sh runs it last)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh windows
build=build/windows
jobs=$(nproc)

export WINEPREFIX=$PWD/$build/wine
export WINEDEBUG=-all
# Neither Wine's .NET nor its HTML engine is needed; offering to install them
# would stall the start.
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY

# The prefix is made while the build runs. Its server and Wine's own services
# stay up until the tests end: started by the first test program instead, the
# services would hold its output open and ctest's test listing would time out.
wineserver --kill 2>/dev/null || true
rm -rf "$WINEPREFIX"
mkdir -p "$WINEPREFIX"
trap 'wineserver --kill 2>/dev/null || true' EXIT
wineserver --persistent
wineboot --init &
boot=$!

cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/MinGW-w64.cmake \
  -DCMAKE_BUILD_TYPE=Release -DVELNOR_WERROR=ON -DVELNOR_GUI=OFF -DVELNOR_BENCH=OFF \
  -DVELNOR_GTEST_SOURCE=/usr/src/googletest -DCMAKE_CROSSCOMPILING_EMULATOR=wine >/dev/null
cmake --build "$build" -j "$jobs"
wait "$boot"
wine cmd /c ver >/dev/null
ctest --test-dir "$build" --output-on-failure -j "$jobs"
