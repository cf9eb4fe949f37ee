#!/usr/bin/env bash
# Builds Velnor and runs every test: once in an optimised build with warnings as
# errors, whose install and Debian package are then checked, once under
# AddressSanitizer and UndefinedBehaviorSanitizer, and the Qt-free part once
# more built for Windows and run under wine. Last, the names the real OpenArena
# server announces are compared with what the optimised velnor-cli predicts.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh build

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

run_suite() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -G Ninja -DVELNOR_WERROR=ON "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

echo "== optimised build"
run_suite build/release -DCMAKE_BUILD_TYPE=Release
echo "== install and Debian package"
scripts/install-check.sh build/release
echo "== sanitizer build"
run_suite build/asan -DCMAKE_BUILD_TYPE=Debug -DVELNOR_SANITIZE=ON -DVELNOR_BENCH=OFF
echo "== Windows build, run under wine"
scripts/windows-tests.sh
echo "== the real game: OpenArena's server and client"
scripts/game-test.sh --cli build/release/cli/velnor-cli
