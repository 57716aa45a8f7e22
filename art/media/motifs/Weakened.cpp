// The count brought to his knees by the holy water.
#include "Painters.h"

namespace media::pic {

namespace {

// The throne room lit by its two candles: the red hanging behind the black
// throne, the stone walls and floor.
void throneRoomByCandles(Ctx& c)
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
}

// A chain from under the throne creeping towards you, link by link, the
// nearer links larger.
void creepingChain(Ctx& c, QPointF a, QPointF b, double wave)
{
    const int links = int(std::hypot(b.x() - a.x(), b.y() - a.y()) / 10);
    for (int i = 0; i <= links; ++i) {
        const double t = double(i) / links, s = 0.6 + 0.8 * t;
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
}

// The steam rising off him in soft white billows; `thick` 1 fills the room.
void steamOff(Ctx& c, QPointF from, int billows, double thick)
{
    for (int i = 0; i < billows; ++i) {
        const double t = i / double(billows);
        const QPointF q(from.x() + c.r(-50, 60) * (1 + t * 2), from.y() - t * 170 + c.r(-20, 20));
        glow(c, q, c.r(24, 60) * (1 + t), QColor(236, 236, 244, int(70 * thick * (1 - t * 0.6))));
    }
}

// The count on his knees before the throne: aged grey, the knees and boots,
// the broken flask's glass glittering round him.
void kneelingCount(Ctx& c)
{
    count(c, 236, 290, 226, CountPose::Kneeling);
    c.p.setBrush(QColor(16, 10, 12));
    c.p.drawEllipse(QPointF(214, 288), 16, 6);
    c.p.drawEllipse(QPointF(258, 288), 16, 6);
    c.p.setBrush(QColor(30, 22, 22));
    c.p.drawRect(QRectF(160, 280, 14, 6));
    c.p.drawRect(QRectF(298, 280, 14, 6));
    for (int i = 0; i < 24; ++i) {
        const QPointF q(c.r(150, 330), c.r(272, 294));
        const double sz = c.r(1.5, 4);
        c.p.setBrush(QColor(200, 230, 210, c.ri(120, 220)));
        c.p.drawPolygon(QPolygonF({q + QPointF(-sz, 0), q + QPointF(0, -sz * 0.6), q + QPointF(sz, 0.5)}));
    }
}

} // namespace

// The count fallen to his knees on the floor before his throne, which stands
// empty behind him; aged grey in a moment, his cape spread on the floor; white
// steam pouring off him where the flask broke on his chest, its glass
// glittering on the floor; from under the throne the chains come creeping out
// towards you, link by link.
void drawCount(Ctx& c)
{
    throneRoomByCandles(c);
    kneelingCount(c);
    steamOff(c, QPointF(236, 200), 26, 1.0);
    glow(c, QPointF(236, 212), 40, QColor(255, 255, 255, 90));   // the hissing where it struck
    darkAround(c, QPointF(300, 190), 560, 170);
    flameLight(c, QPointF(130, 206), 200, QColor(110, 60, 30));
    flameLight(c, QPointF(574, 206), 200, QColor(110, 60, 30));
    creepingChain(c, QPointF(346, 252), QPointF(330, 304), 8);
    creepingChain(c, QPointF(414, 252), QPointF(580, 300), 10);
    creepingChain(c, QPointF(380, 256), QPointF(440, 304), 6);
}

// The spell of eternal night: the count's book open in your hands in the
// front, its dark boards and the old hand; beyond it the count still on his
// knees in the steam, hissing at the sight of it, pressed to the floor; the
// chains from under the throne stopped dead a step from your boots, which
// show at the bottom edge.
void drawCountBook(Ctx& c)
{
    throneRoomByCandles(c);
    kneelingCount(c);
    steamOff(c, QPointF(236, 200), 30, 1.2);
    glow(c, QPointF(236, 150), 60, QColor(255, 255, 255, 60));
    darkAround(c, QPointF(300, 190), 560, 170);
    flameLight(c, QPointF(130, 206), 200, QColor(110, 60, 30));
    flameLight(c, QPointF(574, 206), 200, QColor(110, 60, 30));
    // The chains lying still, their ends short of your boots.
    creepingChain(c, QPointF(414, 252), QPointF(470, 278), 4);
    creepingChain(c, QPointF(380, 256), QPointF(400, 282), 3);
    c.p.setBrush(QColor(20, 14, 14));   // your boots' toes at the bottom edge
    c.p.drawChord(QRectF(448, 284, 60, 30), 0, 180 * 16);
    c.p.drawChord(QRectF(520, 286, 60, 30), 0, 180 * 16);
    countBookInHands(c, QPointF(500, 222), 0.84);
}

// The first line read: the steam over the count thinning away, his face
// smooth and pale again, rising to his feet with his cape spread and his
// fangs bared in a laugh; the chains rattling and crawling at you again, up
// to the front; in your hands the book's first line glowing red.
void drawCountFirstLine(Ctx& c)
{
    throneRoomByCandles(c);
    count(c, 236, 292, 236, CountPose::Looming);
    const QPointF mouth(236, 292 - 0.86 * 236 + 0.038 * 236);   // his laugh: the mouth open, the fangs bared
    c.p.setBrush(QColor(60, 6, 12));
    c.p.drawEllipse(mouth, 5.2, 3.6);
    c.p.setBrush(QColor(250, 248, 236));
    c.p.drawPath(poly({mouth + QPointF(-3.6, -2.6), mouth + QPointF(-1.6, -2.6), mouth + QPointF(-2.6, 1.4)}));
    c.p.drawPath(poly({mouth + QPointF(1.6, -2.6), mouth + QPointF(3.6, -2.6), mouth + QPointF(2.6, 1.4)}));
    steamOff(c, QPointF(236, 220), 10, 0.45);
    darkAround(c, QPointF(260, 170), 560, 175);
    flameLight(c, QPointF(130, 206), 200, QColor(110, 60, 30));
    flameLight(c, QPointF(574, 206), 200, QColor(110, 60, 30));
    glow(c, QPointF(236, 100), 70, QColor(200, 30, 40, 60));   // his strength coming back, red round him
    creepingChain(c, QPointF(346, 252), QPointF(300, 304), 10);
    creepingChain(c, QPointF(414, 252), QPointF(640, 304), 12);
    creepingChain(c, QPointF(380, 256), QPointF(470, 304), 8);
    countBookInHands(c, QPointF(500, 222), 0.84);
    // The first line of the spell alight on the page, red.
    c.p.save();
    c.p.setCompositionMode(QPainter::CompositionMode_Plus);
    glow(c, QPointF(452, 242), 34, QColor(200, 30, 20, 160));
    glow(c, QPointF(548, 242), 34, QColor(200, 30, 20, 160));
    c.p.restore();
    c.p.fillRect(QRectF(412, 239.5, 72, 2.4), QColor(230, 40, 30));
    c.p.fillRect(QRectF(516, 239.5, 72, 2.4), QColor(230, 40, 30));
}

} // namespace media::pic
