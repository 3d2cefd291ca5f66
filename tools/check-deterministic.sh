#!/usr/bin/env bash
# Runs a play script twice headless, each time in a fresh data directory with the same seed
# and --trace, and fails unless both runs print byte-identical output.
#   check-deterministic.sh STEELCITY SCRIPT WORKDIR [runner options...]
set -u
bin=$1 script=$2 work=$3
shift 3
for run in a b; do
  rm -rf "$work/$run" && mkdir -p "$work/$run"
  "$bin" run --headless --trace --seed 7 --data-dir "$work/$run" --script "$script" "$@" \
    >"$work/$run.out" 2>&1
done
# The data directory's name is the only thing allowed to differ.
sed -i "s#$work/a#DATA#g" "$work/a.out"
sed -i "s#$work/b#DATA#g" "$work/b.out"
if ! cmp -s "$work/a.out" "$work/b.out"; then
  diff "$work/a.out" "$work/b.out" | head -20 >&2
  exit 1
fi
echo "identical: $(wc -l <"$work/a.out") lines"
