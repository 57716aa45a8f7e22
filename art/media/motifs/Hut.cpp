// The herbalist's hut: the choice of flasks and the wrong one taken.
#include "Painters.h"

namespace media::pic {

// A flask sealed with red wax: round-bellied, a short neck. A glowing one
// holds the holy water with wormwood, faintly alight; a dark one is murky and
// gives back only the fire's glint.
void flask(Ctx& c, double x, double base, double r, bool glowing)
{
    const QPointF belly(x, base - r);
    if (glowing)
        glow(c, belly, r * 2.8, QColor(170, 230, 170, 55));
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(glowing ? QColor(150, 186, 150, 220) : QColor(34, 36, 30, 235));
    if (!glowing)   // the dark glass shows only by its rim in the firelight
        c.p.setPen(QPen(QColor(150, 120, 90, 150), 1.0));
    c.p.drawEllipse(belly, r, r);
    c.p.setPen(Qt::NoPen);
    c.p.fillRect(QRectF(x - r * 0.35, base - 2 * r - r * 1.1, r * 0.7, r * 1.3), glowing ? QColor(150, 186, 150, 220) : QColor(34, 36, 30, 235));
    c.p.setBrush(glowing ? QColor(206, 240, 196, 170) : QColor(60, 52, 40, 200));   // the water, lit or murky
    c.p.drawChord(QRectF(x - r, base - 2 * r, 2 * r, 2 * r), 200 * 16, 140 * 16);
    c.p.setBrush(QColor(255, 220, 170, glowing ? 150 : 110));   // the fire's glint on the glass
    c.p.drawEllipse(belly + QPointF(r * 0.4, -r * 0.4), r * 0.16, r * 0.26);
    c.p.setBrush(QColor(150, 26, 22));   // the wax over the stopper, with a drip
    c.p.drawRoundedRect(QRectF(x - r * 0.5, base - 2 * r - r * 1.5, r, r * 0.6), 2, 2);
    c.p.drawPath(poly({{x - r * 0.4, base - 2 * r - r * 0.95}, {x - r * 0.15, base - 2 * r - r * 0.95}, {x - r * 0.28, base - 2 * r - r * 0.4}}));
}

void flaskShelf(Ctx& c, const std::array<int, 6>& lit)
{
    for (int i = 0; i < 6; ++i) {
        const double x = 530 + i * 27;
        if (lit[i] < 0) {   // a clean ring in the dust
            c.p.setBrush(QColor(96, 72, 46));
            c.p.drawEllipse(QPointF(x, 80), 8, 1.6);
            continue;
        }
        flask(c, x, 80, 8 + (i % 3) * 0.8, lit[i] == 1);
    }
}

// The herbalist's face and shoulders, turned to us: the kerchief knotted under
// the chin, a few grey locks under its edge; an old, thin face modelled by the
// fire on one side and falling into shadow on the other: the brow bone over
// deep sockets, the eyes half shut under heavy lids and filmed milky, blind;
// a long nose with a lit ridge, hollow cheeks, the toothless mouth drawn in
// among fine creases, the chin jutting.
void blindCrone(Ctx& c, QPointF head, double s, QPointF fire)
{
    const QColor kerchief(70, 46, 40), skin(176, 144, 118), coat(40, 30, 26);
    const double side = fire.x() >= head.x() ? 1.0 : -1.0;   // the fire's side of the face
    auto at = [&](double x, double y) { return head + QPointF(x * s, y * s); };
    // Shoulders and a shawl.
    c.p.setBrush(coat);
    c.p.drawPath(poly({at(-20, 20), at(-70, 58), at(-86, 200), at(86, 200), at(70, 58), at(20, 20)}));
    // The kerchief round the face, its knot under the chin, lit on the fire's side.
    QLinearGradient kg(at(-36 * side, 0), at(36 * side, 0));
    kg.setColorAt(0, kerchief.darker(150));
    kg.setColorAt(1, kerchief.lighter(125));
    c.p.setBrush(kg);
    c.p.drawEllipse(at(0, -4), 36 * s, 44 * s);
    c.p.drawPath(poly({at(-9, 33), at(0, 52), at(9, 33)}));
    c.p.setPen(QPen(kerchief.darker(140), 1.2 * s));   // its woven pattern
    for (int i = 0; i < 6; ++i)
        c.p.drawArc(QRectF(head.x() - (34 - i * 2) * s, head.y() - (46 - i * 3) * s, (68 - i * 4) * s, (88 - i * 4) * s), 30 * 16, 120 * 16);
    c.p.setPen(Qt::NoPen);
    // The face: a high forehead, the cheekbones, the cheeks falling in below
    // them, a narrow jaw and the chin pushed forward by the toothless mouth.
    QPainterPath face;
    face.moveTo(at(0, -27));
    face.cubicTo(at(14, -27), at(23, -20), at(23, -8));
    face.cubicTo(at(24, 0), at(24, 6), at(21, 12));
    face.cubicTo(at(18, 18), at(16, 24), at(11, 30));
    face.cubicTo(at(7, 35), at(3, 37), at(0, 37));
    face.cubicTo(at(-3, 37), at(-7, 35), at(-11, 30));
    face.cubicTo(at(-16, 24), at(-18, 18), at(-21, 12));
    face.cubicTo(at(-24, 6), at(-24, 0), at(-23, -8));
    face.cubicTo(at(-23, -20), at(-14, -27), at(0, -27));
    QLinearGradient fl(at(-26 * side, 0), at(26 * side, 0));
    fl.setColorAt(0, skin.darker(300));
    fl.setColorAt(0.35, skin.darker(165));
    fl.setColorAt(0.7, skin);
    fl.setColorAt(1, skin.lighter(115));
    c.p.setBrush(fl);
    c.p.drawPath(face);
    c.p.save();
    c.p.setClipPath(face, Qt::IntersectClip);
    auto blob = [&](QPointF centre, double rx, double ry, QColor col) {
        QRadialGradient g(centre, std::max(rx, ry));
        g.setColorAt(0, col);
        col.setAlpha(0);
        g.setColorAt(1, col);
        c.p.setBrush(g);
        c.p.drawEllipse(centre, rx, ry);
    };
    // The face turning away at its edges, into the kerchief's shade.
    c.p.strokePath(face, QPen(QColor(34, 20, 14, 110), 7 * s));
    c.p.strokePath(face, QPen(QColor(34, 20, 14, 90), 3 * s));
    // The fire's warmth on the cheekbone, forehead and chin of its side.
    blob(at(12 * side, 4), 12 * s, 10 * s, QColor(255, 196, 140, 90));
    blob(at(6 * side, -18), 12 * s, 7 * s, QColor(255, 200, 150, 60));
    blob(at(2 * side, 32), 7 * s, 5 * s, QColor(255, 196, 140, 70));
    // The hollows: under the cheekbones, at the temples, the deep sockets.
    blob(at(-15, 17), 8 * s, 9 * s, QColor(40, 22, 14, side < 0 ? 110 : 150));
    blob(at(15, 17), 8 * s, 9 * s, QColor(40, 22, 14, side > 0 ? 110 : 150));
    for (int sgn = -1; sgn <= 1; sgn += 2)
        blob(at(sgn * 10, -4), 9 * s, 7 * s, QColor(36, 20, 14, sgn == side ? 150 : 200));
    // The shadow the nose throws away from the fire, and under it.
    c.p.setBrush(QColor(40, 24, 16, 110));
    c.p.drawPath(poly({at(-1 * side, -4), at(-7 * side, 14), at(-1 * side, 16)}));
    blob(at(0, 18.5), 6 * s, 2.6 * s, QColor(30, 18, 12, 150));
    blob(at(0, 31), 7 * s, 2.2 * s, QColor(30, 18, 12, 120));   // under the lower lip
    c.p.restore();
    // A few grey locks escaping the kerchief over the forehead.
    c.p.setBrush(Qt::NoBrush);
    c.p.setPen(QPen(QColor(170, 164, 152, 200), 1.1 * s, Qt::SolidLine, Qt::RoundCap));
    for (int k = 0; k < 5; ++k) {
        const double x = -13 + k * 6.5;
        QPainterPath lock;
        lock.moveTo(at(x, -27));
        lock.quadTo(at(x + 3, -24), at(x + 1 + (k % 2) * 2, -20 - (k % 3)));
        c.p.drawPath(lock);
    }
    // The kerchief's front edge laid over the top of the forehead.
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(kg);
    c.p.drawPath(poly({at(-25, -14), at(-22, -25), at(-10, -31), at(10, -31), at(22, -25), at(25, -14), at(18, -25), at(8, -28), at(-8, -28), at(-18, -25)}));
    c.p.setPen(QPen(kerchief.lighter(150), 1.0 * s));   // its folded rim catching the fire
    c.p.setBrush(Qt::NoBrush);
    c.p.drawArc(QRectF(head.x() - 20 * s, head.y() - 29 * s, 40 * s, 16 * s), (side > 0 ? 10 : 110) * 16, 60 * 16);
    // The brow bone above each socket, lit on the fire's side; the heavy lids
    // drooping over eyes filmed milky grey, no pupil, barely open.
    const QColor line = skin.darker(210);
    for (int sgn = -1; sgn <= 1; sgn += 2) {
        const QPointF e = at(sgn * 10, -3);
        const bool lit = sgn == side;
        c.p.setPen(QPen(lit ? skin.lighter(125) : skin.darker(150), 1.3 * s, Qt::SolidLine, Qt::RoundCap));
        c.p.drawArc(QRectF(e.x() - 8 * s, e.y() - 9 * s, 16 * s, 10 * s), 30 * 16, 120 * 16);
        c.p.setPen(Qt::NoPen);
        c.p.setBrush(QColor(128, 128, 118, lit ? 230 : 160));   // the milky eye, a sliver
        c.p.drawEllipse(e + QPointF(0, 0.8 * s), 4.6 * s, 1.9 * s);
        c.p.setBrush(QColor(184, 188, 178, lit ? 130 : 60));
        c.p.drawEllipse(e + QPointF(side * 1.2 * s, 0.6 * s), 1.6 * s, 1.0 * s);
        c.p.setBrush(lit ? skin.darker(105) : skin.darker(170));   // the upper lid hanging over it
        QPainterPath lid;
        lid.moveTo(e + QPointF(-6 * s, 0.4 * s));
        lid.cubicTo(e + QPointF(-4 * s, -4 * s), e + QPointF(4 * s, -4 * s), e + QPointF(6 * s, 0.8 * s));
        lid.cubicTo(e + QPointF(3 * s, -0.6 * s), e + QPointF(-3 * s, -0.8 * s), e + QPointF(-6 * s, 0.4 * s));
        c.p.drawPath(lid);
        c.p.setBrush(Qt::NoBrush);
        c.p.setPen(QPen(line, 0.9 * s, Qt::SolidLine, Qt::RoundCap));
        c.p.drawArc(QRectF(e.x() - 5 * s, e.y() - 2.6 * s, 10 * s, 5.6 * s), 200 * 16, 140 * 16);   // the lower lid
        c.p.drawArc(QRectF(e.x() - 5.5 * s, e.y() + 0.5 * s, 11 * s, 6 * s), 210 * 16, 120 * 16);   // the bag under it
        for (int k = 0; k < 3; ++k)   // crows' feet at the outer corner
            c.p.drawLine(e + QPointF(sgn * 6.5 * s, (k - 1) * 1.6 * s), e + QPointF(sgn * 10 * s, (k - 1) * 3 * s));
        c.p.setPen(Qt::NoPen);
    }
    // The long nose: its ridge lit, the rounded tip, a dark nostril.
    c.p.setBrush(skin.darker(115));
    c.p.drawPath(poly({at(-2.2, -5), at(2.2, -5), at(4.5, 14), at(0, 17), at(-4.5, 14)}));
    c.p.setBrush(skin.lighter(110));
    c.p.drawEllipse(at(0.6 * side, 13.6), 3.8 * s, 3.2 * s);
    c.p.setPen(QPen(skin.lighter(135), 1.1 * s, Qt::SolidLine, Qt::RoundCap));
    c.p.drawLine(at(1.2 * side, -4), at(2.2 * side, 12));
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(QColor(40, 22, 16));
    c.p.drawEllipse(at(-2.6, 16.2), 1.5 * s, 0.9 * s);
    c.p.drawEllipse(at(2.6, 16.2), 1.5 * s, 0.9 * s);
    // The creases: the forehead, from the nose's wings to the mouth, the
    // puckered lips drawn in over the gums, the chin.
    c.p.setBrush(Qt::NoBrush);
    c.p.setPen(QPen(line, 0.9 * s, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i)
        c.p.drawArc(QRectF(head.x() - (13 - i) * s, head.y() - (21 - i * 3.5) * s, (26 - i * 2) * s, 7 * s), 25 * 16, 130 * 16);
    QPainterPath fold;
    fold.moveTo(at(-6, 13));
    fold.cubicTo(at(-11, 17), at(-12, 23), at(-9, 28));
    fold.moveTo(at(6, 13));
    fold.cubicTo(at(11, 17), at(12, 23), at(9, 28));
    c.p.drawPath(fold);
    c.p.setPen(QPen(QColor(60, 30, 24), 1.4 * s, Qt::SolidLine, Qt::RoundCap));   // the mouth, drawn in and turned down
    QPainterPath mouth;
    mouth.moveTo(at(-7, 25.5));
    mouth.cubicTo(at(-3, 23.5), at(3, 23.5), at(7, 25.5));
    c.p.drawPath(mouth);
    c.p.setPen(QPen(line, 0.8 * s, Qt::SolidLine, Qt::RoundCap));
    for (int k = -2; k <= 2; ++k) {   // the fine creases round the lips
        c.p.drawLine(at(k * 2.6, 22.6 + std::abs(k) * 0.4), at(k * 2.9, 21 + std::abs(k) * 0.4));
        c.p.drawLine(at(k * 2.4, 26.6 - std::abs(k) * 0.2), at(k * 2.6, 28.2 - std::abs(k) * 0.2));
    }
    c.p.drawArc(QRectF(head.x() - 5 * s, head.y() + 29 * s, 10 * s, 5 * s), 200 * 16, 140 * 16);   // the chin's fold
    c.p.setPen(Qt::NoPen);
}

namespace {

// Her red shawl with its worn printed flowers, as she wears it at the stove:
// over the shoulders, falling in a point, the fringe; lit on the fire's side.
void redShawl(Ctx& c, QPointF head, double s, QPointF fire)
{
    const double side = fire.x() >= head.x() ? 1.0 : -1.0;
    auto at = [&](double x, double y) { return head + QPointF(x * s, y * s); };
    const QPainterPath shawl = poly({at(-24, 26), at(-72, 62), at(-60, 104), at(4, 150), at(64, 104), at(70, 60), at(24, 26)});
    c.p.setBrush(QColor(104, 44, 34));
    c.p.drawPath(shawl);
    c.p.save();
    c.p.setClipPath(shawl);
    for (int i = 0; i < 70; ++i) {   // its printed flowers, worn
        const QPointF q = head + QPointF(c.r(-70, 70) * s, c.r(30, 150) * s);
        c.p.setBrush(c.ri(0, 1) ? QColor(170, 120, 60, 120) : QColor(40, 20, 16, 110));
        c.p.drawEllipse(q, 2.2 * s, 2.2 * s);
    }
    c.p.setPen(QPen(QColor(40, 12, 10, 120), 1.2));   // the folds it falls in
    for (int k = 0; k < 5; ++k)
        c.p.drawLine(at(-44 + k * 22, 64), at(-36 + k * 18, 120 - std::abs(k - 2) * 8));
    c.p.setPen(Qt::NoPen);
    QLinearGradient shade(head + QPointF(-70 * s * side, 0), head + QPointF(70 * s * side, 0));
    shade.setColorAt(0, QColor(0, 0, 0, 120));
    shade.setColorAt(1, QColor(255, 160, 80, 50));
    c.p.fillRect(QRectF(head + QPointF(-80 * s, 20 * s), head + QPointF(80 * s, 170 * s)), shade);
    c.p.restore();
    c.p.setPen(QPen(QColor(120, 60, 40), 1.0));   // the fringe
    for (double t = 0; t <= 1.0; t += 0.04) {
        const QPointF a = at(-60 + 64 * t, 104 + 46 * t), b = at(4 + 60 * t, 150 - 46 * t);
        c.p.drawLine(a, a + QPointF(0, 7 * s));
        c.p.drawLine(b, b + QPointF(0, 7 * s));
    }
    c.p.setPen(QPen(QColor(236, 150, 80, 160), 1.4));   // the fire's light down its edge
    c.p.setBrush(Qt::NoBrush);
    QPainterPath lit;
    lit.moveTo(at(24 * side, 26));
    lit.lineTo(at(70 * side, 60));
    lit.lineTo(at(64 * side, 104));
    c.p.drawPath(lit);
    c.p.setPen(Qt::NoPen);
}

} // namespace

// The wrong flask: in the same low room as when you came in, the stove and
// its chimney at the right, the shelf of flasks above it with a gap where the
// dark one stood, the table and its candle at the left. The blind old woman,
// in the red shawl she wears at the stove, has turned her head at the clink
// of the glass and holds up high the dark, unlit flask she has just taken out
// of your hand; her other hand has found your wrist, and your hand, in the
// dark sleeve of your coat, lies open and empty in the firelight.
void drawHutWrongflask(Ctx& c)
{
    c.p.setPen(Qt::NoPen);
    const QPointF fire(548, 222);
    hutRoom(c, {70.0, 160.0, 250.0, 400.0, 676.0});
    stoveCorner(c, QRectF(470, 20, 54, 84), 514, QRectF(438, 100, 230, 140), fire, QRectF(508, 80, 190, 7));
    flaskShelf(c, {1, 0, 1, -1, 0, 1});   // -1: where the dark flask was taken from
    hutTable(c, QRectF(0, 196, 190, 10), 18, 166, 60, 22);
    c.p.fillRect(QRectF(0, 196, 40, 2), QColor(130, 92, 56));
    // The old woman, her face turned a little towards the sound, eyes white.
    const QPointF head(330, 122);
    blindCrone(c, head, 1.15, fire);
    // Her right arm raised high with the dark flask, gripping its belly.
    const QColor skin(170, 138, 112), sleeve(52, 30, 26);
    c.p.setBrush(sleeve);
    c.p.drawPath(poly({{300, 196}, {236, 112}, {216, 122}, {270, 214}}));
    redShawl(c, head, 1.15, fire);
    glow(c, QPointF(226, 72), 48, QColor(210, 130, 60, 70));   // the firelight on the wall behind it
    c.p.setBrush(skin);
    c.p.drawEllipse(QPointF(226, 104), 12, 14);
    flask(c, 226, 98, 16, false);
    c.p.setBrush(skin);
    for (int i = 0; i < 3; ++i)
        c.p.drawRoundedRect(QRectF(213 + i * 7, 88, 6, 15), 3, 3);
    c.p.setPen(QPen(skin.darker(160), 0.9));
    for (int i = 0; i < 3; ++i)
        c.p.drawLine(QPointF(215 + i * 7, 95), QPointF(218 + i * 7, 95));
    c.p.setPen(Qt::NoPen);
    // Your arm, coming in from below at the right, the hand open and empty.
    const QColor fireRim(236, 150, 80, 200);
    art::heroSleeve(c.p, QPointF(716, 312), QPointF(524, 240), 86, 46, fireRim, true);
    art::heroHand(c.p, QPointF(522, 240), 148, 94, art::HeroHand::Open, true, QColor(255, 190, 120));
    // Her left hand come down on your wrist, sure as if she saw it: the
    // forearm out from under the shawl, the fingers round the cuff.
    c.p.setBrush(sleeve);
    c.p.drawPath(poly({{392, 196}, {516, 218}, {512, 236}, {388, 216}}));
    c.p.setBrush(skin);
    c.p.drawEllipse(QPointF(524, 226), 12, 10);
    c.p.setPen(QPen(skin.darker(160), 0.9));
    for (int i = 0; i < 4; ++i)   // her fingers round your wrist
        c.p.drawRoundedRect(QRectF(518 + i * 6.5, 226, 6, 24 - i * 2), 3, 3);
    c.p.setPen(Qt::NoPen);
    // The fire and the candle light the room; the corners fall dark.
    darkAround(c, QPointF(360, 180), 620, 175);
    flameLight(c, fire + QPointF(0, -10), 360, QColor(190, 90, 30));
    flameLight(c, QPointF(60, 172), 150, QColor(110, 70, 30));
    glow(c, fire, 34, QColor(255, 190, 90, 200));
}

} // namespace media::pic
