// The shared painters of the scene pictures: mist and glow, buildings, small
// things, rooms and the finish. Skies, stars, hills, clouds, castles and dead
// trees are the painters artgen uses too (art/paint, namespace art), called
// by the motifs as they are.
#include "Painters.h"

namespace media::pic {

// Replaces the alpha rather than scaling it. The colour comes in by value, so the caller's own
// stays as it was.
QColor alpha(QColor c, int a)
{
    c.setAlpha(a);
    return c;
}

// A path given in figure units (feet at 0,0; y up is negative; height 1),
// placed with its feet at (x, base), `h` pixels tall, mirrored when `flip`.
QPainterPath place(const QPainterPath& unit, double x, double base, double h, bool flip)
{
    // Qt applies the last call to a point first, so the shape is scaled about its feet and then
    // moved. With x=100, base=200, h=50, the unit point (0.5, -1) lands at (125, 150), or at (75,
    // 150) when flipped.
    QTransform t;
    t.translate(x, base);
    t.scale(flip ? -h : h, h);
    return t.map(unit);
}

// Joins the points in the order given and closes the outline back to the first. An empty list
// gives an empty path.
QPainterPath poly(std::initializer_list<QPointF> pts)
{
    QPainterPath path;
    bool first = true;
    for (const QPointF& q : pts) {
        if (first)
            path.moveTo(q);
        else
            path.lineTo(q);
        first = false;
    }
    path.closeSubpath();
    return path;
}

// A soft band of mist across the whole picture, thickest at y.
void haze(Ctx& c, double y, double h, int alphaMax, QColor col)
{
    // h is half the band's height: the mist fades out h pixels above and below y. The end stops
    // keep the same colour at alpha 0, so only the opacity changes.
    QLinearGradient g(0, y - h, 0, y + h);
    g.setColorAt(0, alpha(col, 0));
    g.setColorAt(0.5, alpha(col, alphaMax));
    g.setColorAt(1, alpha(col, 0));
    c.p.fillRect(QRectF(0, y - h, W, 2 * h), g);
}

// The alpha of col sets the strength at the centre. The painter is left with no pen and with this
// gradient as its brush, so a caller must set its own brush before drawing on.
void glow(Ctx& c, QPointF at, double rad, QColor col)
{
    QRadialGradient g(at, rad);
    g.setColorAt(0, col);
    g.setColorAt(1, alpha(col, 0));
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(g);
    c.p.drawEllipse(at, rad, rad);
}

// ---- Buildings -------------------------------------------------------------------------


void window(Ctx& c, QRectF r, Shutters how)
{
    c.p.setPen(Qt::NoPen);
    if (how == Shutters::Lit) {
        // The halo goes down before the pane so that it spills round the frame without tinting the
        // glass, and the brush has to be set again after it.
        glow(c, r.center(), r.width() * 3, QColor(255, 190, 90, 70));
        c.p.setBrush(QColor(250, 200, 100));
        c.p.drawRect(r);
        c.p.fillRect(QRectF(r.center().x() - 0.75, r.top(), 1.5, r.height()), QColor(60, 40, 24));
        return;
    }
    if (how == Shutters::Dark) {
        c.p.setBrush(QColor(14, 14, 18));
        c.p.drawRect(r);
        return;
    }
    // Two closed shutter leaves with a bar across; no light gets through.
    const QColor wood(52, 40, 30);
    // The wood overlaps the opening by a pixel on each side. The upright line parts the two
    // leaves, and the level ones lie a quarter of the height in from the top and the bottom.
    c.p.setBrush(wood);
    c.p.drawRect(r.adjusted(-1, -1, 1, 1));
    c.p.setPen(QPen(wood.darker(170), std::max(1.0, r.width() * 0.06)));
    c.p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
    c.p.drawLine(QPointF(r.left(), r.top() + r.height() * 0.25), QPointF(r.right(), r.top() + r.height() * 0.25));
    c.p.drawLine(QPointF(r.left(), r.bottom() - r.height() * 0.25), QPointF(r.right(), r.bottom() - r.height() * 0.25));
    c.p.setPen(Qt::NoPen);
}

// A solid log house with a gabled roof standing on `base`.
void house(Ctx& c, double x, double base, double w, double h, QColor col, Shutters how, bool chalkCross)
{
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(col);
    c.p.drawRect(QRectF(x, base - h, w, h + 1));
    // Log courses, each a round log lit along its top, the ends jutting at the corners.
    for (double y = base - h; y < base; y += h * 0.14) {
        // Each course is 0.14 of the wall's height, so eight are laid. With h=100 the eighth
        // starts 2 pixels above base and reaches 12 below it, so ground that should cover the foot
        // has to be painted after the house.
        const double lh = h * 0.14;
        // A factor under 100 makes darker() lighten, so 95 to 118 gives logs on both sides of the
        // base tone.
        c.p.fillRect(QRectF(x, y, w, lh), col.darker(c.ri(95, 118)));
        c.p.fillRect(QRectF(x, y, w, std::max(0.8, lh * 0.18)), col.lighter(118));
        c.p.fillRect(QRectF(x, y + lh * 0.8, w, lh * 0.2), col.darker(150));
        for (double ex : {x - lh * 0.5, x + w - lh * 0.5}) {
            c.p.setBrush(col.lighter(112));
            c.p.drawEllipse(QRectF(ex, y + lh * 0.05, lh, lh * 0.9));
            c.p.setBrush(col.darker(130));
            c.p.drawEllipse(QRectF(ex + lh * 0.3, y + lh * 0.3, lh * 0.4, lh * 0.4));
        }
    }
    // The chimney goes in before the roof, which hides its foot. The foot is 0.2h above the eaves,
    // while the roof there is about 0.49h high at the chimney's left edge and 0.36h at its right,
    // so only the top, up to 0.62h, shows.
    c.p.setBrush(col.darker(110));
    c.p.drawRect(QRectF(x + w * 0.68, base - h - h * 0.62, w * 0.11, h * 0.42));
    c.p.setBrush(col.darker(150));
    c.p.drawPath(poly({{x - w * 0.1, base - h + 1}, {x + w / 2, base - h - h * 0.7}, {x + w * 1.1, base - h + 1}}));
    window(c, QRectF(x + w * 0.14, base - h * 0.7, w * 0.2, h * 0.3), how);
    // When the house is lit, the second window is shuttered, so one lit window shows at most.
    if (w > h * 0.9)   // a wide house has a second window
        window(c, QRectF(x + w * 0.66, base - h * 0.7, w * 0.2, h * 0.3), how == Shutters::Lit ? Shutters::Closed : how);
    // The door, with a chalk cross on it when the household marked it.
    const QRectF door(x + w * 0.42, base - h * 0.62, w * 0.16, h * 0.62);
    c.p.setBrush(col.darker(190));
    c.p.drawRect(door);
    if (chalkCross) {
        c.p.setPen(QPen(QColor(200, 200, 190, 200), std::max(1.0, w * 0.02)));
        // The cross is centred 12% of the door's height above the middle of the door.
        const QPointF m = door.center() - QPointF(0, door.height() * 0.12);
        c.p.drawLine(m - QPointF(0, door.height() * 0.18), m + QPointF(0, door.height() * 0.18));
        // Both ends work out to the same height, 6% of the door above m, so the bar is level
        // despite the differing signs.
        c.p.drawLine(m - QPointF(door.width() * 0.3, door.height() * 0.06),
                     m + QPointF(door.width() * 0.3, -door.height() * 0.06));
        c.p.setPen(Qt::NoPen);
    }
}


// A small white church: nave, bell tower and an onion dome with a cross.
// `domeTilt` leans the dome and cross (degrees).
void church(Ctx& c, double x, double base, double s, QColor col, double domeTilt, bool ropes)
{
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(col);
    // Sizes are in units of s about the centre line x, with heights measured up from base. The
    // extra pixel carries the wall just below base.
    c.p.drawRect(QRectF(x - 45 * s, base - 70 * s, 90 * s, 70 * s + 1));
    c.p.setBrush(col.darker(125));
    c.p.drawPath(poly({{x - 50 * s, base - 70 * s}, {x, base - 92 * s}, {x + 50 * s, base - 70 * s}}));
    c.p.setBrush(col);
    // Painted after the nave's roof so that the tower stands in front of it. Its foot is 66 units
    // up, below the eaves at 70, which leaves no gap.
    c.p.drawRect(QRectF(x - 16 * s, base - 122 * s, 32 * s, 56 * s));
    c.p.save();
    // Moving the origin to the tower's top makes neck, dome and cross lean as one about that
    // point. The neck reaches 3 units below the top edge of the tower to stay joined to it when
    // tilted.
    c.p.translate(x, base - 120 * s);
    c.p.rotate(domeTilt);
    c.p.drawRect(QRectF(-10 * s, -8 * s, 20 * s, 9 * s));
    QPainterPath dome;
    dome.moveTo(-14 * s, -8 * s);
    dome.cubicTo(-26 * s, -24 * s, -6 * s, -34 * s, 0, -46 * s);
    dome.cubicTo(6 * s, -34 * s, 26 * s, -24 * s, 14 * s, -8 * s);
    dome.closeSubpath();
    c.p.setBrush(QColor(70, 86, 96));
    c.p.drawPath(dome);
    c.p.setBrush(QColor(150, 140, 100));
    c.p.drawRect(QRectF(-1.5 * s, -66 * s, 3 * s, 22 * s));
    c.p.drawRect(QRectF(-8 * s, -60 * s, 16 * s, 2.6 * s));
    c.p.drawRect(QRectF(-5 * s, -53 * s, 10 * s, 2.2 * s));
    c.p.restore();
    c.p.setBrush(col.darker(170));
    QPainterPath door;
    door.addRoundedRect(QRectF(x - 12 * s, base - 40 * s, 24 * s, 40 * s), 10 * s, 10 * s);
    c.p.drawPath(door);
    window(c, QRectF(x - 5 * s, base - 108 * s, 10 * s, 20 * s), Shutters::Dark);
    window(c, QRectF(x - 34 * s, base - 56 * s, 9 * s, 18 * s), Shutters::Dark);
    window(c, QRectF(x + 25 * s, base - 56 * s, 9 * s, 18 * s), Shutters::Dark);
    // The whitewash: old stains and cracks, and the moon's light from the
    // right, the walls falling into cold shadow on the left.
    QPainterPath walls;
    walls.addRect(QRectF(x - 45 * s, base - 70 * s, 90 * s, 70 * s + 1));
    walls.addRect(QRectF(x - 16 * s, base - 122 * s, 32 * s, 56 * s));
    walls.addPath(poly({{x - 50 * s, base - 70 * s}, {x, base - 92 * s}, {x + 50 * s, base - 70 * s}}));
    c.p.save();
    // Stains and cracks are scattered more widely than the building, so the clip keeps them off
    // the sky. It also bounds the two shading passes, which lie over the door and windows as well.
    c.p.setClipPath(walls.simplified());
    // The number of stains follows the size: 46 at s=1, 26 at s=0.5, and never fewer than 6 for a
    // positive s.
    for (int i = 0; i < int(40 * s) + 6; ++i) {
        c.p.setBrush(QColor(90, 90, 80, c.ri(20, 50)));
        c.p.drawEllipse(QPointF(x + c.r(-45, 45) * s, base - c.r(0, 120) * s), c.r(2, 8) * s, c.r(1, 5) * s);
    }
    c.p.setPen(QPen(QColor(80, 80, 76, 90), std::max(0.6, 0.8 * s)));
    for (int i = 0; i < 4; ++i) {
        const QPointF a(x + c.r(-40, 40) * s, base - c.r(10, 60) * s);
        c.p.drawLine(a, a + QPointF(c.r(-6, 6) * s, c.r(6, 16) * s));
    }
    c.p.setPen(Qt::NoPen);
    QLinearGradient shade(x - 50 * s, 0, x + 50 * s, 0);
    shade.setColorAt(0, QColor(10, 14, 40, 150));
    shade.setColorAt(0.55, QColor(10, 14, 40, 40));
    shade.setColorAt(1, QColor(10, 14, 40, 0));
    c.p.fillRect(walls.boundingRect(), shade);
    // Above its first stop the gradient stays fully clear, so only the lowest 30 units darken.
    QLinearGradient ground(0, base - 30 * s, 0, base);   // darker where the ground's shadow rises
    ground.setColorAt(0, QColor(0, 0, 0, 0));
    ground.setColorAt(1, QColor(0, 0, 0, 70));
    c.p.fillRect(walls.boundingRect(), ground);
    c.p.restore();
    // The ropes and seals come after the restore, so the wall's shading does not dim them and the
    // clip does not cut them.
    if (ropes) {
        c.p.setPen(QPen(QColor(70, 48, 24), 3 * s));
        c.p.drawLine(QPointF(x - 13 * s, base - 38 * s), QPointF(x + 13 * s, base - 1 * s));
        c.p.drawLine(QPointF(x + 13 * s, base - 38 * s), QPointF(x - 13 * s, base - 1 * s));
        c.p.setPen(Qt::NoPen);
        // Every knot sealed with wax; the big seal where the ropes cross bears
        // the wolf with the moon in its jaws.
        const QColor wax(150, 30, 24);
        c.p.setBrush(wax);
        for (const QPointF& k : {QPointF(x - 13 * s, base - 38 * s), QPointF(x + 13 * s, base - 38 * s),
                                 QPointF(x - 13 * s, base - 1 * s), QPointF(x + 13 * s, base - 1 * s)})
            c.p.drawEllipse(k, 2.6 * s, 2.2 * s);
        // The ropes run between heights 38 and 1, so they cross halfway, at 19.5.
        const QPointF seal(x, base - 19.5 * s);
        c.p.drawEllipse(seal, 10 * s, 9.5 * s);
        c.p.setBrush(wax.darker(150));
        c.p.drawEllipse(seal, 8.4 * s, 8 * s);
        c.p.setBrush(wax.lighter(135));
        c.p.drawEllipse(seal, 7.6 * s, 7.2 * s);
        c.p.setBrush(QColor(30, 4, 6));
        // Only the outline is borrowed from the wolf painter, filled with the brush set here. At
        // this scale the muzzle tip, 0.73 in figure units, falls about 3.8*s right of the seal's
        // centre, where the moon at 4.2*s meets it. Change the outline or the scale and the moon
        // must move too.
        c.p.drawPath(place(wolfShape(), seal.x() - 4.6 * s, seal.y() + 5.8 * s, 11.5 * s));
        c.p.setBrush(QColor(240, 214, 160));
        c.p.drawEllipse(seal + QPointF(4.2 * s, -3.6 * s), 2.0 * s, 2.0 * s);
    }
}

// ---- Small things ------------------------------------------------------------------------

void firTree(Ctx& c, double x, double base, double h, QColor col)
{
    // One outline for the whole tree, so no seams show between its tiers.
    QPainterPath t;
    const int tiers = 5;
    t.moveTo(x, base - h);
    for (int i = 0; i < tiers; ++i) {
        // For h=100 the tiers' tips stand 84, 68, 52, 36 and 20 pixels above base, with half
        // widths of 8, 13, 18, 23 and 28.
        const double y = base - h + (i + 1) * h * 0.8 / tiers, half = h * (0.08 + 0.05 * i);
        t.lineTo(x + half, y);
        t.lineTo(x + half * 0.45, y - h * 0.03);
    }
    // The left side is walked from the bottom up, so each notch comes before its tip, the reverse
    // of the right side. Keeping the order swapped is what makes the two sides mirror each other.
    for (int i = tiers - 1; i >= 0; --i) {
        const double y = base - h + (i + 1) * h * 0.8 / tiers, half = h * (0.08 + 0.05 * i);
        t.lineTo(x - half * 0.45, y - h * 0.03);
        t.lineTo(x - half, y);
    }
    t.closeSubpath();
    t.addRect(QRectF(x - h * 0.02, base - h * 0.25, h * 0.04, h * 0.25));
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(col);
    c.p.drawPath(t.simplified());
    // A small tree stays a plain silhouette. The lines below have minimum widths and would crowd
    // it.
    if (h < 30)
        return;
    // Each tier's upper edge caught faintly by the sky's light, more on the right,
    // and a few needles' tufts hanging from its tips.
    for (int i = 0; i < tiers; ++i) {
        const double y = base - h + (i + 1) * h * 0.8 / tiers, half = h * (0.08 + 0.05 * i);
        // The edge of a lower tier starts level with the notch under the tier above; the first
        // starts at the treetop.
        const double top = i == 0 ? base - h : y - h * 0.8 / tiers - h * 0.03;
        c.p.setPen(QPen(alpha(col.lighter(190), 110), std::max(0.8, h * 0.008)));
        c.p.drawLine(QPointF(x + half * 0.45, top + h * 0.02), QPointF(x + half, y));
        c.p.setPen(QPen(alpha(col.lighter(135), 90), std::max(0.6, h * 0.006)));
        c.p.drawLine(QPointF(x - half * 0.45, top + h * 0.02), QPointF(x - half, y));
        c.p.setPen(QPen(col, std::max(0.8, h * 0.01)));
        // Five tufts to a tier, the lower ends pushed k pixels sideways so that they fan outwards
        // from the trunk.
        for (int k = -2; k <= 2; ++k)
            c.p.drawLine(QPointF(x + k * half * 0.4, y - h * 0.01), QPointF(x + k * half * 0.4 + k, y + h * 0.025));
    }
    c.p.setPen(Qt::NoPen);
}

void cross(Ctx& c, double x, double base, double h, QColor col, double tilt)
{
    // The tilt turns about the foot at (x, base), so a leaning cross stays planted. The restore
    // undoes the turn for whatever is drawn next.
    c.p.save();
    c.p.translate(x, base);
    c.p.rotate(tilt);
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(col);
    c.p.drawRect(QRectF(-h * 0.06, -h, h * 0.12, h));
    c.p.drawRect(QRectF(-h * 0.3, -h * 0.78, h * 0.6, h * 0.1));
    c.p.drawRect(QRectF(-h * 0.2, -h * 0.52, h * 0.4, h * 0.08));
    c.p.restore();
}

void eyes(Ctx& c, double x, double y, double size, QColor col)
{
    // (x, y) is the left eye, not the middle of the pair. With size=10 the right eye is 26 pixels
    // along and the halo is centred between them at 13.
    glow(c, QPointF(x + size * 1.3, y), size * 4, alpha(col, 60));
    c.p.setBrush(col);
    c.p.drawEllipse(QPointF(x, y), size, size * 0.6);
    c.p.drawEllipse(QPointF(x + size * 2.6, y), size, size * 0.6);
}

void candle(Ctx& c, double x, double base, double h, QColor wax, bool lit)
{
    // Only h can be varied: the candle's width, flame and halo are fixed in pixels. The halo is
    // painted first, to lie behind the wax.
    if (lit)
        glow(c, QPointF(x, base - h - 6), 60, QColor(255, 180, 80, 80));
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(wax);
    c.p.drawRect(QRectF(x - 3, base - h, 6, h));
    if (!lit)
        return;
    QPainterPath flame;
    flame.moveTo(x, base - h - 13);
    flame.quadTo(x + 5, base - h - 3, x, base - h);
    flame.quadTo(x - 5, base - h - 3, x, base - h - 13);
    c.p.setBrush(QColor(255, 220, 120));
    c.p.drawPath(flame);
}

void stones(Ctx& c, int count, QRectF area, QColor col, double minR, double maxR)
{
    c.p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        // The area bounds the centres only, so a stone near the edge can stick out. A caller that
        // needs a sharp edge sets a clip first, as rockFace() does.
        const QPointF at(c.r(area.left(), area.right()), c.r(area.top(), area.bottom()));
        const double rr = c.r(minR, maxR);
        QPainterPath s;
        const int n = 6;
        for (int k = 0; k < n; ++k) {
            // Corners are 60 degrees apart, about 1.05 radians, and each shifts by at most 0.3, so
            // neighbours cannot swap places and the outline does not cross itself.
            const double a = k * 2 * M_PI / n + c.r(-0.3, 0.3), d = rr * c.r(0.7, 1.1);
            const QPointF q = at + QPointF(std::cos(a) * d, std::sin(a) * d * 0.7);
            k ? s.lineTo(q) : s.moveTo(q);
        }
        s.closeSubpath();
        c.p.setBrush(col.lighter(c.ri(80, 140)));
        c.p.drawPath(s);
    }
}
// ---- Rooms ---------------------------------------------------------------------------

