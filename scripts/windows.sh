#!/usr/bin/env bash
# The Windows build, made on Debian with MinGW-w64 and tried under Wine: installs what is missing,
# builds every program and test with warnings as errors, runs the tests under Wine, makes the
# installer, installs it silently into a Wine prefix of its own and starts each program from the
# installed folder.
#
#   scripts/windows.sh [--qt DIR]
#
# DIR is a Qt for Windows (MinGW-w64, x86_64) with its CMake packages. Without --qt, the archive
# in ../shared/toolchains is unpacked into build-windows-qt/; without either, it says so and
# exits 0. Each step prints the seconds it took.
set -euo pipefail
cd "$(dirname "$0")/.."

qt=""
while (($#)); do
  case $1 in
    --qt) qt=${2:?--qt needs a folder}; shift 2 ;;
    --qt=*) qt=${1#--qt=}; shift ;;
    -h | --help) sed -n '2,11s/^# \{0,1\}//p' "$0"; exit 0 ;;
    *) echo "windows.sh: unknown argument $1 (see --help)" >&2; exit 2 ;;
  esac
done

archive=../shared/toolchains/qt-6.4.2-mingw-w64.tar.zst
if [ -z "$qt" ] && [ ! -f "$archive" ]; then
  echo "windows.sh: no Qt for Windows (neither --qt DIR nor $archive): Windows build skipped"
  exit 0
fi

started=$SECONDS
step_start=$SECONDS
step() {
  if [ -n "${step_name:-}" ]; then
    echo "== windows: $step_name: $((SECONDS - step_start)) s"
  fi
  step_name=$1
  step_start=$SECONDS
  [ -z "$1" ] || echo "== windows: $1"
}

step "packages"
packages=(g++-mingw-w64-x86-64-posix mingw-w64-tools wine wine64 nsis zstd ninja-build
          qt6-translations-l10n locales)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "windows.sh: installing ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
    "${missing[@]}" >/dev/null
fi

# The tests run Wine in a Polish UTF-8 locale; without it on the Unix side Wine names files in
# ASCII only, and a file named with Polish letters cannot be made.
if ! locale -a 2>/dev/null | grep -qix 'pl_PL.utf8'; then
  echo "windows.sh: making the pl_PL.UTF-8 locale"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo localedef -i pl_PL -f UTF-8 pl_PL.UTF-8
fi

if [ -z "$qt" ]; then
  step "unpack Qt"
  unpacked=build-windows-qt
  stamp="$unpacked/.archive-size-time"
  signature="$(stat -c '%s %Y' "$archive")"
  if [ "$(cat "$stamp" 2>/dev/null)" != "$signature" ]; then
    rm -rf "$unpacked"
    mkdir -p "$unpacked"
    tar -I zstd -xf "$archive" -C "$unpacked"
    echo "$signature" >"$stamp"
  fi
  qt="$PWD/$unpacked/qt-6.4.2-mingw-w64"
fi
qt="$(cd "$qt" && pwd)"
[ -f "$qt/lib/cmake/Qt6/qt.toolchain.cmake" ] || {
  echo "windows.sh: $qt is no Qt for Windows (lib/cmake/Qt6/qt.toolchain.cmake is missing)" >&2
  exit 1
}
export VANTREL_QT_WINDOWS="$qt"
if command -v ccache >/dev/null; then
  export CMAKE_CXX_COMPILER_LAUNCHER="${CMAKE_CXX_COMPILER_LAUNCHER:-ccache}"
  export CMAKE_C_COMPILER_LAUNCHER="${CMAKE_C_COMPILER_LAUNCHER:-ccache}"
fi

step "configure"
cmake --preset windows >/dev/null

step "build"
cmake --build --preset windows -j"$(nproc)"

# Wine's server stays up between the programs of a step (-p10), and goes when the script ends.
trap 'wineserver -k >/dev/null 2>&1 || true' EXIT
# Wine's first start in a prefix sets the prefix up; done once here, not by the first test.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
step "Wine prefix"
export WINEPREFIX="$PWD/build-windows/wineprefix"
[ -f "$WINEPREFIX/system.reg" ] || wine wineboot -i >/dev/null 2>&1
# One server for the whole run, so each test does not start its own.
wineserver -p10 </dev/null >/dev/null 2>&1 || true # already running: kept

step "tests under Wine"
ctest --preset windows -j"$(nproc)"

step "installer"
(cd build-windows && cpack -G NSIS >/dev/null)
installer="$(ls -t build-windows/Vantrel-*-win64.exe | head -n1)"
echo "windows.sh: $installer"

# The installed programs must start on what the installer brought alone: a prefix of their own,
# no Qt or MinGW folder on their path.
step "silent install under Wine"
wineserver -k || true
export WINEPREFIX="$PWD/build-windows/wineprefix-install"
rm -rf "$WINEPREFIX"
wine wineboot -i >/dev/null 2>&1
wineserver -p10 </dev/null >/dev/null 2>&1 || true # already running: kept
wine "$installer" /S '/D=C:\Vantrel'
target="$WINEPREFIX/drive_c/Vantrel"
for program in Flasher Demo vantrel vantrel-flash vantrel-decode; do
  [ -f "$target/bin/$program.exe" ] || { echo "windows.sh: $program.exe not installed" >&2; exit 1; }
