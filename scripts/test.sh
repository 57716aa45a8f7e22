#!/usr/bin/env bash
# Builds everything and runs every test: the test suite, the same suite built
# with AddressSanitizer and UndefinedBehaviorSanitizer, and a short run of each
# fuzz target over its seed corpus.
#   KEL_SANITIZE_RUN=0  skips the sanitizer build;  KEL_FUZZ_SECONDS=0 skips fuzzing.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
BUILD=${KEL_BUILD_DIR:-build}
JOBS=$(nproc)

echo "== build and test ($BUILD)"
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD" -j"$JOBS"
(cd "$BUILD" && ctest --output-on-failure -j"$JOBS" --timeout 1800)

if [[ ${KEL_SANITIZE_RUN:-1} != 0 ]]; then
  echo "== sanitizer build and test (build-asan)"
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKEL_SANITIZE=ON -DKEL_BENCH=OFF >/dev/null
  cmake --build build-asan -j"$JOBS"
  # Leak reports come from the windowing libraries' caches, not from the game:
  # leaks are looked for by the fuzz targets instead.
  (cd build-asan && ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
     ctest --output-on-failure -j"$JOBS" --timeout 1800 -E '^x11_|Endurance')
fi

if [[ ${KEL_FUZZ_SECONDS:-15} != 0 ]]; then
  echo "== fuzz targets"
  scripts/fuzz.sh "${KEL_FUZZ_SECONDS:-15}"
fi
echo "== all tests passed"
