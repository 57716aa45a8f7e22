// The herbalist's red corner, the neck cross taken from it.
#include "Painters.h"

namespace media::pic {

namespace {

// A small neck cross hanging from its nail on a linen cord: the cord's two
// strands down to the loop, the little cast cross under it, glinting.
void hangingCross(Ctx& c, QPointF nail, double drop, double s, QColor metal)
{
    const QPointF loop = nail + QPointF(0, drop);
    c.p.setBrush(Qt::NoBrush);
    c.p.setPen(QPen(QColor(190, 176, 146, 220), 1.0 * s));
    c.p.drawLine(nail, loop + QPointF(-2 * s, 0));
    c.p.drawLine(nail, loop + QPointF(2 * s, 0));
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(metal);
    c.p.drawRect(QRectF(loop.x() - 1.3 * s, loop.y(), 2.6 * s, 11 * s));
    c.p.drawRect(QRectF(loop.x() - 4 * s, loop.y() + 3 * s, 8 * s, 2.4 * s));
    c.p.setBrush(metal.lighter(150));
    c.p.drawRect(QRectF(loop.x() - 1.3 * s, loop.y(), 1.0 * s, 11 * s));
}

} // namespace

// The red corner of the herbalist's hut, seen close: the two log walls
// meeting, the icon on its shelf under an embroidered towel, the red lamp
// burning before it; below, on nails in the logs, rows and rows of small neck
// crosses on linen cords, one nail bare. Your hand in the dark sleeve of your
// coat comes up from below holding one of them by its cord. At the left, by
// the stove's fire, old Vedana has turned away to it in her red shawl,
// whispering a prayer.
void drawRedcorner(Ctx& c)
{
    c.p.setPen(Qt::NoPen);
    // The two walls meeting in the corner, the logs' ends notched into each other.
    const double cornerX = 430;
    roughWood(c, QRectF(0, 0, cornerX, 250), QColor(86, 58, 36), 22);
    roughWood(c, QRectF(cornerX, 0, W - cornerX, 250), QColor(66, 44, 28), 22);
    for (double y = 0; y < 250; y += 22) {   // the logs' rounded edges on both walls
        c.p.fillRect(QRectF(0, y + 20, W, 2), QColor(30, 20, 12, 140));
        c.p.fillRect(QRectF(0, y + 1, W, 1), QColor(150, 110, 70, 40));
    }
    c.p.fillRect(QRectF(cornerX - 3, 0, 6, 250), QColor(26, 16, 10));
    c.p.fillRect(QRectF(0, 0, W, 16), QColor(40, 26, 16));   // the beam under the ceiling
    c.p.fillRect(QRectF(0, 250, W, H - 250), QColor(54, 38, 24));
    roughWood(c, QRectF(0, 254, W, H - 254), QColor(66, 46, 28), 12);
    // The icon's shelf across the corner, the icon on it, the towel over it.
    c.p.setBrush(QColor(96, 66, 38));   // the shelf's top, a triangle into the corner
    c.p.drawPath(poly({{372, 124}, {488, 124}, {cornerX, 112}}));
    c.p.setBrush(QColor(58, 38, 22));   // its front edge, carved in scallops
    c.p.drawPath(poly({{372, 124}, {488, 124}, {488, 130}, {372, 130}}));
    for (int k = 0; k < 8; ++k)
        c.p.drawChord(QRectF(372 + k * 14.5, 126, 14.5, 10), 180 * 16, 180 * 16);
    const QRectF board(392, 40, 76, 78);
    c.p.fillRect(board, QColor(52, 30, 18));
    const QRectF gold = board.adjusted(6, 6, -6, -6);
    QLinearGradient g(gold.topLeft(), gold.bottomRight());
    g.setColorAt(0, QColor(220, 176, 86));
    g.setColorAt(1, QColor(150, 110, 44));
    c.p.fillRect(gold, g);
    c.p.setBrush(QColor(240, 210, 120));   // the halo
    c.p.drawEllipse(QPointF(gold.center().x(), gold.top() + 20), 13, 13);
    c.p.setBrush(QColor(120, 26, 24));   // her red cloak over the head and shoulders
    c.p.drawPath(poly({{gold.center().x() - 10, gold.top() + 16}, {gold.center().x(), gold.top() + 8}, {gold.center().x() + 10, gold.top() + 16},
                       {gold.right() - 4, gold.bottom()}, {gold.left() + 4, gold.bottom()}}));
    c.p.setBrush(QColor(190, 150, 110));   // the face
    c.p.drawEllipse(QPointF(gold.center().x(), gold.top() + 21), 5.5, 7);
    c.p.setBrush(QColor(40, 40, 70));   // the child's blue robe at her breast
    c.p.drawEllipse(QPointF(gold.center().x() - 4, gold.top() + 42), 7, 9);
    c.p.setBrush(QColor(190, 150, 110));
    c.p.drawEllipse(QPointF(gold.center().x() - 4, gold.top() + 33), 3.5, 4);
    c.p.setBrush(QColor(226, 214, 190));   // the towel draped over the icon's top, its red stitched ends
    c.p.drawPath(poly({{384, 34}, {476, 34}, {480, 44}, {472, 118}, {460, 118}, {466, 46}, {394, 46}, {400, 118}, {388, 118}, {380, 44}}));
    c.p.setBrush(QColor(170, 30, 30));
    for (double y : {96.0, 104.0, 112.0}) {
        c.p.drawRect(QRectF(388.5, y, 11, 3));
        c.p.drawRect(QRectF(460.5, y, 11, 3));
    }
    // The lamp before it: a red glass cup on its chain, the small flame in it.
    c.p.setBrush(Qt::NoBrush);
    c.p.setPen(QPen(QColor(150, 120, 60), 1.0));
    c.p.drawLine(QPointF(426, 134), QPointF(430, 128));
    c.p.drawLine(QPointF(434, 134), QPointF(430, 128));
    c.p.setPen(Qt::NoPen);
    glow(c, QPointF(430, 140), 60, QColor(255, 120, 80, 110));
    c.p.setBrush(QColor(170, 30, 30, 230));
    c.p.drawChord(QRectF(420, 128, 20, 22), 180 * 16, 180 * 16);
    c.p.setBrush(QColor(255, 220, 140));
    c.p.drawEllipse(QPointF(430, 136), 2, 4);
    // The neck crosses on their nails, in rows down both walls, one nail bare.
    const QColor tin(170, 160, 130);
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 9; ++i) {
            const double y = 162 + row * 30;
            const double x = 322 + i * 26 + (row % 2) * 13;
            if (x > 560)
                continue;
            const QPointF nail(x, y + (x > cornerX ? (x - cornerX) * 0.05 : 0));
            c.p.setBrush(QColor(30, 26, 24));
            c.p.drawEllipse(nail, 1.8, 1.8);
            if (row == 1 && i == 3)   // the one you took
                continue;
            hangingCross(c, nail, 10 + (i % 3) * 2, 1.0, tin.darker(100 + (i * 7 + row * 13) % 30));
        }
    // Old Vedana at the left, turned away to the stove's fire: the kerchief
    // from behind, the red shawl over her bent back, the long skirt.
    const QPointF fire(40, 222);
    stove(c, QRectF(-80, 96, 150, 154), fire);
    c.p.setBrush(QColor(60, 34, 26));   // the skirt
    c.p.drawPath(poly({{118, 178}, {214, 178}, {236, 300}, {92, 300}}));
    QPainterPath shawl;   // round over the bent shoulders, a point down the back
    shawl.moveTo(116, 120);
    shawl.cubicTo(120, 96, 196, 92, 212, 118);
    shawl.cubicTo(224, 150, 222, 180, 214, 200);
    shawl.lineTo(166, 236);
    shawl.lineTo(118, 200);
    shawl.cubicTo(108, 170, 108, 140, 116, 120);
    c.p.setBrush(QColor(128, 40, 30));
    c.p.drawPath(shawl);
    c.p.save();
    c.p.setClipPath(shawl);
    for (int i = 0; i < 50; ++i) {   // its printed flowers, worn
        c.p.setBrush(c.ri(0, 1) ? QColor(190, 130, 60, 130) : QColor(50, 16, 12, 120));
        c.p.drawEllipse(QPointF(c.r(106, 226), c.r(96, 236)), 2.2, 2.2);
    }
    QLinearGradient shade(110, 0, 226, 0);
    shade.setColorAt(0, QColor(255, 160, 80, 60));
    shade.setColorAt(1, QColor(0, 0, 0, 120));
    c.p.fillRect(QRectF(100, 90, 130, 150), shade);
    c.p.restore();
    c.p.setPen(QPen(QColor(140, 56, 40), 1.0));   // the fringe
    for (double t = 0; t <= 1.0; t += 0.05) {
        const QPointF a = QPointF(118, 200) + (QPointF(166, 236) - QPointF(118, 200)) * t, b = QPointF(166, 236) + (QPointF(214, 200) - QPointF(166, 236)) * t;
        c.p.drawLine(a, a + QPointF(0, 7));
        c.p.drawLine(b, b + QPointF(0, 7));
    }
    c.p.setPen(Qt::NoPen);
    // The kerchief from behind, its woven pattern, the knot at the nape, lit
    // from the fire on the left; the edge of her cheek showing past it.
    c.p.setBrush(QColor(176, 144, 118));
    c.p.drawEllipse(QPointF(126, 104), 6, 11);
    QRadialGradient kg(QPointF(130, 90), 40);
    kg.setColorAt(0, QColor(120, 82, 66));
    kg.setColorAt(1, QColor(60, 38, 32));
    c.p.setBrush(kg);
    c.p.drawEllipse(QPointF(150, 98), 26, 28);
    c.p.setBrush(Qt::NoBrush);
    c.p.setPen(QPen(QColor(40, 24, 20, 150), 1.2));
    for (int i = 0; i < 5; ++i)
        c.p.drawArc(QRectF(128 + i * 3, 74 + i * 4, 44 - i * 6, 48 - i * 6), 200 * 16, 140 * 16);
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(QColor(84, 54, 44));
    c.p.drawPath(poly({{150, 122}, {138, 138}, {150, 132}, {162, 140}}));
    // Your hand in its dark sleeve, from the bottom right, holding up a cross by its cord.
    art::heroSleeve(c.p, QPointF(720, 330), QPointF(560, 250), 90, 46, QColor(255, 170, 110, 160), true);
    art::heroHand(c.p, QPointF(558, 248), 236, 74, art::HeroHand::Gripping, true, QColor(255, 200, 150));
    const QPointF pinch(534, 208);
    c.p.setBrush(Qt::NoBrush);
    c.p.setPen(QPen(QColor(214, 200, 166), 1.6));
    c.p.drawLine(pinch, pinch + QPointF(-18, 30));
    c.p.drawLine(pinch, pinch + QPointF(-10, 34));
    c.p.setPen(Qt::NoPen);
    const QPointF top = pinch + QPointF(-14, 32);
    glow(c, top + QPointF(0, 12), 26, QColor(255, 230, 170, 120));
    c.p.setBrush(QColor(214, 200, 156));
    c.p.drawRect(QRectF(top.x() - 2.5, top.y(), 5, 26));
    c.p.drawRect(QRectF(top.x() - 9, top.y() + 6, 18, 5));
    c.p.setBrush(QColor(250, 240, 200));
    c.p.drawRect(QRectF(top.x() - 2.5, top.y(), 1.8, 26));
    // The lamp and the fire light the corner; the rest of the room falls dark.
    darkAround(c, QPointF(400, 150), 560, 150);
    flameLight(c, QPointF(430, 140), 260, QColor(120, 50, 30));
    flameLight(c, fire, 260, QColor(150, 80, 30));
}

} // namespace media::pic
