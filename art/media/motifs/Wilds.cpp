// Scene pictures of the road along the cliff, the forest, the herbalist's hut and the swamp.
#include "Painters.h"

namespace media::pic {

// The road to the castle: the moon low in the east just over the crag beside
// the castle, clouds drifting; the crag rises to the right with the
// serpentine and the scree running straight up to the wall, bones whitening
// at its foot; the village roofs far below on the left.
void drawCliffroad(Ctx& c)
{
    art::sky(c.p, QRectF(0, 0, W, H), QColor(12, 12, 30), QColor(40, 36, 64), QColor(70, 60, 80));
    art::stars(c.p, QRectF(0, 0, W, H * 0.45), 90, c.seed(), 1.3);
    nightMoon(c, Hour::Early, {100, 150, 100});
    art::clouds(c.p, QRectF(40, 20, 420, 70), 9, c.seed(), QColor(150, 150, 180, 110));
    art::village(c.p, 10, 240, 268, 0.5, QColor(30, 30, 38), QColor(20, 20, 26), c.seed());
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(QColor(18, 18, 24));
    c.p.drawPath(art::hills(-10, W + 10, 270, 5, H + 10, c.seed(), 3));
    QPainterPath rock = poly({{190, H}, {300, 170}, {430, 110}, {520, 64}, {640, 80}, {W, 120}, {W, H}});
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(QColor(30, 28, 34));
    c.p.drawPath(rock);
    art::castle(c.p, 590, 74, 0.5, QColor(10, 10, 14), QColor(255, 186, 90), c.seed());
    // The scree: a pale fan of loose stones straight up the slope.
    c.p.setBrush(QColor(58, 54, 58));
    c.p.drawPath(poly({{420, H}, {520, H}, {540, 110}, {520, 104}}));
    c.p.save();
    c.p.setClipPath(poly({{420, H}, {520, H}, {540, 110}, {520, 104}}));
    stones(c, 120, QRectF(410, 100, 130, 200), QColor(70, 66, 70), 2, 6);
    c.p.restore();
    c.p.setPen(QPen(QColor(86, 76, 62), 6, Qt::SolidLine, Qt::RoundCap));
    c.p.setBrush(Qt::NoBrush);
    QPainterPath road;
    road.moveTo(250, H);
    road.cubicTo(520, 270, 330, 230, 470, 200);
    road.cubicTo(620, 170, 400, 150, 560, 120);
    c.p.drawPath(road);
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(QColor(14, 14, 18));
    c.p.drawPath(art::hills(-10, W + 10, 282, 8, H + 10, c.seed(), 4));
    // Bones whitening at the foot of the scree: a skull and a scatter of long bones.
    const QColor bone(200, 196, 180);
    c.p.setPen(QPen(bone, 3, Qt::SolidLine, Qt::RoundCap));
    const std::pair<QPointF, QPointF> longBones[] = {{{430, 284}, {454, 278}}, {{468, 288}, {490, 282}},
                                                     {{500, 278}, {512, 290}}, {{446, 291}, {470, 293}},
                                                     {{520, 286}, {540, 289}}};
    for (const auto& [a, b] : longBones) {
        c.p.drawLine(a, b);
        c.p.drawPoint(a + (a - b) * 0.05);
        c.p.drawPoint(b + (b - a) * 0.05);
    }
    c.p.setPen(QPen(bone, 1.5));
    for (int i = 0; i < 4; ++i)   // ribs
        c.p.drawArc(QRectF(474 + i * 5, 268, 10, 12), 0, 180 * 16);
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(bone);
    c.p.drawEllipse(QPointF(458, 269), 7, 6);
    c.p.drawRect(QRectF(454, 272, 8, 5));
    c.p.setBrush(QColor(20, 20, 24));
    c.p.drawEllipse(QPointF(455.5, 268.5), 1.8, 1.8);
    c.p.drawEllipse(QPointF(460.5, 268.5), 1.8, 1.8);
    eyes(c, 330, 200, 2.5, QColor(255, 200, 60));
    eyes(c, 640, 180, 2.5, QColor(255, 200, 60));
}

namespace {

// A near fir trunk from the top of the picture to the ground: rough bark in
// vertical plates, lit faintly on one side, the roots spreading from its foot.
void nearTrunk(Ctx& c, double x, double w, double base, int litSide)
{
    QLinearGradient bark(x - w / 2, 0, x + w / 2, 0);
    bark.setColorAt(litSide < 0 ? 0 : 1, QColor(44, 50, 48));
    bark.setColorAt(0.5, QColor(22, 24, 22));
    bark.setColorAt(litSide < 0 ? 1 : 0, QColor(8, 10, 10));
    c.p.setBrush(bark);
    c.p.drawPath(poly({{x - w * 0.42, -2}, {x + w * 0.42, -2}, {x + w * 0.5, base - 14}, {x + w * 0.9, base + 2}, {x - w * 0.9, base + 2}, {x - w * 0.5, base - 14}}));
    c.p.setPen(QPen(QColor(6, 8, 8, 170), 1.2));   // the bark's cracks
    for (int k = 0; k < 7; ++k) {
        const double bx = x - w * 0.38 + k * w * 0.12;
        double y = c.r(-10, 40);
        while (y < base - 20) {
            const double len = c.r(20, 60);
            c.p.drawLine(QPointF(bx + c.r(-1.5, 1.5), y), QPointF(bx + c.r(-1.5, 1.5), y + len));
            y += len + c.r(4, 14);
        }
    }
    c.p.setPen(Qt::NoPen);
    // The roots, snaking out over the ground, their backs catching the light.
    for (int r = 0; r < 4; ++r) {
        const double dir = r % 2 ? 1 : -1, reach = c.r(50, 120);
        QPainterPath root(QPointF(x + dir * w * 0.3, base - 4));
        root.cubicTo(QPointF(x + dir * (w * 0.6 + reach * 0.3), base - 2 + r * 2), QPointF(x + dir * (w * 0.5 + reach * 0.6), base + 8 + r * 3),
                     QPointF(x + dir * (w * 0.5 + reach), base + 6 + r * 4));
        c.p.setBrush(Qt::NoBrush);
        c.p.setPen(QPen(QColor(14, 14, 12), 7 - r, Qt::SolidLine, Qt::RoundCap));
        c.p.drawPath(root);
        c.p.setPen(QPen(QColor(70, 76, 66, 150), 1.2, Qt::SolidLine, Qt::RoundCap));
        c.p.drawPath(root.translated(0, -2.5));
    }
    c.p.setPen(Qt::NoPen);
}

// A fir bough hanging into the picture from `from`, drooping, its needles in
// short strokes down both sides, grey moss hanging from it.
void bough(Ctx& c, QPointF from, QPointF to, double sag, QColor col)
{
    QPainterPath limb(from);
    limb.quadTo((from + to) / 2 + QPointF(0, sag), to);
    c.p.setBrush(Qt::NoBrush);
    c.p.setPen(QPen(col, 4, Qt::SolidLine, Qt::RoundCap));
    c.p.drawPath(limb);
    c.p.setPen(QPen(col, 2.6, Qt::SolidLine, Qt::RoundCap));
    for (double t = 0.03; t < 1.0; t += 0.012) {
        const QPointF q = limb.pointAtPercent(t);
        const double len = 26 * (1.1 - t * 0.6);
        c.p.drawLine(q, q + QPointF(-len * 0.3, len));
        c.p.drawLine(q, q + QPointF(len * 0.4, len * 0.9));
    }
    for (int i = 0; i < 7; ++i) {   // the moss's grey beards
        const QPointF q = limb.pointAtPercent(c.r(0.2, 0.9));
        const double len = c.r(14, 34);
        QPainterPath moss(q);
        moss.cubicTo(q + QPointF(3, len * 0.3), q + QPointF(-3, len * 0.6), q + QPointF(c.r(-2, 2), len));
        c.p.setPen(QPen(QColor(110, 120, 104, 130), 1.3));
        c.p.drawPath(moss);
    }
    c.p.setPen(Qt::NoPen);
}

} // namespace

// The forest path under the old firs: the moonlight stays up in the crowns,
// a little of it sifting down through the mist; near trunks rough with bark
// frame the way, their roots snaking across the trodden path; fir boughs
// hang in from above with grey beards of moss, and on a dry bough of the
// dead tree at the left the raven watches you. Far off between the trunks a
// yellow light is warm in a window; the path turns away from it to the
// right, running down into the swamp's fog. Ferns at your feet.
void drawForest(Ctx& c)
{
    art::sky(c.p, QRectF(0, 0, W, H), QColor(22, 32, 42), QColor(46, 60, 66), QColor(64, 76, 76));
    // A dense wall of far firs, so no sky shows low between the trunks.
    for (int i = 0; i < 50; ++i)
        firTree(c, c.r(-20, W + 20), 236, c.r(100, 170), QColor(34, 46, 48));
    c.p.fillRect(QRectF(0, 200, W, 40), QColor(34, 46, 48));
    haze(c, 200, 40, 40, QColor(120, 140, 140));
    // Far off, the light in a window, warm in the mist, the roof dark over it.
    glow(c, QPointF(486, 212), 70, QColor(255, 190, 90, 120));
    c.p.setBrush(QColor(24, 30, 30));
    c.p.drawPath(poly({{462, 206}, {486, 192}, {510, 206}}));
    c.p.fillRect(QRectF(466, 206, 40, 18), QColor(26, 32, 32));
    c.p.fillRect(QRectF(480, 209, 11, 9), QColor(255, 220, 140));
    // The far firs, then the forest floor, then two nearer rows in mist.
    for (int layer = 0; layer < 3; ++layer) {
        const QColor col = QColor(40, 54, 56).darker(115 + layer * 50);
        for (int i = 0; i < 9; ++i) {
            double x = c.r(-20, W + 20);
            if (layer > 0 && std::abs(x - 486) < 50)   // leave the light to be seen between the trunks
                x += 110;
            firTree(c, x, 226 + layer * 22, c.r(190, 300), col);
        }
        if (layer == 0) {
            QLinearGradient g(0, 222, 0, H);
            g.setColorAt(0, QColor(30, 38, 36));
            g.setColorAt(1, QColor(12, 16, 14));
            c.p.fillRect(QRectF(0, 222, W, H - 222), g);
        }
        haze(c, 206 + layer * 22, 26, 36, QColor(120, 140, 140));
    }
    // A little of the moonlight sifting down between the crowns.
    for (int i = 0; i < 3; ++i) {
        const double x = 250 + i * 150;
        for (int k = 0; k < 3; ++k) {
            const double spread = 6 + k * 10;
            QLinearGradient g(0, 0, 0, H);
            g.setColorAt(0, QColor(200, 220, 230, 12));
            g.setColorAt(0.6, QColor(200, 220, 230, 0));
            c.p.setBrush(g);
            c.p.drawPath(poly({{x - spread, 0}, {x + spread, 0}, {x + 80 + spread * 2, H}, {x + 80 - spread * 2, H}}));
        }
    }
    // The trodden path: from your feet it bends right, away from the light,
    // and runs down into the fog.
    QPainterPath path;
    path.moveTo(200, H + 2);
    path.cubicTo(260, 270, 340, 258, 430, 254);
    path.cubicTo(520, 250, 600, 256, W + 4, 262);
    path.lineTo(W + 4, 282);
    path.cubicTo(600, 276, 500, 276, 440, 282);
    path.cubicTo(400, 288, 390, 292, 392, H + 2);
    path.closeSubpath();
    QLinearGradient pg(0, 250, 0, H);
    pg.setColorAt(0, QColor(70, 70, 60));
    pg.setColorAt(1, QColor(100, 90, 70));
    c.p.setBrush(pg);
    c.p.drawPath(path);
    c.p.setPen(QPen(QColor(30, 30, 26), 1.2));   // its ruts and stones
    c.p.setBrush(Qt::NoBrush);
    QPainterPath rut(QPointF(260, H));
    rut.cubicTo(300, 276, 380, 266, 460, 264);
    c.p.drawPath(rut);
    c.p.setPen(Qt::NoPen);
    haze(c, 270, 16, 110, QColor(150, 170, 170));   // the swamp's fog where it runs down
    // The near trunks framing the way, their roots across the path.
    nearTrunk(c, 634, 46, 286, -1);
    nearTrunk(c, 300, 26, 262, -1);
    // The dead tree at the left, its dry bough where the raven sits.
    glow(c, QPointF(200, 92), 90, QColor(150, 170, 178, 80));
    c.p.setBrush(QColor(10, 12, 12));
    c.p.drawPath(poly({{56, H}, {100, H}, {88, 0}, {70, 0}}));
    c.p.setPen(QPen(QColor(10, 12, 12), 6, Qt::SolidLine, Qt::RoundCap));
    c.p.drawLine(QPointF(86, 124), QPointF(270, 106));
    c.p.setPen(QPen(QColor(10, 12, 12), 3, Qt::SolidLine, Qt::RoundCap));
    c.p.drawLine(QPointF(236, 110), QPointF(276, 82));
    c.p.drawLine(QPointF(150, 118), QPointF(172, 142));
    c.p.setPen(Qt::NoPen);
    for (int i = 0; i < 16; ++i) {   // grey beards of moss hanging from it
        const double x = c.r(96, 250), y = 124 - (x - 86) * 0.098;
        QPainterPath moss(QPointF(x, y));
        const double len = c.r(10, 26);
        moss.cubicTo(x + 3, y + len * 0.3, x - 3, y + len * 0.6, x + c.r(-2, 2), y + len);
        c.p.setPen(QPen(QColor(110, 120, 104, 120), 1.2));
        c.p.setBrush(Qt::NoBrush);
        c.p.drawPath(moss);
    }
    c.p.setPen(Qt::NoPen);
    raven(c, 196, 94, 50, QColor(4, 4, 6));
    glow(c, QPointF(184, 86), 5, QColor(230, 230, 200, 160));   // its eye on you
    c.p.setBrush(QColor(220, 220, 190));
    c.p.drawEllipse(QPointF(184, 86), 1.3, 1.3);
    // Fir boughs hanging in from above on the right.
    bough(c, QPointF(W + 10, 10), QPointF(470, 40), 40, QColor(14, 20, 20));
    bough(c, QPointF(W + 10, 60), QPointF(540, 96), 30, QColor(12, 18, 18));
    // Ferns at your feet in the corners.
    for (int f = 0; f < 9; ++f) {
        const bool left = f < 5;
        const QPointF root(left ? c.r(0, 170) : c.r(520, W), H + 4);
        const double a = (left ? -1 : 1) * c.r(0.2, 0.9) - M_PI / 2, len = c.r(30, 60);
        const QPointF tip = root + QPointF(std::cos(a) * len, std::sin(a) * len);
        c.p.setBrush(Qt::NoBrush);
        c.p.setPen(QPen(QColor(16, 26, 20), 1.6));
        c.p.drawLine(root, tip);
        for (double t = 0.2; t < 1.0; t += 0.1) {
            const QPointF q = root + (tip - root) * t;
            const double l = 10 * (1.05 - t);
            c.p.drawLine(q, q + QPointF(std::cos(a - 1.1) * l, std::sin(a - 1.1) * l));
            c.p.drawLine(q, q + QPointF(std::cos(a + 1.1) * l, std::sin(a + 1.1) * l));
        }
        c.p.setPen(Qt::NoPen);
    }
    darkAround(c, QPointF(420, 220), 640, 80);
}

// The swamp: the moon veiled by the mist high over black water, its
// light streaked on the water, dead trees and the blue lights; near the
// edge a pole with a child's faded ribbon.
void drawSwamp(Ctx& c)
{
    art::sky(c.p, QRectF(0, 0, W, H), QColor(8, 12, 16), QColor(30, 38, 44), QColor(56, 64, 66));
    art::stars(c.p, QRectF(0, 0, W, H * 0.4), 30, c.seed(), 1.3);
    nightMoon(c, Hour::Early, {119, 180, 100}, 4.0);
    art::clouds(c.p, QRectF(200, 40, 300, 40), 7, c.seed(), QColor(150, 160, 160, 110));
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(QColor(14, 20, 18));
    c.p.drawPath(art::hills(-10, W + 10, 172, 6, H + 10, c.seed(), 7));
    c.p.fillRect(QRectF(0, 186, W, 110), QColor(8, 12, 14));
    for (int i = 0; i < 14; ++i) {
        const double y = c.r(192, 290);
        c.p.fillRect(QRectF(352 - c.r(4, 30), y, c.r(8, 60), 1.5), QColor(200, 210, 200, 90));
    }
    for (int i = 0; i < 40; ++i)
        c.p.fillRect(QRectF(c.r(0, W), c.r(195, 296), c.r(20, 80), 1), QColor(80, 90, 90, 90));
    c.p.setBrush(QColor(14, 20, 14));
    for (int i = 0; i < 7; ++i)
        c.p.drawEllipse(QPointF(c.r(20, 680), c.r(210, 290)), c.r(14, 30), c.r(4, 7));
    for (int i = 0; i < 4; ++i) {
        // The tree's height, foot and place are drawn in that order, then its seed:
        // the order they always took, so the picture stays the same.
        const double h = c.r(90, 140), base = c.r(210, 280), x = i < 2 ? c.r(20, 200) : c.r(500, 690);
        art::deadTree(c.p, QPointF(x, base), h, QColor(10, 12, 10), c.seed());
    }
    for (int i = 0; i < 6; ++i)
        glow(c, QPointF(c.r(200, 650), c.r(150, 230)), c.r(8, 16), QColor(120, 190, 255, 220));
    art::fog(c.p, QRectF(0, 170, W, 60), QColor(150, 170, 170, 90), c.seed());
    // At the water's edge a leaning pole with a child's ribbon, faded pale.
    c.p.setBrush(QColor(18, 22, 16));
    c.p.drawEllipse(QRectF(60, 268, 150, 40));
    c.p.setPen(QPen(QColor(84, 76, 64), 5, Qt::SolidLine, Qt::RoundCap));
    c.p.drawLine(QPointF(128, 286), QPointF(148, 126));
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(QColor(188, 166, 172));
    c.p.drawEllipse(QPointF(146, 142), 5, 3.5);
    QPainterPath ribbon;
    ribbon.moveTo(147, 140);
    ribbon.cubicTo(168, 146, 170, 164, 190, 170);
    ribbon.lineTo(188, 176);
    ribbon.cubicTo(166, 170, 162, 154, 146, 146);
    ribbon.closeSubpath();
    ribbon.moveTo(145, 144);
    ribbon.cubicTo(152, 160, 146, 176, 156, 196);
    ribbon.lineTo(150, 197);
    ribbon.cubicTo(140, 178, 146, 162, 142, 146);
    ribbon.closeSubpath();
    c.p.drawPath(ribbon);
}

} // namespace media::pic
