#!/usr/bin/env bash
# The walls between the game's subsystems: a file under game/<folder>/ includes another
# subsystem's header only when its library declares that subsystem in its DEPS, and nothing
# below the game (engine/, packages/) includes the game or the app.
# Usage: check-game-includes.sh [repository root]
set -euo pipefail
cd "${1:-.}"

# The subsystem folders, as paths under game/: every folder with a CMakeLists.txt of its own.
mapfile -t folders < <(find game -mindepth 2 -name CMakeLists.txt -printf '%h\n' | sed 's#^game/##' | sort)

# The subsystem a path under game/ belongs to: the deepest folder that holds it.
owner() {
  local path=$1 best="" d
  for d in "${folders[@]}"; do
    if [[ $path == "$d"/* && ${#d} -gt ${#best} ]]; then best=$d; fi
  done
  printf '%s' "$best"
}

fail=0
for d in "${folders[@]}"; do
  target=game_${d//\//_}
  deps=" $(sed -n "/sc_module(${target}[ )]/,/)/p" "game/$d/CMakeLists.txt" | tr -s ' \n()' ' ') "
  if [[ $deps == "  " ]]; then
    echo "game/$d/CMakeLists.txt: no sc_module(${target} ...)"
    fail=1
    continue
  fi
  while IFS= read -r file; do
    [[ $(owner "${file#game/}") == "$d" ]] || continue
    while IFS= read -r inc; do
      other=$(owner "$inc")
      [[ -z $other || $other == "$d" ]] && continue
      if [[ $deps != *" game_${other//\//_} "* ]]; then
        echo "$file includes game/$inc, but $target does not declare game_${other//\//_}"
        fail=1
      fi
    done < <(sed -n 's/^#include "game\/\([^"]*\)".*/\1/p' "$file")
  done < <(find "game/$d" -name '*.h' -o -name '*.cpp')
done

if grep -rn '^#include "\(game\|app\)/' engine packages; then
  echo "engine/ and packages/ include nothing of the game or the app"
  fail=1
fi
if grep -rn '^#include "app/' game; then
  echo "game/ includes nothing of the app"
  fail=1
fi
exit $fail
