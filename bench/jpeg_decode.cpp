// Scene picture cost: the bare libjpeg decode of a 703 x 296 picture against the
// picture control's load plus first painting of the same file (offscreen), and
// their ratio. The helpers at the top are meant to be reused by benchmarks of
// the whole scene change.
#include "platform/Jpeg.h"
#include "scene/PictureView.h"

#include <QApplication>
#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace kel::bench {

// A picture shaped like a real scene picture: 703 x 296, gradients, shapes and
// grain, stored at quality 85 (what image editors write by default).
std::string scenePictureJpeg(int width = 703, int height = 296)
{
    QImage img(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            img.setPixelColor(x, y, QColor(x * 255 / width, y * 255 / height, (x + y) % 256));
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(30, 20, 60));
        p.drawEllipse(QRect(width / 5, height / 4, width / 3, height / 2));
        p.setBrush(QColor(220, 200, 90));
        p.drawRect(QRect(width * 3 / 5, height / 6, width / 4, height * 2 / 3));
    }
    std::mt19937 rng(7);
    for (int i = 0; i < width * height / 8; ++i) {
        const int x = int(rng() % unsigned(width)), y = int(rng() % unsigned(height));
        img.setPixelColor(x, y, QColor::fromRgb(rng() & 0xFF, rng() & 0xFF, rng() & 0xFF));
    }
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    if (!img.save(&buf, "JPG", 85))
        throw std::runtime_error("Qt cannot write JPEG");
    return bytes.toStdString();
}

// Decodes with libjpeg alone (default error handling, RGB rows into one buffer);
// returns the number of bytes produced.
std::size_t bareLibjpegDecode(const std::string& jpeg, std::vector<unsigned char>& out)
{
    jpeg_decompress_struct cinfo {};
    jpeg_error_mgr err {};
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(jpeg.data()), jpeg.size());
    jpeg_read_header(&cinfo, TRUE);
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    const std::size_t stride = std::size_t(cinfo.output_width) * 3;
    out.resize(stride * cinfo.output_height);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = out.data() + stride * cinfo.output_scanline;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return out.size();
}

// Loads a picture file into a picture control and paints it once into target
// (the work a scene change does for its picture).
void loadAndFirstPaint(PictureView& view, const std::string& path, QImage& target)
{
    view.loadFromFile(path);
    view.render(&target);
}

} // namespace kel::bench

namespace {

std::string g_jpeg;
std::string g_path;

void BM_BareLibjpegDecode(benchmark::State& state)
{
    std::vector<unsigned char> out;
    for (auto _ : state)
        benchmark::DoNotOptimize(kel::bench::bareLibjpegDecode(g_jpeg, out));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(g_jpeg.size()));
}
BENCHMARK(BM_BareLibjpegDecode)->Unit(benchmark::kMicrosecond);

void BM_JpegPictureLoadDecode(benchmark::State& state)
{
    for (auto _ : state) {
        kel::JpegPicture pic;
        pic.loadBytes(g_jpeg);
        benchmark::DoNotOptimize(pic.decode());
    }
}
BENCHMARK(BM_JpegPictureLoadDecode)->Unit(benchmark::kMicrosecond);

void BM_PictureViewLoadFirstPaint(benchmark::State& state)
{
    kel::PictureView view;
    QImage target(view.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        kel::bench::loadAndFirstPaint(view, g_path, target);
        benchmark::ClobberMemory();
    }
    if (!view.ensureDecoded())
        state.SkipWithError("the picture did not decode");
}
BENCHMARK(BM_PictureViewLoadFirstPaint)->Unit(benchmark::kMicrosecond);

// Also repaints of an already decoded picture: these must stay cheap.
void BM_PictureViewRepaint(benchmark::State& state)
{
    kel::PictureView view;
    view.resize(703, 296);
    QImage target(view.size(), QImage::Format_RGB32);
    kel::bench::loadAndFirstPaint(view, g_path, target);
    view.resize(640, 280);   // scaled drawing: the cache is what is measured
    for (auto _ : state) {
        view.render(&target);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PictureViewRepaint)->Unit(benchmark::kMicrosecond);

// Keeps each benchmark's CPU time per iteration for the ratio printed at the end
// (CPU time: the machine is shared, wall time says more about the neighbours).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> perIteration;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const auto& r : runs)
            if (r.run_type == Run::RT_Iteration && r.iterations > 0 && !r.error_occurred)
                perIteration[r.benchmark_name()] = r.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    g_jpeg = kel::bench::scenePictureJpeg();
    g_path = QDir(dir.path()).filePath(QStringLiteral("Picture_1.jpg")).toStdString();
    std::ofstream(g_path, std::ios::binary) << g_jpeg;

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto bare = reporter.perIteration.find("BM_BareLibjpegDecode");
    const auto view = reporter.perIteration.find("BM_PictureViewLoadFirstPaint");
    if (bare != reporter.perIteration.end() && view != reporter.perIteration.end() && bare->second > 0)
        std::printf("picture %zu bytes; load + first paint / bare decode = %.2f\n", g_jpeg.size(),
                    view->second / bare->second);
    return 0;
}
