// The built-in pictures as the program loads them from its resources: sizes,
// key colours, the outlines the shaped windows are cut from, the frame strips
// and the item pictures' see-through backgrounds.
#include "platform/Jpeg.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <gtest/gtest.h>

#include <deque>
#include <vector>

static void initPictures() { Q_INIT_RESOURCE(pictures); }

namespace {

QImage load(const char* name)
{
    initPictures();
    return QImage(QStringLiteral(":/assets/") + QLatin1String(name));
}

QRgb rgb(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFFu; }

// Pixels of colour `key` reached from the picture's border through 4-neighbours
// of the same colour.
int keyPixelsReachedFromEdge(const QImage& img, QRgb key)
{
    const int w = img.width(), h = img.height();
    std::vector<char> seen(size_t(w) * size_t(h), 0);
    std::deque<std::pair<int, int>> todo;
    auto push = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h)
            return;
        char& s = seen[size_t(y) * size_t(w) + size_t(x)];
        if (s || rgb(img, x, y) != key)
            return;
        s = 1;
        todo.emplace_back(x, y);
    };
    for (int x = 0; x < w; ++x) {
        push(x, 0);
        push(x, h - 1);
    }
    for (int y = 0; y < h; ++y) {
        push(0, y);
        push(w - 1, y);
    }
    int n = 0;
    while (!todo.empty()) {
        auto [x, y] = todo.front();
        todo.pop_front();
        ++n;
        push(x + 1, y);
        push(x - 1, y);
        push(x, y + 1);
        push(x, y - 1);
    }
    return n;
}

int countColour(const QImage& img, QRgb c, QRect r = {})
{
    if (r.isNull())
        r = img.rect();
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += rgb(img, x, y) == c;
    return n;
}

// The smallest rectangle holding every pixel that is not `key`.
QRect artBounds(const QImage& img, QRgb key)
{
    QRect b;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (rgb(img, x, y) != key)
                b = b.united(QRect(x, y, 1, 1));
    return b;
}

struct Sized { const char* name; int w, h; };

const Sized kAll[] = {
    {"splash.png", 508, 200},  {"menu.png", 724, 571},   {"scene.png", 724, 571},
    {"items.png", 589, 199},   {"item1.png", 134, 143},  {"item2.png", 100, 152},
    {"item3.png", 236, 193},   {"item4.png", 219, 150},  {"item5.png", 129, 141},
    {"intro.jpg", 600, 328},   {"figure.png", 135, 104}, {"figure_strip.png", 872, 104},
    {"sprite_strip.png", 2193, 171},
};

TEST(Pictures, EveryPictureLoadsFromTheResourcesAtItsSizeWithoutAlpha)
{
    for (const Sized& s : kAll) {
        SCOPED_TRACE(s.name);
        QImage img = load(s.name);
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.width(), s.w);
        EXPECT_EQ(img.height(), s.h);
        EXPECT_FALSE(img.hasAlphaChannel());
    }
}

