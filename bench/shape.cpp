// Window outline from row runs against the one-pixel-at-a-time subtraction, on
// the menu background (or a drawn rounded rectangle of the same size). The run
// version should be at least 30 times faster, 50 the aim. The same outline
// built by the toolkit from the picture's mask is timed beside it: the faster
// of the two is the one the program uses.
#include "present/Shape.h"

#include <QBitmap>
#include <QGuiApplication>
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

// The toolkit's way: a one-bit mask of the key colour, turned into a region.
QRegion outlineFromMask(const QImage& background)
{
    const QImage rgb = background.convertToFormat(QImage::Format_RGB32);
    const QImage mask = rgb.createMaskFromColor(rgb.pixel(0, 0), Qt::MaskInColor);
    return QRegion(QBitmap::fromImage(mask));
}

void BM_OutlineFromMask(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(outlineFromMask(picture()));
}
BENCHMARK(BM_OutlineFromMask)->Unit(benchmark::kMicrosecond);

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
    // Bitmaps need the windowing side of the toolkit.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    const double runs = bestSeconds([] { return kel::outlineRegion(picture()); }, 50);
    const double mask = bestSeconds([] { return outlineFromMask(picture()); }, 20);
    const double perPixel = bestSeconds([] { return kel::outlineRegionPerPixel(picture()); }, 3);
    const double ratio = perPixel / runs;
    const bool sameAsMask = outlineFromMask(picture()) == kel::outlineRegion(picture());
    std::printf("outline from the toolkit's mask: %.3f ms, %.1f times faster than per pixel (%s pixel set)\n",
                mask * 1e3, perPixel / mask, sameAsMask ? "the same" : "a DIFFERENT");
    std::printf("outline of %s, %dx%d: runs %.3f ms, per pixel %.3f ms, %.1f times faster (target: at least 30, aim 50) %s\n",
                g_source, picture().width(), picture().height(), runs * 1e3, perPixel * 1e3, ratio,
                ratio >= 30 ? "met" : "NOT MET");
    benchmark::Shutdown();
    return 0;
}
