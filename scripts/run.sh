#!/usr/bin/env bash
# Sets up what is missing, builds, and starts Flasher.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default -j"$(nproc)" --target Flasher vantrel-sim

program=build/flasher/Flasher
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run: no display found, starting Flasher under Xvfb (xvfb-run)"
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$program"
fi
exec "$program"
