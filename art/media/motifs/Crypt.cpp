// The keepers' crypt under the graveyard: the upper vault where the bride waits.
#include "Painters.h"

namespace media::pic {

namespace {

// A stone coffin seen from the front and a little above, its near end at
// `front` (the bottom middle of its face), receding towards `vp` by `depth`
// (0..1 of the way). The lid lies on it, or is pushed aside by `lidShift`.
void sarcophagus(Ctx& c, QPointF front, double w, double h, QPointF vp, double depth, QColor stone, double lidShift = 0)
{
    auto back = [&](QPointF q) { return q + (vp - q) * depth; };
    const QPointF fl = front + QPointF(-w / 2, 0), fr = front + QPointF(w / 2, 0);
    const QPointF tl = fl + QPointF(0, -h), tr = fr + QPointF(0, -h);
    // The top, running back; the side towards the middle of the room.
    c.p.setBrush(stone.darker(150));
    const bool leftSide = front.x() > vp.x();
    const QPointF a = leftSide ? fl : fr, b = leftSide ? tl : tr;
    c.p.drawPath(poly({a, b, back(b), back(a)}));
    c.p.setBrush(stone.lighter(110));
    c.p.drawPath(poly({tl, tr, back(tr), back(tl)}));
    // The face: a carved panel with a cross worn almost away.
    c.p.setBrush(stone);
    c.p.drawRect(QRectF(tl, fr));
    c.p.setBrush(Qt::NoBrush);
    c.p.setPen(QPen(stone.darker(160), std::max(1.0, w * 0.012)));
    c.p.drawRect(QRectF(tl + QPointF(w * 0.08, h * 0.2), fr - QPointF(w * 0.08, h * 0.15)));
    c.p.setPen(QPen(stone.lighter(125), std::max(1.0, w * 0.01)));
    c.p.drawLine(tl + QPointF(w * 0.08, h * 0.2 + 1), tl + QPointF(w * 0.92, h * 0.2 + 1));
    c.p.setPen(Qt::NoPen);
    cross(c, front.x(), front.y() - h * 0.2, h * 0.5, stone.darker(135), 0);
    // The lid: a thick slab, in place or pushed aside at an angle.
    const double t = h * 0.16;
    const QPointF shift(lidShift * w, -lidShift * h * 0.2);
    c.p.setBrush(stone.darker(115));
    c.p.drawPath(poly({tl + shift + QPointF(-w * 0.04, 0), tr + shift + QPointF(w * 0.04, -lidShift * h * 0.3),
                       tr + shift + QPointF(w * 0.04, -t - lidShift * h * 0.3), tl + shift + QPointF(-w * 0.04, -t)}));
    c.p.setBrush(stone.lighter(120));
    c.p.drawPath(poly({tl + shift + QPointF(-w * 0.04, -t), tr + shift + QPointF(w * 0.04, -t - lidShift * h * 0.3),
                       back(tr) + shift + QPointF(w * 0.02, -t), back(tl) + shift + QPointF(-w * 0.02, -t)}));
}

// Frost feathering out over stone from `at`: short branching white strokes,
// thick close to her and thinning away.
void frost(Ctx& c, QPointF at, double reach, int count, QRectF area)
{
    c.p.save();
    c.p.setClipRect(area);
    for (int i = 0; i < count; ++i) {
        const QPointF q(c.r(area.left(), area.right()), c.r(area.top(), area.bottom()));
        const double d = std::hypot(q.x() - at.x(), q.y() - at.y()) / reach;
        if (d > 1 || c.r(0, 1) < d * d)
            continue;
        const double len = c.r(3, 8) * (1.2 - d), a = c.r(0, 2 * M_PI);
        const int al = int(150 * (1 - d));
        c.p.setPen(QPen(QColor(220, 236, 255, al), 0.9));
        const QPointF e = q + QPointF(std::cos(a) * len, std::sin(a) * len);
        c.p.drawLine(q, e);
        for (double f : {0.35, 0.65}) {   // the barbs of the feather
            const QPointF m = q + (e - q) * f;
            c.p.drawLine(m, m + QPointF(std::cos(a + 0.7) * len * 0.35, std::sin(a + 0.7) * len * 0.35));
            c.p.drawLine(m, m + QPointF(std::cos(a - 0.7) * len * 0.35, std::sin(a - 0.7) * len * 0.35));
        }
    }
    c.p.setPen(Qt::NoPen);
    c.p.restore();
}

} // namespace

namespace {

// The crypt's room, shared by every picture of it: the low barrel vault of
// rough stone, its ribs, the back wall with the black arch of the passage to
// the lower level, the flagged floor and the coffins along both walls (all
// but the middle one, which each picture draws over what stands at it).
void cryptRoom(Ctx& c, QPointF vp, QColor stone)
{
    // The walls and the vault, one rough stone surface.
    roughStone(c, QRectF(0, 0, W, 236), stone.darker(135), 16);
    // The back wall, lighter, with the passage's arch in it.
    const QRectF back(236, 92, 232, 136);
    c.p.fillRect(back, stone.darker(105));
    c.p.save();
    c.p.setClipRect(back);
    roughStone(c, back, stone, 13);
    c.p.restore();
    // Its edges, where the side walls and the vault turn towards us, in shadow.
    c.p.setBrush(Qt::NoBrush);
    c.p.setPen(QPen(QColor(14, 14, 18, 200), 4));
    c.p.drawLine(back.topLeft(), back.bottomLeft());
    c.p.drawLine(back.topRight(), back.bottomRight());
    c.p.drawLine(back.topLeft(), back.topRight());
    c.p.setPen(Qt::NoPen);
    QLinearGradient vaultShade(0, 0, 0, 120);
    vaultShade.setColorAt(0, QColor(0, 0, 0, 150));
    vaultShade.setColorAt(1, QColor(0, 0, 0, 0));
    c.p.fillRect(QRectF(0, 0, W, 120), vaultShade);
    const QRectF passage(404, 150, 50, 78);
    arch(c, passage.adjusted(-6, -6, 6, 0), stone.darker(140));
    arch(c, passage, QColor(4, 4, 6));
    c.p.save();
    c.p.setClipPath(archPath(passage));
    for (int i = 0; i < 4; ++i)   // the top of the steps going down
        c.p.fillRect(QRectF(passage.left(), passage.bottom() - 8 - i * 7, passage.width(), 2), QColor(40, 44, 52).darker(100 + i * 40));
    c.p.restore();
    // The vault's ribs, near to far, meeting the back wall.
    c.p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 5; ++i) {
        const double s = 1.0 - i * 0.2;   // 1 at the picture's edge, 0 at the back wall
        const double l = back.left() * (1 - s), r = back.right() + (W - back.right()) * s;
        const double top = back.top() * (1 - s) - 40 * s, spring = 236 - (236 - back.bottom()) * (1 - s) - 60 * s;
        c.p.setPen(QPen(stone.darker(190 + i * 10), 9 - i));
        QPainterPath rib;
        rib.moveTo(l, spring);
        rib.cubicTo(l, top, r, top, r, spring);
        c.p.drawPath(rib);
        c.p.setPen(QPen(stone.lighter(105), 2.0));
        rib.translate(0, 3.5 - i * 0.5);
        c.p.drawPath(rib);
    }
    c.p.setPen(Qt::NoPen);
    // The floor of flags running back.
    c.p.setBrush(QColor(52, 54, 60));
    c.p.drawPath(poly({{0, 236}, {W, 236}, {W, H}, {0, H}}));
    c.p.drawPath(poly({{back.left(), back.bottom()}, {back.right(), back.bottom()}, {W, 236}, {0, 236}}));
    c.p.setPen(QPen(QColor(28, 30, 34), 1.4));
    for (int i = -6; i <= 6; ++i)
        c.p.drawLine(QPointF(352 + i * 19, back.bottom()), QPointF(352 + i * 130, H));
    for (double y : {232.0, 238.0, 247.0, 260.0, 278.0})
        c.p.drawLine(QPointF(0, y), QPointF(W, y));
    c.p.setPen(Qt::NoPen);
    // Coffins along the walls, far ones smaller.
    sarcophagus(c, QPointF(270, 234), 50, 24, vp, 0.3, stone.darker(110));
    sarcophagus(c, QPointF(436, 234), 50, 24, vp, 0.3, stone.darker(110));
    sarcophagus(c, QPointF(150, 258), 96, 42, vp, 0.25, stone.darker(105));
    sarcophagus(c, QPointF(560, 262), 104, 44, vp, 0.25, stone.darker(105));
}

const QRectF kCryptBack(236, 92, 232, 136);

} // namespace