// Walls are laid in rough stone or boards (the texture painters in Light.cpp).
void stoneWall(Ctx& c, QRectF r, QColor base)
{
    // Courses are 18 pixels high whatever the wall's size, which makes blocks about 25 to 50
    // pixels long. The last course is cut off at the edge of r.
    roughStone(c, r, base, 18);
}

void woodWall(Ctx& c, QRectF r, QColor base)
{
    roughWood(c, r, base, 16);
}

void floorBand(Ctx& c, double y, QColor col)
{
    // Darkest at the far edge, where the floor meets the wall, and lightening to col at the bottom
    // of the picture.
    QLinearGradient g(0, y, 0, H);
    g.setColorAt(0, col.darker(160));
    g.setColorAt(1, col);
    c.p.fillRect(QRectF(0, y, W, H - y), g);
}

QPainterPath archPath(QRectF r)
{
    QPainterPath a;
    a.moveTo(r.left(), r.bottom());
    a.lineTo(r.left(), r.top() + r.width() / 2);
    // Qt counts angles anticlockwise, so -180 from the left side goes over the top to the right.
    // The curve takes up half the width in height: a 40 by 100 opening has 80 pixels of straight
    // side under a 20 pixel arch. r should be at least half as tall as it is wide.
    a.arcTo(QRectF(r.left(), r.top(), r.width(), r.width()), 180, -180);
    a.lineTo(r.right(), r.bottom());
    a.closeSubpath();
    return a;
}

