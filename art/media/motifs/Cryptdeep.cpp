// The crypt's lower level: the last keeper's skeleton in its niche holding
// the key out, a candle, the low mouth of the passage to the castle.
#include "Painters.h"

namespace media::pic {

namespace {

const QColor kBone(206, 196, 172), kBoneDark(40, 34, 28);

// One long bone from `a` to `b`, `w` thick: a dark edge, the shaft, the
// candle's warm light along its upper side, and a knob at each end.
void longBone(Ctx& c, QPointF a, QPointF b, double w)
{
    c.p.setPen(QPen(kBoneDark, w + 1.8, Qt::SolidLine, Qt::RoundCap));
    c.p.drawLine(a, b);
    c.p.setPen(QPen(kBone.darker(135), w, Qt::SolidLine, Qt::RoundCap));
    c.p.drawLine(a, b);
    const QPointF d = b - a;
    const double len = std::hypot(d.x(), d.y());
    const QPointF n = QPointF(d.y(), -d.x()) / len * (w * 0.22);   // towards the light, up and left
    const QPointF up = n.y() < 0 ? n : -n;
    c.p.setPen(QPen(kBone, w * 0.45, Qt::SolidLine, Qt::RoundCap));
    c.p.drawLine(a + up, b + up);
    c.p.setPen(Qt::NoPen);
    for (const QPointF end : {a, b}) {
        c.p.setBrush(kBoneDark);
        c.p.drawEllipse(end, w * 0.95, w * 0.8);
        c.p.setBrush(kBone.darker(115));
        c.p.drawEllipse(end, w * 0.8, w * 0.65);
        c.p.setBrush(kBone);
        c.p.drawEllipse(end + up, w * 0.4, w * 0.3);
    }
}

// The keeper's skull, turned a little towards the key he holds out, the jaw
// slack: the cranium's dome with dust on it, hollow temples, the cheekbones,
// sockets deep in shadow, the nose's hole, two rows of loose teeth.
void keeperSkull(Ctx& c, QPointF at)
{
    c.p.save();
    c.p.translate(at);
    c.p.rotate(8);
    c.p.scale(0.94, 1.0);
    QPainterPath dome;
    dome.moveTo(-13, 8);
    dome.cubicTo(-17, -4, -15, -20, 0, -21);
    dome.cubicTo(15, -20, 17, -4, 13, 8);
    dome.cubicTo(11, 12, 8, 14, 6, 14);
    dome.lineTo(-6, 14);
    dome.cubicTo(-8, 14, -11, 12, -13, 8);
    QRadialGradient dg(QPointF(-6, -10), 26);
    dg.setColorAt(0, kBone.lighter(108));
    dg.setColorAt(0.6, kBone.darker(120));
    dg.setColorAt(1, kBone.darker(210));
    c.p.setPen(QPen(kBoneDark, 1.0));
    c.p.setBrush(dg);
    c.p.drawPath(dome);
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(QColor(20, 16, 14, 120));   // the hollow temples
    c.p.drawEllipse(QPointF(-12, 1), 3, 5);
    c.p.drawEllipse(QPointF(12, 1), 3, 5);
    for (int sgn = -1; sgn <= 1; sgn += 2) {   // the sockets, black, the brow's edge lit over them
        QPainterPath sock;
        sock.moveTo(sgn * 2, -2);
        sock.cubicTo(sgn * 3, -5.5, sgn * 8.5, -6, sgn * 9.5, -2.5);
        sock.cubicTo(sgn * 10, 2, sgn * 6, 3.5, sgn * 3, 3);
        sock.closeSubpath();
        c.p.setBrush(QColor(8, 6, 6));
        c.p.drawPath(sock);
        c.p.setBrush(Qt::NoBrush);
        c.p.setPen(QPen(kBone.lighter(110), 0.9));
        c.p.drawArc(QRectF(sgn > 0 ? 1 : -11, -8, 10, 6), (sgn > 0 ? 40 : 60) * 16, 80 * 16);
        c.p.setPen(Qt::NoPen);
        c.p.setBrush(kBone.darker(105));   // the cheekbone under it
        c.p.drawEllipse(QPointF(sgn * 8, 7), 3.4, 1.8);
    }
    c.p.setBrush(QColor(8, 6, 6));   // the nose's hole
    c.p.drawPath(poly({{0, 3}, {-2.4, 9}, {0, 10}, {2.4, 9}}));
    c.p.setBrush(kBone.darker(112));   // the upper teeth
    c.p.drawRect(QRectF(-6, 13, 12, 3.2));
    QPainterPath jaw;   // the lower jaw hanging a little open
    jaw.moveTo(-10, 12);
    jaw.lineTo(-8, 21);
    jaw.cubicTo(-5, 25, 5, 25, 8, 21);
    jaw.lineTo(10, 12);
    jaw.lineTo(7, 13);
    jaw.lineTo(6, 19);
    jaw.lineTo(-6, 19);
    jaw.lineTo(-7, 13);
    jaw.closeSubpath();
    c.p.setBrush(QColor(6, 4, 4));
    c.p.drawRect(QRectF(-6, 16, 12, 3.5));
    c.p.setBrush(kBone.darker(150));
    c.p.drawPath(jaw);
    c.p.setBrush(kBone.darker(125));   // the lower teeth
    c.p.drawRect(QRectF(-5.5, 18.2, 11, 2));
    c.p.setPen(QPen(QColor(20, 14, 12), 0.7));
    for (int i = -2; i <= 3; ++i) {
        c.p.drawLine(QPointF(i * 2.2 - 1, 13), QPointF(i * 2.2 - 1, 16.2));
        c.p.drawLine(QPointF(i * 2.2 - 1, 18.2), QPointF(i * 2.2 - 1, 20.2));
    }
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(QColor(150, 144, 134, 120));   // the dust on the crown
    c.p.drawChord(QRectF(-12, -21, 24, 12), 20 * 16, 140 * 16);
    c.p.restore();
}

} // namespace

void drawCryptdeep(Ctx& c)
{
    stoneWall(c, QRectF(0, 0, W, 240), QColor(46, 46, 50));
    arch(c, QRectF(250, 60, 150, 180), QColor(14, 12, 12));
    // Beyond the niche the narrow passage opens, low and black.
    arch(c, QRectF(560, 150, 56, 92), QColor(22, 20, 22));
    arch(c, QRectF(566, 158, 44, 84), QColor(6, 6, 8));
    floorBand(c, 240, QColor(36, 36, 40));
    // The keeper sits on the ledge of his niche, slumped in the rags of his
    // coat, his right arm held out towards the passage with the key hanging
    // from the bony fingers, cobwebs from his elbow to the niche's side.
    c.p.fillRect(QRectF(250, 196, 150, 12), QColor(54, 54, 60));   // the ledge
    c.p.fillRect(QRectF(250, 196, 150, 2), QColor(78, 76, 80));
    // The spine and the ribs, the breastbone down their middle.
    for (int i = 0; i < 12; ++i) {   // the vertebrae
        const QPointF v(318.5 - i * 0.2, 136 + i * 4.8);
        c.p.setBrush(kBoneDark);
        c.p.drawEllipse(v, 3.4, 2.4);
        c.p.setBrush(kBone.darker(130));
        c.p.drawEllipse(v, 2.6, 1.7);
    }
    c.p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 6; ++i) {
        const QRectF rib(302 + i * 1.1, 142 + i * 6.4, 33 - i * 2.2, 26 - i * 1.4);
        c.p.setPen(QPen(kBoneDark, 4.0, Qt::SolidLine, Qt::RoundCap));
        c.p.drawArc(rib, 20 * 16, 140 * 16);
        c.p.setPen(QPen(kBone.darker(125 + i * 8), 2.4, Qt::SolidLine, Qt::RoundCap));
        c.p.drawArc(rib, 20 * 16, 140 * 16);
        c.p.setPen(QPen(kBone, 0.9, Qt::SolidLine, Qt::RoundCap));   // lit along the candle's side
        c.p.drawArc(rib.adjusted(0, -1, 0, -1), 110 * 16, 50 * 16);
    }
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(kBone.darker(120));
    c.p.drawRoundedRect(QRectF(315.5, 140, 5, 26), 2, 2);   // the breastbone
    c.p.setBrush(kBone.darker(140));   // the pelvis, half under the rags
    c.p.drawChord(QRectF(302, 180, 30, 20), 0, 180 * 16);
    // The rags of his coat hanging open off the shoulders, torn at the hem.
    const QColor rag(44, 36, 30);
    for (int sgn = -1; sgn <= 1; sgn += 2) {
        const double cx = 318;
        QPainterPath side;
        side.moveTo(cx + sgn * 4, 134);
        side.lineTo(cx + sgn * 20, 136);
        side.cubicTo(cx + sgn * 24, 160, cx + sgn * 22, 182, cx + sgn * 24, 202);
        const double hem[] = {26, 212, 20, 204, 16, 214, 11, 203};
        for (int k = 0; k < 8; k += 2)
            side.lineTo(cx + sgn * hem[k], hem[k + 1]);
        side.cubicTo(cx + sgn * 12, 180, cx + sgn * 14, 160, cx + sgn * 4, 134);
        QLinearGradient rg(QPointF(cx - 24, 0), QPointF(cx + 24, 0));
        rg.setColorAt(0, rag.lighter(130));
        rg.setColorAt(1, rag.darker(140));
        c.p.setBrush(rg);
        c.p.drawPath(side);
        c.p.setBrush(Qt::NoBrush);
        c.p.setPen(QPen(QColor(20, 16, 14), 0.9));   // its folds
        c.p.drawLine(QPointF(cx + sgn * 17, 146), QPointF(cx + sgn * 19, 198));
        c.p.setPen(Qt::NoPen);
    }
    c.p.setBrush(rag.darker(110));   // the collar's rags round the neck
    c.p.drawPath(poly({{298, 140}, {312, 130}, {324, 130}, {338, 140}, {324, 136}, {318, 142}, {312, 136}}));
    // The neck's bones up to the skull.
    for (int i = 0; i < 3; ++i) {
        c.p.setBrush(kBone.darker(140 + i * 10));
        c.p.drawEllipse(QPointF(319, 132 - i * 3.6), 3.2, 2);
    }
    keeperSkull(c, QPointF(318, 112));
    // The legs out over the ledge, the shins hanging, the small bones of the feet.
    longBone(c, QPointF(310, 194), QPointF(362, 204), 4.4);
    longBone(c, QPointF(322, 194), QPointF(372, 198), 4.4);
    longBone(c, QPointF(362, 204), QPointF(360, 246), 3.6);
    longBone(c, QPointF(372, 198), QPointF(376, 244), 3.6);
    c.p.setPen(QPen(kBone.darker(140), 2.0, Qt::SolidLine, Qt::RoundCap));
    for (int f = 0; f < 3; ++f) {
        c.p.drawLine(QPointF(360, 248), QPointF(352 + f * 2, 251 + f * 0.6));
        c.p.drawLine(QPointF(376, 246), QPointF(384 + f * 2, 250 + f * 0.6));
    }
    c.p.setPen(Qt::NoPen);
    // The left arm bent into the lap, the right held out.
    longBone(c, QPointF(300, 140), QPointF(294, 178), 3.8);
    longBone(c, QPointF(294, 178), QPointF(318, 192), 3.2);
    longBone(c, QPointF(336, 140), QPointF(392, 150), 3.8);
    longBone(c, QPointF(392, 150), QPointF(448, 147), 3.2);
    c.p.setBrush(rag);   // the sleeve's rag hanging from the upper arm
    c.p.drawPath(poly({{336, 138}, {360, 145}, {357, 154}, {351, 149}, {345, 157}, {340, 149}, {336, 152}}));
    // The bony fingers hooked through the key's bow, and the wrist's small bones.
    c.p.setBrush(kBone.darker(120));
    c.p.drawEllipse(QPointF(450, 147), 4, 3.4);
    c.p.setBrush(Qt::NoBrush);
    for (int f = 0; f < 4; ++f) {
        QPainterPath finger(QPointF(451 + f * 1.2, 146 - f * 0.6));
        finger.cubicTo(QPointF(456 + f * 2, 142 + f * 0.4), QPointF(462 + f * 1.8, 144 + f), QPointF(460 + f * 2.4, 150 + f * 1.6));
        c.p.setPen(QPen(kBoneDark, 3.0, Qt::SolidLine, Qt::RoundCap));
        c.p.drawPath(finger);
        c.p.setPen(QPen(kBone.darker(110 + f * 10), 1.8, Qt::SolidLine, Qt::RoundCap));
        c.p.drawPath(finger);
    }
    c.p.setPen(Qt::NoPen);
    // The cobweb from the raised elbow to the niche's side, and in its corner.
    c.p.setBrush(Qt::NoBrush);
    c.p.setPen(QPen(QColor(150, 150, 156, 60), 0.8));
    const QPointF corner(398, 96);
    for (int k = 0; k < 6; ++k)
        c.p.drawLine(corner, QPointF(392 + k * 1.2, 150) + QPointF(-k * 9, -k * 9.5));
    for (int r = 1; r <= 4; ++r) {
        QPainterPath thread;
        for (int k = 0; k < 6; ++k) {
            const QPointF end = QPointF(392 + k * 1.2, 150) + QPointF(-k * 9, -k * 9.5);
            const QPointF q = corner + (end - corner) * (r / 4.6);
            if (k == 0)
                thread.moveTo(q);
            else
                thread.lineTo(q);
        }
        c.p.drawPath(thread);
    }
    c.p.drawLine(QPointF(250, 150), QPointF(298, 148));   // a strand from the niche to his shoulder
    c.p.setPen(Qt::NoPen);
    // The heavy forged key hanging from the outstretched hand, its round bow
    // cast with the count's crest: a wolf with the moon in its jaws.
    glow(c, QPointF(462, 172), 48, QColor(200, 220, 255, 70));
    const QColor iron(104, 104, 116);
    c.p.setBrush(iron);
    c.p.drawEllipse(QPointF(462, 160), 13, 13);
    c.p.fillRect(QRectF(459, 172, 6, 42), iron);
    c.p.fillRect(QRectF(465, 198, 11, 7), iron);
    c.p.fillRect(QRectF(465, 208, 8, 5), iron);
    c.p.setBrush(QColor(40, 40, 48));
    c.p.drawEllipse(QPointF(462, 160), 10, 10);
    c.p.setBrush(QColor(150, 150, 160));
    c.p.drawPath(place(wolfShape(), 456, 168, 16));
    c.p.setBrush(QColor(220, 216, 190));
    c.p.drawEllipse(QPointF(456 + 0.72 * 16, 168 - 0.73 * 16), 2.2, 2.2);
    // In the other hand, resting on the knee, the smaller key: a ring bow with
    // a cross standing in it, a slender shank, a small bit; it shines pale in
    // the candle's light, held loosely by two bony fingers.
    glow(c, QPointF(330, 196), 44, QColor(230, 220, 190, 80));
    const QColor pale(196, 192, 186), paleDark(120, 116, 112);
    c.p.save();
    c.p.translate(322, 178);
    c.p.rotate(62);
    c.p.setBrush(QColor(20, 18, 20));
    c.p.setPen(QPen(paleDark, 4.4));
    c.p.drawEllipse(QPointF(0, 0), 11, 11);
    c.p.setPen(QPen(pale, 2.6));
    c.p.drawEllipse(QPointF(0, 0), 11, 11);
    c.p.setPen(Qt::NoPen);
    c.p.save();
    c.p.rotate(-62);   // the cross in the ring, upright
    c.p.setBrush(QColor(236, 226, 190));
    c.p.drawRect(QRectF(-1.6, -9, 3.2, 18));
    c.p.drawRect(QRectF(-6.5, -4.5, 13, 3.2));
    c.p.restore();
    c.p.setBrush(paleDark);
    c.p.drawRect(QRectF(10, -2, 36, 4.2));   // the shank
    c.p.setBrush(pale);
    c.p.drawRect(QRectF(10, -2, 36, 2.2));
    c.p.drawRect(QRectF(12, -3.4, 3, 6.8));  // the collar
    c.p.setBrush(paleDark);
    c.p.drawPath(poly({{38, 2}, {46, 2}, {46, 12}, {43, 12}, {43, 8}, {40, 8}, {40, 12}, {38, 12}}));   // the bit
    c.p.restore();
    c.p.setPen(QPen(kBoneDark, 3.0, Qt::SolidLine, Qt::RoundCap));
    for (int f = 0; f < 2; ++f)
        c.p.drawLine(QPointF(318 + f * 4, 190), QPointF(336 + f * 3, 194 + f * 3));
    c.p.setPen(QPen(kBone.darker(115), 1.8, Qt::SolidLine, Qt::RoundCap));
    for (int f = 0; f < 2; ++f)
        c.p.drawLine(QPointF(318 + f * 4, 190), QPointF(336 + f * 3, 194 + f * 3));
    c.p.setPen(Qt::NoPen);
    candle(c, 120, 250, 24);
    // The candle's small warm light and the key's cold gleam; the rest dark.
    darkAround(c, QPointF(300, 200), 600, 170);
    flameLight(c, QPointF(120, 220), 220, QColor(110, 70, 30));
}

} // namespace media::pic
