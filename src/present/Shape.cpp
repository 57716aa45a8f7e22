#include "present/Shape.h"

#include <QGuiApplication>
#include <QWidget>

#include <bit>
#include <vector>

#if defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2)
#include <emmintrin.h>
#define KEL_SHAPE_SSE2 1
#endif

namespace kel {

namespace {

// Pixels are compared as 24-bit RGB: whatever alpha a format carries is ignored.
constexpr QRgb kRgbMask = 0x00ffffff;

QImage asRgb32(const QImage& image)
{
    switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
        return image;
    default:
        return image.convertToFormat(QImage::Format_RGB32);
    }
}

// The first x from `x` on whose pixel is the key colour (`wantKey`) or is not
// (!wantKey); `w` when there is none. Four pixels are compared at a time, and
// a long stretch without the key (the inside of a picture) sixteen at a time.
template <bool wantKey>
int findPixel(const QRgb* line, int x, int w, QRgb key)
{
#ifdef KEL_SHAPE_SSE2
    const __m128i rgb = _mm_set1_epi32(static_cast<int>(kRgbMask));
    const __m128i k = _mm_set1_epi32(static_cast<int>(key));
    auto equal = [&](int at) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line + at));
        return _mm_cmpeq_epi32(_mm_and_si128(v, rgb), k);
    };
    if constexpr (wantKey) {
        while (x + 16 <= w) {
            const __m128i any = _mm_or_si128(_mm_or_si128(equal(x), equal(x + 4)),
                                             _mm_or_si128(equal(x + 8), equal(x + 12)));
            if (_mm_movemask_epi8(any) != 0)
                break;
            x += 16;
        }
    }
    while (x + 4 <= w) {
        unsigned bits = static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(equal(x))));
        if constexpr (!wantKey)
            bits = ~bits & 0xfu;
        if (bits != 0)
            return x + std::countr_zero(bits);
        x += 4;
    }
#endif
    while (x < w && ((line[x] & kRgbMask) == key) != wantKey)
        ++x;
    return x;
}

bool waylandSession()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace

QRegion outlineRegion(const QImage& background)
{
    if (background.isNull())
        return {};
    const QImage image = asRgb32(background);
    const int w = image.width();
    const int h = image.height();
    const QRgb key = image.pixel(0, 0) & kRgbMask;

    // One band per run of identical rows: a row whose runs equal those of the
    // band above it only makes that band taller. This keeps the rectangle list
    // in the y-x banded form setRects() expects (and short: a plain rectangle
    // with rounded corners needs a few dozen bands, not one per row).
    std::vector<QRect> rects;
    std::vector<QRect> row;
    std::size_t bandStart = 0; // index in rects of the last band's first rectangle
    bool haveBand = false;
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        row.clear();
        int x = 0;
        while (x < w) {
            x = findPixel<false>(line, x, w, key);
            if (x == w)
                break;
            const int start = x;
            x = findPixel<true>(line, x, w, key);
            row.emplace_back(start, y, x - start, 1);
        }
        if (row.empty()) {
            haveBand = false;
            continue;
        }
        bool same = haveBand && rects.size() - bandStart == row.size()
            && rects.back().bottom() == y - 1;
        for (std::size_t i = 0; same && i < row.size(); ++i) {
            const QRect& a = rects[bandStart + i];
            same = a.left() == row[i].left() && a.right() == row[i].right();
        }
        if (same) {
            for (std::size_t i = bandStart; i < rects.size(); ++i)
                rects[i].setBottom(y);
        } else {
            bandStart = rects.size();
            rects.insert(rects.end(), row.begin(), row.end());
            haveBand = true;
        }
    }
    QRegion region;
    if (!rects.empty())
        region.setRects(rects.data(), static_cast<int>(rects.size()));
    return region;
}

QRegion outlineRegionPerPixel(const QImage& background)
{
    if (background.isNull())
        return {};
    const QImage image = asRgb32(background);
    const int w = image.width();
    const int h = image.height();
    const QRgb key = image.pixel(0, 0) & kRgbMask;
    QRegion region(0, 0, w, h);
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
            if ((image.pixel(x, y) & kRgbMask) == key)
                region -= QRegion(x, y, 1, 1);
        }
    }
    return region;
}

void shapeWindow(QWidget* window, const QImage& background)
{
    if (waylandSession())
        shapeTranslucentWindow(window, background);
    else
        window->setMask(outlineRegion(background));
}

void shapeTranslucentWindow(QWidget* window, const QImage& background)
{
    const QRegion outline = outlineRegion(background);
    window->setAttribute(Qt::WA_TranslucentBackground);
    window->setMask(outline); // the input region
    // A top-level mask does not clip painting there, but a child's does: each
    // child reaching beyond the outline (the background picture above all) is
    // clipped to it, so the key pixels stay fully transparent.
    for (QObject* o : window->children()) {
        auto* child = qobject_cast<QWidget*>(o);
        if (!child || child->isWindow())
            continue;
        const QRegion inside = outline.intersected(child->geometry());
        if (inside.isEmpty() || inside.xored(child->geometry()).isEmpty())
            continue;
        child->setMask(inside.translated(-child->pos()));
    }
}

} // namespace kel