// The crypt: a low barrel vault of rough stone over coffins along both walls,
// the passage to the lower level a black arch at the back; over the middle
// coffin, its lid pushed aside, the bride rises in her rotten wedding dress,
// arms out, the mark of the torn-off cross dark on her throat. She is the
// only light, cold and pale, and frost grows over the stones around her.
void drawCrypt(Ctx& c)
{
    const QPointF vp(352, 150);
    const QColor stone(84, 88, 96);
    cryptRoom(c, vp, stone);
    const QRectF back = kCryptBack;
    // The bride, rising over the middle coffin with its lid pushed aside.
    const QPointF her(330, 118);
    frost(c, her, 300, 700, QRectF(0, 0, back.left(), 236));
    frost(c, her, 300, 700, QRectF(back.right(), 0, W - back.right(), 236));
    frost(c, her, 300, 260, QRectF(0, 0, W, back.top()));
    frost(c, her, 200, 120, back);
    glow(c, her, 150, QColor(170, 200, 240, 45));
    bride(c, 330, 268, 214, QColor(204, 214, 228, 170));
    // The dark mark on her throat where the cross was torn off.
    c.p.setBrush(QColor(60, 40, 50, 200));
    c.p.drawEllipse(QPointF(330, 268 - 0.80 * 214), 5, 1.6);
    sarcophagus(c, QPointF(330, 292), 170, 52, vp, 0.22, stone, -0.22);
    // The cold light: she is all the light there is.
    darkAround(c, her, 560, 215);
    flameLight(c, her, 300, QColor(60, 80, 110));
    // Her breath hangs in the air as glittering rime.
    for (int i = 0; i < 70; ++i) {
        const QPointF q = her + QPointF(c.r(-200, 200), c.r(-100, 120));
        c.p.setBrush(QColor(220, 240, 255, c.ri(60, 160)));
        c.p.drawEllipse(q, 0.9, 0.9);
    }
}

