/*
 * Draws one frame by laying a shifted strip over white, pixel by pixel, except where the strip has
 * its key colour. The QImage overload brings both pictures to 24-bit RGB or 32-bit pixels, then
 * picks the copyKeyed instance for that pair of layouts. The KeyedImage overload makes a bitmap
 * when there is none, passes it to the first and then reports the change.
 */
#include "present/Strip.h"

#include "present/KeyedImage.h"

#include <algorithm>
#include <cstring>

namespace kel {

namespace {

// Pixel access for the two layouts the program's bitmaps use.
struct Rgb888 {
    static constexpr int size = 3;
    static QRgb read(const uchar* p) { return (QRgb(p[0]) << 16) | (QRgb(p[1]) << 8) | p[2]; }
    static void copy(uchar* dst, const uchar* src, QRgb rgb)
    {
        (void)rgb;
        dst[0] = src[0];
        dst[1] = src[1];
        dst[2] = src[2];
    }
};

struct Rgb32 {
    static constexpr int size = 4;
    static QRgb read(const uchar* p)
    {
        QRgb v;
        std::memcpy(&v, p, sizeof v);
        // The top byte is dropped so that a pixel matches the key by colour alone, whatever its
        // alpha.
        return v & 0x00ffffff;
    }
    static void copy(uchar* dst, const uchar*, QRgb rgb)
    {
        const QRgb v = 0xff000000u | rgb;
        std::memcpy(dst, &v, sizeof v);
    }
};

// A negative offset selects a later frame: at -199, with a 199-pixel target and a 2189-pixel
// strip, x0 is 0, x1 is 199 and reading starts at strip column 199. x0 is never below offset, so
// the difference cast to size_t cannot be negative.
template <class Dst, class Src>
void copyKeyed(QImage& target, const QImage& strip, int offset, QRgb key)
{
    const int x0 = std::max(0, offset);
    const int x1 = std::min(target.width(), offset + strip.width());
    const int rows = std::min(target.height(), strip.height());
    if (x0 >= x1)
        return;
    for (int y = 0; y < rows; ++y) {
        const uchar* s = strip.constScanLine(y) + std::size_t(x0 - offset) * Src::size;
        uchar* d = target.scanLine(y) + std::size_t(x0) * Dst::size;
        for (int x = x0; x < x1; ++x, s += Src::size, d += Dst::size) {
            const QRgb rgb = Src::read(s);
            if (rgb != key)
                Dst::copy(d, s, rgb);
        }
    }
}

// RGB888 target from an RGB32 strip: write the three bytes in R, G, B order.
struct Rgb888FromRgb32 : Rgb888 {
    // Hides the inherited copy, which would need source bytes already in R, G, B order.
    static void copy(uchar* dst, const uchar*, QRgb rgb)
    {
        dst[0] = uchar(rgb >> 16);
        dst[1] = uchar(rgb >> 8);
        dst[2] = uchar(rgb);
    }
};

bool isRgb32(QImage::Format f)
{
    return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32;
}

} // namespace

void drawStripFrame(QImage& target, const QImage& strip, int offset)
{
    if (target.isNull())
        return;
    const QImage::Format tf = target.format();
    if (tf != QImage::Format_RGB888 && !isRgb32(tf))
        target = target.convertToFormat(QImage::Format_RGB888);
    target.fill(QColor(255, 255, 255));
    if (strip.isNull())
        return;

    QImage source = strip;
    if (source.format() != QImage::Format_RGB888 && !isRgb32(source.format()))
        source = strip.convertToFormat(QImage::Format_RGB888);
    // Taken after the conversion, so the key has the same form as the pixels compared with it;
    // masked because read() returns no alpha.
    const QRgb key = source.pixel(0, source.height() - 1) & 0x00ffffff;

    const bool dst888 = target.format() == QImage::Format_RGB888;
    const bool src888 = source.format() == QImage::Format_RGB888;
    if (dst888 && src888)
        copyKeyed<Rgb888, Rgb888>(target, source, offset, key);
    else if (dst888)
        copyKeyed<Rgb888FromRgb32, Rgb32>(target, source, offset, key);
    else if (src888)
        copyKeyed<Rgb32, Rgb888>(target, source, offset, key);
    else
        copyKeyed<Rgb32, Rgb32>(target, source, offset, key);
}

void drawStripFrame(KeyedImage& target, const QImage& strip, int offset)
{
    QImage& bitmap = target.bitmap();
    // The new pixels are uninitialised; the white fill in the other overload sets them.
    if (bitmap.isNull())
        bitmap = QImage(target.size(), QImage::Format_RGB888);
    drawStripFrame(bitmap, strip, offset);
    target.bitmapChanged();
}

} // namespace kel
