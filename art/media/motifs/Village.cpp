// Scene pictures of the village: the fork in the road, the street, the rooms and the tavern, the well and the attic.
#include "Painters.h"

namespace media::pic {

// The fork, looking east: the huge low moon hanging beside the castle on its crag, the dark
// village in the hollow, the forest on the left, the road splitting.
void drawFork(Ctx& c)
{
    art::sky(c.p, QRectF(0, 0, W, H), kNightTop, QColor(30, 32, 62), QColor(72, 66, 92));
    art::stars(c.p, QRectF(0, 0, W, H * 0.6), 160, c.seed(), 1.3);
    nightMoon(c, Hour::Early, {92, 200, 100}, 3.4);
    art::clouds(c.p, QRectF(0, 20, W, 90), 6, c.seed(), QColor(120, 120, 150, 60));
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(QColor(22, 24, 38));
    c.p.drawPath(art::hills(-10, W + 10, 176, 22, H + 10, c.seed(), 4));
    art::castle(c.p, 468, 150, 0.62, QColor(12, 12, 18), QColor(255, 186, 90), c.seed());
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(QColor(16, 18, 24));
    c.p.drawPath(art::hills(-10, W + 10, 216, 10, H + 10, c.seed(), 6));
    art::village(c.p, 170, 360, 222, 0.55, QColor(40, 40, 48), QColor(20, 20, 26), c.seed());
    haze(c, 224, 16, 60);
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(QColor(24, 22, 20));
    c.p.drawPath(art::hills(-10, W + 10, 250, 6, H + 10, c.seed(), 3));
    c.p.setBrush(QColor(74, 66, 52));
    c.p.drawPath(poly({{300, H}, {410, H}, {356, 250}, {344, 250}}));
    c.p.setPen(QPen(QColor(74, 66, 52), 5, Qt::SolidLine, Qt::RoundCap));
    c.p.drawLine(QPointF(346, 252), QPointF(190, 232));
    c.p.drawLine(QPointF(354, 252), QPointF(560, 240));
    c.p.drawLine(QPointF(350, 250), QPointF(420, 214));
    c.p.setPen(Qt::NoPen);
    for (int i = 0; i < 9; ++i)
        firTree(c, c.r(-10, 170), c.r(250, 300), c.r(70, 140), QColor(6, 10, 8));
    art::deadTree(c.p, QPointF(640, 296), 150, QColor(10, 8, 8), c.seed());
}

// The empty street: shuttered log houses on both sides leading to the white
// church on its rise; chalk crosses on the doors; the tavern sign.
void drawStreet(Ctx& c)
{
    art::sky(c.p, QRectF(0, 0, W, H), QColor(10, 12, 30), QColor(28, 32, 58), QColor(56, 58, 84));
    art::stars(c.p, QRectF(0, 0, W, H * 0.5), 140, c.seed(), 1.3);
    nightMoon(c, Hour::Early, {96, 214, 100});   // looking east along the street
    art::clouds(c.p, QRectF(150, 10, 500, 60), 5, c.seed(), QColor(110, 110, 140, 70));
    // The ground and the rise at the end of the street.
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(QColor(30, 32, 34));
    c.p.drawRect(QRectF(0, 200, W, H - 200));
    c.p.setBrush(QColor(34, 38, 36));
    c.p.drawEllipse(QRectF(262, 186, 180, 40));
    church(c, 352, 200, 0.55, QColor(196, 196, 200));
    c.p.setBrush(QColor(62, 58, 50));
    c.p.drawPath(poly({{210, H}, {494, H}, {372, 206}, {332, 206}}));
    // Houses, far to near, each standing on the street's edge.
    for (int i = 0; i < 4; ++i) {
        const double s = 0.5 + i * 0.42, base = 214 + i * 24;
        const double leftEdge = 332 - (base - 206) * 122.0 / 90.0, rightEdge = 372 + (base - 206) * 122.0 / 90.0;
        const double w = 74 * s, h = 44 * s;
        const QColor tone = QColor(70, 58, 48).darker(100 + i * 16);
        house(c, leftEdge - w - 8 * s, base, w, h, tone, Shutters::Closed, i % 2 == 1);
        house(c, rightEdge + 8 * s, base, w, h, tone.darker(105), Shutters::Closed, i != 1);
        if (i == 2) {   // the tavern's sign on its bracket
            const double bx = rightEdge + 8 * s;
            c.p.setPen(QPen(QColor(20, 18, 16), 3));
            c.p.drawLine(QPointF(bx, base - h * 0.8), QPointF(bx - 34, base - h * 0.8));
            c.p.drawLine(QPointF(bx - 30, base - h * 0.8), QPointF(bx - 30, base - h * 0.8 + 8));
            c.p.setPen(Qt::NoPen);
            c.p.save();
            c.p.translate(bx - 30, base - h * 0.8 + 8);
            c.p.rotate(8);
            c.p.fillRect(QRectF(-18, 0, 36, 20), QColor(60, 44, 30));
            barrel(c, -6, 17, 12, 14);
            c.p.restore();
        }
    }
    haze(c, 236, 16, 34);
}

namespace {

// One of the hunter's knives hanging point down from its peg: a bone handle
// with a brass ferrule and rivets, a broad single-edged blade with a straight
// back and a belly curving to the point, lit along its edge.
void huntingKnife(Ctx& c, double x, double top, double len, double tilt)
{
    c.p.save();
    c.p.translate(x, top);
    c.p.rotate(tilt);
    c.p.setPen(QPen(QColor(60, 40, 22), 1.2));   // the thong from the peg
    c.p.drawLine(QPointF(0, -2), QPointF(0, 6));
    c.p.setPen(Qt::NoPen);
    const double hl = len * 0.42, bl = len * 0.58;
    QLinearGradient bone(-4, 0, 4, 0);
    bone.setColorAt(0, QColor(160, 148, 120));
    bone.setColorAt(0.5, QColor(230, 220, 192));
    bone.setColorAt(1, QColor(150, 136, 110));
    c.p.setBrush(bone);
    c.p.drawRoundedRect(QRectF(-4, 5, 8, hl), 3, 3);
    c.p.setBrush(QColor(50, 40, 30));   // the rivets
    c.p.drawEllipse(QPointF(0, 5 + hl * 0.3), 1.1, 1.1);
    c.p.drawEllipse(QPointF(0, 5 + hl * 0.7), 1.1, 1.1);
    c.p.setBrush(QColor(176, 136, 60));   // the ferrule
    c.p.drawRect(QRectF(-4.5, 5 + hl, 9, 3));
    const double b0 = 8 + hl;
    QPainterPath blade;   // the back on the left, the edge bellying out on the right
    blade.moveTo(-3.5, b0);
    blade.lineTo(-3.5, b0 + bl * 0.8);
    blade.quadTo(-3, b0 + bl * 0.95, 0, b0 + bl);
    blade.quadTo(6, b0 + bl * 0.7, 5, b0);
    blade.closeSubpath();
    QLinearGradient steel(-4, 0, 6, 0);
    steel.setColorAt(0, QColor(120, 126, 136));
    steel.setColorAt(0.6, QColor(196, 200, 208));
    steel.setColorAt(1, QColor(240, 230, 210));
    c.p.setBrush(steel);
    c.p.drawPath(blade);
    c.p.restore();
}

} // namespace

// The headman's house, abandoned in a hurry: the table with its bowl of set
// stew and the spoon left in it, the candle; the bench with the chest thrown
// open, a shirt half out of it; above the bench, the hunter's rack of knives
// with bone handles under his antlers, a long row of them, and one peg bare,
// the clean shape of the knife you took left in the soot; the ladder up to
// the hatch of the attic, dark in the ceiling, its cold coming down; the door
// to the street ajar on the night, the window with the moon.
void drawRoom(Ctx& c)
{
    c.p.setPen(Qt::NoPen);
    woodWall(c, QRectF(0, 0, W, 226), QColor(74, 50, 32));
    for (double y = 16; y < 226; y += 16) {   // the logs' rounded edges
        c.p.fillRect(QRectF(0, y - 1, W, 2), QColor(30, 20, 12, 120));
        c.p.fillRect(QRectF(0, y + 1, W, 1), QColor(140, 100, 60, 40));
    }
    floorBand(c, 226, QColor(66, 44, 26));
    roughWood(c, QRectF(0, 226, W, H - 226), QColor(62, 42, 26), 12);
    // The door to the street, ajar: a strip of the blue night, its draught.
    c.p.fillRect(QRectF(0, 70, 62, 156), QColor(30, 20, 14));
    c.p.fillRect(QRectF(44, 76, 12, 150), QColor(40, 52, 84));
    c.p.setBrush(QColor(58, 38, 22));
    c.p.drawPath(poly({{0, 76}, {44, 84}, {44, 226}, {0, 232}}));
    c.p.fillRect(QRectF(0, 120, 44, 4), QColor(30, 26, 26));
    c.p.fillRect(QRectF(0, 190, 44, 4), QColor(30, 26, 26));
    // The window with the moon in it.
    archWindow(c, QRectF(96, 44, 62, 96), QColor(30, 38, 74), true);
    // The table, the bowl of stew gone cold with the spoon in it, a crust, the candle.
    c.p.fillRect(QRectF(120, 188, 236, 12), QColor(92, 62, 36));
    c.p.fillRect(QRectF(120, 186, 236, 3), QColor(130, 92, 54));
    c.p.fillRect(QRectF(134, 200, 12, 76), QColor(44, 28, 16));
    c.p.fillRect(QRectF(330, 200, 12, 76), QColor(44, 28, 16));
    c.p.fillRect(QRectF(146, 246, 184, 6), QColor(40, 26, 16));
    c.p.setBrush(QColor(96, 86, 76));
    c.p.drawChord(QRectF(172, 172, 56, 28), 180 * 16, 180 * 16);
    c.p.drawEllipse(QRectF(172, 180, 56, 12));
    c.p.setBrush(QColor(126, 100, 62));
    c.p.drawEllipse(QRectF(177, 181, 46, 8));
    c.p.setPen(QPen(QColor(150, 130, 100), 2.2, Qt::SolidLine, Qt::RoundCap));
    c.p.drawLine(QPointF(214, 184), QPointF(236, 170));   // the spoon
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(QColor(120, 80, 40));
    c.p.drawChord(QRectF(244, 180, 30, 14), 0, 180 * 16);   // the crust
    candle(c, 300, 187, 24);
    // The ladder leaning up to the hatch.
    c.p.setPen(QPen(QColor(112, 78, 46), 6, Qt::SolidLine, Qt::FlatCap));
    c.p.drawLine(QPointF(376, 290), QPointF(414, 16));
    c.p.drawLine(QPointF(418, 290), QPointF(450, 16));
    c.p.setPen(QPen(QColor(128, 90, 54), 4, Qt::SolidLine, Qt::FlatCap));
    for (int k = 1; k < 9; ++k) {
        const double t = k / 9.0;
        c.p.drawLine(QPointF(376 + 38 * t, 290 - 274 * t), QPointF(418 + 32 * t, 290 - 274 * t));
    }
    c.p.setPen(Qt::NoPen);
    // The ceiling beams, and the hatch between them: black, a little of the
    // attic's cold moonlight showing down through it.
    c.p.fillRect(QRectF(0, 0, W, 14), QColor(40, 26, 16));
    for (double x = 30; x < W; x += 150)
        c.p.fillRect(QRectF(x, 0, 18, 22), QColor(34, 22, 14));
    c.p.fillRect(QRectF(392, 0, 80, 22), QColor(30, 20, 12));
    c.p.fillRect(QRectF(400, 0, 64, 18), QColor(6, 6, 8));
    c.p.fillRect(QRectF(424, 0, 18, 18), QColor(40, 46, 66));
    // The antlers over the rack.
    c.p.setBrush(QColor(60, 40, 24));
    c.p.drawEllipse(QPointF(574, 46), 9, 7);
    c.p.setBrush(Qt::NoBrush);
    c.p.setPen(QPen(QColor(200, 184, 150), 3, Qt::SolidLine, Qt::RoundCap));
    for (int sg = -1; sg <= 1; sg += 2) {
        QPainterPath beam(QPointF(574 + sg * 6, 42));
        beam.cubicTo(QPointF(574 + sg * 30, 36), QPointF(574 + sg * 46, 26), QPointF(574 + sg * 50, 10));
        c.p.drawPath(beam);
        c.p.drawLine(QPointF(574 + sg * 24, 37), QPointF(574 + sg * 24, 20));
        c.p.drawLine(QPointF(574 + sg * 40, 29), QPointF(574 + sg * 34, 13));
    }
    c.p.setPen(Qt::NoPen);
    // The knife rack: a sooted board with pegs, eight knives and a bare peg.
    const QRectF board(476, 62, 200, 14);
    c.p.fillRect(board, QColor(56, 36, 20));
    c.p.fillRect(QRectF(board.left(), board.top(), board.width(), 2), QColor(110, 78, 44));
    const int bare = 3;
    for (int i = 0; i < 9; ++i) {
        const double x = board.left() + 12 + i * 22;
        c.p.setBrush(QColor(90, 64, 38));
        c.p.drawEllipse(QPointF(x, board.bottom() - 3), 2.6, 2.6);
        if (i == bare) {   // the knife's clean shape left on the sooted logs
            c.p.setBrush(QColor(120, 88, 56, 110));
            c.p.drawRoundedRect(QRectF(x - 5, board.bottom() + 2, 10, 57), 4, 4);
            continue;
        }
        huntingKnife(c, x, board.bottom() - 2, 50 + (i % 3) * 7 - (i == 8 ? 10 : 0), (i % 2 ? 2 : -2));
    }
    // The bench under the rack, the chest on it thrown open, a shirt spilling out.
    c.p.fillRect(QRectF(470, 206, 226, 10), QColor(70, 46, 26));
    c.p.fillRect(QRectF(480, 216, 10, 40), QColor(40, 26, 16));
    c.p.fillRect(QRectF(676, 216, 10, 40), QColor(40, 26, 16));
    c.p.fillRect(QRectF(580, 166, 90, 40), QColor(78, 50, 28));
    c.p.fillRect(QRectF(580, 178, 90, 3), QColor(36, 34, 36));
    c.p.fillRect(QRectF(580, 196, 90, 3), QColor(36, 34, 36));
    c.p.fillRect(QRectF(586, 166, 78, 6), QColor(14, 10, 8));
    c.p.setBrush(QColor(86, 56, 32));
    c.p.drawPath(poly({{580, 168}, {670, 168}, {676, 146}, {588, 146}}));   // the lid, thrown back
    c.p.setBrush(QColor(200, 190, 170));   // the shirt hanging over the edge
    c.p.drawPath(poly({{600, 168}, {626, 166}, {620, 188}, {612, 200}, {602, 196}, {606, 180}}));
    // The candle is the warm light; the corners sink into the dark.
    darkAround(c, QPointF(330, 160), 600, 160);
    flameLight(c, QPointF(300, 150), 300, QColor(130, 80, 30));
    flameLight(c, QPointF(432, 10), 80, QColor(30, 36, 56));   // the cold from the attic
    flameLight(c, QPointF(50, 150), 60, QColor(20, 26, 44));   // and from the door
}

// The well: the moon low over the village roofs to the east, the yard, the
// well with its plank roof and the rope going down.
void drawWell(Ctx& c)
{
    art::sky(c.p, QRectF(0, 0, W, H), QColor(10, 12, 28), QColor(34, 32, 56), QColor(84, 60, 64));
    art::stars(c.p, QRectF(0, 0, W, H * 0.5), 90, c.seed(), 1.3);
    nightMoon(c, Hour::Early, {84, 262, 100}, 3.0);
    art::village(c.p, -10, W + 10, 214, 1.15, QColor(26, 26, 32), QColor(20, 20, 26), c.seed());
    floorBand(c, 210, QColor(44, 40, 32));
    c.p.setPen(QPen(QColor(20, 18, 16), 3));
    for (int x = 0; x < W; x += 16)
        c.p.drawLine(QPointF(x, 214), QPointF(x + 2, 236));
    c.p.drawLine(QPointF(0, 222), QPointF(W, 222));
    c.p.setPen(Qt::NoPen);
    // The well: a drum of rough stones, its black mouth, the two posts and
    // the rusted windlass under a roof of planks, the rope going down.
    QPainterPath drum;
    drum.addRect(QRectF(250, 211, 130, 60));
    drum.addEllipse(QRectF(250, 262, 130, 18));
    c.p.save();
    c.p.setClipPath(drum.simplified());
    roughStone(c, QRectF(250, 200, 130, 90), QColor(92, 88, 82), 11);
    QLinearGradient round(250, 0, 380, 0);   // rounded, lit by the moon on the right
    round.setColorAt(0, QColor(0, 0, 0, 170));
    round.setColorAt(0.6, QColor(0, 0, 0, 30));
    round.setColorAt(0.9, QColor(200, 190, 160, 30));
    round.setColorAt(1, QColor(0, 0, 0, 90));
    c.p.fillRect(QRectF(250, 200, 130, 90), round);
    c.p.restore();
    c.p.setBrush(QColor(104, 98, 90));
    c.p.drawEllipse(QRectF(248, 198, 134, 26));   // the rim
    c.p.setBrush(QColor(6, 6, 8));
    c.p.drawEllipse(QRectF(256, 202, 118, 18));
    for (double px : {258.0, 364.0}) {
        c.p.fillRect(QRectF(px, 110, 8, 100), QColor(46, 32, 20));
        c.p.fillRect(QRectF(px + 6, 110, 2, 100), QColor(110, 90, 64));
    }
    c.p.setBrush(QColor(58, 42, 28));   // the windlass, its iron crank
    c.p.drawRoundedRect(QRectF(262, 126, 106, 12), 5, 5);
    c.p.setPen(QPen(QColor(96, 54, 36), 3, Qt::SolidLine, Qt::RoundCap));
    c.p.drawLine(QPointF(372, 132), QPointF(388, 132));
    c.p.drawLine(QPointF(388, 132), QPointF(388, 150));
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(QColor(50, 34, 22));
    c.p.drawPath(poly({{228, 120}, {315, 76}, {402, 120}}));
    c.p.setPen(QPen(QColor(28, 20, 14), 1));
    for (int i = 1; i < 9; ++i) {   // its planks
        const double t = i / 9.0;
        c.p.drawLine(QPointF(315, 78), QPointF(228 + t * 174, 120));
    }
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(QColor(120, 110, 96, 140));   // the moon along its right eave
    c.p.drawPath(poly({{315, 76}, {402, 120}, {398, 121}, {315, 80}}));
    c.p.setPen(QPen(QColor(150, 130, 100), 2));
    c.p.drawLine(QPointF(315, 138), QPointF(317, 212));   // the rope, trembling down into the dark
    c.p.setPen(Qt::NoPen);
}

// The attic: seen along the ridge, pairs of rafters under the gable roof with
// their collar beams, bundles of herbs hung from them, boards on the slopes and
// the floor. Moonlight falls through a gap in the left slope onto the elder's
// open notebook, its pages written over in a shaking hand.
void drawAttic(Ctx& c)
{
    const QPointF vp(352, 142);   // where the ridge and the boards meet, far away
    auto at = [&](QPointF q, double s) { return vp + (q - vp) * s; };
    const QPointF ridge(352, -40), eaveL(-80, 300), eaveR(783, 300);
    const double farS = 0.17;
    c.p.fillRect(0, 0, W, H, QColor(12, 9, 7));
    // The slopes: boards running from us to the far gable, each a little
    // different in tone, with a dark seam between them.
    auto slope = [&](QPointF eave, QColor tone) {
        const int boards = 14;
        for (int i = 0; i < boards; ++i) {
            const QPointF a = ridge + (eave - ridge) * (double(i) / boards);
            const QPointF b = ridge + (eave - ridge) * (double(i + 1) / boards);
            c.p.setBrush(tone.darker(c.ri(85, 125)));
            c.p.drawPath(poly({a, b, at(b, farS), at(a, farS)}));
        }
        c.p.setPen(QPen(QColor(6, 4, 3), 1.2));
        for (int i = 1; i < boards; ++i) {
            const QPointF a = ridge + (eave - ridge) * (double(i) / boards);
            c.p.drawLine(a, at(a, farS));
        }
        c.p.setPen(Qt::NoPen);
    };
    c.p.setPen(Qt::NoPen);
    slope(eaveL, QColor(46, 32, 20));
    slope(eaveR, QColor(40, 28, 18));
    // The floor between the eaves: planks running away from us.
    const QPointF fl(-80, 300), fr(783, 300);
    for (int i = 0; i < 18; ++i) {
        const QPointF a = fl + (fr - fl) * (i / 18.0), b = fl + (fr - fl) * ((i + 1) / 18.0);
        c.p.setBrush(QColor(50, 38, 26).darker(c.ri(90, 130)));
        c.p.drawPath(poly({a, b, at(b, farS), at(a, farS)}));
    }
    // The far gable: upright boards, a small shuttered window.
    const QPolygonF gable{at(ridge, farS), at(eaveR, farS), at(eaveL, farS)};
    c.p.setBrush(QColor(26, 18, 12));
    c.p.drawPolygon(gable);
    c.p.setPen(QPen(QColor(10, 7, 5), 1));
    for (double x = gable[2].x() + 8; x < gable[1].x(); x += 8)
        c.p.drawLine(QPointF(x, gable[1].y()), QPointF(x, gable[0].y() + std::abs(x - 352) * (gable[1].y() - gable[0].y()) / (gable[1].x() - 352)));
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(QColor(8, 6, 4));
    c.p.drawRect(QRectF(344, 134, 16, 14));
    // The rafters, far to near: a pair meeting at the ridge, a collar beam
    // across them; the nearer, the thicker and the lighter.
    const double scales[] = {0.22, 0.29, 0.38, 0.5, 0.66, 0.88, 1.18};
    for (double s : scales) {
        const double thick = 26 * s;
        const QColor wood = QColor(70, 48, 28).darker(int(100 + 120 * (1 - s) * (1 - s)));
        for (const QPointF& eave : {eaveL, eaveR}) {
            const QPointF top = at(ridge, s), foot = at(eave, s);
            const QPointF dir = (foot - top) / std::hypot(foot.x() - top.x(), foot.y() - top.y());
            const QPointF in = (eave.x() < 352 ? QPointF(dir.y(), -dir.x()) : QPointF(-dir.y(), dir.x())) * thick;
            c.p.setBrush(wood);
            c.p.drawPath(poly({top, foot, foot + in, top + in}));
            c.p.setBrush(wood.darker(150));   // the shadowed underside
            c.p.drawPath(poly({top + in, foot + in, foot + in * 1.25, top + in * 1.25}));
        }
        const double cy = at(QPointF(0, 70), s).y();
        const double half = (cy - at(ridge, s).y()) * 0.5 * (eaveR.x() - ridge.x()) / (eaveR.y() - ridge.y()) * 2;
        c.p.setBrush(wood.darker(115));
        c.p.drawRect(QRectF(352 - half, cy, 2 * half, thick * 0.8));
        c.p.setBrush(wood.darker(170));
        c.p.drawRect(QRectF(352 - half, cy + thick * 0.8, 2 * half, thick * 0.2));
        // The grain of the nearer beams.
        if (s > 0.6) {
            c.p.setPen(QPen(wood.darker(135), 1));
            for (int k = 0; k < 4; ++k) {
                const double y = cy + thick * (0.15 + 0.16 * k);
                c.p.drawLine(QPointF(352 - half + c.r(0, 40), y), QPointF(352 + half - c.r(0, 40), y + c.r(-1, 1)));
            }
            c.p.setPen(Qt::NoPen);
        }
        // Herbs hung head down from the collar beam.
        if (s > 0.4 && s < 1) {
            for (int k = 0; k < 4; ++k) {
                const double hx = 352 - half * 0.8 + k * half * 0.5 + c.r(-6, 6) * s, hy = cy + thick * 0.9;
                const double len = c.r(36, 52) * s;
                c.p.setPen(QPen(QColor(90, 80, 60), 1));
                c.p.drawLine(QPointF(hx, hy), QPointF(hx, hy + 8 * s));
                c.p.setPen(QPen(QColor(72, 78, 44).darker(c.ri(100, 140)), std::max(1.0, 2.2 * s), Qt::SolidLine, Qt::RoundCap));
                for (int j = 0; j < 9; ++j) {
                    const double a = c.r(-0.35, 0.35);
                    c.p.drawLine(QPointF(hx, hy + 8 * s), QPointF(hx + std::sin(a) * len, hy + 8 * s + std::cos(a) * len));
                }
            }
            c.p.setPen(Qt::NoPen);
        }
    }
    // The ridge beam.
    c.p.setBrush(QColor(30, 20, 12));
    c.p.drawPath(poly({at(ridge, 0.2) + QPointF(-4, 0), at(ridge, 0.2) + QPointF(4, 0), ridge + QPointF(30, 0), ridge + QPointF(-30, 0)}));
    // The gap in the left slope and the moonlight through it onto the notebook.
    const QPointF gapA = ridge + (eaveL - ridge) * (5 / 14.0), gapB = ridge + (eaveL - ridge) * (5.35 / 14.0);
    const QPointF g0 = at(gapA, 0.62), g1 = at(gapB, 0.62), g2 = at(gapB, 0.42), g3 = at(gapA, 0.42);
    c.p.setBrush(QColor(120, 140, 180));
    c.p.drawPath(poly({g0, g1, g2, g3}));
    const QPointF book(318, 246);
    QLinearGradient beam(QPointF(200, 100), book);
    beam.setColorAt(0, QColor(190, 205, 240, 90));
    beam.setColorAt(1, QColor(190, 205, 240, 35));
    c.p.setBrush(beam);
    c.p.drawPath(poly({g0, g1, book + QPointF(-34, 16), book + QPointF(64, 10), g2, g3}));
    // Dust in the beam.
    for (int i = 0; i < 40; ++i) {
        const double t = c.r(0.1, 0.95);
        const QPointF q = g1 * (1 - t) + (book + QPointF(10, 8)) * t + QPointF(c.r(-20, 20) * t, c.r(-6, 6));
        c.p.setBrush(QColor(220, 225, 240, c.ri(40, 120)));
        c.p.drawEllipse(q, 0.9, 0.9);
    }
    // The pool of light on the floorboards.
    c.p.save();
    c.p.translate(book + QPointF(14, 8));
    c.p.scale(1, 0.36);   // the floor seen at a slant
    QRadialGradient pool(QPointF(0, 0), 130);
    pool.setColorAt(0, QColor(170, 185, 220, 110));
    pool.setColorAt(0.5, QColor(170, 185, 220, 50));
    pool.setColorAt(1, QColor(170, 185, 220, 0));
    c.p.setBrush(pool);
    c.p.drawEllipse(QPointF(0, 0), 130, 130);
    c.p.restore();
    // The notebook lying open: a dark cover, two pale pages bowed at the
    // spine, lines of writing, the last one large and slanting; a pencil by it.
    const QPointF bl(book.x() - 52, book.y() + 22), br(book.x() + 78, book.y() + 18);
    const QPointF tl(book.x() - 36, book.y() - 16), tr(book.x() + 70, book.y() - 20);
    const QPointF sb = (bl + br) / 2 + QPointF(0, 3), st = (tl + tr) / 2 + QPointF(0, 4);
    c.p.setBrush(QColor(40, 26, 20));
    c.p.drawPath(poly({bl + QPointF(-4, 4), br + QPointF(5, 3), tr + QPointF(4, -3), tl + QPointF(-4, -2)}));
    for (int side = 0; side < 2; ++side) {
        const QPointF ob = side ? br : bl, ot = side ? tr : tl;
        QPainterPath page;
        page.moveTo(sb);
        page.quadTo((sb + ob) / 2 + QPointF(0, -7), ob);
        page.lineTo(ot);
        page.quadTo((st + ot) / 2 + QPointF(0, -7), st);
        page.closeSubpath();
        c.p.setBrush(side ? QColor(214, 208, 188) : QColor(196, 190, 172));
        c.p.drawPath(page);
        c.p.setPen(QPen(QColor(60, 54, 70), 0.8));
        for (int row = 0; row < 6; ++row) {
            const double t = 0.14 + row * 0.13;
            const QPointF a = st + (sb - st) * t + (side ? QPointF(5, 0) : QPointF(-5, 0));
            const QPointF b = ot + (ob - ot) * t + (side ? QPointF(-5, 0) : QPointF(5, 0));
            QPainterPath hand;
            hand.moveTo(a);
            const int n = 22;
            for (int k = 1; k <= n; ++k) {
                if (c.r(0, 1) < 0.12) {   // a gap between words
                    hand.moveTo(a + (b - a) * (double(k) / n));
                    continue;
                }
                const double shake = side && row >= 3 ? 1.8 : 1.0;
                hand.lineTo(a + (b - a) * (double(k) / n) + QPointF(0, (c.r(-0.5, 0.5) - (k % 2 ? 1.3 : 0)) * shake));
            }
            c.p.setBrush(Qt::NoBrush);
            c.p.drawPath(hand);
        }
        c.p.setPen(Qt::NoPen);
    }
    c.p.setPen(QPen(QColor(70, 40, 50), 1.3));   // "they are coming", scrawled
    QPainterPath scrawl;
    scrawl.moveTo(sb + QPointF(12, -3));
    for (int k = 1; k <= 12; ++k)
        scrawl.lineTo(sb + QPointF(12 + k * 3.6, -3 - k * 0.6 + (k % 2 ? -2.5 : 1.0)));
    c.p.setBrush(Qt::NoBrush);
    c.p.drawPath(scrawl);
    c.p.setPen(QPen(QColor(120, 90, 50), 3, Qt::SolidLine, Qt::RoundCap));
    c.p.drawLine(br + QPointF(14, 2), br + QPointF(54, -10));
    c.p.setPen(QPen(QColor(40, 40, 40), 3, Qt::SolidLine, Qt::RoundCap));
    c.p.drawLine(br + QPointF(14, 2), br + QPointF(17, 1));
    c.p.setPen(Qt::NoPen);
    // Dust hangs in the air under the roof.
    haze(c, 150, 40, 26, QColor(120, 130, 150));
}

// The tavern: the hearth's embers, laid tables with no one at them, the
// note on the counter, the cellar hatch in the floor before it, bolted, and
// the back door open on the yard with the well.
void drawTavern(Ctx& c)
{
    stoneWall(c, QRectF(0, 0, W, 200), QColor(70, 52, 40));
    // The hearth, smouldering: a surround of big dressed stones under a beam
    // for a mantel, the sooted back, charred logs fallen in over a bed of
    // embers that still glow, a low flame or two, and their red light thrown
    // up the stones, on the mantel's underside and out over the floor.
    {
        Ctx e{c.p, std::mt19937(909)};
        const QRectF open(28, 96, 114, 104);
        for (int row = 0; row < 6; ++row)   // the surround's stones, lit from below
            for (int side = 0; side < 2; ++side) {
                const double y = 84 + row * 19.4, x0 = side ? open.right() : 8;
                const int lift = 4 + row * 9;
                c.p.setBrush(QColor(66 + lift, 46 + lift / 3, 34));
                c.p.drawRoundedRect(QRectF(x0 + 1, y + 1, 19 - 2, 19.4 - 2), 2, 2);
            }
        QLinearGradient back(0, open.top(), 0, open.bottom());   // the sooted back, red low down
        back.setColorAt(0, QColor(8, 5, 4));
        back.setColorAt(0.6, QColor(30, 12, 6));
        back.setColorAt(1, QColor(70, 20, 6));
        c.p.fillRect(open, back);
        c.p.setBrush(QColor(54, 34, 22));   // the mantel beam
        c.p.drawRect(QRectF(2, 72, 166, 14));
        c.p.fillRect(QRectF(2, 84, 166, 3), QColor(150, 70, 30));   // its underside lit by the embers
        c.p.setPen(QPen(QColor(30, 18, 12), 1.0));
        for (int k = 0; k < 4; ++k)
            c.p.drawLine(QPointF(10 + k * 40, 76 + k % 2 * 3), QPointF(40 + k * 40, 77 + k % 2 * 3));
        c.p.setPen(Qt::NoPen);
        glow(c, QPointF(85, 196), 64, QColor(255, 70, 20, 80));
        for (int i = 0; i < 90; ++i) {   // the embers, bright where they are deepest
            const QPointF q(e.r(40, 130), e.r(186, 199));
            const int heat = e.ri(0, 4);
            c.p.setBrush(heat == 0 ? QColor(255, 210, 110) : heat < 3 ? QColor(230, 90, 24) : QColor(120, 30, 10));
            c.p.drawEllipse(q, e.r(1.2, 3.2), e.r(0.8, 1.8));
        }
        const double logs[][4] = {{44, 194, 128, 182}, {58, 182, 134, 196}, {76, 190, 112, 178}};
        for (const auto& l : logs) {   // charred logs, their cracks glowing
            c.p.setPen(QPen(QColor(20, 12, 10), 9, Qt::SolidLine, Qt::RoundCap));
            c.p.drawLine(QPointF(l[0], l[1]), QPointF(l[2], l[3]));
            c.p.setPen(QPen(QColor(240, 110, 30, 200), 1.2, Qt::SolidLine, Qt::RoundCap));
            for (int k = 1; k < 5; ++k) {
                const QPointF m = QPointF(l[0], l[1]) + (QPointF(l[2], l[3]) - QPointF(l[0], l[1])) * (k / 5.0);
                c.p.drawLine(m + QPointF(-1, 3), m + QPointF(1, -3));
            }
            c.p.setPen(Qt::NoPen);
            c.p.setBrush(QColor(90, 40, 20));   // the cut end, burnt through
            c.p.drawEllipse(QPointF(l[2], l[3]), 4.5, 4.5);
        }
        for (int f = 0; f < 3; ++f) {   // a low flame or two licking up
            const double x = 66 + f * 22 + e.r(-3, 3), h = e.r(10, 22);
            QPainterPath fl;
            fl.moveTo(x - 5, 186);
            fl.quadTo(x - 6, 186 - h * 0.6, x + e.r(-2, 3), 186 - h);
            fl.quadTo(x + 6, 186 - h * 0.5, x + 5, 186);
            c.p.setBrush(QColor(255, 140, 46, 150));
            c.p.drawPath(fl);
        }
        glow(c, QPointF(85, 192), 26, QColor(255, 160, 60, 150));
        flameLight(c, QPointF(85, 204), 220, QColor(60, 20, 6));
    }
    // The back door, open on the night yard.
    c.p.fillRect(QRectF(612, 60, 70, 140), QColor(24, 28, 50));
    c.p.fillRect(QRectF(612, 150, 70, 50), QColor(26, 26, 26));
    c.p.fillRect(QRectF(632, 128, 32, 28), QColor(12, 12, 14));
    c.p.fillRect(QRectF(634, 110, 3, 20), QColor(12, 12, 14));
    c.p.fillRect(QRectF(659, 110, 3, 20), QColor(12, 12, 14));
    c.p.drawPath(poly({{628, 112}, {648, 98}, {668, 112}}));
    c.p.fillRect(QRectF(600, 56, 12, 146), QColor(40, 28, 20));
    c.p.fillRect(QRectF(682, 56, 12, 146), QColor(40, 28, 20));
    floorBand(c, 200, QColor(70, 46, 28));
    // A laid table and benches.
    c.p.fillRect(QRectF(170, 196, 150, 12), QColor(60, 38, 22));
    c.p.fillRect(QRectF(182, 208, 10, 50), QColor(40, 26, 14));
    c.p.fillRect(QRectF(298, 208, 10, 50), QColor(40, 26, 14));
    for (int k = 0; k < 3; ++k) {   // the full mugs, staved, each with its handle
        const double mx = 190 + k * 42;
        c.p.fillRect(QRectF(mx, 182, 14, 14), QColor(110, 90, 60));
        c.p.fillRect(QRectF(mx, 185, 14, 1.6), QColor(60, 46, 30));
        c.p.fillRect(QRectF(mx, 192, 14, 1.6), QColor(60, 46, 30));
        c.p.fillRect(QRectF(mx, 182, 2, 14), QColor(170, 110, 60));   // the hearth's side of it, lit
        c.p.setBrush(Qt::NoBrush);
        c.p.setPen(QPen(QColor(90, 70, 46), 2));
        c.p.drawArc(QRectF(mx + 11, 185, 8, 8), -90 * 16, 180 * 16);
        c.p.setPen(Qt::NoPen);
        c.p.setBrush(QColor(196, 170, 120));   // the brim, full
        c.p.drawEllipse(QRectF(mx, 180.5, 14, 3));
    }
    // The counter with the note on it.
    c.p.fillRect(QRectF(370, 160, 210, 90), QColor(56, 36, 22));
    c.p.fillRect(QRectF(362, 152, 226, 12), QColor(76, 50, 30));
    for (int x = 384; x < 580; x += 30)
        c.p.fillRect(QRectF(x, 170, 2, 76), QColor(40, 26, 16));
    c.p.save();
    c.p.translate(450, 146);
    c.p.rotate(-6);
    c.p.fillRect(QRectF(0, 0, 52, 10), QColor(228, 218, 190));
    c.p.setPen(QPen(QColor(60, 50, 40), 1));
    for (int i = 0; i < 3; ++i)
        c.p.drawLine(QPointF(5, 2.5 + i * 2.5), QPointF(47 - i * 6, 2.5 + i * 2.5));
    c.p.restore();
    c.p.setPen(Qt::NoPen);
    candle(c, 540, 152, 18);
    barrel(c, 520, 150, 30, 40);
    // The cellar hatch in the floor, with its iron ring.
    c.p.setBrush(QColor(46, 30, 18));
    c.p.drawPath(poly({{380, 262}, {560, 262}, {590, 292}, {352, 292}}));
    c.p.setPen(QPen(QColor(24, 16, 10), 2));
    for (int i = 1; i < 5; ++i)
        c.p.drawLine(QPointF(380 + i * 36, 262), QPointF(352 + i * 47.6, 292));
    c.p.setPen(QPen(QColor(120, 116, 110), 2.5));
    c.p.setBrush(Qt::NoBrush);
    c.p.drawEllipse(QPointF(470, 284), 8, 4);
    c.p.setPen(Qt::NoPen);
    // The heavy bolt shot across the hatch into a staple in the floor
    // beyond it, so the hatch opens only from up here.
    const QColor iron(78, 78, 84);
    c.p.setBrush(iron);
    c.p.drawRoundedRect(QRectF(384, 266, 214, 10), 4, 4);
    c.p.fillRect(QRectF(386, 267, 210, 2.5), iron.lighter(150));
    c.p.fillRect(QRectF(424, 254, 6, 13), iron);   // the handle
    c.p.setBrush(iron.lighter(120));
    c.p.drawEllipse(QPointF(427, 253), 4.5, 3.5);
    for (double x : {400.0, 470.0, 540.0, 592.0}) {   // the staples over it, the last in the floor
        c.p.fillRect(QRectF(x - 5, 262, 10, 18), iron.darker(170));
        c.p.fillRect(QRectF(x - 5, 262, 10, 2), iron);
        c.p.setBrush(iron.lighter(130));
        c.p.drawEllipse(QPointF(x, 265), 1.5, 1.5);
        c.p.drawEllipse(QPointF(x, 277), 1.5, 1.5);
    }
    // The embers' red light on the walls, the room falling dark away from them.
    darkAround(c, QPointF(200, 190), 640, 170);
    flameLight(c, QPointF(85, 190), 330, QColor(150, 50, 20));
    flameLight(c, QPointF(540, 130), 120, QColor(80, 50, 20));
}

} // namespace media::pic
