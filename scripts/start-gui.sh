#!/usr/bin/env bash
# Starts a Qt program (with its arguments) on the X display when it answers, else under Xvfb. A
# DISPLAY left over from another session (set, but no server behind it) would make Qt abort at
# start with "Reinstalling the application may fix this problem".
set -euo pipefail

# Whether the X server named by DISPLAY answers: xset (x11-xserver-utils) asks it; without
# xset, a local display's socket or a remote one's port must at least take a connection.
display_answers() {
  [ -n "${DISPLAY:-}" ] || return 1
  if command -v xset >/dev/null 2>&1; then
    xset q >/dev/null 2>&1
    return
  fi
  local host="${DISPLAY%%:*}" number="${DISPLAY#*:}"
  number="${number%%.*}"
  [[ "$number" =~ ^[0-9]+$ ]] || return 1
  if [ -z "$host" ] || [ "$host" = unix ]; then
    [ -S "/tmp/.X11-unix/X$number" ]
  else
    timeout 2 bash -c "exec 3<>/dev/tcp/$host/$((6000 + number))" 2>/dev/null
  fi
}

wayland_answers() {
  [ -n "${WAYLAND_DISPLAY:-}" ] && [ -S "${XDG_RUNTIME_DIR:-/nonexistent}/$WAYLAND_DISPLAY" ]
}

if (($# == 0)); then
  echo "usage: $0 PROGRAM [ARGUMENTS...]" >&2
  exit 2
fi

if display_answers; then
  QT_QPA_PLATFORM=xcb exec "$@"
fi
if wayland_answers; then
  QT_QPA_PLATFORM=wayland exec "$@"
fi

if [ -n "${DISPLAY:-}" ]; then
  echo "start-gui: the display $DISPLAY does not answer; starting $1 under Xvfb (xvfb-run)"
else
  echo "start-gui: no display found; starting $1 under Xvfb (xvfb-run)"
fi
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "start-gui: xvfb-run is missing: run scripts/setup.sh, or set DISPLAY to a running X server" >&2
  exit 1
fi
unset DISPLAY WAYLAND_DISPLAY
QT_QPA_PLATFORM=xcb exec xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
