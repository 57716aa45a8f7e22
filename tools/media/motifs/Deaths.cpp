// Scene pictures of the ways the night ends badly.
#include "Painters.h"

#include <vector>

namespace media::pic {

void drawWelldeath(Ctx& c)
{
    // Looking up the shaft from the water: rings of wet stone narrowing to the
    // small circle of sky far above, the only light; the moon is low and out of
    // sight, its glow just touching the rim on one side.
    const QPointF sky(352, 96);
    c.p.fillRect(0, 0, W, H, QColor(4, 5, 6));
    c.p.setPen(Qt::NoPen);
    const int rings = 16;
    for (int r = rings; r >= 1; --r) {
        const double rad = 30 * std::pow(1.22, r), k = double(r) / rings;
        const QPointF m = sky + QPointF(0, 26 * k * k * 4);
        const double lit = std::pow(1 - k, 2.2);
        const QColor stone = QColor(int(26 + 70 * lit), int(28 + 74 * lit), int(30 + 84 * lit));
        QPainterPath band;
        band.addEllipse(m, rad * 1.15, rad);
        QPainterPath inner;
        inner.addEllipse(sky + QPointF(0, 26 * std::pow((r - 1.0) / rings, 2) * 4), 30 * std::pow(1.22, r - 1) * 1.15,
                         30 * std::pow(1.22, r - 1));
        band = band.subtracted(inner);
        c.p.setBrush(stone);
        c.p.drawPath(band);
        // The joints between the stones of the ring, and the wet shine on them.
        c.p.setPen(QPen(stone.darker(190), std::max(0.8, rad * 0.02)));
        const int n = 18;
        for (int k2 = 0; k2 < n; ++k2) {
            const double a = (k2 + (r % 2) * 0.5) * 2 * M_PI / n;
            const QPointF dir(std::cos(a) * 1.15, std::sin(a));
            c.p.drawLine(m + dir * rad * 0.82, m + dir * rad);
        }
        c.p.setPen(QPen(QColor(150, 170, 190, int(90 * lit)), 1));
        c.p.drawArc(QRectF(m.x() - rad * 1.15, m.y() - rad, rad * 2.3, rad * 2), 200 * 16, 60 * 16);
        c.p.setPen(Qt::NoPen);
    }
    // The circle of sky, a few stars, the moon's glow low on its rim.
    c.p.setBrush(QColor(34, 40, 74));
    c.p.drawEllipse(sky, 30 * 1.15, 30);
    c.p.save();
    QPainterPath hole;
    hole.addEllipse(sky, 30 * 1.15, 30);
    c.p.setClipPath(hole);
    glow(c, sky + QPointF(-40, 20), 50, QColor(200, 190, 150, 90));
    for (int i = 0; i < 6; ++i) {
        c.p.setBrush(QColor(230, 230, 240));
        c.p.drawEllipse(sky + QPointF(c.r(-26, 26), c.r(-20, 20)), 0.9, 0.9);
    }
    c.p.restore();
    // The broken rope's end hanging down the shaft.
    c.p.setBrush(Qt::NoBrush);
    c.p.setPen(QPen(QColor(70, 60, 44), 3, Qt::SolidLine, Qt::RoundCap));
    QPainterPath rope(sky + QPointF(20, -24));
    rope.cubicTo(sky + QPointF(30, 20), sky + QPointF(60, 80), sky + QPointF(54, 120));
    c.p.drawPath(rope);
    c.p.setPen(QPen(QColor(110, 96, 70), 1));
    for (int f = -2; f <= 2; ++f)   // its frayed end
        c.p.drawLine(sky + QPointF(54, 120), sky + QPointF(54 + f * 3, 130));
    c.p.setPen(Qt::NoPen);
    // The black water closing over you: its surface at your eyes, rippling.
    QLinearGradient water(0, 236, 0, H);
    water.setColorAt(0, QColor(10, 14, 18, 200));
    water.setColorAt(1, QColor(2, 4, 6, 255));
    c.p.fillRect(QRectF(0, 236, W, H - 236), water);
    c.p.setBrush(Qt::NoBrush);
    for (int k = 1; k <= 5; ++k) {
        c.p.setPen(QPen(QColor(110, 130, 160, 120 - k * 18), 1.3));
        c.p.drawEllipse(QPointF(352, 258), 70.0 * k, 7.0 * k);
    }
    c.p.setPen(Qt::NoPen);
    for (int i = 0; i < 14; ++i) {   // air escaping
        c.p.setBrush(QColor(150, 170, 200, 120));
        c.p.drawEllipse(QPointF(c.r(250, 460), c.r(200, 250)), c.r(1.5, 4), c.r(1.5, 4));
    }
}

} // namespace media::pic
