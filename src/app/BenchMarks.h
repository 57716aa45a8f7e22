#pragma once
// Timing marks for the start-up benchmarks. With KEL_BENCH_MARKS=1 in the
// environment the program prints "kel-mark splash" and "kel-mark menu" on
// standard output once the splash (object name "splash") and the menu
// ("menu") have each been painted for the first time; otherwise nothing is
// installed.

namespace kel {

void installBenchMarks();

} // namespace kel
