// Inside the church: dark and still, one candle burning before the icon screen
// though nobody was left to light it; its light on the gilt carving, the
// saints' faces and the worn floorboards. Out of the half-dark on the left
// steps Father Ilarion's ghost, pale and seen through, in his cassock and tall
// cap, pressing his pectoral cross to his breast with one hand and showing the
// way with the other; below the knees he is already thinning into smoke.
#include "Painters.h"

namespace media::pic {

namespace {

// One icon in its gilt frame: the gold ground, a halo with a bright rim, the
// saint's face with brows, eyes and a long nose, the robe with its folds and
// a hand raised in blessing.
void icon(Ctx& c, QRectF r, QColor robe, bool bearded)
{
    c.p.fillRect(r.adjusted(-4, -4, 4, 4), QColor(170, 132, 52));   // the frame
    c.p.fillRect(r.adjusted(-4, -4, 4, -r.height() - 2), QColor(220, 180, 90));   // its lit top edge
    QLinearGradient ground(r.topLeft(), r.bottomRight());
    ground.setColorAt(0, QColor(150, 112, 40));
    ground.setColorAt(1, QColor(96, 66, 22));
    c.p.fillRect(r, ground);
    const QPointF face(r.center().x(), r.top() + 0.30 * r.height());
    const double u = r.width() / 44;
    QRadialGradient halo(face, 13 * u);
    halo.setColorAt(0, QColor(230, 196, 110));
    halo.setColorAt(0.85, QColor(200, 160, 70));
    halo.setColorAt(1, QColor(250, 220, 140));
    c.p.setBrush(halo);
    c.p.drawEllipse(face, 13 * u, 13 * u);
    // The robe and the cloak over one shoulder, folds drawn in dark lines.
    c.p.setBrush(robe);
    c.p.drawPath(poly({face + QPointF(-7 * u, 9 * u), face + QPointF(7 * u, 9 * u), face + QPointF(19 * u, 52 * u),
                       face + QPointF(-19 * u, 52 * u)}));
    c.p.setBrush(robe.darker(150));
    c.p.drawPath(poly({face + QPointF(2 * u, 9 * u), face + QPointF(7 * u, 9 * u), face + QPointF(19 * u, 52 * u),
                       face + QPointF(6 * u, 52 * u)}));
    c.p.setPen(QPen(robe.darker(220), 0.9));
    for (int k = 0; k < 3; ++k)
        c.p.drawLine(face + QPointF((-8 + k * 4) * u, 18 * u), face + QPointF((-13 + k * 5) * u, 50 * u));
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(QColor(190, 150, 110));   // the hand raised in blessing
    c.p.drawEllipse(face + QPointF(-6 * u, 22 * u), 2.6 * u, 3.4 * u);
    // The face: long, with a beard for the elders.
    c.p.setBrush(QColor(196, 158, 116));
    c.p.drawEllipse(face, 6 * u, 7.6 * u);
    if (bearded) {
        c.p.setBrush(QColor(120, 100, 80));
        c.p.drawPath(poly({face + QPointF(-6 * u, 2 * u), face + QPointF(6 * u, 2 * u), face + QPointF(3 * u, 14 * u), face + QPointF(-3 * u, 14 * u)}));
        c.p.setBrush(QColor(196, 158, 116));
        c.p.drawEllipse(face + QPointF(0, 3.6 * u), 2.4 * u, 1.4 * u);
    }
    c.p.setPen(QPen(QColor(60, 36, 20), std::max(0.8, 0.7 * u)));
    c.p.drawLine(face + QPointF(-4.4 * u, -2.8 * u), face + QPointF(-1 * u, -2.4 * u));   // the brows
    c.p.drawLine(face + QPointF(1 * u, -2.4 * u), face + QPointF(4.4 * u, -2.8 * u));
    c.p.drawLine(face + QPointF(0, -1.8 * u), face + QPointF(0.4 * u, 2.4 * u));   // the nose
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(QColor(40, 24, 14));
    c.p.drawEllipse(face + QPointF(-2.6 * u, -1 * u), 1.1 * u, 0.8 * u);
    c.p.drawEllipse(face + QPointF(2.6 * u, -1 * u), 1.1 * u, 0.8 * u);
}

// The priest's ghost, `h` tall, facing right: cassock with wide sleeves and
// its folds, a tall flat-topped cap, a long grey beard, a gaunt face with
// sunken eyes; the left hand pressing the pectoral cross on its chain to his
// breast, the right held out, showing the way.
// Seen through, brightest at the face and hand, melting to smoke below.
void ghostPriest(Ctx& c, double x, double base, double h)
{
    auto at = [&](double ux, double uy) { return QPointF(x + ux * h, base + uy * h); };
    const QColor pale(200, 214, 236);
    glow(c, at(0.04, -0.62), 0.55 * h, QColor(150, 170, 220, 60));
    // The cassock: narrow at the shoulders, falling wide, its hem gone to smoke.
    QPainterPath robe;
    robe.moveTo(at(-0.06, -0.80));
    robe.cubicTo(at(-0.16, -0.78), at(-0.19, -0.70), at(-0.20, -0.58));
    robe.cubicTo(at(-0.22, -0.40), at(-0.26, -0.20), at(-0.30, 0.0));
    robe.lineTo(at(0.26, 0.0));
    robe.cubicTo(at(0.22, -0.20), at(0.18, -0.40), at(0.16, -0.56));
    robe.lineTo(at(0.16, -0.74));
    robe.cubicTo(at(0.12, -0.79), at(0.08, -0.80), at(0.06, -0.80));
    robe.closeSubpath();
    QLinearGradient rg(at(0, -0.8), at(0, 0));
    rg.setColorAt(0, alpha(pale, 170));
    rg.setColorAt(0.55, alpha(pale, 120));
    rg.setColorAt(1, alpha(pale, 0));
    c.p.setBrush(rg);
    c.p.drawPath(robe);
    // Its folds, and the smoke curling off the hem.
    c.p.setBrush(Qt::NoBrush);
    for (int k = 0; k < 5; ++k) {
        c.p.setPen(QPen(QColor(90, 100, 140, 110 - k * 10), 1.2));
        const double fx = -0.12 + k * 0.06;
        QPainterPath fold(at(fx * 0.5, -0.66));
        fold.cubicTo(at(fx * 0.7, -0.45), at(fx * 1.1, -0.25), at(fx * 1.3, -0.08));
        c.p.drawPath(fold);
    }
    c.p.setPen(Qt::NoPen);
    for (int k = 0; k < 26; ++k) {   // soft smoke drifting up and aside
        const double t = c.r(0, 1);
        c.p.setBrush(QColor(190, 204, 230, int(40 * (1 - t))));
        c.p.drawEllipse(at(c.r(-0.30, 0.26) + t * 0.12, -0.04 - t * 0.2), c.r(0.02, 0.05) * h, c.r(0.01, 0.025) * h);
    }
    for (int k = 0; k < 3; ++k) {
        c.p.setPen(QPen(QColor(190, 204, 230, 50), c.r(1.0, 2.2)));
        c.p.setBrush(Qt::NoBrush);
        const double fx = c.r(-0.24, 0.18);
        QPainterPath smoke(at(fx, -0.02));
        smoke.cubicTo(at(fx + c.r(0.04, 0.1), -0.10), at(fx - c.r(0.0, 0.08), -0.18), at(fx + c.r(0.06, 0.16), -0.30));
        c.p.drawPath(smoke);
    }
    c.p.setPen(Qt::NoPen);
    // The pectoral cross on its chain, on his breast below the beard.
    c.p.setBrush(Qt::NoBrush);
    c.p.setPen(QPen(QColor(220, 196, 130, 200), 1.0));
    c.p.drawLine(at(-0.05, -0.80), at(0.012, -0.66));
    c.p.drawLine(at(0.07, -0.80), at(0.016, -0.66));
    c.p.setPen(Qt::NoPen);
    glow(c, at(0.014, -0.60), 0.09 * h, QColor(255, 220, 140, 150));
    c.p.setBrush(QColor(240, 206, 120));
    c.p.drawRect(QRectF(at(0.004, -0.665), at(0.024, -0.54)));
    c.p.drawRect(QRectF(at(-0.024, -0.63), at(0.052, -0.61)));
    c.p.drawRect(QRectF(at(-0.004, -0.655), at(0.032, -0.645)));
    // The left sleeve bent up to the breast, the thin hand pressing the
    // cross's foot to it, the fingers spread over the cassock.
    c.p.setBrush(alpha(pale, 130));
    c.p.drawPath(poly({at(-0.16, -0.74), at(-0.22, -0.58), at(-0.20, -0.48), at(-0.04, -0.52), at(-0.02, -0.58), at(-0.12, -0.62)}));
    c.p.setBrush(QColor(226, 230, 240, 215));
    c.p.drawPath(poly({at(-0.04, -0.58), at(0.01, -0.575), at(0.05, -0.565), at(0.05, -0.55), at(0.0, -0.535), at(-0.04, -0.53)}));
    c.p.setPen(QPen(QColor(120, 134, 170, 160), 0.8));
    for (int k = 0; k < 3; ++k)
        c.p.drawLine(at(0.0, -0.572 + k * 0.012), at(0.048, -0.562 + k * 0.006));
    c.p.setPen(Qt::NoPen);
    // The right arm held out, the wide sleeve falling from it.
    c.p.setBrush(alpha(pale, 150));
    c.p.drawPath(poly({at(0.10, -0.76), at(0.30, -0.64), at(0.32, -0.58), at(0.22, -0.50), at(0.12, -0.56)}));
    c.p.setBrush(QColor(226, 230, 240, 210));   // the hand, thin, palm down, two fingers showing the way
    c.p.drawPath(poly({at(0.30, -0.64), at(0.36, -0.645), at(0.44, -0.645), at(0.44, -0.632), at(0.37, -0.628), at(0.36, -0.60), at(0.31, -0.59)}));
    c.p.drawPath(poly({at(0.36, -0.626), at(0.425, -0.624), at(0.425, -0.613), at(0.36, -0.612)}));
    // The head: the tall cap, the gaunt face, the sunken eyes, the long beard.
    c.p.setBrush(alpha(QColor(170, 184, 214), 210));
    c.p.drawPath(poly({at(-0.062, -0.905), at(0.066, -0.905), at(0.074, -1.0), at(-0.070, -1.0)}));
    c.p.setBrush(alpha(QColor(210, 222, 240), 220));
    c.p.drawRect(QRectF(at(-0.074, -1.006), at(0.078, -0.994)));   // its flat top
    QRadialGradient fg(at(0.01, -0.87), 0.07 * h);
    fg.setColorAt(0, QColor(236, 240, 250, 230));
    fg.setColorAt(1, QColor(180, 196, 226, 190));
    c.p.setBrush(fg);
    c.p.drawEllipse(at(0.006, -0.862), 0.050 * h, 0.060 * h);
    c.p.setBrush(QColor(40, 50, 80, 200));   // the sunken eyes
    c.p.drawEllipse(at(-0.010, -0.872), 0.011 * h, 0.008 * h);
    c.p.drawEllipse(at(0.030, -0.872), 0.011 * h, 0.008 * h);
    c.p.setBrush(QColor(90, 104, 140, 60));   // the hollow cheeks
    c.p.drawEllipse(at(-0.024, -0.848), 0.010 * h, 0.014 * h);
    c.p.drawEllipse(at(0.042, -0.848), 0.009 * h, 0.014 * h);
    QPainterPath beard;
    beard.moveTo(at(-0.042, -0.846));
    beard.cubicTo(at(-0.046, -0.78), at(-0.02, -0.72), at(0.012, -0.68));
    beard.cubicTo(at(0.04, -0.72), at(0.06, -0.78), at(0.056, -0.846));
    beard.lineTo(at(0.036, -0.836));
    beard.quadTo(at(0.01, -0.846), at(-0.022, -0.836));   // the moustache over the mouth
    beard.closeSubpath();
    c.p.setBrush(QColor(214, 222, 238, 220));
    c.p.drawPath(beard);
    c.p.setPen(QPen(QColor(110, 124, 160, 200), 1.1));   // the nose
    c.p.drawLine(at(0.012, -0.868), at(0.016, -0.846));
    c.p.setPen(QPen(QColor(130, 140, 170, 150), 0.8));
    for (int k = 0; k < 4; ++k)
        c.p.drawLine(at(-0.026 + k * 0.02, -0.82), at(-0.010 + k * 0.012, -0.70));
    c.p.setPen(Qt::NoPen);
}

} // namespace

void drawNave(Ctx& c)
{
    c.p.setPen(Qt::NoPen);
    // The log walls and the vault in the dark, pillars going back.
    roughWood(c, QRectF(0, 0, W, 236), QColor(40, 30, 24), 14);
    for (int i = 0; i < 2; ++i) {   // the pillars before the screen, round, lit on one side
        const double px = i ? 560 : 210;
        QLinearGradient pg(px - 16, 0, px + 16, 0);
        pg.setColorAt(0, QColor(40, 32, 28));
        pg.setColorAt(i ? 0.2 : 0.8, QColor(90, 70, 50));
        pg.setColorAt(1, QColor(30, 24, 22));
        c.p.fillRect(QRectF(px - 16, 0, 32, 240), pg);
    }
    // The iconostasis: carved gilt beams, two tiers of icons, the royal doors.
    c.p.fillRect(QRectF(250, 40, 280, 200), QColor(70, 52, 20));
    for (double y : {44.0, 136.0, 232.0}) {
        c.p.fillRect(QRectF(244, y - 6, 292, 9), QColor(150, 114, 46));
        for (double x = 248; x < 534; x += 9)   // the carving along each beam
            c.p.fillRect(QRectF(x, y - 4, 4, 5), QColor(200, 160, 70));
    }
    const QColor robes[] = {QColor(120, 30, 24), QColor(30, 64, 76), QColor(90, 56, 30), QColor(60, 70, 40)};
    for (int k = 0; k < 2; ++k)
        for (int i = 0; i < 4; ++i) {
            if (k == 1 && (i == 1 || i == 2))
                continue;   // the doors' place
            icon(c, QRectF(262 + i * 66 + (i >= 2 ? 6 : 0), 54 + k * 92, 48, 72), robes[(i + k * 2) % 4], (i + k) % 2 == 0);
        }
    const QRectF doors(350, 146, 80, 86);
    arch(c, doors.adjusted(-5, -5, 5, 0), QColor(160, 124, 50));
    arch(c, doors, QColor(116, 86, 30));
    c.p.fillRect(QRectF(doors.center().x() - 1, doors.top() + 10, 2, doors.height() - 10), QColor(50, 36, 14));
    c.p.setBrush(Qt::NoBrush);
    c.p.setPen(QPen(QColor(190, 150, 64), 1.4));
    for (int sgn = -1; sgn <= 1; sgn += 2)   // the vine carved on each leaf
        for (int k = 0; k < 4; ++k)
            c.p.drawArc(QRectF(doors.center().x() + sgn * 20 - 8, doors.top() + 20 + k * 16, 16, 14), sgn > 0 ? 90 * 16 : 270 * 16, 180 * 16);
    c.p.setPen(Qt::NoPen);
    // The floor of worn boards going towards us.
    c.p.fillRect(QRectF(0, 236, W, H - 236), QColor(36, 28, 22));
    c.p.setPen(QPen(QColor(16, 12, 10), 1));
    for (int i = -10; i <= 10; ++i)
        c.p.drawLine(QPointF(390 + i * 30, 236), QPointF(390 + i * 80, H));
    c.p.setPen(Qt::NoPen);
    // The candle on its stand before the screen: a tall brass stand, its dish.
    const double cx = 392;
    c.p.setBrush(QColor(150, 112, 50));
    c.p.drawPath(poly({{cx - 16, 276}, {cx + 16, 276}, {cx + 4, 262}, {cx - 4, 262}}));
    c.p.drawRect(QRectF(cx - 2.5, 210, 5, 54));
    c.p.drawEllipse(QPointF(cx, 210), 12, 3);
    candle(c, cx, 208, 22);
    // The dark, the candle's warm pool on the gilt and the floor, the ghost's cold light.
    darkAround(c, QPointF(360, 180), 560, 200);
    flameLight(c, QPointF(cx, 180), 260, QColor(170, 110, 40));
    c.p.save();   // the gilt catching the flame: glints on the carving
    c.p.setCompositionMode(QPainter::CompositionMode_Plus);
    for (int i = 0; i < 50; ++i) {
        const QPointF g(c.r(250, 530), c.r(40, 236));
        const double d = std::hypot(g.x() - cx, g.y() - 186);
        const int v = int(std::max(0.0, 160 - d));
        c.p.setBrush(QColor(v, v * 3 / 4, v / 3));
        c.p.drawEllipse(g, 1.2, 1.2);
    }
    c.p.restore();
    flameLight(c, QPointF(140, 150), 200, QColor(30, 40, 64));
    ghostPriest(c, 130, 282, 230);
}

} // namespace media::pic
