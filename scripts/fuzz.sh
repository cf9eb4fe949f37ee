#!/usr/bin/env bash
# Builds the libFuzzer harnesses of the three game-file readers with clang,
# AddressSanitizer and UndefinedBehaviorSanitizer, and runs each for a bounded
# time, starting from the seed files in fuzz/corpus/<reader>/.
# usage: scripts/fuzz.sh [SECONDS]      (each harness; default 60)
# New inputs go to build/fuzz/corpus/<reader>/, failing ones to
# build/fuzz/findings/<reader>/; the status is 1 when any harness failed.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
scripts/deps.sh fuzz

cmake -S . -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVELNOR_FUZZ=ON -DVELNOR_GUI=OFF -DVELNOR_TESTS=OFF -DVELNOR_BENCH=OFF >/dev/null
cmake --build build/fuzz -j "$(nproc)"

export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
failed=()
for reader in profile config controls; do
  corpus=build/fuzz/corpus/$reader
  findings=build/fuzz/findings/$reader
  mkdir -p "$corpus" "$findings"
  echo "== $reader: $seconds s"
  if ! build/fuzz/fuzz/fuzz_$reader -max_total_time="$seconds" -print_final_stats=1 \
      -dict=fuzz/$reader.dict -artifact_prefix="$findings/" "$corpus" "fuzz/corpus/$reader"; then
    failed+=("$reader")
  fi
done
if [ ${#failed[@]} -ne 0 ]; then
  echo "Failing inputs found for: ${failed[*]} (see build/fuzz/findings/)" >&2
  exit 1
fi
echo "No failures."
