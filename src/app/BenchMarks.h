#pragma once
// Timing marks for the start-up benchmarks. With KEL_BENCH_MARKS=1 in the
// environment the program prints "kel-mark splash" and "kel-mark menu" on
// standard output once each window has been painted for the first time;
// otherwise nothing is installed.
class QWidget;

namespace kel {

void installBenchMarks(QWidget* splash, QWidget* menu);

} // namespace kel
