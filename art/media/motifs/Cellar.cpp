// The castle's cellars, where the passage from the crypt comes out.
#include "Painters.h"

namespace media::pic {

namespace {

// A great cask lying on its cradle, its head towards us: the boards of the
// head, the hoops round the rim, the tap and a shroud of cobwebs.
void cask(Ctx& c, QPointF centre, double rad, QPointF light)
{
    const QColor oak(112, 74, 42);
    // The cradle under it.
    c.p.setBrush(QColor(44, 30, 20));
    c.p.drawPath(poly({centre + QPointF(-rad * 0.95, rad * 0.55), centre + QPointF(-rad * 0.75, rad * 1.02),
                       centre + QPointF(rad * 0.75, rad * 1.02), centre + QPointF(rad * 0.95, rad * 0.55)}));
    // The belly of the cask, seen past its head a little on the side away from us.
    c.p.setBrush(oak.darker(190));
    c.p.drawEllipse(centre + QPointF(rad * 0.14, -rad * 0.02), rad * 1.02, rad * 1.02);
    // The head: vertical boards, each its own tone, lit from the torch's side.
    QPainterPath head;
    head.addEllipse(centre, rad, rad);
    c.p.save();
    c.p.setClipPath(head);
    const int boards = 7;
    for (int i = 0; i < boards; ++i) {
        const double x0 = centre.x() - rad + 2 * rad * i / boards;
        c.p.fillRect(QRectF(x0, centre.y() - rad, 2 * rad / boards + 0.5, 2 * rad), oak.darker(c.ri(95, 135)));
        c.p.fillRect(QRectF(x0, centre.y() - rad, 1.2, 2 * rad), oak.darker(220));
        for (int g = 0; g < 5; ++g) {   // the grain
            const double gx = x0 + c.r(2, 2 * rad / boards - 2);
            c.p.setPen(QPen(oak.darker(c.ri(125, 160)), 0.7));
            c.p.drawLine(QPointF(gx, centre.y() - rad), QPointF(gx + c.r(-2, 2), centre.y() + rad));
        }
        c.p.setPen(Qt::NoPen);
    }
    QRadialGradient shade(centre + (light - centre) * (rad / std::hypot(light.x() - centre.x(), light.y() - centre.y())) * 0.6,
                          rad * 1.8);
    shade.setColorAt(0, QColor(255, 190, 120, 40));
    shade.setColorAt(0.5, QColor(0, 0, 0, 40));
    shade.setColorAt(1, QColor(0, 0, 0, 150));
    c.p.fillRect(QRectF(centre.x() - rad, centre.y() - rad, 2 * rad, 2 * rad), shade);
    c.p.restore();
    // The rim and its iron hoop, with a glint towards the light.
    c.p.setBrush(Qt::NoBrush);
    c.p.setPen(QPen(oak.darker(240), rad * 0.09));
    c.p.drawEllipse(centre, rad * 0.96, rad * 0.96);
    c.p.setPen(QPen(QColor(34, 30, 28), rad * 0.07));
    c.p.drawEllipse(centre, rad * 1.04, rad * 1.04);
    const double la = std::atan2(light.y() - centre.y(), light.x() - centre.x()) * 180 / M_PI;
    c.p.setPen(QPen(QColor(200, 150, 100, 150), 1.4));
    c.p.drawArc(QRectF(centre.x() - rad * 1.04, centre.y() - rad * 1.04, rad * 2.08, rad * 2.08), int(-la - 30) * 16, 60 * 16);
    c.p.setPen(Qt::NoPen);
    // The tap, low in the head, and an old dark run below it.
    c.p.setBrush(QColor(60, 20, 14, 120));
    c.p.drawEllipse(QRectF(centre.x() - rad * 0.05, centre.y() + rad * 0.6, rad * 0.1, rad * 0.34));
    c.p.setBrush(QColor(30, 22, 16));
    c.p.drawRoundedRect(QRectF(centre.x() - rad * 0.07, centre.y() + rad * 0.45, rad * 0.14, rad * 0.2), 2, 2);
    c.p.drawRect(QRectF(centre.x() - rad * 0.03, centre.y() + rad * 0.62, rad * 0.06, rad * 0.1));
}

// An empty chain hanging from a ring on the wall down to an open shackle.
void wallChain(Ctx& c, QPointF ring, double len, double sway, double lit)
{
    const QColor iron = QColor(70, 62, 56).lighter(int(100 + 80 * lit));
    c.p.setBrush(Qt::NoBrush);
    c.p.setPen(QPen(QColor(22, 20, 18), 2.4));
    c.p.drawEllipse(ring, 5, 5);
    const int links = int(len / 6);
    QPointF prev = ring + QPointF(0, 5);
    for (int i = 1; i <= links; ++i) {
        const double t = double(i) / links;
        const QPointF q = ring + QPointF(sway * std::sin(t * M_PI * 0.5), 5 + len * t);
        c.p.setPen(QPen(iron, 1.8));
        if (i % 2)
            c.p.drawEllipse((prev + q) / 2, 2.0, 3.6);
        else
            c.p.drawLine(prev, q);
        prev = q;
    }
    // The shackle, open.
    c.p.setPen(QPen(iron, 2.6));
    c.p.drawArc(QRectF(prev.x() - 7, prev.y(), 14, 14), -20 * 16, 220 * 16);
    c.p.setPen(Qt::NoPen);
}

} // namespace

// The cellars: great casks on their cradles under cobwebs on the left, the
// empty chains in rows on the wall, the torch burning evenly on its pillar,
// brown stains on the flags; at the back the grate of the passage, shut, and
// the low door to the courtyard; on the right the foot of the winding stair.
void drawCellar(Ctx& c)
{
    const QPointF torch(452, 96);
    // The back wall and the vault over it.
    roughStone(c, QRectF(0, 0, W, 206), QColor(76, 66, 56), 17);
    QPainterPath vault;
    vault.moveTo(0, 0);
    vault.lineTo(W, 0);
    vault.lineTo(W, 70);
    vault.cubicTo(600, 8, 420, 0, 352, 0);
    vault.cubicTo(280, 0, 100, 8, 0, 70);
    vault.closeSubpath();
    c.p.setBrush(QColor(30, 24, 20));
    c.p.drawPath(vault);
    c.p.setBrush(Qt::NoBrush);
    for (int k = 0; k < 3; ++k) {   // the ribs of the vault springing from the wall
        c.p.setPen(QPen(QColor(70, 58, 48).darker(100 + k * 25), 5 - k));
        QPainterPath rib;
        rib.moveTo(0, 74 + k * 3);
        rib.cubicTo(100, 12 + k * 3, 280, 4 + k * 3, 352, 4 + k * 3);
        rib.cubicTo(420, 4 + k * 3, 600, 12 + k * 3, W, 74 + k * 3);
        c.p.drawPath(rib);
    }
    c.p.setPen(Qt::NoPen);
    // The floor: worn flags running back to the wall.
    c.p.fillRect(QRectF(0, 206, W, H - 206), QColor(62, 52, 42));
    const QPointF vp(352, 120);
    c.p.setPen(QPen(QColor(30, 24, 20), 1.6));
    for (int i = -9; i <= 9; ++i) {
        const double x = 352 + i * 120;
        c.p.drawLine(QPointF(vp + (QPointF(x, H) - vp) * ((206 - vp.y()) / (H - vp.y()))), QPointF(x, H));
    }
    for (double y : {214.0, 226.0, 243.0, 266.0})
        c.p.drawLine(QPointF(0, y), QPointF(W, y));
    c.p.setPen(Qt::NoPen);
    for (int i = 0; i < 160; ++i) {   // wear and grit on the flags
        c.p.setBrush(QColor(40, 32, 26, c.ri(60, 140)));
        c.p.drawEllipse(QPointF(c.r(0, W), c.r(208, H)), c.r(1, 5), c.r(0.5, 1.8));
    }
    // Brown stains, old and soaked in.
    for (const QPointF& s : {QPointF(392, 252), QPointF(452, 276), QPointF(330, 236)}) {
        for (int k = 0; k < 5; ++k) {
            c.p.setBrush(QColor(70, 26, 18, 120));
            c.p.drawEllipse(s + QPointF(c.r(-22, 22), c.r(-4, 4)), c.r(10, 26), c.r(3, 7));
        }
    }
    // At the back: the passage's grate, shut, black behind the bars.
    const QRectF grate(318, 122, 58, 84);
    arch(c, grate.adjusted(-6, -6, 6, 0), QColor(64, 54, 46));
    arch(c, grate, QColor(6, 5, 4));
    c.p.save();
    c.p.setClipPath(archPath(grate));
    for (double x = grate.left() + 6; x < grate.right(); x += 10)
        c.p.fillRect(QRectF(x, grate.top(), 3, grate.height()), QColor(56, 38, 28));
    c.p.fillRect(QRectF(grate.left(), grate.top() + 40, grate.width(), 4), QColor(56, 38, 28));
    c.p.restore();
    // The low door to the courtyard, deep in its jambs.
    door(c, QRectF(530, 146, 46, 60), QColor(66, 46, 30));
    // The empty chains on the wall, ring after ring.
    for (int i = 0; i < 4; ++i) {
        const double x = i < 2 ? 390 + i * 22 : 494 + (i - 2) * 20;
        const double lit = std::max(0.0, 1.0 - std::abs(x - torch.x()) / 160);
        wallChain(c, QPointF(x, 58 + (i % 2) * 6), 44 + (i * 13) % 30, (i % 3 - 1) * 3, lit);
    }
    // The pillar and the torch in its iron bracket; the flame stands still.
    QLinearGradient pil(420, 0, 486, 0);
    pil.setColorAt(0, QColor(0, 0, 0, 60));
    pil.setColorAt(0.45, QColor(0, 0, 0, 0));
    pil.setColorAt(1, QColor(0, 0, 0, 150));
    c.p.save();
    c.p.setClipRect(QRectF(426, 40, 54, 170));
    roughStone(c, QRectF(426, 40, 54, 170), QColor(96, 80, 66), 15);
    c.p.fillRect(QRectF(426, 40, 54, 170), pil);
    c.p.restore();
    c.p.fillRect(QRectF(446, 110, 12, 5), QColor(24, 20, 18));
    c.p.setBrush(QColor(50, 32, 20));
    c.p.drawPath(poly({{447, 110}, {457, 110}, {455, 140}, {449, 140}}));
    // The stair on the right: an arched opening in the wall and, inside, wedge
    // steps winding up round the newel out of sight.
    const QRectF well(598, 52, 96, 156);
    arch(c, well.adjusted(-7, -7, 7, 0), QColor(60, 52, 44));
    arch(c, well, QColor(10, 8, 7));
    c.p.save();
    c.p.setClipPath(archPath(well));
    for (int i = 0; i < 8; ++i) {
        const double y = 196 - i * 19, xl = well.left() + 4 + i * 7, xr = well.right() - 10 - std::max(0, i - 3) * 9;
        const QColor st = QColor(118, 102, 86).darker(100 + i * 12);
        c.p.setBrush(st.darker(200));   // the riser
        c.p.drawPath(poly({{xl, y}, {xr, y - 4}, {xr, y + 12}, {xl, y + 16}}));
        c.p.setBrush(st);   // the tread, narrowing to the newel
        c.p.drawPath(poly({{xl, y}, {xr, y - 4}, {xr + 4, y - 9}, {xl + 10, y - 6}}));
    }
    QLinearGradient newel(well.right() - 16, 0, well.right(), 0);
    newel.setColorAt(0, QColor(70, 60, 50));
    newel.setColorAt(1, QColor(24, 20, 18));
    c.p.fillRect(QRectF(well.right() - 16, well.top(), 16, well.height()), newel);
    c.p.restore();
    // The great casks, on the left, in a row running back.
    cask(c, QPointF(96, 196), 78, torch);
    cask(c, QPointF(250, 206), 56, torch);
    cobweb(c, QPointF(0, 96), 80, -80, 10, 140);
    cobweb(c, QPointF(166, 128), 60, -60, 30, 130);
    cobweb(c, QPointF(214, 152), 50, -160, -70, 130);
    cobweb(c, QPointF(306, 196), 40, -120, -20, 120);
    // Old threads draped over the casks' heads.
    c.p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 9; ++i) {
        const QPointF a(c.r(30, 300), c.r(120, 160)), b = a + QPointF(c.r(30, 90), c.r(20, 70));
        QPainterPath t(a);
        t.quadTo((a + b) / 2 + QPointF(0, c.r(10, 26)), b);
        c.p.setPen(QPen(QColor(190, 186, 176, 70), 0.8));
        c.p.drawPath(t);
    }
    c.p.setPen(Qt::NoPen);
    // The dark closing in away from the torch, then its steady light.
    darkAround(c, torch, 520, 225);
    flameLight(c, torch + QPointF(0, -10), 330, QColor(190, 100, 40));
    QPainterPath flame;
    flame.moveTo(452, 62);
    flame.cubicTo(462, 78, 462, 100, 452, 108);
    flame.cubicTo(442, 100, 442, 78, 452, 62);
    c.p.setBrush(QColor(255, 196, 100));
    c.p.drawPath(flame);
    c.p.setBrush(QColor(255, 246, 210));
    c.p.drawEllipse(QRectF(448, 88, 8, 16));
    // From the stair, far above, a faint grey light falls on the top steps.
    flameLight(c, QPointF(650, 40), 130, QColor(46, 48, 60));
}

} // namespace media::pic
