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

// The herbalist's face and shoulders, turned to us: the kerchief knotted under
// the chin, the wrinkled face, the eyes filmed white and blind.
void blindCrone(Ctx& c, QPointF head, double s, QPointF fire)
{
    const QColor kerchief(70, 46, 40), skin(176, 144, 118), coat(40, 30, 26);
    // Shoulders and a shawl.
    c.p.setBrush(coat);
    c.p.drawPath(poly({head + QPointF(-20 * s, 20 * s), head + QPointF(-70 * s, 58 * s), head + QPointF(-86 * s, 200 * s),
                       head + QPointF(86 * s, 200 * s), head + QPointF(70 * s, 58 * s), head + QPointF(20 * s, 20 * s)}));
    // The kerchief round the face, its knot under the chin.
    c.p.setBrush(kerchief);
    c.p.drawEllipse(head + QPointF(0, -4 * s), 36 * s, 44 * s);
    c.p.drawPath(poly({head + QPointF(-8 * s, 34 * s), head + QPointF(0, 50 * s), head + QPointF(8 * s, 34 * s)}));
    c.p.setPen(QPen(kerchief.darker(140), 1.2 * s));   // its woven pattern
    for (int i = 0; i < 6; ++i)
        c.p.drawArc(QRectF(head.x() - (34 - i * 2) * s, head.y() - (46 - i * 3) * s, (68 - i * 4) * s, (88 - i * 4) * s), 30 * 16, 120 * 16);
    c.p.setPen(Qt::NoPen);
    // The face, lit from the fire on its side.
    QRadialGradient lit(head + (fire - head) * 0.08, 40 * s);
    lit.setColorAt(0, skin.lighter(120));
    lit.setColorAt(1, skin.darker(160));
    c.p.setBrush(lit);
    c.p.drawEllipse(head + QPointF(0, 4 * s), 25 * s, 32 * s);
    c.p.setBrush(Qt::NoBrush);
    c.p.setPen(QPen(skin.darker(175), 1.0 * s));   // the wrinkles
    for (int i = 0; i < 3; ++i)
        c.p.drawArc(QRectF(head.x() - 14 * s, head.y() - (22 - i * 4) * s, 28 * s, 10 * s), 20 * 16, 140 * 16);
    c.p.drawArc(QRectF(head.x() - 20 * s, head.y() + 8 * s, 14 * s, 18 * s), 200 * 16, 80 * 16);
    c.p.drawArc(QRectF(head.x() + 6 * s, head.y() + 8 * s, 14 * s, 18 * s), 260 * 16, 80 * 16);
    c.p.drawLine(head + QPointF(-8 * s, 24 * s), head + QPointF(8 * s, 24 * s));   // the thin mouth
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(skin.darker(130));   // the nose
    c.p.drawPath(poly({head + QPointF(0, -4 * s), head + QPointF(-5 * s, 14 * s), head + QPointF(4 * s, 14 * s)}));
    // The blind eyes: sunken, filmed white, no pupil.
    for (int sgn = -1; sgn <= 1; sgn += 2) {
        const QPointF e = head + QPointF(sgn * 10 * s, -4 * s);
        c.p.setBrush(skin.darker(190));
        c.p.drawEllipse(e, 6.5 * s, 4.5 * s);
        c.p.setBrush(QColor(170, 178, 180));
        c.p.drawEllipse(e + QPointF(0, 0.6 * s), 4 * s, 2.4 * s);
        c.p.setBrush(QColor(214, 222, 222, 170));
        c.p.drawEllipse(e + QPointF(-0.8 * s, 0.2 * s), 2 * s, 1.2 * s);
        c.p.setBrush(skin.darker(150));   // the heavy lid over it
        c.p.drawChord(QRectF(e.x() - 5 * s, e.y() - 3.4 * s, 10 * s, 6 * s), 0, 180 * 16);
    }
}

// The wrong flask: in the same low room as when you came in, the stove and
// its chimney at the right, the shelf of flasks above it with a gap where the
// dark one stood, the table and its candle at the left. The blind old woman
// has turned her head at the clink of the glass and holds up high the dark,
// unlit flask she has just taken out of your hand, her other hand still on
// your wrist; your hand, empty now, comes in from below.
void drawHutWrongflask(Ctx& c)
{
    c.p.setPen(Qt::NoPen);
    const QPointF fire(548, 222);
    hutRoom(c, {70.0, 160.0, 250.0, 400.0, 676.0});
    stoveCorner(c, QRectF(470, 20, 54, 84), 514, QRectF(438, 100, 230, 140), fire, QRectF(508, 80, 190, 7));
    const int lit[] = {1, 0, 1, -1, 0, 1};   // -1: where the dark flask was taken from
    for (int i = 0; i < 6; ++i) {
        const double x = 530 + i * 27;
        if (lit[i] < 0) {
            c.p.setBrush(QColor(96, 72, 46));
            c.p.drawEllipse(QPointF(x, 80), 8, 1.6);
            continue;
        }
        flask(c, x, 80, 8 + (i % 3) * 0.8, lit[i] == 1);
    }
    hutTable(c, QRectF(0, 196, 190, 10), 18, 166, 60, 22);
    c.p.fillRect(QRectF(0, 196, 40, 2), QColor(130, 92, 56));
    // The old woman, her face turned a little towards the sound, eyes white.
    const QPointF head(330, 122);
    blindCrone(c, head, 1.15, fire);
    // Her right hand raised high with the dark flask, gripping its belly.
    const QColor skin(170, 138, 112), sleeve(40, 30, 26);
    c.p.setBrush(sleeve);
    c.p.drawPath(poly({{288, 200}, {236, 112}, {218, 120}, {262, 214}}));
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
    const QColor yours(104, 80, 56), yourSkin(186, 150, 124);
    c.p.setBrush(yours);
    c.p.drawPath(poly({{566, 296}, {474, 248}, {454, 278}, {514, 296}}));
    c.p.setPen(QPen(yours.lighter(150), 2.0));   // the firelit edge of your sleeve
    c.p.drawLine(QPointF(476, 249), QPointF(566, 296));
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(yourSkin);
    c.p.drawEllipse(QPointF(452, 258), 14, 11);
    for (int i = 0; i < 4; ++i) {   // the fingers spread, nothing in them
        c.p.save();
        c.p.translate(448, 254);
        c.p.rotate(-168 + i * 22);
        c.p.drawRoundedRect(QRectF(6, -2.6, 22, 5.2), 2.6, 2.6);
        c.p.restore();
    }
    c.p.save();   // the thumb
    c.p.translate(446, 264);
    c.p.rotate(160);
    c.p.drawRoundedRect(QRectF(4, -3, 18, 6), 3, 3);
    c.p.restore();
    // Her left hand come down on your wrist, sure as if she saw it.
    c.p.setBrush(sleeve);
    c.p.drawPath(poly({{380, 204}, {470, 248}, {462, 264}, {372, 224}}));
    c.p.setBrush(skin);
    c.p.drawEllipse(QPointF(474, 258), 10, 8);
    for (int i = 0; i < 3; ++i)   // her fingers round your wrist
        c.p.drawRoundedRect(QRectF(470 + i * 6, 258, 5, 16), 2.5, 2.5);
    // The fire and the candle light the room; the corners fall dark.
    darkAround(c, QPointF(360, 180), 620, 175);
    flameLight(c, fire + QPointF(0, -10), 360, QColor(190, 90, 30));
    flameLight(c, QPointF(60, 172), 150, QColor(110, 70, 30));
    glow(c, fire, 34, QColor(255, 190, 90, 200));
}

} // namespace media::pic
