#!/usr/bin/env bash
# Builds the Debian package of the game (program, launcher, story tool, demo
# game, menu entry, icons, metadata, manual pages, changelog) with CPack and
# leaves the .deb in the build folder (KEL_BUILD_DIR, default build).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
BUILD=${KEL_BUILD_DIR:-build}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD" -j"$(nproc)" --target Kelvarra kel_launcher kelstory dist_game dist_docs
BUILD_ABS=$(cd "$BUILD" && pwd)
(cd "$BUILD" && cpack -G DEB -B "$BUILD_ABS" --config "$BUILD_ABS/CPackConfig.cmake")
rm -rf "$BUILD/_CPack_Packages"
ls -1 "$BUILD"/*.deb
