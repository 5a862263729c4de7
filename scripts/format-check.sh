#!/usr/bin/env bash
# Fails when a C++ source of the repository differs from what clang-format (.clang-format) makes
# of it, and names the files. `scripts/format-check.sh --fix` rewrites them instead.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
# One clang-format for every file (a process per file took half a minute): it names each file
# that differs in its complaints.
status=0
report="$(clang-format --dry-run --Werror "${files[@]}" 2>&1 >/dev/null)" || status=$?
mapfile -t bad < <(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' \
  <<<"$report" | sort -u)
if ((status != 0)) && ((${#bad[@]} == 0)); then
  echo "format: clang-format failed:" >&2
  echo "$report" >&2
  exit 1
fi
if ((${#bad[@]})); then
  echo "format: these files differ from clang-format (scripts/format-check.sh --fix):"
  printf '  %s\n' "${bad[@]}"
  exit 1
fi
echo "format: ${#files[@]} files clean"
