#!/usr/bin/env bash
# Two headless runs on one data directory: the first script makes its choices and quits, the
# second expects to find them after the restart.
#   check-restart-pair.sh STEELCITY FIRST_SCRIPT SECOND_SCRIPT WORKDIR [RUNNER OPTIONS...]
set -eu
bin=$1 first=$2 second=$3 work=$4
shift 4
rm -rf "$work" && mkdir -p "$work"
"$bin" run --headless --data-dir "$work" --script "$first" "$@"
"$bin" run --headless --data-dir "$work" --script "$second" "$@"
echo "the choices survived the restart"
