#!/usr/bin/env bash
# Sets up what is missing, builds, and starts Flasher (on Xvfb when no display answers); its
# arguments go to Flasher.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default -j"$(nproc)" --target Flasher vantrel-sim

exec scripts/start-gui.sh build/flasher/Flasher "$@"
