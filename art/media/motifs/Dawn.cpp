// The ending: the first sun in the throne room.
#include "Painters.h"

namespace media::pic {

// Dawn in the throne room: through its tall windows on the east the sun is
// coming up over the hills, and below, in the village, the windows light one
// by one round the white church; the first rays fall slanting across the floor
// to a handful of grey ash where the count stood (the burst of the spell is
// played over that spot), dust turning in the light.
void drawDawn(Ctx& c)
{
    const QColor stone(92, 72, 70);
    roughStone(c, QRectF(0, 0, W, 236), stone, 18);
    c.p.fillRect(QRectF(0, 236, W, H - 236), QColor(70, 40, 40));
    roughStone(c, QRectF(0, 236, W, H - 236), QColor(84, 52, 50), 12);
    // The three tall windows and the morning beyond them.
    const QRectF wins[] = {{430, 26, 70, 170}, {530, 26, 70, 170}, {630, 26, 70, 170}};
    for (const QRectF& w : wins) {
        arch(c, w.adjusted(-8, -8, 8, 6), stone.darker(150));
        c.p.save();
        c.p.setClipPath(archPath(w));
        // The whole view drawn once per window, so the three openings show one landscape.
        art::sky(c.p, QRectF(400, 0, 320, 200), QColor(90, 110, 170), QColor(220, 160, 140), QColor(255, 200, 120));
        glow(c, QPointF(560, 168), 120, QColor(255, 230, 160, 230));
        c.p.setBrush(QColor(255, 246, 210));
        c.p.drawEllipse(QPointF(560, 172), 16, 16);   // the sun's rim over the hills
        c.p.setBrush(QColor(110, 84, 100));
        c.p.drawPath(poly({{400, 176}, {470, 164}, {540, 174}, {610, 160}, {720, 170}, {720, 200}, {400, 200}}));
        c.p.setBrush(QColor(80, 64, 76));
        c.p.drawPath(poly({{400, 186}, {720, 182}, {720, 200}, {400, 200}}));
        church(c, 520, 194, 0.16, QColor(230, 220, 210));
        for (int i = 0; i < 9; ++i) {   // the village's windows lighting one by one
            const double x = 420 + i * 32 + (i % 2) * 9;
            c.p.fillRect(QRectF(x, 186, 14, 8), QColor(60, 44, 44));
            c.p.fillRect(QRectF(x + 4, 188, 3, 3), QColor(255, 210, 120));
        }
        c.p.restore();
        c.p.setBrush(QColor(30, 22, 22));   // the mullion and the bar
        c.p.drawRect(QRectF(w.center().x() - 2, w.top() + 20, 4, w.height() - 20));
        c.p.drawRect(QRectF(w.left(), w.top() + 100, w.width(), 4));
    }
    // The throne, empty, in the shadow to the left.
    throne(c, 150, 250, 0.8, QColor(26, 16, 16));
    // The sun's rays slanting in across the hall to the floor.
    c.p.save();
    c.p.setCompositionMode(QPainter::CompositionMode_Plus);
    for (const QRectF& w : wins) {
        QLinearGradient ray(w.center(), QPointF(w.center().x() - 260, 290));
        ray.setColorAt(0, QColor(120, 90, 50));
        ray.setColorAt(1, QColor(30, 20, 10));
        c.p.setBrush(ray);
        c.p.drawPath(poly({w.topLeft() + QPointF(6, 40), w.topRight() + QPointF(-6, 40), QPointF(w.right() - 230, H), QPointF(w.left() - 300, H)}));
    }
    c.p.restore();
    // The handful of grey ash where he stood, a scrap of the red lining in it.
    c.p.setBrush(QColor(120, 116, 112));
    c.p.drawEllipse(QRectF(286, 262, 64, 12));
    c.p.setBrush(QColor(150, 146, 140));
    c.p.drawEllipse(QRectF(300, 260, 30, 7));
    c.p.setBrush(QColor(130, 20, 28));
    c.p.drawPath(poly({{330, 266}, {350, 262}, {356, 270}, {336, 272}}));
    // Dust turning in the light.
    for (int i = 0; i < 90; ++i) {
        c.p.setBrush(QColor(255, 230, 180, c.ri(60, 180)));
        c.p.drawEllipse(QPointF(c.r(200, 700), c.r(60, 290)), 0.9, 0.9);
    }
    darkAround(c, QPointF(520, 180), 700, 130);
}

} // namespace media::pic
