// The herbalist's tale: the same hot, low room as when you came in, seen from
// the door's side: the stove at the right with its fire, the shelf of flasks
// above it with one gap where the flask you chose stood, wormwood under the
// beam, the candle on the table at the left; and old Vedana on her feet before
// you, holding out the glowing flask in both hands, its pale light on her
// fingers and on her blind face.
#include "Painters.h"

namespace media::pic {

namespace {

// Her coat and the flowered shawl over it, standing: the shawl hangs in a
// point to the waist, its fringe swinging; lit warm on the stove's side.
void standingShawl(Ctx& c, QPointF head, double s)
{
    QPainterPath shawl = poly({head + QPointF(-22 * s, 26 * s), head + QPointF(-74 * s, 64 * s), head + QPointF(-78 * s, 120 * s),
                               head + QPointF(-2 * s, 186 * s), head + QPointF(76 * s, 122 * s), head + QPointF(72 * s, 62 * s),
                               head + QPointF(22 * s, 26 * s)});
    c.p.setBrush(QColor(98, 42, 32));
    c.p.drawPath(shawl);
    c.p.save();
    c.p.setClipPath(shawl);
    for (int i = 0; i < 70; ++i) {   // the printed flowers, rubbed thin
        const QPointF q = head + QPointF(c.r(-76, 76) * s, c.r(30, 186) * s);
        c.p.setBrush(c.ri(0, 2) ? QColor(168, 118, 62, 110) : QColor(36, 18, 14, 110));
        c.p.drawEllipse(q, 2.4 * s, 2.0 * s);
    }
    c.p.setPen(QPen(QColor(30, 14, 10, 120), 1.2));   // the folds it falls in
    for (int k = 0; k < 6; ++k)
        c.p.drawLine(head + QPointF((-50 + k * 20) * s, 60 * s), head + QPointF((-36 + k * 14) * s, 170 * s));
    c.p.setPen(Qt::NoPen);
    QLinearGradient shade(head + QPointF(-80 * s, 0), head + QPointF(80 * s, 0));
    shade.setColorAt(0, QColor(0, 0, 0, 130));
    shade.setColorAt(1, QColor(255, 150, 70, 60));
    c.p.fillRect(QRectF(head + QPointF(-90 * s, 20 * s), head + QPointF(90 * s, 200 * s)), shade);
    c.p.restore();
    c.p.setPen(QPen(QColor(120, 58, 40), 1.0));   // the fringe
    for (double t = 0; t <= 1.0; t += 0.04) {
        const QPointF a = head + QPointF((-78 + 76 * t) * s, (120 + 66 * t) * s), b = head + QPointF((-2 + 78 * t) * s, (186 - 64 * t) * s);
        c.p.drawLine(a, a + QPointF(c.r(-1, 1), 8 * s));
        c.p.drawLine(b, b + QPointF(c.r(-1, 1), 8 * s));
    }
    c.p.setPen(QPen(QColor(236, 150, 80, 150), 1.6));   // the fire's light down her right side
    c.p.drawLine(head + QPointF(74 * s, 64 * s), head + QPointF(88 * s, 200 * s));
    c.p.setPen(Qt::NoPen);
}

// Both hands held out with the flask: the forearms coming forward from under
// the shawl, which lies over her upper arms, its edge and fringe falling over
// the sleeves where they come out; the left hand under the flask's belly, the
// right fingers round its side.
void offeredFlask(Ctx& c, QPointF at, double s)
{
    const QColor sleeve(64, 30, 24), skin(170, 136, 110);
    auto q = [&](double x, double y) { return at + QPointF(x * s, y * s); };
    for (int sgn = -1; sgn <= 1; sgn += 2) {
        QPainterPath arm;   // the forearm, thick at the elbow, narrowing to the wrist
        arm.moveTo(q(sgn * 44, -34));
        arm.cubicTo(q(sgn * 36, -26), q(sgn * 28, -14), q(sgn * 20, -2 + (sgn < 0 ? 6 : 0)));
        arm.lineTo(q(sgn * 18, (sgn < 0 ? 20 : 14)));
        arm.cubicTo(q(sgn * 30, 8), q(sgn * 42, 0), q(sgn * 52, -8));
        arm.closeSubpath();
        QLinearGradient ag(q(sgn * 50, -20), q(sgn * 20, 6));
        ag.setColorAt(0, sleeve.darker(190));
        ag.setColorAt(1, sgn > 0 ? sleeve.lighter(120) : sleeve);
        c.p.setBrush(ag);
        c.p.drawPath(arm);
        c.p.setBrush(Qt::NoBrush);   // the creases of the sleeve at the elbow's bend
        c.p.setPen(QPen(sleeve.darker(200), 0.9));
        for (int k = 0; k < 2; ++k)
            c.p.drawArc(QRectF(q(sgn * (40 - k * 8) - 4, -24 + k * 6), QSizeF(8 * s, 14 * s)), (sgn < 0 ? 270 : 90) * 16, 120 * 16);
        c.p.setPen(Qt::NoPen);
        c.p.setBrush(sleeve.lighter(140));   // the worn cuff at the wrist
        c.p.drawPath(poly({q(sgn * 22, -4 + (sgn < 0 ? 6 : 0)), q(sgn * 25, -6 + (sgn < 0 ? 6 : 0)), q(sgn * 22, (sgn < 0 ? 21 : 15)), q(sgn * 19, (sgn < 0 ? 20 : 14))}));
        // The shawl's edge over the elbow: the cloth, its shadow and its fringe.
        c.p.setBrush(QColor(0, 0, 0, 110));
        c.p.drawEllipse(q(sgn * 44, -20), 7 * s, 9 * s);
        c.p.setPen(QPen(QColor(98, 42, 32).darker(sgn < 0 ? 140 : 105), 3.2 * s, Qt::SolidLine, Qt::RoundCap));
        c.p.drawLine(q(sgn * 40, -38), q(sgn * 50, -8));
        c.p.setPen(QPen(QColor(120, 58, 40), 1.0));
        for (int k = 0; k < 6; ++k) {
            const QPointF a = q(sgn * (40.5 + k * 1.8), -36 + k * 5.4);
            c.p.drawLine(a, a + QPointF(-sgn * 4.0 * s, 5 * s));
        }
        c.p.setPen(Qt::NoPen);
    }
    c.p.setBrush(skin.darker(115));   // the left palm cupped under it
    c.p.drawEllipse(at + QPointF(-4 * s, 12 * s), 20 * s, 9 * s);
    flask(c, at.x(), at.y() + 8 * s, 12 * s, true);
    glow(c, at + QPointF(0, -10 * s), 60 * s, QColor(170, 236, 200, 60));
    glow(c, at + QPointF(0, -10 * s), 22 * s, QColor(220, 255, 230, 80));
    c.p.setBrush(skin);   // the right hand's fingers over its side
    for (int i = 0; i < 4; ++i)
        c.p.drawRoundedRect(QRectF(at.x() + (8 + i * 2) * s, at.y() - (20 - i * 7) * s, 14 * s, 6 * s), 3 * s, 3 * s);
    c.p.drawEllipse(at + QPointF(24 * s, -6 * s), 8 * s, 13 * s);
    c.p.setBrush(QColor(200, 236, 210, 120));   // the flask's light on the knuckles and the palm's rim
    for (int i = 0; i < 4; ++i)
        c.p.drawEllipse(at + QPointF(10 * s, (-17 + i * 7) * s), 2.4 * s, 1.6 * s);
    c.p.drawEllipse(at + QPointF(-10 * s, 6 * s), 8 * s, 2 * s);
    c.p.setPen(QPen(skin.darker(160), 0.9));   // the joints and the thumb
    for (int i = 0; i < 4; ++i)
        c.p.drawLine(at + QPointF(16 * s, (-17 + i * 7) * s), at + QPointF(19 * s, (-17 + i * 7) * s));
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(skin.darker(110));
    c.p.drawRoundedRect(QRectF(at.x() - 22 * s, at.y() - 2 * s, 14 * s, 6 * s), 3 * s, 3 * s);
}

} // namespace

void drawHutinside(Ctx& c)
{
    c.p.setPen(Qt::NoPen);
    const QPointF fire(548, 222);
    hutRoom(c, {40.0, 120.0, 214.0, 420.0, 680.0});
    // The stove at the right, its chimney on the wall side; the shelf above it
    // with the flasks, the one you chose gone, a clean ring in the dust.
    stoveCorner(c, QRectF(470, 20, 54, 84), 514, QRectF(438, 100, 230, 140), fire, QRectF(508, 80, 190, 7));
    flaskShelf(c, {0, 1, -1, 0, 1, 0});   // -1: the empty place
    // The table at the left: the candle guttering on it, a mortar and pestle,
    // a bunch of wormwood laid out to be stripped.
    hutTable(c, QRectF(0, 196, 190, 10), 18, 166, 60, 22);
    c.p.fillRect(QRectF(0, 196, 40, 2), QColor(130, 92, 56));   // its worn edge, lit
    c.p.setBrush(QColor(96, 88, 78));   // the stone mortar, the pestle leaning in it
    c.p.drawChord(QRectF(110, 172, 36, 44), 180 * 16, 180 * 16);
    c.p.fillRect(QRectF(110, 192, 36, 3), QColor(128, 118, 104));
    c.p.setPen(QPen(QColor(110, 82, 54), 4, Qt::SolidLine, Qt::RoundCap));
    c.p.drawLine(QPointF(134, 194), QPointF(150, 168));
    c.p.setPen(QPen(QColor(96, 108, 82), 1.0));
    for (int k = 0; k < 7; ++k)
        c.p.drawLine(QPointF(154, 195 - k * 0.4), QPointF(186, 192 - k * 1.4 + c.r(-1, 1)));
    c.p.setPen(Qt::NoPen);
    // Vedana, on her feet now, close before you: the crooked stick leant
    // against her, both hands holding out the flask.
    const QPointF head(318, 96);
    const double s = 1.0;
    const QPointF at(318, 206);
    c.p.setPen(QPen(QColor(92, 68, 44), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    c.p.drawPolyline(QPolygonF{{232, 118}, {240, 180}, {234, 236}, {242, 300}});
    c.p.setPen(QPen(QColor(150, 110, 70), 1.2));
    c.p.drawPolyline(QPolygonF{{230, 118}, {238, 180}, {232, 236}});
    c.p.setPen(Qt::NoPen);
    blindCrone(c, head, s, at);
    standingShawl(c, head, s);
    // The flask's pale light from below on her chin and the kerchief's edge.
    glow(c, head + QPointF(0, 30), 34, QColor(190, 240, 210, 50));
    offeredFlask(c, at, 1.3);
    // The stove's fire and the candle light the room; the corners fall dark.
    darkAround(c, QPointF(380, 190), 620, 170);
    flameLight(c, fire + QPointF(0, -10), 360, QColor(190, 90, 30));
    flameLight(c, QPointF(60, 172), 150, QColor(110, 70, 30));
    flameLight(c, at + QPointF(0, -10), 90, QColor(60, 110, 80));
    glow(c, fire, 34, QColor(255, 190, 90, 200));
}

} // namespace media::pic
