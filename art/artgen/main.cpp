// Draws every built-in picture of the game into the given assets folder:
// backgrounds (splash, menu, scene frame, inventory), the five item pictures,
// the intro picture and the two frame strips. The drawing is seeded, so every
// run writes the same pictures.
//
//   artgen <assets folder>
#include "Hero.h"
#include "Icon.h"
#include "Sprite.h"
#include "Paint.h"
#include "present/Shape.h"
#include "present/StoredOutline.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

using namespace art;

namespace {

// The key colours: yellow for the splash, white for the menu and scene frame, magenta for the
// items, and the violet below for the bat. They carry full alpha, since applyKey writes the value
// into the pixel as it is.
constexpr QRgb kYellow = 0xFFFFFF00u;
constexpr QRgb kWhite = 0xFFFFFFFFu;
constexpr QRgb kMagenta = 0xFFFF00FFu;
constexpr QRgb kFigureKey = 0xFF6B5B9Du; // 107,91,157
constexpr QRgb kNearWhite = 0xFFFEFEFEu;

// Set once by main before the first picture is drawn; save and saveBackground build their paths
// from it.
QString g_dir;

// Ends the program with code 1 when the file cannot be written, so the drawing functions need no
// check of their own. A quality of -1 leaves the choice to Qt.
void save(const QImage& img, const QString& name, int quality = -1)
{
    // Drops the alpha channel: the pictures mark their see-through parts by a key colour, not by
    // transparency.
    QImage out = img.convertToFormat(QImage::Format_RGB888);
    QString path = g_dir + "/" + name;
    if (!out.save(path, nullptr, quality)) {
        std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
    std::printf("%-18s %4d x %-4d\n", qPrintable(name), out.width(), out.height());
}

// A window background: the picture, and beside it the outline its window is
// cut to, taken from the picture as written (read back, so the stored outline
// is the pixel set the program would compute from the file).
void saveBackground(const QImage& img, const QString& name)
{
    // Has to come first, as the outline is computed from the file that this call writes.
    save(img, name);
    const QString path = g_dir + "/" + name;
    const QImage written(path);
    const QByteArray outline = kel::encodeOutline(kel::outlineRegion(written), written.size());
    QFile f(kel::outlineFileFor(path));
    // The tests run from left to right, so the file is not created for an empty outline. The flush
    // brings out errors that a buffered write would not report yet.
    if (outline.isEmpty() || !f.open(QIODevice::WriteOnly) || f.write(outline) != outline.size() || !f.flush()) {
        std::fprintf(stderr, "artgen: cannot write the outline of %s\n", qPrintable(path));
        std::exit(1);
    }
    std::printf("%-18s %4d rectangles\n", qPrintable(QFileInfo(f.fileName()).fileName()),
                kel::outlineRegion(written).rectCount());
}

// A mask of the pixels that must carry the key colour (true = key).
using KeyMask = std::vector<std::vector<bool>>;

// Masks are indexed by row first, mask[y][x], and start with no key pixel.
KeyMask blankMask(int w, int h) { return KeyMask(size_t(h), std::vector<bool>(size_t(w), false)); }

int countKeys(const KeyMask& m)
{
    int n = 0;
    for (const auto& row : m)
        for (bool b : row)
            n += b;
    return n;
}

// Paints the key colour where the mask says, and moves every other pixel of the
// key colour off it by one step, so no hole opens inside the art.
void applyKey(QImage& img, const KeyMask& mask, QRgb key)
{
    // Expects a 32-bit image and a mask with at least as many rows and columns; neither is checked
    // here. It has to run after the last step that changes pixels, or the key colour would no
    // longer be exact.
    for (int y = 0; y < img.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            if (mask[size_t(y)][size_t(x)]) {
                // Overwrites whatever was painted there, so the drawing may run past the outline.
                line[x] = key;
            } else if ((line[x] & 0xFFFFFFu) == (key & 0xFFFFFFu)) {
                // Blue goes down by one, or up to 1 when it is 0. White art becomes (255, 255,
                // 254) and yellow art (255, 255, 1), which the eye cannot tell from the key.
                QRgb c = line[x];
                line[x] = qRgb(qRed(c), qGreen(c), qBlue(c) > 0 ? qBlue(c) - 1 : 1);
            }
        }
    }
}

// The menu and scene outline: a rounded rectangle over x 1..721, y 1..568 whose
// corners each give up 17 pixels (row by row 6,4,3,2,1,1: a quarter circle of
// about 7 pixels radius); row 0, rows 569-570, column 0 and columns 722-723 are
// key throughout. 3,876 border pixels + 4 x 17 = 3,944.
KeyMask roundedMask()
{
    const int W = 724, H = 571, x0 = 1, x1 = 721, y0 = 1, y1 = 568;
    KeyMask m = blankMask(W, H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (x < x0 || x > x1 || y < y0 || y > y1)
                m[size_t(y)][size_t(x)] = true;
    // Entry r is the number of pixels cut from both ends of the r-th row, counted from the top and
    // from the bottom. Row 1 loses x 1 to 6 and 716 to 721, row 2 loses x 1 to 4 and 718 to 721.
    const int profile[] = {6, 4, 3, 2, 1, 1};
    for (int r = 0; r < 6; ++r)
        for (int i = 0; i < profile[r]; ++i) {
            m[size_t(y0 + r)][size_t(x0 + i)] = true;
            m[size_t(y0 + r)][size_t(x1 - i)] = true;
            m[size_t(y1 - r)][size_t(x0 + i)] = true;
            m[size_t(y1 - r)][size_t(x1 - i)] = true;
        }
    return m;
}

// The splash outline: an ellipse 504 x 196 in the middle of 508 x 200. The
// pixel test is tuned (centre and radii moved by fractions of a pixel) until the
// key count is 24,073 while the ellipse still spans exactly x 2..505, y 2..197.
struct Ellipse { double cx, cy, a, b; };

// Measures from the pixel's centre, hence the 0.5. With cx at 254, pixels 253 and 254 lie half a
// pixel to either side and the shape is symmetric. A centre exactly on the curve counts as inside.
bool insideEllipse(const Ellipse& e, int x, int y)
{
    double dx = (x + 0.5 - e.cx) / e.a, dy = (y + 0.5 - e.cy) / e.b;
    return dx * dx + dy * dy <= 1.0;
}

// Marks what lies outside the ellipse, and in any case what lies outside x 2 to 505 and y 2 to
// 197, so the box holds even for an ellipse that reaches past it.
KeyMask ellipseMask(const Ellipse& e)
{
    KeyMask m = blankMask(508, 200);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 508; ++x)
            m[size_t(y)][size_t(x)] = !insideEllipse(e, x, y) || x < 2 || x > 505 || y < 2 || y > 197;
    return m;
}

// Tries 41 x 41 radii and 5 x 5 centres, 42,025 ellipses, and keeps the one whose key count comes
// closest to `wantKeys`. Counting by row spans instead of single pixels keeps this quick.
Ellipse tunedEllipse(int wantKeys)
{
    // Returned unchanged if no candidate spans the wanted box.
    Ellipse best{254, 100, 252, 98};
    int bestDiff = 1 << 30;
    for (int ia = 0; ia <= 40; ++ia)
        for (int ib = 0; ib <= 40; ++ib)
            for (int ix = 0; ix <= 4; ++ix)
                for (int iy = 0; iy <= 4; ++iy) {
                    Ellipse e{254 + ix * 0.1, 100 + iy * 0.1, 251.6 + ia * 0.02, 97.6 + ib * 0.02};
                    int inside = 0, minX = 1 << 20, maxX = -1, minY = 1 << 20, maxY = -1;
                    for (int y = 0; y < 200; ++y) {
                        // Height of the row's centre in units of the vertical radius; beyond 1 the
                        // row misses the ellipse.
                        double v = (y + 0.5 - e.cy) / e.b;
                        if (std::abs(v) > 1)
                            continue;
                        double half = e.a * std::sqrt(1 - v * v);
                        // First and last pixel whose centre lies within the row's half width, the
                        // same test as insideEllipse. For cx 254 and half 252 this gives ceil(1.5)
                        // = 2 and floor(505.5) = 505.
                        int xa = int(std::ceil(e.cx - half - 0.5)), xb = int(std::floor(e.cx + half - 0.5));
                        // Near the tips the span can be too narrow to hold a pixel centre.
                        if (xb < xa)
                            continue;
                        inside += xb - xa + 1;
                        minX = std::min(minX, xa), maxX = std::max(maxX, xb);
                        minY = std::min(minY, y), maxY = std::max(maxY, y);
                    }
                    // A candidate with a good count but the wrong extent is passed over.
                    if (minX != 2 || maxX != 505 || minY != 2 || maxY != 197)
                        continue;
                    // The key pixels are what remains of the 101,600 in the picture. For 24,073 of
                    // them the ellipse has to hold 77,527.
                    int diff = std::abs(508 * 200 - inside - wantKeys);
                    // A strict comparison keeps the first of several equal candidates, so the
                    // result does not vary between runs.
                    if (diff < bestDiff) {
                        bestDiff = diff;
                        best = e;
                    }
                }
    return best;
}

// Changes its own copy of the colour; `a` runs from 0 to 1.
QColor withAlpha(QColor c, double a)
{
    c.setAlphaF(a);
    return c;
}

// Builds the text as one path and paints it three times, from back to front: glow, dark edge,
// gold. Swapping these would bury the letters under the strokes.
void goldTitle(QPainter& p, const QString& text, QPointF centre, int pixelSize)
{
    QFont f = serifFace(pixelSize, true, true);
    // Spacing grows with the size, 3.84 pixels at 64. It must be set before textPath turns the
    // font into a path.
    f.setLetterSpacing(QFont::AbsoluteSpacing, pixelSize * 0.06);
    QPainterPath path = textPath(text, f, centre);
    // Glow: strokes of falling strength.
    for (int i = 6; i >= 1; --i) {
        // Six strokes from 15.6 down to 2.6 wide, each very faint. They overlap most near the
        // letters, so the glow is strongest there and thins out outwards.
        p.setPen(QPen(QColor(255, 170, 60, 14), i * 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    p.setPen(QPen(QColor(30, 12, 4), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    QRectF b = path.boundingRect();
    // Spans the text's own box, so the light and dark bands sit at the same height in the letters
    // at any size. The quick change from 0.45 to 0.55 gives the look of a metal edge.
    QLinearGradient g(b.topLeft(), b.bottomLeft());
    g.setColorAt(0, QColor(255, 240, 170));
    g.setColorAt(0.45, QColor(235, 180, 70));
    g.setColorAt(0.55, QColor(190, 120, 30));
    g.setColorAt(1, QColor(250, 205, 110));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(path);
}

// ---------------------------------------------------------------- splash
void drawSplash()
{
    const int W = 508, H = 200;
    QImage img = opaqueCanvas(W, H);
    {
        // The block ends the painter before grain and applyKey touch the image's pixels directly.
        // The other pictures are built the same way.
        QPainter p(&img);
        setupPainter(p);
        sky(p, QRectF(0, 0, W, H), QColor(6, 8, 26), QColor(30, 30, 72), QColor(74, 56, 92));
        stars(p, QRectF(0, 0, W, 120), 160, 11);
        clouds(p, QRectF(20, 30, W - 40, 60), 5, 12, QColor(120, 120, 160, 40));
        // Stands between two layers of cloud, so one passes behind the moon and the other in
        // front.
        moon(p, QPointF(402, 58), 26, 3.2);
        clouds(p, QRectF(330, 60, 150, 20), 2, 13, QColor(40, 40, 70, 120));
        // From here the landscape is painted from far to near: ridge, castle, near hill, village,
        // trees, then fog.
        QPainterPath far = hills(0, W, 150, 10, H, 14, 4);
        p.fillPath(far, QColor(28, 26, 52));
        castle(p, 96, 140, 0.62, QColor(14, 12, 26), QColor(255, 190, 90), 15);
        QPainterPath near = hills(0, W, 172, 8, H, 16, 6);
        p.fillPath(near, QColor(12, 10, 20));
        village(p, 300, 500, 178, 0.55, QColor(10, 9, 18), QColor(255, 196, 100), 17);
        deadTree(p, QPointF(30, 190), 90, QColor(8, 7, 14), 18);
        deadTree(p, QPointF(476, 192), 70, QColor(8, 7, 14), 19);
        fog(p, QRectF(0, 150, W, 40), QColor(150, 150, 190, 50), 20);
        for (int i = 0; i < 4; ++i)
            bat(p, QPointF(330 + i * 22, 40 + (i % 2) * 14), 12 - i, i % 2 ? 0.8 : -0.4, QColor(10, 8, 18));
        goldTitle(p, "Kelvarra", QPointF(W / 2.0 + 10, 96), 64);
        // Rim along the outline: a thin bronze line just inside the ellipse.
        p.setBrush(Qt::NoBrush);
        // This stroke reaches 2.5 pixels to both sides, out to the picture's edge. What falls
        // outside the ellipse is overwritten by the key afterwards, so the rim meets the outline
        // without a gap.
        p.setPen(QPen(QColor(20, 10, 6), 5));
        p.drawEllipse(QRectF(2.5, 2.5, 503, 195));
        p.setPen(QPen(QColor(200, 150, 70), 1.6));
        p.drawEllipse(QRectF(4.5, 4.5, 499, 191));
        p.setPen(QPen(QColor(90, 60, 30), 1.0));
        p.drawEllipse(QRectF(7, 7, 494, 186));
    }
    // Comes before applyKey, because noise over the finished key would change its exact colour and
    // break the outline.
    grain(img, img.rect(), 3, 21);
    Ellipse e = tunedEllipse(24073);
    KeyMask m = ellipseMask(e);
    applyKey(img, m, kYellow);
    std::printf("splash key pixels: %d (ellipse centre %.2f,%.2f radii %.2f,%.2f)\n", countKeys(m), e.cx, e.cy, e.a, e.b);
    saveBackground(img, "splash.png");
}

// A dark ornate rim inside the rounded outline: iron with a gold bead.
void ornateRim(QPainter& p, QRectF outer, double width)
{
    // A pen is centred on its path, so the path moves in by half the width and the rim's outer
    // side lands on `outer`. For the menu, x 1 and width 7 put the path at 4.5 and the iron from 1
    // to 8.
    QRectF r = outer.adjusted(width / 2, width / 2, -width / 2, -width / 2);
    p.setBrush(Qt::NoBrush);
    // Three strokes follow the same path, each narrower than the last, so the earlier ones stay
    // visible as borders on both sides.
    p.setPen(QPen(QColor(22, 16, 14), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawRoundedRect(r, 6, 6);
    p.setPen(QPen(QColor(70, 50, 34), width * 0.45));
    p.drawRoundedRect(r, 6, 6);
    p.setPen(QPen(QColor(214, 168, 84), 1.2));
    p.drawRoundedRect(r, 6, 6);
    p.setPen(QPen(QColor(8, 6, 6), 1.0));
    // Half a pixel past the rim's inner side, so this one pixel line runs just along it.
    p.drawRoundedRect(outer.adjusted(width + 0.5, width + 0.5, -width - 0.5, -width - 0.5), 4, 4);
}

// ---------------------------------------------------------------- menu
void drawMenu()
{
    const int W = 724, H = 571;
    QImage img = opaqueCanvas(W, H);
    {
        QPainter p(&img);
        setupPainter(p);
        sky(p, QRectF(0, 0, W, H), QColor(5, 6, 22), QColor(26, 28, 66), QColor(58, 44, 78));
        stars(p, QRectF(0, 0, W, 330), 420, 31, 1.8);
        clouds(p, QRectF(40, 110, W - 80, 120), 8, 32, QColor(110, 110, 150, 38));
        moon(p, QPointF(596, 104), 44, 3.4);
        clouds(p, QRectF(480, 110, 200, 30), 3, 33, QColor(30, 30, 60, 140));
        // Odd and even bats differ in height and wing position, and the size falls from 16 to 11,
        // so the row does not look repeated.
        for (int i = 0; i < 6; ++i)
            bat(p, QPointF(470 + i * 31 + (i % 3) * 7, 150 + (i % 2) * 22 - i * 4), 16 - i, i % 2 ? 0.7 : -0.5,
                QColor(8, 7, 16));
        // Far ridge and the castle on its hill.
        p.fillPath(hills(0, W, 330, 16, H, 34, 5), QColor(30, 28, 56));
        QPainterPath hill;
        // The crest at (222, 268), the castle's position (222, 272) and the upper end of the road
        // at y 272 belong together; move one and the others must follow.
        hill.moveTo(40, 380);
        hill.cubicTo(120, 300, 170, 272, 222, 268);
        hill.cubicTo(282, 266, 330, 300, 420, 380);
        hill.closeSubpath();
        p.fillPath(hill, QColor(20, 18, 38));
        castle(p, 222, 272, 1.25, QColor(12, 10, 24), QColor(255, 186, 84), 35);
        // A winding road up to the gate.
        QPainterPath road;
        // Up the road's left side, across the four pixels at the gate and down its right side to
        // the picture's lower edge.
        road.moveTo(150, 571);
        road.cubicTo(170, 470, 300, 440, 240, 360);
        road.cubicTo(228, 330, 226, 300, 224, 272);
        road.lineTo(228, 272);
        road.cubicTo(236, 320, 262, 350, 276, 372);
        road.cubicTo(330, 450, 230, 490, 250, 571);
        road.closeSubpath();
        p.fillPath(road, QColor(32, 28, 46));
        fog(p, QRectF(0, 330, W, 70), QColor(140, 140, 180, 60), 36);
        // Near ground with the village.
        p.fillPath(hills(0, W, 430, 12, H, 37, 6), QColor(14, 12, 24));
        village(p, 16, 350, 452, 1.0, QColor(10, 9, 18), QColor(255, 190, 92), 38);
        for (int i = 0; i < 7; ++i)
            gravestone(p, QPointF(380 + i * 46 + (i % 2) * 9, 520 + (i % 3) * 6), 16 + (i % 3) * 5, QColor(16, 14, 26), i % 3 == 1);
        deadTree(p, QPointF(700, 540), 230, QColor(9, 8, 16), 39);
        deadTree(p, QPointF(30, 520), 150, QColor(9, 8, 16), 40);
        fog(p, QRectF(0, 470, W, 80), QColor(150, 150, 190, 55), 41);
        // Calm band behind the menu entries.
        QRectF band(352, 252, 356, 228);
        // Fourteen faint rectangles, the largest 28.6 pixels bigger on each side. A point near the
        // band is covered by nearly all of them and a far one by a single layer, so the darkness
        // fades outwards.
        for (int i = 0; i < 14; ++i) {
            QRectF r = band.adjusted(-i * 2.2, -i * 2.2, i * 2.2, i * 2.2);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(4, 4, 12, 14));
            p.drawRoundedRect(r, 18 + i, 18 + i);
        }
        p.setBrush(QColor(4, 4, 12, 170));
        p.drawRoundedRect(band, 16, 16);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(170, 128, 60, 150), 1.2));
        // Set in by 5 pixels, the same distance as the diamonds below, so they sit on this line's
        // corners.
        p.drawRoundedRect(band.adjusted(5, 5, -5, -5), 12, 12);
        // Small gold diamonds at the band's corners.
        for (QPointF c : {band.topLeft() + QPointF(5, 5), band.topRight() + QPointF(-5, 5),
                          band.bottomLeft() + QPointF(5, -5), band.bottomRight() + QPointF(-5, -5)}) {
            QPolygonF d({c + QPointF(0, -4), c + QPointF(4, 0), c + QPointF(0, 4), c + QPointF(-4, 0)});
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(220, 170, 80));
            p.drawPolygon(d);
        }
        goldTitle(p, "Kelvarra", QPointF(W / 2.0, 56), 58);
        // The frame: lower ledge and the ornate rim.
        QLinearGradient ledge(0, 546, 0, 569);
        ledge.setColorAt(0, QColor(34, 26, 22));
        ledge.setColorAt(1, QColor(12, 9, 8));
        p.fillRect(QRectF(0, 546, W, 25), ledge);
        // Studs stand 60 apart from x 30 to 690. The gradient's centre lies up and left of the
        // stud's, so the light seems to come from there.
        for (int x = 30; x < W - 20; x += 60) {
            QRadialGradient stud(QPointF(x - 1, 554), 4);
            stud.setColorAt(0, QColor(240, 200, 120));
            stud.setColorAt(1, QColor(90, 60, 30));
            p.setPen(Qt::NoPen);
            p.setBrush(stud);
            p.drawEllipse(QPointF(x, 555.5), 3, 3);
        }
        // Painted last so that it covers the ends of the ledge and of the landscape.
        ornateRim(p, QRectF(1, 1, 721, 568), 7);
    }
    // Keeps to the framed area; the border outside it becomes key in any case.
    grain(img, QRect(1, 1, 721, 568), 3, 42);
    KeyMask m = roundedMask();
    applyKey(img, m, kWhite);
    std::printf("menu key pixels: %d\n", countKeys(m));
    saveBackground(img, "menu.png");
}

// ---------------------------------------------------------------- scene frame
void drawScene()
{
    const int W = 724, H = 571;
    QImage img = opaqueCanvas(W, H);
    {
        QPainter p(&img);
        setupPainter(p);
        // Dark stone behind everything.
        QLinearGradient stone(0, 0, W, H);
        stone.setColorAt(0, QColor(30, 24, 36));
        stone.setColorAt(1, QColor(16, 12, 20));
        p.fillRect(img.rect(), stone);
    }
    // Runs between two painters on purpose: the stone gets the grain, while the rim and studs
    // painted afterwards stay smooth.
    grain(img, img.rect(), 6, 51);
    {
        QPainter p(&img);
        setupPainter(p);
        ornateRim(p, QRectF(1, 1, 721, 568), 8);
        // A bronze moulding round the scene area: light above and left, shadow below and right.
        QRectF panel(9, 40, 705, 521);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(150, 110, 56), 1.5));
        p.drawRect(panel.adjusted(-2.5, -2.5, 2.5, 2.5));
        p.setPen(QPen(QColor(60, 40, 22), 1.0));
        p.drawRect(panel.adjusted(-4.5, -4.5, 4.5, 4.5));
        // Studs along the rim, in the visible margins.
        auto stud = [&](QPointF c) {
            // Sets its own pen and brush, so it can be called after any other drawing. The
            // gradient's centre is shifted up and left to make the stud look raised.
            QRadialGradient g(c + QPointF(-0.7, -0.7), 3.2);
            g.setColorAt(0, QColor(250, 214, 140));
            g.setColorAt(0.6, QColor(170, 120, 50));
            g.setColorAt(1, QColor(50, 32, 16));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawEllipse(c, 2.4, 2.4);
        };
        // The x values 4.8 and 718.2 mirror each other about 361.5, the middle of the rim, which
        // runs from 1 to 722.
        for (int y = 60; y < 550; y += 44) {
            stud(QPointF(4.8, y));
            stud(QPointF(718.2, y));
        }
        for (int x = 40; x < 700; x += 44)
            stud(QPointF(x, 565));
        for (int x = 40; x < 700; x += 44)
            stud(QPointF(x, 36.5));
        // Corner rosettes.
        for (QPointF c : {QPointF(5, 36), QPointF(718, 36), QPointF(5, 564), QPointF(718, 564)}) {
            QRadialGradient g(c, 6);
            g.setColorAt(0, QColor(255, 220, 150));
            g.setColorAt(0.5, QColor(190, 130, 50));
            g.setColorAt(1, QColor(60, 36, 16));
            // No pen is set here: the rosettes rely on the last stud having switched it off.
            p.setBrush(g);
            p.drawEllipse(c, 4, 4);
        }
    }
    // The same mask as for the menu, so both windows are cut to one outline.
    KeyMask m = roundedMask();
    applyKey(img, m, kWhite);
    std::printf("scene key pixels: %d\n", countKeys(m));
    saveBackground(img, "scene.png");
}

// ---------------------------------------------------------------- inventory background
void drawItemsBackground()
{
    const int W = 589, H = 199;
    QImage img = opaqueCanvas(W, H);
    {
        QPainter p(&img);
        setupPainter(p);
        // Planks.
        Rng rng(61);
        // Starts left of the picture so that the first plank looks cut off rather than beginning
        // at the edge. The loop ends once the planks reach past the right side.
        double x = -10;
        while (x < W) {
            // This generator also decides the colour, grain and knot of each plank, so one more
            // draw anywhere in the loop changes the planks after it.
            double w = rng.range(44, 70);
            QColor base(76 + rng.below(16), 44 + rng.below(10), 22 + rng.below(6));
            // Runs across the plank, dark at both sides and darker on the right, which makes the
            // boards look rounded.
            QLinearGradient g(x, 0, x + w, 0);
            g.setColorAt(0, base.darker(140));
            g.setColorAt(0.15, base);
            g.setColorAt(0.85, base.darker(110));
            g.setColorAt(1, base.darker(170));
            p.fillRect(QRectF(x, 0, w, H), g);
            // Grain lines.
            for (int i = 0; i < 9; ++i) {
                // Each line is a sine with its own place, phase and swing. With the factor 0.05 a
                // wave is about 126 pixels long, so a line bends roughly one and a half times over
                // the height.
                double gx = x + rng.range(4, w - 4), phase = rng.range(0, 6.28), amp = rng.range(1, 4);
                QPainterPath path(QPointF(gx, 0));
                for (int y = 0; y <= H; y += 6)
                    path.lineTo(gx + amp * std::sin(y * 0.05 + phase), y);
                p.setPen(QPen(withAlpha(base.darker(160), 0.5), rng.range(0.6, 1.4)));
                p.setBrush(Qt::NoBrush);
                p.drawPath(path);
            }
            if (rng.uniform() < 0.6) { // a knot
                // Starts at y 70, below the leather band that is painted over the top of the
                // planks.
                QPointF k(x + rng.range(10, w - 10), rng.range(70, 180));
                QRadialGradient kg(k, 6);
                kg.setColorAt(0, base.darker(220));
                kg.setColorAt(1, withAlpha(base, 0));
                p.setPen(Qt::NoPen);
                p.setBrush(kg);
                p.drawEllipse(k, 7, 4.5);
            }
            // The gap runs 0.4 pixels past the plank. The next plank is filled from its own left
            // edge and covers that part, leaving 1.2.
            p.fillRect(QRectF(x + w - 1.2, 0, 1.6, H), QColor(20, 10, 5));
            x += w;
        }
        // Leather band where the texts stand.
        QLinearGradient lb(0, 0, 0, 50);
        lb.setColorAt(0, QColor(40, 18, 14));
        lb.setColorAt(1, QColor(24, 10, 8));
        p.fillRect(QRectF(0, 0, W, 48), lb);
        p.setPen(QPen(QColor(120, 80, 40, 160), 1, Qt::DashLine));
        p.drawLine(QPointF(4, 4.5), QPointF(W - 4, 4.5));
        p.drawLine(QPointF(4, 43.5), QPointF(W - 4, 43.5));
        p.setPen(QPen(QColor(150, 110, 50), 2));
        p.drawLine(QPointF(0, 48), QPointF(W, 48));
        // Velvet slots where the items lie (the inventory's item places, scaled down).
        const QRectF places[] = {QRectF(20, 55, 96, 86), QRectF(138, 55, 70, 86), QRectF(230, 58, 108, 80),
                                QRectF(348, 58, 114, 76), QRectF(472, 55, 96, 86)};
        // Each slot is built from back to front: a dark border 3 pixels wider, the velvet, then a
        // gold line. The velvet's gradient grows with the slot's width.
        for (const QRectF& s : places) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(10, 4, 4, 160));
            p.drawRoundedRect(s.adjusted(-3, -3, 3, 3), 9, 9);
            QRadialGradient v(s.center(), s.width() * 0.75);
            v.setColorAt(0, QColor(86, 16, 28));
            v.setColorAt(1, QColor(34, 4, 10));
            p.setBrush(v);
            p.drawRoundedRect(s, 7, 7);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QColor(190, 140, 60), 1.3));
            // Half a pixel in, so the thin line stays on the slot's edge instead of half outside
            // it.
            p.drawRoundedRect(s.adjusted(0.5, 0.5, -0.5, -0.5), 7, 7);
        }
        // Brass corner brackets.
        for (int c = 0; c < 4; ++c) {
            QPointF o(c % 2 ? W - 2 : 2, c / 2 ? H - 2 : 52);
            // The signs turn both arms inwards, so one path serves the four corners. For c = 1 the
            // corner is (587, 52), sx is -1 and sy is 1: the arms run left and down.
            double sx = c % 2 ? -1 : 1, sy = c / 2 ? -1 : 1;
            QPainterPath br;
            br.moveTo(o);
            br.lineTo(o + QPointF(22 * sx, 0));
            br.lineTo(o + QPointF(22 * sx, 5 * sy));
            br.lineTo(o + QPointF(5 * sx, 5 * sy));
            br.lineTo(o + QPointF(5 * sx, 22 * sy));
            br.lineTo(o + QPointF(0, 22 * sy));
            br.closeSubpath();
            QLinearGradient bg(o, o + QPointF(22 * sx, 22 * sy));
            bg.setColorAt(0, QColor(230, 190, 110));
            bg.setColorAt(1, QColor(110, 76, 30));
            p.setPen(QPen(QColor(40, 24, 10), 0.8));
            p.setBrush(bg);
            p.drawPath(br);
        }
    }
    // The grain goes on first, so the vignette darkens the noise together with the wood.
    grain(img, img.rect(), 5, 62);
    vignette(img, QRectF(0, 0, W, H), 0.45);
    // Plain save and no applyKey: this picture is a full rectangle and gets no outline file.
    save(img, "items.png");
}

