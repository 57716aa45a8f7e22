#!/usr/bin/env bash
# Makes the Windows SDK the cross build of the game uses: Qt (Core, Gui,
# Widgets), SDL2, SDL2_mixer and libjpeg-turbo, each built from the Debian
# source package of the version the Linux build uses, with Debian's mingw-w64
# (POSIX threads), into a prefix outside the clone:
#
#   ${XDG_CACHE_HOME:-$HOME/.cache}/kelvarra/winsdk-<key>
#
# <key> is made of the source versions and this script's and the toolchain
# file's own text, so a machine builds each recipe once. The prefix appears
# only when everything is built and installed (it is built under another name
# and renamed): an interrupted build leaves nothing that counts as made.
# The last line printed is the prefix.
#
#   KEL_WINSDK_JOBS=<n>   parallel jobs (all cores when unset)
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
TOOLCHAIN=$ROOT/cmake/windows-x86_64.cmake
JOBS=${KEL_WINSDK_JOBS:-$(nproc)}

# Source package, upstream version; the build machine's Qt tools must be the
# same Qt version as the Qt built for Windows.
SOURCES=(
  "qt6-base 6.4.2"
  "libsdl2 2.26.5"
  "libsdl2-mixer 2.6.2"
  "libjpeg-turbo 2.1.5"
)
HOST_PKGS=(
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-tools
  cmake ninja-build pkg-config nasm perl python3 dpkg-dev xz-utils
  qt6-base-dev qt6-base-dev-tools
)

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"

need_pkgs() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

key() {
  { printf '%s\n' "${SOURCES[@]}"; cat "$ROOT/scripts/windows-sdk.sh" "$TOOLCHAIN"; } | sha256sum | cut -c1-16
}

CACHE=${XDG_CACHE_HOME:-$HOME/.cache}/kelvarra
PREFIX=$CACHE/winsdk-$(key)
if [[ -f $PREFIX/.complete ]]; then
  echo "$PREFIX"
  exit 0
fi

need_pkgs "${HOST_PKGS[@]}"

