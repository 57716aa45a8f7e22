#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (in build-fuzz), replays each target's
# seed corpus, then fuzzes each target for the given seconds on a scratch copy of
# its corpus. Fails on any finding.
#   scripts/fuzz.sh [seconds-per-target] [target...]
# The targets default to every fuzz/<name>_fuzz.cpp. KEL_FUZZ_BUILD_DIR chooses
# the build folder; KEL_FUZZ_JOBS the build parallelism (default 2).
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
SECONDS_PER_TARGET=${1:-20}
shift || true
BUILD=${KEL_FUZZ_BUILD_DIR:-$ROOT/build-fuzz}
JOBS=${KEL_FUZZ_JOBS:-2}

if [[ $# -gt 0 ]]; then
  NAMES=("$@")
else
  NAMES=()
  for src in fuzz/*_fuzz.cpp; do
    n=$(basename "$src" .cpp)
    NAMES+=("${n%_fuzz}")
  done
fi
TARGETS=()
for n in "${NAMES[@]}"; do TARGETS+=("${n}_fuzz"); done

CC=clang CXX=clang++ cmake -S "$ROOT" -B "$BUILD" -G Ninja -DKEL_FUZZ=ON -DKEL_TESTS=OFF -DKEL_BENCH=OFF >/dev/null
cmake --build "$BUILD" --target "${TARGETS[@]}" -j"$JOBS"

# Scratch space in memory where there is such a folder: targets that write files
# (TMPDIR points into it) stay fast and leave nothing behind.
SCRATCH_BASE=${TMPDIR:-/tmp}
[[ -d /dev/shm && -w /dev/shm ]] && SCRATCH_BASE=/dev/shm
SCRATCH=$(mktemp -d "$SCRATCH_BASE/kel-fuzz.XXXXXX")
export TMPDIR=$SCRATCH
trap 'rm -rf "$SCRATCH"' EXIT
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

status=0
for n in "${NAMES[@]}"; do
  exe="$BUILD/fuzz/${n}_fuzz"
  corpus="$ROOT/fuzz/corpus/$n"
  work="$SCRATCH/$n"
  mkdir -p "$work/corpus" "$work/artifacts"
  [[ -d $corpus ]] && cp -r "$corpus/." "$work/corpus/"
  echo "== $n: replaying $(ls "$work/corpus" | wc -l) seed inputs"
  if ! "$exe" -runs=0 "$work/corpus" >"$work/replay.log" 2>&1; then
    tail -n 40 "$work/replay.log"
    echo "!! $n: a seed input fails"
    status=1
    continue
  fi
  echo "== $n: fuzzing for ${SECONDS_PER_TARGET}s"
  if ! "$exe" -max_total_time="$SECONDS_PER_TARGET" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$work/artifacts/" -print_final_stats=1 "$work/corpus" >"$work/fuzz.log" 2>&1; then
    tail -n 60 "$work/fuzz.log"
    mkdir -p "$ROOT/build-fuzz-findings/$n"
    cp -r "$work/artifacts/." "$ROOT/build-fuzz-findings/$n/" 2>/dev/null || true
    echo "!! $n: finding kept in build-fuzz-findings/$n"
    status=1
    continue
  fi
  grep -E '^#[0-9]+.*DONE|stat::number_of_executed_units|cov:' "$work/fuzz.log" | tail -n 3
  echo "== $n: no finding"
done
exit $status
