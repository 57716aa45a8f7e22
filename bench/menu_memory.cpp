// Memory at the menu on the X platform, where a player runs the game: the real
// program file in a private copy of the staged game with Sound=1, under an X
// server (run it under xvfb-run), against the minimal Qt window
// (bench_minimal_window) in the same run. For each, once its window has been
// painted (the game's menu, with the menu music's synthesizer loading beside
// it) the resident memory is read from /proc/<pid>/status every 100 ms for
// three seconds; the last reading is the figure (VmRSS), with the peak so far
// (VmHWM). Medians over the rounds. SDL's dummy output unless SDL_AUDIODRIVER
// says otherwise. Target: under 55 MB at the menu (aim 45).
// Usage: bench_menu_memory [rounds]   (default 5)
#include "BenchSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kSettleMs = 3000;   // after the mark: the audio loader and its soundfont

long statusKb(qint64 pid, const char* field) { return kel::bench::statusKb(std::to_string(pid), field); }

struct Reading {
    double rssMb = -1;   // at the end of the settling time; negative: no mark or no reading
    double hwmMb = -1;   // the peak up to then
};

Reading measure(const QString& program, const QString& dir, const QByteArray& mark)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "xcb");
    if (env.value("SDL_AUDIODRIVER").isEmpty())
        env.insert("SDL_AUDIODRIVER", "dummy");
    env.insert("KEL_BENCH_MARKS", "1");
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(dir);
    p.setStandardErrorFile(QProcess::nullDevice());
    p.start(program, {});
    QElapsedTimer t;
    t.start();
    QByteArray out;
    bool marked = false;
    while (!marked && t.elapsed() < 20000 && p.waitForReadyRead(20000 - int(t.elapsed()))) {
        out += p.readAllStandardOutput();
        marked = out.contains("kel-mark " + mark);
    }
    Reading r;
    if (marked) {
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < kSettleMs && p.state() == QProcess::Running) {
            QThread::msleep(100);
            const long rss = statusKb(p.processId(), "VmRSS"), hwm = statusKb(p.processId(), "VmHWM");
            if (rss > 0 && hwm > 0) {
                r.rssMb = double(rss) / 1024;
                r.hwmMb = double(hwm) / 1024;
            }
        }
        if (p.state() != QProcess::Running)
            r = {};
    }
    p.kill();
    p.waitForFinished(5000);
    return r;
}

using kel::bench::median;

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "no X display: run under xvfb-run -a -s \"-screen 0 1280x1024x24\"\n");
        return 1;
    }
    fs::path game;
    QString minimal;
    if (!kel::bench::findStagedGame(game, minimal))
        return 1;

    // A private copy of the game folder with the sound on.
    const fs::path dir = kel::bench::privateCopy(game, "kel-menu-memory");
    std::ofstream(dir / "Config.ini", std::ios::binary | std::ios::trunc) << "Sound=1\r\nShowLnk=1\r\n";
    const QString qdir = QString::fromStdString(dir.string());
    const QString program = QString::fromStdString((dir / "Kelvarra").string());

    std::vector<double> gameRss, gameHwm, bareRss, bareHwm;
    int missing = 0;
    for (int i = 0; i < rounds; ++i) {
        const Reading a = measure(minimal, qdir, "splash");
        const Reading b = measure(program, qdir, "menu");
        for (auto [r, rss, hwm] : {std::tuple{a, &bareRss, &bareHwm}, std::tuple{b, &gameRss, &gameHwm}}) {
            if (r.rssMb < 0) {
                ++missing;
                continue;
            }
            rss->push_back(r.rssMb);
            hwm->push_back(r.hwmMb);
        }
        std::printf("round %d: menu VmRSS %.1f MB, VmHWM %.1f MB; minimal window VmRSS %.1f MB, VmHWM %.1f MB\n", i + 1,
                    b.rssMb, b.hwmMb, a.rssMb, a.hwmMb);
    }
    fs::remove_all(dir);

    std::printf("rounds: %d, %d ms after each window's mark, SDL audio driver %s\n", rounds, kSettleMs,
                qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER") ? "dummy" : qgetenv("SDL_AUDIODRIVER").constData());
    std::printf("minimal Qt window, X: VmRSS %.1f MB, VmHWM %.1f MB (medians)\n", median(bareRss), median(bareHwm));
    std::printf("menu, sound on, X:    VmRSS %.1f MB, VmHWM %.1f MB (medians)\n", median(gameRss), median(gameHwm));
    std::printf("resident memory at the menu, sound on, X = %.1f MB (target: under 55, aim 45); minimal Qt window %.1f MB\n",
                median(gameRss), median(bareRss));
    if (missing)
        std::printf("%d runs never printed their mark or ended early\n", missing);
    return missing ? 1 : 0;
}
