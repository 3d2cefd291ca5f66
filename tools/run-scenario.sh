#!/usr/bin/env bash
# Runs one play script headless in a fresh data directory.
#   run-scenario.sh STEELCITY SCRIPT WORKDIR [EXPECTED_EXIT]
# Lines starting with "#!" in the script add runner options (e.g. "#! --scene Sandbox").
set -u
bin=$1 script=$2 work=$3 expected=${4:-0}
rm -rf "$work" && mkdir -p "$work"
read -r -a extra <<<"$(sed -n 's/^#![[:space:]]*//p' "$script" | tr '\n' ' ')"
"$bin" run --headless --data-dir "$work" --script "$script" "${extra[@]}"
status=$?
if [ "$status" -ne "$expected" ]; then
  echo "exit status $status, expected $expected" >&2
  exit 1
fi
