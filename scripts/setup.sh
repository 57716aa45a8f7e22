#!/usr/bin/env bash
# Installs, only when missing, every Debian 12 package that building, playing
# and testing Kelvarra needs.
set -euo pipefail
PKGS=(
  cmake g++ make pkg-config ninja-build
  qt6-base-dev libgl-dev
  libjpeg62-turbo-dev
  libsdl2-mixer-dev libsdl2-dev libfluidsynth-dev timgm6mb-soundfont lame
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool x11-utils imagemagick
  dbus at-spi2-core python3 python3-pyatspi gir1.2-atspi-2.0
  qemu-user
  clang libclang-rt-14-dev
  graphviz ccache
  desktop-file-utils appstream dpkg-dev file
  help2man lintian devscripts
)
missing=()
for p in "${PKGS[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
