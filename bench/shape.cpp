// Window outline from row runs against the one-pixel-at-a-time subtraction, on
// the menu background (or a drawn rounded rectangle of the same size). The run
// version should be at least 30 times faster, 50 the aim. The same outline
// built by the toolkit from the picture's mask is timed beside it: the faster
// of the two is the one the program uses. Last, what a window's creation
// costs for its outline: the outline stored beside the picture read back,
// against decoding the picture and building the outline from it.
#include "present/Shape.h"
#include "present/StoredOutline.h"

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

// The picture file itself, for the creation-time comparison.
QString pictureFile()
{
    for (const char* path : {":/assets/menu.png", KEL_SOURCE_DIR "/assets/menu.png"})
        if (QImage(QString::fromUtf8(path)).width() > 0)
            return QString::fromUtf8(path);
    return {};
}

void BM_StoredOutline(benchmark::State& state)
{
    const QString file = pictureFile();
    for (auto _ : state)
        benchmark::DoNotOptimize(kel::storedOutline(file));
}
BENCHMARK(BM_StoredOutline)->Unit(benchmark::kMicrosecond);

void BM_DecodeAndOutline(benchmark::State& state)
{
    const QString file = pictureFile();
    for (auto _ : state)
        benchmark::DoNotOptimize(kel::outlineRegion(QImage(file)));
}
BENCHMARK(BM_DecodeAndOutline)->Unit(benchmark::kMicrosecond);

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
    const QString file = pictureFile();
    if (!file.isEmpty()) {
        const auto stored = kel::storedOutline(file);
        const double read = bestSeconds([&] { return kel::storedOutline(file); }, 50);
        const double decode = bestSeconds([&] { return kel::outlineRegion(QImage(file)); }, 10);
        std::printf("window creation, outline of %s: stored %.3f ms, decode and build %.3f ms, %.1f times faster (%s)\n",
                    qPrintable(file), read * 1e3, decode * 1e3, decode / read,
                    !stored ? "NO stored outline"
                            : *stored == kel::outlineRegion(QImage(file)) ? "the same pixel set" : "a DIFFERENT pixel set");
    }
    benchmark::Shutdown();
    return 0;
}
