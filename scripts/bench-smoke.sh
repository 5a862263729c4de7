#!/usr/bin/env bash
# Runs every benchmark once in a short mode (seconds each, not minutes) and fails when one cannot
# produce its figure: a non-zero exit, or no line of its figures on standard output. The figures
# of so short a run are no measurement; this only keeps the benchmarks from rotting. The build
# folder is build/ unless BENCH_BUILD names another; it must already hold the benchmarks.
# bench_demo_terminal needs a display: without DISPLAY it runs under xvfb-run.
set -uo pipefail
cd "$(dirname "$0")/.."

build="${BENCH_BUILD:-build}/bench"
limit="${BENCH_SECONDS_LIMIT:-120}" # for any one benchmark, so a hang cannot stall CI

# name | what its figures line starts with | its folder | short arguments
benches=(
  "bench_receive|receive_accumulator|link|"
  "bench_roundtrip|test_connection_roundtrip|roundtrip|20"
  "bench_log|log_pane|log|1 720 2"
  "bench_sim_pacing|sim_pacing|sim|"
  "bench_update|update_transfer|update|sim graphics 63"
  "bench_update|update_turnaround|update|turnaround 63"
  "bench_flash|flash_cli|flash|64"
  "bench_startup|startup_to_first_paint|startup|1"
  "bench_preview|bench_preview|content|20"
  "bench_animation|bench_animation|content|1"
  "bench_frame_clock|bench_frame_clock|demo|1"
  "bench_terminal|bench_terminal|demo|10 1"
  "bench_idle|bench_idle|demo|1"
  "bench_demo_terminal|bench_demo_terminal|demo|--seconds 5 --warmup 1"
  "bench_port_watch|bench_port_watch|ports|1"
  "bench_decode|decode_cli|decode|2"
  "bench_decode_memory|decode_memory|decode|64"
)

echo "== benchmarks, short mode"
# Without a display the window benchmarks draw offscreen; bench_demo_terminal gets Xvfb.
if [ -z "${DISPLAY:-}" ]; then
  export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
fi

failed=()
for entry in "${benches[@]}"; do
  IFS='|' read -r name key folder args <<<"$entry"
  program="$build/$folder/$name"
  read -ra argv <<<"$args"
  runner=()
  if [ "$name" = bench_demo_terminal ] && [ -z "${DISPLAY:-}" ]; then
    runner=(env QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1366x768x24")
  fi
  start=$SECONDS
  if [ ! -x "$program" ]; then
    out="" code=127
    echo "bench-smoke: $program is not built" >&2
  else
    out="$(timeout "$limit" "${runner[@]}" "$program" "${argv[@]}")"
    code=$?
  fi
  figures="$(grep -m1 "^$key " <<<"$out")"
  if ((code != 0)) || [ -z "$figures" ]; then
    echo "== $name $args: FAILED (exit $code, $((SECONDS - start)) s)"
    [ -n "$out" ] && printf '   %s\n' "$out"
    failed+=("$name $args")
  else
    echo "== $name $args: $((SECONDS - start)) s"
    echo "   $figures"
  fi
done

if ((${#failed[@]})); then
  echo "bench-smoke: no figure from:"
  printf '  %s\n' "${failed[@]}"
  exit 1
fi
echo "bench-smoke: every benchmark printed its figures"
