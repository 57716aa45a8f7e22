// The count's bargain, seen close: you kneel with your head bowed, your back to
// us, and the count, risen from his throne, bends over you to the side of your
// neck. His face is near and lit by the candles on the left: eyes half shut,
// the sharp nose, the red lips at your skin. His cloak closes round you both,
// his long white hands on your shoulders; behind, the throne under its red
// hanging and the harpsichord in the corner.
#include "Painters.h"

namespace media::pic {

namespace {

// The count's face in three-quarter view, bowed and turned to its left, drawn
// about its own centre (the painter is already moved and turned there); `s`
// is the half-height of the face. The light comes from the left.
void countFace(Ctx& c, double s)
{
    const QColor skin(228, 218, 208), shade(150, 128, 130);
    // The face, warm on the lit side, falling to a cold grey on the other.
    QPainterPath face;
    face.moveTo(0, -s);
    face.cubicTo(0.80 * s, -s, 0.86 * s, -0.1 * s, 0.62 * s, 0.45 * s);
    face.cubicTo(0.45 * s, 0.85 * s, 0.12 * s, 1.02 * s, -0.12 * s, 1.0 * s);   // the long chin
    face.cubicTo(-0.42 * s, 0.92 * s, -0.74 * s, 0.42 * s, -0.76 * s, -0.05 * s);
    face.cubicTo(-0.78 * s, -0.6 * s, -0.5 * s, -s, 0, -s);
    QLinearGradient g(QPointF(-0.8 * s, -0.4 * s), QPointF(0.9 * s, 0.3 * s));
    g.setColorAt(0, skin.lighter(104));
    g.setColorAt(0.55, skin);
    g.setColorAt(1, shade);
    c.p.setBrush(g);
    c.p.drawPath(face);
    // The hollow of the cheek and the shadow under the cheekbone.
    c.p.setBrush(QColor(110, 80, 90, 70));
    c.p.drawPath(poly({{0.22 * s, 0.05 * s}, {0.56 * s, 0.0}, {0.50 * s, 0.45 * s}, {0.20 * s, 0.62 * s}}));
    // The ear on the far side, under the hair.
    c.p.setBrush(shade.darker(110));
    c.p.drawEllipse(QPointF(0.74 * s, 0.02 * s), 0.12 * s, 0.24 * s);
    // Slicked black hair with its peak in the middle of the brow and a sheen.
    QPainterPath hair;
    hair.moveTo(-0.80 * s, -0.05 * s);
    hair.cubicTo(-0.98 * s, -1.50 * s, 0.98 * s, -1.60 * s, 0.86 * s, -0.05 * s);
    hair.lineTo(0.70 * s, -0.40 * s);
    hair.quadTo(0.40 * s, -0.62 * s, -0.06 * s, -0.34 * s);   // down to the peak
    hair.quadTo(-0.40 * s, -0.66 * s, -0.66 * s, -0.44 * s);
    hair.closeSubpath();
    c.p.setBrush(QColor(14, 10, 14));
    c.p.drawPath(hair);
    c.p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 5; ++i) {
        c.p.setPen(QPen(QColor(120, 110, 130, 90 - i * 12), 1.1));
        c.p.drawArc(QRectF(-0.70 * s + i * 0.06 * s, -1.0 * s + i * 0.05 * s, 1.2 * s, 0.9 * s), 95 * 16, 60 * 16);
    }
    // Brows drawn down, the eyes half shut under heavy lids, a red glint in them.
    c.p.setPen(QPen(QColor(20, 14, 16), 0.11 * s, Qt::SolidLine, Qt::RoundCap));
    c.p.drawLine(QPointF(-0.58 * s, -0.18 * s), QPointF(-0.16 * s, -0.10 * s));
    c.p.drawLine(QPointF(0.06 * s, -0.10 * s), QPointF(0.44 * s, -0.20 * s));
    c.p.setPen(Qt::NoPen);
    for (const QPointF& e : {QPointF(-0.36 * s, 0.02 * s), QPointF(0.26 * s, 0.0)}) {
        c.p.setBrush(QColor(90, 60, 70));
        c.p.drawEllipse(e, 0.16 * s, 0.07 * s);
        c.p.setBrush(QColor(210, 30, 36));
        c.p.drawEllipse(e + QPointF(0, 0.02 * s), 0.06 * s, 0.03 * s);
        c.p.setPen(QPen(QColor(30, 18, 22), 0.05 * s));
        c.p.drawLine(e + QPointF(-0.17 * s, -0.01 * s), e + QPointF(0.17 * s, -0.02 * s));   // the lid
        c.p.setPen(Qt::NoPen);
    }
    // The long thin nose: its lit ridge and the shadow it throws to the right.
    c.p.setBrush(QColor(120, 96, 100, 150));
    c.p.drawPath(poly({{-0.04 * s, 0.0}, {0.14 * s, 0.44 * s}, {-0.02 * s, 0.50 * s}, {0.02 * s, 0.20 * s}}));
    c.p.setPen(QPen(QColor(250, 242, 232), 0.05 * s));
    c.p.drawLine(QPointF(-0.10 * s, -0.02 * s), QPointF(-0.12 * s, 0.38 * s));
    c.p.setPen(QPen(QColor(90, 60, 64), 0.05 * s));
    c.p.drawLine(QPointF(-0.20 * s, 0.46 * s), QPointF(0.04 * s, 0.48 * s));   // the nostrils
    c.p.setPen(Qt::NoPen);
    // Red lips a little parted, the tip of a fang between them.
    c.p.setBrush(QColor(150, 12, 24));
    c.p.drawPath(poly({{-0.32 * s, 0.66 * s}, {-0.12 * s, 0.60 * s}, {0.14 * s, 0.64 * s}, {-0.06 * s, 0.80 * s}}));
    c.p.setBrush(QColor(245, 240, 230));
    c.p.drawPath(poly({{-0.22 * s, 0.66 * s}, {-0.14 * s, 0.66 * s}, {-0.18 * s, 0.78 * s}}));
    c.p.setPen(QPen(QColor(60, 6, 12), 0.04 * s));
    c.p.drawLine(QPointF(-0.32 * s, 0.66 * s), QPointF(0.14 * s, 0.65 * s));
    c.p.setPen(Qt::NoPen);
}

// A long white hand resting on a shoulder, the fingers hanging down over it.
void hand(Ctx& c, QPointF wrist, double s, bool flip)
{
    const double f = flip ? -1 : 1;
    c.p.setBrush(QColor(222, 212, 202));
    c.p.drawPath(poly({{wrist.x(), wrist.y()}, {wrist.x() + f * 1.4 * s, wrist.y() - 0.2 * s},
                       {wrist.x() + f * 1.6 * s, wrist.y() + 0.7 * s}, {wrist.x() + f * 0.1 * s, wrist.y() + 0.8 * s}}));
    c.p.setPen(QPen(QColor(222, 212, 202), 0.32 * s, Qt::SolidLine, Qt::RoundCap));
    for (int k = 0; k < 4; ++k) {
        const QPointF root(wrist.x() + f * (1.35 * s - k * 0.38 * s), wrist.y() + 0.5 * s);
        const QPointF knuckle = root + QPointF(f * 0.25 * s, 0.8 * s);
        c.p.drawLine(root, knuckle);
        c.p.drawLine(knuckle, knuckle + QPointF(f * 0.05 * s, (0.9 - 0.1 * k) * s));
    }
    c.p.setPen(QPen(QColor(120, 100, 100), 0.08 * s));
    for (int k = 0; k < 4; ++k) {   // the nails, long and grey
        const QPointF tip(wrist.x() + f * (1.65 * s - k * 0.38 * s), wrist.y() + (2.2 - 0.1 * k) * s);
        c.p.drawLine(tip, tip + QPointF(0, 0.18 * s));
    }
    c.p.setPen(Qt::NoPen);
}

} // namespace

