#!/usr/bin/env bash
# The preference store and the save file survive a restart: two headless runs on one data
# directory, then the save tool reads the file the first run left.
#   check-restart.sh STEELCITY SOURCE_DIR WORKDIR
set -eu
bin=$1 src=$2 work=$3
rm -rf "$work" && mkdir -p "$work"
"$bin" run --headless --scene Splash --data-dir "$work" --script "$src/tests/restart/first_run.play"
"$bin" run --headless --scene Splash --data-dir "$work" --script "$src/tests/restart/second_run.play"
"$bin" save show "$work/achievements.dat" | grep -q '"Coins": 1000'
"$bin" prefs show --data-dir "$work" | grep -q '"TotalCoins": {"type": "int", "value": 1234}'
echo "store and save file survived the restart"
