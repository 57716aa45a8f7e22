// The ending: the first sun in the throne room.
#include "Painters.h"

namespace media::pic {

namespace {

// The count's book, open at the spell and held up in your left hand: dark
// leather boards with a gilt border, the pages bowed up from the gutter, the
// old hand's lines and its red signs; the thumb laid across the near page.
void heldBook(Ctx& c, QPointF mid)
{
    c.p.save();
    c.p.translate(mid);
    c.p.rotate(-8);
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(QColor(52, 28, 22));
    c.p.drawPath(poly({{-104, -40}, {104, -46}, {118, 44}, {-112, 52}}));
    c.p.setPen(QPen(QColor(170, 130, 60, 200), 1.2));
    c.p.setBrush(Qt::NoBrush);
    c.p.drawPath(poly({{-100, -36}, {100, -42}, {113, 40}, {-107, 48}}));
    c.p.setPen(Qt::NoPen);
    for (int sg = -1; sg <= 1; sg += 2) {
        QPainterPath page;
        page.moveTo(sg * 2, -30);
        page.cubicTo(sg * 30, -46, sg * 64, -44, sg * 96, -40);
        page.lineTo(sg * 106, 40 + (sg < 0 ? 6 : 0));
        page.cubicTo(sg * 70, 36, sg * 30, 36, sg * 2, 44);
        page.closeSubpath();
        QLinearGradient pg(0, 0, sg * 100, 0);
        pg.setColorAt(0, QColor(140, 122, 92));
        pg.setColorAt(0.2, QColor(226, 210, 172));
        pg.setColorAt(1, QColor(204, 186, 148));
        c.p.setBrush(pg);
        c.p.drawPath(page);
        for (int i = 0; i < 8; ++i) {   // the lines of the old hand
            const double y = -26 + i * 8;
            c.p.setPen(QPen(QColor(50, 34, 28, 190), 1.1));
            double x = 12;
            while (x < 84) {
                const double w = c.r(4, 13);
                c.p.drawLine(QPointF(sg * x, y - (1 - x / 100) * 4), QPointF(sg * (x + w), y - (1 - (x + w) / 100) * 4));
                x += w + 3;
            }
        }
        c.p.setPen(QPen(QColor(160, 30, 24), 1.6));   // the red sign at the spell's head
        c.p.drawEllipse(QPointF(sg * 48, -34), 3.2, 3.2);
        c.p.drawLine(QPointF(sg * 40, -34), QPointF(sg * 56, -34));
        c.p.setPen(Qt::NoPen);
    }
    c.p.setBrush(QColor(0, 0, 0, 90));   // the gutter's shadow
    c.p.drawRect(QRectF(-3, -30, 6, 74));
    // The fingers under the board, their tips round its edge; the thumb on the page.
    const QColor skin = art::kHeroSkin;
    c.p.setPen(QPen(skin.darker(170), 0.9));
    c.p.setBrush(skin.darker(112));
    for (int i = 0; i < 3; ++i)
        c.p.drawRoundedRect(QRectF(-116 + i * 2, -6 + i * 12, 14, 10), 5, 5);
    c.p.setBrush(skin);
    QPainterPath thumb;
    thumb.moveTo(-112, 22);
    thumb.cubicTo(-100, 12, -82, 8, -70, 12);
    thumb.cubicTo(-64, 16, -66, 22, -74, 22);
    thumb.cubicTo(-86, 24, -98, 30, -106, 36);
    thumb.closeSubpath();
    c.p.drawPath(thumb);
    c.p.setBrush(skin.lighter(118));
    c.p.drawEllipse(QPointF(-72, 16), 3.6, 2.8);
    c.p.restore();
}

} // namespace

// Dawn in the throne room: through its tall windows on the east the sun is
// coming up over the hills, and below, in the village, the windows light one
// by one round the white church; the first rays fall slanting across the hall
// and the empty throne, dust turning in the light. In the front, your own
// hands in the dark sleeves of your coat: the left holds the count's book
// open at the spell, read to its first line; the right, cupped, holds the
// handful of grey ash that is all that is left of him, a scrap of his red
// lining in it, the ash sifting out between the fingers in the sun.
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
    // Dust turning in the light.
    for (int i = 0; i < 90; ++i) {
        c.p.setBrush(QColor(255, 230, 180, c.ri(60, 180)));
        c.p.drawEllipse(QPointF(c.r(200, 700), c.r(60, 290)), 0.9, 0.9);
    }
    darkAround(c, QPointF(520, 180), 700, 130);
    const QColor sun(255, 214, 150, 200);
    // The left hand with the book, from the bottom left corner.
    art::heroSleeve(c.p, QPointF(-30, 330), QPointF(96, 262), 90, 48, sun, false);
    heldBook(c, QPointF(150, 238));
    // The right hand, cupped, with the ash.
    const QPointF wrist(572, 244);
    const double angle = 198, len = 156;
    art::heroSleeve(c.p, QPointF(740, 316), wrist, 110, 62, QColor(255, 214, 150, 110), true);
    art::heroHand(c.p, wrist, angle, len, art::HeroHand::Cupped, true, QColor(255, 220, 160));
    QTransform hand;
    hand.translate(wrist.x(), wrist.y());
    hand.rotate(angle);
    hand.scale(len / 100, len / 100);
    const QPointF heap = hand.map(QPointF(28, -1)), edge = hand.map(QPointF(44, 22));
    c.p.setPen(Qt::NoPen);
    // A low, dull heap in the hollow of the palm, the palm's rim round it.
    QPainterPath mound;
    mound.moveTo(heap + QPointF(-32, 5));
    for (int k = 1; k <= 12; ++k) {
        const double a = M_PI + k * M_PI / 12;
        mound.lineTo(heap + QPointF(std::cos(a) * 32 * c.r(0.88, 1.04), std::sin(a) * 20 * c.r(0.75, 1.05) + 5));
    }
    mound.cubicTo(heap + QPointF(20, 18), heap + QPointF(-16, 18), heap + QPointF(-32, 5));
    QLinearGradient ash(heap + QPointF(0, -12), heap + QPointF(0, 12));
    ash.setColorAt(0, QColor(168, 164, 156));
    ash.setColorAt(1, QColor(104, 100, 96));
    c.p.setBrush(ash);
    c.p.drawPath(mound);
    for (int i = 0; i < 90; ++i) {   // its grain: flakes dark and light
        c.p.setBrush(c.ri(0, 4) ? QColor(196, 192, 184, 140) : QColor(80, 76, 72, 130));
        const QPointF q = heap + QPointF(c.r(-30, 30), c.r(-14, 14));
        if (mound.contains(q))
            c.p.drawEllipse(q, c.r(0.6, 1.5), c.r(0.5, 1.1));
    }
    c.p.setBrush(QColor(140, 22, 30));   // a scrap of the red lining
    c.p.drawPath(poly({heap + QPointF(4, -3), heap + QPointF(13, -7), heap + QPointF(15, -1), heap + QPointF(6, 2)}));
    for (int i = 0; i < 60; ++i) {   // sifting out between the fingers, down in the sun
        const double t = c.r(0, 1);
        const QPointF q = edge + QPointF(c.r(-6, 6) + t * 10, t * 60);
        c.p.setBrush(QColor(200, 194, 184, int(200 * (1 - t))));
        c.p.drawEllipse(q, 0.9, 0.9);
    }
    for (int i = 0; i < 40; ++i) {   // a breath of it lifted in the light
        const double t = c.r(0, 1);
        c.p.setBrush(QColor(210, 204, 194, int(120 * (1 - t))));
        c.p.drawEllipse(heap + QPointF(c.r(-20, 20) - t * 50, -14 - t * 70), 1.0, 1.0);
    }
}

} // namespace media::pic