void arch(Ctx& c, QRectF r, QColor fill)
{
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(fill);
    c.p.drawPath(archPath(r));
}

void archWindow(Ctx& c, QRectF r, QColor skyCol, bool moonIn)
{
    arch(c, r.adjusted(-5, -5, 5, 5), QColor(20, 18, 20));
    arch(c, r, skyCol);
    if (moonIn) {
        c.p.save();
        c.p.setClipPath(archPath(r));
        // This moon is placed by the window alone, 65% across and 35% down, and takes no account
        // of the hour or the facing. The clip keeps it inside the arch, and the upright bar is
        // painted over it afterwards.
        art::moon(c.p, QPointF(r.center().x() + r.width() * 0.15, r.top() + r.height() * 0.35), r.width() * 0.18, 2.5);
        c.p.restore();
    }
    c.p.fillRect(QRectF(r.center().x() - 1.5, r.top(), 3, r.height()), QColor(20, 18, 20));
}

// A wooden door with planks and iron straps, arched at the top.
void door(Ctx& c, QRectF r, QColor wood, bool ajar)
{
    // The frame adds nothing at the bottom, so the door stands on the same line as its frame.
    arch(c, r.adjusted(-6, -6, 6, 0), QColor(30, 28, 32));
    c.p.save();
    c.p.setClipPath(archPath(r));
    c.p.fillRect(r, wood);
    // Four seams part five planks. Stopping a pixel short of the right edge keeps rounding from
    // adding a fifth seam there.
    for (double x = r.left() + r.width() / 5; x < r.right() - 1; x += r.width() / 5)
        c.p.fillRect(QRectF(x - 1, r.top(), 2, r.height()), wood.darker(160));
    for (double f : {0.35, 0.8})
        c.p.fillRect(QRectF(r.left(), r.top() + r.height() * f, r.width(), 4), QColor(30, 30, 34));
    if (ajar)
        c.p.fillRect(QRectF(r.right() - r.width() * 0.12, r.top(), r.width() * 0.12, r.height()), QColor(240, 200, 120, 120));
    c.p.restore();
    c.p.setBrush(QColor(120, 110, 90));
    c.p.drawEllipse(QPointF(r.right() - r.width() * 0.22, r.top() + r.height() * 0.58), 3, 3);
}

