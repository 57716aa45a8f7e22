#include "present/Shape.h"

#include <QGuiApplication>
#include <QWidget>

#include <vector>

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
            while (x < w && (line[x] & kRgbMask) == key)
                ++x;
            if (x == w)
                break;
            const int start = x;
            while (x < w && (line[x] & kRgbMask) != key)
                ++x;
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