# The source packages come from the archive this machine already installs
# from: each "deb" entry of its own apt sources, as a "deb-src" entry of a file
# of ours (only when the machine has no source entries for them yet).
add_source_entries() {
  local list=/etc/apt/sources.list.d/kelvarra-src.sources oneline=/etc/apt/sources.list.d/kelvarra-src.list
  [[ -e $list || -e $oneline ]] && return 0
  local tmp tmp1
  tmp=$(mktemp) tmp1=$(mktemp)
  local f
  for f in /etc/apt/sources.list.d/*.sources; do
    [[ -e $f ]] || continue
    # deb822: copy each stanza whose Types has "deb", as Types: deb-src.
    awk '
      function flush() { if (isdeb && body != "") printf "Types: deb-src\n%s\n", body; body = ""; isdeb = 0 }
      /^[[:space:]]*#/ { next }
      /^[[:space:]]*$/ { flush(); next }
      /^Types:/ { if ($0 ~ /(^|[[:space:]])deb([[:space:]]|$)/) isdeb = 1; next }
      /^Enabled:[[:space:]]*no/ { isdeb = 0; body = ""; skip = 1; next }
      { body = body $0 "\n" }
      END { flush() }' "$f" >>"$tmp"
  done
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [[ -e $f ]] || continue
    sed -n 's/^[[:space:]]*deb[[:space:]]\+/deb-src /p' "$f" >>"$tmp1"
  done
  if [[ -s $tmp ]]; then
    $SUDO install -m 644 "$tmp" "$list"
  fi
  if [[ -s $tmp1 ]]; then
    $SUDO install -m 644 "$tmp1" "$oneline"
  fi
  rm -f "$tmp" "$tmp1"
  [[ -s $list || -s $oneline ]] || { echo "no deb entries found in the apt sources" >&2; exit 1; }
  $SUDO apt-get update -qq
}

have_sources() {
  local s name
  for s in "${SOURCES[@]}"; do
    name=${s%% *}
    apt-cache showsrc "$name" 2>/dev/null | grep -q '^Package:' || return 1
  done
}
have_sources || add_source_entries

mkdir -p "$CACHE"
exec 9>"$CACHE/winsdk.lock"
flock 9
[[ -f $PREFIX/.complete ]] && { echo "$PREFIX"; exit 0; }

# Fixed folders for the work, so a second try after a failure starts clean.
WORK=$CACHE/winsdk-work
STAGE=$CACHE/winsdk-stage
rm -rf "$WORK" "$STAGE"
mkdir -p "$WORK/src" "$STAGE"
start=$(date +%s)

fetch() {   # name version -> prints the unpacked folder
  local name=$1 version=$2 dir
  (cd "$WORK/src" && apt-get source -qq --only-source "$name" >"$WORK/apt-source-$name.log" 2>&1) || {
    cat "$WORK/apt-source-$name.log" >&2; exit 1; }
  dir=$(find "$WORK/src" -maxdepth 1 -type d -name "*-$version*" | head -1)
  [[ -n $dir ]] || dir=$(find "$WORK/src" -maxdepth 1 -type d -iname "*${name#lib}*$version*" | head -1)
  [[ -n $dir ]] || { echo "the source of $name $version was not unpacked (another version in the archive?)" >&2; exit 1; }
  echo "$dir"
}

# Everything is built as a release into the staging prefix, with the same
# toolchain file as the game (KEL_WINSDK points the searches at the stage).
COMMON=(-G Ninja -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" -DKEL_WINSDK="$STAGE"
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$STAGE" -DCMAKE_INSTALL_LIBDIR=lib
        -Wno-dev)

build() {   # label source-folder cmake-options...
  local label=$1 src=$2; shift 2
  local t=$(date +%s)
  echo "== $label"
  cmake -S "$src" -B "$WORK/build-$label" "${COMMON[@]}" "$@" >"$WORK/$label-configure.log" 2>&1 || {
    tail -50 "$WORK/$label-configure.log" >&2; echo "configuring $label failed: $WORK/$label-configure.log" >&2; exit 1; }
  cmake --build "$WORK/build-$label" -j"$JOBS" >"$WORK/$label-build.log" 2>&1 || {
    grep -B2 -A12 -m3 'error' "$WORK/$label-build.log" >&2 || tail -40 "$WORK/$label-build.log" >&2
    echo "building $label failed: $WORK/$label-build.log" >&2; exit 1; }
  cmake --install "$WORK/build-$label" >"$WORK/$label-install.log" 2>&1 || {
    tail -20 "$WORK/$label-install.log" >&2; exit 1; }
  echo "   $label: $(( $(date +%s) - t )) s"
}

JPEG_SRC=$(fetch libjpeg-turbo 2.1.5)
SDL_SRC=$(fetch libsdl2 2.26.5)
MIXER_SRC=$(fetch libsdl2-mixer 2.6.2)
QT_SRC=$(fetch qt6-base 6.4.2)

# Where the licences and the sources are, for the game's packages.
mkdir -p "$STAGE/licenses"
copy_licence() {   # name file...
  local name=$1; shift
  mkdir -p "$STAGE/licenses/$name"
  cp "$@" "$STAGE/licenses/$name/"
}
copy_licence qtbase "$QT_SRC"/LICENSES/LGPL-3.0-only.txt "$QT_SRC"/LICENSES/GPL-3.0-only.txt "$QT_SRC/debian/copyright"
copy_licence SDL2 "$SDL_SRC/LICENSE.txt"
copy_licence SDL2_mixer "$MIXER_SRC/LICENSE.txt"
copy_licence libjpeg-turbo "$JPEG_SRC/LICENSE.md" "$JPEG_SRC/README.ijg"
for s in "${SOURCES[@]}"; do
  name=${s%% *}
  dsc=$(ls "$WORK/src/"${name}_*.dsc | head -1)
  echo "$name $(sed -n 's/^Version: //p' "$dsc")"
done >"$STAGE/licenses/SOURCES"

# (its install folders are taken as relative to the working folder unless absolute)
build libjpeg-turbo "$JPEG_SRC" -DCMAKE_INSTALL_LIBDIR="$STAGE/lib" -DENABLE_STATIC=OFF -DENABLE_SHARED=ON -DWITH_TURBOJPEG=OFF \
  -DWITH_SIMD=ON -DWITH_JAVA=OFF

build sdl2 "$SDL_SRC" -DSDL_SHARED=ON -DSDL_STATIC=OFF -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=OFF

# MIDI through Windows' own synthesizer, MP3 by the built-in decoder (dr_mp3);
# nothing else the game does not play.
build sdl2-mixer "$MIXER_SRC" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF \
  -DSDL2MIXER_MIDI=ON -DSDL2MIXER_MIDI_NATIVE=ON -DSDL2MIXER_MIDI_FLUIDSYNTH=OFF -DSDL2MIXER_MIDI_TIMIDITY=OFF \
  -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF \
  -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF \
  -DSDL2MIXER_WAVE=ON

# Qt: Core, Gui and Widgets with the Windows platform plugin, and the JPEG
# image format (the built-in intro picture is read through it) on the libjpeg
# built above. Debian's source
# has no src/3rdparty/wintab, so tablet support is off; the Windows plugin
# needs Direct2D to link, so it stays on. Debian's own build of the same
# version supplies moc, rcc and uic (QT_HOST_PATH).
QT_OFF=(sql network dbus opengl opengles2 vulkan printsupport printer printdialog printpreviewdialog
        printpreviewwidget xml testlib concurrent tabletevent sql_sqlite gif ico
        system_zlib system_png system_freetype system_harfbuzz system_pcre2
        system_doubleconversion system_libb2 zstd glib icu sessionmanager)
QT_FLAGS=()
for f in "${QT_OFF[@]}"; do QT_FLAGS+=("-DFEATURE_$f=OFF"); done
build qtbase "$QT_SRC" -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DBUILD_SHARED_LIBS=ON -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
  -DINPUT_opengl=no -DFEATURE_gui=ON -DFEATURE_widgets=ON -DFEATURE_direct2d=ON \
  -DFEATURE_jpeg=ON -DFEATURE_system_jpeg=ON "${QT_FLAGS[@]}"

# The stage's paths become the prefix's, then the whole is renamed at once.
grep -rlI --null -F "$STAGE" "$STAGE" | xargs -0 -r sed -i "s|$STAGE|$PREFIX|g"
touch "$STAGE/.complete"
rm -rf "$PREFIX"
mv "$STAGE" "$PREFIX"
rm -rf "$WORK"
echo "Windows SDK built in $(( $(date +%s) - start )) s"
echo "$PREFIX"
