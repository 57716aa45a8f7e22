// A scene change (hide, show with the scene's loading, and the first painting of
// the window through its own backing store, by the event loop, as the game
// paints) against the bare libjpeg decode of the same picture. The change
// should cost at most 2.5 times the decode, 2 the aim. Each case runs nine
// times in a shuffled order; the ratio is that of the medians.
#include "CoreViews.h"
#include "GameView.h"
#include "shell/SplashWindow.h"
#include "app/Start.h"
#include "game/Session.h"
#include "platform/App.h"
#include "platform/Errors.h"
#include "platform/Jpeg.h"
#include "scene/PictureView.h"
#include "scene/SceneWindow.h"
#include "shell/MenuWindow.h"

#include <QApplication>
#include <QPaintEvent>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <jpeglib.h>

#include "../tests/common/JpegMaker.h"
#include <map>
#include <memory>
#include <unistd.h>
#include <string>
#include <vector>

namespace fs = std::filesystem;

// The game the run plays: its owner, windows and session.
namespace {
std::unique_ptr<kel::Game> g_owner;
kel::Game::TestView owner() { return kel::Game::TestView(*g_owner); }
kel::Session& session() { return owner().session(); }
} // namespace

namespace {

std::string makeJpeg(int w, int h)
{
    return kel::test::makeJpeg(w, h, kel::test::JpegKind::Rgb, [=](int x, int y) {
        return std::vector<unsigned char>{static_cast<unsigned char>((x * 255) / w),
                                          static_cast<unsigned char>((y * 255) / h),
                                          static_cast<unsigned char>(((x ^ y) * 7) & 0xFF)};
    }, false, 85);
}

// About 2 KB of RTF in Windows-1251 escapes, with bold and coloured runs.
std::string makeRtf()
{
    std::string rtf = "{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset204 MS Sans Serif;}}"
                      "{\\colortbl ;\\red255\\green255\\blue255;\\red255\\green200\\blue0;}\\viewkind4\\uc1\\pard\\f0\\fs20 ";
    const char* word = "\\'cd\\'ee\\'f7\\'fc "; // "Ночь "
    int n = 0;
    while (rtf.size() < 2000) {
        if (n % 9 == 0)
            rtf += "\\b ";
        if (n % 13 == 0)
            rtf += "\\cf2 ";
        rtf += word;
        if (n % 9 == 4)
            rtf += "\\b0 ";
        if (n % 13 == 6)
            rtf += "\\cf1 ";
        if (n % 20 == 19)
            rtf += "\\par\r\n";
        ++n;
    }
    rtf += "\\par\r\n}";
    return rtf;
}

void write(const std::string& path, const std::string& bytes)
{
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

struct Game {
    fs::path dir;
    std::string jpeg;
    Game()
    {
        dir = fs::temp_directory_path() / ("kel-bench-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        fs::current_path(dir);
        jpeg = makeJpeg(703, 296);
        const std::string rtf = makeRtf();
        for (int n : {1, 2}) {
            const std::string s = std::to_string(n);
            write("Scripts/" + s + "-1.scrp", "act1=" + s + "\r\nact2=Go\r\n2=" + std::to_string(3 - n) + "\r\n");
            write("Scripts/" + s + "-2.scrp", jpeg);
            write("Scripts/" + s + "-3.scrp", rtf);
        }
        fs::create_directories("Temp");
    }
    ~Game()
    {
        std::error_code ec;
        fs::current_path(fs::temp_directory_path(), ec);
        fs::remove_all(dir, ec);
    }
};

Game* g_game = nullptr;

// Counts the paintings of one widget.
class PaintCounter : public QObject {
public:
    int count = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++count;
        return false;
    }
};
PaintCounter* g_pictPaints = nullptr;

void BM_SceneChange(benchmark::State& state)
{
    int n = 1;
    for (auto _ : state) {
        n = 3 - n;
        const int before = g_pictPaints->count;
        session().setScene(n);
        owner().changeScene();
        // The event loop paints the shown window into its backing store and
        // flushes it, as in the game; the picture's painting decodes it.
        for (int i = 0; i < 100 && g_pictPaints->count == before; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (g_pictPaints->count == before)
            state.SkipWithError("the scene window was not painted");
        sessionView(session()).stagedFiles().clear();
    }
}

void BM_JpegDecode(benchmark::State& state)
{
    for (auto _ : state) {
        kel::JpegPicture pic;
        pic.loadBytes(g_game->jpeg);
        QImage img = pic.decode();
        benchmark::DoNotOptimize(img);
    }
}


// Keeps each case's times, one per repetition.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, std::vector<double>> realTime, cpuTime;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration) {
                const std::string name = r.benchmark_name().substr(0, r.benchmark_name().find('/'));
                realTime[name].push_back(r.GetAdjustedRealTime());
                cpuTime[name].push_back(r.GetAdjustedCPUTime());
            }
        ConsoleReporter::ReportRuns(runs);
    }
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

bool hasFlag(int argc, char** argv, const char* flag)
{
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], flag, std::strlen(flag)) == 0)
            return true;
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    kel::beginProcess();   // as the program's main begins
    QApplication app(argc, argv);
    kel::initApplication();
    kel::setErrorBoxHook([](const QString& text) { std::cerr << "error box: " << text.toStdString() << "\n"; });

    Game game;
    g_game = &game;
    g_owner = std::make_unique<kel::Game>(QStringList());
    owner().onEnd([] { std::cerr << "the program asked to end\n"; });
    // The splash's time never comes: the run goes straight to the scenes.
    owner().splash()->blockSignals(true);
    session().settings().setLines({"Sound=0"});
    session().setScene(1);
    owner().startScene();
    PaintCounter pictPaints;
    g_pictPaints = &pictPaints;
    owner().sceneWindow()->findChild<kel::PictureView*>(QStringLiteral("picture"))->installEventFilter(&pictPaints);
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);

    // CPU time is that of the whole process, so work handed to helper threads counts.
    // KEL_BENCH_ITERATIONS=n runs each case exactly n times (for callgrind).
    const int fixed = qEnvironmentVariableIntValue("KEL_BENCH_ITERATIONS");
    for (auto* b : {benchmark::RegisterBenchmark("BM_SceneChange", BM_SceneChange),
                    benchmark::RegisterBenchmark("BM_JpegDecode", BM_JpegDecode)}) {
        b->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
        if (fixed > 0)
            b->Iterations(fixed);
    }
    // Unless told otherwise: nine runs of each case, in a shuffled order, so that
    // a slow moment of the machine falls on both; the medians are compared.
    std::vector<char*> args(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=9", interleave = "--benchmark_enable_random_interleaving=true",
                minTime = "--benchmark_min_time=0.3";
    if (fixed <= 0 && !hasFlag(argc, argv, "--benchmark_repetitions")) {
        args.push_back(repetitions.data());
        args.push_back(interleave.data());
        if (!hasFlag(argc, argv, "--benchmark_min_time"))
            args.push_back(minTime.data());
    }
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto change = reporter.cpuTime.find("BM_SceneChange");
    const auto decode = reporter.cpuTime.find("BM_JpegDecode");
    if (change != reporter.cpuTime.end() && decode != reporter.cpuTime.end()) {
        const double decodeCpu = median(decode->second);
        const double decodeReal = median(reporter.realTime[decode->first]);
        std::printf("scene change / JPEG decode, CPU time = %.2f (target: at most 2.5, aim 2)\n",
                    median(change->second) / decodeCpu);
        const auto [lo, hi] = std::minmax_element(change->second.begin(), change->second.end());
        std::printf("  medians of %zu and %zu runs; single runs of the change gave %.2f to %.2f\n",
                    change->second.size(), decode->second.size(), *lo / decodeCpu, *hi / decodeCpu);
        std::printf("scene change / JPEG decode, real time = %.2f (on an idle machine)\n",
                    median(reporter.realTime[change->first]) / decodeReal);
    }
    benchmark::Shutdown();
    g_owner.reset();
    return 0;
}
