// Any bytes given as a picture: loading and decoding either succeed with an RGB
// image of the header's size or fail with "JPEG error #<n>"; never a crash, a
// leak or a read outside the input.
//
// The picture unit is compiled into this target (not taken from the library)
// so its own branches are instrumented and guide the fuzzer.
#include "../src/platform/Jpeg.cpp"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    kel::JpegPicture pic;
    try {
        pic.loadBytes(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const kel::Error& e) {
        if (!e.message().startsWith(QStringLiteral("JPEG error #")) || !pic.empty())
            std::abort();
        return 0;
    }
    if (pic.empty())
        std::abort();
    // Headers that claim large pictures make each run decode megabytes of grey and
    // slow the search to a crawl; their limits are covered by the unit tests.
    if (std::int64_t(pic.width()) * pic.height() > (1 << 20))
        return 0;
    try {
        const QImage img = pic.decode();
        if (img.format() != QImage::Format_RGB888 || img.width() != pic.width() || img.height() != pic.height())
            std::abort();
        // Touch every row: a stride mistake shows up under the address checker.
        volatile unsigned sum = 0;
        for (int y = 0; y < img.height(); ++y)
            sum = sum + img.constScanLine(y)[img.width() * 3 - 1];
    } catch (const kel::Error& e) {
        if (!e.message().startsWith(QStringLiteral("JPEG error #")))
            std::abort();
    }
    return 0;
}
