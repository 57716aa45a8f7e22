#pragma once
// Test pictures made with libjpeg's own compressor: RGB, grayscale and CMYK,
// baseline or progressive, and byte surgery on the results; and the checks the
// picture tests share.
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>

#include "platform/Errors.h"

#include <QColor>
#include <QRgb>

namespace kel::test {

// The text the picture control gives for libjpeg's message number `code`.
inline std::string jpegError(int code) { return "JPEG error #" + std::to_string(code); }

// The message of the kel::Error that body throws ("" when it throws none).
template <class F>
std::string errorOf(F&& body)
{
    try {
        body();
    } catch (const kel::Error& e) {
        return e.message().toStdString();
    }
    return {};
}

// A pixel within `tol` of a colour in each channel (JPEG is lossy).
inline bool near(QRgb a, QColor b, int tol = 12)
{
    return std::abs(qRed(a) - b.red()) <= tol && std::abs(qGreen(a) - b.green()) <= tol
        && std::abs(qBlue(a) - b.blue()) <= tol;
}

enum class JpegKind { Rgb, Gray, CmykAdobe, CmykPlain };

// pixel(x, y) gives the samples of one pixel (3, 1 or 4 of them by kind).
using PixelFn = std::function<std::vector<unsigned char>(int x, int y)>;

inline std::string makeJpeg(int w, int h, JpegKind kind, const PixelFn& pixel,
                            bool progressive = false, int quality = 95)
{
    jpeg_compress_struct c {};
    jpeg_error_mgr err {};
    c.err = jpeg_std_error(&err);
    // The default error exit ends the process; test inputs are always valid here.
    jpeg_create_compress(&c);
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    jpeg_mem_dest(&c, &out, &outSize);
    c.image_width = JDIMENSION(w);
    c.image_height = JDIMENSION(h);
    int comps = 3;
    switch (kind) {
    case JpegKind::Rgb: c.in_color_space = JCS_RGB; comps = 3; break;
    case JpegKind::Gray: c.in_color_space = JCS_GRAYSCALE; comps = 1; break;
    case JpegKind::CmykAdobe:
    case JpegKind::CmykPlain: c.in_color_space = JCS_CMYK; comps = 4; break;
    }
    c.input_components = comps;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, quality, TRUE);
    if (kind == JpegKind::CmykPlain)
        c.write_Adobe_marker = FALSE;
    if (progressive)
        jpeg_simple_progression(&c);
    jpeg_start_compress(&c, TRUE);
    std::vector<unsigned char> row(std::size_t(w) * comps);
    while (c.next_scanline < c.image_height) {
        const int y = int(c.next_scanline);
        for (int x = 0; x < w; ++x) {
            const auto px = pixel(x, y);
            for (int k = 0; k < comps; ++k)
                row[std::size_t(x) * comps + k] = px[std::size_t(k)];
        }
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&c, &r, 1);
    }
    jpeg_finish_compress(&c);
    std::string bytes(reinterpret_cast<char*>(out), outSize);
    jpeg_destroy_compress(&c);
    std::free(out);
    return bytes;
}

inline std::string solidRgbJpeg(int w, int h, unsigned char r, unsigned char g, unsigned char b,
                                bool progressive = false)
{
    return makeJpeg(w, h, JpegKind::Rgb, [=](int, int) { return std::vector<unsigned char>{r, g, b}; },
                    progressive);
}

// Rewrites the size in the first frame header (SOF0, SOF1 or SOF2).
inline std::string withClaimedSize(std::string jpeg, unsigned w, unsigned h)
{
    for (std::size_t i = 2; i + 8 < jpeg.size(); ++i) {
        const auto m = static_cast<unsigned char>(jpeg[i + 1]);
        if (static_cast<unsigned char>(jpeg[i]) == 0xFF && (m == 0xC0 || m == 0xC1 || m == 0xC2)) {
            jpeg[i + 5] = char(h >> 8);
            jpeg[i + 6] = char(h & 0xFF);
            jpeg[i + 7] = char(w >> 8);
            jpeg[i + 8] = char(w & 0xFF);
            return jpeg;
        }
    }
    throw std::runtime_error("no frame header");
}

} // namespace kel::test