// ---------------------------------------------------------------- items
QImage keyedItem(int w, int h, const std::function<void(QPainter&)>& draw)
{
    // Shared by the five item pictures. `draw` receives a painter that is already set up, in the
    // item's own pixels, and paints on a separate layer; the magenta comes in when that layer is
    // flattened.
    QImage layer = softLayer(w, h);
    {
        QPainter p(&layer);
        setupPainter(p);
        draw(p);
    }
    QImage out = flatten(layer, kMagenta, QColor(40, 22, 14), 0.4);
    // The see-through key is the bottom-left pixel; the object keeps clear of it.
    out.setPixel(0, h - 1, kMagenta);
    return out;
}

// Dark, light, brightest halfway, then dark again, along the line from `a` to `b`. Past those
// points the end colours go on, so the line need not cover the whole object.
QLinearGradient metal(QPointF a, QPointF b, QColor light, QColor dark)
{
    QLinearGradient g(a, b);
    g.setColorAt(0, dark);
    g.setColorAt(0.35, light);
    g.setColorAt(0.5, light.lighter(115));
    g.setColorAt(0.7, dark);
    g.setColorAt(1, dark.darker(130));
    return g;
}

// The small neck cross from the herbalist's red corner: a plain cast cross
// of dull tin-brass with flared ends and a little loop at the top, threaded
// on a linen cord that lies in a loose open curve, its ends frayed.
void drawCross()
{
    save(keyedItem(134, 143, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        // The cord, laid loose: from one frayed end round through the loop and
        // out to the other; open, so the background shows round it and not in it.
        QPainterPath cord;
        cord.moveTo(18, 122);
        cord.cubicTo(6, 84, 14, 36, 44, 18);
        cord.cubicTo(62, 8, 70, 30, 67, 50);
        cord.cubicTo(64, 30, 78, 8, 98, 14);
        cord.cubicTo(126, 24, 128, 70, 118, 104);
        cord.cubicTo(114, 118, 106, 128, 100, 134);
        QPainterPathStroker wide;
        wide.setWidth(4.2);
        wide.setCapStyle(Qt::RoundCap);
        // Turns the centre line into an outline 4.2 wide that can be filled, and moved for the
        // shadow, like any other shape.
        const QPainterPath cordShape = wide.createStroke(cord);
        p.setBrush(QColor(20, 10, 5, 130));
        p.drawPath(cordShape.translated(2, 2));
        p.setBrush(QColor(206, 192, 160));
        p.drawPath(cordShape);
        p.setPen(QPen(QColor(140, 124, 96), 1.0));   // the twist of the linen
        for (double t = 0.02; t < 1.0; t += 0.025) {
            const QPointF q = cord.pointAtPercent(t);
            // angleAtPercent counts anticlockwise with y pointing up, while the picture's y points
            // down. The direction along the cord is therefore (cos a, -sin a) and the one across
            // it (sin a, cos a).
            const double a = cord.angleAtPercent(t) * M_PI / 180;
            const QPointF n(std::sin(a) * 1.8, std::cos(a) * 1.8);
            // Reaches 1.8 to both sides of the middle, inside the cord's 2.1, and 1.2 along it in
            // opposite directions, so the tick stands slanted like a strand.
            p.drawLine(q - n + QPointF(std::cos(a), -std::sin(a)) * 1.2, q + n - QPointF(std::cos(a), -std::sin(a)) * 1.2);
        }
        p.setPen(Qt::NoPen);   // the frayed ends: small tufts of loose threads
        p.setBrush(QColor(196, 182, 150));
        // The same two points as the start and end of the cord's path above.
        for (const QPointF& end : {QPointF(18, 122), QPointF(100, 134)}) {
            QPainterPath tuft;
            tuft.moveTo(end + QPointF(-2, -1));
            tuft.lineTo(end + QPointF(-5, 7));
            tuft.lineTo(end + QPointF(-2, 5));
            tuft.lineTo(end + QPointF(0, 8));
            tuft.lineTo(end + QPointF(2, 5));
            tuft.lineTo(end + QPointF(5, 7));
            tuft.lineTo(end + QPointF(2, -1));
            tuft.closeSubpath();
            p.drawPath(tuft);
        }
        // The cross hanging from the cord: a small loop, flared arms, a shadow.
        QPainterPath c;
        // The arms overlap in the middle, which the odd-even rule would leave open.
        c.setFillRule(Qt::WindingFill);
        auto flared = [](QPointF from, QPointF to, double w0, double w1) {
            const QPointF d = to - from;
            const double len = std::hypot(d.x(), d.y());
            // Unit vector across the arm, from which both ends get their width. The two points
            // must differ, since it divides by their distance.
            const QPointF n(-d.y() / len, d.x() / len);
            QPainterPath arm;
            arm.moveTo(from + n * w0 / 2);
            arm.lineTo(to + n * w1 / 2);
            arm.lineTo(to - n * w1 / 2);
            arm.lineTo(from - n * w0 / 2);
            arm.closeSubpath();
            return arm;
        };
        const QPointF mid(67, 82);
        c.addPath(flared(mid, QPointF(67, 56), 9, 14));    // the top arm
        c.addPath(flared(mid, QPointF(67, 120), 9, 15));   // the foot
        c.addPath(flared(mid, QPointF(46, 80), 9, 14));    // the arms
        c.addPath(flared(mid, QPointF(88, 80), 9, 14));
        c.addEllipse(mid, 7, 7);
        // Melts arms and centre into one outline, so the pen below does not draw lines through the
        // middle of the cross.
        c = c.simplified();
        QPainterPath loop;
        loop.addEllipse(QPointF(67, 51), 5.5, 5.5);
        QPainterPath eye;
        eye.addEllipse(QPointF(67, 51), 2.4, 2.4);
        p.setBrush(QColor(20, 10, 5, 150));
        p.drawPath(c.translated(2.5, 2.5));
        p.setBrush(metal(QPointF(44, 56), QPointF(90, 120), QColor(214, 196, 150), QColor(110, 92, 60)));
        p.setPen(QPen(QColor(60, 46, 26), 1.2));
        p.drawPath(c);
        // The ring is cut out here and its opening filled with dark colour just after, so the key
        // colour does not end up inside the loop.
        p.drawPath(loop.subtracted(eye));
        p.setPen(Qt::NoPen);   // the eye: dark, the cord in it, never see-through
        p.setBrush(QColor(40, 26, 14));
        p.drawPath(eye);
        // The cord through the loop's eye, over the metal.
        p.setPen(QPen(QColor(206, 192, 160), 3.2, Qt::SolidLine, Qt::RoundCap));
        // A short piece in the cord's colour, painted after the metal so that the cord seems to
        // pass through the loop.
        p.drawLine(QPointF(64, 46), QPointF(68, 54));
        // Worn bright along the upper edges.
        p.setPen(QPen(QColor(250, 236, 196, 170), 1.0));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(64.5, 58), QPointF(64.5, 78));
        p.drawLine(QPointF(66, 88), QPointF(65.5, 116));
        p.drawLine(QPointF(48, 77.5), QPointF(62, 77.5));
        p.drawLine(QPointF(72, 77.5), QPointF(86, 77.5));
    }), "item1.png");
}

