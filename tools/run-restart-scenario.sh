#!/usr/bin/env bash
# Runs the play scripts of one folder in name order, each in a fresh process on one data
# directory, as a player who quits and comes back would. Every run must exit 0.
#   run-restart-scenario.sh STEELCITY FOLDER WORKDIR
# The runner itself applies each script's "#!" option lines.
set -u
bin=$1 folder=$2 work=$3
rm -rf "$work" && mkdir -p "$work"
shopt -s nullglob
scripts=("$folder"/*.play)
if [ ${#scripts[@]} -eq 0 ]; then
  echo "no play scripts in $folder" >&2
  exit 1
fi
for script in "${scripts[@]}"; do
  if ! "$bin" run --headless --data-dir "$work" --script "$script"; then
    echo "run $(basename "$script") failed" >&2
    exit 1
  fi
done
