// The count brought to his knees by the holy water.
#include "Painters.h"

namespace media::pic {

// The count fallen to his knees on the floor before his throne, which stands
// empty behind him; aged grey in a moment, his cape spread on the floor; white
// steam pouring off him where the flask broke on his chest, its glass
// glittering on the floor; from under the throne the chains come creeping out
// towards you, link by link.
void drawCount(Ctx& c)
{
    roughStone(c, QRectF(0, 0, W, 244), QColor(70, 40, 46), 18);
    c.p.fillRect(QRectF(262, 0, 180, 244), QColor(96, 16, 24));   // the hanging behind the throne
    for (double x = 270; x < 440; x += 14)   // its folds
        c.p.fillRect(QRectF(x, 0, 5, 244), QColor(60, 8, 14, 120));
    throne(c, 380, 244, 0.9, QColor(22, 14, 14));
    c.p.fillRect(QRectF(0, 244, W, H - 244), QColor(60, 18, 22));
    roughStone(c, QRectF(0, 244, W, H - 244), QColor(64, 30, 32), 12);
    candle(c, 130, 244, 34);
    candle(c, 574, 244, 34);
    count(c, 236, 290, 226, CountPose::Kneeling);
    // His knees under the cape's hem, on the flags, and the soles of his boots behind.
    c.p.setBrush(QColor(16, 10, 12));
    c.p.drawEllipse(QPointF(214, 288), 16, 6);
    c.p.drawEllipse(QPointF(258, 288), 16, 6);
    c.p.setBrush(QColor(30, 22, 22));
    c.p.drawRect(QRectF(160, 280, 14, 6));
    c.p.drawRect(QRectF(298, 280, 14, 6));
    // The chains from under the throne, creeping towards you.
    auto chain = [&](QPointF a, QPointF b, double wave) {
        const int links = int(std::hypot(b.x() - a.x(), b.y() - a.y()) / 10);
        for (int i = 0; i <= links; ++i) {
            const double t = double(i) / links, s = 0.6 + 0.8 * t;   // nearer links larger
            const QPointF q = a + (b - a) * t + QPointF(std::sin(t * 7) * wave, 0);
            c.p.setBrush(Qt::NoBrush);
            c.p.setPen(QPen(QColor(84, 74, 70), 3.2 * s));
            if (i % 2)
                c.p.drawEllipse(q, 7 * s, 3 * s);
            else
                c.p.drawEllipse(q, 3 * s, 2 * s);
            c.p.setPen(QPen(QColor(230, 200, 160), 1.1 * s));
            c.p.drawArc(QRectF(q.x() - 6 * s, q.y() - 3 * s, 12 * s, 6 * s), 40 * 16, 80 * 16);
        }
        c.p.setPen(Qt::NoPen);
    };
    // The broken flask's glass on the floor, glittering.
    for (int i = 0; i < 24; ++i) {
        const QPointF q(c.r(150, 330), c.r(272, 294));
        const double sz = c.r(1.5, 4);
        c.p.setBrush(QColor(200, 230, 210, c.ri(120, 220)));
        c.p.drawPolygon(QPolygonF({q + QPointF(-sz, 0), q + QPointF(0, -sz * 0.6), q + QPointF(sz, 0.5)}));
    }
    // The steam: soft white billows rising off his chest and filling the room.
    for (int i = 0; i < 26; ++i) {
        const double t = i / 26.0;
        const QPointF q(236 + c.r(-50, 60) * (1 + t * 2), 200 - t * 170 + c.r(-20, 20));
        glow(c, q, c.r(24, 60) * (1 + t), QColor(236, 236, 244, int(70 * (1 - t * 0.6))));
    }
    glow(c, QPointF(236, 212), 40, QColor(255, 255, 255, 90));   // the hissing where it struck
    darkAround(c, QPointF(300, 190), 560, 170);
    flameLight(c, QPointF(130, 206), 200, QColor(110, 60, 30));
    flameLight(c, QPointF(574, 206), 200, QColor(110, 60, 30));
    chain(QPointF(346, 252), QPointF(330, 304), 8);
    chain(QPointF(414, 252), QPointF(580, 300), 10);
    chain(QPointF(380, 256), QPointF(440, 304), 6);
}

} // namespace media::pic
