// Death in the throne room: seized by the count.
#include "Painters.h"

namespace media::pic {

// Through your own eyes, as the count takes you by the throat: his pale face
// close and a little above, the hair swept back to its peak, red eyes, the
// smile showing the fangs; his long white hand coming at you; behind him the
// throne room lost in red dark, the candles and the harpsichord blurred; the
// edges of sight going black.
void drawDeath(Ctx& c)
{
    // The room behind, out of focus: dark red walls, two candles, the harpsichord's lid.
    QLinearGradient room(0, 0, 0, H);
    room.setColorAt(0, QColor(40, 8, 12));
    room.setColorAt(1, QColor(70, 12, 16));
    c.p.fillRect(QRectF(0, 0, W, H), room);
    for (const QPointF& at : {QPointF(120, 170), QPointF(610, 150)}) {
        glow(c, at, 70, QColor(255, 150, 80, 70));
        glow(c, at, 14, QColor(255, 210, 140, 200));
    }
    c.p.setBrush(QColor(30, 10, 10, 180));
    c.p.drawPath(poly({{520, 230}, {690, 230}, {640, 150}, {600, 146}}));
    // His shoulders and the tall collar, black, filling the lower picture.
    c.p.setBrush(QColor(8, 4, 8));
    c.p.drawPath(poly({{90, H + 10}, {170, 196}, {262, 150}, {250, 40}, {300, 120}, {404, 120}, {454, 40}, {442, 150},
                       {534, 196}, {614, H + 10}}));
    c.p.setBrush(QColor(120, 12, 22));   // the lining inside the collar
    c.p.drawPath(poly({{270, 146}, {258, 70}, {300, 128}}));
    c.p.drawPath(poly({{434, 146}, {446, 70}, {404, 128}}));
    // The face: long, pale, lit cold from below-left.
    const QPointF head(352, 100);
    QRadialGradient skin(head + QPointF(-20, 30), 110);
    skin.setColorAt(0, QColor(236, 228, 220));
    skin.setColorAt(0.6, QColor(200, 190, 186));
    skin.setColorAt(1, QColor(120, 104, 110));
    c.p.setBrush(skin);
    c.p.setBrush(QColor(150, 136, 140));
    c.p.drawPath(poly({{332, 150}, {372, 150}, {384, 196}, {320, 196}}));   // the neck in the jaw's shadow
    c.p.setBrush(skin);
    QPainterPath face;   // long, the cheekbones high, the chin narrow
    face.moveTo(head + QPointF(0, -80));
    face.cubicTo(head + QPointF(44, -80), head + QPointF(60, -40), head + QPointF(56, 0));
    face.cubicTo(head + QPointF(54, 30), head + QPointF(34, 64), head + QPointF(0, 80));
    face.cubicTo(head + QPointF(-34, 64), head + QPointF(-54, 30), head + QPointF(-56, 0));
    face.cubicTo(head + QPointF(-60, -40), head + QPointF(-44, -80), head + QPointF(0, -80));
    c.p.drawPath(face);
    QRadialGradient hollow(QPointF(0, 0), 16);
    hollow.setColorAt(0, QColor(110, 80, 96, 70));
    hollow.setColorAt(1, QColor(110, 80, 96, 0));
    for (int sgn = -1; sgn <= 1; sgn += 2) {   // the hollows under the cheekbones
        c.p.save();
        c.p.translate(head + QPointF(sgn * 38, 30));
        c.p.scale(0.7, 1.3);
        c.p.setBrush(hollow);
        c.p.drawEllipse(QPointF(0, 0), 16, 16);
        c.p.restore();
    }
    // The hair swept back, the sharp peak on the brow.
    c.p.setBrush(QColor(12, 8, 10));
    QPainterPath hair;
    hair.moveTo(head + QPointF(-62, 10));
    hair.cubicTo(head + QPointF(-74, -124), head + QPointF(74, -124), head + QPointF(62, 10));
    hair.lineTo(head + QPointF(50, -30));
    hair.lineTo(head + QPointF(0, -44));   // the peak
    hair.lineTo(head + QPointF(-50, -30));
    hair.closeSubpath();
    c.p.drawPath(hair);
    // The brows drawn down, the eyes red and lit from within.
    c.p.setPen(QPen(QColor(20, 12, 14), 5, Qt::SolidLine, Qt::RoundCap));
    c.p.drawLine(head + QPointF(-40, -14), head + QPointF(-10, -6));
    c.p.drawLine(head + QPointF(40, -14), head + QPointF(10, -6));
    c.p.setPen(Qt::NoPen);
    for (int sgn = -1; sgn <= 1; sgn += 2) {
        const QPointF e = head + QPointF(sgn * 24, 4);
        c.p.setBrush(QColor(60, 30, 36));
        c.p.drawEllipse(e, 14, 8);
        glow(c, e, 22, QColor(255, 40, 30, 120));
        c.p.setBrush(QColor(240, 40, 30));
        c.p.drawEllipse(e, 7, 5);
        c.p.setBrush(QColor(255, 200, 160));
        c.p.drawEllipse(e + QPointF(-2, -1.5), 1.6, 1.2);
    }
    // The nose's shadow and the smile: red lips parted over the fangs.
    c.p.setBrush(QColor(150, 130, 134, 160));
    c.p.drawPath(poly({head + QPointF(2, 6), head + QPointF(12, 34), head + QPointF(0, 38)}));
    QPainterPath mouth;
    mouth.moveTo(head + QPointF(-30, 46));
    mouth.quadTo(head + QPointF(0, 64), head + QPointF(30, 46));
    mouth.quadTo(head + QPointF(0, 54), head + QPointF(-30, 46));
    c.p.setBrush(QColor(150, 10, 24));
    c.p.drawPath(mouth);
    c.p.setBrush(QColor(246, 244, 236));
    c.p.drawPath(poly({head + QPointF(-16, 50), head + QPointF(-10, 51), head + QPointF(-13, 62)}));
    c.p.drawPath(poly({head + QPointF(16, 50), head + QPointF(10, 51), head + QPointF(13, 62)}));
    // His hand coming at you, long white fingers spread, larger than his face.
    c.p.setBrush(QColor(228, 220, 212));
    c.p.drawPath(poly({{640, H + 10}, {600, 240}, {540, 226}, {520, 262}, {560, H + 10}}));   // the wrist from his sleeve
    c.p.drawEllipse(QPointF(556, 246), 40, 32);
    // Each finger in two joints, bent a little towards you, with a long nail.
    const QPointF fingers[][3] = {{{528, 232}, {484, 206}, {452, 200}}, {{540, 220}, {512, 176}, {494, 150}},
                                  {{560, 214}, {556, 168}, {560, 136}}, {{580, 222}, {604, 182}, {620, 160}},
                                  {{524, 262}, {482, 268}, {456, 282}}};
    for (const auto& f : fingers) {
        c.p.setPen(QPen(QColor(140, 120, 126), 13, Qt::SolidLine, Qt::RoundCap));
        c.p.drawLine(f[0], f[1]);
        c.p.drawLine(f[1], f[2]);
        c.p.setPen(QPen(QColor(228, 220, 212), 10, Qt::SolidLine, Qt::RoundCap));
        c.p.drawLine(f[0], f[1]);
        c.p.drawLine(f[1], f[2]);
        c.p.setPen(Qt::NoPen);
        c.p.setBrush(QColor(200, 190, 186));   // the knuckle
        c.p.drawEllipse(f[1], 6, 6);
        c.p.setBrush(QColor(70, 60, 70));   // the long nail
        const QPointF d = (f[2] - f[1]) / std::hypot(f[2].x() - f[1].x(), f[2].y() - f[1].y());
        c.p.drawPolygon(QPolygonF({f[2] + QPointF(-d.y(), d.x()) * 4, f[2] + d * 12, f[2] - QPointF(-d.y(), d.x()) * 4}));
    }
    // Sight closing in: black from the edges, a red haze.
    QRadialGradient closing(QPointF(352, 140), 420);
    closing.setColorAt(0, QColor(0, 0, 0, 0));
    closing.setColorAt(0.55, QColor(20, 0, 0, 40));
    closing.setColorAt(0.8, QColor(10, 0, 0, 170));
    closing.setColorAt(1, QColor(0, 0, 0, 250));
    c.p.fillRect(QRectF(0, 0, W, H), closing);
}

} // namespace media::pic
