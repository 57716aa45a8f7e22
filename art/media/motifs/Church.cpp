// Scene pictures of the church and its graveyard, down to the crypt.
#include "Painters.h"

namespace media::pic {

// The church on its rise: the dome leans, the doors are tied across with
// ropes, their knots sealed in wax; the graveyard fence behind, its gate shut.
void drawChurch(Ctx& c)
{
    art::sky(c.p, QRectF(0, 0, W, H), QColor(8, 10, 28), QColor(26, 30, 58), QColor(52, 56, 80));
    art::stars(c.p, QRectF(0, 0, W, H * 0.6), 150, c.seed(), 1.3);
    nightMoon(c, Hour::Early, {104, 250, 100});   // the church's west front, looking east
    art::clouds(c.p, QRectF(300, 30, 400, 50), 4, c.seed(), QColor(120, 120, 150, 60));
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(QColor(20, 24, 22));
    c.p.drawPath(art::hills(-10, W + 10, 232, 6, H + 10, c.seed(), 3));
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
    // Seen close, the church shows its make: the boards of the gable roof,
    // the cornices, the moon's edge of light down the right-hand corners,
    // the stone plinth it stands on, and moss where the whitewash meets it.
    const double x = 300, base = 284, s = 1.42;
    QPainterPath gable = poly({{x - 50 * s, base - 70 * s}, {x, base - 92 * s}, {x + 50 * s, base - 70 * s}});
    QPainterPath tower;
    tower.addRect(QRectF(x - 16 * s, base - 122 * s, 32 * s, 56 * s));
    c.p.save();
    c.p.setClipPath(gable.subtracted(tower));
    c.p.setPen(QPen(QColor(90, 92, 104, 150), 1.0));
    for (int k = 1; k < 8; ++k) {   // the roof's boards, running down the slope
        const double t = k / 8.0;
        c.p.drawLine(QPointF(x - 50 * s * t, base - 92 * s + 22 * s * t), QPointF(x - 50 * s * t + 6, base - 70 * s));
        c.p.drawLine(QPointF(x + 50 * s * t, base - 92 * s + 22 * s * t), QPointF(x + 50 * s * t - 6, base - 70 * s));
    }
    c.p.restore();
    c.p.setPen(QPen(QColor(226, 228, 236, 200), 1.6, Qt::SolidLine, Qt::RoundCap));   // the moonlit edges
    c.p.drawLine(QPointF(x + 16 * s, base - 92 * s + 22 * s * 0.32), QPointF(x + 50 * s, base - 70 * s));
    c.p.drawLine(QPointF(x + 45 * s - 1, base - 70 * s + 2), QPointF(x + 45 * s - 1, base - 8));
    c.p.drawLine(QPointF(x + 16 * s - 1, base - 120 * s), QPointF(x + 16 * s - 1, base - 93 * s + 6));
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(QColor(150, 150, 160));   // the cornice under the gable and round the tower
    c.p.drawRect(QRectF(x - 50 * s, base - 70 * s, 100 * s, 3));
    c.p.drawRect(QRectF(x - 18 * s, base - 122 * s, 36 * s, 3));
    c.p.setBrush(QColor(30, 32, 44, 120));   // the cornices' shadows on the wall
    c.p.drawRect(QRectF(x - 45 * s, base - 70 * s + 3, 90 * s, 3));
    c.p.drawRect(QRectF(x - 16 * s, base - 122 * s + 3, 32 * s, 3));
    // The plinth of rough stones, and the moss over it.
    for (int i = 0; i < 12; ++i) {
        const double bx = x - 46 * s + i * 7.8 * s;
        if (bx + 7.8 * s > x - 13 * s && bx < x + 13 * s)   // the door's threshold
            continue;
        c.p.setBrush(QColor(112 + (i % 3) * 10, 114 + (i % 3) * 10, 122 + (i % 2) * 6));
        c.p.drawRoundedRect(QRectF(bx + 1, base - 9, 7.8 * s - 2, 9), 2, 2);
    }
    c.p.setBrush(QColor(40, 58, 34, 90));
    for (int i = 0; i < 14; ++i) {
        const double mx = x - 44 * s + i * 6.8 * s;
        if (std::abs(mx - x) > 16 * s)
            c.p.drawEllipse(QPointF(mx, base - 9.5), 3 + (i % 3), 1.4);
    }
    QLinearGradient plinthShade(x - 46 * s, 0, x + 46 * s, 0);
    plinthShade.setColorAt(0, QColor(6, 8, 24, 140));
    plinthShade.setColorAt(1, QColor(6, 8, 24, 0));
    c.p.fillRect(QRectF(x - 46 * s, base - 12, 33 * s, 12), plinthShade);
    c.p.fillRect(QRectF(x + 13 * s, base - 12, 33 * s, 12), plinthShade);
    art::deadTree(c.p, QPointF(60, 296), 190, QColor(8, 8, 10), c.seed());
}

} // namespace media::pic
