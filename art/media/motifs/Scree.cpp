// Death on the road's scree: the fall to its foot.
#include "Painters.h"

namespace media::pic {

// Seen from where you lie at the foot of the scree, among the bones of those
// who fell before: the scree pours down the crag from the notch under the
// castle wall, loose stones still rolling; the wall and its tower stand black
// at the top against the glow of the moon behind the crag, which catches the
// upper edges of the stones; out from behind the rocks the wolves come and sit
// down round you, far ones small up the slope, near ones large.
void drawCliff(Ctx& c)
{
    art::sky(c.p, QRectF(0, 0, W, H), QColor(10, 12, 30), QColor(30, 32, 60), QColor(60, 60, 86));
    art::stars(c.p, QRectF(0, 0, W, H * 0.3), 60, c.seed(), 1.3);
    glow(c, QPointF(520, 40), 220, QColor(200, 200, 170, 70));   // the moon, hidden behind the crag
    // The crag, rising on both sides of the scree to the wall.
    rockFace(c, poly({{-10, 90}, {120, 70}, {240, 40}, {300, 34}, {420, 36}, {470, 40}, {620, 80}, {W + 10, 110},
                      {W + 10, H + 10}, {-10, H + 10}}),
             QColor(32, 30, 36), QColor(34, 32, 38), 150, 8, 24);
    c.p.setBrush(Qt::NoBrush);   // their ridges caught by the moon
    c.p.setPen(QPen(QColor(150, 150, 170, 150), 1.5));
    c.p.drawPolyline(QPolygonF({QPointF(-10, 90), QPointF(120, 70), QPointF(240, 40), QPointF(300, 34)}));
    c.p.drawPolyline(QPolygonF({QPointF(W + 10, 110), QPointF(620, 80), QPointF(470, 40), QPointF(420, 36)}));
    c.p.setPen(Qt::NoPen);
    // The castle wall along the brink, and its round tower, black on the glow.
    const QColor wall(12, 12, 18);
    c.p.setBrush(wall);
    c.p.drawRect(QRectF(256, 20, 220, 26));
    for (double x = 256; x < 476; x += 16)
        c.p.drawRect(QRectF(x, 13, 9, 8));
    c.p.drawRect(QRectF(440, 0, 36, 46));
    c.p.drawPath(poly({{434, 0}, {458, -24}, {482, 0}}));
    c.p.fillRect(QRectF(456, 16, 3, 8), QColor(255, 190, 100));   // a slit lit in the tower
    c.p.fillRect(QRectF(256, 20, 220, 1.5), QColor(170, 170, 180, 160));
    // The scree: a fan of loose stones from the notch under the wall to your feet.
    // The crag's face under the wall, split by the notch the scree pours from.
    rockFace(c, poly({{236, 44}, {500, 44}, {470, 96}, {404, 80}, {372, 104}, {340, 82}, {270, 100}}), QColor(24, 22, 28),
             QColor(30, 28, 34), 30, 4, 12);
    // Its edges ragged where stones have broken away.
    QPainterPath fan;
    fan.moveTo(352, 96);
    for (int i = 1; i <= 12; ++i) {
        const double t = i / 12.0;
        fan.lineTo(352 + 40 * t + 230 * t * t + c.r(-10, 10), 96 + t * 210);
    }
    for (int i = 12; i >= 1; --i) {
        const double t = i / 12.0;
        fan.lineTo(390 - 40 * t - 260 * t * t + c.r(-10, 10), 96 + t * 210);
    }
    fan.closeSubpath();
    c.p.setBrush(QColor(52, 50, 56));
    c.p.drawPath(fan);
    c.p.save();
    c.p.setClipPath(fan);
    for (int i = 0; i < 520; ++i) {   // far stones small, near ones large, each lit on top
        const double t = std::pow(c.r(0, 1), 0.8), y = 96 + t * 210;
        const double half = 30 + t * 260, x = 371 + c.r(-half, half), rr = 1.2 + t * t * 16 * c.r(0.5, 1.2);
        const QColor tone = QColor(70, 68, 74).darker(c.ri(90, 150));
        c.p.setBrush(tone.darker(160));
        c.p.drawEllipse(QPointF(x + rr * 0.2, y + rr * 0.25), rr, rr * 0.7);
        c.p.setBrush(tone);
        c.p.drawEllipse(QPointF(x, y), rr, rr * 0.7);
        c.p.setBrush(QColor(160, 160, 176, 120));
        c.p.drawEllipse(QPointF(x + rr * 0.2, y - rr * 0.35), rr * 0.55, rr * 0.22);
    }
    c.p.restore();
    // Stones still rolling, trailing dust.
    for (int i = 0; i < 10; ++i) {
        const QPointF s(c.r(320, 430), c.r(110, 220));
        const double rr = c.r(2.5, 6) * (0.5 + (s.y() - 100) / 200);
        c.p.setPen(QPen(QColor(150, 146, 140, 60), 1.0));
        c.p.drawLine(s - QPointF(c.r(-5, 5), rr * 6), s);
        c.p.setPen(Qt::NoPen);
        c.p.setBrush(QColor(90, 88, 94));
        c.p.drawEllipse(s, rr, rr * 0.8);
    }
    art::fog(c.p, QRectF(120, 220, 480, 40), QColor(140, 136, 130, 70), c.seed());
    // The wolves coming to sit round you: far ones up the slope, near ones at the edges.
    struct Sitter { double x, base, h; bool flip; };
    const Sitter ring[] = {{250, 206, 30, false}, {470, 210, 30, true}, {190, 246, 50, false}, {530, 250, 54, true},
                           {80, 286, 90, false},  {640, 290, 96, true}, {560, 200, 26, true}};
    for (const Sitter& s : ring)
        wolf(c, s.x, s.base, s.h, s.h < 50 ? QColor(18, 18, 22) : QColor(8, 8, 10), s.flip);
    // The bones you lie among, pale in the moonlight: a skull, ribs, long bones.
    const QColor bone(196, 192, 176);
    c.p.setPen(QPen(bone.darker(150), 5, Qt::SolidLine, Qt::RoundCap));
    c.p.drawLine(QPointF(230, 286), QPointF(300, 276));
    c.p.drawLine(QPointF(420, 290), QPointF(480, 296));
    c.p.setPen(QPen(bone, 3.5, Qt::SolidLine, Qt::RoundCap));
    c.p.drawLine(QPointF(230, 286), QPointF(300, 276));
    c.p.drawLine(QPointF(420, 290), QPointF(480, 296));
    for (double x : {228.0, 300.0, 420.0, 480.0})   // the knuckled ends
        c.p.drawPoint(QPointF(x, x < 310 ? (x < 260 ? 286 : 276) : (x < 450 ? 290 : 296)));
    c.p.setPen(QPen(bone, 2.4, Qt::SolidLine, Qt::RoundCap));
    c.p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 5; ++i)   // a ribcage half buried
        c.p.drawArc(QRectF(340 + i * 10, 270 - i * 1.5, 26, 34), 20 * 16, 140 * 16);
    c.p.drawLine(QPointF(344, 282), QPointF(400, 276));
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(bone);
    c.p.drawEllipse(QPointF(318, 280), 11, 9);   // the skull, on its side
    c.p.drawRoundedRect(QRectF(322, 282, 12, 7), 2, 2);
    c.p.setBrush(QColor(14, 14, 16));
    c.p.drawEllipse(QPointF(314, 279), 2.8, 3);
    c.p.drawEllipse(QPointF(322, 278), 2.8, 3);
    darkAround(c, QPointF(380, 120), 620, 110);
}

} // namespace media::pic
