// Scene pictures of the village: the fork in the road, the street, the rooms and the tavern, the well, the attic and the dawn.
#include "Painters.h"

namespace media::pic {

// The fork: a huge moon rising behind the castle on its crag, the dark
// village in the hollow, the forest on the left, the road splitting.
void drawFork(Ctx& c)
{
    sky(c, kNightTop, QColor(30, 32, 62), QColor(72, 66, 92), 160);
    art::moon(c.p, QPointF(468, 104), 46, 3.4);
    clouds(c, QRectF(0, 20, W, 90), 6, QColor(120, 120, 150, 60));
    hills(c, 176, 22, QColor(22, 24, 38), 4);
    castle(c, 468, 150, 0.62, QColor(12, 12, 18), true);
    hills(c, 216, 10, QColor(16, 18, 24), 6);
    art::village(c.p, 170, 360, 222, 0.55, QColor(40, 40, 48), QColor(20, 20, 26), c.seed());
    haze(c, 224, 16, 60);
    hills(c, 250, 6, QColor(24, 22, 20), 3);
    c.p.setBrush(QColor(74, 66, 52));
    c.p.drawPath(poly({{300, H}, {410, H}, {356, 250}, {344, 250}}));
    c.p.setPen(QPen(QColor(74, 66, 52), 5, Qt::SolidLine, Qt::RoundCap));
    c.p.drawLine(QPointF(346, 252), QPointF(190, 232));
    c.p.drawLine(QPointF(354, 252), QPointF(560, 240));
    c.p.drawLine(QPointF(350, 250), QPointF(420, 214));
    c.p.setPen(Qt::NoPen);
    for (int i = 0; i < 9; ++i)
        firTree(c, c.r(-10, 170), c.r(250, 300), c.r(70, 140), QColor(6, 10, 8));
    deadTree(c, 640, 296, 150, QColor(10, 8, 8));
}

// The empty street: shuttered log houses on both sides leading to the white
// church on its rise; chalk crosses on the doors; the tavern sign.
void drawStreet(Ctx& c)
{
    sky(c, QColor(10, 12, 30), QColor(28, 32, 58), QColor(56, 58, 84), 140, 0.5);
    art::phasedMoon(c.p, QPointF(616, 42), 15, 0.35, 200);
    clouds(c, QRectF(150, 10, 500, 60), 5, QColor(110, 110, 140, 70));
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

// The headman's house: the abandoned table with its bowl of stew, the
// bench with the chest thrown open, the hunter's knives on nails above it
// with one nail bare, the hatch to the attic dark in the ceiling.
void drawRoom(Ctx& c)
{
    woodWall(c, QRectF(0, 0, W, 220), QColor(70, 46, 28));
    archWindow(c, QRectF(60, 40, 70, 110), QColor(30, 36, 70), true);
    floorBand(c, 220, QColor(60, 40, 24));
    c.p.fillRect(QRectF(180, 180, 300, 16), QColor(54, 34, 20));
    c.p.fillRect(QRectF(195, 196, 14, 70), QColor(40, 26, 16));
    c.p.fillRect(QRectF(450, 196, 14, 70), QColor(40, 26, 16));
    // The bowl of set stew left on the table.
    c.p.setBrush(QColor(90, 80, 70));
    c.p.drawEllipse(QRectF(240, 170, 50, 14));
    c.p.setBrush(QColor(120, 96, 60));
    c.p.drawEllipse(QRectF(246, 171, 38, 7));
    candle(c, 330, 180, 26);
    // The bench along the wall under the window, the chest on it thrown open.
    c.p.fillRect(QRectF(496, 196, 200, 10), QColor(58, 38, 22));
    c.p.fillRect(QRectF(506, 206, 10, 28), QColor(40, 26, 16));
    c.p.fillRect(QRectF(676, 206, 10, 28), QColor(40, 26, 16));
    c.p.fillRect(QRectF(624, 160, 66, 36), QColor(66, 42, 24));
    c.p.fillRect(QRectF(624, 168, 66, 3), QColor(30, 30, 34));
    c.p.fillRect(QRectF(630, 161, 54, 6), QColor(14, 10, 8));
    c.p.setBrush(QColor(74, 48, 28));
    c.p.drawPath(poly({{624, 162}, {690, 162}, {700, 130}, {634, 130}}));   // the lid, thrown back
    // The hunter's knives on nails above the bench, one nail empty.
    for (int i = 0; i < 5; ++i) {
        const double x = 510 + i * 24;
        c.p.setBrush(QColor(30, 26, 24));
        c.p.drawEllipse(QPointF(x, 110), 2, 2);
        if (i == 2)
            continue;
        const double len = 34 + (i % 3) * 5;
        c.p.setBrush(QColor(214, 206, 184));   // the bone handle
        c.p.drawRoundedRect(QRectF(x - 3.5, 108, 7, 17), 2, 2);
        c.p.setBrush(QColor(30, 30, 34));
        c.p.drawRect(QRectF(x - 4.5, 124, 9, 2.5));
        c.p.setBrush(QColor(186, 190, 200));   // the blade, point down
        c.p.drawPath(poly({{x - 3, 126}, {x + 3, 126}, {x + 2.5, 126 + len * 0.75}, {x - 1, 126 + len},
                           {x - 3, 126 + len * 0.6}}));
    }
    c.p.fillRect(QRectF(330, 0, 60, 18), QColor(10, 8, 6));
    barrel(c, 60, 270, 70, 90);
}

// The well: a low orange moon rising behind the village, the yard, the
// well with its plank roof and the rope going down.
void drawWell(Ctx& c)
{
    sky(c, QColor(10, 12, 28), QColor(34, 32, 56), QColor(84, 60, 64), 90, 0.5);
    art::moon(c.p, QPointF(590, 188), 34, 3.0);
    c.p.setBrush(QColor(255, 150, 60, 60));
    c.p.drawEllipse(QPointF(590, 188), 35, 35);
    art::village(c.p, -10, W + 10, 214, 1.15, QColor(26, 26, 32), QColor(20, 20, 26), c.seed());
    floorBand(c, 210, QColor(44, 40, 32));
    c.p.setPen(QPen(QColor(20, 18, 16), 3));
    for (int x = 0; x < W; x += 16)
        c.p.drawLine(QPointF(x, 214), QPointF(x + 2, 236));
    c.p.drawLine(QPointF(0, 222), QPointF(W, 222));
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(QColor(74, 70, 64));
    c.p.drawRect(QRectF(250, 210, 130, 60));
    c.p.setBrush(QColor(8, 8, 10));
    c.p.drawEllipse(QRectF(250, 200, 130, 22));
    c.p.fillRect(QRectF(258, 110, 8, 102), QColor(40, 28, 18));
    c.p.fillRect(QRectF(364, 110, 8, 102), QColor(40, 28, 18));
    c.p.fillRect(QRectF(258, 128, 114, 8), QColor(50, 36, 22));
    c.p.setBrush(QColor(44, 30, 20));
    c.p.drawPath(poly({{232, 118}, {315, 78}, {398, 118}}));
    c.p.setPen(QPen(QColor(150, 130, 100), 2));
    c.p.drawLine(QPointF(315, 136), QPointF(315, 214));
    c.p.setPen(Qt::NoPen);
}

void drawAttic(Ctx& c)
{
    c.p.fillRect(0, 0, W, H, QColor(14, 10, 8));
    for (int i = 0; i < 9; ++i) {
        c.p.setPen(QPen(QColor(52, 36, 22), 12));
        c.p.drawLine(QPointF(352, -20), QPointF(i * 90 - 10, H));
    }
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(QColor(200, 210, 240, 40));
    c.p.drawPath(poly({{330, 0}, {380, 0}, {460, H}, {300, H}}));
    c.p.setBrush(QColor(210, 200, 170));
    c.p.drawRect(QRectF(340, 240, 70, 30));
    c.p.setPen(QPen(QColor(60, 50, 40), 1));
    for (int i = 0; i < 6; ++i)
        c.p.drawLine(QPointF(345, 246 + i * 4), QPointF(405, 246 + i * 4));
    for (int i = 0; i < 6; ++i) {
        c.p.setPen(QPen(QColor(80, 90, 50), 3));
        c.p.drawLine(QPointF(80 + i * 30, 30), QPointF(80 + i * 30, 70 + c.r(0, 30)));
    }
    c.p.setPen(Qt::NoPen);
}

// The tavern: the hearth's embers, laid tables with no one at them, the
// note on the counter, the cellar hatch in the floor before it, bolted, and
// the back door open on the yard with the well.
void drawTavern(Ctx& c)
{
    stoneWall(c, QRectF(0, 0, W, 200), QColor(70, 52, 40));
    c.p.fillRect(QRectF(20, 80, 130, 120), QColor(20, 12, 8));
    c.p.fillRect(QRectF(12, 70, 146, 12), QColor(60, 44, 32));
    glow(c, QPointF(85, 185), 110, QColor(255, 90, 30, 140));
    glow(c, QPointF(85, 190), 36, QColor(255, 160, 60, 220));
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
    for (int k = 0; k < 3; ++k)
        c.p.fillRect(QRectF(190 + k * 42, 182, 14, 14), QColor(110, 90, 60));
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
}

void drawDawn(Ctx& c)
{
    sky(c, QColor(60, 70, 130), QColor(170, 130, 130), QColor(250, 180, 110), 0);
    glow(c, QPointF(352, 230), 220, QColor(255, 220, 150, 200));
    c.p.setBrush(QColor(255, 236, 180));
    c.p.drawEllipse(QPointF(352, 230), 30, 30);
    clouds(c, QRectF(0, 20, W, 130), 8, QColor(255, 200, 180, 90));
    hills(c, 200, 25, QColor(60, 50, 70));
    castle(c, 560, 150, 0.55, QColor(50, 40, 60), false);
    hills(c, 240, 10, QColor(50, 44, 50));
    church(c, 250, 250, 0.5, QColor(200, 190, 190));
    for (int i = 0; i < 10; ++i)
        house(c, c.r(0, W - 40), c.r(262, 285), c.r(40, 60), c.r(28, 38), QColor(60, 46, 44), Shutters::Lit);
}

} // namespace media::pic
