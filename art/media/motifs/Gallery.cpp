// The covered gallery over the courtyard.
#include "Painters.h"

namespace media::pic {

// The covered gallery from the library end: a long narrow passage under a
// ribbed vault, its ribs and the pilasters under them going away bay by bay;
// pointed windows down its left wall, the setting moon low in the south-west
// in the nearest, laying pale slabs of moonlight across the flagstones; the
// right wall in shadow, the library's door behind you on it shut fast; at the
// far end the throne room's doors ajar, their warm light along the floor.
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
    // The walls lit by the moon near the windows, falling dark towards the far end.
    QLinearGradient leftLight(0, 0, vp.x(), 0);
    leftLight.setColorAt(0, QColor(120, 126, 160, 70));
    leftLight.setColorAt(1, QColor(0, 0, 0, 120));
    c.p.setBrush(leftLight);
    c.p.drawPath(poly({nl, at(nl, farS), at(fl, farS), fl}));
    QLinearGradient rightLight(W, 0, vp.x(), 0);
    rightLight.setColorAt(0, QColor(90, 96, 130, 60));
    rightLight.setColorAt(1, QColor(0, 0, 0, 120));
    c.p.setBrush(rightLight);
    c.p.drawPath(poly({nr, at(nr, farS), at(fr, farS), fr}));
    // The flagstones: joints running to the far end, and across.
    c.p.setPen(QPen(QColor(22, 20, 22), 1));
    for (int i = -6; i <= 14; ++i) {
        const QPointF a(60 + i * 60, H + 20);
        c.p.drawLine(a, at(a, farS));
    }
    for (int i = 0; i < 16; ++i) {
        const double s = farS + (1 - farS) * std::pow(i / 16.0, 1.8);
        c.p.drawLine(at(fl, s), at(fr, s));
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
    // The warm light from the doors laid along the floor towards you.
    c.p.save();
    c.p.setCompositionMode(QPainter::CompositionMode_Plus);
    QLinearGradient warm(farDoor.center().x(), farDoor.bottom(), farDoor.center().x(), H);
    warm.setColorAt(0, QColor(90, 56, 24));
    warm.setColorAt(1, QColor(0, 0, 0));
    c.p.setBrush(warm);
    c.p.drawPath(poly({QPointF(farDoor.center().x() - 3, farDoor.bottom()), QPointF(farDoor.center().x() + 3, farDoor.bottom()),
                       QPointF(farDoor.center().x() + 60, H), QPointF(farDoor.center().x() - 40, H)}));
    c.p.restore();
    // The vault's ribs and the pilasters under them, bay by bay to the far end,
    // their near faces caught by the moon.
    for (int k = 0; k < 8; ++k) {
        const double s = 0.98 * std::pow(0.7, k);
        if (s < farS)
            break;
        const double w = 16 * s;
        QPainterPath rib;
        rib.moveTo(at(QPointF(-40, H + 20), s));
        rib.lineTo(at(QPointF(-40, 70), s));
        rib.quadTo(at(QPointF(-40, -90), s), at(QPointF(361, -150), s));
        rib.quadTo(at(QPointF(W + 60, -90), s), at(QPointF(W + 60, 70), s));
        rib.lineTo(at(QPointF(W + 60, H + 20), s));
        const int shade = 60 + int(60 * s);
        c.p.setBrush(Qt::NoBrush);
        c.p.setPen(QPen(QColor(shade, shade, shade + 12), w, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        c.p.drawPath(rib);
        c.p.setPen(QPen(QColor(14, 12, 16, 200), std::max(1.0, 3 * s), Qt::SolidLine, Qt::FlatCap));
        c.p.drawPath(rib.translated(w * 0.55, 0));
        c.p.setPen(Qt::NoPen);
    }
    // The library's door on the near right wall, behind you, shut fast.
    c.p.setBrush(QColor(22, 16, 14));
    c.p.drawPath(poly({{640, 64}, {703, 40}, {703, H}, {640, 262}}));
    c.p.setBrush(QColor(58, 38, 24));
    c.p.drawPath(poly({{648, 72}, {703, 52}, {703, H}, {648, 256}}));
    c.p.setBrush(QColor(30, 28, 32));   // its iron straps and the ring
    c.p.drawPath(poly({{648, 120}, {703, 104}, {703, 112}, {648, 127}}));
    c.p.drawPath(poly({{648, 210}, {703, 210}, {703, 218}, {648, 217}}));
    c.p.setBrush(Qt::NoBrush);
    c.p.setPen(QPen(QColor(90, 86, 90), 2.5));
    c.p.drawEllipse(QPointF(664, 168), 6, 8);
    c.p.setPen(Qt::NoPen);
    haze(c, 150, 120, 30, QColor(90, 100, 130));
    darkAround(c, QPointF(300, 230), 700, 120);
}

} // namespace media::pic