void drawFlask()
{
    save(keyedItem(100, 152, [](QPainter& p) {
        QPainterPath glass;
        // Runs from the neck's left side round the belly and back up the right side, mirrored
        // about x 50.
        glass.moveTo(40, 30);
        glass.lineTo(40, 66);
        glass.cubicTo(10, 78, 6, 108, 12, 122);
        glass.cubicTo(22, 148, 78, 148, 88, 122);
        glass.cubicTo(94, 108, 90, 78, 60, 66);
        glass.lineTo(60, 30);
        glass.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(15, 8, 4, 140));
        p.drawEllipse(QPointF(52, 142), 38, 6);
        // Glass body, faint.
        QRadialGradient body(QPointF(40, 100), 55);
        body.setColorAt(0, QColor(120, 150, 160, 150));
        body.setColorAt(1, QColor(40, 60, 70, 220));
        p.setBrush(body);
        p.drawPath(glass);
        // Liquid: a glowing green potion up to y 88.
        QPainterPath liquid;
        liquid.addRect(QRectF(0, 88, 100, 70));
        // Cutting a plain rectangle with the glass gives the liquid the flask's curve and a flat
        // surface at y 88. Another level also needs the surface line and the bubbles moved.
        liquid = liquid.intersected(glass);
        QRadialGradient lg(QPointF(46, 112), 48);
        lg.setColorAt(0, QColor(190, 255, 140));
        lg.setColorAt(0.5, QColor(60, 190, 80));
        lg.setColorAt(1, QColor(10, 80, 40));
        p.setBrush(lg);
        p.drawPath(liquid);
        p.setPen(QPen(QColor(200, 255, 170, 200), 1.5));
        p.drawLine(QPointF(16, 88), QPointF(84, 88));
        // Bubbles.
        Rng rng(71);
        p.setPen(QPen(QColor(220, 255, 200, 200), 0.9));
        p.setBrush(QColor(160, 240, 140, 120));
        for (int i = 0; i < 8; ++i)
            p.drawEllipse(QPointF(rng.range(26, 74), rng.range(95, 132)), rng.range(1.2, 3), rng.range(1.2, 3));
        // Outline and highlights.
        p.setBrush(Qt::NoBrush);
        // The glass is outlined after the liquid, which would otherwise cover the inner half of
        // the line.
        p.setPen(QPen(QColor(20, 40, 45), 2));
        p.drawPath(glass);
        p.setPen(QPen(QColor(230, 250, 255, 200), 2.5, Qt::SolidLine, Qt::RoundCap));
        QPainterPath hl;
        hl.moveTo(24, 92);
        hl.quadTo(20, 110, 28, 126);
        p.drawPath(hl);
        p.drawLine(QPointF(45, 36), QPointF(45, 62));
        // Lip and cork.
        p.setPen(QPen(QColor(20, 40, 45), 1.2));
        p.setBrush(QColor(150, 180, 190));
        // The lip comes before the cork, which reaches 2 pixels down over it.
        p.drawRoundedRect(QRectF(36, 26, 28, 7), 3, 3);
        QLinearGradient cork(36, 0, 64, 0);
        cork.setColorAt(0, QColor(110, 70, 36));
        cork.setColorAt(0.4, QColor(190, 140, 86));
        cork.setColorAt(1, QColor(90, 56, 28));
        p.setPen(QPen(QColor(50, 30, 12), 1.2));
        p.setBrush(cork);
        p.drawRoundedRect(QRectF(41, 8, 18, 20), 3, 3);
        // A string tied round the neck with a little tag.
        p.setPen(QPen(QColor(170, 140, 90), 1.4));
        p.drawLine(QPointF(40, 40), QPointF(60, 42));
        p.drawLine(QPointF(60, 42), QPointF(76, 56));
        p.setBrush(QColor(210, 190, 140));
        p.drawRect(QRectF(72, 56, 14, 10));
    }), "item2.png");
}

