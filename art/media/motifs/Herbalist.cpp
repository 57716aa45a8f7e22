// The herbalist's hut as you come in: the low room hot from the stove, the
// whitewashed stove with the fire in its mouth and, on the shelf above it,
// the sealed flasks, some faintly alight and some dark as tar; wormwood drying
// under the beam, a candle guttering on the table; and old Vedana sitting on
// the bench by the stove, both hands on her crooked stick, looking past you
// with white, blind eyes.
#include "Painters.h"

namespace media::pic {

// The whitewashed stove: lime laid on unevenly over the clay, cracked, sooted
// above its mouth, warm where the fire lights it; the fire itself, embers and
// a pot at its mouth.
void stove(Ctx& c, QRectF body, QPointF mouth)
{
    QPainterPath shape;
    shape.addRoundedRect(body, 10, 10);
    QLinearGradient lime(body.topLeft(), body.topRight());
    lime.setColorAt(0, QColor(104, 96, 86));
    lime.setColorAt(0.6, QColor(150, 140, 126));
    lime.setColorAt(1, QColor(118, 108, 96));
    c.p.setBrush(lime);
    c.p.drawPath(shape);
    c.p.save();
    c.p.setClipPath(shape);
    for (int i = 0; i < 700; ++i) {   // the uneven lime
        const QPointF q(c.r(body.left(), body.right()), c.r(body.top(), body.bottom()));
        c.p.setBrush(c.ri(0, 2) ? QColor(120, 110, 96, 40) : QColor(240, 232, 220, 40));
        c.p.drawEllipse(q, c.r(1, 4), c.r(0.6, 2));
    }
    c.p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 7; ++i) {   // cracks in it
        c.p.setPen(QPen(QColor(100, 88, 76, 150), 0.9));
        QPointF q(c.r(body.left() + 10, body.right() - 10), c.r(body.top() + 10, body.bottom() - 30));
        QPainterPath crack(q);
        for (int k = 0; k < 4; ++k) {
            q += QPointF(c.r(-8, 8), c.r(4, 10));
            crack.lineTo(q);
        }
        c.p.drawPath(crack);
    }
    c.p.setPen(Qt::NoPen);
    QRadialGradient soot(mouth + QPointF(0, -40), 70);   // the soot licked up over the mouth
    soot.setColorAt(0, QColor(30, 22, 16, 170));
    soot.setColorAt(1, QColor(30, 22, 16, 0));
    c.p.setBrush(soot);
    c.p.drawEllipse(mouth + QPointF(0, -40), 60, 50);
    c.p.restore();
    c.p.fillRect(QRectF(body.left() - 8, body.top() + 70, body.width() + 16, 9), QColor(124, 114, 102));   // the ledge
    // The mouth: the fire burning back in it, embers, the pot in front.
    const QRectF m(mouth.x() - 40, mouth.y() - 48, 80, 60);
    arch(c, m.adjusted(-4, -4, 4, 0), QColor(120, 100, 84));
    arch(c, m, QColor(26, 10, 4));
    glow(c, mouth + QPointF(0, -6), 50, QColor(255, 120, 30, 190));
    for (int i = 0; i < 7; ++i) {   // flames
        const double x = m.left() + 12 + i * 9 + c.r(-2, 2), hgt = c.r(16, 34);
        QPainterPath f;
        f.moveTo(x - 5, mouth.y() + 8);
        f.quadTo(x - 6, mouth.y() + 8 - hgt * 0.6, x + c.r(-2, 3), mouth.y() + 8 - hgt);
        f.quadTo(x + 6, mouth.y() + 8 - hgt * 0.5, x + 5, mouth.y() + 8);
        c.p.setBrush(i % 2 ? QColor(255, 170, 60, 220) : QColor(255, 220, 120, 230));
        c.p.drawPath(f);
    }
    for (int i = 0; i < 16; ++i) {   // embers
        c.p.setBrush(QColor(255, c.ri(80, 170), 30));
        c.p.drawEllipse(QPointF(c.r(m.left() + 8, m.right() - 8), mouth.y() + c.r(6, 11)), c.r(1.5, 3.5), 1.6);
    }
    c.p.setBrush(QColor(24, 20, 18));   // the iron pot, its rim lit
    c.p.drawChord(QRectF(mouth.x() + 14, mouth.y() - 6, 44, 34), 0, 180 * 16);
    c.p.drawRect(QRectF(mouth.x() + 16, mouth.y() + 10, 40, 8));
    c.p.fillRect(QRectF(mouth.x() + 14, mouth.y() + 9, 44, 2), QColor(220, 120, 50));
}