void barrel(Ctx& c, double x, double base, double w, double h)
{
    // The dark, light, dark run from side to side is what makes the flat shape look round.
    QLinearGradient g(x, 0, x + w, 0);
    g.setColorAt(0, QColor(40, 26, 16));
    g.setColorAt(0.5, QColor(96, 64, 36));
    g.setColorAt(1, QColor(36, 22, 14));
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(g);
    c.p.drawRoundedRect(QRectF(x, base - h, w, h), w * 0.2, w * 0.2);
    c.p.setBrush(QColor(30, 30, 34));
    c.p.drawRect(QRectF(x, base - h * 0.8, w, 3));
    c.p.drawRect(QRectF(x, base - h * 0.25, w, 3));
}

void coffin(Ctx& c, double x, double base, double w, double h, QColor col)
{
    QPolygonF s;
    // The left end is the narrow one. With w=200 and h=50 it is 10 pixels high, the widest point
    // of 50 comes 60 pixels along, and the right end is 35.
    s << QPointF(x, base - h * 0.6) << QPointF(x + w * 0.3, base - h) << QPointF(x + w, base - h * 0.85)
      << QPointF(x + w, base - h * 0.15) << QPointF(x + w * 0.3, base) << QPointF(x, base - h * 0.4);
    c.p.setPen(QPen(col.darker(150), 2));
    c.p.setBrush(col);
    c.p.drawPolygon(s);
    c.p.setPen(Qt::NoPen);
}

