#!/usr/bin/env bash
# Builds and runs every benchmark, then prints one table: each figure, its
# target, whether it is met, and the load average over the run (sampled every
# second). Times swing with the machine's load; the load column says how busy
# it was. The menu's memory on the X platform runs under xvfb-run. Each
# benchmark's own output is kept in <build>/bench-results/.
#   KEL_BUILD_DIR   build folder (default: build)
#   KEL_STARTUP_ROUNDS  rounds of the start-up benchmark (default: 15)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${KEL_BUILD_DIR:-build}
ROUNDS=${KEL_STARTUP_ROUNDS:-15}
OUT="$BUILD/bench-results"

if [[ ! -f "$BUILD/build.ninja" && ! -f "$BUILD/Makefile" ]]; then
  cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$BUILD" -j"$(nproc)" --target stage_game kelstory bench_minimal_window \
  bench_startup bench_memory bench_menu_memory bench_scene_change bench_shape bench_jpeg_decode >/dev/null
mkdir -p "$OUT"

# The one-minute load average, once a second, for as long as the run lasts.
LOADS="$OUT/load.txt"
: >"$LOADS"
( while sleep 1; do cut -d' ' -f1 /proc/loadavg >>"$LOADS"; done ) &
SAMPLER=$!
trap 'kill "$SAMPLER" 2>/dev/null || true' EXIT

run() {   # run <name> <command...>: output to $OUT/<name>.txt, a failure noted
  local name=$1; shift
  echo "== $name" >&2
  if ! "$@" >"$OUT/$name.txt" 2>"$OUT/$name.err"; then
    echo "   $name failed; see $OUT/$name.err" >&2
  fi
}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
run shape "$BUILD/bench/bench_shape" --benchmark_min_time=0.2
run scene_change "$BUILD/bench/bench_scene_change"
run jpeg_decode "$BUILD/bench/bench_jpeg_decode"
run startup "$BUILD/bench/bench_startup" "$ROUNDS"
run memory "$BUILD/bench/bench_memory"
# The menu's memory on the X platform, under a private X server.
if command -v xvfb-run >/dev/null; then
  run menu_memory xvfb-run -a -s "-screen 0 1280x1024x24" "$BUILD/bench/bench_menu_memory"
else
  echo "   menu_memory needs xvfb-run (scripts/setup.sh installs it)" >&2
  : >"$OUT/menu_memory.txt"
fi
kill "$SAMPLER" 2>/dev/null || true

# figure <file> <sed expression printing the value>
figure() { sed 's/\x1b\[[0-9;]*m//g' "$OUT/$1.txt" | sed -n "$2" | head -n1; }

startup=$(figure startup 's/^start-up \/ minimal window = \([0-9.]*\).*/\1/p')
menu=$(figure startup 's/^run_from_game, menu painted: *\([0-9.]*\) ms.*/\1/p')
scene=$(figure scene_change 's/^scene change \/ JPEG decode, CPU time = \([0-9.]*\).*/\1/p')
outline=$(figure shape 's/.* \([0-9.]*\) times faster (target.*/\1/p')
memory=$(figure memory 's/^peak resident memory over the playthrough = \([0-9.]*\) MB.*/\1/p')
xmenu=$(figure menu_memory 's/^resident memory at the menu, sound on, X = \([0-9.]*\) MB.*/\1/p')
xbare=$(figure menu_memory 's/.*; minimal Qt window \([0-9.]*\) MB.*/\1/p')
picture=$(figure jpeg_decode 's/.*load + first paint \/ bare decode = \([0-9.]*\).*/\1/p')

# row <what> <value> <unit> <target text> <awk test on v>
row() {
  local verdict="no figure"
  if [[ -n $2 ]]; then
    if awk -v v="$2" "BEGIN { exit !($5) }"; then verdict=met; else verdict="NOT met"; fi
  fi
  printf '| %s | %s | %s | %s |\n' "$1" "${2:-?}${2:+$3}" "$4" "$verdict"
}

loads=$(awk 'NR == 1 { lo = hi = $1 } { s += $1; if ($1 < lo) lo = $1; if ($1 > hi) hi = $1 }
             END { if (NR) printf "%.1f (%.1f to %.1f)", s / NR, lo, hi; else print "?" }' "$LOADS")
echo
echo "| figure | measured | target | |"
echo "|---|---|---|---|"
row "start-up: splash painted / minimal Qt window" "$startup" "" "at most 1.5 (aim 1.2)" "v <= 1.5"
row "run_from_game: start to menu painted" "$menu" " ms" "at most 110 ms (aim 60)" "v <= 110"
row "scene change / JPEG decode, CPU time" "$scene" "" "at most 2.5 (aim 2)" "v <= 2.5"
row "window outline, row runs / per-pixel reference" "$outline" " times faster" "at least 30 (aim 50)" "v >= 30"
row "peak resident memory, winning playthrough, sound on" "$memory" " MB" "under 60 MB (aim 50)" "v < 60"
row "resident memory at the menu, sound on, X (Xvfb)" "$xmenu" " MB (minimal Qt window: ${xbare:-?} MB)" "under 55 MB (aim 45)" "v < 55"
row "picture control load and first paint / bare decode" "$picture" "" "(no target)" "1"
echo
echo "load average during the run: $loads on $(nproc) cores"
