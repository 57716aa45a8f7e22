// The top of the corner tower: the bell whose letters run backwards.
#include "Painters.h"

#include <QFont>

namespace media::pic {

namespace {

// A loophole: a narrow slit in the thick wall, its splayed sides catching the
// light; what is outside is painted by `outside`, clipped to the slit.
template <typename Outside>
void loophole(Ctx& c, QRectF slit, QColor stone, Outside outside)
{
    c.p.setBrush(stone.darker(140));
    c.p.drawPath(poly({slit.topLeft() + QPointF(-16, -14), slit.topRight() + QPointF(16, -14),
                       slit.bottomRight() + QPointF(16, 14), slit.bottomLeft() + QPointF(-16, 14)}));
    c.p.setBrush(stone.darker(190));
    c.p.drawPath(poly({slit.topLeft() + QPointF(-16, -14), slit.topLeft(), slit.bottomLeft(), slit.bottomLeft() + QPointF(-16, 14)}));
    c.p.save();
    c.p.setClipRect(slit);
    outside(slit);
    c.p.restore();
}

} // namespace

// The top of the tower before dawn: the great bell, green with age, hanging
// from its oak beam, the wind droning in it; round its rim run letters cut in
// mirror writing; through the loopholes on the right the strip of dawn in the
// east warms one side of the bronze, and in the one on the left the moon is
// setting in the west; the two stairs going down through the floor.
void drawTower(Ctx& c)
{
    const QColor stone(70, 66, 72);
    roughStone(c, QRectF(0, 0, W, 250), stone, 18);
    auto dawn = [&](QRectF r) {
        QLinearGradient g(0, r.top(), 0, r.bottom());
        g.setColorAt(0, QColor(30, 34, 70));
        g.setColorAt(0.55, QColor(110, 80, 110));
        g.setColorAt(0.75, QColor(240, 150, 100));
        g.setColorAt(1, QColor(60, 50, 60));
        c.p.fillRect(r, g);
    };
    auto west = [&](QRectF r) {
        art::sky(c.p, r, QColor(10, 12, 30), QColor(24, 26, 50), QColor(40, 40, 60));
        c.p.save();   // the setting moon, as the slit looks out to the west
        c.p.translate(r.center());
        c.p.scale(r.width() * 4.0 / W, r.width() * 4.0 / W);
        c.p.translate(-W / 2.0, -H / 2.0);
        nightMoon(c, Hour::BeforeDawn, {250, 250, 40}, 2.6);
        c.p.restore();
    };
    loophole(c, QRectF(80, 70, 26, 130), stone, west);
    loophole(c, QRectF(560, 60, 26, 140), stone, dawn);
    loophole(c, QRectF(640, 70, 22, 120), stone, dawn);
    // The floor of planks and the two stair holes in it.
    c.p.fillRect(QRectF(0, 250, W, H - 250), QColor(60, 44, 30));
    roughWood(c, QRectF(0, 250, W, H - 250), QColor(76, 56, 36), 9);
    c.p.setBrush(QColor(8, 6, 6));
    c.p.drawPath(poly({{40, 296}, {70, 262}, {190, 262}, {180, 296}}));   // the straight stair to the chapel
    for (int i = 0; i < 3; ++i)
        c.p.fillRect(QRectF(74 - i * 8, 266 + i * 10, 110, 3), QColor(90, 70, 50).darker(100 + i * 40));
    c.p.drawEllipse(QRectF(520, 262, 130, 30));   // the winding one to the library
    c.p.setBrush(QColor(80, 64, 50));
    c.p.drawPath(poly({{585, 277}, {650, 272}, {640, 282}}));
    c.p.setBrush(QColor(40, 34, 30));
    c.p.drawEllipse(QPointF(585, 277), 5, 3);
    // The beam across the top, with its iron straps.
    c.p.fillRect(QRectF(150, 10, 404, 24), QColor(56, 38, 24));
    roughWood(c, QRectF(150, 10, 404, 24), QColor(66, 44, 26), 8);
    for (double x : {320.0, 384.0})
        c.p.fillRect(QRectF(x - 4, 8, 8, 30), QColor(30, 28, 30));
    c.p.fillRect(QRectF(342, 30, 20, 30), QColor(30, 26, 24));   // the crown and its yoke
    // The bell: green bronze, lit warm on the east side, cool on the west.
    QPainterPath bell;
    bell.moveTo(250, 232);
    bell.cubicTo(268, 214, 282, 120, 292, 88);
    bell.cubicTo(300, 60, 404, 60, 412, 88);
    bell.cubicTo(422, 120, 436, 214, 454, 232);
    bell.quadTo(352, 244, 250, 232);
    bell.closeSubpath();
    QLinearGradient bronze(250, 0, 454, 0);
    bronze.setColorAt(0, QColor(22, 40, 36));
    bronze.setColorAt(0.35, QColor(56, 96, 80));
    bronze.setColorAt(0.7, QColor(90, 120, 96));
    bronze.setColorAt(0.88, QColor(190, 140, 100));   // the dawn on it
    bronze.setColorAt(1, QColor(40, 40, 34));
    c.p.setBrush(bronze);
    c.p.drawPath(bell);
    c.p.save();
    c.p.setClipPath(bell);
    for (int i = 0; i < 90; ++i) {   // patches of verdigris and old bronze showing through
        c.p.setBrush(c.ri(0, 2) ? QColor(120, 170, 140, 60) : QColor(120, 90, 50, 60));
        c.p.drawEllipse(QPointF(c.r(250, 454), c.r(70, 236)), c.r(2, 9), c.r(1.5, 6));
    }
    // The mouldings round the waist and the lip.
    for (double y : {112.0, 196.0, 222.0}) {
        c.p.fillRect(QRectF(240, y, 230, 3), QColor(20, 34, 30, 180));
        c.p.fillRect(QRectF(240, y + 3, 230, 1.5), QColor(170, 190, 160, 90));
    }
    // The letters round the rim, cut in mirror writing.
    const QFont f = art::serifFace(15, true, false);
    QPainterPath text;
    text.addText(0, 0, f, QStringLiteral("КТО ЧИТАЕТ ВСПЯТЬ, ТОТ И НОЧЬ ОБРАЩАЕТ ВСПЯТЬ"));
    const QRectF tb = text.boundingRect();
    QTransform mirror;
    mirror.translate(352, 214);
    mirror.scale(-170 / tb.width(), 1.0);
    mirror.translate(-tb.center().x(), -tb.center().y());
    const QPainterPath cut = mirror.map(text);
    c.p.setBrush(QColor(160, 180, 140, 120));
    c.p.drawPath(cut.translated(0.8, 0.8));
    c.p.setBrush(QColor(14, 24, 20));
    c.p.drawPath(cut);
    c.p.restore();
    // The clapper's end showing under the lip.
    c.p.setBrush(QColor(30, 34, 30));
    c.p.drawEllipse(QPointF(360, 240), 10, 8);
    // The light: dark round the walls, the dawn's shaft from the east slits.
    darkAround(c, QPointF(420, 150), 560, 170);
    flameLight(c, QPointF(580, 130), 300, QColor(70, 40, 30));
    // The wind droning: streaks through the slits.
    c.p.setPen(QPen(QColor(200, 190, 200, 40), 1));
    for (int i = 0; i < 16; ++i) {
        const double y = c.r(70, 200), x = c.r(440, 560);
        c.p.drawLine(QPointF(x, y), QPointF(x - c.r(40, 90), y + c.r(-3, 3)));
    }
    c.p.setPen(Qt::NoPen);
}

} // namespace media::pic
