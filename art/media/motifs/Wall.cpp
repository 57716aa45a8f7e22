// The castle wall before dawn, and the gorge its outer side drops into.
#include "Painters.h"

namespace media::pic {

namespace {

// Ivy hanging down a face from `top`, `len` long, its leaves in pairs.
void ivy(Ctx& c, QPointF top, double len, double sway, QColor leaf, double thick = 1.2)
{
    QPainterPath stem(top);
    const QPointF end = top + QPointF(sway, len);
    stem.cubicTo(top + QPointF(sway * 0.2 + 6, len * 0.3), top + QPointF(sway * 0.8 - 6, len * 0.7), end);
    c.p.setBrush(Qt::NoBrush);
    c.p.setPen(QPen(leaf.darker(170), thick));
    c.p.drawPath(stem);
    c.p.setPen(Qt::NoPen);
    for (double t = 0.05; t < 1.0; t += c.r(0.05, 0.1)) {
        const QPointF q = stem.pointAtPercent(t);
        const double sz = c.r(2.5, 5) * (1.1 - t * 0.4);
        c.p.setBrush(leaf.darker(c.ri(90, 150)));
        c.p.drawEllipse(q + QPointF(c.ri(0, 1) ? sz : -sz, 0), sz, sz * 0.7);
    }
}

} // namespace

// The wall walk before dawn, the wind tearing at the ivy, looking south down
// the valley: on the right, in the west, the full moon setting, big and
// yellow, half sunk behind the hills over the dead village; the black forest
// and the grey swamp under its mist in the middle; on the left, in the east,
// the sky just paling, a cold rose light low over the hills, its first grey
// on the stones turned to it. On the left the wall's outer face drops sheer
// into the gorge, the old ivy hanging down it dry, its dead leaves brown; a
// little way along the top stands the corner tower.
void drawWall(Ctx& c)
{
    art::sky(c.p, QRectF(0, 0, W, H), QColor(14, 16, 36), QColor(36, 38, 66), QColor(80, 74, 92));
    art::stars(c.p, QRectF(0, 0, W, H * 0.45), 60, c.seed(), 1.3);
    // The east paling: a cold rose and grey light low on the left, reaching up.
    QRadialGradient dawn(QPointF(0, 170), 460);
    dawn.setColorAt(0, QColor(250, 190, 150, 240));
    dawn.setColorAt(0.2, QColor(200, 140, 150, 170));
    dawn.setColorAt(0.5, QColor(110, 100, 140, 80));
    dawn.setColorAt(1, QColor(100, 96, 130, 0));
    c.p.fillRect(QRectF(0, 0, W, 180), dawn);
    const Facing south{180, 194, 170};
    const MoonSpot m = nightMoon(c, Hour::BeforeDawn, south, 3.0);
    art::clouds(c.p, QRectF(60, 40, 600, 50), 4, c.seed(), QColor(90, 90, 120, 60));
    // The valley, far to near: the hills over which the moon sinks, the forest,
    // the swamp, the village under the moon.
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(QColor(30, 30, 44));
    c.p.drawPath(art::hills(-10, W + 10, 168, 8, H + 10, c.seed(), 6));
    c.p.setPen(QPen(QColor(230, 180, 150, 120), 1.2));   // the dawn on the eastern hills' line
    c.p.drawLine(QPointF(0, 166), QPointF(220, 167));
    c.p.setPen(Qt::NoPen);
    haze(c, 170, 14, 60, QColor(150, 150, 160));
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(QColor(20, 22, 30));
    c.p.drawPath(art::hills(-10, W + 10, 182, 6, H + 10, c.seed(), 5));
    for (int i = 0; i < 60; ++i)
        firTree(c, c.r(250, 470), c.r(182, 198), c.r(12, 24), QColor(10, 14, 16));
    c.p.setBrush(QColor(70, 76, 82));
    c.p.drawEllipse(QRectF(380, 192, 150, 11));   // the swamp, grey in the moonlight
    art::fog(c.p, QRectF(350, 184, 220, 24), QColor(150, 156, 160, 90), c.seed());
    art::village(c.p, 540, 700, 206, 0.42, QColor(34, 32, 40), QColor(20, 20, 26), c.seed());
    church(c, 612, 206, 0.14, QColor(110, 106, 110));
    glow(c, QPointF(m.at.x(), 184), 60, QColor(230, 200, 140, 40));   // the moon's light on the mist under it
    // The corner tower along the wall's top, its face to the east catching the grey.
    const double tx = 196;
    QLinearGradient tower(tx, 0, tx + 84, 0);
    tower.setColorAt(0, QColor(92, 84, 94));
    tower.setColorAt(1, QColor(26, 26, 32));
    c.p.save();
    c.p.setClipRect(QRectF(tx, 40, 84, 200));
    roughStone(c, QRectF(tx, 40, 84, 200), QColor(60, 58, 66), 12);
    c.p.fillRect(QRectF(tx, 40, 84, 200), tower);
    c.p.restore();
    c.p.setBrush(QColor(30, 26, 32));
    c.p.drawPath(poly({{tx - 8, 44}, {tx + 42, -6}, {tx + 92, 44}}));
    c.p.setPen(QPen(QColor(220, 170, 160, 120), 1.4));   // the dawn on the roof's edge
    c.p.drawLine(QPointF(tx - 8, 44), QPointF(tx + 42, -6));
    c.p.setPen(Qt::NoPen);
    arch(c, QRectF(tx + 30, 74, 14, 26), QColor(12, 10, 12));   // a loophole
    arch(c, QRectF(tx + 24, 152, 36, 84), QColor(10, 8, 8));   // the tower's door
    // The wall's outer face on the left, falling away into the gorge's dark.
    QLinearGradient face(0, 170, 0, H);
    face.setColorAt(0, QColor(86, 78, 86));
    face.setColorAt(1, QColor(6, 6, 8));
    QPainterPath drop = poly({{-10, 176}, {160, 186}, {150, H + 10}, {-10, H + 10}});
    c.p.setBrush(face);
    c.p.drawPath(drop);
    c.p.save();
    c.p.setClipPath(drop);
    roughStone(c, QRectF(0, 176, 180, 130), QColor(70, 68, 74), 12);
    c.p.setClipPath(drop);   // the stones' own clip replaced the face's
    c.p.fillRect(QRectF(0, 110, 180, 200), face);
    c.p.restore();
    for (int i = 0; i < 4; ++i) {   // its merlons
        const double x = 4 + i * 40, y = 176 + (x + 10) * 10 / 170;
        c.p.fillRect(QRectF(x, y - 16, 24, 17), QColor(60, 56, 64));
        c.p.fillRect(QRectF(x, y - 16, 24, 2), QColor(200, 160, 150));
    }
    for (int i = 0; i < 9; ++i)   // dry: grey-brown ropes, dead brown leaves
        ivy(c, QPointF(8 + i * 17, 180 + i * 1.2), c.r(90, 120), c.r(-10, 30), QColor(112, 74, 40), 3.2);
    // The parapet and its merlons, near, rough, their tops caught by the east.
    const QColor stone(62, 60, 68);
    c.p.fillRect(QRectF(150, 236, W - 150, H - 236), stone.darker(140));
    roughStone(c, QRectF(150, 236, W - 150, H - 236), stone.darker(110), 15);
    for (int x = 300; x < W; x += 92) {
        const QRectF mer(x, 200, 54, 40);
        c.p.fillRect(mer, stone);
        roughStone(c, mer, stone, 13);
        c.p.fillRect(QRectF(mer.left(), mer.top(), mer.width(), 2.5), QColor(170, 150, 156));
        c.p.fillRect(QRectF(mer.left(), mer.top(), 2.5, mer.height()), QColor(150, 130, 140, 140));
    }
    c.p.fillRect(QRectF(150, 236, W - 150, 2.5), QColor(150, 140, 150));
    // The wind: streaks, and torn leaves of ivy blown across.
    c.p.setPen(QPen(QColor(190, 190, 210, 40), 1));
    for (int i = 0; i < 24; ++i) {
        const double x = c.r(0, W), y = c.r(20, 230);
        c.p.drawLine(QPointF(x, y), QPointF(x + c.r(30, 80), y + c.r(-4, 2)));
    }
    c.p.setPen(Qt::NoPen);
    for (int i = 0; i < 8; ++i) {
        c.p.setBrush(QColor(120, 80, 42));
        c.p.drawEllipse(QPointF(c.r(170, 560), c.r(206, 232)), 3, 2);
    }
}

// The gorge behind the castle: a stream among boulders at the bottom, the
// castle's wall far up on the left on its cliff, the moon low in the west in
// the gorge's mouth, the dry ivy torn down with you lying on the stones, ravens
// waiting on the rocks.
void drawGorge(Ctx& c)
{
    const Facing west{252, 212, 90};
    art::sky(c.p, QRectF(0, 0, W, H), QColor(30, 34, 62), QColor(60, 62, 90), QColor(104, 98, 114));
    art::stars(c.p, QRectF(0, 0, W, H * 0.4), 24, c.seed(), 1.3);   // paling towards dawn
    nightMoon(c, Hour::BeforeDawn, west, 3.2);
    const MoonSpot m = moonSpot(Hour::BeforeDawn, west);
    // The cliffs: the castle's on the left rising out of sight, the far one on the right.
    const QPainterPath left = poly({{-10, -10}, {210, -10}, {236, 70}, {280, 150}, {300, 230}, {250, H + 10}, {-10, H + 10}});
    const QPainterPath right = poly({{W + 10, -10}, {540, -10}, {500, 80}, {470, 170}, {440, 230}, {520, H + 10}, {W + 10, H + 10}});
    for (const QPainterPath& cliff : {left, right})
        rockFace(c, cliff, QColor(30, 30, 36), QColor(34, 34, 40), 90, 10, 28);
    // The castle wall on top of the left cliff, its merlons black on the sky.
    c.p.setBrush(QColor(14, 14, 18));
    c.p.drawRect(QRectF(60, 0, 170, 26));
    for (double x = 60; x < 230; x += 24)
        c.p.drawRect(QRectF(x, -4, 14, 8));
    for (int i = 0; i < 6; ++i)
        ivy(c, QPointF(80 + i * 26, 24), c.r(80, 180), c.r(10, 50), QColor(56, 42, 28));
    // The stream at the bottom catching the moon, among boulders.
    c.p.setBrush(QColor(16, 18, 24));
    c.p.drawPath(poly({{200, H}, {520, H}, {430, 232}, {300, 232}}));
    c.p.setBrush(QColor(40, 50, 70));
    c.p.drawPath(poly({{300, H}, {420, H}, {380, 236}, {340, 236}}));
    for (int i = 0; i < 16; ++i) {
        const double y = c.r(238, 292);
        c.p.fillRect(QRectF(m.at.x() - 40 + c.r(-20, 20) * (y - 230) / 60, y, c.r(8, 30), 1.2), QColor(230, 210, 160, 110));
    }
    for (const QRectF& b : {QRectF(170, 240, 90, 50), QRectF(420, 250, 110, 46), QRectF(300, 266, 60, 30), QRectF(560, 230, 80, 40)}) {
        QRadialGradient g(b.center() + QPointF(b.width() * 0.2, -b.height() * 0.3), b.width());
        g.setColorAt(0, QColor(90, 92, 104));
        g.setColorAt(1, QColor(24, 24, 30));
        c.p.setBrush(g);
        c.p.drawEllipse(b);
    }
    // The dry ivy torn down, lying in a heap across the stones.
    for (int i = 0; i < 7; ++i) {
        c.p.save();
        c.p.translate(150 + i * 22, 262);
        c.p.rotate(-70 + i * 8);
        ivy(c, QPointF(0, 0), 90, 20, QColor(64, 46, 30));
        c.p.restore();
    }
    // Ravens waiting on the rocks.
    raven(c, 470, 244, 30, QColor(6, 6, 8));
    raven(c, 590, 224, 26, QColor(8, 8, 10));
    raven(c, 236, 236, 24, QColor(6, 6, 8));
    haze(c, 230, 30, 40, QColor(120, 120, 140));
    darkAround(c, m.at, 700, 120);
}

} // namespace media::pic
