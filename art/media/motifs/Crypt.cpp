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

// The crypt: a low barrel vault of rough stone over coffins along both walls,
// the passage to the lower level a black arch at the back; over the middle
// coffin, its lid pushed aside, the bride rises in her rotten wedding dress,
// arms out, the mark of the torn-off cross dark on her throat. She is the
// only light, cold and pale, and frost grows over the stones around her.
void drawCrypt(Ctx& c)
{
    const QPointF vp(352, 150);
    const QColor stone(84, 88, 96);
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

} // namespace media::pic
