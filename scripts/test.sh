#!/usr/bin/env bash
# Sets up what is missing, checks the format, builds and runs the whole suite, runs the fuzz
# targets for a bounded time (FUZZ_SECONDS each, default 60), runs every benchmark once in its
# short mode, then builds and runs the suite once more under AddressSanitizer +
# UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
jobs="$(nproc)"

echo "== format"
scripts/format-check.sh

suite() {
  local preset=$1
  echo "== $preset build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j"$jobs"
  echo "== $preset tests"
  ctest --preset "$preset" -j"$jobs"
}

suite default

if [ -x scripts/fuzz.sh ]; then
  echo "== fuzzing"
  scripts/fuzz.sh
fi
scripts/bench-smoke.sh

suite sanitize

# The Windows build under Wine (skipped in one line where no Qt for Windows is at hand).
scripts/windows.sh
