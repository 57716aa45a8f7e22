// Scene pictures of the ways the night ends badly.
#include "Painters.h"

#include <vector>

namespace media::pic {

// The tavern cellar from below: the hatch above slammed shut and bolted,
// light only in its cracks; the ladder up to it; barrels, and out of one,
// its lid thrown down, something big climbing.
void drawCellartrap(Ctx& c)
{
    stoneWall(c, QRectF(0, 0, W, H), QColor(30, 28, 26));
    c.p.fillRect(QRectF(0, 0, W, 54), QColor(26, 18, 12));
    for (int x = 0; x < W; x += 40)
        c.p.fillRect(QRectF(x, 0, 3, 54), QColor(14, 10, 6));
    c.p.fillRect(QRectF(0, 50, W, 8), QColor(36, 24, 16));
    // The hatch: shut, barred from above, light in its seams.
    const QRectF hatch(300, 8, 110, 44);
    c.p.fillRect(hatch.adjusted(-3, -3, 3, 3), QColor(255, 200, 120));
    glow(c, hatch.center(), 90, QColor(255, 190, 110, 50));
    c.p.fillRect(hatch, QColor(44, 30, 18));
    for (int i = 1; i < 4; ++i)
        c.p.fillRect(QRectF(hatch.left() + i * hatch.width() / 4 - 1, hatch.top(), 1.5, hatch.height()),
                     QColor(255, 200, 120, 170));
    c.p.fillRect(QRectF(hatch.left(), hatch.center().y() - 3, hatch.width(), 6), QColor(30, 30, 32));
    floorBand(c, 250, QColor(30, 26, 22));
    // The ladder down from the hatch.
    c.p.setPen(QPen(QColor(70, 50, 30), 7, Qt::SolidLine, Qt::FlatCap));
    c.p.drawLine(QPointF(322, 56), QPointF(310, 262));
    c.p.drawLine(QPointF(390, 56), QPointF(402, 262));
    for (int i = 0; i < 7; ++i)
        c.p.drawLine(QPointF(320 - i * 1.6, 80 + i * 27), QPointF(392 + i * 1.6, 80 + i * 27));
    c.p.setPen(Qt::NoPen);
    for (int i = 0; i < 2; ++i) {
        barrel(c, 20 + i * 100, 284, 86, 110);
        barrel(c, 520 + i * 100, 284, 86, 110);
    }
    // The lid thrown off onto the floor.
    c.p.setBrush(QColor(56, 38, 22));
    c.p.drawEllipse(QRectF(436, 268, 80, 18));
    c.p.setBrush(QColor(30, 30, 34));
    c.p.drawRect(QRectF(446, 275, 60, 2));
    // Out of the open barrel it climbs: a hunched grey-green bulk rising
    // from the dark inside, one long arm already over the rim towards you.
    const QColor hide(40, 48, 38);
    glow(c, QPointF(563, 130), 110, QColor(120, 200, 120, 40));
    c.p.setBrush(QColor(12, 10, 8));
    c.p.drawEllipse(QRectF(521, 168, 84, 16));   // the open mouth of the barrel
    c.p.save();
    c.p.setClipRect(QRectF(0, 0, W, 176));
    QPainterPath bulk;
    bulk.moveTo(520, 190);
    bulk.cubicTo(512, 140, 520, 104, 548, 96);
    bulk.cubicTo(560, 80, 590, 84, 598, 104);
    bulk.cubicTo(622, 118, 614, 160, 606, 190);
    bulk.closeSubpath();
    c.p.setBrush(hide);
    c.p.drawPath(bulk);
    c.p.restore();
    c.p.setBrush(hide.darker(115));
    c.p.drawEllipse(QPointF(566, 100), 17, 15);   // the head, sunk between the shoulders
    QPainterPath arm;
    arm.moveTo(530, 124);
    arm.cubicTo(498, 136, 484, 164, 478, 214);
    arm.lineTo(492, 216);
    arm.cubicTo(500, 176, 512, 154, 536, 146);
    arm.closeSubpath();
    arm.moveTo(600, 132);   // the other hand gripping the rim
    arm.cubicTo(614, 150, 612, 168, 606, 184);
    arm.lineTo(596, 182);
    arm.cubicTo(598, 166, 596, 152, 588, 140);
    arm.closeSubpath();
    c.p.setBrush(hide);
    c.p.drawPath(arm);
    c.p.setPen(QPen(hide, 3, Qt::SolidLine, Qt::RoundCap));
    for (int f = 0; f < 4; ++f)   // the claws
        c.p.drawLine(QPointF(485, 214), QPointF(474 + f * 6, 228 + (f % 2) * 3));
    for (int f = 0; f < 3; ++f)
        c.p.drawLine(QPointF(601, 182), QPointF(594 + f * 6, 192));
    c.p.setPen(Qt::NoPen);
    // Its wet hide glistening where the seams' light reaches it, drips falling.
    c.p.setBrush(Qt::NoBrush);
    c.p.setPen(QPen(QColor(200, 220, 170, 120), 1.4));
    c.p.drawArc(QRectF(530, 90, 70, 80), 100 * 16, 60 * 16);
    c.p.drawArc(QRectF(500, 130, 40, 90), 110 * 16, 50 * 16);
    c.p.setPen(Qt::NoPen);
    for (int i = 0; i < 8; ++i) {
        c.p.setBrush(QColor(170, 200, 150, 150));
        c.p.drawEllipse(QPointF(c.r(486, 610), c.r(190, 250)), 1.2, 2.2);
    }
    c.p.setBrush(QColor(20, 26, 18, 170));   // a dark wet trail on the floor
    c.p.drawEllipse(QRectF(440, 270, 140, 12));
    // Dark all round: only the seams of the hatch give light, falling down the ladder.
    darkAround(c, QPointF(355, 40), 560, 200);
    flameLight(c, QPointF(355, 30), 200, QColor(90, 60, 30));
    eyes(c, 559, 99, 3, QColor(160, 255, 120));
}

void drawWelldeath(Ctx& c)
{
    // Looking up the shaft from the water: rings of wet stone narrowing to the
    // small circle of sky far above, the only light; the moon is low and out of
    // sight, its glow just touching the rim on one side.
    const QPointF sky(352, 96);
    c.p.fillRect(0, 0, W, H, QColor(4, 5, 6));
    c.p.setPen(Qt::NoPen);
    const int rings = 16;
    for (int r = rings; r >= 1; --r) {
        const double rad = 30 * std::pow(1.22, r), k = double(r) / rings;
        const QPointF m = sky + QPointF(0, 26 * k * k * 4);
        const double lit = std::pow(1 - k, 2.2);
        const QColor stone = QColor(int(26 + 70 * lit), int(28 + 74 * lit), int(30 + 84 * lit));
        QPainterPath band;
        band.addEllipse(m, rad * 1.15, rad);
        QPainterPath inner;
        inner.addEllipse(sky + QPointF(0, 26 * std::pow((r - 1.0) / rings, 2) * 4), 30 * std::pow(1.22, r - 1) * 1.15,
                         30 * std::pow(1.22, r - 1));
        band = band.subtracted(inner);
        c.p.setBrush(stone);
        c.p.drawPath(band);
        // The joints between the stones of the ring, and the wet shine on them.
        c.p.setPen(QPen(stone.darker(190), std::max(0.8, rad * 0.02)));
        const int n = 18;
        for (int k2 = 0; k2 < n; ++k2) {
            const double a = (k2 + (r % 2) * 0.5) * 2 * M_PI / n;
            const QPointF dir(std::cos(a) * 1.15, std::sin(a));
            c.p.drawLine(m + dir * rad * 0.82, m + dir * rad);
        }
        c.p.setPen(QPen(QColor(150, 170, 190, int(90 * lit)), 1));
        c.p.drawArc(QRectF(m.x() - rad * 1.15, m.y() - rad, rad * 2.3, rad * 2), 200 * 16, 60 * 16);
        c.p.setPen(Qt::NoPen);
    }
    // The circle of sky, a few stars, the moon's glow low on its rim.
    c.p.setBrush(QColor(34, 40, 74));
    c.p.drawEllipse(sky, 30 * 1.15, 30);
    c.p.save();
    QPainterPath hole;
    hole.addEllipse(sky, 30 * 1.15, 30);
    c.p.setClipPath(hole);
    glow(c, sky + QPointF(-40, 20), 50, QColor(200, 190, 150, 90));
    for (int i = 0; i < 6; ++i) {
        c.p.setBrush(QColor(230, 230, 240));
        c.p.drawEllipse(sky + QPointF(c.r(-26, 26), c.r(-20, 20)), 0.9, 0.9);
    }
    c.p.restore();
    // The broken rope's end hanging down the shaft.
    c.p.setBrush(Qt::NoBrush);
    c.p.setPen(QPen(QColor(70, 60, 44), 3, Qt::SolidLine, Qt::RoundCap));
    QPainterPath rope(sky + QPointF(20, -24));
    rope.cubicTo(sky + QPointF(30, 20), sky + QPointF(60, 80), sky + QPointF(54, 120));
    c.p.drawPath(rope);
    c.p.setPen(QPen(QColor(110, 96, 70), 1));
    for (int f = -2; f <= 2; ++f)   // its frayed end
        c.p.drawLine(sky + QPointF(54, 120), sky + QPointF(54 + f * 3, 130));
    c.p.setPen(Qt::NoPen);
    // The black water closing over you: its surface at your eyes, rippling.
    QLinearGradient water(0, 236, 0, H);
    water.setColorAt(0, QColor(10, 14, 18, 200));
    water.setColorAt(1, QColor(2, 4, 6, 255));
    c.p.fillRect(QRectF(0, 236, W, H - 236), water);
    c.p.setBrush(Qt::NoBrush);
    for (int k = 1; k <= 5; ++k) {
        c.p.setPen(QPen(QColor(110, 130, 160, 120 - k * 18), 1.3));
        c.p.drawEllipse(QPointF(352, 258), 70.0 * k, 7.0 * k);
    }
    c.p.setPen(Qt::NoPen);
    for (int i = 0; i < 14; ++i) {   // air escaping
        c.p.setBrush(QColor(150, 170, 200, 120));
        c.p.drawEllipse(QPointF(c.r(250, 460), c.r(200, 250)), c.r(1.5, 4), c.r(1.5, 4));
    }
}

// An arm risen out of the bog to the wrist and above, leaning by `lean`
// (degrees), the long fingers spread and crooked; `h` from the water to the
// fingertips. Its edge facing the lights is caught pale.
void reachingArm(Ctx& c, double x, double water, double h, double lean, QColor col)
{
    c.p.save();
    c.p.translate(x, water);
    c.p.rotate(lean);
    c.p.scale(1.6, 1);
    const QColor rim(160, 200, 180, 150);
    // A thin, bony forearm swelling at the wrist, the palm narrow.
    QPainterPath arm;
    arm.moveTo(-0.06 * h, 0.02 * h);
    arm.cubicTo(-0.05 * h, -0.25 * h, -0.02 * h, -0.45 * h, -0.035 * h, -0.6 * h);
    arm.cubicTo(-0.06 * h, -0.66 * h, -0.05 * h, -0.74 * h, 0, -0.75 * h);
    arm.cubicTo(0.05 * h, -0.74 * h, 0.06 * h, -0.66 * h, 0.035 * h, -0.6 * h);
    arm.cubicTo(0.02 * h, -0.45 * h, 0.04 * h, -0.25 * h, 0.06 * h, 0.02 * h);
    arm.closeSubpath();
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(col);
    c.p.drawPath(arm);
    c.p.setPen(QPen(rim, 1));   // the edge the lights catch
    c.p.setBrush(Qt::NoBrush);
    QPainterPath edge;
    edge.moveTo(-0.058 * h, 0);
    edge.cubicTo(-0.05 * h, -0.25 * h, -0.02 * h, -0.45 * h, -0.035 * h, -0.6 * h);
    c.p.drawPath(edge);
    for (int f = 0; f < 5; ++f) {
        const double a = (-60 + f * 28 + c.r(-6, 6)) * M_PI / 180, len = h * (f == 0 ? 0.16 : c.r(0.22, 0.3));
        const QPointF root(std::sin(a) * 0.04 * h, -0.7 * h - std::cos(a) * 0.04 * h);
        const QPointF mid = root + QPointF(std::sin(a) * len * 0.55, -std::cos(a) * len * 0.55);
        const QPointF tip = mid + QPointF(std::sin(a + 0.7) * len * 0.5, -std::cos(a + 0.7) * len * 0.5);   // crooked at the joint
        c.p.setPen(QPen(col, std::max(1.0, 0.016 * h), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        c.p.drawPolyline(QPolygonF{root, mid, tip});
        c.p.setPen(QPen(rim, 0.8));
        c.p.drawPolyline(QPolygonF{root + QPointF(-0.8, 0), mid + QPointF(-0.8, 0), tip});
    }
    c.p.restore();
    c.p.setPen(Qt::NoPen);
    // Rings spreading on the water around it.
    c.p.setBrush(Qt::NoBrush);
    for (int k = 1; k <= 3; ++k) {
        c.p.setPen(QPen(QColor(120, 150, 140, 90 / k), 1));
        c.p.drawEllipse(QPointF(x, water), 0.12 * h * k, 0.025 * h * k);
    }
    c.p.setPen(Qt::NoPen);
}

// A marsh light come close: a pale, narrow face with hollow eyes and a mouth
// open in laughter, a wisp trailing beneath it, `k` its size.
void wispFace(Ctx& c, QPointF at, double k, int a)
{
    glow(c, at, 34 * k, QColor(150, 210, 190, a / 2));
    QPainterPath tail;
    tail.moveTo(at + QPointF(-6 * k, 8 * k));
    tail.cubicTo(at + QPointF(-8 * k, 24 * k), at + QPointF(6 * k, 30 * k), at + QPointF(c.r(-10, 10) * k, 44 * k));
    tail.cubicTo(at + QPointF(2 * k, 28 * k), at + QPointF(6 * k, 20 * k), at + QPointF(6 * k, 8 * k));
    tail.closeSubpath();
    c.p.setBrush(QColor(170, 220, 200, a / 2));
    c.p.drawPath(tail);
    QPainterPath face;
    face.moveTo(at + QPointF(0, -13 * k));
    face.cubicTo(at + QPointF(10 * k, -13 * k), at + QPointF(9 * k, 6 * k), at + QPointF(0, 14 * k));
    face.cubicTo(at + QPointF(-9 * k, 6 * k), at + QPointF(-10 * k, -13 * k), at + QPointF(0, -13 * k));
    c.p.setBrush(QColor(214, 232, 222, a));
    c.p.drawPath(face);
    c.p.setBrush(QColor(10, 20, 18, a));
    for (int side : {-1, 1}) {
        c.p.save();
        c.p.translate(at + QPointF(side * 3.6 * k, -3 * k));
        c.p.rotate(side * -14);
        c.p.drawEllipse(QPointF(0, 0), 2.3 * k, 3.6 * k);
        c.p.restore();
    }
    c.p.drawEllipse(at + QPointF(0, 6.5 * k), 2.2 * k, 3.8 * k);
}

// The bog closing over you: seen from the black water at your chest, arms
// rising round you out of the mire and the marsh lights gathered in a ring
// overhead, each a pale laughing face; mist, dead trees, the moon lost in it.
void drawSwampdeath(Ctx& c)
{
    sky(c, QColor(4, 8, 10), QColor(12, 20, 22), QColor(26, 36, 36), 12);
    nightMoon(c, Hour::Early, {119, 214, 100}, 4.0);
    haze(c, 60, 60, 120, QColor(90, 110, 108));
    // The far bank: dead trees and reeds in the mist.
    hills(c, 150, 5, QColor(14, 20, 18), 8);
    for (int i = 0; i < 6; ++i)
        deadTree(c, c.r(0, W), 160, c.r(60, 120), QColor(16, 22, 20));
    haze(c, 150, 30, 90, QColor(120, 140, 134));
    // The water, black and still but for the rings.
    QLinearGradient water(0, 152, 0, H);
    water.setColorAt(0, QColor(20, 28, 26));
    water.setColorAt(1, QColor(3, 5, 5));
    c.p.fillRect(QRectF(0, 154, W, H - 154), water);
    c.p.setPen(QPen(QColor(20, 26, 20), 2));
    for (int i = 0; i < 60; ++i) {   // reeds along the bank
        const double x = c.r(0, W), y = c.r(152, 170), h = c.r(14, 40);
        c.p.drawLine(QPointF(x, y), QPointF(x + c.r(-6, 6), y - h));
    }
    c.p.setPen(Qt::NoPen);
    // The ring of lights overhead, the far ones small and dim.
    std::vector<std::pair<double, QPointF>> faces;
    for (int i = 0; i < 9; ++i) {
        const double a = 2 * M_PI * i / 9 + 0.3;
        faces.push_back({std::sin(a), QPointF(352 + 250 * std::cos(a), 92 + 44 * std::sin(a))});
    }
    std::sort(faces.begin(), faces.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    for (const auto& [depth, at] : faces) {
        const double k = 1.0 + 0.45 * depth;
        // Its light on the water below.
        QLinearGradient streak(0, 160 + 20 * (depth + 1), 0, 160 + 20 * (depth + 1) + 60 * k);
        streak.setColorAt(0, QColor(150, 200, 180, 50));
        streak.setColorAt(1, QColor(150, 200, 180, 0));
        c.p.fillRect(QRectF(at.x() - 3 * k, 160 + 20 * (depth + 1), 6 * k, 60 * k), streak);
        wispFace(c, at, k, int(150 + 80 * depth / 1.45));
    }
    // The arms reaching out of the bog, near and far.
    reachingArm(c, 520, 196, 70, 10, QColor(40, 52, 48));
    reachingArm(c, 214, 204, 80, -14, QColor(40, 52, 48));
    reachingArm(c, 620, 272, 190, -22, QColor(30, 40, 37));
    reachingArm(c, 70, 290, 210, 24, QColor(30, 40, 37));
    reachingArm(c, 400, 240, 110, 4, QColor(36, 46, 43));
    // Mist lying on the water, and the rings you make, sinking.
    haze(c, 230, 50, 70, QColor(120, 140, 134));
    c.p.setBrush(Qt::NoBrush);
    for (int k = 1; k <= 4; ++k) {
        c.p.setPen(QPen(QColor(110, 140, 130, 110 - k * 20), 1.5));
        c.p.drawEllipse(QPointF(352, 300), 90.0 * k, 14.0 * k);
    }
    c.p.setPen(Qt::NoPen);
}

} // namespace media::pic