void drawKey()
{
    save(keyedItem(236, 193, [](QPainter& p) {
        // The key is described lying flat along the x axis round the origin, then turned and moved
        // into place. The bow at (-82, 0) lands at about (48, 139), lower left, and the bit points
        // to the upper right.
        p.translate(118, 96);
        p.rotate(-32);
        QPainterPath key;
        key.setFillRule(Qt::WindingFill);
        // Bow: a ring with three lobes.
        QPainterPath bow;
        bow.setFillRule(Qt::WindingFill);
        bow.addEllipse(QPointF(-82, 0), 26, 26);
        bow.addEllipse(QPointF(-104, 0), 12, 12);
        bow.addEllipse(QPointF(-82, -22), 12, 12);
        bow.addEllipse(QPointF(-82, 22), 12, 12);
        // The ring and lobes become one outline here, and the whole key does so again below, so no
        // inner lines are stroked.
        bow = bow.simplified();
        key.addPath(bow);
        // Begins at -60, four units inside the bow, whose right edge is at -56, so the two join.
        key.addRect(QRectF(-60, -8, 150, 16));          // shank
        key.addRect(QRectF(-60, -10, 10, 20));          // collar
        key.addRect(QRectF(-42, -9, 6, 18));
        // Bit with wards.
        QPainterPath bit;
        bit.addRect(QRectF(60, 6, 30, 34));
        QPainterPath cut;
        cut.addRect(QRectF(68, 18, 6, 22));
        cut.addRect(QRectF(80, 26, 5, 14));
        // Both slots reach the bit's lower edge at y 40, so they open downwards as notches and do
        // not become closed holes.
        bit = bit.subtracted(cut);
        key.addPath(bit);
        key = key.simplified();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(15, 8, 4, 140));
        // The offset is in the key's turned axes: (3, 4) comes out as about (4.7, 1.8) in the
        // picture.
        p.drawPath(key.translated(3, 4));
        p.setBrush(metal(QPointF(0, -26), QPointF(0, 40), QColor(200, 160, 100), QColor(86, 56, 30)));
        p.setPen(QPen(QColor(40, 24, 10), 1.6));
        p.drawPath(key);
        // Rust blots.
        Rng rng(81);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 40; ++i) {
            QPointF c(rng.range(-105, 90), rng.range(-30, 38));
            // Points are spread over the key's whole box and those off the metal are dropped, so
            // fewer than 40 blots may appear. The numbers are drawn before the test, so a dropped
            // point does not shift the later ones.
            if (!key.contains(c))
                continue;
            QRadialGradient g(c, 4);
            g.setColorAt(0, QColor(120, 50, 20, 150));
            g.setColorAt(1, QColor(120, 50, 20, 0));
            p.setBrush(g);
            p.drawEllipse(c, 4, 4);
        }
        // The bow's eye: a deep dark recess rather than a see-through hole, so
        // the inventory background never shows inside the key.
        QRadialGradient eye(QPointF(-84, -2), 13);
        eye.setColorAt(0, QColor(10, 6, 4));
        eye.setColorAt(0.8, QColor(34, 20, 10));
        eye.setColorAt(1, QColor(70, 44, 22));
        p.setBrush(eye);
        p.setPen(QPen(QColor(40, 24, 10), 1.4));
        p.drawEllipse(QPointF(-82, 0), 12, 12);
        p.setPen(QPen(QColor(255, 230, 180, 170), 1.2));
        p.drawLine(QPointF(-56, -4), QPointF(88, -4));
        p.setBrush(Qt::NoBrush);
        // drawArc counts in sixteenths of a degree, anticlockwise from the right: this arc runs
        // from 60 to 150 degrees, along the top of the bow.
        p.drawArc(QRectF(-104, -22, 44, 44), 60 * 16, 90 * 16);
    }), "item3.png");
}