// The bride at rest: the cross taken from your palm. In the same crypt,
// the frost on the stones running down in drops, she stands over her coffin
// no longer seen through, her face for a moment living and young, eyes
// closed; both hands at her throat lay the neck cross on its linen cord
// where the torn-off one left its mark, the little cross glinting warm.
// Your hand, in the dark sleeve, is still held out to her from below, open
// and empty now. Seen closer than from the steps: you have come up to her.
void drawCryptCross(Ctx& c)
{
    const QPointF vp(352, 150);
    const QColor stone(84, 88, 96);
    c.p.save();
    c.p.translate(330, 150);
    c.p.scale(1.6, 1.6);
    c.p.translate(-330, -150);
    cryptRoom(c, vp, stone);
    const QRectF back = kCryptBack;
    // The frost melting: drops running down the walls, beads on the stones.
    for (int i = 0; i < 90; ++i) {
        const double x = c.ri(0, 1) ? c.r(0, back.left()) : c.r(back.right(), W);
        const double y = c.r(20, 220), len = c.r(6, 18);
        c.p.fillRect(QRectF(x, y, 1.0, len), QColor(170, 190, 210, 90));
        c.p.setBrush(QColor(220, 236, 250, 170));
        c.p.drawEllipse(QPointF(x + 0.5, y + len), 1.4, 1.8);
    }
    // Her, over the middle coffin: the veil, the dress, now solid.
    const double x = 330, base = 268, h = 214;
    auto at = [&](double ux, double uy) { return QPointF(x + ux * h, base + uy * h); };
    glow(c, at(0, -0.8), 140, QColor(230, 210, 190, 40));
    const QColor dress(196, 192, 182), skin(220, 192, 176);
    c.p.setBrush(QColor(214, 214, 220, 110));   // the veil behind
    c.p.drawPath(poly({at(-0.03, -0.97), at(-0.26, -0.7), at(-0.30, -0.3), at(0.28, -0.3), at(0.24, -0.7), at(0.03, -0.97)}));
    QPainterPath body;
    body.moveTo(at(-0.07, -0.80));
    body.lineTo(at(-0.06, -0.60));
    body.cubicTo(at(-0.12, -0.45), at(-0.20, -0.2), at(-0.26, 0.0));
    body.lineTo(at(0.26, 0.0));
    body.cubicTo(at(0.20, -0.2), at(0.12, -0.45), at(0.06, -0.60));
    body.lineTo(at(0.07, -0.80));
    body.closeSubpath();
    QLinearGradient dg(at(-0.2, 0), at(0.2, 0));
    dg.setColorAt(0, dress.darker(130));
    dg.setColorAt(0.5, dress);
    dg.setColorAt(1, dress.darker(150));
    c.p.setBrush(dg);
    c.p.drawPath(body);
    c.p.setPen(QPen(dress.darker(170), 1.0));   // the rotten lace, torn at the hem
    for (int k = 0; k < 6; ++k)
        c.p.drawLine(at(-0.1 + k * 0.04, -0.55), at(-0.2 + k * 0.08, -0.02));
    c.p.setPen(Qt::NoPen);
    // The arms bent up, the hands at her throat on the cord.
    c.p.setBrush(dress.darker(115));
    c.p.drawPath(poly({at(-0.07, -0.79), at(-0.13, -0.62), at(-0.03, -0.75), at(-0.05, -0.78)}));
    c.p.drawPath(poly({at(0.07, -0.79), at(0.13, -0.62), at(0.03, -0.75), at(0.05, -0.78)}));
    // The face, living for a moment: a warm tint, the eyes closed, the lips.
    const QPointF face = at(0, -0.88);
    QRadialGradient fg(face, 0.07 * h);
    fg.setColorAt(0, skin.lighter(108));
    fg.setColorAt(1, skin.darker(115));
    c.p.setBrush(fg);
    c.p.drawEllipse(face, 0.052 * h, 0.066 * h);
    c.p.setBrush(QColor(200, 120, 120, 90));   // the colour come back to her cheeks
    c.p.drawEllipse(face + QPointF(-0.026 * h, 0.02 * h), 0.012 * h, 0.008 * h);
    c.p.drawEllipse(face + QPointF(0.026 * h, 0.02 * h), 0.012 * h, 0.008 * h);
    c.p.setBrush(Qt::NoBrush);
    c.p.setPen(QPen(QColor(110, 80, 80), 1.2, Qt::SolidLine, Qt::RoundCap));
    c.p.drawArc(QRectF(face.x() - 0.034 * h, face.y() - 0.012 * h, 0.024 * h, 0.012 * h), 200 * 16, 140 * 16);
    c.p.drawArc(QRectF(face.x() + 0.010 * h, face.y() - 0.012 * h, 0.024 * h, 0.012 * h), 200 * 16, 140 * 16);
    c.p.setPen(QPen(QColor(170, 80, 80), 1.6, Qt::SolidLine, Qt::RoundCap));
    c.p.drawLine(face + QPointF(-0.012 * h, 0.04 * h), face + QPointF(0.012 * h, 0.04 * h));
    c.p.setPen(QPen(QColor(60, 40, 30), 2.2));   // her dark hair under the veil
    c.p.drawArc(QRectF(face.x() - 0.054 * h, face.y() - 0.07 * h, 0.108 * h, 0.09 * h), 20 * 16, 140 * 16);
    c.p.setPen(Qt::NoPen);
    // The cord round her neck and the little cross on her breast, glinting.
    c.p.setBrush(Qt::NoBrush);
    c.p.setPen(QPen(QColor(200, 186, 150), 1.3));
    c.p.drawArc(QRectF(at(-0.03, -0.84).x(), at(-0.03, -0.84).y(), 0.06 * h, 0.09 * h), 200 * 16, 140 * 16);
    c.p.setPen(Qt::NoPen);
    const QPointF crossAt = at(0, -0.74);
    glow(c, crossAt, 22, QColor(255, 200, 120, 120));
    c.p.setBrush(QColor(176, 126, 50));
    c.p.setPen(QPen(QColor(70, 44, 20), 0.8));
    c.p.drawRect(QRectF(crossAt.x() - 1.6, crossAt.y() - 4, 3.2, 13));
    c.p.drawRect(QRectF(crossAt.x() - 5, crossAt.y() - 0.6, 10, 3.2));
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(skin.darker(112));   // her fingers on the cord either side
    for (int sg = -1; sg <= 1; sg += 2)
        for (int f = 0; f < 3; ++f)
            c.p.drawRoundedRect(QRectF(crossAt.x() + sg * (5 + f * 3.2) - 1.6, crossAt.y() - 12 + f * 1.5, 3.2, 9), 1.6, 1.6);
    sarcophagus(c, QPointF(330, 292), 170, 52, vp, 0.22, stone, -0.22);
    c.p.restore();
    // Your hand, still held out, open and empty.
    art::heroSleeve(c.p, QPointF(720, 330), QPointF(560, 262), 92, 48, QColor(200, 200, 220, 150), true);
    art::heroHand(c.p, QPointF(558, 262), 200, 96, art::HeroHand::Open, true, QColor(240, 220, 200));
    // Warmer now: the cold light gone out of her, her own soft glow.
    const QPointF glowAt = (at(0, -0.72) - QPointF(330, 150)) * 1.6 + QPointF(330, 150);
    darkAround(c, glowAt, 560, 190);
    flameLight(c, glowAt, 320, QColor(56, 50, 44));
}

