// Scene pictures of the castle: gate, walls, rooms and tower, and the count.
#include "Painters.h"

#include <map>
#include <vector>

namespace media::pic {

// The castle gate: iron-bound oak leaves, the stone wolf with the moon in
// its jaws over them, the frosted keyhole, and wolves sitting in the dark.
void drawGate(Ctx& c)
{
    art::sky(c.p, QRectF(0, 0, W, H), QColor(8, 10, 24), QColor(24, 24, 44), QColor(40, 36, 56));
    art::stars(c.p, QRectF(0, 0, W, H * 0.3), 90, c.seed(), 1.3);
    // The moon, low in the east, just over the curtain wall beside the gate tower.
    nightMoon(c, Hour::Early, {82, 246, 100});
    stoneWall(c, QRectF(0, 26, 570, 270), QColor(62, 62, 68));
    stoneWall(c, QRectF(570, 180, W - 570, 116), QColor(54, 54, 60));
    for (int x = 0; x < 560; x += 44)
        c.p.fillRect(QRectF(x, 8, 26, 20), QColor(44, 44, 50));
    for (int x = 578; x < W; x += 40)
        c.p.fillRect(QRectF(x, 164, 22, 18), QColor(40, 40, 46));
    c.p.fillRect(QRectF(566, 8, 8, 288), QColor(30, 30, 34));   // the tower's corner in shadow
    arch(c, QRectF(210, 96, 280, 260), QColor(12, 10, 10));
    c.p.fillRect(QRectF(224, 162, 124, 140), QColor(58, 38, 22));
    c.p.fillRect(QRectF(352, 162, 124, 140), QColor(54, 36, 20));
    for (int y = 180; y < 296; y += 36)
        c.p.fillRect(QRectF(224, y, 252, 7), QColor(30, 30, 34));
    c.p.setBrush(QColor(190, 214, 236));
    glow(c, QPointF(358, 236), 16, QColor(200, 230, 255, 120));
    c.p.drawEllipse(QRectF(352, 226, 12, 18));
    c.p.setBrush(QColor(10, 10, 12));
    c.p.drawEllipse(QRectF(355, 230, 6, 7));
    // The stone wolf on its ledge, the moon in its jaws.
    c.p.fillRect(QRectF(290, 84, 124, 10), QColor(86, 86, 92));
    wolf(c, 318, 84, 74, QColor(100, 100, 108), false, QColor(0, 0, 0, 0));
    c.p.setBrush(QColor(170, 168, 150));
    c.p.drawEllipse(QPointF(318 + 0.68 * 74, 84 - 0.69 * 74), 8, 8);
    wolf(c, 64, 300, 110, QColor(8, 8, 10), false);
    wolf(c, 640, 300, 120, QColor(6, 6, 8), true);
    wolf(c, 150, 300, 60, QColor(12, 12, 14), false);
}

// The library: shelves to the ceiling on both sides; between them the far
// wall with a tall window, the lectern before it with the open book between
// two candles, and the far door to the gallery, ajar, warm light in the gap.
void drawLibrary(Ctx& c)
{
    stoneWall(c, QRectF(230, 0, 243, 240), QColor(34, 28, 26));
    shelves(c, QRectF(0, 0, 230, 240));
    shelves(c, QRectF(473, 0, 230, 240));
    archWindow(c, QRectF(252, 36, 70, 140), QColor(26, 30, 62), true);
    door(c, QRectF(392, 118, 54, 122), QColor(52, 34, 22), true);
    glow(c, QPointF(440, 200), 50, QColor(255, 190, 110, 50));
    floorBand(c, 240, QColor(44, 30, 22));
    const double lx = 300;
    c.p.fillRect(QRectF(lx - 10, 204, 20, 62), QColor(50, 32, 20));
    c.p.fillRect(QRectF(lx - 26, 262, 52, 8), QColor(44, 28, 18));
    c.p.setBrush(QColor(60, 40, 24));
    c.p.drawPath(poly({{lx - 48, 206}, {lx + 48, 206}, {lx + 40, 188}, {lx - 40, 188}}));
    c.p.setBrush(QColor(230, 220, 190));
    c.p.drawRect(QRectF(lx - 36, 176, 35, 14));
    c.p.drawRect(QRectF(lx + 1, 176, 35, 14));
    c.p.fillRect(QRectF(lx - 30, 180, 24, 2), QColor(170, 20, 20));
    c.p.fillRect(QRectF(lx + 6, 183, 24, 2), QColor(170, 20, 20));
    // The two candles on either side of the lectern, each on an iron stand
    // with a foot on the floor and a drip pan under the wax.
    for (const double cx : {lx - 62, lx + 62}) {
        c.p.fillRect(QRectF(cx - 1.5, 206, 3, 60), QColor(74, 60, 46));
        c.p.setBrush(QColor(74, 60, 46));
        c.p.drawPath(poly({{cx - 12, 268}, {cx + 12, 268}, {cx + 2, 258}, {cx - 2, 258}}));
        c.p.drawRect(QRectF(cx - 8, 204, 16, 3));
        candle(c, cx, 204, 22);
    }
    // The candles light the book between them and the lectern; the moon in
    // the window; dark in the shelves.
    glow(c, QPointF(lx, 184), 44, QColor(255, 220, 150, 60));
    darkAround(c, QPointF(330, 170), 600, 150);
    flameLight(c, QPointF(lx - 62, 176), 200, QColor(100, 64, 28));
    flameLight(c, QPointF(lx + 62, 176), 200, QColor(100, 64, 28));
}

// Letters of the old hand, as charcoal strokes in a box one unit tall (y down),
// with their widths; enough of the alphabet for the chapel's inscription.
struct Glyph {
    double width;
    std::vector<std::vector<QPointF>> strokes;
};

std::vector<QPointF> bowl(double cx, double cy, double rx, double ry, double fromDeg, double toDeg)
{
    std::vector<QPointF> out;
    for (int i = 0; i <= 12; ++i) {
        const double a = (fromDeg + (toDeg - fromDeg) * i / 12.0) * M_PI / 180;
        out.emplace_back(cx + rx * std::cos(a), cy - ry * std::sin(a));
    }
    return out;
}

const Glyph* oldLetter(QChar ch)
{
    static const std::map<QChar, Glyph> letters{
        {u'А', {0.9, {{{0, 1}, {0.45, 0}, {0.9, 1}}, {{0.2, 0.62}, {0.7, 0.62}}}}},
        {u'Б', {0.8, {{{0.8, 0}, {0.1, 0}, {0.1, 1}, {0.55, 1}, {0.8, 0.88}, {0.8, 0.6}, {0.55, 0.47}, {0.1, 0.47}}}}},
        {u'В', {0.85, {{{0.1, 0}, {0.1, 1}}, {{0.1, 0}, {0.55, 0}, {0.75, 0.12}, {0.75, 0.35}, {0.55, 0.47}, {0.1, 0.47}},
                       {{0.55, 0.47}, {0.85, 0.6}, {0.85, 0.87}, {0.6, 1}, {0.1, 1}}}}},
        {u'Г', {0.7, {{{0.75, 0.05}, {0.1, 0}, {0.1, 1}}}}},
        {u'Д', {0.95, {{{0.25, 0.8}, {0.4, 0}, {0.72, 0}, {0.75, 0.8}}, {{0, 1.15}, {0, 0.8}, {0.95, 0.8}, {0.95, 1.15}}}}},
        {u'Е', {0.75, {{{0.75, 0}, {0.1, 0}, {0.1, 1}, {0.75, 1}}, {{0.1, 0.5}, {0.55, 0.5}}}}},
        {u'Ж', {1.0, {{{0.05, 0}, {0.5, 0.5}, {0.05, 1}}, {{0.95, 0}, {0.5, 0.5}, {0.95, 1}}, {{0.5, 0}, {0.5, 1}}}}},
        {u'И', {0.85, {{{0.1, 0}, {0.1, 1}, {0.8, 0}, {0.8, 1}}}}},
        {u'Л', {0.85, {{{0, 1}, {0.2, 0.9}, {0.35, 0}, {0.8, 0}, {0.8, 1}}}}},
        {u'О', {0.85, {bowl(0.42, 0.5, 0.4, 0.5, 0, 360)}}},
        {u'Р', {0.8, {{{0.1, 1}, {0.1, 0}, {0.6, 0}, {0.8, 0.14}, {0.8, 0.36}, {0.6, 0.5}, {0.1, 0.5}}}}},
        {u'С', {0.8, {bowl(0.45, 0.5, 0.4, 0.5, 45, 310)}}},
        {u'Т', {0.85, {{{0, 0}, {0.85, 0}}, {{0.42, 0}, {0.42, 1}}}}},
        {u'Ш', {1.0, {{{0.05, 0}, {0.05, 1}, {0.95, 1}, {0.95, 0}}, {{0.5, 0}, {0.5, 1}}}}},
        {u'Я', {0.85, {{{0.8, 0}, {0.8, 1}}, {{0.8, 0}, {0.35, 0}, {0.12, 0.12}, {0.12, 0.38}, {0.35, 0.5}, {0.8, 0.5}}, {{0.45, 0.5}, {0.05, 1}}}}},
        {u',', {0.3, {{{0.15, 0.85}, {0.05, 1.15}}}}},
        {u'.', {0.3, {{{0.1, 0.92}, {0.14, 0.98}}}}},
    };
    const auto it = letters.find(ch);
    return it == letters.end() ? nullptr : &it->second;
}

// One line written in charcoal from (x, y), letters `size` tall, climbing by
// `slope` per pixel; each stroke is gone over twice, a little apart, as a
// hand with a stick of charcoal does.
void charcoalLine(Ctx& c, const QString& text, double x, double y, double size, double slope, QColor col)
{
    c.p.setBrush(Qt::NoBrush);
    for (QChar ch : text) {
        if (ch == u' ') {
            x += size * 0.6;
            continue;
        }
        const Glyph* g = oldLetter(ch);
        if (!g)
            continue;
        const double h = size * c.r(0.92, 1.08), lean = c.r(-0.08, 0.12);
        for (const auto& stroke : g->strokes)
            for (int pass = 0; pass < 2; ++pass) {
                QPainterPath path;
                for (size_t i = 0; i < stroke.size(); ++i) {
                    const QPointF q(x + (stroke[i].x() + lean * (1 - stroke[i].y())) * h * 0.72 + c.r(-0.5, 0.5),
                                    y - (x - 0) * slope + stroke[i].y() * h + c.r(-0.5, 0.5));
                    if (i == 0)
                        path.moveTo(q + QPointF(pass * 0.7, pass * 0.4));
                    else
                        path.lineTo(q + QPointF(pass * 0.7, pass * 0.4));
                }
                c.p.setPen(QPen(alpha(col, pass ? 120 : 225), pass ? 1.4 : 2.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                c.p.drawPath(path);
            }
        x += (g->width + 0.32) * h * 0.72;
    }
    c.p.setPen(Qt::NoPen);
}

// The castle chapel, defiled: the crucifix hung upside down over the altar,
// black candles burnt down to the stone, and on the limewashed wall beside it
// the warning written in charcoal in the old letters, lit by the candles.
void drawChapel(Ctx& c)
{
    stoneWall(c, QRectF(0, 0, W, 232), QColor(56, 50, 52));
    // Chips and soot on the stones.
    for (int i = 0; i < 140; ++i) {
        c.p.setBrush(i % 3 ? QColor(20, 16, 16, 60) : QColor(110, 100, 96, 40));
        c.p.drawEllipse(QPointF(c.r(0, W), c.r(0, 232)), c.r(1, 4), c.r(1, 3));
    }
    archWindow(c, QRectF(560, 26, 58, 104), QColor(26, 24, 44), false);
    // The limewash, flaked at its edges, that the words are written on.
    QPainterPath lime;
    lime.moveTo(30, 46);
    for (int i = 1; i <= 10; ++i)
        lime.lineTo(30 + i * 28, 42 + c.r(-5, 5));
    for (int i = 1; i <= 6; ++i)
        lime.lineTo(318 + c.r(-5, 4), 42 + i * 16);
    for (int i = 9; i >= 0; --i)
        lime.lineTo(30 + i * 28, 136 + c.r(-5, 5));
    for (int i = 5; i >= 1; --i)
        lime.lineTo(28 + c.r(-6, 6), 42 + i * 16);
    lime.closeSubpath();
    c.p.setBrush(QColor(150, 142, 128));
    c.p.drawPath(lime);
    c.p.setPen(QPen(QColor(90, 84, 76), 1));   // its cracks
    for (int i = 0; i < 7; ++i) {
        QPointF q(c.r(40, 290), c.r(50, 135));
        for (int k = 0; k < 4; ++k) {
            const QPointF n = q + QPointF(c.r(-10, 10), c.r(-8, 8));
            c.p.drawLine(q, n);
            q = n;
        }
    }
    c.p.setPen(Qt::NoPen);
    // The altar: a stone block under a torn cloth.
    c.p.fillRect(QRectF(270, 176, 170, 62), QColor(84, 78, 80));
    for (int i = 0; i < 3; ++i)
        c.p.fillRect(QRectF(270, 176 + i * 21, 170, 1.5), QColor(50, 46, 48));
    c.p.setBrush(QColor(104, 30, 34));
    c.p.drawPath(poly({{262, 172}, {448, 172}, {446, 196}, {420, 204}, {404, 192}, {370, 210}, {330, 194}, {296, 206}, {264, 196}}));
    // The light of the candles: everything far from them sinks into the dark.
    QRadialGradient dark(QPointF(355, 160), 420);
    dark.setColorAt(0, QColor(0, 0, 0, 0));
    dark.setColorAt(0.35, QColor(0, 0, 0, 30));
    dark.setColorAt(1, QColor(0, 0, 0, 200));
    c.p.fillRect(QRectF(0, 0, W, H), dark);
    glow(c, QPointF(355, 150), 260, QColor(255, 170, 80, 70));
    // The crucifix, hung upside down, its edges caught by the flames.
    cross(c, 357, 34, 112, QColor(150, 96, 50), 180);
    cross(c, 355, 34, 112, QColor(20, 14, 12), 180);
    // The words, in charcoal, in the old letters.
    const QColor coal(16, 12, 12);
    charcoalLine(c, QStringLiteral("СВЯТАЯ ВОДА ОСЛАБИТ ЕГО,"), 44, 66, 15, 0.015, coal);
    charcoalLine(c, QStringLiteral("ЕГО ЖЕ СЛОВО ДОВЕРШИТ."), 52, 100, 15, 0.02, coal);
    // The candles, black, burnt down and run over the stone.
    floorBand(c, 238, QColor(40, 32, 32));
    for (int i = 0; i < 5; ++i) {
        const double x = 292 + i * 32;
        c.p.setBrush(QColor(14, 12, 14));
        c.p.drawEllipse(QPointF(x, 176), c.r(8, 13), 3);
        c.p.drawPath(poly({{x - 2, 176}, {x + 2, 176}, {x + 1.5, 176 + c.r(6, 18)}, {x - 1, 176 + c.r(4, 12)}}));
        candle(c, x, 176, c.r(4, 16), QColor(18, 16, 18));
    }
}

// The throne room: the count seated on his throne, the harpsichord playing
// by itself in the corner.
void drawThrone(Ctx& c)
{
    stoneWall(c, QRectF(0, 0, W, 240), QColor(50, 30, 36));
    c.p.fillRect(QRectF(250, 0, 204, 240), QColor(80, 12, 18));
    throne(c, 352, 250, 1.0, QColor(20, 14, 14));
    floorBand(c, 250, QColor(60, 16, 20));
    candle(c, 150, 250, 30);
    candle(c, 470, 250, 30);
    glow(c, QPointF(352, 150), 120, QColor(255, 200, 190, 40));
    // The count seated on it: his cape falls over his knees and the seat's
    // edge to the floor, his boots showing under it.
    count(c, 352, 214, 140, CountPose::Standing);
    c.p.setBrush(QColor(12, 6, 12));
    c.p.drawPath(poly({{312, 190}, {392, 190}, {404, 262}, {300, 262}}));
    c.p.setBrush(QColor(90, 12, 22));   // the lining's edge down the drape
    c.p.drawPath(poly({{348, 196}, {356, 196}, {360, 260}, {344, 260}}));
    c.p.setBrush(QColor(30, 22, 26));   // the knees under the cape, and the boots
    c.p.drawEllipse(QPointF(336, 196), 15, 7);
    c.p.drawEllipse(QPointF(368, 196), 15, 7);
    c.p.drawRoundedRect(QRectF(326, 256, 20, 10), 4, 4);
    c.p.drawRoundedRect(QRectF(358, 256, 20, 10), 4, 4);
    // The throne's arms either side of him, black wood with a candlelit edge.
    for (double x : {286.0, 404.0}) {
        c.p.fillRect(QRectF(x, 170, 14, 84), QColor(22, 14, 14));
        c.p.fillRect(QRectF(x - 4, 166, 22, 8), QColor(30, 20, 18));
        c.p.fillRect(QRectF(x < 352 ? x : x + 12, 166, 2, 88), QColor(120, 70, 40));
    }
    glow(c, QPointF(600, 190), 90, QColor(255, 180, 90, 50));
    harpsichord(c, 530, 268, 1.15, QColor(72, 44, 26));
    // The two candles' light; the hall's far corners in the dark.
    darkAround(c, QPointF(352, 200), 600, 160);
    flameLight(c, QPointF(150, 214), 220, QColor(110, 60, 30));
    flameLight(c, QPointF(470, 214), 220, QColor(110, 60, 30));
}

} // namespace media::pic
