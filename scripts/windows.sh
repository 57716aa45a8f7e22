#!/usr/bin/env bash
# The Windows edition, cross-built here and tried under Wine:
# - the Windows SDK (scripts/windows-sdk.sh) when it is not cached;
# - the build machine's pixpack and kelstory, and the Wine driver, in
#   build-windows/host; the game for Windows in build-windows/game;
# - the game folder build-windows/Kelvarra (Kelvarra.exe, every DLL it needs,
#   the Qt plugins, the demo game, the licences), its ZIP, and the NSIS
#   installer with kelvarra-launcher.exe;
# - under Wine in Xvfb, in a prefix of its own without the host's drives: the
#   unit test programs that build for Windows, the whole program played from
#   the ZIP's folder, and the installer run silently with the installed game
#   started by the launcher in the per-user copy it makes.
# The last lines name the ZIP and the installer.
#   KEL_WINDOWS_DIR=<folder>   instead of build-windows
#   KEL_WINDOWS_TESTS=0        builds only (no Wine runs)
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
OUT=${KEL_WINDOWS_DIR:-build-windows}
mkdir -p "$OUT"
OUT=$(cd "$OUT" && pwd)
JOBS=$(nproc)
MINGW=x86_64-w64-mingw32
VERSION=$(sed -n 's/^project(Kelvarra VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
t0=$(date +%s)
step() { echo "== $* ($(( $(date +%s) - t0 )) s)"; }

scripts/setup.sh
PKGS=(wine wine64 fonts-wine fontconfig nsis libgtest-dev xvfb xauth xdotool x11-utils imagemagick)
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

step "Windows SDK"
# Its progress shown as it builds; then, made, it only names its folder. (Not
# through tee /dev/stderr: reopening a log file that standard error goes to
# would empty the log written so far.)
scripts/windows-sdk.sh >&2
SDK=$(scripts/windows-sdk.sh | tail -1)

step "the build machine's tools ($OUT/host)"
cmake -S . -B "$OUT/host" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKEL_TESTS=ON -DKEL_BENCH=OFF >/dev/null
cmake --build "$OUT/host" -j"$JOBS" --target pixpack kelstory x11_wine_game

step "the game for Windows ($OUT/game)"
cmake -S . -B "$OUT/game" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/windows-x86_64.cmake" \
  -DKEL_WINSDK="$SDK" -DKEL_HOST_TOOLS="$OUT/host" -DCMAKE_BUILD_TYPE=Release -DKEL_BENCH=OFF -DKEL_ART_TOOLS=ON >/dev/null
cmake --build "$OUT/game" -j"$JOBS" --target Kelvarra kel_windows_launcher stage_game
# The story tool and the test programs: what builds for Windows is built; the
# rest is named (tests/CMakeLists.txt lists the test folders for Windows).
rm -f "$OUT"/game/tests/test_*.exe   # none left from an earlier build counts as built
if ! cmake --build "$OUT/game" -j"$JOBS" -- -k 0 >"$OUT/game/rest.log" 2>&1; then
  echo "   not built for Windows (see $OUT/game/rest.log):"
  sed -n 's/^FAILED: \(.*\)/     \1/p' "$OUT/game/rest.log"
fi

# --- the game folder --------------------------------------------------------
step "the game folder ($OUT/Kelvarra)"
GAME=$OUT/Kelvarra
rm -rf "$GAME"
mkdir -p "$GAME"
cp -r "$OUT/game/game/." "$GAME/"
rm -rf "$GAME/Temp"
GCC_DIR=$(dirname "$($MINGW-g++-posix -print-file-name=libstdc++-6.dll)")
PTHREAD_DIR=$(dirname "$(readlink -f "$($MINGW-g++-posix -print-file-name=libwinpthread-1.dll)")")
DLL_DIRS=("$SDK/bin" "$GCC_DIR" "$PTHREAD_DIR")
# What is loaded at run time: the audio library, Qt's Windows platform and
# style, and its JPEG reader (the built-in intro picture).
cp "$SDK/bin/SDL2_mixer.dll" "$GAME/"
mkdir -p "$GAME/platforms" "$GAME/styles" "$GAME/imageformats"
cp "$SDK/plugins/platforms/qwindows.dll" "$GAME/platforms/"
cp "$SDK/plugins/styles/qwindowsvistastyle.dll" "$GAME/styles/"
cp "$SDK/plugins/imageformats/qjpeg.dll" "$GAME/imageformats/"

# Every DLL a program file imports, found in the SDK or mingw's runtime,
# and what those import in turn; the rest are Windows' own.
declare -A seen=()
add_imports() {
  local file=$1 name dir found
  while read -r name; do
    [[ -n ${seen[${name,,}]:-} ]] && continue
    seen[${name,,}]=1
    found=
    for dir in "${DLL_DIRS[@]}"; do
      found=$(find "$dir" -maxdepth 1 -iname "$name" -print -quit)
      [[ -n $found ]] && break
    done
    [[ -n $found ]] || continue
    [[ -e $GAME/$(basename "$found") ]] || cp "$found" "$GAME/"
    add_imports "$found"
  done < <($MINGW-objdump -p "$file" | sed -n 's/^[[:space:]]*DLL Name: //p')
}
for f in "$GAME/Kelvarra.exe" "$GAME/SDL2_mixer.dll" "$GAME"/*/*.dll; do
  add_imports "$f"
done
$MINGW-strip --strip-unneeded "$GAME"/*.dll "$GAME"/*/*.dll "$GAME/Kelvarra.exe"

# The licences of everything in the folder.
LIC=$GAME/licenses
mkdir -p "$LIC"
cp LICENSE "$LIC/Kelvarra-MIT.txt"
cp LICENSE-content "$LIC/Kelvarra-content-CC-BY-4.0.txt"
cp -r "$SDK/licenses/." "$LIC/"
mkdir -p "$LIC/mingw-w64-runtime"
cp /usr/share/doc/gcc-mingw-w64-base/copyright "$LIC/mingw-w64-runtime/gcc-runtime-copyright.txt"
cp /usr/share/common-licenses/GPL-3 "$LIC/mingw-w64-runtime/GPL-3.txt"
cp /usr/share/doc/mingw-w64-x86-64-dev/copyright "$LIC/mingw-w64-runtime/winpthreads-copyright.txt"
# The game's own faces, where the source carries them (SIL Open Font License).
while IFS= read -r -d '' f; do
  mkdir -p "$LIC/fonts"
  cp "$f" "$LIC/fonts/"
done < <(find assets -iname 'OFL*' -print0 2>/dev/null)
{
  echo "Kelvarra $VERSION for 64-bit Windows."
  echo
  echo "The game (program and story tool) is under the MIT licence (Kelvarra-MIT.txt);"
  echo "its pictures, music, texts and story under CC BY 4.0 (Kelvarra-content-CC-BY-4.0.txt)."
  echo
  echo "Beside it, built unchanged from these Debian source packages (apt-get source <name>=<version>):"
  sed 's/^/  /' "$SDK/licenses/SOURCES"
  echo "  Qt (Qt6Core.dll, Qt6Gui.dll, Qt6Widgets.dll, platforms, styles, imageformats): LGPL-3 (qtbase/LGPL-3.0-only.txt);"
  echo "    its third-party parts: qtbase/copyright. Its source is that Debian package's."
  echo "  SDL2.dll, SDL2_mixer.dll: zlib licence (SDL2/, SDL2_mixer/)."
  echo "  libjpeg-62.dll: libjpeg-turbo's BSD-style and IJG licences (libjpeg-turbo/)."
  echo "  libstdc++-6.dll, libgcc_s_seh-1.dll, libssp-0.dll: GPL-3 with the GCC Runtime Library Exception;"
  echo "  libwinpthread-1.dll: mingw-w64's winpthreads licence (mingw-w64-runtime/)."
} >"$LIC/README.txt"

# Hardened as built: placed anywhere (64-bit addresses too), data never run,
# and the stack protector's checks in the game.
for f in "$GAME/Kelvarra.exe" "$OUT/game/launcher/kelvarra-launcher.exe"; do
  flags=$((16#$($MINGW-objdump -p "$f" | sed -n 's/^DllCharacteristics[[:space:]]*//p')))
  (( (flags & 0x160) == 0x160 )) || { echo "$f: not --dynamicbase --nxcompat --high-entropy-va" >&2; exit 1; }
done
$MINGW-objdump -p "$GAME/Kelvarra.exe" | grep '__stack_chk_fail' >/dev/null ||
  { echo "Kelvarra.exe: no stack protector" >&2; exit 1; }

ZIP=$OUT/Kelvarra-$VERSION-windows-x86_64.zip
rm -f "$ZIP"
(cd "$OUT" && cmake -E tar cf "$ZIP" --format=zip Kelvarra)

step "the installer"
SETUP=$OUT/Kelvarra-$VERSION-setup-x86_64.exe
ICON=()
[[ -f $OUT/game/icon/kelvarra.ico ]] && ICON=(-DICON="$OUT/game/icon/kelvarra.ico")
makensis -V2 -DGAME_DIR="$GAME" -DLAUNCHER="$OUT/game/launcher/kelvarra-launcher.exe" -DVERSION="$VERSION" \
  -DOUTFILE="$SETUP" "${ICON[@]}" dist/windows/kelvarra.nsi

if [[ ${KEL_WINDOWS_TESTS:-1} != 0 ]]; then
  # --- Wine: a prefix of its own ---------------------------------------------
  # No drive for the host's root (Z:) and no host folders as the user's
  # folders; no host fonts (fontconfig sees none; Wine's own fonts are put in
  # the prefix's Windows\Fonts). The
  # test programs' drives: S: this source, B: the Windows build folder.
  step "Wine prefix"
  WINE=$OUT/wine
  export WINEPREFIX=$WINE/prefix WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" \
         FONTCONFIG_FILE=$WINE/fonts.conf
  rm -rf "$WINE"
  mkdir -p "$WINE/fontcache"
  printf '<?xml version="1.0"?>\n<fontconfig><cachedir>%s</cachedir></fontconfig>\n' "$WINE/fontcache" >"$FONTCONFIG_FILE"
  wineboot -i >/dev/null 2>&1
  wineserver -w
  rm -f "$WINEPREFIX/dosdevices/z:"
  ln -sfn "$ROOT" "$WINEPREFIX/dosdevices/s:"
  ln -sfn "$OUT/game" "$WINEPREFIX/dosdevices/b:"
  find "$WINEPREFIX/drive_c/users" -maxdepth 2 -type l | while read -r l; do rm "$l"; mkdir -p "$l"; done
  # The system's fonts, as a Windows system has them in its Fonts folder: Wine's
  # own; and, as Windows has every installed font, each TrueType face named
  # with its file in the registry's list of fonts (the toolkit's FreeType
  # engine, which the game uses, finds a system face's file there; without
  # it an error box's text comes out in a face with no letters at all). The
  # first file of a name is the one named.
  cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
  declare -A font_named=()
  {
    printf 'Windows Registry Editor Version 5.00\r\n\r\n'
    printf '[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts]\r\n'
    for f in /usr/share/wine/fonts/*.ttf; do
      name=$(fc-scan --format '%{fullname[0]}' "$f")
      [[ -n $name && -z ${font_named[${name,,}]:-} ]] || continue
      font_named[${name,,}]=1
      printf '"%s (TrueType)"="%s"\r\n' "$name" "$(basename "$f")"
    done
  } >"$WINEPREFIX/drive_c/fonts.reg"
  wine regedit /S 'C:\fonts.reg' >/dev/null 2>&1
  wineserver -w
  rm "$WINEPREFIX/drive_c/fonts.reg"
  wine reg query 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\Fonts' /v 'Tahoma (TrueType)' >/dev/null 2>&1 ||
    { echo "Wine prefix: its fonts are not in the registry's list of fonts" >&2; exit 1; }

  step "unit tests under Wine"
  # Beside the test programs: the game's DLLs and the offscreen platform.
  cp "$GAME"/*.dll "$OUT/game/tests/"
  mkdir -p "$OUT/game/tests/platforms"
  cp -r "$GAME/imageformats" "$OUT/game/tests/"
  cp "$SDK/plugins/platforms/qoffscreen.dll" "$OUT/game/tests/platforms/"
  # Wine hands the host's QT_* variables to a Windows program only as WINEQT_*;
  # the test programs choose the offscreen platform themselves, whose font
  # database on Windows is FreeType's, as the game's (windows:fontengine=freetype).
  # The programs they start (the story tool, artgen, the game that
  # "kelstory play" starts from the build folder) find the DLLs and the
  # platform plugins in the test programs' folder, by WINEPATH and the
  # toolkit's plugin path.
  failed=()
  compgen -G "$OUT/game/tests/test_*.exe" >/dev/null || echo "   none of the test programs builds for Windows yet"
  for exe in "$OUT"/game/tests/test_*.exe; do
    [[ -e $exe ]] || continue
    name=$(basename "$exe" .exe)
    if (cd "$OUT/game/tests" && WINEPATH='B:\tests' WINEQT_PLUGIN_PATH='B:\tests' SDL_AUDIODRIVER=dummy \
          timeout 900 wine "$name.exe" --gtest_brief=1 >"$name.log" 2>&1); then
      echo "   $name: $(grep -o '[0-9]* tests\? from [0-9]* test suites\? ran' "$OUT/game/tests/$name.log" | head -1), passed"
    else
      echo "   $name: FAILED"; tail -30 "$OUT/game/tests/$name.log"; failed+=("$name")
    fi
  done
  wineserver -k || true

  step "the whole program under Wine (the ZIP's folder)"
  PLAY=$WINEPREFIX/drive_c/Games
  rm -rf "$PLAY"
  mkdir -p "$PLAY"
  (cd "$PLAY" && cmake -E tar xf "$ZIP")
  KEL_WINE_GAME_DIR="$PLAY/Kelvarra" KEL_WINE_PROGRAM='C:\Games\Kelvarra\Kelvarra.exe' KEL_SHOTS="$WINE/shots" \
    xvfb-run -a -s "-screen 0 1280x1024x24" "$OUT/host/tests/x11/x11_wine_game" --gtest_filter='Wine.PlayFromTheZip' \
    || failed+=(whole-program)
  wineserver -k || true

  step "the installer under Wine (silent), the game from the launcher"
  KEL_WINE_SETUP="$SETUP" KEL_SHOTS="$WINE/shots" \
    xvfb-run -a -s "-screen 0 1280x1024x24" "$OUT/host/tests/x11/x11_wine_game" --gtest_filter='Wine.InstallerAndLauncher' \
    || failed+=(installer)
  wineserver -k || true
  if ((${#failed[@]})); then
    echo "Failed under Wine: ${failed[*]}"
    exit 1
  fi
fi

step "done"
echo "$ZIP"
echo "$SETUP"
