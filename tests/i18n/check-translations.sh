#!/usr/bin/env bash
# Fails when a text the code shows has no finished translation, or a translation's text is gone
# from the code: lupdate brings a copy of each translation file up to date with the code, and the
# copy must then hold nothing unfinished and nothing vanished or obsolete.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

status=0
for ts in "$root"/resources/translations/*.ts; do
  copy="$work/$(basename "$ts")"
  cp "$ts" "$copy"
  "$root/scripts/update-translations.sh" "$copy"
  if grep -n -E 'type="(unfinished|vanished|obsolete)"' "$copy" >"$work/open"; then
    echo "$(basename "$ts"): $(wc -l <"$work/open") texts without a finished translation:" >&2
    # The source text of each open message, for the one who fixes it.
    grep -B3 -E 'type="(unfinished|vanished|obsolete)"' "$copy" | grep -o '<source>.*</source>' \
      | sed 's/<[^>]*>//g; s/^/  /' >&2
    status=1
  fi
done
exit "$status"
