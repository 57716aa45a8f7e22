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

// The crypt's lower level: the last keeper's skeleton in its niche holding
// the key out, a candle, the low mouth of the passage to the castle.
void drawCryptdeep(Ctx& c)
{
    stoneWall(c, QRectF(0, 0, W, 240), QColor(46, 46, 50));
    arch(c, QRectF(250, 60, 150, 180), QColor(14, 12, 12));
    // Beyond the niche the narrow passage opens, low and black.
    arch(c, QRectF(560, 150, 56, 92), QColor(22, 20, 22));
    arch(c, QRectF(566, 158, 44, 84), QColor(6, 6, 8));
    floorBand(c, 240, QColor(36, 36, 40));
    // The keeper sits on the ledge of his niche, his right arm held out
    // towards the passage with the key hanging from the bony fingers.
    const QColor bone(206, 200, 182);
    c.p.fillRect(QRectF(250, 196, 150, 12), QColor(54, 54, 60));   // the ledge
    c.p.setBrush(bone);
    c.p.drawEllipse(QPointF(318, 112), 15, 18);
    c.p.drawRoundedRect(QRectF(309, 120, 18, 12), 4, 4);   // the jaw
    c.p.setBrush(QColor(14, 12, 12));
    c.p.drawEllipse(QPointF(312, 110), 4, 5);
    c.p.drawEllipse(QPointF(324, 110), 4, 5);
    c.p.drawPath(poly({{318, 116}, {315.5, 121}, {320.5, 121}}));
    c.p.setPen(QPen(bone, 4, Qt::SolidLine, Qt::RoundCap));
    c.p.drawLine(QPointF(318, 132), QPointF(316, 194));   // the spine
    for (int i = 0; i < 5; ++i)
        c.p.drawArc(QRectF(300 + i * 0.5, 140 + i * 9, 36 - i, 14), 20 * 16, 140 * 16);
    c.p.drawLine(QPointF(300, 140), QPointF(336, 140));   // the shoulders
    c.p.drawEllipse(QRectF(302, 184, 28, 12));              // the pelvis
    c.p.drawLine(QPointF(322, 194), QPointF(372, 198));   // the thighs out over the ledge
    c.p.drawLine(QPointF(310, 194), QPointF(362, 204));
    c.p.drawLine(QPointF(372, 198), QPointF(376, 246));   // the shins hanging down
    c.p.drawLine(QPointF(362, 204), QPointF(360, 248));
    c.p.drawLine(QPointF(300, 140), QPointF(294, 178));   // the left arm in the lap
    c.p.drawLine(QPointF(294, 178), QPointF(318, 192));
    c.p.drawLine(QPointF(336, 140), QPointF(392, 150));   // the right arm held out
    c.p.drawLine(QPointF(392, 150), QPointF(450, 146));
    c.p.setPen(QPen(bone, 2, Qt::SolidLine, Qt::RoundCap));
    for (int f = 0; f < 4; ++f)
        c.p.drawLine(QPointF(452, 146), QPointF(462 + f * 1.5, 142 + f * 4));
    c.p.setPen(Qt::NoPen);
    // The heavy forged key hanging from the outstretched hand, its round bow
    // cast with the count's crest: a wolf with the moon in its jaws.
    glow(c, QPointF(462, 172), 48, QColor(200, 220, 255, 70));
    const QColor iron(104, 104, 116);
    c.p.setBrush(iron);
    c.p.drawEllipse(QPointF(462, 160), 13, 13);
    c.p.fillRect(QRectF(459, 172, 6, 42), iron);
    c.p.fillRect(QRectF(465, 198, 11, 7), iron);
    c.p.fillRect(QRectF(465, 208, 8, 5), iron);
    c.p.setBrush(QColor(40, 40, 48));
    c.p.drawEllipse(QPointF(462, 160), 10, 10);
    c.p.setBrush(QColor(150, 150, 160));
    c.p.drawPath(place(wolfShape(), 456, 168, 16));
    c.p.setBrush(QColor(220, 216, 190));
    c.p.drawEllipse(QPointF(456 + 0.72 * 16, 168 - 0.73 * 16), 2.2, 2.2);
    // In the other hand, resting on the knee, the smaller key with a cross on its bow.
    c.p.setBrush(Qt::NoBrush);
    c.p.setPen(QPen(QColor(140, 140, 150), 2.2));
    c.p.drawEllipse(QPointF(330, 196), 6, 6);
    c.p.setPen(Qt::NoPen);
    cross(c, 330, 201, 10, QColor(170, 170, 180), 0);
    c.p.fillRect(QRectF(336, 195, 22, 2.4), QColor(140, 140, 150));
    c.p.fillRect(QRectF(352, 197, 3, 5), QColor(140, 140, 150));
    candle(c, 120, 250, 24);
    // The candle's small warm light and the key's cold gleam; the rest dark.
    darkAround(c, QPointF(300, 200), 600, 170);
    flameLight(c, QPointF(120, 220), 220, QColor(110, 70, 30));
}

} // namespace media::pic
