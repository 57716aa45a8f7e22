// Scene pictures of the church and its graveyard, down to the crypt.
#include "Painters.h"

namespace media::pic {

// The church on its rise: the dome leans, the doors are tied across with
// ropes, their knots sealed in wax; the graveyard fence behind, its gate shut.
void drawChurch(Ctx& c)
{
    sky(c, QColor(8, 10, 28), QColor(26, 30, 58), QColor(52, 56, 80), 150);
    nightMoon(c, Hour::Early, {104, 250, 100});   // the church's west front, looking east
    clouds(c, QRectF(300, 30, 400, 50), 4, QColor(120, 120, 150, 60));
    hills(c, 232, 6, QColor(20, 24, 22), 3);
    // The graveyard behind the church: crosses over the fence, the fence of
    // pointed pickets and its gate shut: two stout posts, a barred wicket
    // with a bolt on it.
    for (int i = 0; i < 9; ++i)
        cross(c, c.r(420, 690), c.r(232, 246), c.r(18, 30), QColor(14, 14, 16), c.r(-16, 16));
    const QColor fence(12, 12, 16);
    c.p.setBrush(fence);
    for (int x = 396; x < W; x += 11) {
        if (x > 568 && x < 624)
            continue;
        c.p.drawPath(poly({{x - 2.0, 262}, {x + 2.0, 262}, {x + 2.0, 232}, {double(x), 226}, {x - 2.0, 232}}));
    }
    c.p.fillRect(QRectF(390, 236, W - 390, 3), fence);
    c.p.fillRect(QRectF(390, 252, W - 390, 3), fence);
    c.p.fillRect(QRectF(566, 206, 8, 58), fence);
    c.p.fillRect(QRectF(620, 206, 8, 58), fence);
    c.p.drawPath(poly({{564, 206}, {570, 198}, {576, 206}}));
    c.p.drawPath(poly({{618, 206}, {624, 198}, {630, 206}}));
    c.p.fillRect(QRectF(566, 206, 62, 4), fence);
    c.p.setPen(QPen(fence, 3));
    c.p.setBrush(Qt::NoBrush);
    c.p.drawRect(QRectF(576, 220, 42, 40));
    for (double x = 586; x < 612; x += 10)
        c.p.drawLine(QPointF(x, 220), QPointF(x, 260));
    c.p.drawLine(QPointF(576, 260), QPointF(618, 220));
    c.p.setPen(Qt::NoPen);
    c.p.fillRect(QRectF(610, 238, 18, 4), QColor(70, 68, 70));
    c.p.setBrush(QColor(26, 30, 26));
    c.p.drawEllipse(QRectF(60, 254, 480, 110));
    church(c, 300, 284, 1.42, QColor(200, 200, 206), 9, true);
    deadTree(c, 60, 296, 190, QColor(8, 8, 10));
}

} // namespace media::pic