void drawBook()
{
    save(keyedItem(219, 150, [](QPainter& p) {
        // Shadow.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(15, 8, 4, 150));
        p.drawRoundedRect(QRectF(20, 28, 190, 118), 8, 8);
        // Pages block (seen at the right and bottom edge).
        QPolygonF pages({QPointF(24, 18), QPointF(198, 14), QPointF(206, 128), QPointF(30, 136)});
        QLinearGradient pg(0, 14, 0, 136);
        pg.setColorAt(0, QColor(230, 214, 170));
        pg.setColorAt(1, QColor(170, 150, 110));
        p.setBrush(pg);
        p.setPen(QPen(QColor(90, 70, 40), 1));
        p.drawPolygon(pages);
        p.setPen(QPen(QColor(150, 130, 90), 0.7));
        for (int i = 1; i < 6; ++i)
            p.drawLine(QPointF(196 + i * 1.4, 18 + i), QPointF(203 + i * 0.5, 126 + i * 0.3));
        // Cover.
        QPolygonF cover({QPointF(14, 10), QPointF(194, 6), QPointF(200, 122), QPointF(20, 130)});
        QLinearGradient cg(14, 10, 200, 130);
        cg.setColorAt(0, QColor(110, 28, 30));
        cg.setColorAt(0.5, QColor(70, 14, 20));
        cg.setColorAt(1, QColor(36, 6, 10));
        p.setBrush(cg);
        p.setPen(QPen(QColor(20, 4, 6), 1.6));
        p.drawPolygon(cover);
        // Spine.
        QPolygonF spine({QPointF(14, 10), QPointF(34, 9.5), QPointF(40, 129), QPointF(20, 130)});
        QLinearGradient sg(14, 0, 40, 0);
        sg.setColorAt(0, QColor(40, 8, 10));
        sg.setColorAt(0.5, QColor(120, 36, 36));
        sg.setColorAt(1, QColor(40, 8, 10));
        p.setBrush(sg);
        // Still uses the dark pen set for the cover, so both have the same outline.
        p.drawPolygon(spine);
        p.setPen(QPen(QColor(200, 150, 70), 1.5));
        // The bands shift by 0.05 per pixel of height because the spine leans that much: its left
        // edge goes from x 14 to 20 between y 10 and 130.
        for (double y : {28.0, 40.0, 100.0, 112.0})
            p.drawLine(QPointF(16 + y * 0.05, y), QPointF(36 + y * 0.05, y - 0.5));
        // Gold corners.
        p.setPen(QPen(QColor(70, 44, 10), 0.8));
        p.setBrush(QColor(220, 170, 70));
        // Two corners of the cover, (194, 6) and (200, 122), are repeated here; the triangles must
        // move with it.
        p.drawPolygon(QPolygonF({QPointF(194, 6), QPointF(172, 6.6), QPointF(195, 28)}));
        p.drawPolygon(QPolygonF({QPointF(200, 122), QPointF(178, 123.2), QPointF(199, 100)}));
        // Sigil: a circle with a five-pointed star and small runes.
        QPointF c(114, 66);
        QRadialGradient glow(c, 48);
        glow.setColorAt(0, QColor(255, 190, 90, 80));
        glow.setColorAt(1, QColor(255, 190, 90, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(c, 48, 48);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(240, 196, 96), 2));
        p.drawEllipse(c, 34, 34);
        p.setPen(QPen(QColor(240, 196, 96), 1));
        p.drawEllipse(c, 28, 28);
        QPolygonF star;
        for (int i = 0; i < 5; ++i) {
            // Steps of 144 degrees, starting at the top, visit every second of the five points, so
            // the joined lines cross and form a star.
            double a = -M_PI / 2 + i * 4 * M_PI / 5;
            star << c + QPointF(std::cos(a) * 27, std::sin(a) * 27);
        }
        p.setPen(QPen(QColor(250, 210, 110), 1.6));
        p.drawPolygon(star);
        for (int i = 0; i < 12; ++i) {
            double a = i * M_PI / 6;
            // Radius 31 lies midway between the two circles at 28 and 34, so the small marks fill
            // the ring between them.
            QPointF r = c + QPointF(std::cos(a) * 31, std::sin(a) * 31);
            p.drawLine(r + QPointF(-1.5, -1.5), r + QPointF(1.5, 1.5));
        }
        // Clasp.
        QLinearGradient clasp(196, 56, 196, 78);
        clasp.setColorAt(0, QColor(240, 200, 120));
        clasp.setColorAt(1, QColor(120, 80, 30));
        p.setPen(QPen(QColor(60, 36, 10), 1));
        p.setBrush(clasp);
        // Reaches from x 186 to 208, over the cover's right edge, so it seems to hold the book
        // shut.
        p.drawRoundedRect(QRectF(186, 56, 22, 20), 3, 3);
    }), "item4.png");
}

