#!/usr/bin/env bash
# Builds everything, the artwork generators too (-DKEL_ART_TOOLS=ON), with
# every compiler warning an error (-DKEL_WERROR=ON), and runs every test: the
# test suite, the same suite built
# with AddressSanitizer and UndefinedBehaviorSanitizer, and a short run of each
# fuzz target over its seed corpus; the tests that paint run a second time on an
# emulated older processor.
#   KEL_OLD_CPU_RUN=0  skips the second painting run;
#   KEL_SANITIZE_RUN=0  skips the sanitizer build;  KEL_FUZZ_SECONDS=0 skips fuzzing.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
BUILD=${KEL_BUILD_DIR:-build}
JOBS=$(nproc)

echo "== build and test ($BUILD)"
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKEL_ART_TOOLS=ON -DKEL_WERROR=ON >/dev/null
cmake --build "$BUILD" -j"$JOBS"
(cd "$BUILD" && ctest --output-on-failure -j"$JOBS" --timeout 1800)

if [[ ${KEL_OLD_CPU_RUN:-1} != 0 ]]; then
  # The toolkit's painter, the JPEG library and the audio decoders pick their
  # routines by what the processor offers. The suite's test programs run once
  # more on an emulated processor without AVX, AVX2, FMA or AVX-512 (qemu's
  # Nehalem), and artgen draws the built-in artwork on it. QT_NO_CPU_FEATURE is
  # set as well for toolkits that honour it (Qt 6.4 reads it but never matches
  # a name). Programs that a test starts, and signal dispositions, do not carry
  # over into the emulator: the tests of the launcher and the story tool, and
  # the one that reads signal handlers, stay in the native run above.
  echo "== the suite on an older processor (qemu-x86_64 -cpu Nehalem)"
  OLD_CPU="qemu-x86_64 -cpu Nehalem"
  (cd "$BUILD/tests" &&
   export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
          QT_NO_CPU_FEATURE="avx512f avx512bw avx512dq avx512vl avx2 fma bmi2" &&
   printf '%s\n' "app *" "assets *" "audio -HeldLoader.TheOutputItOpensLeavesTheSignalsToTheProgram" "data *" \
                  "game *" "paint -ArtworkGenerator.*" "platform *" "present *" "scene *" "shell *" |
     xargs -P"$JOBS" -L1 sh -c "$OLD_CPU ./test_\$0 --gtest_brief=1 --gtest_filter=\"\$1\" > old-cpu-\$0.log 2>&1 \
                                || { cat old-cpu-\$0.log; echo \"test_\$0 failed on the older processor\"; exit 255; }" &&
   KEL_TEST_EMULATOR="$OLD_CPU" ./test_paint --gtest_brief=1 --gtest_filter='ArtworkGenerator.*')
fi

if [[ ${KEL_SANITIZE_RUN:-1} != 0 ]]; then
  echo "== sanitizer build and test (build-asan)"
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKEL_SANITIZE=ON -DKEL_ART_TOOLS=ON -DKEL_WERROR=ON -DKEL_BENCH=OFF >/dev/null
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
