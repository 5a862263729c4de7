#!/usr/bin/env bash
# Builds the libFuzzer targets with the fuzz preset and runs each for a bounded time on a copy of
# its seed corpus, so the repository is never written. Exits non-zero when a target fails.
# FUZZ_SECONDS (default 60) bounds each run, 0 skips fuzzing; further arguments go to every
# target (e.g. -runs=N).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${FUZZ_SECONDS:-60}"
build=build-fuzz

# libFuzzer takes a time bound of 0 as none at all: the test command would never end.
if ! [[ "$seconds" =~ ^[0-9]+$ ]]; then
  echo "fuzz: FUZZ_SECONDS must be a whole number of seconds, not '$seconds'" >&2
  exit 2
fi
if ((seconds == 0)); then
  echo "fuzz: FUZZ_SECONDS=0, not fuzzing"
  exit 0
fi

# Each folder fuzz/<topic>/ builds the target fuzz_<topic>, seeded from fuzz/<topic>/corpus/.
topics=()
for dir in fuzz/*/; do
  [ -f "$dir/CMakeLists.txt" ] && topics+=("$(basename "$dir")")
done
if ((${#topics[@]} == 0)); then
  echo "fuzz: no targets"
  exit 0
fi

cmake --preset fuzz >/dev/null
cmake --build "$build" -j"$(nproc)" --target "${topics[@]/#/fuzz_}"

status=0
for topic in "${topics[@]}"; do
  work="$build/fuzz-work/$topic"
  mkdir -p "$work/corpus" "$work/artifacts"
  if [ -d "fuzz/$topic/corpus" ]; then
    cp -rn "fuzz/$topic/corpus/." "$work/corpus/"
  fi
  echo "== fuzz_$topic, at most ${seconds}s"
  if ! "$build/fuzz/$topic/fuzz_$topic" -max_total_time="$seconds" \
      -artifact_prefix="$work/artifacts/" "$@" "$work/corpus"; then
    echo "fuzz: fuzz_$topic failed, its input is in $work/artifacts/"
    status=1
  fi
done
exit "$status"
