#!/usr/bin/env bash
# Builds the game, stages the demo story into a game folder and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
BUILD=${KEL_BUILD_DIR:-build}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD" -j"$(nproc)" --target Kelvarra stage_game
cd "$BUILD/game"
exec ./Kelvarra "$@"
