// The covered gallery over the courtyard, and the count's bargain in the throne room.
#include "Painters.h"

namespace media::pic {

// The covered gallery from the library end: a long narrow passage, pointed
// windows down its left wall, the setting moon low in the south-west in the
// nearest, laying pale slabs of moonlight across the floor; the right wall in
// shadow, the throne room's doors ajar at the far end. Empty and still.
void drawGallery(Ctx& c)
{
    const QPointF vp(420, 150);
    const QColor stone(64, 62, 70);
    c.p.fillRect(QRectF(0, 0, W, H), stone.darker(200));
    // Depth: a point along the passage at scale s (1 near, 0 at the far end).
    auto at = [&](QPointF nearPt, double s) { return vp + (nearPt - vp) * s; };
    const QPointF nl(-40, 0), nr(W + 60, 0), fl(-40, H + 20), fr(W + 60, H + 20);   // the near section's corners
    const double farS = 0.12;
    // The walls, the vault and the floor.
    c.p.setBrush(stone.darker(120));
    c.p.drawPath(poly({nl, at(nl, farS), at(fl, farS), fl}));   // the left wall
    c.p.setBrush(stone.darker(170));
    c.p.drawPath(poly({nr, at(nr, farS), at(fr, farS), fr}));   // the right wall
    c.p.setBrush(stone.darker(230));
    c.p.drawPath(poly({nl, nr, at(nr, farS), at(nl, farS)}));   // the vault
    c.p.setBrush(QColor(46, 40, 40));
    c.p.drawPath(poly({fl, fr, at(fr, farS), at(fl, farS)}));   // the floor
    // Stone courses on the right wall, joints running to the far end.
    c.p.setPen(QPen(QColor(20, 18, 22), 1));
    for (int i = 1; i < 12; ++i) {
        const double f = i / 12.0;
        const QPointF a = nr + (fr - nr) * f;
        c.p.drawLine(a, at(a, farS));
    }
    for (int i = 0; i < 14; ++i) {
        const double s = farS + (1 - farS) * std::pow(i / 14.0, 1.6);
        c.p.drawLine(at(nr, s), at(fr, s));
        c.p.drawLine(at(nl, s) + QPointF(0, 0), at(QPointF(nl.x(), 0), s));
    }
    c.p.setPen(Qt::NoPen);
    // The far end: the throne room's doors standing ajar, warm light between them.
    const QPointF dTop = at(QPointF(352, 40), farS), dBot = at(QPointF(352, H + 20), farS);
    const QRectF farDoor(dTop.x() - 16, dTop.y() + 6, 32, dBot.y() - dTop.y() - 6);
    door(c, farDoor, QColor(60, 34, 24));
    c.p.fillRect(QRectF(farDoor.center().x() - 1.5, farDoor.top() + 6, 3, farDoor.height() - 6), QColor(255, 190, 110));
    glow(c, QPointF(farDoor.center().x(), farDoor.center().y() + 10), 30, QColor(255, 170, 90, 80));
    // The pointed windows down the left wall, which faces south-west: the
    // setting moon stands in the nearest, and each lays its light on the floor.
    for (int i = 0; i < 5; ++i) {
        const double s0 = 0.92 * std::pow(0.62, i), s1 = s0 * 0.8;
        const QPointF t0 = at(QPointF(-40, 90), s0), t1 = at(QPointF(-40, 90), s1);
        const QPointF b0 = at(QPointF(-40, 210), s0), b1 = at(QPointF(-40, 210), s1);
        const QPointF apex = at(QPointF(-40, 26), (s0 + s1) / 2);
        QPainterPath win;
        win.moveTo(b0);
        win.lineTo(t0);
        win.quadTo(QPointF(t0.x(), (t0.y() + apex.y()) / 2), apex);
        win.quadTo(QPointF(t1.x(), (t1.y() + apex.y()) / 2), t1);
        win.lineTo(b1);
        win.closeSubpath();
        c.p.setBrush(stone.darker(250));   // the deep reveal
        c.p.drawPath(win.translated(4 * s0, 0));
        QLinearGradient night(0, apex.y(), 0, b0.y());
        night.setColorAt(0, QColor(40, 48, 84));
        night.setColorAt(1, QColor(96, 100, 130));
        c.p.setBrush(night);
        c.p.drawPath(win);
        if (i == 0) {   // the moon in it, seen as the window looks out
            c.p.save();
            c.p.setClipPath(win);
            const QRectF box = win.boundingRect();
            c.p.translate(box.center());
            c.p.scale(box.width() * 2.2 / W, box.width() * 2.2 / W);
            c.p.translate(-W / 2.0, -H / 2.0);
            nightMoon(c, Hour::AfterMidnight, {214, 290, 60}, 3.0);
            c.p.restore();
        }
        c.p.setBrush(QColor(20, 20, 26));
        c.p.drawRect(QRectF((t0.x() + t1.x()) / 2 - 1.5 * s0, apex.y() + 10 * s0, 3 * s0, b0.y() - apex.y() - 10 * s0));
        // The slab of light on the floor, thrown forward and to the right.
        const QPointF f0 = at(QPointF(60, H + 20), s0 * 0.97), f1 = at(QPointF(60, H + 20), s1 * 0.93);
        const QPointF g0 = at(QPointF(420, H + 20), s0 * 0.9), g1 = at(QPointF(420, H + 20), s1 * 0.86);
        c.p.save();
        c.p.setCompositionMode(QPainter::CompositionMode_Plus);
        c.p.setBrush(QColor(30, 36, 52));
        c.p.drawPath(poly({f0, g0, g1, f1}));
        c.p.restore();
    }
    haze(c, 150, 120, 30, QColor(90, 100, 130));
    darkAround(c, QPointF(300, 230), 700, 120);
}

// The count's bargain: before his throne you kneel, and the count, young and
// pale with red lips, bends to your neck, his cloak closing round you both like
// wings; the harpsichord in the corner, a goblet overturned on the floor and
// red spreading from it.
void drawBargain(Ctx& c)
{
    roughStone(c, QRectF(0, 0, W, 240), QColor(70, 40, 44), 18);
    c.p.fillRect(QRectF(260, 0, 184, 240), QColor(90, 14, 22));
    throne(c, 352, 246, 0.9, QColor(22, 14, 14));
    c.p.fillRect(QRectF(0, 240, W, H - 240), QColor(56, 16, 20));
    harpsichord(c, 560, 266, 1.1, QColor(70, 42, 24));
    // The overturned goblet and the red running from it.
    c.p.setBrush(QColor(120, 8, 16));
    c.p.drawEllipse(QRectF(150, 266, 90, 14));
    c.p.setBrush(QColor(190, 160, 80));
    c.p.drawPath(poly({{204, 268}, {230, 258}, {236, 266}, {212, 276}}));
    c.p.drawEllipse(QRectF(226, 254, 12, 16));
    // His cloak, spread from his shoulders and closing round you like two
    // wings, scalloped between their ribs; the red lining inside.
    auto wing = [&](double sg) {
        auto q = [&](double x, double y) { return QPointF(352 + sg * x, y); };
        QPainterPath w;
        w.moveTo(q(20, 130));
        w.cubicTo(q(90, 96), q(170, 100), q(200, 130));
        w.lineTo(q(196, 170));
        w.quadTo(q(170, 182), q(178, 214));
        w.quadTo(q(150, 226), q(156, 258));
        w.quadTo(q(128, 270), q(126, 296));
        w.lineTo(q(70, 296));
        w.cubicTo(q(96, 240), q(96, 190), q(40, 170));
        w.closeSubpath();
        return w;
    };
    for (double sg : {-1.0, 1.0}) {
        const QPainterPath w = wing(sg);
        c.p.setBrush(QColor(12, 6, 10));
        c.p.drawPath(w);
        c.p.setBrush(QColor(124, 14, 24));
        c.p.drawPath(w.intersected(QTransform::fromTranslate(352, 200).scale(0.82, 0.86).translate(-352 - sg * 12, -196).map(w)));
    }
    // His body bent forward over you.
    c.p.setBrush(QColor(16, 8, 12));
    c.p.drawPath(poly({{318, 132}, {386, 132}, {392, 210}, {312, 210}}));
    c.p.drawPath(poly({{334, 132}, {324, 104}, {344, 126}, {360, 126}, {380, 104}, {370, 132}}));   // the tall collar
    // You, kneeling, seen from behind, your head turned aside.
    const QColor you(30, 24, 24);
    c.p.setBrush(you);
    c.p.drawPath(poly({{280, 296}, {292, 236}, {316, 214}, {388, 214}, {408, 236}, {420, 296}}));
    c.p.drawEllipse(QPointF(340, 200), 17, 20);
    c.p.setBrush(Qt::NoBrush);   // the candle's light along your left side
    c.p.setPen(QPen(QColor(150, 90, 50, 170), 1.6));
    c.p.drawArc(QRectF(323, 180, 34, 40), 110 * 16, 110 * 16);
    c.p.drawLine(QPointF(292, 236), QPointF(280, 296));
    c.p.drawLine(QPointF(292, 236), QPointF(316, 214));
    c.p.setPen(Qt::NoPen);
    // His head bowed to the side of your neck: pale, the hair with its peak, red lips.
    c.p.save();
    c.p.translate(372, 176);
    c.p.rotate(28);
    c.p.setBrush(QColor(226, 218, 210));
    c.p.drawEllipse(QPointF(0, 0), 13, 17);
    c.p.setBrush(QColor(14, 10, 12));
    c.p.drawPath(poly({{-14, -2}, {-9, -18}, {9, -18}, {14, -2}, {7, -9}, {0, -5}, {-7, -9}}));
    c.p.setBrush(QColor(210, 30, 30));
    c.p.drawEllipse(QPointF(-5, 0), 2.2, 1.0);
    c.p.drawEllipse(QPointF(5, 0), 2.2, 1.0);
    c.p.setBrush(QColor(176, 10, 26));
    c.p.drawEllipse(QPointF(-1, 10), 4.5, 2.2);
    c.p.restore();
    // His hands on your shoulders, long and white.
    c.p.setBrush(QColor(222, 212, 202));
    for (const QPointF& h : {QPointF(306, 222), QPointF(398, 222)}) {
        c.p.drawEllipse(h, 9, 6);
        for (int f = 0; f < 4; ++f)
            c.p.drawRoundedRect(QRectF(h.x() - 7 + f * 4, h.y() + 2, 3, 12), 1.5, 1.5);
    }
    // Two candles, their warm light; the rest falling into the dark.
    candle(c, 120, 240, 32);
    candle(c, 560, 190, 24);
    darkAround(c, QPointF(352, 190), 520, 180);
    flameLight(c, QPointF(120, 200), 240, QColor(120, 64, 30));
    flameLight(c, QPointF(352, 170), 140, QColor(50, 30, 30));
}

} // namespace media::pic