// The hunter's knife from the headman's wall: a broad single-edged blade
// with a straight back and a belly curving up to the point, a short brass
// bolster, no guard, and a handle of yellowed bone held by three rivets, a
// hole for the thong at its end. It lies slanting, point up and to the right.
void drawKnife()
{
    save(keyedItem(129, 141, [](QPainter& p) {
        // The knife is described upright, with the blade's foot at the origin, and then tilted by
        // 38 degrees. The point at (0, -88) comes out at about (114, 7), close to the picture's
        // upper edge.
        p.translate(60, 76);
        p.rotate(38);
        // The blade, pointing up: the back on the left, the edge on the right.
        QPainterPath blade;
        blade.moveTo(-6, 0);
        blade.lineTo(-6, -60);
        blade.cubicTo(-6, -72, -3, -82, 0, -88);
        blade.cubicTo(8, -78, 13, -60, 12, -36);
        blade.cubicTo(12, -20, 10, -8, 8, 0);
        blade.closeSubpath();
        // The handle of bone, a little swelled, rounded at the butt.
        QPainterPath handle;
        handle.moveTo(-7, 6);
        handle.cubicTo(-9, 24, -9, 40, -7, 54);
        handle.cubicTo(-6, 60, 6, 60, 7, 54);
        handle.cubicTo(9, 40, 9, 24, 7, 6);
        handle.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(15, 8, 4, 140));
        p.drawPath(blade.translated(4, 3));
        p.drawPath(handle.translated(4, 3));
        // Runs across the blade, from the back at -6 to the edge at 12; the brightest stop falls
        // near x 5.
        QLinearGradient steel(-6, 0, 12, 0);
        steel.setColorAt(0, QColor(96, 102, 112));
        steel.setColorAt(0.35, QColor(170, 176, 186));
        steel.setColorAt(0.62, QColor(226, 230, 236));   // the bevel down to the edge
        steel.setColorAt(1, QColor(130, 136, 146));
        p.setBrush(steel);
        p.setPen(QPen(QColor(30, 32, 40), 1.2));
        p.drawPath(blade);
        p.setPen(QPen(QColor(250, 252, 255, 200), 1.0));   // the honed edge
        QPainterPath edge;
        // Follows the blade's right side slightly further in, so the light stays on the steel and
        // inside the dark outline.
        edge.moveTo(7.5, -2);
        edge.cubicTo(9.5, -10, 11.5, -22, 11, -36);
        edge.cubicTo(11.5, -58, 7, -76, 0.5, -86);
        p.setBrush(Qt::NoBrush);
        p.drawPath(edge);
        p.setPen(QPen(QColor(70, 74, 84), 0.9));   // the bevel's line
        p.drawLine(QPointF(3, -4), QPointF(4, -70));
        // The brass bolster.
        QLinearGradient brass(-8, 0, 8, 0);
        brass.setColorAt(0, QColor(110, 72, 24));
        brass.setColorAt(0.45, QColor(236, 196, 110));
        brass.setColorAt(1, QColor(110, 72, 24));
        p.setBrush(brass);
        p.setPen(QPen(QColor(50, 30, 10), 1));
        // Covers the foot of the blade. The handle is painted next and starts at y 6, one unit
        // over the bolster's lower end.
        p.drawRoundedRect(QRectF(-8, -1, 17, 8), 2, 2);
        // The bone, yellowed, with its grain and three rivets; the thong hole.
        QLinearGradient bone(-8, 0, 8, 0);
        bone.setColorAt(0, QColor(150, 130, 96));
        bone.setColorAt(0.45, QColor(236, 224, 192));
        bone.setColorAt(1, QColor(140, 120, 88));
        p.setBrush(bone);
        p.setPen(QPen(QColor(70, 54, 32), 1.1));
        p.drawPath(handle);
        p.setPen(QPen(QColor(150, 130, 96, 160), 0.8));
        for (int i = 0; i < 4; ++i)
            p.drawLine(QPointF(-4 + i * 2.5, 12 + i * 3), QPointF(-3 + i * 2.5, 30 + i * 5));
        p.setPen(QPen(QColor(60, 40, 20), 0.8));
        // The highlight follows each rivet: its centre is moved by 0.6 up and left from the
        // rivet's own.
        for (double y : {16.0, 30.0, 44.0}) {
            QRadialGradient rivet(QPointF(-0.6, y - 0.6), 2.6);
            rivet.setColorAt(0, QColor(250, 220, 150));
            rivet.setColorAt(1, QColor(120, 80, 30));
            p.setBrush(rivet);
            p.drawEllipse(QPointF(0, y), 2.3, 2.3);
        }
        p.setBrush(QColor(40, 22, 14));   // the thong hole: a dark recess, not see-through
        p.drawEllipse(QPointF(0, 53), 2.2, 2.2);
    }), "item5.png");
}