// The icy embrace: you have tried to slip past her along the wall, and the
// bride has turned and caught you. You, seen from behind in your dark coat,
// bare-headed; she is over you, her pale face at your shoulder and her eyes
// glassy, the veil falling round you both; her arms have closed on your
// shoulders, her long root-like fingers spread on the coat's cloth, and
// frost creeps from them over it. The crypt behind is going dark.
void drawCryptEmbrace(Ctx& c)
{
    const QPointF vp(352, 150);
    const QColor stone(84, 88, 96);
    cryptRoom(c, vp, stone);
    c.p.fillRect(QRectF(0, 0, W, H), QColor(0, 4, 12, 140));   // the light going out
    const QPointF face(392, 104);
    glow(c, face, 200, QColor(170, 200, 240, 70));
    const QColor pale(206, 218, 232);
    // The veil from her head, falling wide round you both.
    QPainterPath veil;
    veil.moveTo(face + QPointF(-8, -44));
    veil.cubicTo(face + QPointF(-90, -30), face + QPointF(-170, 80), face + QPointF(-220, 192));
    veil.lineTo(face + QPointF(190, 192));
    veil.cubicTo(face + QPointF(150, 80), face + QPointF(80, -30), face + QPointF(8, -44));
    veil.closeSubpath();
    QLinearGradient vg(0, face.y() - 40, 0, H);
    vg.setColorAt(0, alpha(pale, 120));
    vg.setColorAt(1, alpha(pale, 20));
    c.p.setBrush(vg);
    c.p.drawPath(veil);
    // Her shoulders and the bodice of the dress, behind yours.
    c.p.setBrush(alpha(pale, 190));
    QPainterPath bodice;
    bodice.moveTo(face + QPointF(-16, 44));
    bodice.cubicTo(face + QPointF(-60, 52), face + QPointF(-90, 64), face + QPointF(-100, 120));
    bodice.lineTo(face + QPointF(100, 120));
    bodice.cubicTo(face + QPointF(90, 64), face + QPointF(60, 52), face + QPointF(16, 44));
    bodice.closeSubpath();
    c.p.drawPath(bodice);
    // Her face bent to your shoulder: a narrow oval with a pointed chin, the
    // dark hair parted under the veil, the eyes glassy, the lips blue.
    QPainterPath head;
    head.moveTo(face + QPointF(0, -34));
    head.cubicTo(face + QPointF(26, -34), face + QPointF(30, -6), face + QPointF(26, 14));
    head.cubicTo(face + QPointF(20, 32), face + QPointF(8, 42), face + QPointF(0, 42));
    head.cubicTo(face + QPointF(-8, 42), face + QPointF(-20, 32), face + QPointF(-26, 14));
    head.cubicTo(face + QPointF(-30, -6), face + QPointF(-26, -34), face + QPointF(0, -34));
    QRadialGradient fg(face + QPointF(-4, -6), 48);
    fg.setColorAt(0, QColor(236, 242, 250));
    fg.setColorAt(1, QColor(160, 176, 204));
    c.p.setBrush(fg);
    c.p.drawPath(head);
    c.p.setBrush(QColor(40, 36, 44));   // the hair, parted, under the veil's edge
    c.p.drawPath(poly({face + QPointF(0, -34), face + QPointF(-26, -26), face + QPointF(-30, 10), face + QPointF(-24, -10),
                       face + QPointF(-10, -26), face + QPointF(0, -28), face + QPointF(10, -26), face + QPointF(24, -10),
                       face + QPointF(30, 10), face + QPointF(26, -26)}));
    for (int sg = -1; sg <= 1; sg += 2) {
        const QPointF e = face + QPointF(sg * 11, -2);
        c.p.setBrush(QColor(120, 130, 156));
        c.p.drawEllipse(e, 7, 4.2);
        c.p.setBrush(QColor(214, 228, 242));
        c.p.drawEllipse(e, 5, 3);
        c.p.setBrush(QColor(50, 60, 80));
        c.p.drawEllipse(e, 1.8, 1.8);
        c.p.setPen(QPen(QColor(100, 110, 136), 1.2, Qt::SolidLine, Qt::RoundCap));   // the brows
        c.p.drawLine(e + QPointF(-6, -7), e + QPointF(6, -6.5 - sg * 0.8));
        c.p.setPen(Qt::NoPen);
    }
    c.p.setPen(QPen(QColor(140, 150, 176), 1.2));   // the nose
    c.p.drawLine(face + QPointF(0, 2), face + QPointF(-1.5, 14));
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(QColor(120, 136, 170));
    c.p.drawEllipse(face + QPointF(0, 25), 6.5, 2.2);   // the lips, blue with cold
    c.p.setBrush(QColor(60, 40, 50, 200));   // the mark on her throat
    c.p.drawEllipse(face + QPointF(0, 54), 9, 2.6);
    // You, from behind: the dark coat over your shoulders, the collar, the
    // back of your head.
    QPainterPath back;
    back.moveTo(120, 296);
    back.cubicTo(130, 240, 160, 212, 220, 204);
    back.cubicTo(260, 198, 320, 198, 356, 206);
    back.cubicTo(410, 218, 440, 250, 452, 296);
    back.closeSubpath();
    QLinearGradient cg(QPointF(130, 220), QPointF(450, 260));
    cg.setColorAt(0, art::kHeroCoat.lighter(160));
    cg.setColorAt(0.4, art::kHeroCoat);
    cg.setColorAt(1, art::kHeroCoat.darker(150));
    c.p.setBrush(cg);
    c.p.drawPath(back);
    c.p.setBrush(art::kHeroCoat.darker(125));   // the collar turned up
    c.p.drawPath(poly({{238, 206}, {250, 182}, {318, 182}, {334, 206}, {286, 214}}));
    c.p.setBrush(art::kHeroSkin.darker(150));   // the nape
    c.p.drawRect(QRectF(272, 170, 26, 16));
    c.p.setBrush(art::kHeroHair);
    c.p.drawEllipse(QPointF(284, 150), 28, 32);
    c.p.setPen(QPen(art::kHeroHair.lighter(150), 1.0));
    for (int i = 0; i < 8; ++i)
        c.p.drawLine(QPointF(268 + i * 4, 124 + std::abs(i - 4) * 1.5), QPointF(266 + i * 5, 176));
    c.p.setPen(Qt::NoPen);
    QPainterPath you = back;   // her cold light on you: the warmth gone out of the coat and the hair
    you.addEllipse(QPointF(284, 150), 28, 32);
    c.p.fillPath(you, QColor(24, 34, 64, 90));
    // Her arms round your shoulders from either side, the long fingers spread
    // on the cloth, the frost creeping from them.
    const QPointF holds[] = {{196, 214}, {380, 216}};
    for (int k = 0; k < 2; ++k) {
        const QPointF hnd = holds[k];
        const double sg = k == 0 ? -1 : 1;
        c.p.setBrush(alpha(pale, 210));   // the forearm in its rotten sleeve
        if (k == 0)
            c.p.drawPath(poly({face + QPointF(-60, 60), hnd + QPointF(-6, -14), hnd + QPointF(6, 6), face + QPointF(-44, 90)}));
        else
            c.p.drawPath(poly({face + QPointF(50, 62), hnd + QPointF(10, -14), hnd + QPointF(-4, 8), face + QPointF(36, 92)}));
        c.p.setBrush(QColor(222, 232, 244));
        c.p.drawEllipse(hnd, 9, 7);
        c.p.setBrush(Qt::NoBrush);
        for (int f = 0; f < 4; ++f) {
            QPainterPath finger(hnd);
            const QPointF end = hnd + QPointF(sg * (-4 + f * 6), 30 + f * 5);
            finger.cubicTo(hnd + QPointF(sg * (f * 3 - 6), 10), end + QPointF(sg * 8, -10), end);
            c.p.setPen(QPen(QColor(30, 40, 60, 160), 4.4, Qt::SolidLine, Qt::RoundCap));
            c.p.drawPath(finger);
            c.p.setPen(QPen(QColor(222, 232, 244), 2.8, Qt::SolidLine, Qt::RoundCap));
            c.p.drawPath(finger);
        }
        c.p.setPen(Qt::NoPen);
        frost(c, hnd + QPointF(0, 20), 60, 160, QRectF(hnd.x() - 60, hnd.y() - 10, 120, 90));
    }
    // The light in the crypt dying round her.
    darkAround(c, face + QPointF(-40, 60), 440, 230);
    for (int i = 0; i < 60; ++i) {   // her breath hanging as rime
        const QPointF q = face + QPointF(c.r(-160, 160), c.r(-60, 120));
        c.p.setBrush(QColor(220, 240, 255, c.ri(50, 140)));
        c.p.drawEllipse(q, 0.9, 0.9);
    }
}

} // namespace media::pic
