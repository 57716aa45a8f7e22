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

// The wrong flask: by the stove and the candle the blind old woman holds up the
// dark, unlit flask she has just taken out of your hand, her other hand raised;
// on the shelf behind, the flasks that glow and the ones that do not.
void drawHutWrongflask(Ctx& c)
{
    const QPointF fire(590, 220);
    roughWood(c, QRectF(0, 0, W, 240), QColor(88, 60, 36), 26);
    c.p.fillRect(QRectF(0, 240, W, H - 240), QColor(58, 40, 24));
    roughWood(c, QRectF(0, 244, W, H - 244), QColor(70, 48, 28), 14);
    // The stove on the right, whitewashed, its fire; the shelf above.
    QLinearGradient lime(500, 0, W, 0);
    lime.setColorAt(0, QColor(196, 186, 170));
    lime.setColorAt(1, QColor(150, 140, 126));
    c.p.fillRect(QRectF(500, 110, 220, 150), lime);
    c.p.fillRect(QRectF(492, 104, 220, 10), QColor(170, 160, 146));
    arch(c, QRectF(548, 176, 84, 70), QColor(24, 10, 4));
    c.p.fillRect(QRectF(0, 62, 470, 8), QColor(52, 34, 20));   // the shelf
    const bool lit[] = {true, false, true, true, false, false, true, false, true, false, true};
    for (int i = 0; i < 11; ++i)
        flask(c, 30 + i * 40 + (i % 2) * 6, 62, 9 + (i % 3), lit[i]);
    // Herbs hanging from the beam.
    for (int i = 0; i < 8; ++i) {
        const double x = 40 + i * 56;
        c.p.setBrush(QColor::fromHsv(c.ri(60, 100), 100, c.ri(60, 90)));
        c.p.drawPath(poly({{x - 3, 0}, {x + 3, 0}, {x + 10, 40}, {x - 10, 40}}));
    }
    // The table and the candle on it.
    c.p.fillRect(QRectF(40, 218, 230, 12), QColor(70, 46, 26));
    c.p.fillRect(QRectF(52, 230, 10, 60), QColor(44, 28, 16));
    c.p.fillRect(QRectF(250, 230, 10, 60), QColor(44, 28, 16));
    // The old woman.
    blindCrone(c, QPointF(350, 118), 1.25, fire);
    // Her right hand raised high with the dark flask; the left open, empty.
    const QColor skin(170, 138, 112);
    c.p.setBrush(QColor(40, 30, 26));
    c.p.drawPath(poly({{300, 196}, {236, 120}, {222, 128}, {276, 214}}));   // the sleeve
    c.p.setBrush(skin);
    c.p.drawEllipse(QPointF(228, 114), 12, 14);
    flask(c, 228, 108, 13, false);
    c.p.setBrush(skin);   // her fingers over the flask's belly
    for (int i = 0; i < 3; ++i)
        c.p.drawRoundedRect(QRectF(216 + i * 7, 98, 6, 14), 3, 3);
    c.p.setBrush(QColor(40, 30, 26));
    c.p.drawPath(poly({{400, 204}, {446, 236}, {440, 250}, {396, 222}}));
    c.p.setBrush(skin);
    c.p.drawEllipse(QPointF(450, 244), 10, 12);
    // The light: the fire and the candle, the rest in the dark.
    darkAround(c, QPointF(420, 170), 560, 200);
    flameLight(c, fire, 380, QColor(200, 90, 30));
    glow(c, QPointF(590, 226), 40, QColor(255, 190, 90, 230));
    candle(c, 120, 218, 24);
    flameLight(c, QPointF(120, 184), 160, QColor(110, 70, 30));
}

} // namespace media::pic