void drawBargain(Ctx& c)
{
    c.p.setPen(Qt::NoPen);
    // The hall behind: rough stone, the red hanging and the empty throne.
    roughStone(c, QRectF(0, 0, W, 236), QColor(74, 44, 46), 18);
    QLinearGradient hang(QPointF(380, 0), QPointF(560, 0));
    hang.setColorAt(0, QColor(70, 8, 16));
    hang.setColorAt(0.5, QColor(110, 16, 26));
    hang.setColorAt(1, QColor(60, 6, 14));
    c.p.fillRect(QRectF(380, 0, 180, 236), hang);
    for (int i = 0; i < 9; ++i)   // its folds
        c.p.fillRect(QRectF(386 + i * 20, 0, 5, 236), QColor(30, 0, 6, 60));
    throne(c, 470, 240, 0.8, QColor(24, 14, 16));
    c.p.fillRect(QRectF(0, 236, W, H - 236), QColor(50, 16, 20));
    for (int i = 0; i < 6; ++i)   // the floor's flags going away
        c.p.fillRect(QRectF(0, 240 + i * i * 2.2, W, 1), QColor(20, 4, 8, 120));
    harpsichord(c, 610, 262, 1.0, QColor(76, 46, 26));
    candle(c, 560, 176, 22);
    // The overturned goblet and the wine running from it.
    c.p.setBrush(QColor(110, 6, 16));
    c.p.drawEllipse(QRectF(560, 270, 96, 12));
    c.p.setBrush(QColor(190, 156, 78));
    c.p.drawPath(poly({{612, 272}, {638, 262}, {644, 270}, {620, 280}}));
    c.p.drawEllipse(QRectF(636, 258, 11, 15));

    // A three-branched candlestick on the floor at the left: the light of the scene.
    c.p.setBrush(QColor(120, 90, 50));
    c.p.drawRect(QRectF(86, 150, 5, 110));
    c.p.drawPath(poly({{70, 262}, {107, 262}, {96, 250}, {81, 250}}));
    c.p.drawRect(QRectF(62, 150, 54, 4));
    for (double x : {64.0, 88.5, 113.0})
        candle(c, x, 150, 20);

    // His cloak, falling from his shoulders behind you both; its red lining
    // shows where it swings open, and its edges catch the candlelight.
    QPainterPath cloak;
    cloak.moveTo(330, 112);
    cloak.cubicTo(280, 120, 196, 176, 150, 296);
    cloak.lineTo(520, 296);
    cloak.cubicTo(500, 220, 480, 150, 440, 108);
    cloak.closeSubpath();
    c.p.setBrush(QColor(12, 6, 10));
    c.p.drawPath(cloak);
    QPainterPath lining;
    lining.moveTo(440, 120);
    lining.cubicTo(470, 170, 484, 230, 496, 296);
    lining.lineTo(440, 296);
    lining.cubicTo(446, 220, 440, 170, 420, 130);
    lining.closeSubpath();
    c.p.setBrush(QColor(118, 12, 24));
    c.p.drawPath(lining);
    c.p.setBrush(Qt::NoBrush);
    c.p.setPen(QPen(QColor(200, 110, 60, 150), 2));
    QPainterPath rim;
    rim.moveTo(330, 112);
    rim.cubicTo(280, 120, 196, 176, 150, 296);
    c.p.drawPath(rim);
    c.p.setPen(Qt::NoPen);
    // The tall collar standing up behind his bowed head.
    c.p.setBrush(QColor(16, 8, 12));
    c.p.drawPath(poly({{318, 128}, {296, 100}, {350, 112}, {420, 104}, {456, 96}, {446, 124}}));
    c.p.setBrush(QColor(124, 14, 26));
    c.p.drawPath(poly({{326, 124}, {308, 106}, {350, 118}, {420, 110}, {446, 104}, {438, 122}}));
    c.p.setBrush(QColor(16, 8, 12));
    c.p.drawPath(poly({{338, 128}, {350, 118}, {420, 110}, {432, 126}, {400, 150}, {352, 150}}));

    // You, kneeling with your back to us: the dark coat's rough cloth over
    // the shoulders, the collar, the hair, the head bowed and turned aside.
    const QColor coat = art::kHeroCoat;
    QPainterPath back;
    back.moveTo(176, 296);
    back.cubicTo(182, 250, 196, 226, 240, 214);
    back.cubicTo(270, 206, 320, 206, 350, 214);
    back.cubicTo(392, 226, 410, 256, 414, 296);
    back.closeSubpath();
    QLinearGradient cg(QPointF(180, 220), QPointF(414, 260));
    cg.setColorAt(0, coat.lighter(150));
    cg.setColorAt(0.4, coat);
    cg.setColorAt(1, coat.darker(170));
    c.p.setBrush(cg);
    c.p.drawPath(back);
    c.p.save();   // the weave of the coat
    c.p.setClipPath(back);
    for (int i = 0; i < 500; ++i) {
        const double x = c.r(176, 414), y = c.r(206, 296);
        c.p.fillRect(QRectF(x, y, c.r(2, 5), 1), c.ri(0, 1) ? QColor(0, 0, 0, 40) : QColor(255, 230, 200, 18));
    }
    c.p.setBrush(QColor(20, 14, 12, 90));   // the seam down the back and the folds
    c.p.drawRect(QRectF(294, 230, 2, 66));
    c.p.drawPath(poly({{220, 296}, {236, 240}, {242, 242}, {230, 296}}));
    c.p.drawPath(poly({{360, 296}, {352, 244}, {358, 242}, {372, 296}}));
    c.p.restore();
    // The collar of the coat, turned down.
    c.p.setBrush(coat.darker(130));
    c.p.drawPath(poly({{252, 214}, {268, 198}, {318, 198}, {336, 214}, {296, 224}}));
    // Your head, bowed forward and to the left; the back of it and the hair.
    c.p.save();
    c.p.translate(286, 176);
    c.p.rotate(-16);
    c.p.setBrush(QColor(170, 130, 110));
    c.p.drawRect(QRectF(-9, 14, 22, 22));   // the nape
    c.p.setBrush(art::kHeroHair);
    c.p.drawEllipse(QPointF(0, 0), 25, 29);
    c.p.setPen(QPen(QColor(110, 80, 56, 110), 1.2));
    for (int i = 0; i < 9; ++i)
        c.p.drawLine(QPointF(-14 + i * 3.5, -24 + std::abs(i - 4) * 1.5), QPointF(-18 + i * 4.5, 22));
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(QColor(180, 138, 116));
    c.p.drawEllipse(QPointF(-25, 4), 4.5, 8);   // the ear towards the light
    c.p.restore();
    // The bare side of your neck, turned to him.
    c.p.setBrush(QColor(196, 156, 132));
    c.p.drawPath(poly({{300, 196}, {318, 188}, {330, 204}, {312, 212}}));

    // His face bent to your neck, and his hands on your shoulders.
    c.p.save();
    c.p.translate(346, 170);
    c.p.rotate(38);
    countFace(c, 30);
    c.p.restore();
    hand(c, QPointF(214, 218), 11, false);
    hand(c, QPointF(376, 222), 11, true);

    // The candles' warm light from the left, the cold dark to the right.
    darkAround(c, QPointF(230, 160), 560, 170);
    flameLight(c, QPointF(88, 130), 300, QColor(150, 84, 36));
    flameLight(c, QPointF(560, 150), 120, QColor(70, 38, 20));
    glow(c, QPointF(88, 136), 40, QColor(255, 200, 110, 90));
}

} // namespace media::pic