TEST(Pictures, IntroIsAJpegThatLibjpegDecodes)
{
    initPictures();
    QImageReader reader(QStringLiteral(":/assets/intro.jpg"));
    EXPECT_EQ(reader.format(), QByteArray("jpeg"));
    QFile f(QStringLiteral(":/assets/intro.jpg"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray bytes = f.readAll();
    kel::JpegPicture jpeg;
    jpeg.loadBytes(std::string(bytes.constData(), size_t(bytes.size())));
    EXPECT_EQ(jpeg.width(), 600);
    EXPECT_EQ(jpeg.height(), 328);
    QImage decoded = jpeg.decode();
    EXPECT_EQ(decoded.size(), QSize(600, 328));
}

struct Background {
    const char* name;
    QRgb key;
    int keyPixels;
    QRect art; // the outline's bounding box: every row and column outside is key
};

const Background kBackgrounds[] = {
    // An ellipse 504 x 196 in the middle; the pixel test is tuned to 24,073 keys.
    {"splash.png", 0xFFFF00u, 24073, QRect(QPoint(2, 2), QPoint(505, 197))},
    // A rounded rectangle over x 1..721, y 1..568: the border rows and columns
    // (3,876 pixels) and 17 pixels in each corner.
    {"menu.png", 0xFFFFFFu, 3944, QRect(QPoint(1, 1), QPoint(721, 568))},
    {"scene.png", 0xFFFFFFu, 3944, QRect(QPoint(1, 1), QPoint(721, 568))},
};

TEST(Pictures, BackgroundOutlinesHaveTheirKeyCountsAndNoHoles)
{
    for (const Background& b : kBackgrounds) {
        SCOPED_TRACE(b.name);
        QImage img = load(b.name);
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(rgb(img, 0, 0), b.key);
        const int keys = countColour(img, b.key);
        EXPECT_EQ(keys, b.keyPixels);
        // Every key pixel lies outside the art, joined to the edge: a key pixel
        // inside would cut a hole in the window.
        EXPECT_EQ(keyPixelsReachedFromEdge(img, b.key), keys);
        EXPECT_EQ(artBounds(img, b.key), b.art);
    }
}

TEST(Pictures, RoundedCornersAreAlikeAndSmall)
{
    // Each corner of the menu and scene outlines gives up the same 17 pixels,
    // mirrored; the straight edges between them are solid art.
    for (const char* name : {"menu.png", "scene.png"}) {
        SCOPED_TRACE(name);
        QImage img = load(name);
        const QRgb key = 0xFFFFFFu;
        const QRect topLeft(1, 1, 8, 8), topRight(714, 1, 8, 8), bottomLeft(1, 561, 8, 8), bottomRight(714, 561, 8, 8);
        for (QRect c : {topLeft, topRight, bottomLeft, bottomRight})
            EXPECT_EQ(countColour(img, key, c), 17) << c.x() << "," << c.y();
        for (int dy = 0; dy < 8; ++dy)
            for (int dx = 0; dx < 8; ++dx) {
                const bool k = rgb(img, 1 + dx, 1 + dy) == key;
                EXPECT_EQ(rgb(img, 721 - dx, 1 + dy) == key, k);
                EXPECT_EQ(rgb(img, 1 + dx, 568 - dy) == key, k);
                EXPECT_EQ(rgb(img, 721 - dx, 568 - dy) == key, k);
            }
        EXPECT_EQ(countColour(img, key, QRect(QPoint(9, 1), QPoint(713, 1))), 0);
        EXPECT_EQ(countColour(img, key, QRect(QPoint(1, 9), QPoint(1, 560))), 0);
    }
}

struct Strip {
    const char* name;
    QRgb key;
    int pitch, frames;
    QSize seen; // the part of the target that shows a frame
};

const Strip kStrips[] = {
    {"figure_strip.png", 0x6B5B9Du, 123, 7, QSize(121, 97)},
    {"sprite_strip.png", 0xFFFFFFu, 199, 11, QSize(217, 169)},
};

// The frame as it is seen: strip columns pitch*k .. pitch*k + seen width - 1,
// with pixels past the strip's right edge left key-coloured.
QImage seenFrame(const QImage& strip, const Strip& s, int k)
{
    QImage f(s.seen, QImage::Format_RGB32);
    f.fill(s.key);
    for (int y = 0; y < s.seen.height(); ++y)
        for (int x = 0; x < s.seen.width(); ++x)
            if (s.pitch * k + x < strip.width())
                f.setPixel(x, y, strip.pixel(s.pitch * k + x, y));
    return f;
}

TEST(Pictures, StripsKeepTheirKeyUnderEveryFrameStart)
{
    for (const Strip& s : kStrips) {
        SCOPED_TRACE(s.name);
        QImage img = load(s.name);
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(rgb(img, 0, img.height() - 1), s.key);
        for (int k = 0; k < s.frames; ++k)
            EXPECT_EQ(rgb(img, s.pitch * k, img.height() - 1), s.key) << "frame " << k;
    }
}

TEST(Pictures, StripFiguresStayInTheSeenPartAndShowNoNeighbour)
{
    for (const Strip& s : kStrips) {
        SCOPED_TRACE(s.name);
        QImage img = load(s.name);
        for (int x = 0; x < img.width(); ++x) {
            const int k = x / s.pitch, inFrame = x % s.pitch;
            for (int y = 0; y < img.height(); ++y) {
                if (rgb(img, x, y) == s.key)
                    continue;
                ASSERT_LT(k, s.frames) << "art past the last frame at " << x << "," << y;
                ASSERT_LT(inFrame, s.seen.width()) << x << "," << y;
                ASSERT_LT(y, s.seen.height()) << x << "," << y;
                // Seen from the frame before, this column would show up at its right.
                if (k > 0)
                    ASSERT_GE(x, s.pitch * (k - 1) + s.seen.width()) << "frame " << k - 1 << " would show " << x;
            }
        }
    }
}

TEST(Pictures, StripFiguresHaveNoWhiteAndMoveFromFrameToFrame)
{
    for (const Strip& s : kStrips) {
        SCOPED_TRACE(s.name);
        QImage img = load(s.name);
        // After each frame the target sees white as transparent: a white pixel
        // inside the intro figure would be a hole (in the sprite strip white is
        // the background itself).
        if (s.key != 0xFFFFFFu)
            EXPECT_EQ(countColour(img, 0xFFFFFFu), 0);
        const int area = s.seen.width() * s.seen.height();
        for (int k = 0; k < s.frames; ++k) {
            QImage a = seenFrame(img, s, k), b = seenFrame(img, s, (k + 1) % s.frames);
            int figure = area - countColour(a, s.key), changed = 0;
            for (int y = 0; y < a.height(); ++y)
                for (int x = 0; x < a.width(); ++x)
                    changed += a.pixel(x, y) != b.pixel(x, y);
            EXPECT_GT(figure, area / 20) << "frame " << k << " is nearly empty";
            EXPECT_GT(changed, area / 50) << "frames " << k << " and the next look alike";
        }
    }
}

TEST(Pictures, IntroFigureStartsAsTheStripsFirstFrame)
{
    // The figure's own picture is seen for the first 700 ms; the first tick
    // draws frame 0 over it, which must not make the figure jump.
    QImage figure = load("figure.png"), strip = load("figure_strip.png");
    const Strip& s = kStrips[0];
    EXPECT_EQ(rgb(figure, 0, figure.height() - 1), s.key);
    QImage first = seenFrame(strip, s, 0);
    for (int y = 0; y < s.seen.height(); ++y)
        for (int x = 0; x < s.seen.width(); ++x)
            ASSERT_EQ(rgb(figure, x, y), rgb(first, x, y)) << x << "," << y;
}

TEST(Pictures, ItemObjectsNeverUseTheirSeeThroughColour)
{
    for (const char* name : {"item1.png", "item2.png", "item3.png", "item4.png", "item5.png"}) {
        SCOPED_TRACE(name);
        QImage img = load(name);
        ASSERT_FALSE(img.isNull());
        const QRgb key = rgb(img, 0, img.height() - 1);
        const int keys = countColour(img, key), area = img.width() * img.height();
        // The key is the background around the object, joined to the edge; any
        // key pixel inside the object would be see-through.
        EXPECT_EQ(keyPixelsReachedFromEdge(img, key), keys);
        // The object is there and fills a fair share of its picture.
        EXPECT_GT(area - keys, area / 10);
        EXPECT_LT(area - keys, area);
    }
}

} // namespace
