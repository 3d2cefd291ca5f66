#!/usr/bin/env bash
# Builds the save-file reader's fuzzer in a clang build directory and runs it on the seed
# corpus for a short while (20 s unless a number of seconds is given).
#   tools/fuzz/smoke.sh [seconds]
# New inputs go to build/fuzz/corpus, crashes to build/fuzz/crash-*; the committed seeds in
# tools/fuzz/corpus are only read.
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
cmake --build "$build" --target fuzz_save_reader -j4

mkdir -p "$build/corpus"
"$build/bin/fuzz_save_reader" -max_total_time="$seconds" -print_final_stats=1 \
  -dict="$root/tools/fuzz/save.dict" -artifact_prefix="$build/" \
  "$build/corpus" "$root/tools/fuzz/corpus"
