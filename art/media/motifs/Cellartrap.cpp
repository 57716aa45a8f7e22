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
    c.p.setPen(Qt::NoPen);
    // The head thrust out low towards the ladder, sunk between the shoulders:
    // a narrow bald skull with the skin drawn tight over it, the brow ridge
    // jutting over black sockets where only a wet glint shows, two slits for a
    // nose, and the jaw hanging unhinged, far open on a black gullet, thin
    // crooked teeth in it and strings of slime between them. The hatch's
    // light touches only its crown and the ridge of the brow.
    const QPointF head(bx - 4, bb - bh - 60);
    c.p.save();
    c.p.translate(head);
    c.p.rotate(-14);
    c.p.scale(1.22, 0.94);   // long and low, nothing round about it
    QPainterPath neck;   // the neck's cords running down into the hump
    neck.moveTo(6, -16);
    neck.cubicTo(26, -10, 36, 10, 30, 40);
    neck.lineTo(4, 44);
    neck.cubicTo(8, 24, 2, 10, -4, 4);
    neck.closeSubpath();
    c.p.setBrush(hideDark.lighter(130));
    c.p.drawPath(neck);
    c.p.setBrush(Qt::NoBrush);
    c.p.setPen(QPen(QColor(90, 100, 84, 120), 1.0));
    for (int k = 0; k < 3; ++k)
        c.p.drawArc(QRectF(-2 + k * 7, -6, 30, 52), 100 * 16, 70 * 16);
    c.p.setPen(Qt::NoPen);
    QPainterPath skull;   // the cranium and the upper jaw, to the front teeth
    skull.moveTo(24, -10);
    skull.cubicTo(22, -30, 0, -36, -14, -26);
    skull.cubicTo(-22, -20, -26, -12, -26, -4);    // the brow jutting
    skull.cubicTo(-30, -2, -31, 4, -29, 8);        // the slits of the nose
    skull.cubicTo(-30, 12, -28, 14, -25, 14);      // the upper lip, drawn back
    skull.lineTo(-6, 12);
    skull.cubicTo(6, 10, 16, 8, 22, 6);
    skull.closeSubpath();
    QLinearGradient sk(QPointF(-10, -34), QPointF(10, 16));
    sk.setColorAt(0, hide.lighter(120));
    sk.setColorAt(0.45, hide.darker(150));
    sk.setColorAt(1, hideDark);
    c.p.setBrush(sk);
    c.p.drawPath(skull);
    QPainterPath jaw;   // the lower jaw hanging down and back, gaping
    jaw.moveTo(20, 8);
    jaw.cubicTo(14, 22, 4, 38, -10, 44);
    jaw.cubicTo(-16, 46, -20, 44, -20, 40);        // its chin
    jaw.cubicTo(-16, 34, -10, 28, 0, 20);
    jaw.cubicTo(6, 16, 12, 12, 16, 8);
    jaw.closeSubpath();
    QPainterPath gullet;   // the open mouth between them, black
    gullet.moveTo(-25, 14);
    gullet.cubicTo(-14, 20, -4, 14, 18, 8);
    gullet.cubicTo(10, 18, -6, 30, -18, 40);
    gullet.cubicTo(-24, 30, -28, 22, -25, 14);
    c.p.setBrush(QColor(4, 4, 3));
    c.p.drawPath(gullet);
    QLinearGradient jg(QPointF(0, 10), QPointF(-12, 46));
    jg.setColorAt(0, hideDark);
    jg.setColorAt(1, hide.darker(115));
    c.p.setBrush(jg);
    c.p.drawPath(jaw);
    c.p.setBrush(Qt::NoBrush);   // the light along the jaw's hanging edge
    c.p.setPen(QPen(QColor(190, 180, 140, 110), 1.0, Qt::SolidLine, Qt::RoundCap));
    QPainterPath jawRim;
    jawRim.moveTo(-20, 40);
    jawRim.cubicTo(-16, 34, -10, 28, 0, 20);
    c.p.drawPath(jawRim);
    c.p.setPen(Qt::NoPen);
    // Thin crooked teeth, above and below, few and uneven.
    c.p.setBrush(QColor(150, 146, 118));
    const double upper[][3] = {{-24, 14, 6}, {-19.5, 14.4, 8}, {-15, 14.2, 5}, {-10.5, 13.4, 7}, {-6, 12.4, 4}};
    for (const auto& t : upper)
        c.p.drawPath(poly({{t[0] - 1.2, t[1] - 0.5}, {t[0] + 1.2, t[1] - 0.5}, {t[0] + 0.6, t[1] + t[2]}}));
    c.p.setBrush(QColor(120, 118, 94));
    const double lower[][3] = {{-18, 38, 6}, {-13.5, 33.5, 5}, {-9, 29, 7}, {-4, 25, 4}};
    for (const auto& t : lower)
        c.p.drawPath(poly({{t[0] - 1.2, t[1] + 0.5}, {t[0] + 1.2, t[1] + 0.5}, {t[0] - 0.4, t[1] - t[2]}}));
    c.p.setBrush(Qt::NoBrush);   // the strings of slime across the gape
    c.p.setPen(QPen(QColor(170, 180, 150, 120), 0.8));
    QPainterPath slime;
    slime.moveTo(-21, 15);
    slime.quadTo(-23, 26, -16, 36);
    slime.moveTo(-12, 14);
    slime.quadTo(-13, 20, -8, 27);
    c.p.drawPath(slime);
    c.p.setPen(Qt::NoPen);
    // The brow ridge and the black sockets under it; in one a wet glint of a
    // filmed eye, the other lost in shadow.
    for (const QPointF e : {QPointF(-16, -2), QPointF(2, -4)}) {
        QRadialGradient sock(e, 8);
        sock.setColorAt(0, QColor(2, 3, 2, 250));
        sock.setColorAt(0.6, QColor(4, 6, 4, 200));
        sock.setColorAt(1, QColor(4, 6, 4, 0));
        c.p.setBrush(sock);
        c.p.drawEllipse(e, 8, 6);
    }
    c.p.setBrush(QColor(150, 160, 130, 190));
    c.p.drawEllipse(QPointF(-17, -1), 1.2, 0.8);
    c.p.setBrush(QColor(4, 4, 3));   // the nose's two slits
    c.p.drawEllipse(QPointF(-28, 5), 0.9, 2.2);
    c.p.drawEllipse(QPointF(-25.5, 6), 0.8, 2.0);
    c.p.setBrush(Qt::NoBrush);   // the tight skin over the skull: cords and veins
    c.p.setPen(QPen(QColor(12, 14, 12, 140), 1.0));
    c.p.drawArc(QRectF(-20, -22, 34, 20), 200 * 16, 120 * 16);
    c.p.drawArc(QRectF(-6, -6, 26, 20), 120 * 16, 90 * 16);
    c.p.drawLine(QPointF(6, -26), QPointF(12, -14));
    c.p.drawLine(QPointF(12, -14), QPointF(10, -4));
    // The light from above along the crown and catching the brow's ridge.
    c.p.setPen(QPen(QColor(210, 196, 150, 150), 1.3, Qt::SolidLine, Qt::RoundCap));
    QPainterPath crown;
    crown.moveTo(20, -24);
    crown.cubicTo(8, -34, -8, -32, -16, -24);
    c.p.drawPath(crown);
    c.p.setPen(QPen(QColor(200, 186, 140, 120), 1.1, Qt::SolidLine, Qt::RoundCap));
    c.p.drawArc(QRectF(-26, -12, 30, 10), 60 * 16, 80 * 16);
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(QColor(220, 226, 200, 70));   // the wet shine on the skull
    c.p.drawEllipse(QPointF(2, -26), 8, 2.4);
    c.p.restore();
    c.p.setPen(QPen(hide.darker(120), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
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