// Wormwood hung to dry from the beam: a bunch of stems tied at the top,
// grey-green leaves, the tips dusted pale.
void wormwood(Ctx& c, double x, double top, double len)
{
    c.p.setPen(QPen(QColor(80, 60, 40), 1.2));
    c.p.drawLine(QPointF(x, top), QPointF(x, top + 8));
    c.p.setPen(Qt::NoPen);
    for (int k = 0; k < 7; ++k) {
        const double a = (k - 3) * 0.15 + c.r(-0.05, 0.05), l = len * c.r(0.6, 1.0);
        const QPointF tip(x + std::sin(a) * l, top + 8 + std::cos(a) * l);
        c.p.setPen(QPen(QColor(90, 104, 80), 1.0));
        c.p.drawLine(QPointF(x, top + 8), tip);
        c.p.setPen(Qt::NoPen);
        for (int j = 0; j < 5; ++j) {
            const QPointF q = QPointF(x, top + 8) + (tip - QPointF(x, top + 8)) * (0.3 + j * 0.15);
            c.p.setBrush(j == 4 ? QColor(150, 156, 130) : QColor(92, 104, 80));
            c.p.drawEllipse(q + QPointF(c.r(-3, 3), c.r(-2, 2)), c.r(1.2, 2.4), c.r(0.8, 1.4));
        }
    }
    c.p.setBrush(QColor(140, 40, 30));   // the thread it is tied with
    c.p.drawRect(QRectF(x - 3, top + 6, 6, 3));
}

// The hut's log walls, the low beamed ceiling and the floor of boards, with
// wormwood drying from the beam at each of `herbs`.
void hutRoom(Ctx& c, std::initializer_list<double> herbs)
{
    roughWood(c, QRectF(0, 0, W, 240), QColor(82, 56, 34), 22);
    c.p.fillRect(QRectF(0, 0, W, 20), QColor(40, 26, 16));
    c.p.fillRect(QRectF(0, 20, W, 3), QColor(90, 62, 38));
    c.p.fillRect(QRectF(0, 240, W, H - 240), QColor(54, 38, 24));
    roughWood(c, QRectF(0, 244, W, H - 244), QColor(66, 46, 28), 12);
    for (double x : herbs)
        wormwood(c, x + c.r(-8, 8), 20, c.r(34, 52));
}

// The stove with its chimney going up to the beam (shaded on the side at
// `shadeX`) and the shelf on its brackets where the flasks stand.
void stoveCorner(Ctx& c, QRectF chimney, double shadeX, QRectF body, QPointF mouth, QRectF shelf)
{
    c.p.fillRect(chimney, QColor(128, 120, 108));
    c.p.fillRect(QRectF(shadeX, chimney.top(), 10, chimney.height()), QColor(100, 92, 82));
    stove(c, body, mouth);
    c.p.fillRect(shelf, QColor(60, 40, 22));
    c.p.fillRect(QRectF(shelf.left() + 14, shelf.bottom(), 5, 12), QColor(44, 28, 16));
    c.p.fillRect(QRectF(shelf.right() - 20, shelf.bottom(), 5, 12), QColor(44, 28, 16));
}

