// Scene pictures of the castle: gate, walls, rooms and tower, and the count.
#include "Painters.h"

#include <map>
#include <vector>

namespace media::pic {

// The castle gate: the two oak leaves three men tall, planked and bound with
// iron, their strap hinges and rings, under a deep arch of dressed stones;
// over it, carved in relief on a slab, the wolf holding the moon in its
// jaws; the keyhole furred with frost and bleeding rust; the moon low in the
// east over the curtain wall; in front, in the shadow of the rocks on either
// side of the road, the wolves sitting in a half circle, waiting.
void drawGate(Ctx& c)
{
    art::sky(c.p, QRectF(0, 0, W, H), QColor(8, 10, 24), QColor(24, 24, 44), QColor(40, 36, 56));
    art::stars(c.p, QRectF(0, 0, W, H * 0.3), 90, c.seed(), 1.3);
    // The moon, low in the east, just over the curtain wall beside the gate tower.
    nightMoon(c, Hour::Early, {82, 246, 100});
    const QColor wall(62, 62, 68);
    stoneWall(c, QRectF(0, 26, 570, 270), wall);
    stoneWall(c, QRectF(570, 180, W - 570, 116), QColor(54, 54, 60));
    QLinearGradient side(0, 0, 570, 0);   // the moon from the right: the tower's face darker to the left
    side.setColorAt(0, QColor(0, 0, 0, 110));
    side.setColorAt(1, QColor(0, 0, 0, 0));
    c.p.fillRect(QRectF(0, 26, 570, 270), side);
    for (int x = 0; x < 560; x += 44) {   // the merlons, their tops catching the moon
        c.p.fillRect(QRectF(x, 8, 26, 20), QColor(44, 44, 50));
        c.p.fillRect(QRectF(x, 8, 26, 2), QColor(110, 110, 124));
    }
    for (int x = 578; x < W; x += 40) {
        c.p.fillRect(QRectF(x, 164, 22, 18), QColor(40, 40, 46));
        c.p.fillRect(QRectF(x, 164, 22, 2), QColor(120, 120, 136));
    }
    c.p.fillRect(QRectF(566, 8, 8, 288), QColor(30, 30, 34));   // the tower's corner in shadow
    // The arch: a deep ring of dressed stones, the keystone at its crown.
    const QPointF ac(350, 236);
    const double ri = 140, ro = 168;
    const int voussoirs = 15;
    for (int i = 0; i < voussoirs; ++i) {
        const double a0 = M_PI + i * M_PI / voussoirs, a1 = M_PI + (i + 1) * M_PI / voussoirs;
        const bool key = i == voussoirs / 2;
        const double out = key ? ro + 10 : ro;
        QPainterPath v = poly({ac + QPointF(std::cos(a0) * ri, std::sin(a0) * ri * 1.0), ac + QPointF(std::cos(a0) * out, std::sin(a0) * out),
                               ac + QPointF(std::cos(a1) * out, std::sin(a1) * out), ac + QPointF(std::cos(a1) * ri, std::sin(a1) * ri)});
        c.p.setBrush(QColor(82, 80, 88).darker(100 + (i * 37) % 30));
        c.p.drawPath(v);
        c.p.setBrush(Qt::NoBrush);
        c.p.setPen(QPen(QColor(20, 20, 24), 1.6));
        c.p.drawPath(v);
        c.p.setPen(Qt::NoPen);
    }
    for (int sgn = -1; sgn <= 1; sgn += 2)   // the jambs below the ring
        for (int k = 0; k < 4; ++k) {
            const QRectF jamb(ac.x() + sgn * (ri + 14) - 14, ac.y() + k * 15, 28, 15);
            c.p.fillRect(jamb, QColor(80, 78, 86).darker(100 + (k * 23) % 25));
            c.p.fillRect(QRectF(jamb.left(), jamb.bottom() - 1.5, jamb.width(), 1.5), QColor(20, 20, 24));
        }
    QPainterPath opening;
    opening.moveTo(ac.x() - ri, H + 2);
    opening.lineTo(ac.x() - ri, ac.y());
    opening.arcTo(QRectF(ac.x() - ri, ac.y() - ri, 2 * ri, 2 * ri), 180, -180);
    opening.lineTo(ac.x() + ri, H + 2);
    opening.closeSubpath();
    c.p.setBrush(QColor(10, 8, 8));
    c.p.drawPath(opening);
    // The two oak leaves: vertical planks with their grain, iron bands
    // studded with rivets, long strap hinges, a ring on each leaf.
    c.p.save();
    c.p.setClipPath(opening);
    const QRectF leaves(ac.x() - ri + 6, ac.y() - ri + 6, 2 * ri - 12, H - (ac.y() - ri));
    for (int k = 0; k < 12; ++k) {
        const double x = leaves.left() + k * leaves.width() / 12, w = leaves.width() / 12;
        const QColor oak = QColor(72, 48, 28).darker(92 + (k * 41) % 36);
        c.p.fillRect(QRectF(x, leaves.top(), w, leaves.height()), oak);
        c.p.setPen(QPen(oak.darker(140), 0.8));
        for (int g = 0; g < 3; ++g) {
            const double gx = x + c.r(3, w - 3);
            QPainterPath grain(QPointF(gx, leaves.top()));
            grain.cubicTo(QPointF(gx + c.r(-3, 3), leaves.top() + 80), QPointF(gx + c.r(-3, 3), leaves.top() + 160), QPointF(gx + c.r(-2, 2), H));
            c.p.setBrush(Qt::NoBrush);
            c.p.drawPath(grain);
        }
        c.p.setPen(Qt::NoPen);
        c.p.fillRect(QRectF(x, leaves.top(), 1.4, leaves.height()), QColor(24, 16, 10));
    }
    c.p.fillRect(QRectF(ac.x() - 2.5, leaves.top(), 5, leaves.height()), QColor(14, 10, 8));   // the leaves' meeting
    for (double y : {150.0, 206.0, 262.0}) {   // the iron bands and their rivets
        c.p.fillRect(QRectF(leaves.left(), y, leaves.width(), 9), QColor(36, 36, 42));
        c.p.fillRect(QRectF(leaves.left(), y, leaves.width(), 1.5), QColor(96, 96, 108));
        for (double x = leaves.left() + 10; x < leaves.right(); x += 22) {
            c.p.setBrush(QColor(110, 110, 120));
            c.p.drawEllipse(QPointF(x, y + 4.5), 2, 2);
        }
    }
    for (int sgn = -1; sgn <= 1; sgn += 2) {   // the rings, hanging from lion-less bosses
        const QPointF boss(ac.x() + sgn * 40, 236);
        c.p.setBrush(QColor(40, 40, 46));
        c.p.drawEllipse(boss, 7, 7);
        c.p.setBrush(Qt::NoBrush);
        c.p.setPen(QPen(QColor(30, 30, 34), 5));
        c.p.drawEllipse(boss + QPointF(0, 16), 13, 15);
        c.p.setPen(QPen(QColor(120, 120, 130), 1.6));
        c.p.drawArc(QRectF(boss.x() - 13, boss.y() + 1, 26, 30), 20 * 16, 90 * 16);
        c.p.setPen(Qt::NoPen);
    }
    c.p.restore();
    // The keyhole on the right leaf: its iron plate, rust bleeding down from
    // it, frost furred round the slot.
    const QPointF hole(ac.x() + 26, 186);
    for (int i = 0; i < 7; ++i) {
        const double x = hole.x() - 10 + i * 3.4, len = c.r(14, 40);
        c.p.fillRect(QRectF(x, hole.y() + 6, c.r(1.2, 2.4), len), QColor(120, 56, 26, 150));
    }
    c.p.setBrush(QColor(44, 42, 46));
    c.p.drawRoundedRect(QRectF(hole.x() - 11, hole.y() - 16, 22, 32), 4, 4);
    glow(c, hole, 24, QColor(200, 230, 255, 110));
    for (int i = 0; i < 40; ++i) {   // the frost's feathers
        const double a = c.r(0, 2 * M_PI), r0 = c.r(2, 6), r1 = r0 + c.r(3, 9);
        c.p.setPen(QPen(QColor(220, 236, 255, c.ri(110, 220)), 0.9));
        c.p.drawLine(hole + QPointF(std::cos(a) * r0, std::sin(a) * r0 * 1.3), hole + QPointF(std::cos(a) * r1, std::sin(a) * r1 * 1.3));
    }
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(QColor(6, 6, 8));
    c.p.drawEllipse(QPointF(hole.x(), hole.y() - 4), 3.4, 3.4);
    c.p.drawPath(poly({hole + QPointF(-2, -3), hole + QPointF(2, -3), hole + QPointF(3, 8), hole + QPointF(-3, 8)}));
    // The carved slab over the arch, the wolf in relief holding the moon in its jaws.
    const QRectF slab(282, 12, 138, 78);
    c.p.fillRect(slab, QColor(74, 74, 82));
    c.p.fillRect(QRectF(slab.left(), slab.top(), slab.width(), 2), QColor(130, 130, 142));
    c.p.fillRect(QRectF(slab.left(), slab.bottom() - 3, slab.width(), 3), QColor(30, 30, 36));
    c.p.setBrush(Qt::NoBrush);
    c.p.setPen(QPen(QColor(40, 40, 46), 2));
    c.p.drawRect(slab.adjusted(6, 6, -6, -6));
    c.p.setPen(Qt::NoPen);
    const double wx = 312, wb = 84, wh = 70;
    c.p.setBrush(QColor(30, 30, 36));   // the relief's shadow, cut into the slab
    c.p.drawPath(place(wolfShape(), wx - 2, wb + 2, wh));
    c.p.setBrush(QColor(110, 110, 120));
    c.p.drawPath(place(wolfShape(), wx, wb, wh));
    c.p.setBrush(Qt::NoBrush);
    c.p.setPen(QPen(QColor(170, 170, 184), 1.3));   // the moonlit edge on the right
    c.p.drawPath(place(wolfShape(), wx + 0.8, wb - 0.6, wh));
    c.p.setPen(Qt::NoPen);
    const QPointF jaws(wx + 0.66 * wh, wb - 0.69 * wh);
    c.p.setBrush(QColor(30, 30, 36));
    c.p.drawEllipse(jaws + QPointF(4, 3.5), 0.15 * wh, 0.15 * wh);
    c.p.setBrush(QColor(196, 192, 172));   // the moon, its disc between the teeth
    c.p.drawEllipse(jaws + QPointF(5.5, 2), 0.15 * wh, 0.15 * wh);
    c.p.setBrush(QColor(110, 110, 120));   // the upper jaw over it
    c.p.drawPath(place(poly({{0.52, -0.84}, {0.70, -0.77}, {0.74, -0.73}, {0.58, -0.73}}), wx, wb, wh));
    c.p.fillRect(QRectF(slab.left() + 6, wb, slab.width() - 12, 3), QColor(96, 96, 106));   // the ledge it sits on
    // The road before the gate, and the rocks either side with the wolves in their shadow.
    QLinearGradient road(0, 270, 0, H);
    road.setColorAt(0, QColor(40, 38, 44));
    road.setColorAt(1, QColor(24, 22, 26));
    c.p.fillRect(QRectF(0, 272, W, H - 272), road);
    const QPainterPath rockL = poly({{-10, 170}, {40, 150}, {96, 176}, {150, 230}, {176, 296}, {-10, 296}});
    const QPainterPath rockR = poly({{W + 10, 214}, {650, 196}, {590, 224}, {556, 296}, {W + 10, 296}});
    rockFace(c, rockL, QColor(26, 26, 32), QColor(34, 34, 42), 40, 8, 22);
    rockFace(c, rockR, QColor(26, 26, 32), QColor(34, 34, 42), 30, 8, 22);
    struct Sitter { double x, base, h; bool flip; };
    const Sitter ring[] = {{60, 298, 110, false}, {150, 296, 64, false}, {230, 290, 44, false},
                           {470, 290, 46, true}, {540, 296, 70, true}, {640, 298, 120, true}};
    for (const Sitter& s : ring)
        wolf(c, s.x, s.base, s.h, QColor(8, 8, 10), s.flip);
    darkAround(c, QPointF(380, 150), 600, 110);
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
