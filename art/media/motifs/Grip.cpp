// Death in the lower crypt: the keeper's grip.
#include "Painters.h"

namespace media::pic {

namespace {

// A skull leaning out of the dark, `s` its width, turned by `tilt` degrees.
void skull(Ctx& c, QPointF at, double s, double tilt, QColor bone)
{
    c.p.save();
    c.p.translate(at);
    c.p.rotate(tilt);
    c.p.setBrush(bone);
    c.p.drawEllipse(QPointF(0, 0), s * 0.5, s * 0.58);
    c.p.drawRoundedRect(QRectF(-s * 0.3, s * 0.3, s * 0.6, s * 0.4), s * 0.1, s * 0.1);   // the jaw
    c.p.setBrush(QColor(6, 6, 8));
    c.p.drawEllipse(QPointF(-s * 0.2, 0), s * 0.14, s * 0.17);
    c.p.drawEllipse(QPointF(s * 0.2, 0), s * 0.14, s * 0.17);
    c.p.drawPath(poly({{0, s * 0.14}, {-s * 0.07, s * 0.3}, {s * 0.07, s * 0.3}}));
    c.p.setPen(QPen(QColor(6, 6, 8), std::max(1.0, s * 0.025)));
    for (int i = -3; i <= 3; ++i)
        c.p.drawLine(QPointF(i * s * 0.07, s * 0.42), QPointF(i * s * 0.07, s * 0.62));
    c.p.setPen(Qt::NoPen);
    c.p.restore();
}

// A bony finger from `a` bending through `b` to the tip `e`.
void boneFinger(Ctx& c, QPointF a, QPointF b, QPointF e, double w, QColor bone)
{
    c.p.setPen(QPen(bone.darker(160), w + 2, Qt::SolidLine, Qt::RoundCap));
    c.p.drawLine(a, b);
    c.p.drawLine(b, e);
    c.p.setPen(QPen(bone, w, Qt::SolidLine, Qt::RoundCap));
    c.p.drawLine(a, b);
    c.p.drawLine(b, e);
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(bone.lighter(110));
    c.p.drawEllipse(b, w * 0.75, w * 0.75);   // the knuckle
}

} // namespace

// Seen close, through your own eyes: the keeper's skeleton has leaned out of
// its niche and its bone fingers lock round your wrist; the small key with the
// cross on its bow falls from your opened hand; in the other niches the dead
// lean out too. Cold blue-grey, one candle on a ledge guttering sideways.
void drawCryptGrip(Ctx& c)
{
    const QColor bone(200, 198, 184), stone(70, 76, 86);
    roughStone(c, QRectF(0, 0, W, H), stone, 22);
    // The niches, black, with the dead leaning out of the far ones.
    const QRectF niches[] = {{30, 30, 110, 150}, {170, 50, 80, 116}, {470, 20, 200, 250}};
    for (const QRectF& n : niches) {
        arch(c, n.adjusted(-6, -6, 6, 6), stone.darker(150));
        arch(c, n, QColor(6, 6, 8));
    }
    skull(c, QPointF(88, 92), 44, 16, bone.darker(150));
    c.p.setPen(QPen(bone.darker(170), 4, Qt::SolidLine, Qt::RoundCap));
    c.p.drawLine(QPointF(88, 126), QPointF(96, 178));
    c.p.drawLine(QPointF(60, 140), QPointF(116, 146));
    c.p.setPen(Qt::NoPen);
    skull(c, QPointF(212, 100), 30, -20, bone.darker(180));
    // Other hands reaching out of the near niches, rags of shrouds on them.
    for (const auto& [from, to] : {std::pair{QPointF(120, 150), QPointF(190, 190)}, std::pair{QPointF(236, 140), QPointF(262, 196)}}) {
        c.p.setPen(QPen(QColor(120, 116, 104, 160), 10, Qt::SolidLine, Qt::RoundCap));
        c.p.drawLine(from, to);
        c.p.setPen(QPen(bone.darker(140), 3.5, Qt::SolidLine, Qt::RoundCap));
        c.p.drawLine(from, to);
        for (int f = 0; f < 4; ++f)
            c.p.drawLine(to, to + QPointF(8 + f * 2, -6 + f * 5));
        c.p.setPen(Qt::NoPen);
    }
    // The keeper, out of the big niche: skull, ribs and the reaching arm; a
    // green fire lit in the empty sockets.
    skull(c, QPointF(556, 96), 70, -24, bone);
    for (const QPointF& e : {QPointF(535, 100), QPointF(563, 87)}) {
        glow(c, e, 12, QColor(90, 255, 120, 110));
        c.p.setBrush(QColor(160, 255, 170));
        c.p.drawEllipse(e, 2.4, 2);
    }
    c.p.setBrush(Qt::NoBrush);
    c.p.setPen(QPen(bone.darker(120), 5, Qt::SolidLine, Qt::RoundCap));
    c.p.drawLine(QPointF(574, 140), QPointF(596, 260));   // the spine
    for (int i = 0; i < 5; ++i)
        c.p.drawArc(QRectF(548 - i * 2, 150 + i * 18, 80 + i * 3, 26), 10 * 16, 160 * 16);
    c.p.setPen(QPen(bone, 9, Qt::SolidLine, Qt::RoundCap));
    c.p.drawLine(QPointF(530, 158), QPointF(452, 196));   // the upper arm
    c.p.setPen(QPen(bone, 6, Qt::SolidLine, Qt::RoundCap));
    c.p.drawLine(QPointF(452, 196), QPointF(372, 214));   // the forearm, two bones
    c.p.drawLine(QPointF(454, 204), QPointF(374, 222));
    c.p.setPen(Qt::NoPen);
    // Your arm, from the bottom left: the sleeve, the wrist, the hand opening.
    const QColor sleeve = art::kHeroCoat, skin = art::kHeroSkin;
    c.p.setBrush(sleeve);
    c.p.drawPath(poly({{-10, 300}, {-10, 232}, {260, 196}, {290, 232}, {60, 300}}));
    c.p.setBrush(skin);
    c.p.drawPath(poly({{256, 198}, {330, 190}, {346, 226}, {286, 234}}));   // the wrist
    c.p.drawEllipse(QPointF(352, 206), 24, 20);                               // the palm, turned up
    for (int i = 0; i < 4; ++i)   // the fingers, spread as the key slips
        c.p.drawRoundedRect(QRectF(364 + i * 4, 180 + i * 10, 34 - i * 3, 9), 4, 4);
    // The keeper's fingers round your wrist, their tips dug in.
    for (int i = 0; i < 4; ++i) {
        const double y = 186 + i * 11;
        boneFinger(c, QPointF(376, 214 + i * 2), QPointF(322 - i * 2, y - 6), QPointF(306, y + 14), 4.2, bone);
    }
    boneFinger(c, QPointF(372, 222), QPointF(318, 240), QPointF(300, 226), 4.6, bone);   // the thumb under it
    // The small key with the cross on its bow, falling.
    c.p.save();
    c.p.translate(410, 262);
    c.p.rotate(-35);
    const QColor iron(150, 150, 158);
    c.p.setBrush(Qt::NoBrush);
    c.p.setPen(QPen(iron, 3));
    c.p.drawEllipse(QPointF(0, 0), 9, 9);
    c.p.setPen(Qt::NoPen);
    cross(c, 0, 6, 13, iron, 0);
    c.p.fillRect(QRectF(9, -1.5, 30, 3), iron);
    c.p.fillRect(QRectF(30, 1.5, 4, 7), iron);
    c.p.fillRect(QRectF(36, 1.5, 3, 5), iron);
    c.p.restore();
    c.p.setPen(QPen(QColor(200, 210, 230, 90), 1));   // its fall
    c.p.drawLine(QPointF(398, 232), QPointF(406, 252));
    c.p.drawLine(QPointF(420, 234), QPointF(424, 250));
    c.p.setPen(Qt::NoPen);
    // The candle on the ledge, its flame torn sideways, going out.
    c.p.fillRect(QRectF(262, 160, 60, 8), stone.darker(120));
    c.p.fillRect(QRectF(288, 140, 7, 20), QColor(200, 190, 160));
    darkAround(c, QPointF(320, 170), 520, 215);
    flameLight(c, QPointF(300, 134), 260, QColor(70, 60, 50));
    flameLight(c, QPointF(480, 160), 340, QColor(40, 52, 70));   // the cold of the dead
    QPainterPath flame;
    flame.moveTo(291, 140);
    flame.quadTo(300, 126, 316, 130);
    flame.quadTo(300, 136, 293, 142);
    c.p.setBrush(QColor(255, 200, 120, 220));
    c.p.drawPath(flame);
    c.p.setPen(QPen(QColor(150, 150, 160, 90), 1.5));
    c.p.setBrush(Qt::NoBrush);
    QPainterPath smoke(QPointF(316, 130));
    smoke.cubicTo(340, 120, 330, 100, 360, 90);
    c.p.drawPath(smoke);
    c.p.setPen(Qt::NoPen);
}

} // namespace media::pic
