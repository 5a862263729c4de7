#!/usr/bin/env bash
# Rebuilds the Qt for Windows that scripts/windows.sh uses (Qt 6.4.2, x86_64, MinGW-w64, shared,
# release) from Debian 12's qt6-base source package and upstream qtserialport v6.4.2, with
# Debian's MinGW-w64 cross compiler, and packs it as qt-6.4.2-mingw-w64.tar.zst.
#
#   scripts/build-qt-windows.sh [--serialport-source DIR|FILE.tar.xz] [WORKDIR]
#
# WORKDIR (default build-qt-windows/) gets the sources, the build and the archive. Needs a deb-src
# line for Debian 12 in the APT sources (apt-get source), git when no qtserialport source is
# given, and the packages below. Takes about 65 CPU-minutes (73 minutes on a busy 2-core machine).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

serialport=""
work=""
while (($#)); do
  case $1 in
    --serialport-source) serialport=$(realpath "${2:?}"); shift 2 ;;
    -h | --help) sed -n '2,10s/^# \{0,1\}//p' "$0"; exit 0 ;;
    *) work=$1; shift ;;
  esac
done
work="$(realpath -m "${work:-$root/build-qt-windows}")"
mkdir -p "$work"
cd "$work"

packages=(g++-mingw-w64-x86-64-posix mingw-w64-tools cmake ninja-build dpkg-dev zstd git
          qt6-base-dev qt6-base-dev-tools qt6-l10n-tools)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# 1. Sources: Debian's qtbase (the same version as the host's Qt tools) and qtserialport.
if [ ! -d qtbase ]; then
  apt-get source --download-only qt6-base=6.4.2+dfsg-10
  dpkg-source -x qt6-base_6.4.2+dfsg-10.dsc qtbase
  # Debian's +dfsg source leaves out wintab.h: the Windows plugin is built without tablets, and
  # its DirectWrite font database is tied to direct2d as Qt Gui's is.
  patch -d qtbase -p1 <"$root/scripts/qt-windows/qtbase-6.4.2-mingw-w64.patch"
fi
if [ ! -d qtserialport ]; then
  if [ -z "$serialport" ]; then
    git clone --depth 1 --branch v6.4.2 https://code.qt.io/qt/qtserialport.git qtserialport
  elif [ -d "$serialport" ]; then
    cp -r "$serialport" qtserialport
  else
    mkdir qtserialport && tar -xf "$serialport" -C qtserialport --strip-components=1
  fi
fi

# 2. qtbase, cross-built; the host's moc, uic, rcc and lrelease do the code generation.
prefix="$work/qt-6.4.2-mingw-w64"
toolchain="$root/cmake/mingw-w64.cmake"
cmake -G Ninja -S qtbase -B build-qtbase -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DINPUT_opengl=no -DFEATURE_sql=OFF \
  -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF \
  -DFEATURE_xml=OFF -DFEATURE_vulkan=OFF -DFEATURE_direct2d=OFF -DFEATURE_jpeg=OFF \
  -DFEATURE_sessionmanager=OFF
cmake --build build-qtbase
cmake --install build-qtbase

# 3. qtserialport against it.
mkdir -p build-qtserialport
(cd build-qtserialport && "$prefix/bin/qt-configure-module" ../qtserialport -- -G Ninja)
cmake --build build-qtserialport
cmake --install build-qtserialport

# 4. The archive: one folder, qt-6.4.2-mingw-w64/.
tar -C "$work" -I 'zstd -19 -T0' -cf "$work/qt-6.4.2-mingw-w64.tar.zst" qt-6.4.2-mingw-w64
sha256sum "$work/qt-6.4.2-mingw-w64.tar.zst"
