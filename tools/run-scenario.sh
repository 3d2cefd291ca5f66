#!/usr/bin/env bash
# Runs one play script headless in a fresh data directory and checks its exit status.
#   run-scenario.sh STEELCITY SCRIPT WORKDIR [EXPECTED_EXIT]
# The runner itself applies the script's "#!" option lines (e.g. "#! --scene Sandbox").
set -u
bin=$1 script=$2 work=$3 expected=${4:-0}
rm -rf "$work" && mkdir -p "$work"
"$bin" run --headless --data-dir "$work" --script "$script"
status=$?
if [ "$status" -ne "$expected" ]; then
  echo "exit status $status, expected $expected" >&2
  exit 1
fi
