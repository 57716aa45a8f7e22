// The hero's figure, sleeve and hand (Hero.h).
#include "Hero.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QTransform>
#include <cmath>

namespace art {

namespace {

QColor withAlpha(QColor c, int a)
{
    c.setAlpha(a);
    return c;
}

// A rounded finger from its root to its tip, `w` wide, in the hand's frame.
QPainterPath finger(QPointF root, double angleDeg, double len, double w)
{
    QPainterPath f;
    f.addRoundedRect(QRectF(0, -w / 2, len, w), w / 2, w / 2);
    QTransform t;
    t.translate(root.x(), root.y());
    t.rotate(angleDeg);
    return t.map(f);
}

} // namespace

void heroFromBehind(QPainter& p, QPointF feet, double h, QColor rim)
{
    const double s = h / 100.0;
    p.save();
    p.translate(feet);
    p.scale(s, s);
    p.setPen(Qt::NoPen);
    // Boots under the coat's hem.
    p.setBrush(QColor(18, 14, 14));
    p.drawRoundedRect(QRectF(-12, -14, 9, 14), 2, 2);
    p.drawRoundedRect(QRectF(3, -14, 9, 14), 2, 2);
    // The long coat: broad shoulders, belted, flaring a little to below the knee.
    QPainterPath coat;
    coat.moveTo(-6, -84);
    coat.cubicTo(-14, -83, -19, -80, -20, -74);
    coat.lineTo(-19, -50);
    coat.cubicTo(-20, -40, -21, -28, -22, -12);
    coat.lineTo(22, -12);
    coat.cubicTo(21, -28, 20, -40, 19, -50);
    coat.lineTo(20, -74);
    coat.cubicTo(19, -80, 14, -83, 6, -84);
    coat.closeSubpath();
    QLinearGradient g(-22, 0, 22, 0);
    g.setColorAt(0, kHeroCoat.lighter(135));
    g.setColorAt(0.5, kHeroCoat);
    g.setColorAt(1, kHeroCoat.darker(150));
    p.setBrush(g);
    p.drawPath(coat);
    // The arms hanging in their sleeves, the hands out of the cuffs.
    p.setBrush(kHeroCoat.darker(115));
    p.drawRoundedRect(QRectF(-25, -76, 8, 40), 4, 4);
    p.drawRoundedRect(QRectF(17, -76, 8, 40), 4, 4);
    p.setBrush(kHeroCuff);
    p.drawRect(QRectF(-25, -40, 8, 4));
    p.drawRect(QRectF(17, -40, 8, 4));
    p.setBrush(kHeroSkin.darker(210));
    p.drawEllipse(QPointF(-21, -33), 3.4, 4);
    p.drawEllipse(QPointF(21, -33), 3.4, 4);
    // The belt, the back seam and the vent.
    p.setBrush(QColor(20, 16, 16));
    p.drawRect(QRectF(-19.5, -52, 39, 3));
    p.setPen(QPen(QColor(14, 10, 12), 0.8));
    p.drawLine(QPointF(0, -80), QPointF(0, -52));
    p.drawLine(QPointF(0, -49), QPointF(0, -26));
    p.setPen(Qt::NoPen);
    // The collar turned up round the neck, and the bare head, hair dark brown.
    p.setBrush(kHeroCoat.darker(125));
    QPainterPath collar;
    collar.moveTo(-11, -82);
    collar.lineTo(-8, -91);
    collar.lineTo(8, -91);
    collar.lineTo(11, -82);
    collar.closeSubpath();
    p.drawPath(collar);
    p.setBrush(kHeroHair);
    p.drawEllipse(QPointF(0, -97), 7.5, 8.5);
    p.setBrush(kHeroSkin.darker(230));   // the ears, in shadow
    p.drawEllipse(QPointF(-7.2, -96), 1.2, 2.2);
    p.drawEllipse(QPointF(7.2, -96), 1.2, 2.2);
    // The light caught along the left edge: head, shoulder, sleeve, coat.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(rim, 1.3));
    QPainterPath edge;
    edge.moveTo(-4, -105);
    edge.cubicTo(-8, -104, -9, -99, -8, -94);
    edge.moveTo(-10, -83);
    edge.cubicTo(-18, -82, -25, -80, -25, -70);
    edge.lineTo(-25, -40);
    edge.moveTo(-21, -34);
    edge.cubicTo(-21, -24, -22, -18, -22, -12);
    p.drawPath(edge);
    p.restore();
}

void heroSleeve(QPainter& p, QPointF from, QPointF to, double wFrom, double wTo, QColor rim, bool rimLeft)
{
    const QPointF d = to - from;
    const double len = std::hypot(d.x(), d.y());
    if (len <= 0)
        return;
    const QPointF n(-d.y() / len, d.x() / len);   // the left of the line from `from` to `to`
    const QPointF cuffAt = to - d / len * std::min(wTo * 0.4, len * 0.2);
    p.save();
    p.setPen(Qt::NoPen);
    QPainterPath sleeve;
    sleeve.moveTo(from + n * (wFrom / 2));
    sleeve.quadTo((from + to) / 2 + n * ((wFrom + wTo) / 4 + wTo * 0.08), to + n * (wTo / 2));
    sleeve.lineTo(to - n * (wTo / 2));
    sleeve.quadTo((from + to) / 2 - n * ((wFrom + wTo) / 4), from - n * (wFrom / 2));
    sleeve.closeSubpath();
    const QPointF mid = (from + to) / 2;
    const double side = rimLeft ? 1 : -1;
    QLinearGradient g(mid + n * side * (wFrom / 2), mid - n * side * (wFrom / 2));
    g.setColorAt(0, kHeroCoat.lighter(150));
    g.setColorAt(0.35, kHeroCoat);
    g.setColorAt(1, kHeroCoat.darker(170));
    p.setBrush(g);
    p.drawPath(sleeve);
    // The folds at the bend of the arm.
    p.setPen(QPen(kHeroCoat.darker(190), std::max(1.0, wTo * 0.05)));
    for (int k = 1; k <= 3; ++k) {
        const QPointF at = from + d * (0.3 + k * 0.1);
        const double w = wFrom + (wTo - wFrom) * (0.3 + k * 0.1);
        p.drawLine(at + n * (w * 0.35), at - n * (w * 0.1) + d / len * (w * 0.25));
    }
    // The cuff, turned back and worn pale at its edge.
    p.setPen(Qt::NoPen);
    QPainterPath cuff;
    cuff.moveTo(cuffAt + n * (wTo * 0.52));
    cuff.lineTo(to + n * (wTo * 0.54));
    cuff.lineTo(to - n * (wTo * 0.54));
    cuff.lineTo(cuffAt - n * (wTo * 0.52));
    cuff.closeSubpath();
    p.setBrush(kHeroCuff);
    p.drawPath(cuff);
    p.setPen(QPen(kHeroCuff.lighter(140), std::max(1.0, wTo * 0.06)));
    p.drawLine(to + n * (wTo * 0.54), to - n * (wTo * 0.54));
    // The light along one edge.
    p.setPen(QPen(rim, std::max(1.2, wFrom * 0.04)));
    p.setBrush(Qt::NoBrush);
    QPainterPath edge;
    edge.moveTo(from + n * side * (wFrom / 2));
    edge.quadTo(mid + n * side * ((wFrom + wTo) / 4 + (rimLeft ? wTo * 0.08 : 0) - 1), cuffAt + n * side * (wTo / 2 - 1));
    p.drawPath(edge);
    p.restore();
}

void heroHand(QPainter& p, QPointF wrist, double angle, double len, HeroHand pose, bool thumbLeft, QColor light)
{
    // Drawn in a frame with the wrist at 0,0, the fingers towards +x, the
    // hand 100 long; the thumb on the -y side, mirrored for the other.
    p.save();
    p.translate(wrist);
    p.rotate(angle);
    p.scale(len / 100.0, (thumbLeft ? 1 : -1) * len / 100.0);
    const double px = 100.0 / len;   // one pixel in the frame's units
    const QColor skin = kHeroSkin, shade = kHeroSkin.darker(145), crease = kHeroSkin.darker(175);
    const bool open = pose == HeroHand::Open, cupped = pose == HeroHand::Cupped;
    QPainterPath palm;
    palm.moveTo(0, -17);
    palm.cubicTo(14, -22, 34, -27, 50, -25);
    palm.cubicTo(56, -12, 56, 12, 50, 25);
    palm.cubicTo(34, 27, 14, 22, 0, 17);
    palm.closeSubpath();
    // The four fingers from the knuckles, spread, curled (seen shortened) or closed.
    const double roots[4] = {-18, -6, 6, 17};
    const double lens[4] = {38, 44, 41, 32};
    const double spread[4] = {-14, -4, 5, 15};
    QPainterPath fingers;
    fingers.setFillRule(Qt::WindingFill);
    for (int i = 0; i < 4; ++i) {
        const double l = open ? lens[i] : cupped ? lens[i] * 0.5 : lens[i] * 0.34;
        const double a = open ? spread[i] : spread[i] * 0.3;
        fingers.addPath(finger(QPointF(47, roots[i]), a, l, 11.5));
    }
    // The thumb from the heel of the hand, held out or laid along the palm.
    const QPainterPath thumb = finger(QPointF(12, -16), open ? -52 : cupped ? -28 : -12, open ? 40 : 34, 13);
    QLinearGradient g(0, -30, 0, 30);
    g.setColorAt(0, skin.lighter(108));
    g.setColorAt(0.6, skin);
    g.setColorAt(1, shade);
    p.setPen(QPen(crease, 1.1 * px));
    p.setBrush(g);
    p.drawPath(fingers);
    p.drawPath(thumb);
    p.setPen(Qt::NoPen);
    p.drawPath(palm);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(crease, 1.1 * px));
    p.drawPath(palm);
    // The palm's lines and the pads under the fingers.
    p.setPen(QPen(withAlpha(crease, 170), 1.0 * px, Qt::SolidLine, Qt::RoundCap));
    QPainterPath lines;
    lines.moveTo(46, -16);
    lines.cubicTo(34, -12, 24, -4, 20, 8);
    lines.moveTo(44, 10);
    lines.cubicTo(34, 6, 22, 0, 10, -8);
    lines.moveTo(16, -14);
    lines.cubicTo(24, -6, 22, 6, 12, 14);
    p.drawPath(lines);
    if (!open) {
        // The curled fingers throw their shade into the palm; the tips catch the light.
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(shade.darker(130), 110));
        p.drawEllipse(QPointF(46, 0), 6, 22);
        p.setBrush(withAlpha(light, 120));
        for (int i = 0; i < 4; ++i)
            p.drawEllipse(QPointF(47 + (cupped ? lens[i] * 0.42 : lens[i] * 0.26), roots[i]), 3.2, 4.2);
    } else {
        // The nails at the fingertips.
        p.setPen(Qt::NoPen);
        p.setBrush(skin.lighter(118));
        for (int i = 0; i < 4; ++i) {
            const double a = spread[i] * M_PI / 180;
            const QPointF tip = QPointF(47, roots[i]) + QPointF(std::cos(a), std::sin(a)) * (lens[i] - 5);
            p.drawEllipse(tip, 3.2, 3.6);
        }
    }
    // The light along the side it comes from.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(light, 160), 1.4 * px));
    p.drawArc(QRectF(2, -27, 50, 40), 40 * 16, 100 * 16);
    p.restore();
}

} // namespace art
