// Scene pictures of the passage under the graveyard and the castle's cellars.
#include "Painters.h"

#include <vector>

namespace media::pic {

// The underground passage: a barrel vault so low that one walks it bent, rings
// of dressed stone with rubble between them running away to a dark hole where
// the way climbs; the lantern in your hand lights the wet stones near you,
// scratches on the wall, water dripping, rats running.
void drawTunnel(Ctx& c)
{
    const QPointF vp(372, 138);              // the far end, a little above the middle
    const QPointF base(352, 300);            // the middle of the near springing line
    const double halfW = 420, rise = 250;    // the near ring: wide and low
    auto ring = [&](double s) {              // the vault's section at scale s
        const QPointF m = vp + (base - vp) * s;
        QPainterPath path;
        path.moveTo(m.x() - halfW * s, m.y());
        path.arcTo(QRectF(m.x() - halfW * s, m.y() - rise * s, 2 * halfW * s, 2 * rise * s), 180, -180);
        path.closeSubpath();
        return path;
    };
    c.p.fillRect(0, 0, W, H, QColor(20, 16, 13));
    // The floor: beaten earth and broken flags between the springing lines.
    c.p.setBrush(QColor(46, 38, 30));
    c.p.drawPath(poly({vp + (QPointF(base.x() - halfW, 300) - vp) * 1.2, vp + (QPointF(base.x() + halfW, 300) - vp) * 1.2,
                       vp + (QPointF(base.x() + halfW, 300) - vp) * 0.08, vp + (QPointF(base.x() - halfW, 300) - vp) * 0.08}));
    for (int i = 0; i < 70; ++i) {
        const double s = std::pow(c.r(0.1, 1.0), 0.7);
        const QPointF q = vp + (QPointF(base.x() + c.r(-0.9, 0.9) * halfW, 300) - vp) * s;
        c.p.setBrush(QColor(52, 44, 34).darker(c.ri(95, 160)));
        c.p.drawPath(poly({q + QPointF(-c.r(12, 26) * s, 0), q + QPointF(-c.r(2, 8) * s, -c.r(2, 5) * s),
                           q + QPointF(c.r(12, 26) * s, -c.r(0, 3) * s), q + QPointF(c.r(2, 8) * s, c.r(2, 4) * s)}));
    }
    // The vault, ring by ring from near to far; rubble between the rings,
    // dressed stones in each ring, the joints radial.
    const int rings = 11;
    std::vector<double> scale;
    for (int i = 0; i < rings; ++i)
        scale.push_back(1.25 * std::pow(0.74, i));
    for (int i = 0; i < rings; ++i) {
        const double s = scale[i];
        const QPainterPath outer = ring(s), inner = ring(i + 1 < rings ? scale[i + 1] : s * 0.74);
        const QPainterPath band = outer.subtracted(inner);
        c.p.setBrush(QColor(58, 48, 40).darker(100 + i * 4));
        c.p.drawPath(band);
        c.p.save();
        c.p.setClipPath(band);
        const QRectF box = outer.boundingRect();
        for (int k = 0; k < 70; ++k) {
            const QPointF q(c.r(box.left(), box.right()), c.r(box.top(), box.bottom()));
            const double rx = c.r(10, 22) * s, ry = c.r(6, 13) * s;
            c.p.setBrush(QColor(18, 14, 12));   // the mortar's shadow under each stone
            c.p.drawEllipse(q + QPointF(0, 1.5 * s), rx, ry);
            c.p.setBrush(QColor(84, 70, 56).darker(c.ri(80, 150)));
            c.p.drawEllipse(q, rx, ry);
        }
        // The ring itself: a course of wedge-shaped stones along the arch.
        const QPointF m = vp + (base - vp) * s;
        const double t = 0.09;   // its depth, as a share of the scale
        c.p.setPen(Qt::NoPen);
        for (int k = 0; k < 17; ++k) {
            const double a0 = M_PI * k / 17, a1 = M_PI * (k + 1) / 17;
            auto pt = [&](double a, double f) {
                return QPointF(m.x() - halfW * s * f * std::cos(a), m.y() - rise * s * f * std::sin(a));
            };
            c.p.setBrush(QColor(96, 82, 66).darker(c.ri(95, 135) + i * 6));
            c.p.drawPath(poly({pt(a0, 1), pt(a1, 1), pt(a1, 1 - t), pt(a0, 1 - t)}));
            c.p.setPen(QPen(QColor(22, 18, 14), std::max(0.7, 2.0 * s)));
            c.p.drawLine(pt(a0, 1), pt(a0, 1 - t));
            c.p.setPen(Qt::NoPen);
        }
        c.p.restore();
    }
    // The far end: black, where the way climbs out of sight.
    c.p.setBrush(QColor(3, 3, 3));
    c.p.drawPath(ring(scale.back() * 0.74));
    // The lantern's light: everything sinks into the dark away from it.
    const QPointF lamp(128, 214);
    QRadialGradient dark(lamp, 560);
    dark.setColorAt(0, QColor(0, 0, 0, 0));
    dark.setColorAt(0.18, QColor(0, 0, 0, 20));
    dark.setColorAt(0.55, QColor(0, 0, 0, 110));
    dark.setColorAt(1, QColor(0, 0, 0, 200));
    c.p.fillRect(QRectF(0, 0, W, H), dark);
    QRadialGradient farDark(vp, 110);
    farDark.setColorAt(0, QColor(0, 0, 0, 170));
    farDark.setColorAt(1, QColor(0, 0, 0, 0));
    c.p.fillRect(QRectF(0, 0, W, H), farDark);
    glow(c, lamp, 300, QColor(255, 160, 70, 75));
    // Puddles catching the light.
    for (int i = 0; i < 5; ++i) {
        const QPointF q(c.r(150, 520), c.r(250, 290));
        const double d = std::hypot(q.x() - lamp.x(), q.y() - lamp.y());
        QRadialGradient wet(q, 30);
        wet.setColorAt(0, QColor(230, 170, 100, int(std::clamp(110 - d * 0.3, 15.0, 110.0))));
        wet.setColorAt(1, QColor(230, 170, 100, 0));
        c.p.setBrush(wet);
        c.p.drawEllipse(q, c.r(22, 36), c.r(2.5, 4));
    }
    // Scratches on the left wall, as if by fingernails, caught in the light.
    c.p.setPen(QPen(QColor(190, 160, 120, 170), 1.3));
    for (int k = 0; k < 2; ++k)
        for (int i = 0; i < 4; ++i)
            c.p.drawLine(QPointF(196 + k * 44 + i * 5, 128 + k * 14 + i), QPointF(206 + k * 44 + i * 5, 170 + k * 12 + i));
    // Drops falling from the vault.
    c.p.setPen(Qt::NoPen);
    for (int i = 0; i < 12; ++i) {
        const QPointF d(c.r(170, 560), c.r(70, 210));
        c.p.setBrush(QColor(200, 200, 210, 170));
        c.p.drawEllipse(d, 1.2, 2.2);
        c.p.fillRect(QRectF(d.x() - 0.4, d.y() - 8, 0.8, 6), QColor(200, 200, 210, 70));
    }
    // Rats running away from the light.
    for (int i = 0; i < 3; ++i) {
        const double x = 300 + i * 52 + c.r(-10, 10), y = 262 + c.r(-6, 12), k = 1 - i * 0.15;
        c.p.setBrush(QColor(14, 10, 9));
        c.p.drawEllipse(QRectF(x, y, 24 * k, 10 * k));
        c.p.drawEllipse(QRectF(x + 20 * k, y + 1, 9 * k, 7 * k));
        c.p.setPen(QPen(QColor(18, 14, 12), 1.2));
        c.p.drawLine(QPointF(x + 1, y + 6 * k), QPointF(x - 18 * k, y + 10 * k));
        c.p.setPen(Qt::NoPen);
    }
    // The lantern in your hand: an iron frame, its glass, the flame.
    c.p.setPen(QPen(QColor(20, 16, 14), 2));
    c.p.setBrush(Qt::NoBrush);
    c.p.drawArc(QRectF(lamp.x() - 8, lamp.y() - 36, 16, 22), 0, 180 * 16);   // the bail
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(QColor(12, 9, 8));   // your sleeve and hand, from the left
    c.p.drawPath(poly({{-10, 150}, {-10, 196}, {lamp.x() - 14, lamp.y() - 22}, {lamp.x() + 4, lamp.y() - 32}, {lamp.x() - 6, lamp.y() - 42}}));
    c.p.setBrush(QColor(255, 200, 120));
    c.p.drawRoundedRect(QRectF(lamp.x() - 10, lamp.y() - 18, 20, 28), 4, 4);
    c.p.setBrush(QColor(255, 240, 200));
    c.p.drawEllipse(QPointF(lamp.x(), lamp.y() - 2), 3.5, 7);
    c.p.setBrush(QColor(26, 20, 16));
    c.p.drawRect(QRectF(lamp.x() - 12, lamp.y() - 24, 24, 6));
    c.p.drawRect(QRectF(lamp.x() - 12, lamp.y() + 10, 24, 5));
    c.p.drawRect(QRectF(lamp.x() - 1, lamp.y() - 18, 2, 28));
}

// The grate at the passage's end: rusted bars across the arch, the steps
// beyond lit by a torch burning evenly; chains wound through the bars and, in
// your lantern's light, the heavy lock with the count's crest on it, a wolf
// holding the moon in its jaws.
void drawGrate(Ctx& c)
{
    stoneWall(c, QRectF(0, 0, W, H), QColor(50, 44, 38));
    const QRectF opening(170, 20, 360, 290);
    arch(c, opening, QColor(22, 15, 10));
    // Beyond the bars: the steps going up, the torch on the wall.
    c.p.save();
    c.p.setClipPath(archPath(opening));
    for (int i = 0; i < 7; ++i) {
        const QRectF step(226 + i * 16, 252 - i * 26, 250 - i * 32, 26);
        c.p.fillRect(step, QColor(92, 66, 44).darker(100 + i * 12));
        c.p.fillRect(QRectF(step.left(), step.top(), step.width(), 3), QColor(150, 104, 60).darker(100 + i * 10));
    }
    glow(c, QPointF(446, 92), 170, QColor(255, 150, 60, 120));
    c.p.setBrush(QColor(40, 28, 20));
    c.p.drawRect(QRectF(442, 92, 8, 30));
    QPainterPath flame;
    flame.moveTo(446, 62);
    flame.quadTo(456, 82, 446, 92);
    flame.quadTo(436, 82, 446, 62);
    c.p.setBrush(QColor(255, 210, 120));
    c.p.drawPath(flame);
    c.p.restore();
    // Our own lantern's light, from the front and low: the wall around falls dark.
    const QPointF lamp(300, 300);
    QRadialGradient dark(lamp, 520);
    dark.setColorAt(0, QColor(0, 0, 0, 0));
    dark.setColorAt(0.4, QColor(0, 0, 0, 60));
    dark.setColorAt(1, QColor(0, 0, 0, 210));
    c.p.fillRect(QRectF(0, 0, W, H), dark);
    // The bars, rusted, rim-lit from behind by the torch; rivets where they cross.
    const QColor iron(54, 36, 28);
    c.p.save();
    c.p.setClipPath(archPath(opening.adjusted(-6, -6, 6, 6)));
    for (double x = 192; x <= 512; x += 27) {
        c.p.fillRect(QRectF(x - 4, 24, 8, 276), iron);
        c.p.fillRect(QRectF(x + 2, 24, 2, 276), QColor(170, 100, 50, 140));
    }
    for (double y : {50.0, 272.0}) {
        c.p.fillRect(QRectF(182, y - 5, 340, 10), iron.darker(110));
        c.p.fillRect(QRectF(182, y - 5, 340, 2), QColor(150, 90, 50, 120));
        for (double x = 192; x <= 512; x += 27) {
            c.p.setBrush(QColor(90, 62, 44));
            c.p.drawEllipse(QPointF(x, y), 3, 3);
        }
    }
    c.p.restore();
    // The chains: links hanging in two sags down to the lock.
    auto chain = [&](QPointF a, QPointF b, double sag) {
        const int links = int(std::hypot(b.x() - a.x(), b.y() - a.y()) / 9);
        for (int i = 0; i <= links; ++i) {
            const double t = double(i) / links;
            const QPointF q = a + (b - a) * t + QPointF(0, sag * 4 * t * (1 - t));
            c.p.setBrush(Qt::NoBrush);
            c.p.setPen(QPen(QColor(30, 24, 20), 3));
            if (i % 2)
                c.p.drawEllipse(q, 6, 3.5);
            else
                c.p.drawEllipse(q, 3.5, 6);
            c.p.setPen(QPen(QColor(150, 120, 90), 1));
            c.p.drawArc(QRectF(q.x() - 5, q.y() - 5, 10, 10), 60 * 16, 60 * 16);
        }
        c.p.setPen(Qt::NoPen);
    };
    chain(QPointF(220, 96), QPointF(332, 150), 30);
    chain(QPointF(486, 92), QPointF(372, 150), 34);
    // The lock: its shackle, its body lit by the lantern from below left.
    c.p.setBrush(Qt::NoBrush);
    c.p.setPen(QPen(QColor(40, 32, 26), 11));
    c.p.drawArc(QRectF(322, 120, 60, 70), 0, 180 * 16);
    c.p.setPen(QPen(QColor(140, 116, 90), 2));
    c.p.drawArc(QRectF(318, 116, 68, 78), 100 * 16, 70 * 16);
    c.p.setPen(Qt::NoPen);
    const QRectF body(296, 154, 112, 112);
    QRadialGradient metal(QPointF(320, 250), 160);
    metal.setColorAt(0, QColor(120, 96, 70));
    metal.setColorAt(1, QColor(40, 32, 26));
    c.p.setBrush(metal);
    c.p.drawRoundedRect(body, 16, 16);
    c.p.setBrush(Qt::NoBrush);
    c.p.setPen(QPen(QColor(20, 16, 12), 2));
    c.p.drawRoundedRect(body.adjusted(4, 4, -4, -4), 13, 13);
    c.p.setPen(Qt::NoPen);
    // The crest on a raised shield: a wolf sitting, the full moon in its jaws.
    QPainterPath shield;
    shield.moveTo(320, 164);
    shield.lineTo(384, 164);
    shield.lineTo(384, 206);
    shield.quadTo(384, 230, 352, 244);
    shield.quadTo(320, 230, 320, 206);
    shield.closeSubpath();
    c.p.setBrush(QColor(28, 20, 16));
    c.p.drawPath(shield.translated(1.5, 2));   // its shadow
    c.p.setBrush(QColor(150, 120, 80));
    c.p.drawPath(shield);
    c.p.setBrush(QColor(96, 74, 52));
    c.p.drawPath(QTransform::fromTranslate(352, 204).scale(0.86, 0.86).translate(-352, -204).map(shield));
    const double wx = 331, wb = 236, wh = 62;
    c.p.setBrush(QColor(230, 226, 200));   // the moon, held at the muzzle
    c.p.drawEllipse(QPointF(wx + 0.72 * wh, wb - 0.73 * wh), 0.1 * wh, 0.1 * wh);
    c.p.setBrush(QColor(200, 160, 100));   // the wolf's lit edge
    c.p.drawPath(place(wolfShape(), wx - 1, wb - 1, wh));
    c.p.setBrush(QColor(26, 18, 14));
    c.p.drawPath(place(wolfShape(), wx, wb, wh));
    c.p.setBrush(QColor(230, 226, 200));   // the part of the moon before the jaws
    c.p.drawPie(QRectF(wx + 0.72 * wh - 0.1 * wh, wb - 0.73 * wh - 0.1 * wh, 0.2 * wh, 0.2 * wh), -60 * 16, 120 * 16);
    // The keyhole below it.
    c.p.setBrush(QColor(8, 6, 5));
    c.p.drawEllipse(QPointF(352, 250), 4.5, 4.5);
    c.p.drawPath(poly({{349, 252}, {355, 252}, {357, 262}, {347, 262}}));
    // The lantern's warm light on the lock.
    glow(c, QPointF(330, 250), 140, QColor(255, 170, 90, 40));
}

} // namespace media::pic
