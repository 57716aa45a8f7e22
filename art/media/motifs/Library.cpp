// The spell read aloud in the count's library; its bookcases and lectern
// also serve LibraryTaken.cpp.
#include "Painters.h"

namespace media::pic {

// Shelves from floor to ceiling: uprights, boards and rows of old spines with
// their bands, some leaning, dust on the tops.
void bookcase(Ctx& c, QRectF r, double shelf)
{
    c.p.fillRect(r, QColor(30, 20, 14));
    for (double y = r.top() + 4; y + shelf <= r.bottom(); y += shelf) {
        double x = r.left() + 6;
        while (x < r.right() - 12) {
            const double bw = c.r(5, 12), bh = c.r(shelf * 0.62, shelf * 0.88);
            const QColor spine = QColor::fromHsv(c.ri(0, 40), c.ri(70, 170), c.ri(45, 100));
            const bool leans = c.ri(0, 14) == 0;
            if (leans) {
                c.p.setBrush(spine);
                c.p.drawPath(poly({{x, y + shelf - 5}, {x + bw, y + shelf - 5}, {x + bw + bh * 0.4, y + shelf - 5 - bh * 0.9},
                                   {x + bh * 0.4, y + shelf - 5 - bh * 0.9}}));
                x += bw + bh * 0.4 + 2;
                continue;
            }
            c.p.fillRect(QRectF(x, y + shelf - 5 - bh, bw, bh), spine);
            c.p.fillRect(QRectF(x, y + shelf - 5 - bh * 0.8, bw, 1.5), QColor(170, 140, 70, 120));
            c.p.fillRect(QRectF(x, y + shelf - 5 - bh * 0.25, bw, 1.5), QColor(170, 140, 70, 120));
            c.p.fillRect(QRectF(x + bw - 1, y + shelf - 5 - bh, 1, bh), spine.darker(160));
            c.p.fillRect(QRectF(x, y + shelf - 5 - bh, bw, 1.2), QColor(150, 140, 120, 90));   // dust
            x += bw + 0.8;
        }
        c.p.fillRect(QRectF(r.left(), y + shelf - 5, r.width(), 5), QColor(66, 44, 26));
    }
    c.p.fillRect(QRectF(r.left(), r.top(), 6, r.height()), QColor(54, 36, 22));
    c.p.fillRect(QRectF(r.right() - 6, r.top(), 6, r.height()), QColor(54, 36, 22));
}

void lectern(Ctx& c, double x, double base, QColor wood)
{
    c.p.setBrush(wood.darker(120));
    c.p.drawRect(QRectF(x - 9, base - 80, 18, 76));
    c.p.drawRect(QRectF(x - 30, base - 8, 60, 8));
    c.p.setBrush(wood);
    c.p.drawPath(poly({{x - 50, base - 78}, {x + 50, base - 78}, {x + 42, base - 98}, {x - 42, base - 98}}));
    c.p.setBrush(wood.lighter(130));
    c.p.drawPath(poly({{x - 42, base - 98}, {x + 42, base - 98}, {x + 43, base - 100}, {x - 43, base - 100}}));
}

// The spell read aloud, forwards: the candles on either side of the lectern
// gone out at once, thin smoke rising from their wicks; the open book the only
// light, its lines glowing; the night pouring in at the window like thick
// smoke, rolling over the floor and the shelves; and in it, taller than the
// shelves, the shadow of a woman taking shape, her scarlet lips the one colour.
void drawSpellAloud(Ctx& c)
{
    c.p.setPen(Qt::NoPen);
    roughStone(c, QRectF(0, 0, W, 240), QColor(40, 36, 40), 18);
    bookcase(c, QRectF(0, 0, 220, 240), 40);
    bookcase(c, QRectF(483, 0, 220, 240), 40);
    c.p.fillRect(QRectF(0, 240, W, H - 240), QColor(30, 24, 22));
    roughWood(c, QRectF(0, 240, W, H - 240), QColor(40, 30, 24), 9);
    // The window: the night behind it, and its leaves thrown open.
    const QRectF win(300, 22, 104, 136);
    archWindow(c, win, QColor(30, 36, 70), false);
    c.p.setBrush(QColor(26, 18, 14));
    c.p.drawPath(poly({{win.left(), win.top() + 40}, {win.left() - 26, win.top() + 30}, {win.left() - 26, win.bottom() + 6}, {win.left(), win.bottom()}}));
    c.p.drawPath(poly({{win.right(), win.top() + 40}, {win.right() + 26, win.top() + 30}, {win.right() + 26, win.bottom() + 6}, {win.right(), win.bottom()}}));
    darkAround(c, QPointF(352, 200), 520, 120);

    // The night pouring in: a thick smoke that rolls down from the sill and
    // spreads over the floor, each billow dark with a faint cold edge.
    auto billow = [&](QPointF q, double rx, double ry, int a) {
        QRadialGradient g(q + QPointF(-rx * 0.3, -ry * 0.4), std::max(rx, ry) * 1.2);
        g.setColorAt(0, QColor(46, 50, 74, a));
        g.setColorAt(0.6, QColor(8, 8, 16, a));
        g.setColorAt(1, QColor(4, 4, 10, 0));
        c.p.setBrush(g);
        c.p.drawEllipse(q, rx, ry);
    };
    for (int i = 0; i < 90; ++i) {
        const double t = i / 90.0;
        const double side = (i % 2 ? 1 : -1) * t * t;
        const QPointF q(352 + side * 330 + c.r(-20, 20), win.bottom() - 20 + t * 120 + c.r(-14, 14));
        billow(q, 26 + 40 * t, 16 + 18 * t, 200);
    }
    for (int i = 0; i < 40; ++i)   // wisps creeping up the shelves
        billow(QPointF(c.r(0, W), c.r(120, 230)), c.r(20, 50), c.r(8, 16), 120);

    // The tall shadow rising out of the smoke at the right, taller than a man,
    // in profile facing the book: brow, nose, lips and chin, the long throat,
    // hair falling down her back, shoulders melting into the smoke below.
    const double sx = 520, top = 30;
    auto at = [&](double x, double y) { return QPointF(sx + x * 1.3, top + y * 1.3); };
    const std::vector<QPointF> profile = {at(-14, 6), at(-18, 17), at(-17, 22), at(-27, 35), at(-19, 38), at(-22, 42),
                                          at(-18, 45), at(-21, 48), at(-16, 54), at(-18, 59), at(-8, 64), at(-4, 80), at(-6, 96)};
    QPainterPath shade(at(0, 0));
    for (const QPointF& q : profile)
        shade.lineTo(q);
    shade.cubicTo(at(-40, 108), at(-90, 130), at(-120, 190));   // the shoulder
    shade.lineTo(at(-150, 200));
    shade.lineTo(at(140, 200));
    shade.cubicTo(at(90, 150), at(50, 110), at(42, 70));   // the hair down her back
    shade.cubicTo(at(40, 40), at(34, 4), at(0, 0));
    shade.closeSubpath();
    QLinearGradient sg(QPointF(0, top), QPointF(0, top + 260));
    sg.setColorAt(0, QColor(2, 2, 6, 250));
    sg.setColorAt(0.6, QColor(2, 2, 6, 235));
    sg.setColorAt(1, QColor(2, 2, 6, 0));
    c.p.setBrush(sg);
    c.p.drawPath(shade);
    c.p.setBrush(Qt::NoBrush);   // the book's faint light along her brow, nose and chin
    c.p.setPen(QPen(QColor(110, 96, 150, 170), 1.3));
    QPainterPath rim(at(0, 0));
    for (const QPointF& q : profile)
        rim.lineTo(q);
    c.p.drawPath(rim);
    c.p.setPen(QPen(QColor(30, 30, 46, 200), 1.2));   // strands of hair
    for (int k = 0; k < 5; ++k) {
        QPainterPath hs(at(6 + k * 6, 2 + k * 3));
        hs.cubicTo(at(30 + k * 4, 40), at(36 + k * 6, 90), at(70 + k * 14, 150));
        c.p.drawPath(hs);
    }
    c.p.setPen(Qt::NoPen);
    // Her scarlet lips, and the glint of an eye under the brow.
    glow(c, at(-20, 45), 10, QColor(230, 20, 40, 120));
    c.p.setBrush(QColor(214, 18, 36));
    c.p.drawPath(poly({at(-22, 42), at(-17, 43), at(-16, 45), at(-17, 47), at(-21, 48), at(-18, 45)}));
    c.p.setBrush(QColor(200, 40, 50, 220));
    c.p.drawEllipse(at(-12, 25), 2.6, 1.2);
    // The smoke closing over her below the shoulders.
    for (int i = 0; i < 14; ++i)
        billow(QPointF(c.r(360, 703), c.r(200, 260)), c.r(40, 70), c.r(14, 24), 170);

    // The lectern and the open book: the only light left, its lines burning.
    lectern(c, 300, 286, QColor(60, 40, 24));
    glow(c, QPointF(300, 180), 110, QColor(170, 120, 200, 70));
    c.p.setBrush(QColor(220, 206, 236));
    c.p.drawPath(poly({{254, 190}, {298, 186}, {298, 172}, {256, 176}}));
    c.p.drawPath(poly({{346, 190}, {302, 186}, {302, 172}, {344, 176}}));
    c.p.setPen(QPen(QColor(120, 20, 60, 230), 1.1));
    for (int i = 0; i < 4; ++i) {
        c.p.drawLine(QPointF(260, 178 + i * 3), QPointF(294, 175 + i * 3));
        c.p.drawLine(QPointF(306, 175 + i * 3), QPointF(340, 178 + i * 3));
    }
    c.p.setPen(Qt::NoPen);
    // The two candles beside it, out: a red ember on each wick, smoke rising.
    for (double x : {218.0, 382.0}) {
        c.p.setBrush(QColor(120, 84, 40));
        c.p.drawRect(QRectF(x - 10, 236, 20, 4));
        c.p.drawRect(QRectF(x - 2, 200, 4, 38));
        c.p.setBrush(QColor(150, 140, 120));
        c.p.drawRect(QRectF(x - 4, 176, 8, 26));
        c.p.setBrush(QColor(255, 80, 30));
        c.p.drawEllipse(QPointF(x, 174), 1.4, 1.8);
        c.p.setBrush(Qt::NoBrush);
        for (int k = 0; k < 2; ++k) {
            c.p.setPen(QPen(QColor(160, 160, 170, 120 - k * 50), 1.3 - k * 0.4));
            QPainterPath smoke(QPointF(x, 172));
            smoke.cubicTo(x + 8 + k * 4, 150, x - 10, 130, x + 4 + k * 10, 100 - k * 10);
            smoke.cubicTo(x + 14, 80, x - 6, 70, x + 20 + k * 8, 50);
            c.p.drawPath(smoke);
        }
        c.p.setPen(Qt::NoPen);
    }
    flameLight(c, QPointF(300, 182), 220, QColor(70, 44, 90));
}

} // namespace media::pic