void shelves(Ctx& c, QRectF r)
{
    c.p.fillRect(r, QColor(40, 26, 18));
    for (double y = r.top() + 6; y < r.bottom() - 10; y += 38) {
        double x = r.left() + 4;
        while (x < r.right() - 10) {
            // Books stand on the line y + 32 and are at most 32 high, so they fit under the shelf
            // above. The loop's margin of 10 lets the last one pass the right edge by less than a
            // pixel.
            const double bw = c.r(5, 11), bh = c.r(22, 32);
            c.p.fillRect(QRectF(x, y + 32 - bh, bw, bh), QColor::fromHsv(c.ri(0, 40), c.ri(80, 180), c.ri(40, 110)));
            x += bw + 1;
        }
        c.p.fillRect(QRectF(r.left(), y + 32, r.width(), 5), QColor(62, 40, 24));
    }
}

void bars(Ctx& c, QRectF r, QColor col)
{
    c.p.setPen(QPen(col, 7));
    // Spacing is fixed at 26 pixels from the left, so the last bar need not fall on the right
    // edge: a width of 100 puts bars at 0, 26, 52 and 78.
    for (double x = r.left(); x <= r.right(); x += 26)
        c.p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
    c.p.setPen(QPen(col, 9));
    c.p.drawLine(QPointF(r.left(), r.top() + 20), QPointF(r.right(), r.top() + 20));
    c.p.drawLine(QPointF(r.left(), r.bottom() - 30), QPointF(r.right(), r.bottom() - 30));
    c.p.setPen(Qt::NoPen);
}

