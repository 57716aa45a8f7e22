// Strip frames: white clear of the whole target, the strip at (offset, 0)
// clipped to the target, strip pixels of its bottom-left colour left out.
#include "present/Strip.h"

#include <QColor>
#include <gtest/gtest.h>

using kel::drawStripFrame;

namespace {

// Stored without alpha, to match what rgbAt returns; a value with its alpha byte set would never
// compare equal.
constexpr QRgb kWhite = 0xffffff;

// A strip whose every pixel tells where it came from, with key pixels at the
// bottom-left of every frame and a few scattered inside.
QImage makeStrip(int w, int h, int pitch, QRgb key, QImage::Format format = QImage::Format_RGB888)
{
    // Built in 32 bits because setPixel on an indexed image takes a palette index, not a colour;
    // the asked format comes from the conversion at the end.
    QImage s(w, h, QImage::Format_RGB32);
    // Red and blue together give the column and green the row: column 871 has red 871 % 241 + 1 =
    // 149 and blue 871 / 241 + 1 = 4. At the sizes used here no such colour equals white or the
    // purple key, so a pixel is left out only where a key was placed.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            s.setPixel(x, y, qRgb(x % 241 + 1, y % 241 + 1, x / 241 + 1));
    for (int x = 0; x < w; x += pitch)
        s.setPixel(x, h - 1, key);
    // Columns 3, 20, 37 and so on get one key pixel each, the row wrapping at the height: with h =
    // 104, column 20 lands on row 140 % 104 = 36.
    for (int x = 3; x < w; x += 17)
        s.setPixel(x, (x * 7) % h, key);
    // An indexed result may shift colours, so expectations are read from the returned strip, not
    // from the formula above.
    return s.convertToFormat(format);
}

// pixel() resolves any format, palettes included, and reports opaque alpha for formats without
// one; the mask drops it.
QRgb rgbAt(const QImage& img, int x, int y)
{
    return img.pixel(x, y) & 0xffffff;
}

// What the frame must hold at (x, y), straight from the rules.
QRgb expected(const QImage& strip, int offset, int x, int y)
{
    // Undoes the shift: with offset -369, target column 0 shows strip column 369, the start of the
    // fourth 123-wide frame.
    const int sx = x - offset;
    if (sx < 0 || sx >= strip.width() || y >= strip.height())
        return kWhite;
    const QRgb key = rgbAt(strip, 0, strip.height() - 1);
    const QRgb c = rgbAt(strip, sx, y);
    return c == key ? kWhite : c;
}

// Counts instead of asserting at each pixel, so a broken frame gives one number rather than
// thousands of failures.
int countMismatches(const QImage& target, const QImage& strip, int offset)
{
    int bad = 0;
    for (int y = 0; y < target.height(); ++y)
        for (int x = 0; x < target.width(); ++x)
            if (rgbAt(target, x, y) != expected(strip, offset, x, y))
                ++bad;
    return bad;
}

} // namespace