// The table on its two legs, a candle on it in a pool of its own wax.
void hutTable(Ctx& c, QRectF top, double legL, double legR, double candleX, double candleH)
{
    c.p.fillRect(top, QColor(86, 58, 34));
    c.p.fillRect(QRectF(legL, top.bottom(), 8, 60), QColor(52, 34, 20));
    c.p.fillRect(QRectF(legR, top.bottom(), 8, 60), QColor(52, 34, 20));
    c.p.setBrush(QColor(226, 214, 186));
    c.p.drawEllipse(QPointF(candleX, top.top()), 12, 3);
    candle(c, candleX, top.top(), candleH);
}

void drawHut(Ctx& c)
{
    c.p.setPen(Qt::NoPen);
    const QPointF fire(170, 226);
    hutRoom(c, {250.0, 330.0, 560.0, 650.0});
    // The stove and its chimney, the shelf of flasks above it.
    stoveCorner(c, QRectF(196, 20, 54, 90), 196, QRectF(60, 104, 230, 140), fire, QRectF(44, 84, 170, 7));
    const bool lit[] = {true, false, true, false, false, true};
    for (int i = 0; i < 6; ++i)
        flask(c, 70 + i * 25, 84, 8 + (i % 3) * 0.8, lit[i]);
    // The table at the right, a candle guttering on it, wax run down.
    hutTable(c, QRectF(560, 196, 143, 10), 572, 676, 620, 16);
    for (int i = 0; i < 3; ++i)
        c.p.drawRoundedRect(QRectF(617 + i * 2.5 - 2, 180 + i * 3, 2.4, 10 - i * 2), 1, 1);
    // The bench along the wall, and Vedana on it.
    c.p.fillRect(QRectF(320, 222, 230, 10), QColor(96, 66, 38));
    c.p.fillRect(QRectF(320, 222, 230, 2), QColor(140, 100, 60));
    c.p.fillRect(QRectF(332, 232, 8, 42), QColor(50, 32, 18));
    c.p.fillRect(QRectF(530, 232, 8, 42), QColor(50, 32, 18));
    const QPointF head(440, 104);
    const double s = 0.84;
    // Her skirt over her knees, falling to the floor; the felt boots.
    QPainterPath skirt;
    skirt.moveTo(head + QPointF(-56 * s, 150 * s));
    skirt.cubicTo(head + QPointF(-80 * s, 200 * s), head + QPointF(-96 * s, 230 * s), head + QPointF(-100 * s, 236 * s));
    skirt.lineTo(head + QPointF(104 * s, 236 * s));
    skirt.cubicTo(head + QPointF(96 * s, 220 * s), head + QPointF(82 * s, 190 * s), head + QPointF(60 * s, 150 * s));
    skirt.closeSubpath();
    QLinearGradient sg(head + QPointF(-100 * s, 0), head + QPointF(104 * s, 0));
    sg.setColorAt(0, QColor(96, 50, 36));
    sg.setColorAt(1, QColor(40, 22, 18));
    c.p.setBrush(sg);
    c.p.drawPath(skirt);
    c.p.setPen(QPen(QColor(30, 16, 12, 150), 1.2));   // its folds from the knees
    for (int k = 0; k < 5; ++k)
        c.p.drawLine(head + QPointF((-40 + k * 22) * s, 176 * s), head + QPointF((-70 + k * 36) * s, 234 * s));
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(QColor(34, 28, 26));
    c.p.drawEllipse(head + QPointF(-36 * s, 238 * s), 18 * s, 8 * s);
    c.p.drawEllipse(head + QPointF(40 * s, 238 * s), 18 * s, 8 * s);
    blindCrone(c, head, s, fire);
    // The shawl over her shoulders, its edge caught by the fire, the fringe.
    QPainterPath shawl = poly({head + QPointF(-24 * s, 26 * s), head + QPointF(-72 * s, 62 * s), head + QPointF(-60 * s, 104 * s),
                               head + QPointF(4 * s, 150 * s), head + QPointF(64 * s, 104 * s), head + QPointF(70 * s, 60 * s),
                               head + QPointF(24 * s, 26 * s)});
    c.p.setBrush(QColor(104, 44, 34));
    c.p.drawPath(shawl);
    c.p.save();
    c.p.setClipPath(shawl);
    for (int i = 0; i < 60; ++i) {   // its printed flowers, worn
        const QPointF q = head + QPointF(c.r(-70, 70) * s, c.r(30, 150) * s);
        c.p.setBrush(c.ri(0, 1) ? QColor(170, 120, 60, 120) : QColor(40, 20, 16, 110));
        c.p.drawEllipse(q, 2.2 * s, 2.2 * s);
    }
    QLinearGradient shade(head + QPointF(-70 * s, 0), head + QPointF(70 * s, 0));
    shade.setColorAt(0, QColor(255, 160, 80, 50));
    shade.setColorAt(1, QColor(0, 0, 0, 120));
    c.p.fillRect(QRectF(head + QPointF(-80 * s, 20 * s), head + QPointF(80 * s, 160 * s)), shade);
    c.p.restore();
    c.p.setPen(QPen(QColor(120, 60, 40), 1.0));
    for (double t = 0; t <= 1.0; t += 0.04) {
        const QPointF a = head + QPointF((-60 + 64 * t) * s, (104 + 46 * t) * s), b = head + QPointF((4 + 60 * t) * s, (150 - 46 * t) * s);
        c.p.drawLine(a, a + QPointF(0, 7 * s));
        c.p.drawLine(b, b + QPointF(0, 7 * s));
    }
    c.p.setPen(QPen(QColor(230, 150, 80, 160), 1.4));   // the fire's light down her left side
    c.p.drawLine(head + QPointF(-72 * s, 62 * s), head + QPointF(-86 * s, 196 * s));
    c.p.setPen(Qt::NoPen);
    // The crooked stick planted before her, both hands folded on its knob.
    c.p.setPen(QPen(QColor(92, 68, 44), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    c.p.drawPolyline(QPolygonF{head + QPointF(12 * s, 66 * s), head + QPointF(16 * s, 120 * s), head + QPointF(10 * s, 170 * s),
                               head + QPointF(18 * s, 240 * s)});
    c.p.setPen(QPen(QColor(150, 110, 70), 1.2));
    c.p.drawPolyline(QPolygonF{head + QPointF(10 * s, 66 * s), head + QPointF(14 * s, 120 * s), head + QPointF(8 * s, 170 * s)});
    c.p.setPen(Qt::NoPen);
    const QColor skin(164, 130, 104);
    c.p.setBrush(QColor(78, 34, 26));   // the arms under the shawl, coming to the knob
    c.p.drawPath(poly({head + QPointF(-50 * s, 80 * s), head + QPointF(2 * s, 66 * s), head + QPointF(4 * s, 84 * s), head + QPointF(-44 * s, 104 * s)}));
    c.p.drawPath(poly({head + QPointF(62 * s, 84 * s), head + QPointF(24 * s, 68 * s), head + QPointF(22 * s, 86 * s), head + QPointF(56 * s, 106 * s)}));
    c.p.setBrush(skin);
    c.p.drawEllipse(head + QPointF(8 * s, 70 * s), 12 * s, 9 * s);
    c.p.drawEllipse(head + QPointF(18 * s, 62 * s), 12 * s, 9 * s);
    c.p.setPen(QPen(skin.darker(150), 0.9));   // the knuckles
    for (int k = 0; k < 3; ++k)
        c.p.drawLine(head + QPointF((10 + k * 5) * s, 56 * s), head + QPointF((12 + k * 5) * s, 64 * s));
    c.p.setPen(Qt::NoPen);
    // The fire and the candle light the room; the corners fall dark.
    darkAround(c, QPointF(320, 190), 620, 170);
    flameLight(c, fire + QPointF(0, -10), 360, QColor(190, 90, 30));
    flameLight(c, QPointF(620, 170), 150, QColor(110, 70, 30));
    glow(c, fire, 34, QColor(255, 190, 90, 200));
}

} // namespace media::pic
