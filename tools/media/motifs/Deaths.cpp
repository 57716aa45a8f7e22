// Scene pictures of the ways the night ends badly.
#include "Painters.h"

#include <vector>

namespace media::pic {

// The tavern cellar from below: the hatch above slammed shut and bolted,
// light only in its cracks; the ladder up to it; barrels, and out of one,
// its lid thrown down, something big climbing.
void drawCellartrap(Ctx& c)
{
    stoneWall(c, QRectF(0, 0, W, H), QColor(30, 28, 26));
    c.p.fillRect(QRectF(0, 0, W, 54), QColor(26, 18, 12));
    for (int x = 0; x < W; x += 40)
        c.p.fillRect(QRectF(x, 0, 3, 54), QColor(14, 10, 6));
    c.p.fillRect(QRectF(0, 50, W, 8), QColor(36, 24, 16));
    // The hatch: shut, barred from above, light in its seams.
    const QRectF hatch(300, 8, 110, 44);
    c.p.fillRect(hatch.adjusted(-3, -3, 3, 3), QColor(255, 200, 120));
    glow(c, hatch.center(), 90, QColor(255, 190, 110, 50));
    c.p.fillRect(hatch, QColor(44, 30, 18));
    for (int i = 1; i < 4; ++i)
        c.p.fillRect(QRectF(hatch.left() + i * hatch.width() / 4 - 1, hatch.top(), 1.5, hatch.height()),
                     QColor(255, 200, 120, 170));
    c.p.fillRect(QRectF(hatch.left(), hatch.center().y() - 3, hatch.width(), 6), QColor(30, 30, 32));
    floorBand(c, 250, QColor(30, 26, 22));
    // The ladder down from the hatch.
    c.p.setPen(QPen(QColor(70, 50, 30), 7, Qt::SolidLine, Qt::FlatCap));
    c.p.drawLine(QPointF(322, 56), QPointF(310, 262));
    c.p.drawLine(QPointF(390, 56), QPointF(402, 262));
    for (int i = 0; i < 7; ++i)
        c.p.drawLine(QPointF(320 - i * 1.6, 80 + i * 27), QPointF(392 + i * 1.6, 80 + i * 27));
    c.p.setPen(Qt::NoPen);
    for (int i = 0; i < 2; ++i) {
        barrel(c, 20 + i * 100, 284, 86, 110);
        barrel(c, 520 + i * 100, 284, 86, 110);
    }
    // The lid thrown off onto the floor.
    c.p.setBrush(QColor(56, 38, 22));
    c.p.drawEllipse(QRectF(436, 268, 80, 18));
    c.p.setBrush(QColor(30, 30, 34));
    c.p.drawRect(QRectF(446, 275, 60, 2));
    // Out of the open barrel it climbs: a hunched grey-green bulk rising
    // from the dark inside, one long arm already over the rim towards you.
    const QColor hide(40, 48, 38);
    glow(c, QPointF(563, 130), 110, QColor(120, 200, 120, 40));
    c.p.setBrush(QColor(12, 10, 8));
    c.p.drawEllipse(QRectF(521, 168, 84, 16));   // the open mouth of the barrel
    c.p.save();
    c.p.setClipRect(QRectF(0, 0, W, 176));
    QPainterPath bulk;
    bulk.moveTo(520, 190);
    bulk.cubicTo(512, 140, 520, 104, 548, 96);
    bulk.cubicTo(560, 80, 590, 84, 598, 104);
    bulk.cubicTo(622, 118, 614, 160, 606, 190);
    bulk.closeSubpath();
    c.p.setBrush(hide);
    c.p.drawPath(bulk);
    c.p.restore();
    c.p.setBrush(hide.darker(115));
    c.p.drawEllipse(QPointF(566, 100), 17, 15);   // the head, sunk between the shoulders
    QPainterPath arm;
    arm.moveTo(530, 124);
    arm.cubicTo(498, 136, 484, 164, 478, 214);
    arm.lineTo(492, 216);
    arm.cubicTo(500, 176, 512, 154, 536, 146);
    arm.closeSubpath();
    arm.moveTo(600, 132);   // the other hand gripping the rim
    arm.cubicTo(614, 150, 612, 168, 606, 184);
    arm.lineTo(596, 182);
    arm.cubicTo(598, 166, 596, 152, 588, 140);
    arm.closeSubpath();
    c.p.setBrush(hide);
    c.p.drawPath(arm);
    c.p.setPen(QPen(hide, 3, Qt::SolidLine, Qt::RoundCap));
    for (int f = 0; f < 4; ++f)   // the claws
        c.p.drawLine(QPointF(485, 214), QPointF(474 + f * 6, 228 + (f % 2) * 3));
    for (int f = 0; f < 3; ++f)
        c.p.drawLine(QPointF(601, 182), QPointF(594 + f * 6, 192));
    c.p.setPen(Qt::NoPen);
    // Its wet hide glistening where the seams' light reaches it, drips falling.
    c.p.setBrush(Qt::NoBrush);
    c.p.setPen(QPen(QColor(200, 220, 170, 120), 1.4));
    c.p.drawArc(QRectF(530, 90, 70, 80), 100 * 16, 60 * 16);
    c.p.drawArc(QRectF(500, 130, 40, 90), 110 * 16, 50 * 16);
    c.p.setPen(Qt::NoPen);
    for (int i = 0; i < 8; ++i) {
        c.p.setBrush(QColor(170, 200, 150, 150));
        c.p.drawEllipse(QPointF(c.r(486, 610), c.r(190, 250)), 1.2, 2.2);
    }
    c.p.setBrush(QColor(20, 26, 18, 170));   // a dark wet trail on the floor
    c.p.drawEllipse(QRectF(440, 270, 140, 12));
    // Dark all round: only the seams of the hatch give light, falling down the ladder.
    darkAround(c, QPointF(355, 40), 560, 200);
    flameLight(c, QPointF(355, 30), 200, QColor(90, 60, 30));
    eyes(c, 559, 99, 3, QColor(160, 255, 120));
}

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
