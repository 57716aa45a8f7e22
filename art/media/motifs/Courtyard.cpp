// The courtyard by moonlight: the great hall's face set back across the black
// flags, its tall windows flickering cold blue behind their mullions; high
// above, the roofed gallery between the library's tower and the throne room's,
// a shadow passing one lit window; the gate on the left barred with a beam as
// thick as a log; the dry fountain in the middle throwing its long moon shadow;
// the stone stair climbing the wall on the right, the low cellar door.
#include "Painters.h"

namespace media::pic {

namespace {

// A buttress or tower edge caught by the moon on its right-hand side.
void moonEdge(Ctx& c, QRectF r, int alpha)
{
    QLinearGradient g(r.right() - 10, 0, r.right(), 0);
    g.setColorAt(0, QColor(130, 136, 170, 0));
    g.setColorAt(1, QColor(130, 136, 170, alpha));
    c.p.fillRect(QRectF(r.right() - 10, r.top(), 10, r.height()), g);
}

// The stair up the wall: each tread's nose lit by the moon, each riser dark,
// the parapet along its outer edge with a worn coping.
void stair(Ctx& c, QColor stone)
{
    const QPainterPath flank = poly({{548, 232}, {W, 110}, {W, 232}});
    c.p.setBrush(stone.darker(120));
    c.p.drawPath(flank);
    c.p.save();
    c.p.setClipPath(flank);
    for (double y = 120; y < 232; y += 11) {   // its courses of stone, roughly jointed
        c.p.fillRect(QRectF(548, y, W - 548, 1.2), stone.darker(170));
        for (double x = 548 + std::fmod(y * 1.7, 22); x < W; x += 22 + c.r(-4, 4))
            c.p.fillRect(QRectF(x, y, 1.2, 11), stone.darker(170));
    }
    c.p.restore();
    for (int i = 0; i < 10; ++i) {
        const double x = 548 + i * 16, y = 232 - i * 12;
        c.p.fillRect(QRectF(x, y - 12, 16, 12), QColor(22, 22, 28));            // the riser in shadow
        c.p.fillRect(QRectF(x, y - 12, 16, 3), QColor(126, 130, 156));          // the moonlit tread
        c.p.fillRect(QRectF(x + 14, y - 12, 2, 12), QColor(60, 62, 76));
    }
    c.p.setBrush(stone.darker(140));   // the parapet over the drop
    c.p.drawPath(poly({{540, 206}, {W, 84}, {W, 96}, {540, 218}}));
    c.p.setPen(QPen(QColor(140, 144, 170), 1.6));
    c.p.drawLine(QPointF(540, 206), QPointF(W, 84));
    c.p.setPen(Qt::NoPen);
}

} // namespace

void drawCourtyard(Ctx& c)
{
    art::sky(c.p, QRectF(0, 0, W, H), QColor(6, 8, 22), QColor(20, 24, 46), QColor(40, 44, 70));
    art::stars(c.p, QRectF(0, 0, W, H * 0.5), 130, c.seed(), 1.3);
    nightMoon(c, Hour::AfterMidnight, {170, 248, 90});
    c.p.setPen(Qt::NoPen);
    const QColor stone(34, 34, 42);
    // The hall's steep roof against the sky, behind the battlements.
    c.p.setBrush(QColor(18, 18, 26));
    c.p.drawPath(poly({{230, 70}, {300, 40}, {480, 40}, {556, 70}}));
    // The hall's face, set back: stone, buttresses, battlements.
    c.p.setBrush(stone);
    c.p.drawRect(QRectF(100, 80, 520, 150));
    for (double x = 100; x < 620; x += 22)
        c.p.drawRect(QRectF(x, 68, 13, 14));
    c.p.drawRect(QRectF(160, -2, 70, 232));   // the library's tower
    c.p.drawRect(QRectF(556, -2, 56, 232));   // the throne room's tower
    for (const QRectF& r : {QRectF(100, 80, 520, 150), QRectF(160, -2, 70, 232), QRectF(556, -2, 56, 232)})
        roughStone(c, r, stone.lighter(120), 13);
    for (const QRectF& r : {QRectF(160, -2, 70, 232), QRectF(556, -2, 56, 232)}) {
        moonEdge(c, r, 130);
        c.p.fillRect(QRectF(r.left(), r.top(), 6, r.height()), QColor(0, 0, 0, 90));
    }
    for (int i = 0; i < 4; ++i) {   // the buttresses between the windows, their shadows to the left
        const QRectF b(238 + i * 104, 96, 14, 134);
        c.p.fillRect(b.translated(-10, 0), QColor(0, 0, 0, 70));
        c.p.fillRect(b, stone.lighter(108));
        c.p.drawPath(poly({{b.left(), b.top()}, {b.right(), b.top()}, {b.center().x(), b.top() - 12}}));
        moonEdge(c, b, 110);
    }
    // The gallery across between the towers, carried on corbels, its shingled
    // roof catching the moon, its windows dimly lit.
    c.p.setBrush(QColor(44, 32, 24));
    c.p.drawRect(QRectF(230, 20, 326, 28));
    for (double x = 232; x < 556; x += 12)
        c.p.fillRect(QRectF(x, 20, 2, 28), QColor(30, 22, 16));
    c.p.setBrush(QColor(24, 22, 28));
    c.p.drawPath(poly({{224, 22}, {562, 22}, {552, 4}, {234, 4}}));
    c.p.setPen(QPen(QColor(70, 72, 92), 0.8));
    for (double y = 8; y < 22; y += 4)
        for (double x = 236 + std::fmod(y, 8); x < 552; x += 8)
            c.p.drawLine(QPointF(x, y), QPointF(x + 5, y));
    c.p.setPen(QPen(QColor(150, 154, 180), 1.2));
    c.p.drawLine(QPointF(234, 4), QPointF(552, 4));
    c.p.setPen(Qt::NoPen);
    for (double x = 236; x < 556; x += 26)   // the corbels under it
        c.p.drawPath(poly({{x, 48}, {x + 10, 48}, {x + 5, 60}}));
    c.p.fillRect(QRectF(230, 46, 326, 3), stone.darker(160));
    for (int i = 0; i < 8; ++i) {
        const QRectF w(242 + i * 39, 24, 17, 21);
        c.p.setBrush(i == 5 ? QColor(200, 130, 70) : QColor(120, 76, 40));
        c.p.drawPath(archPath(w));
        if (i == 5) {   // someone walking past inside
            c.p.save();
            c.p.setClipPath(archPath(w));
            c.p.setBrush(QColor(12, 8, 10));
            c.p.drawEllipse(QPointF(w.center().x() - 1, w.top() + 8), 3.6, 4.2);
            c.p.drawPath(poly({{w.left() - 3, w.bottom()}, {w.center().x() - 6, w.top() + 12},
                               {w.center().x() + 5, w.top() + 12}, {w.right() + 3, w.bottom()}}));
            c.p.restore();
        }
    }
    glow(c, QPointF(242 + 5 * 39 + 8, 34), 24, QColor(255, 170, 90, 50));
    // The hall's windows: cold blue behind leaded mullions, the light uneven
    // as a fire flickers within; stone sills.
    for (int i = 0; i < 6; ++i) {
        const QRectF w(262 + i * 52, 118, 18, 46);
        glow(c, w.center(), 30, QColor(90, 140, 255, 90 + (i % 3) * 20));
        QLinearGradient pane(0, w.top(), 0, w.bottom());
        pane.setColorAt(0, QColor(140, 186, 255));
        pane.setColorAt(1, QColor(70, 110, 220));
        c.p.setBrush(pane);
        c.p.drawPath(archPath(w));
        c.p.setPen(QPen(QColor(20, 22, 34), 1.2));
        c.p.drawLine(QPointF(w.center().x(), w.top() + 2), QPointF(w.center().x(), w.bottom()));
        for (double y = w.top() + 12; y < w.bottom(); y += 10)
            c.p.drawLine(QPointF(w.left(), y), QPointF(w.right(), y));
        c.p.setPen(Qt::NoPen);
        c.p.fillRect(QRectF(w.left() - 3, w.bottom(), w.width() + 6, 4), QColor(86, 88, 104));
    }
    door(c, QRectF(398, 180, 40, 50), QColor(40, 28, 20));   // the low door to the cellars
    c.p.fillRect(QRectF(394, 176, 48, 4), QColor(70, 70, 82));
    // Night haze lying over the far side of the yard.
    haze(c, 170, 62, 50, QColor(80, 90, 120));
    // The gate in the near wall: its leaves shut, iron-strapped and studded,
    // the great beam across in its brackets.
    const QColor near(26, 26, 32);
    c.p.setBrush(near);
    c.p.drawRect(QRectF(0, 60, 104, 172));
    for (double x = 0; x < 104; x += 22)
        c.p.drawRect(QRectF(x, 48, 13, 14));
    roughStone(c, QRectF(0, 60, 104, 172), near.lighter(115), 14);
    moonEdge(c, QRectF(0, 48, 104, 184), 90);
    c.p.save();
    c.p.setClipPath(archPath(QRectF(14, 96, 78, 134)));
    c.p.fillRect(QRectF(14, 96, 78, 134), QColor(44, 31, 20));
    for (double x = 14 + 13; x < 92; x += 13)   // the planks and their grain
        c.p.fillRect(QRectF(x - 1, 96, 2, 134), QColor(26, 18, 12));
    c.p.setPen(QPen(QColor(60, 44, 30, 160), 0.8));
    for (int k = 0; k < 24; ++k) {
        const double x = c.r(16, 90), y = c.r(96, 220);
        c.p.drawLine(QPointF(x, y), QPointF(x + c.r(-1, 1), y + c.r(10, 30)));
    }
    c.p.setPen(Qt::NoPen);
    c.p.fillRect(QRectF(52, 96, 2, 134), QColor(14, 10, 8));
    for (double y : {120.0, 200.0}) {
        c.p.fillRect(QRectF(14, y, 78, 5), QColor(50, 50, 56));
        c.p.setBrush(QColor(96, 96, 104));
        for (double x = 20; x < 92; x += 10)
            c.p.drawEllipse(QPointF(x, y + 2.5), 1.4, 1.4);
    }
    c.p.restore();
    c.p.fillRect(QRectF(4, 156, 12, 28), QColor(60, 60, 66));    // the iron brackets
    c.p.fillRect(QRectF(90, 156, 12, 28), QColor(60, 60, 66));
    QLinearGradient log(0, 160, 0, 182);
    log.setColorAt(0, QColor(110, 86, 60));
    log.setColorAt(0.5, QColor(72, 50, 30));
    log.setColorAt(1, QColor(34, 24, 14));
    c.p.setBrush(log);
    c.p.drawRoundedRect(QRectF(-6, 159, 118, 22), 10, 10);
    c.p.setPen(QPen(QColor(40, 28, 16, 160), 0.9));   // the bark's grain along it
    for (int k = 0; k < 6; ++k) {
        const double y = 162 + k * 3.2;
        c.p.drawLine(QPointF(c.r(-6, 20), y), QPointF(c.r(60, 108), y + c.r(-1, 1)));
    }
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(QColor(130, 104, 72));
    c.p.drawEllipse(QPointF(110, 170), 5, 11);   // the end of the log, its rings
    c.p.setPen(QPen(QColor(80, 60, 40), 0.8));
    c.p.setBrush(Qt::NoBrush);
    c.p.drawEllipse(QPointF(110, 170), 3.2, 7);
    c.p.drawEllipse(QPointF(110, 170), 1.4, 3);
    c.p.setPen(Qt::NoPen);
    c.p.fillRect(QRectF(4, 156, 12, 3), QColor(120, 120, 130));
    c.p.fillRect(QRectF(90, 156, 12, 3), QColor(120, 120, 130));
    // Black flags in rows that narrow away, dry grass in the joints.
    c.p.fillRect(QRectF(0, 228, W, H - 228), QColor(20, 20, 24));
    for (int i = 0; i < 120; ++i) {   // the flags' worn faces, a few lifted by the moon
        const double y = c.r(232, H), x = c.r(0, W);
        c.p.setBrush(c.ri(0, 3) ? QColor(30, 30, 36, 140) : QColor(60, 62, 78, 90));
        c.p.drawEllipse(QPointF(x, y), c.r(6, 18) * (y - 200) / 96, c.r(1, 3) * (y - 200) / 96);
    }
    c.p.setPen(QPen(QColor(44, 44, 50), 1.4));
    for (int i = -8; i <= 8; ++i)
        c.p.drawLine(QPointF(352 + i * 22, 228), QPointF(352 + i * 90, H));
    for (double y = 236; y < H; y *= 1.06)
        c.p.drawLine(QPointF(0, y), QPointF(W, y));
    c.p.setPen(QPen(QColor(90, 84, 50), 1.2));
    for (int i = 0; i < 50; ++i) {
        const double x = c.r(0, W), y = c.r(236, H);
        c.p.drawLine(QPointF(x, y), QPointF(x + c.r(-3, 3), y - c.r(4, 9)));
    }
    c.p.setPen(Qt::NoPen);
    stair(c, stone.lighter(110));
    // The hall windows' cold light laid across the flags.
    c.p.save();
    c.p.setCompositionMode(QPainter::CompositionMode_Plus);
    for (int i = 0; i < 6; ++i) {
        const double x = 271 + i * 52;
        QLinearGradient fall(0, 230, 0, H);
        fall.setColorAt(0, QColor(20, 36, 80));
        fall.setColorAt(1, QColor(0, 0, 0));
        c.p.setBrush(fall);
        c.p.drawPath(poly({{x - 9, 230}, {x + 9, 230}, {x + 9 + (x - 352) * 0.5 + 20, H}, {x - 9 + (x - 352) * 0.5 - 20, H}}));
    }
    c.p.restore();
    // The fountain's long shadow, thrown left by the moon over the flags.
    c.p.setBrush(QColor(0, 0, 0, 120));
    c.p.drawPath(poly({{300, 266}, {140, 258}, {120, 272}, {310, 284}}));
    c.p.drawPath(poly({{344, 256}, {230, 240}, {226, 246}, {344, 262}}));
    // The dry fountain: a round stone basin, cracked, carved with a band of
    // leaves, the column in it dry, moss where the water stood.
    QLinearGradient basin(270, 0, 434, 0);
    basin.setColorAt(0, QColor(36, 36, 42));
    basin.setColorAt(0.7, QColor(96, 96, 108));
    basin.setColorAt(1, QColor(140, 142, 162));   // the moonlit side
    c.p.setBrush(basin);
    c.p.drawEllipse(QRectF(270, 244, 164, 34));
    c.p.fillRect(QRectF(270, 261, 164, 10), basin);
    c.p.drawEllipse(QRectF(270, 254, 164, 34));
    c.p.setPen(QPen(QColor(30, 30, 36, 170), 1.0));   // the carved band
    for (double x = 280; x < 428; x += 9)
        c.p.drawArc(QRectF(x, 268, 8, 8), 0, 180 * 16);
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(QColor(18, 18, 22));
    c.p.drawEllipse(QRectF(282, 246, 140, 22));
    c.p.setBrush(QColor(40, 34, 28));   // dead leaves in the dry bowl
    for (int i = 0; i < 14; ++i)
        c.p.drawEllipse(QPointF(c.r(296, 408), c.r(252, 264)), c.r(2, 4), c.r(1, 2));
    c.p.setPen(QPen(QColor(16, 16, 20), 1.3));   // the cracks
    c.p.drawPolyline(QPolygonF{{300, 272}, {306, 278}, {312, 284}, {310, 288}});
    c.p.drawPolyline(QPolygonF{{396, 268}, {402, 276}, {400, 284}});
    c.p.setPen(Qt::NoPen);
    QLinearGradient col(344, 0, 360, 0);
    col.setColorAt(0, QColor(40, 40, 46));
    col.setColorAt(1, QColor(130, 132, 150));
    c.p.setBrush(col);
    c.p.drawRect(QRectF(344, 206, 16, 52));
    c.p.fillRect(QRectF(340, 236, 24, 5), QColor(70, 70, 80));
    c.p.setBrush(basin);   // the small upper bowl, a dark stain of old water down it
    c.p.drawEllipse(QRectF(322, 200, 60, 12));
    c.p.fillRect(QRectF(348, 210, 4, 30), QColor(30, 40, 30, 120));
    darkAround(c, QPointF(420, 170), 720, 110);
}

} // namespace media::pic
