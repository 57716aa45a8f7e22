// Window outline from row runs against the one-pixel-at-a-time subtraction, on
// the menu background (or a drawn rounded rectangle of the same size). The run
// version should be at least 20 times faster.
#include "present/Shape.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

namespace {

const char* g_source = "a drawn rounded rectangle";

QImage background()
{
    for (const char* path : {":/assets/menu.png", KEL_SOURCE_DIR "/assets/menu.png"}) {
        QImage img(QString::fromUtf8(path));
        if (!img.isNull()) {
            g_source = path;
            return img;
        }
    }
    QImage img(724, 571, QImage::Format_RGB888);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(1, 1, 721, 568), 7, 7);
    p.fillPath(path, QColor(60, 30, 20));
    return img;
}

const QImage& picture()
{
    static const QImage img = background();
    return img;
}

void BM_OutlineFromRuns(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(kel::outlineRegion(picture()));
}
BENCHMARK(BM_OutlineFromRuns)->Unit(benchmark::kMicrosecond);

void BM_OutlinePerPixel(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(kel::outlineRegionPerPixel(picture()));
}
BENCHMARK(BM_OutlinePerPixel)->Unit(benchmark::kMillisecond);

template <class F>
double bestSeconds(F f, int rounds)
{
    double best = 1e9;
    for (int i = 0; i < rounds; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(f());
        const std::chrono::duration<double> d = std::chrono::steady_clock::now() - t0;
        best = std::min(best, d.count());
    }
    return best;
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    const double runs = bestSeconds([] { return kel::outlineRegion(picture()); }, 20);
    const double perPixel = bestSeconds([] { return kel::outlineRegionPerPixel(picture()); }, 3);
    const double ratio = perPixel / runs;
    std::printf("outline of %s, %dx%d: runs %.3f ms, per pixel %.3f ms, %.1f times faster (target: at least 20) %s\n",
                g_source, picture().width(), picture().height(), runs * 1e3, perPixel * 1e3, ratio,
                ratio >= 20 ? "met" : "NOT MET");
    benchmark::Shutdown();
    return 0;
}
