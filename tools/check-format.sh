#!/usr/bin/env bash
# Every C++ file listed in .clang-format-checked is as clang-format leaves it. A file joins the
# list once it has been formatted (tools/check-format.sh --list prints the files that are
# formatted today, to refresh the list with).
set -euo pipefail
cd "$(dirname "$0")/.."
formatter=$(command -v clang-format || command -v clang-format-14 || true)
if [[ -z $formatter ]]; then
  echo "clang-format is not installed (tools/install-deps.sh installs it)"
  exit 1
fi

if [[ ${1:-} == --list ]]; then
  git ls-files '*.h' '*.cpp' | while IFS= read -r f; do
    "$formatter" --dry-run -Werror "$f" >/dev/null 2>&1 && echo "$f"
  done
  exit 0
fi

fail=0
while IFS= read -r f; do
  [[ -z $f || $f == \#* ]] && continue
  [[ -f $f ]] || continue  # moved or removed since
  if ! "$formatter" --dry-run -Werror "$f" >/dev/null 2>&1; then
    echo "not formatted: $f (clang-format -i $f)"
    fail=1
  fi
done < .clang-format-checked
exit $fail
