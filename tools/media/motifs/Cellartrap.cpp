// The tavern cellar from the foot of the ladder: the hatch overhead slammed
// shut and bolted, the light of the room above coming only through its seams
// in thin dusty blades down the ladder and onto the wet floor; barrels along
// the walls; and out of the nearest one, its lid slid aside, something big
// heaving itself up: a swollen, slick bulk like a drowned man's, its head sunk
// between its shoulders, small milky eyes, one long arm already over the rim.
#include "Painters.h"

namespace media::pic {

namespace {

// A big barrel seen a little from above: staves with their seams, iron hoops
// catching the light on their upper edges, the head of the barrel an ellipse.
void caskFront(Ctx& c, double x, double base, double w, double h, bool open)
{
    QPainterPath body;
    body.moveTo(x, base - h);
    body.cubicTo(x - w * 0.08, base - h * 0.66, x - w * 0.08, base - h * 0.34, x, base);
    body.lineTo(x + w, base);
    body.cubicTo(x + w * 1.08, base - h * 0.34, x + w * 1.08, base - h * 0.66, x + w, base - h);
    body.closeSubpath();
    QLinearGradient g(x, 0, x + w, 0);
    g.setColorAt(0, QColor(34, 22, 14));
    g.setColorAt(0.45, QColor(92, 62, 36));
    g.setColorAt(1, QColor(28, 18, 12));
    c.p.setBrush(g);
    c.p.drawPath(body);
    c.p.save();
    c.p.setClipPath(body);
    for (int k = 1; k < 8; ++k) {   // the staves' seams, bowed with the belly
        const double t = k / 8.0, sx = x + w * t;
        c.p.setPen(QPen(QColor(20, 12, 8, 160), 1.1));
        QPainterPath seam(QPointF(sx, base - h));
        seam.cubicTo(QPointF(sx + (t - 0.5) * w * 0.16, base - h * 0.66), QPointF(sx + (t - 0.5) * w * 0.16, base - h * 0.34), QPointF(sx, base));
        c.p.drawPath(seam);
    }
    for (int i = 0; i < 120; ++i) {   // the grain
        c.p.setPen(QPen(QColor(0, 0, 0, 40), 0.8));
        const double gx = c.r(x, x + w), gy = c.r(base - h, base);
        c.p.drawLine(QPointF(gx, gy), QPointF(gx + c.r(-1, 1), gy + c.r(4, 10)));
    }
    c.p.setPen(Qt::NoPen);
    for (double f : {0.12, 0.3, 0.7, 0.88}) {   // the hoops
        c.p.fillRect(QRectF(x - w * 0.1, base - h * f - 3, w * 1.2, 5), QColor(26, 26, 28));
        c.p.fillRect(QRectF(x - w * 0.1, base - h * f - 3, w * 1.2, 1.2), QColor(120, 100, 80, 150));
    }
    c.p.restore();
    c.p.setBrush(open ? QColor(6, 6, 6) : QColor(70, 48, 28));   // its head, or the black inside
    c.p.drawEllipse(QPointF(x + w / 2, base - h), w / 2, w * 0.12);
    if (!open) {
        c.p.setPen(QPen(QColor(30, 20, 12), 1));
        for (int k = 1; k < 5; ++k)
            c.p.drawLine(QPointF(x + w * (0.1 + k * 0.16), base - h - w * 0.1), QPointF(x + w * (0.1 + k * 0.16), base - h + w * 0.1));
        c.p.setPen(Qt::NoPen);
    }
}

} // namespace

void drawCellartrap(Ctx& c)
{
    c.p.setPen(Qt::NoPen);
    // Damp stone walls, the plank ceiling on its joists.
    roughStone(c, QRectF(0, 48, W, 212), QColor(40, 38, 34), 16);
    for (int i = 0; i < 40; ++i) {   // damp running down the stones
        const double x = c.r(0, W);
        QLinearGradient dg(x, 60, x, 220);
        dg.setColorAt(0, QColor(10, 14, 10, 90));
        dg.setColorAt(1, QColor(10, 14, 10, 0));
        c.p.fillRect(QRectF(x, 52, c.r(3, 10), c.r(40, 160)), dg);
    }
    roughWood(c, QRectF(0, 0, W, 48), QColor(44, 30, 18), 12);
    for (int x = 20; x < W; x += 88)
        c.p.fillRect(QRectF(x, 0, 14, 54), QColor(26, 18, 10));
    // The hatch, shut: the light only in its seams and round its edge; the bolt across.
    const QRectF hatch(286, 4, 120, 40);
    c.p.fillRect(hatch.adjusted(-2, -2, 2, 2), QColor(255, 206, 130));
    c.p.fillRect(hatch, QColor(50, 34, 20));
    for (int i = 1; i < 4; ++i)
        c.p.fillRect(QRectF(hatch.left() + i * hatch.width() / 4 - 0.8, hatch.top(), 1.6, hatch.height()), QColor(255, 206, 130, 200));
    c.p.fillRect(QRectF(hatch.left() - 6, hatch.center().y() - 3, hatch.width() + 12, 6), QColor(24, 24, 26));
    // The floor: wet flags, puddles giving back the seams' light.
    c.p.fillRect(QRectF(0, 256, W, H - 256), QColor(28, 26, 22));
    for (int i = 0; i < 5; ++i)
        c.p.fillRect(QRectF(0, 258 + i * i * 1.8, W, 1), QColor(12, 10, 8, 150));
    for (int i = 0; i < 7; ++i) {
        c.p.setBrush(QColor(60, 56, 50, 140));
        c.p.drawEllipse(QPointF(c.r(60, 660), c.r(264, 290)), c.r(14, 40), c.r(2, 4));
    }
    // The ladder down from the hatch, its rungs worn pale where feet go.
    const QColor wood(84, 60, 36);
    c.p.setPen(QPen(wood, 8, Qt::SolidLine, Qt::FlatCap));
    c.p.drawLine(QPointF(304, 46), QPointF(290, 272));
    c.p.drawLine(QPointF(388, 46), QPointF(402, 272));
    for (int i = 0; i < 7; ++i) {
        const double y = 70 + i * 30;
        c.p.setPen(QPen(wood, 6, Qt::SolidLine, Qt::FlatCap));
        c.p.drawLine(QPointF(302 - i * 1.8, y), QPointF(390 + i * 1.8, y));
        c.p.setPen(QPen(QColor(170, 130, 80), 1.2));
        c.p.drawLine(QPointF(320, y - 2.5), QPointF(372, y - 2.5));
    }
    c.p.setPen(Qt::NoPen);
    // Barrels along the left wall, one on its side.
    caskFront(c, 20, 270, 96, 120, false);
    caskFront(c, 124, 262, 84, 104, false);
    caskFront(c, 630, 276, 90, 116, false);

    // The barrel it climbs out of, its lid slid half off, and the thing itself.
    const double bx = 476, bb = 280, bw = 120, bh = 120;
    caskFront(c, bx, bb, bw, bh, true);
    const QColor hide(58, 68, 56), hideDark(16, 20, 16);
    // The bulk rising out of the black inside: a hunched, lumpy back heaped
    // up wider than the barrel, the head thrust forward low from the shoulders.
    QPainterPath bulk;
    bulk.moveTo(bx - 8, bb - bh + 4);
    bulk.cubicTo(bx - 22, bb - bh - 20, bx - 14, bb - bh - 44, bx + 4, bb - bh - 56);   // the near shoulder
    bulk.cubicTo(bx + 14, bb - bh - 90, bx + 40, bb - bh - 100, bx + 58, bb - bh - 112);
    bulk.cubicTo(bx + 74, bb - bh - 122, bx + 96, bb - bh - 116, bx + 102, bb - bh - 104);   // the hump
    bulk.cubicTo(bx + 124, bb - bh - 96, bx + 140, bb - bh - 60, bx + bw + 16, bb - bh + 4);
    bulk.closeSubpath();
    QRadialGradient bg(QPointF(bx + 10, bb - bh - 80), 160);
    bg.setColorAt(0, hide);
    bg.setColorAt(1, hideDark);
    c.p.setBrush(bg);
    c.p.drawPath(bulk);
    c.p.save();   // the folds of swollen flesh, and the wet sheen on them
    c.p.setClipPath(bulk);
    c.p.setBrush(Qt::NoBrush);
    for (int k = 0; k < 9; ++k) {   // sagging folds, each its own
        const double fx = c.r(bx - 16, bx + bw - 30), fy = c.r(bb - bh - 96, bb - bh - 16), fw = c.r(26, 60);
        c.p.setPen(QPen(QColor(8, 10, 8, 150), c.r(1.4, 2.4)));
        c.p.drawArc(QRectF(fx, fy, fw, c.r(10, 22)), c.ri(190, 210) * 16, c.ri(100, 150) * 16);
        c.p.setPen(QPen(QColor(170, 190, 160, 60), 1.0));
        c.p.drawArc(QRectF(fx + 2, fy - 3, fw - 4, 16), 220 * 16, 60 * 16);
    }
    c.p.setPen(Qt::NoPen);
    for (int i = 0; i < 24; ++i) {   // blotches on the hide
        c.p.setBrush(QColor(10, 12, 10, 70));
        c.p.drawEllipse(QPointF(c.r(bx - 20, bx + bw + 10), c.r(bb - bh - 120, bb - bh)), c.r(2, 6), c.r(1.5, 4));
    }
    c.p.setPen(Qt::NoPen);
    c.p.restore();
    c.p.setBrush(Qt::NoBrush);   // the seams' light along the top of its back
    c.p.setPen(QPen(QColor(200, 190, 150, 140), 1.4));
    QPainterPath backRim(QPointF(bx + 4, bb - bh - 56));
    backRim.cubicTo(bx + 14, bb - bh - 90, bx + 40, bb - bh - 100, bx + 58, bb - bh - 112);
    backRim.cubicTo(bx + 74, bb - bh - 122, bx + 96, bb - bh - 116, bx + 102, bb - bh - 104);
    c.p.drawPath(backRim);
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(QColor(6, 6, 6));   // the barrel's mouth in front of its belly
    c.p.drawChord(QRectF(bx, bb - bh - bw * 0.12, bw, bw * 0.24), 180 * 16, 180 * 16);
    // The head thrust out low towards the ladder: bald, long-jawed, the brow
    // overhanging small milky eyes, the mouth hanging open.
    const QPointF head(bx - 4, bb - bh - 62);
    c.p.save();
    c.p.translate(head);
    c.p.rotate(-18);
    QPainterPath skull;
    skull.moveTo(-22, -8);
    skull.cubicTo(-20, -30, 18, -34, 26, -12);
    skull.cubicTo(30, 4, 20, 24, 2, 30);   // the long jaw
    skull.cubicTo(-14, 32, -26, 14, -22, -8);
    QLinearGradient sk(QPointF(-20, -30), QPointF(20, 30));
    sk.setColorAt(0, hide.lighter(135));
    sk.setColorAt(1, hideDark);
    c.p.setBrush(sk);
    c.p.drawPath(skull);
    c.p.setBrush(QColor(10, 12, 10, 210));   // the deep sockets under the brow
    c.p.drawEllipse(QPointF(-10, -1), 6, 4.5);
    c.p.drawEllipse(QPointF(9, -2), 5, 4);
    c.p.setBrush(QColor(196, 204, 186));   // the eyes: small, pale, no pupil
    c.p.drawEllipse(QPointF(-10, -2), 2.6, 1.8);
    c.p.setBrush(QColor(140, 150, 134));
    c.p.drawEllipse(QPointF(9, -3), 2.2, 1.5);
    c.p.setBrush(QColor(6, 6, 4));   // the mouth hanging open, long and dark
    c.p.drawPath(poly({{-12, 12}, {8, 11}, {6, 24}, {-6, 26}}));
    c.p.setBrush(QColor(170, 180, 150, 150));
    c.p.drawRect(QRectF(-2, 25, 1.4, 10));   // drool
    c.p.setBrush(QColor(220, 226, 200, 110));   // the wet shine on the skull
    c.p.drawEllipse(QPointF(-4, -22), 9, 3);
    c.p.restore();
    // The long arm over the rim, bent at the elbow, the fingers splayed on the floor.
    QPainterPath arm;
    arm.moveTo(bx - 2, bb - bh - 46);
    arm.lineTo(bx - 50, bb - bh - 2);   // to the elbow
    arm.lineTo(bx - 46, bb - 16);
    arm.lineTo(bx - 34, bb - 16);
    arm.lineTo(bx - 38, bb - bh + 4);
    arm.lineTo(bx + 6, bb - bh - 26);
    arm.closeSubpath();
    c.p.setBrush(hide.darker(120));
    c.p.drawPath(arm);
    c.p.setBrush(Qt::NoBrush);
    c.p.setPen(QPen(QColor(200, 190, 150, 130), 1.2));   // the seam light along the arm
    c.p.drawPolyline(QPolygonF{QPointF(bx - 2, bb - bh - 46), QPointF(bx - 50, bb - bh - 2), QPointF(bx - 46, bb - 16)});
    c.p.setPen(QPen(hide.darker(120), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (int f = 0; f < 4; ++f)
        c.p.drawPolyline(QPolygonF{QPointF(bx - 40, bb - 16), QPointF(bx - 58 + f * 9, bb - 8), QPointF(bx - 66 + f * 12, bb + 2)});
    // The other hand gripping the rim on the far side.
    for (int f = 0; f < 4; ++f)
        c.p.drawLine(QPointF(bx + bw - 8 + f * 5, bb - bh - 6), QPointF(bx + bw - 4 + f * 5, bb - bh + 10));
    c.p.setPen(Qt::NoPen);
    for (int i = 0; i < 16; ++i) {   // brine dripping off it, a dark wet trail
        c.p.setBrush(QColor(190, 210, 180, 160));
        c.p.drawEllipse(QPointF(c.r(bx - 60, bx + bw), c.r(bb - bh - 10, bb)), 1.1, 2.4);
    }
    c.p.setBrush(QColor(14, 18, 12, 190));
    c.p.drawEllipse(QRectF(bx - 90, bb - 8, 170, 14));

    // Dark all round; the seams' light falling in thin dusty blades.
    darkAround(c, QPointF(346, 120), 560, 210);
    c.p.save();
    c.p.setCompositionMode(QPainter::CompositionMode_Plus);
    for (int i = 0; i <= 4; ++i) {
        const double x0 = hatch.left() + i * hatch.width() / 4;
        QLinearGradient bl(x0, 44, x0 + 40, 270);
        bl.setColorAt(0, QColor(70, 50, 26));
        bl.setColorAt(1, QColor(0, 0, 0));
        c.p.setBrush(bl);
        c.p.drawPath(poly({{x0 - 1, 44}, {x0 + 1.5, 44}, {x0 + 46 + i * 6, 270}, {x0 + 30 + i * 6, 270}}));
    }
    for (int i = 0; i < 60; ++i) {   // dust hanging in them
        const double t = c.r(0, 1), i0 = c.ri(0, 4);
        const double x = hatch.left() + i0 * hatch.width() / 4 + t * (38 + i0 * 6);
        c.p.setBrush(QColor(90, 70, 40));
        c.p.drawEllipse(QPointF(x + c.r(-3, 3), 44 + t * 226), 0.8, 0.8);
    }
    c.p.restore();
    flameLight(c, QPointF(346, 20), 180, QColor(90, 62, 30));
    flameLight(c, QPointF(470, 250), 160, QColor(40, 34, 20));
}

} // namespace media::pic
