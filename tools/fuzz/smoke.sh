#!/usr/bin/env bash
# Builds the fuzzers of the save-file reader, the preference file's reader and the play-script
# reader in a clang build directory and runs each on its seed corpus for a short while (20 s
# each unless a number of seconds is given).
#   tools/fuzz/smoke.sh [seconds]
# New inputs go to build/fuzz/corpus-<target>, crashes to build/fuzz/crash-*; the committed
# seeds in tools/fuzz/*corpus are only read.
set -euo pipefail

root="$(cd "$(dirname "$0")/../.." && pwd)"
seconds="${1:-20}"
build="$root/build/fuzz"

bash "$root/tools/install-deps.sh"
# libFuzzer comes with clang's runtime libraries, which the normal build does not need.
missing=()
for p in clang libclang-rt-14-dev; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DSTEELCITY_TESTS=OFF -DSTEELCITY_BENCH=OFF >/dev/null
targets=(fuzz_save_reader fuzz_prefs_reader fuzz_play_script)
cmake --build "$build" --target "${targets[@]}" -j4

# run TARGET SEEDS [libFuzzer flags...]
run() {
  local target=$1 seeds=$2
  shift 2
  mkdir -p "$build/corpus-$target"
  "$build/bin/$target" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$build/" "$@" "$build/corpus-$target" "$seeds"
}
run fuzz_save_reader "$root/tools/fuzz/corpus" -dict="$root/tools/fuzz/save.dict"
run fuzz_prefs_reader "$root/tools/fuzz/prefs_corpus"
run fuzz_play_script "$root/tools/fuzz/play_corpus"
