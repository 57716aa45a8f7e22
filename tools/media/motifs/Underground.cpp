// Scene pictures of the passage under the graveyard and the castle's cellars.
#include "Painters.h"

namespace media::pic {

// The underground passage: low and wide, so one walks it bent; rough stone,
// scratches on the walls, water dripping, rats, the way climbing ahead.
void drawTunnel(Ctx& c)
{
    // The passage in perspective: near edges at the picture's edges, the far
    // end a low, wide hole a little above the middle where the way climbs.
    const QRectF nearR(-20, -10, W + 40, H + 20), farR(310, 112, 92, 38);
    auto at = [&](double s) {   // s = 1 near, 0 far
        return QRectF(farR.left() + (nearR.left() - farR.left()) * s, farR.top() + (nearR.top() - farR.top()) * s,
                      farR.width() + (nearR.width() - farR.width()) * s,
                      farR.height() + (nearR.height() - farR.height()) * s);
    };
    c.p.setPen(Qt::NoPen);
    const QPointF n0 = nearR.topLeft(), n1 = nearR.topRight(), n2 = nearR.bottomRight(), n3 = nearR.bottomLeft();
    const QPointF f0 = farR.topLeft(), f1 = farR.topRight(), f2 = farR.bottomRight(), f3 = farR.bottomLeft();
    c.p.setBrush(QColor(44, 38, 32));
    c.p.drawPath(poly({n0, n1, f1, f0}));   // the vault overhead
    c.p.setBrush(QColor(62, 52, 42));
    c.p.drawPath(poly({n0, f0, f3, n3}));   // left wall
    c.p.drawPath(poly({n1, f1, f2, n2}));   // right wall
    c.p.setBrush(QColor(40, 36, 32));
    c.p.drawPath(poly({n3, n2, f2, f3}));   // the floor, wet
    for (const QPainterPath& face : {poly({n0, f0, f3, n3}), poly({n1, f1, f2, n2}), poly({n0, n1, f1, f0})}) {
        c.p.save();
        c.p.setClipPath(face);
        stones(c, 90, face.boundingRect(), QColor(54, 46, 38), 8, 26);
        c.p.restore();
    }
    // Rough courses of stone: lines running to the far end, and joints
    // across them that crowd together with distance.
    c.p.setPen(QPen(QColor(22, 18, 14), 2));
    for (int k = 1; k < 5; ++k) {
        const double t = k / 5.0;
        c.p.drawLine(n0 + (n3 - n0) * t, f0 + (f3 - f0) * t);
        c.p.drawLine(n1 + (n2 - n1) * t, f1 + (f2 - f1) * t);
    }
    for (int k = 1; k < 8; ++k) {
        const double t = k / 8.0;
        c.p.drawLine(n0 + (n1 - n0) * t, f0 + (f1 - f0) * t);
        c.p.drawLine(n3 + (n2 - n3) * t, f3 + (f2 - f3) * t);
    }
    for (int i = 1; i < 12; ++i) {
        const double s = std::pow(0.74, i);
        const QRectF r = at(s);
        c.p.setPen(QPen(QColor(22, 18, 14), std::max(0.8, 2.5 * s)));
        c.p.drawLine(r.topLeft(), r.bottomLeft());
        c.p.drawLine(r.topRight(), r.bottomRight());
        c.p.drawLine(r.topLeft(), r.topRight());
        c.p.drawLine(r.bottomLeft(), r.bottomRight());
    }
    c.p.setPen(Qt::NoPen);
    // Darkness gathering towards the far end, and the black hole of it.
    QRadialGradient dark(farR.center(), 300);
    dark.setColorAt(0, QColor(0, 0, 0, 235));
    dark.setColorAt(0.35, QColor(0, 0, 0, 150));
    dark.setColorAt(1, QColor(0, 0, 0, 0));
    c.p.setBrush(dark);
    c.p.drawRect(QRectF(0, 0, W, H));
    c.p.setBrush(QColor(4, 4, 4));
    c.p.drawRoundedRect(farR, 10, 8);
    // Light from the lamp in your hand, low on the left.
    glow(c, QPointF(120, 250), 260, QColor(255, 170, 80, 70));
    // The rock just overhead: the vault comes down so low that you stoop.
    QPainterPath lintel;
    lintel.moveTo(-10, -10);
    lintel.lineTo(W + 10, -10);
    lintel.lineTo(W + 10, 70);
    for (int i = 20; i >= 0; --i)
        lintel.lineTo(i * W / 20.0 + c.r(-8, 8), 40 + 26 * std::pow((i - 10) / 10.0, 2) + c.r(-7, 7));
    lintel.closeSubpath();
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(QColor(34, 28, 24));
    c.p.drawPath(lintel);
    c.p.save();
    c.p.setClipPath(lintel);
    stones(c, 60, QRectF(0, 0, W, 90), QColor(40, 34, 28), 14, 30);
    c.p.restore();
    c.p.setPen(QPen(QColor(150, 110, 70, 120), 1.5));
    c.p.setBrush(Qt::NoBrush);
    c.p.drawPath(lintel);
    c.p.setPen(Qt::NoPen);
    // Scratches on the left wall, as if by fingernails.
    c.p.setPen(QPen(QColor(150, 130, 110, 160), 1.5));
    for (int k = 0; k < 2; ++k)
        for (int i = 0; i < 4; ++i)
            c.p.drawLine(QPointF(90 + k * 70 + i * 6, 150 + k * 10), QPointF(100 + k * 70 + i * 6, 200 + k * 8));
    // Drops falling from the vault.
    c.p.setPen(Qt::NoPen);
    for (int i = 0; i < 10; ++i) {
        const QPointF d(c.r(160, 560), c.r(60, 200));
        c.p.setBrush(QColor(170, 200, 220, 170));
        c.p.drawEllipse(d, 1.3, 2.4);
        c.p.fillRect(QRectF(d.x() - 0.4, d.y() - 9, 0.8, 7), QColor(170, 200, 220, 70));
    }
    // Rats running on the floor.
    for (int i = 0; i < 3; ++i) {
        const double x = c.r(110, 330), y = c.r(250, 280);
        c.p.setBrush(QColor(24, 20, 18));
        c.p.drawEllipse(QRectF(x, y, 24, 10));
        c.p.drawEllipse(QRectF(x + 20, y + 1, 9, 7));
        c.p.setPen(QPen(QColor(24, 20, 18), 1.2));
        c.p.drawLine(QPointF(x + 1, y + 6), QPointF(x - 18, y + 10));
        c.p.setPen(Qt::NoPen);
    }
}

void drawGrate(Ctx& c)
{
    stoneWall(c, QRectF(0, 0, W, H), QColor(44, 40, 36));
    arch(c, QRectF(170, 20, 360, 290), QColor(20, 14, 10));
    glow(c, QPointF(352, 120), 150, QColor(255, 140, 50, 110));
    for (int i = 0; i < 6; ++i)
        c.p.fillRect(QRectF(240 + i * 20, 230 - i * 24, 230 - i * 40, 10), QColor(70, 50, 36));
    bars(c, QRectF(190, 30, 325, 270), QColor(50, 34, 28));
    c.p.setBrush(QColor(60, 50, 40));
    c.p.drawRect(QRectF(338, 170, 30, 34));
}

void drawCellar(Ctx& c)
{
    stoneWall(c, QRectF(0, 0, W, 220), QColor(50, 44, 40));
    floorBand(c, 220, QColor(44, 36, 30));
    for (int i = 0; i < 5; ++i)
        barrel(c, 30 + i * 95, 260, 80, 100);
    glow(c, QPointF(600, 80), 90, QColor(255, 140, 50, 150));
    c.p.fillRect(QRectF(596, 80, 8, 40), QColor(40, 26, 14));
    c.p.setPen(QPen(QColor(80, 80, 86), 3, Qt::DotLine));
    for (int i = 0; i < 4; ++i)
        c.p.drawLine(QPointF(520 + i * 40, 30), QPointF(515 + i * 40, 150));
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(QColor(70, 20, 16, 150));
    c.p.drawEllipse(QRectF(300, 265, 120, 18));
}

} // namespace media::pic