void throne(Ctx& c, double x, double base, double s, QColor col)
{
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(col);
    c.p.drawRect(QRectF(x - 40 * s, base - 170 * s, 80 * s, 130 * s));
    c.p.drawPath(poly({{x - 40 * s, base - 170 * s}, {x, base - 210 * s}, {x + 40 * s, base - 170 * s}}));
    // The seat is painted over the foot of the back, and the red panel ends exactly at its top, 60
    // units up.
    c.p.drawRect(QRectF(x - 55 * s, base - 60 * s, 110 * s, 60 * s));
    c.p.setBrush(QColor(120, 16, 20));
    c.p.drawRect(QRectF(x - 30 * s, base - 160 * s, 60 * s, 100 * s));
}

// A harpsichord seen from the side: the wing-shaped case on legs, lid raised.
void harpsichord(Ctx& c, double x, double base, double s, QColor col)
{
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(col);
    QPainterPath cs;
    cs.moveTo(x, base - 60 * s);
    cs.lineTo(x + 130 * s, base - 60 * s);
    cs.cubicTo(x + 100 * s, base - 62 * s, x + 70 * s, base - 76 * s, x + 40 * s, base - 78 * s);
    cs.lineTo(x, base - 78 * s);
    cs.closeSubpath();
    c.p.drawPath(cs);
    // darker(100) leaves the colour as it is, while 200 halves its brightness, so a nearly black
    // case gets a dimmer lid.
    c.p.setBrush(QColor(150, 112, 54).darker(col.lightness() < 30 ? 200 : 100));
    c.p.drawPath(poly({{x + 2 * s, base - 78 * s}, {x + 40 * s, base - 78 * s}, {x + 96 * s, base - 130 * s},
                       {x + 90 * s, base - 134 * s}}));   // the lid, propped open, painted inside
    c.p.setBrush(col);
    c.p.setPen(QPen(col, 2 * s));
    c.p.drawLine(QPointF(x + 60 * s, base - 78 * s), QPointF(x + 70 * s, base - 112 * s));
    // The pen was needed only for the prop; left on, it would outline the keys and legs.
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(QColor(220, 210, 190));
    c.p.drawRect(QRectF(x - 10 * s, base - 64 * s, 14 * s, 5 * s));   // the keys
    c.p.setBrush(col);
    for (double lx : {4.0, 60.0, 120.0})
        c.p.drawRect(QRectF(x + lx * s, base - 60 * s, 3 * s, 60 * s));
}
// ---- Finish ---------------------------------------------------------------------------

