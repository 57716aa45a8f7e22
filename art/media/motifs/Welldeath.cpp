// At the bottom of the well: looking up the slick shaft from the water, the
// small circle of sky far above; the broken rope out of reach, your own hand
// thrown up towards it; and under the black water beside you, close enough to
// touch, the pale drowned face whose voice called you, laughing, its hair
// spread, its white eyes open.
#include "Painters.h"

#include <cmath>

namespace media::pic {

namespace {

// Your hand thrown up out of the water, fingers spread and crooked, reaching
// for nothing: the wet sleeve at the surface, the palm turned to us, pale and
// cold in the grey light that comes down the shaft from the sky, its top edges
// and fingertips lit, the creases and the hollow of the palm in shadow,
// water running off the wrist.
void reachingHand(Ctx& c, QPointF wrist)
{
    const QColor lit(150, 158, 170), skin(96, 102, 114), dark(40, 42, 50);
    glow(c, wrist + QPointF(4, -22), 70, QColor(80, 92, 112, 60));   // the sky's light on the wet stone behind it
    c.p.save();
    c.p.translate(wrist);
    c.p.rotate(10);   // reaching up towards the sky's circle
    // The sleeve, soaked black, coming up out of the water, its wet edge lit.
    QPainterPath sleeve = poly({{-13, 70}, {-11, 10}, {-12, 4}, {13, 2}, {12, 8}, {16, 70}});
    QLinearGradient sg(QPointF(-13, 0), QPointF(16, 0));
    sg.setColorAt(0, QColor(14, 14, 18));
    sg.setColorAt(1, QColor(40, 42, 50));
    c.p.setBrush(sg);
    c.p.drawPath(sleeve);
    c.p.setBrush(Qt::NoBrush);
    c.p.setPen(QPen(QColor(120, 130, 150, 130), 1.0));
    c.p.drawLine(QPointF(12, 8), QPointF(15, 60));
    c.p.drawLine(QPointF(-12, 4), QPointF(13, 2));
    c.p.setPen(QPen(QColor(8, 8, 10, 160), 1.0));   // its wet folds
    c.p.drawLine(QPointF(-4, 14), QPointF(-6, 50));
    c.p.drawLine(QPointF(5, 12), QPointF(6, 44));
    c.p.setPen(Qt::NoPen);
    // The wrist and palm.
    QPainterPath palm;
    palm.moveTo(-9, 4);
    palm.cubicTo(-12, -6, -15, -16, -14, -28);
    palm.lineTo(13, -31);
    palm.cubicTo(15, -20, 14, -8, 10, 4);
    palm.closeSubpath();
    QRadialGradient pg(QPointF(4, -24), 26);
    pg.setColorAt(0, lit);
    pg.setColorAt(0.6, skin);
    pg.setColorAt(1, dark);
    c.p.setBrush(pg);
    c.p.drawPath(palm);
    // The thumb, out to the side and bent up.
    c.p.setPen(QPen(skin.darker(115), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    c.p.drawPolyline(QPolygonF{{-11, -6}, {-22, -16}, {-28, -28}});
    c.p.setPen(QPen(lit, 1.2, Qt::SolidLine, Qt::RoundCap));
    c.p.drawPolyline(QPolygonF{{-12, -10}, {-21, -19}, {-26, -31}});
    // The four fingers spread, each crooked at its joints like a claw.
    const double baseX[] = {-10, -2, 6, 12};
    const double ang[] = {-1.92, -1.66, -1.42, -1.16};   // radians, up is -pi/2
    const double seg[][3] = {{13, 10, 8}, {15, 11, 9}, {14, 10, 8}, {11, 8, 7}};
    for (int f = 0; f < 4; ++f) {
        QPointF p0(baseX[f], -28 - (f == 1 || f == 2 ? 2 : 0));
        QPolygonF bone{p0};
        double a = ang[f];
        for (int k = 0; k < 3; ++k) {
            a += (k == 0 ? 0.0 : 0.36);   // curling forward at each joint
            p0 += QPointF(std::cos(a), std::sin(a)) * seg[f][k];
            bone << p0;
        }
        for (int k = 0; k < 3; ++k) {   // thicker at the knuckle, thin at the tip
            c.p.setPen(QPen(k == 0 ? skin : skin.lighter(104 + k * 4), 6.4 - k * 0.9, Qt::SolidLine, Qt::RoundCap));
            c.p.drawLine(bone[k], bone[k + 1]);
        }
        c.p.setPen(QPen(alpha(lit, 170), 1.0, Qt::SolidLine, Qt::RoundCap));   // the sky's light along its upper edge
        c.p.drawPolyline(QPolygonF{bone[0] + QPointF(2.4, 0), bone[1] + QPointF(2.2, -0.6), bone[2] + QPointF(1.8, -0.8), bone[3] + QPointF(1, -1)});
        c.p.setPen(QPen(alpha(dark, 150), 1.0, Qt::SolidLine, Qt::RoundCap));   // the shadowed side and the creases at the joints
        c.p.drawLine(bone[0] + QPointF(-2.6, 0.6), bone[1] + QPointF(-2.4, 0.6));
        for (int k = 1; k <= 2; ++k) {
            const QPointF d = bone[k + 1] - bone[k - 1];
            const QPointF n(-d.y(), d.x());
            const double len = std::hypot(n.x(), n.y());
            c.p.drawLine(bone[k] - n / len * 1.2, bone[k] + n / len * 1.6);
        }
        c.p.setPen(Qt::NoPen);
        c.p.setBrush(QColor(200, 210, 222, 170));   // the wet glint on the fingertip
        c.p.drawEllipse(bone[3] + QPointF(0.6, -0.4), 1.2, 1.0);
    }
    // The palm's hollow and its lines, in shadow.
    QRadialGradient hollow(QPointF(-1, -12), 10);
    hollow.setColorAt(0, QColor(30, 32, 40, 80));
    hollow.setColorAt(1, QColor(30, 32, 40, 0));
    c.p.setBrush(hollow);
    c.p.drawEllipse(QPointF(-1, -12), 10, 10);
    c.p.setBrush(Qt::NoBrush);
    c.p.setPen(QPen(alpha(dark, 110), 0.8, Qt::SolidLine, Qt::RoundCap));
    c.p.drawArc(QRectF(-12, -27, 22, 10), 210 * 16, 100 * 16);
    c.p.drawArc(QRectF(-8, -20, 12, 22), 100 * 16, 100 * 16);
    c.p.setPen(QPen(lit, 1.2, Qt::SolidLine, Qt::RoundCap));   // the lit heel of the hand and the wrist's edge
    c.p.drawLine(QPointF(13, -28), QPointF(10, 2));
    c.p.setPen(Qt::NoPen);
    c.p.restore();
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
