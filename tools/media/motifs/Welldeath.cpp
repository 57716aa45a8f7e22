// At the bottom of the well: looking up the slick shaft from the water, the
// small circle of sky far above; the broken rope out of reach, your own hand
// thrown up towards it; and under the black water beside you, close enough to
// touch, the pale drowned face whose voice called you, laughing, its hair
// spread, its white eyes open.
#include "Painters.h"

#include <cmath>

namespace media::pic {

namespace {

// Your hand thrown up out of the water, fingers spread, reaching for nothing:
// a dark shape against the shaft, its edge touched by the sky's grey light.
void reachingHand(Ctx& c, QPointF wrist)
{
    const QColor skin(34, 34, 38);
    c.p.setBrush(skin);
    c.p.drawPath(poly({wrist + QPointF(-10, 60), wrist + QPointF(-8, 0), wrist + QPointF(10, -4), wrist + QPointF(14, 60)}));
    c.p.drawEllipse(wrist + QPointF(2, -14), 14, 16);
    const double ang[] = {-2.4, -1.85, -1.55, -1.25, -0.95};
    const double len[] = {20, 28, 32, 30, 24};
    for (int f = 0; f < 5; ++f) {
        const QPointF base = wrist + QPointF(2 + std::cos(ang[f]) * 10, -14 + std::sin(ang[f]) * 12);
        const QPointF tip = base + QPointF(std::cos(ang[f]), std::sin(ang[f])) * len[f];
        c.p.setPen(QPen(skin, f == 0 ? 8 : 6.5, Qt::SolidLine, Qt::RoundCap));
        c.p.drawLine(base, tip);
        c.p.setPen(QPen(QColor(120, 130, 150, 150), 1.0, Qt::SolidLine, Qt::RoundCap));   // the grey light on its edge
        c.p.drawLine(base + QPointF(3, 0), tip + QPointF(3, 0));
    }
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(QColor(140, 160, 190, 90));   // water running off the wrist
    for (int i = 0; i < 5; ++i)
        c.p.drawEllipse(wrist + QPointF(c.r(-10, 14), c.r(10, 50)), 1.4, 2.6);
}

// The drowned one just under the surface: a pale face seen through the black
// water, greenish, the mouth open in a laugh, the eyes white; her hair spread
// on the water round it.
void drownedOne(Ctx& c, QPointF face)
{
    c.p.setPen(QPen(QColor(30, 40, 34, 170), 1.4));   // the hair, floating out
    c.p.setBrush(Qt::NoBrush);
    for (int k = 0; k < 30; ++k) {
        const double a = k * 2 * M_PI / 30 + c.r(-0.05, 0.05);
        const QPointF d(std::cos(a), std::sin(a) * 0.35);
        QPainterPath strand(face + d * 18);
        strand.cubicTo(face + d * 40 + QPointF(0, c.r(-6, 6)), face + d * 60 + QPointF(c.r(-8, 8), 4), face + d * c.r(70, 96));
        c.p.drawPath(strand);
    }
    c.p.setPen(Qt::NoPen);
    QRadialGradient pale(face + QPointF(0, -4), 30);
    pale.setColorAt(0, QColor(150, 172, 160, 200));
    pale.setColorAt(1, QColor(60, 80, 72, 120));
    c.p.setBrush(pale);
    c.p.drawPath(poly({face + QPointF(-14, -14), face + QPointF(14, -14), face + QPointF(15, 2), face + QPointF(6, 20),
                       face + QPointF(-6, 20), face + QPointF(-15, 2)}));   // gaunt, long in the jaw
    c.p.setBrush(QColor(30, 44, 38, 160));   // the sunken cheeks and temples
    c.p.drawEllipse(face + QPointF(-10, 5), 4, 7);
    c.p.drawEllipse(face + QPointF(10, 5), 4, 7);
    c.p.setBrush(QColor(14, 20, 18, 220));   // the deep sockets
    c.p.drawEllipse(face + QPointF(-7, -6), 5.5, 4.2);
    c.p.drawEllipse(face + QPointF(7, -6), 5.5, 4.2);
    c.p.setBrush(QColor(226, 236, 230, 220));   // the white eyes, wide, no pupil
    c.p.drawEllipse(face + QPointF(-7, -6), 3.2, 2.6);
    c.p.drawEllipse(face + QPointF(7, -6), 3.2, 2.6);
    c.p.setBrush(QColor(6, 10, 10, 235));   // the mouth gaping in a laugh, too wide, too long
    c.p.drawEllipse(face + QPointF(0, 11), 5, 7.5);
    c.p.setBrush(QColor(60, 80, 72, 200));   // the nose's slit
    c.p.drawRect(QRectF(face.x() - 1, face.y() - 1, 2, 5));
    c.p.setBrush(QColor(4, 8, 10, 110));   // the water over it, dulling it
    c.p.drawEllipse(face, 30, 20);
    c.p.setPen(QPen(QColor(120, 140, 170, 90), 1.0));   // the rings her laugh sends up
    c.p.setBrush(Qt::NoBrush);
    for (int k = 1; k <= 3; ++k)
        c.p.drawEllipse(face + QPointF(0, -6), 28.0 + k * 12, 5.0 + k * 2.5);
    c.p.setPen(Qt::NoPen);
}

} // namespace

// Looking up from the water, the rope slipped from your fingers.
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
        for (int k2 = 0; k2 < 10; ++k2) {   // the slime running down the stones, the wet glints
            const double a = c.r(0, 2 * M_PI);
            const QPointF q = m + QPointF(std::cos(a) * 1.15, std::sin(a)) * rad * c.r(0.84, 0.98);
            c.p.setPen(QPen(QColor(40, 60, 34, 120), std::max(1.0, rad * 0.015)));
            c.p.drawLine(q, q + QPointF(0, rad * c.r(0.05, 0.14)));
            c.p.setPen(QPen(QColor(170, 190, 210, int(120 * lit + 30)), 0.9));
            c.p.drawPoint(q + QPointF(c.r(-3, 3), 0));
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
    drownedOne(c, QPointF(452, 272));
    reachingHand(c, QPointF(236, 236));
    for (int i = 0; i < 14; ++i) {   // air escaping
        c.p.setBrush(QColor(150, 170, 200, 120));
        c.p.drawEllipse(QPointF(c.r(250, 460), c.r(200, 250)), c.r(1.5, 4), c.r(1.5, 4));
    }
}

} // namespace media::pic