void grainAndVignette(QImage& img, std::mt19937& rng, double grain)
{
    // grain is the standard deviation in colour levels and has to be above zero.
    std::normal_distribution<double> n(0, grain);
    for (int y = 0; y < img.height(); ++y) {
        // Pixels are read and written as 32-bit values, so the image must be in such a format.
        // Anything painted after this pass would lack the grain and the darkening.
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const double dx = (x - W / 2.0) / (W / 2.0), dy = (y - H / 2.0) / (H / 2.0);
            // The centre keeps its full brightness, the middle of an edge about 80% and a corner
            // 55%. Distances use W and H, so the darkening is centred only on an image of that
            // size.
            const double v = 1.0 - 0.45 * std::pow(std::min(1.0, (dx * dx + dy * dy) / 2.0), 1.2);
            // One value serves all three channels, so the grain is grey rather than coloured.
            const double g = n(rng);
            // A level of 200 in a corner with g = -4 becomes 110 - 4 = 106. The clamp is needed
            // because grain can push a level below 0 or above 255.
            auto ch = [&](int c) { return std::clamp(int(c * v + g), 0, 255); };
            line[x] = qRgb(ch(qRed(line[x])), ch(qGreen(line[x])), ch(qBlue(line[x])));
        }
    }
}

} // namespace media::pic