// ---------------------------------------------------------------- intro picture
void hero(QPainter& p, QPointF feet, double h)
{
    // The hero seen from behind, as every picture shows them (Hero.h): the
    // long dark coat, bare-headed; a staff with a lantern in the right hand.
    double s = h / 100.0;
    // Between save and restore the units are those of a figure 100 tall with its feet at the
    // origin; `h` turns them into pixels.
    p.save();
    p.translate(feet);
    p.scale(s, s);
    // Painted before the figure so that the light stands behind it. Its centre (30, -62) is that
    // of the lantern drawn further down.
    QRadialGradient lamp(QPointF(30, -62), 46);
    lamp.setColorAt(0, QColor(255, 200, 110, 170));
    lamp.setColorAt(0.3, QColor(255, 160, 70, 60));
    lamp.setColorAt(1, QColor(255, 140, 40, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(lamp);
    p.drawEllipse(QPointF(30, -62), 46, 46);
    // The transform is undone because heroFromBehind takes the feet and the height in picture
    // coordinates.
    p.restore();
    heroFromBehind(p, feet, h, QColor(120, 130, 170, 150));
    // The same transform again, now for the things that lie over the figure.
    p.save();
    p.translate(feet);
    p.scale(s, s);
    // Staff and lantern.
    p.setPen(QPen(QColor(30, 22, 16), 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(24, 2), QPointF(30, -78));
    p.setPen(QPen(QColor(30, 22, 16), 1.2));
    p.drawLine(QPointF(30, -78), QPointF(30, -68));
    p.setPen(QPen(QColor(60, 40, 20), 1));
    p.setBrush(QColor(255, 214, 130));
    p.drawRoundedRect(QRectF(26, -68, 8, 11), 2, 2);
    p.restore();
}

void drawIntro()
{
    const int W = 600, H = 328;
    QImage img = opaqueCanvas(W, H);
    {
        QPainter p(&img);
        setupPainter(p);
        sky(p, QRectF(0, 0, W, H), QColor(4, 6, 22), QColor(28, 30, 70), QColor(70, 52, 86));
        stars(p, QRectF(0, 0, W, 170), 260, 91, 1.7);
        clouds(p, QRectF(0, 60, W, 80), 6, 92, QColor(110, 110, 150, 40));
        moon(p, QPointF(118, 64), 34, 3.5);
        clouds(p, QRectF(60, 60, 140, 20), 2, 93, QColor(28, 28, 58, 150));
        // Far ridge and the cursed castle ahead.
        p.fillPath(hills(0, W, 176, 10, H, 94, 5), QColor(34, 30, 58));
        QPainterPath crag;
        // The crag's top at (404, 146), the red glow and the castle share x 404 and have to be
        // moved together.
        crag.moveTo(300, 200);
        crag.cubicTo(340, 170, 370, 150, 404, 146);
        crag.cubicTo(436, 148, 470, 170, 520, 200);
        crag.closeSubpath();
        p.fillPath(crag, QColor(22, 19, 40));
        // A red glow behind the castle: the curse.
        QRadialGradient curse(QPointF(404, 60), 90);
        curse.setColorAt(0, QColor(160, 30, 40, 50));
        curse.setColorAt(1, QColor(160, 30, 40, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(curse);
        p.drawEllipse(QPointF(404, 60), 90, 70);
        castle(p, 404, 150, 0.74, QColor(12, 10, 24), QColor(255, 170, 70), 95);
        fog(p, QRectF(0, 180, W, 40), QColor(150, 150, 190, 60), 96);
        // Near ground and the road running to the castle.
        p.fillPath(hills(0, W, 210, 6, H, 97, 4), QColor(18, 16, 28));
        QPainterPath road;
        // The road is 350 pixels wide at the lower edge and 6 at its far end, which gives the
        // picture its depth. Both ruts close in on the same far end.
        road.moveTo(120, H);
        road.cubicTo(200, 280, 330, 250, 370, 218);
        road.cubicTo(390, 204, 396, 200, 400, 196);
        road.lineTo(406, 197);
        road.cubicTo(404, 204, 400, 214, 392, 224);
        road.cubicTo(370, 256, 400, 290, 470, H);
        road.closeSubpath();
        QLinearGradient rg(0, 196, 0, H);
        rg.setColorAt(0, QColor(50, 46, 72));
        rg.setColorAt(1, QColor(34, 30, 42));
        p.fillPath(road, rg);
        // Ruts.
        p.setPen(QPen(QColor(30, 26, 38), 1.4));
        p.setBrush(Qt::NoBrush);
        QPainterPath rut1, rut2;
        rut1.moveTo(220, H);
        rut1.cubicTo(260, 290, 350, 260, 396, 206);
        rut2.moveTo(360, H);
        rut2.cubicTo(350, 280, 380, 250, 400, 206);
        p.drawPath(rut1);
        p.drawPath(rut2);
        deadTree(p, QPointF(40, 300), 190, QColor(8, 7, 14), 98);
        deadTree(p, QPointF(560, 310), 170, QColor(8, 7, 14), 99);
        deadTree(p, QPointF(500, 224), 60, QColor(16, 14, 26), 100);
        for (int i = 0; i < 5; ++i)
            gravestone(p, QPointF(480 + i * 22, 250 + (i % 2) * 8), 12 + (i % 3) * 3, QColor(14, 12, 22), i % 2);
        for (int i = 0; i < 3; ++i)
            bat(p, QPointF(200 + i * 36, 120 + (i % 2) * 18), 14 - i * 2, i % 2 ? 0.7 : -0.4, QColor(8, 7, 16));
        // The figure comes after the landscape, and the last fog after the figure, so the mist
        // lies over the ground at the hero's feet.
        hero(p, QPointF(262, 314), 96);
        fog(p, QRectF(0, 280, W, 40), QColor(150, 150, 190, 45), 101);
    }
    grain(img, img.rect(), 3, 102);
    vignette(img, QRectF(0, 0, W, H), 0.35);
    // This picture has no key colour that must stay exact, so it can be stored as JPEG.
    save(img, "intro.jpg", 85);
}

// ---------------------------------------------------------------- intro figure: a bat
void batFrame(QPainter& p, QPointF c, double flap)
{
    // Flap in [-1,1]. The bat spans about 100 px with wings level.
    double s = 50;
    // Positive values raise the wings. The tip stands at y -8 - lift, which is -38 at the top of
    // the beat and 22 at the bottom.
    double lift = flap * 30;
    QPainterPath wing;
    // Just the right wing is described. The points take a smaller share of `lift` the nearer they
    // are to the body, so the wing bends instead of turning stiffly.
    wing.moveTo(4, -6);
    wing.cubicTo(16, -18 - lift * 0.4, 30, -14 - lift * 0.9, 46, -8 - lift);
    wing.lineTo(49, -4 - lift);
    wing.quadTo(42, 2 - lift * 0.6, 38, 10 - lift * 0.5);
    wing.quadTo(32, 4 - lift * 0.4, 26, 12 - lift * 0.3);
    wing.quadTo(20, 6 - lift * 0.2, 14, 14 - lift * 0.1);
    wing.quadTo(9, 8, 3, 12);
    wing.closeSubpath();
    QTransform mirror;
    mirror.scale(-1, 1);
    // The mirror works about x 0, so both wings must be joined before they are moved to `c`.
    QPainterPath wings = wing.united(mirror.map(wing));
    wings.translate(c);
    (void)s;
    QLinearGradient wg(c + QPointF(0, -40), c + QPointF(0, 30));
    wg.setColorAt(0, QColor(96, 80, 110));
    wg.setColorAt(0.5, QColor(52, 40, 62));
    wg.setColorAt(1, QColor(28, 22, 34));
    p.setPen(QPen(QColor(18, 14, 22), 1.4));
    p.setBrush(wg);
    p.drawPath(wings);
    // Wing bones.
    p.setPen(QPen(QColor(130, 112, 140), 1.1));
    for (double side : {1.0, -1.0}) {
        QPointF root = c + QPointF(side * 5, -4);
        // Ends at the same point as the wing's outline above. The bones repeat the outline's
        // shares of `lift`, or values close to them, so they move with the skin.
        p.drawLine(root, c + QPointF(side * 46, -8 - lift));
        p.drawLine(c + QPointF(side * 22, -10 - lift * 0.5), c + QPointF(side * 38, 10 - lift * 0.5));
        p.drawLine(c + QPointF(side * 16, -8 - lift * 0.35), c + QPointF(side * 26, 12 - lift * 0.3));
    }
    // Body, ears, eyes.
    QPainterPath body;
    // Body and head overlap between y -9 and -2; the winding rule keeps that part filled.
    body.setFillRule(Qt::WindingFill);
    body.addEllipse(c + QPointF(0, 4), 7, 13);
    body.addEllipse(c + QPointF(0, -9), 7, 7);
    QPainterPath ears;
    ears.moveTo(c + QPointF(-6, -11));
    ears.lineTo(c + QPointF(-5, -22));
    ears.lineTo(c + QPointF(-1, -14));
    ears.lineTo(c + QPointF(1, -14));
    ears.lineTo(c + QPointF(5, -22));
    ears.lineTo(c + QPointF(6, -11));
    ears.closeSubpath();
    QRadialGradient bg(c + QPointF(-2, -6), 16);
    bg.setColorAt(0, QColor(90, 70, 84));
    bg.setColorAt(1, QColor(30, 22, 30));
    p.setPen(QPen(QColor(18, 14, 22), 1.2));
    p.setBrush(bg);
    // The union gives body, head and ears a single outline. It also covers the gap between the two
    // wings, which start 3 units from the middle.
    p.drawPath(body.united(ears));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 60, 40));
    p.drawEllipse(c + QPointF(-2.6, -10), 1.6, 1.6);
    p.drawEllipse(c + QPointF(2.6, -10), 1.6, 1.6);
    // Little feet.
    p.setPen(QPen(QColor(30, 22, 30), 1.3));
    p.drawLine(c + QPointF(-3, 16), c + QPointF(-4, 20));
    p.drawLine(c + QPointF(3, 16), c + QPointF(4, 20));
}

QImage figureFrame(int k, int w, int h)
{
    // Seven steps of one wing beat; the bat rises on the down-stroke and sinks
    // while its wings go up, and drifts a little to the side.
    double phase = 2 * M_PI * k / 7.0;
    // Step 7 would equal step 0, so the seven frames repeat without a jump or a doubled picture.
    double flap = std::cos(phase);
    // Wing and position are a quarter of a beat apart. The centre stays within x 54 to 66 and y 40
    // to 60, and does not depend on the canvas size.
    QPointF c(60 + 6 * std::sin(phase), 50 + 10 * std::sin(phase));
    QImage layer = softLayer(w, h);
    {
        QPainter p(&layer);
        setupPainter(p);
        // Wings reach 49 pixels to each side, so they stay between x 5 and 115. The clip holds the
        // drawing left of column 121, short of the 123 at which the next frame begins.
        p.setClipRect(QRect(0, 0, 121, 97));
        batFrame(p, c, flap);
    }
    const QRgb white = kWhite;
    return flatten(layer, kFigureKey, QColor(16, 14, 30), 0.45, &white);
}

void drawFigure()
{
    // The still picture is step 0 on a wider canvas, so it matches the first frame of the strip.
    QImage first = figureFrame(0, 135, 104);
    save(first, "figure.png");
    QImage strip(872, 104, QImage::Format_RGB32);
    // Seven frames of 123 take 861 of the 872 columns; the fill gives the last 11 the key colour.
    strip.fill(kFigureKey);
    for (int k = 0; k < 7; ++k) {
        QImage f = figureFrame(k, 123, 104);
        QPainter p(&strip);
        p.drawImage(123 * k, 0, f);
    }
    save(strip, "figure_strip.png");
}

void drawSprite()
{
    save(spriteStrip(), "sprite_strip.png");
}

} // namespace

int main(int argc, char** argv)
{
    // Must happen before the application object is built, as that is when Qt picks its platform.
    // The offscreen one needs no display; a value already set is kept.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    // Needed for working with fonts. It takes argc by reference and may remove Qt's own options,
    // so the count is checked after it.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: artgen <assets folder>\n");
        // A wrong call gives 2, a file that cannot be written gives 1.
        return 2;
    }
    g_dir = QString::fromLocal8Bit(argv[1]);
    // Creates missing parent folders too and accepts one that exists; the save functions do not
    // create any.
    QDir().mkpath(g_dir);
    // The drawing functions share nothing but g_dir and seed their own generators, so their order
    // affects the printed list and not the pictures.
    drawSplash();
    drawMenu();
    drawScene();
    drawItemsBackground();
    drawCross();
    drawFlask();
    drawKey();
    drawBook();
    drawKnife();
    drawIntro();
    drawFigure();
    drawSprite();
    QDir().mkpath(g_dir + "/icons");
    // Unlike save, drawIcons reports failure by its result instead of ending the program, so it
    // has to be tested here.
    if (!drawIcons(g_dir + "/icons"))
        return 1;
    (void)kNearWhite;
    return 0;
}
