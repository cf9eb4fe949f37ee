# Sourced by the scripts that build Velnor's window for Windows: the zip
# (windows-window.sh) and the installer (windows-installer.sh) take the same
# build, into build/windows-window.
#
# build_windows_programs: builds Qt's base module for MinGW-w64 once per
# machine (windows-qt.sh, about 45 minutes on 2 cores), then velnor.exe and
# velnor-cli.exe, statically linked against it; sets windows_build to the
# build folder and prints the time the programs took.
build_windows_programs() {
  local qt start
  qt=$(scripts/windows-qt.sh | tail -n 1)
  windows_build=build/windows-window
  cmake -S . -B "$windows_build" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/MinGW-w64.cmake \
    -DVELNOR_MINGW_QT="$qt" -DCMAKE_PREFIX_PATH="$qt" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_BUILD_TYPE=Release -DVELNOR_TESTS=OFF -DVELNOR_BENCH=OFF >/dev/null
  start=$(date +%s)
  cmake --build "$windows_build" -j "$(nproc)" --target velnor velnor-cli
  echo "== velnor.exe and velnor-cli.exe built in $(($(date +%s) - start)) s"
}

# stage_windows_programs FOLDER: what the build installs, as it lies in the
# program's folder on Windows, without the programs' symbols (half their
# size). FOLDER is made anew.
stage_windows_programs() {
  rm -rf "$1"
  cmake --install "$windows_build" --prefix "$1" --strip >/dev/null
}