done
[ -f "$target/Uninstall.exe" ] || { echo "windows.sh: no uninstaller" >&2; exit 1; }

step "installed programs start"
unset QT_PLUGIN_PATH WINEPATH
# Runs a program, and stops the script with what it said when it fails or does not say the text.
check_said() { # name, text expected, command...
  local name=$1 expected=$2 said rc=0
  shift 2
  said="$("$@" 2>&1)" || rc=$?
  if [ "$rc" -ne 0 ] || ! grep -qF -- "$expected" <<<"$said"; then
    echo "windows.sh: $name ended with $rc, expected to say \"$expected\":" >&2
    echo "$said" >&2
    exit 1
  fi
}
check_said vantrel-flash "1.02" wine "C:\\Vantrel\\bin\\vantrel-flash.exe" --lang en --port SIM version
check_said vantrel "1.02" wine "C:\\Vantrel\\bin\\vantrel.exe" --lang en --port SIM version
# The preview draws with the installed Qt's fonts and PNG writer.
preview="$(mktemp --suffix=.png)"
rm -f "$preview"
wine "C:\\Vantrel\\bin\\vantrel.exe" text Hello --preview "Z:$preview" >/dev/null 2>&1 || true
[ -s "$preview" ] || { echo "windows.sh: vantrel.exe drew no preview" >&2; exit 1; }
rm -f "$preview"
hex="$(mktemp)"
printf '1B 01 0A 00 00 00 6E 02\n' >"$hex"
# vantrel-decode's exit code tells whether every frame was sound; only its words are checked here.
check_said vantrel-decode "cmd_" sh -c 'wine "$1" --lang en "$2"; true' - "C:\\Vantrel\\bin\\vantrel-decode.exe" "Z:$hex"
rm -f "$hex"
# The serial path: COM5 mapped to the pseudo-terminal of the Linux build's vantrel-sim, through
# which the installed vantrel-flash.exe asks the controller for its versions.
sim=build/sim/tool/vantrel-sim
if [ -x "$sim" ]; then
  simlog="$(mktemp)"
  "$sim" --quiet >"$simlog" 2>&1 &
  simpid=$!
  for _ in $(seq 50); do [ -s "$simlog" ] && break; sleep 0.1; done
  pty="$(head -n1 "$simlog")"
  [ -n "$pty" ] || { echo "windows.sh: vantrel-sim gave no pseudo-terminal:" >&2; cat "$simlog" >&2; exit 1; }
  wine reg add 'HKLM\Software\Wine\Ports' /v COM5 /d "$pty" /f >/dev/null
  wineserver -k || true # the port mapping is read when Wine starts
  wineserver -p10 </dev/null >/dev/null 2>&1 || true
  # Wine's mount manager links com5 to the pty once the prefix has started again; wait for it
  # rather than race it.
  wine cmd /c exit >/dev/null 2>&1 || true
  for _ in $(seq 100); do
    [ "$(readlink "$WINEPREFIX/dosdevices/com5" 2>/dev/null)" = "$pty" ] && break
    sleep 0.2
  done
  # Wine's serial emulation over a pty is not a driver: a first attempt that fails is shown and
  # tried once more, so that the log says how often it happens.
  for attempt in 1 2; do
    rc=0
    said="$(wine "C:\\Vantrel\\bin\\vantrel-flash.exe" --lang en --port COM5 version 2>&1)" || rc=$?
    if [ "$rc" -eq 0 ] && grep -qF "1.02" <<<"$said"; then break; fi
    [ "$attempt" -eq 2 ] || { echo "windows.sh: vantrel-flash on COM5, attempt $attempt, ended with $rc:"; echo "$said"; }
  done
  kill "$simpid" 2>/dev/null || true
  wait "$simpid" 2>/dev/null || true
  if [ "$rc" -ne 0 ] || ! grep -qF "1.02" <<<"$said"; then
    echo "windows.sh: vantrel-flash on COM5 ($pty, linked as $(readlink "$WINEPREFIX/dosdevices/com5" 2>&1)) ended with $rc:" >&2
    echo "$said" >&2
    echo "vantrel-sim said:" >&2
    cat "$simlog" >&2
    exit 1
  fi
  rm -f "$simlog"
  echo "windows.sh: installed vantrel-flash.exe reads the versions through COM5"
else
  echo "windows.sh: $sim not built: the serial path through COM5 is not tried"
fi
# The windows: each opens offscreen with Qt's platform plugin from the package and runs until it
# is ended; a missing DLL or plugin ends it at once.
for program in Flasher Demo; do
  log="$(mktemp)"
  QT_QPA_PLATFORM=offscreen wine "C:\\Vantrel\\bin\\$program.exe" >"$log" 2>&1 &
  pid=$!
  sleep 8
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "windows.sh: installed $program.exe ended at start:" >&2
    cat "$log" >&2
    exit 1
  fi
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  rm -f "$log"
  echo "windows.sh: installed $program.exe runs"
done
wineserver -k || true

step ""
echo "== windows: done in $((SECONDS - started)) s"
