#!/usr/bin/env bash
# Sets up what is missing, checks the format, builds and runs the whole suite, runs the fuzz
# targets for a bounded time (FUZZ_SECONDS each, default 60), runs every benchmark once in its
# short mode, then builds and runs the suite once more under AddressSanitizer +
# UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

# Each step says how long it took, so a slow run shows where its time went.
timed() {
  local name=$1 start=$SECONDS
  shift
  "$@"
  echo "== $name: $((SECONDS - start)) s"
}

timed setup scripts/setup.sh
jobs="$(nproc)"
# Both builds compile through ccache where it is installed, as the Windows build does.
if command -v ccache >/dev/null; then
  export CMAKE_CXX_COMPILER_LAUNCHER="${CMAKE_CXX_COMPILER_LAUNCHER:-ccache}"
  export CMAKE_C_COMPILER_LAUNCHER="${CMAKE_C_COMPILER_LAUNCHER:-ccache}"
fi

echo "== format"
timed format scripts/format-check.sh

build() {
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$1" -j"$jobs"
}
suite() {
  local preset=$1
  echo "== $preset build"
  timed "$preset build" build "$preset"
  echo "== $preset tests"
  timed "$preset tests" ctest --preset "$preset" -j"$jobs"
}

suite default

if [ -x scripts/fuzz.sh ]; then
  echo "== fuzzing"
  timed fuzzing scripts/fuzz.sh
fi
timed benchmarks scripts/bench-smoke.sh

suite sanitize

# The Windows build under Wine (skipped in one line where no Qt for Windows is at hand); it says
# how long each of its steps and the whole took itself.
scripts/windows.sh
