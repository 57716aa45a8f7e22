// Start-up timings of the real program file in a copy of the staged demo game,
// under the offscreen platform with SDL's dummy audio output:
//  - start-up: process start to the splash painted, against a minimal Qt program
//    that shows one borderless window (bench_minimal_window), in the same run,
//    rounds interleaved; target at most 1.5 times;
//  - "run_from_game": process start to the menu painted; target at most 110 ms,
//    aim 60 ms (the hand-over timer's 10 ms included).
// The program prints its marks only with KEL_BENCH_MARKS=1. Medians are shown.
// Usage: bench_startup [rounds]   (default 15)
#include "BenchSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Timing {
    double ms = -1;     // wall time to the mark; negative when it never came
};

// Starts the program and returns the milliseconds until it printed the mark.
Timing timeToMark(const QString& program, const QStringList& args, const QString& dir, const QByteArray& mark)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("SDL_AUDIODRIVER", "dummy");
    env.insert("KEL_BENCH_MARKS", "1");
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(dir);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer t;
    t.start();
    p.start(program, args);
    QByteArray out;
    Timing r;
    while (t.elapsed() < 20000) {
        if (!p.waitForReadyRead(20000 - int(t.elapsed())))
            break;
        out += p.readAllStandardOutput();
        if (out.contains("kel-mark " + mark)) {
            r.ms = double(t.nsecsElapsed()) / 1e6;
            break;
        }
    }
    p.kill();
    p.waitForFinished(5000);
    return r;
}

using kel::bench::median;

double loadAverage()
{
    double l[1] = {0};
    return ::getloadavg(l, 1) == 1 ? l[0] : -1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    fs::path game;
    QString minimal;
    if (!kel::bench::findStagedGame(game, minimal))
        return 1;

    // A private copy of the game folder: the program makes Temp/ and may write there.
    const fs::path dir = kel::bench::privateCopy(game, "kel-startup");
    const QString qdir = QString::fromStdString(dir.string());
    const QString program = QString::fromStdString((dir / "Kelvarra").string());

    // One warm-up of each so the page cache holds every library and file.
    timeToMark(minimal, {}, qdir, "splash");
    timeToMark(program, {}, qdir, "splash");
    timeToMark(program, {"run_from_game"}, qdir, "menu");

    std::vector<double> bare, splash, menu;
    int missing = 0;
    const double loadBefore = loadAverage();
    for (int i = 0; i < rounds; ++i) {
        const Timing a = timeToMark(minimal, {}, qdir, "splash");
        const Timing b = timeToMark(program, {}, qdir, "splash");
        const Timing c = timeToMark(program, {"run_from_game"}, qdir, "menu");
        for (auto [t, v] : {std::pair{a, &bare}, std::pair{b, &splash}, std::pair{c, &menu}}) {
            if (t.ms < 0)
                ++missing;
            else
                v->push_back(t.ms);
        }
    }
    fs::remove_all(dir);

    const double mBare = median(bare), mSplash = median(splash), mMenu = median(menu);
    std::printf("rounds: %d, load average %.2f before and %.2f after\n", rounds, loadBefore, loadAverage());
    std::printf("minimal Qt window painted:        %8.1f ms (median)\n", mBare);
    std::printf("splash painted:                   %8.1f ms (median)\n", mSplash);
    std::printf("start-up / minimal window = %.2f (target: at most 1.5, aim 1.2)\n", mBare > 0 ? mSplash / mBare : -1.0);
    std::printf("run_from_game, menu painted:      %8.1f ms (median); beyond the 10 ms timer: %.1f ms (target: at most 110, aim 60)\n",
                mMenu, mMenu - 10);
    if (missing)
        std::printf("%d runs never printed their mark\n", missing);
    return missing ? 1 : 0;
}