TEST(StripFrame, ComposesEveryPixel)
{
    struct Case {
        const char* name;
        QSize target, strip;
        int pitch, offset;
        QImage::Format targetFormat, stripFormat;
    };
    // The cases wholly off to a side sit exactly on the limit: offset -30 with a 30-wide strip
    // makes column 0 ask for strip column 30, one past the end.
    const Case cases[] = {
        {"intro frame 0", {135, 104}, {872, 104}, 123, 0, QImage::Format_RGB888, QImage::Format_RGB888},
        {"intro frame 3", {135, 104}, {872, 104}, 123, -369, QImage::Format_RGB888, QImage::Format_RGB888},
        {"intro last frame", {135, 104}, {872, 104}, 123, -738, QImage::Format_RGB888, QImage::Format_RGB888},
        {"sprite frame 5", {2193, 171}, {2193, 171}, 199, -995, QImage::Format_RGB888, QImage::Format_RGB888},
        {"positive offset", {60, 20}, {30, 20}, 10, 17, QImage::Format_RGB888, QImage::Format_RGB888},
        {"strip past the right edge", {60, 20}, {100, 20}, 10, 45, QImage::Format_RGB888, QImage::Format_RGB888},
        {"strip entirely off to the left", {60, 20}, {30, 20}, 10, -30, QImage::Format_RGB888, QImage::Format_RGB888},
        {"strip entirely off to the right", {60, 20}, {30, 20}, 10, 60, QImage::Format_RGB888, QImage::Format_RGB888},
        {"target taller than the strip", {40, 30}, {80, 12}, 20, -20, QImage::Format_RGB888, QImage::Format_RGB888},
        {"strip taller than the target", {40, 10}, {80, 25}, 20, -20, QImage::Format_RGB888, QImage::Format_RGB888},
        {"32-bit target, 24-bit strip", {50, 16}, {90, 16}, 30, -30, QImage::Format_RGB32, QImage::Format_RGB888},
        {"24-bit target, 32-bit strip", {50, 16}, {90, 16}, 30, -30, QImage::Format_RGB888, QImage::Format_RGB32},
        {"32-bit both", {50, 16}, {90, 16}, 30, -60, QImage::Format_RGB32, QImage::Format_RGB32},
        {"indexed strip", {50, 16}, {90, 16}, 30, -30, QImage::Format_RGB888, QImage::Format_Indexed8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The key is not white, so a key pixel drawn by mistake would show against the cleared
        // background.
        const QImage strip = makeStrip(c.strip.width(), c.strip.height(), c.pitch, qRgb(107, 91, 157), c.stripFormat);
        QImage target(c.target, c.targetFormat);
        target.fill(QColor(12, 200, 34)); // whatever was there before must go
        drawStripFrame(target, strip, c.offset);
        EXPECT_EQ(target.size(), c.target);
        EXPECT_EQ(countMismatches(target, strip, c.offset), 0);
    }
}

TEST(StripFrame, LastSpriteFrameLeavesTheRightColumnsWhite)
{
    // With a white key, left-out pixels and cleared ones look alike, so the comparison with the
    // strip below needs no exception for the scattered keys.
    const QImage strip = makeStrip(2193, 171, 199, kWhite);
    QImage target = strip.copy(); // before the sequence the target holds a copy of the strip
    drawStripFrame(target, strip, -1990);
    for (int y = 0; y < 169; ++y) {
        // 2193 - 1990 = 203 strip columns remain, so column 203 is the first with nothing to draw.
        for (int x = 203; x <= 216; ++x)
            ASSERT_EQ(rgbAt(target, x, y), kWhite) << x << "," << y;
        for (int x = 0; x < 203; ++x) {
            const QRgb s = rgbAt(strip, x + 1990, y);
            ASSERT_EQ(rgbAt(target, x, y), s) << x << "," << y;
        }
    }
    // The frame's bottom-left lands on the target's bottom-left and is not drawn.
    EXPECT_EQ(rgbAt(target, 0, 170), kWhite);
}

TEST(StripFrame, IntroLastFrameLeavesLastColumnWhite)
{
    const QImage strip = makeStrip(872, 104, 123, qRgb(107, 91, 157));
    QImage target(135, 104, QImage::Format_RGB888);
    target.fill(Qt::black);
    drawStripFrame(target, strip, -738);
    for (int y = 0; y < 104; ++y)
        EXPECT_EQ(rgbAt(target, 134, y), kWhite) << y;
    // Column 133 shows strip column 133 + 738 = 871, the last one. It holds no scattered key, so
    // equality proves it was drawn.
    EXPECT_EQ(rgbAt(target, 133, 0), rgbAt(strip, 871, 0));
}

TEST(StripFrame, KeyIsTheBottomLeftPixel)
{
    // Top-left and bottom-left differ: only the bottom-left colour is left out.
    const QRgb topLeft = 0x0a141e, bottomLeft = 0x28323c, figure = 0xc80000;
    QImage strip(6, 4, QImage::Format_RGB888);
    strip.fill(figure);
    strip.setPixel(0, 0, topLeft);
    strip.setPixel(0, 3, bottomLeft);
    // A second pixel of the key colour away from the corner shows that the colour is left out
    // everywhere, not just at the corner.
    strip.setPixel(4, 1, bottomLeft);
    strip.setPixel(5, 2, topLeft);
    QImage target(6, 4, QImage::Format_RGB888);
    drawStripFrame(target, strip, 0);
    EXPECT_EQ(rgbAt(target, 0, 0), topLeft);
    EXPECT_EQ(rgbAt(target, 5, 2), topLeft);
    EXPECT_EQ(rgbAt(target, 0, 3), kWhite);
    EXPECT_EQ(rgbAt(target, 4, 1), kWhite);
    EXPECT_EQ(rgbAt(target, 3, 3), figure);
}

TEST(StripFrame, EmptyInputs)
{
    QImage target(8, 5, QImage::Format_RGB888);
    target.fill(Qt::red);
    // A null strip has no key pixel to read, yet the target must still be cleared.
    drawStripFrame(target, QImage(), 0);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(rgbAt(target, x, y), kWhite);

    // A null target must stay null, not be given a size.
    QImage none;
    drawStripFrame(none, makeStrip(10, 10, 5, kWhite), 0);
    EXPECT_TRUE(none.isNull());
}
