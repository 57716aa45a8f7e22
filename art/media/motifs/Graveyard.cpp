// The old graveyard behind the church, with the keepers' crypt.
#include "Painters.h"

namespace media::pic {

namespace {

// An old wooden grave cross with the slanting foot bar and a little gable over
// it, leaning by `tilt`; its edge towards the moon caught pale.
void graveCross(Ctx& c, double x, double base, double h, double tilt, QColor wood)
{
    c.p.save();
    c.p.translate(x, base);
    c.p.rotate(tilt);
    const double w = h * 0.1;
    c.p.setBrush(wood);
    c.p.drawRect(QRectF(-w / 2, -h, w, h));
    c.p.drawRect(QRectF(-h * 0.28, -h * 0.76, h * 0.56, w));
    c.p.drawRect(QRectF(-h * 0.16, -h * 0.9, h * 0.32, w * 0.8));
    c.p.drawPath(poly({{-h * 0.2, -h * 0.3}, {h * 0.2, -h * 0.4}, {h * 0.2, -h * 0.4 + w}, {-h * 0.2, -h * 0.3 + w}}));
    c.p.drawPath(poly({{-h * 0.14, -h * 0.98}, {0, -h * 1.08}, {h * 0.14, -h * 0.98}}));   // the little roof
    c.p.setBrush(QColor(150, 156, 170, 80));   // moonlight on the left edges
    c.p.drawRect(QRectF(-w / 2, -h, w * 0.3, h));
    c.p.drawRect(QRectF(-h * 0.28, -h * 0.76, h * 0.56, w * 0.3));
    c.p.restore();
}

// A clump of nettles: jagged leaves on stalks, up to `h` tall.
void nettles(Ctx& c, double x, double base, double h, QColor col)
{
    for (int i = 0; i < 7; ++i) {
        const double sx = x + c.r(-h * 0.3, h * 0.3), top = base - h * c.r(0.6, 1.0);
        c.p.setPen(QPen(col, 1.2));
        c.p.drawLine(QPointF(sx, base), QPointF(sx + c.r(-3, 3), top));
        c.p.setPen(Qt::NoPen);
        c.p.setBrush(col);
        for (double y = top; y < base - 4; y += c.r(6, 10)) {
            const double side = c.ri(0, 1) ? 1 : -1, len = c.r(5, 10);
            c.p.drawPath(poly({{sx, y}, {sx + side * len * 0.5, y - 3}, {sx + side * len, y + 1}, {sx + side * len * 0.6, y + 2},
                               {sx + side * len * 0.8, y + 4}, {sx, y + 3}}));
        }
    }
}

} // namespace

// The old graveyard at midnight, the moon high in the south over the forest
// that has closed in all round; nettles waist-high, old crosses leaning every
// way, graves broken open from inside with the earth thrown out; in the far
// corner the keepers' stone crypt, two keys crossed on its pediment, its grate
// swung open and frost glittering on the steps going down.
void drawGraveyard(Ctx& c)
{
    art::sky(c.p, QRectF(0, 0, W, H), QColor(8, 10, 26), QColor(24, 28, 54), QColor(54, 58, 80));
    art::stars(c.p, QRectF(0, 0, W, H * 0.5), 150, c.seed(), 1.3);
    nightMoon(c, Hour::Midnight, {196, 206, 100});
    // The forest closed round, tier behind tier.
    for (int i = 0; i < 40; ++i)
        firTree(c, c.r(-20, W + 20), c.r(196, 206), c.r(50, 110), QColor(14, 18, 20));
    for (int i = 0; i < 20; ++i)
        firTree(c, c.r(-20, W + 20), c.r(208, 214), c.r(70, 130), QColor(8, 12, 12));
    haze(c, 204, 14, 50, QColor(150, 160, 180));
    c.p.fillRect(QRectF(0, 210, W, H - 210), QColor(26, 30, 26));
    // The crypt in the far corner.
    const QColor st(96, 98, 106);
    const QRectF body(470, 134, 150, 98);
    c.p.fillRect(body, st);
    roughStone(c, body, st, 13);
    c.p.setBrush(st.darker(115));
    c.p.drawPath(poly({{458, 136}, {545, 92}, {632, 136}}));   // the pediment
    c.p.setBrush(st.lighter(115));
    c.p.drawPath(poly({{458, 136}, {545, 92}, {550, 95}, {466, 138}}));   // its moonlit edge
    c.p.fillRect(QRectF(458, 134, 174, 6), st.lighter(105));
    for (double x : {474.0, 600.0})   // the pilasters
        c.p.fillRect(QRectF(x, 140, 16, 92), st.lighter(108));
    // Two keys crossed in relief on the pediment.
    c.p.setPen(QPen(st.darker(160), 2.4, Qt::SolidLine, Qt::RoundCap));
    c.p.setBrush(Qt::NoBrush);
    for (int sgn = -1; sgn <= 1; sgn += 2) {
        const QPointF bow(545 - sgn * 16, 108), tip(545 + sgn * 16, 128);
        c.p.drawEllipse(bow, 3.6, 3.6);
        c.p.drawLine(bow + (tip - bow) * 0.15, tip);
        c.p.drawLine(tip, tip + QPointF(0, -4));
    }
    c.p.setPen(Qt::NoPen);
    // The doorway, black; the grate swung open on its hinges.
    const QRectF way(518, 164, 54, 68);
    arch(c, way.adjusted(-5, -5, 5, 0), st.darker(140));
    arch(c, way, QColor(4, 4, 6));
    c.p.setPen(QPen(QColor(34, 30, 30), 2.4));
    for (int i = 0; i < 5; ++i) {
        const double x0 = way.left() - 4 - i * 6;
        c.p.drawLine(QPointF(x0, way.top() + 10 + i * 2), QPointF(x0, way.bottom() + 4 + i));
    }
    c.p.drawLine(QPointF(way.left() - 4, way.top() + 16), QPointF(way.left() - 28, way.top() + 22));
    c.p.drawLine(QPointF(way.left() - 4, way.bottom() - 10), QPointF(way.left() - 28, way.bottom() - 4));
    c.p.setPen(Qt::NoPen);
    // The steps going down, white with frost.
    for (int i = 0; i < 4; ++i) {
        const QRectF step(way.left() + 4 + i * 3, way.bottom() - 6 - i * 7, way.width() - 8 - i * 6, 3);
        c.p.fillRect(step, QColor(200, 216, 236).darker(100 + i * 45));
    }
    for (int i = 0; i < 40; ++i) {
        c.p.setBrush(QColor(230, 240, 255, c.ri(80, 220)));
        c.p.drawEllipse(QPointF(c.r(way.left() - 10, way.right() + 10), c.r(way.bottom() - 30, way.bottom() + 12)), 0.8, 0.8);
    }
    glow(c, QPointF(545, way.bottom()), 40, QColor(190, 210, 240, 40));
    // The graves broken open from inside, the earth thrown out over the grass.
    for (const QPointF& g : {QPointF(140, 262), QPointF(330, 248), QPointF(410, 276)}) {
        c.p.setBrush(QColor(52, 40, 30));
        c.p.drawEllipse(g, 44, 9);
        c.p.setBrush(QColor(6, 5, 4));
        c.p.drawEllipse(g, 20, 4.5);
        for (int k = 0; k < 10; ++k) {
            c.p.setBrush(QColor(60, 46, 34));
            c.p.drawEllipse(g + QPointF(c.r(-60, 60), c.r(-8, 10)), c.r(2, 6), c.r(1, 3));
        }
    }
    // The crosses, far to near, leaning every way.
    struct Cr { double x, base, h, tilt; };
    const Cr crs[] = {{60, 232, 40, -8}, {210, 228, 36, 12}, {300, 230, 34, -14}, {400, 234, 38, 6}, {650, 236, 40, -10},
                      {110, 262, 64, 14}, {250, 270, 70, -18}, {380, 258, 56, 22}, {460, 282, 80, -6}, {30, 296, 100, 10},
                      {600, 296, 96, -16}};
    for (const Cr& k : crs)
        graveCross(c, k.x, k.base, k.h, k.tilt, QColor(44, 40, 38).darker(k.h > 60 ? 130 : 100));
    // Nettles waist-high over everything near.
    for (double x = 0; x < W; x += 46)
        nettles(c, x + c.r(-10, 10), 300, c.r(40, 80), QColor(30, 44, 30));
    art::fog(c.p, QRectF(0, 236, W, 40), QColor(160, 170, 190, 60), c.seed());
}

} // namespace media::pic
