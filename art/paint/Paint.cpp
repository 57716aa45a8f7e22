/*
 * Paints scenery procedurally through a caller's QPainter and finishes images pixel by pixel. The
 * sky fills its rectangle, so it belongs under the other pieces; hills returns a path for the
 * caller to fill. Scattered detail comes from an Rng seeded inside each function, so adding or
 * removing a draw changes what that function places afterwards, while other functions keep their
 * layout. The pixel passes (grain, vignette, nudgeColour) rewrite an image in place and read each
 * scan line as QRgb, so they need a 32-bit format such as the one opaqueCanvas makes. flatten
 * turns a layer with alpha into a keyed opaque image.
 */
#include "Paint.h"

#include "platform/Fonts.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <functional>

namespace art {

// RGB32 has no usable alpha, so what is painted here blends into the fill at once. The fill also
// matters because a new QImage holds uninitialised pixels.
QImage opaqueCanvas(int w, int h, QColor fill)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(fill);
    return img;
}

// Premultiplied ARGB keeps soft edges while painting; flatten converts it to plain alpha before
// reading the colours. Clearing to transparent is needed because QImage does not clear its memory.
QImage softLayer(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

void setupPainter(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
}

// The middle colour sits at 0.55 of the height, a little below halfway. On a sky 200 high that is
// 110 down from the top.
void sky(QPainter& p, const QRectF& r, QColor top, QColor mid, QColor bottom)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(0.55, mid);
    g.setColorAt(1, bottom);
    p.fillRect(r, g);
}

void stars(QPainter& p, const QRectF& r, int count, uint64_t seed, double maxSize)
{
    Rng rng(seed);
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        // The power above 1 crowds the stars towards the top of the rectangle: a draw of 0.5 lands
        // at about 0.38 of the height, not halfway.
        QPointF c(r.left() + rng.uniform() * r.width(), r.top() + std::pow(rng.uniform(), 1.4) * r.height());
        // Cubing the draw makes big stars rare. With maxSize 2, a draw of 0.5 gives 0.35 + 0.125 *
        // 2 = 0.6, and only draws near 1 come close to 2.35.
        double s = 0.35 + std::pow(rng.uniform(), 3.0) * maxSize;
        int tint = rng.below(3);
        QColor col = tint == 0 ? QColor(255, 244, 214) : tint == 1 ? QColor(214, 226, 255) : QColor(240, 240, 250);
        col.setAlphaF(0.45 + 0.55 * rng.uniform());
        // A halo needs a size above 1.1, so with maxSize at 0.75 or less the stars are plain dots.
        if (s > 1.1) {
            QRadialGradient halo(c, s * 3.2);
            QColor h = col;
            h.setAlphaF(0.25);
            halo.setColorAt(0, h);
            halo.setColorAt(1, QColor(0, 0, 0, 0));
            p.setBrush(halo);
            p.drawEllipse(c, s * 3.2, s * 3.2);
        }
        p.setBrush(col);
        p.drawEllipse(c, s * 0.6, s * 0.6);
    }
    p.restore();
}

// The glow is a multiple of the radius, not a width in pixels: radius 20 with glow 3 gives a halo
// reaching 60 from the centre. The halo is painted first so that the disc covers its bright
// middle.
void moon(QPainter& p, QPointF c, double radius, double glow)
{
    p.save();
    p.setPen(Qt::NoPen);
    QRadialGradient halo(c, radius * glow);
    halo.setColorAt(0, QColor(230, 232, 200, 150));
    halo.setColorAt(0.35, QColor(170, 180, 200, 60));
    halo.setColorAt(1, QColor(60, 70, 110, 0));
    p.setBrush(halo);
    p.drawEllipse(c, radius * glow, radius * glow);

    // The gradient's centre lies up and to the left of the disc's, which makes the moon look like
    // a ball lit from that side.
    QRadialGradient disc(c + QPointF(-radius * 0.3, -radius * 0.3), radius * 1.3);
    disc.setColorAt(0, QColor(252, 250, 232));
    disc.setColorAt(0.7, QColor(232, 228, 200));
    disc.setColorAt(1, QColor(196, 190, 168));
    p.setBrush(disc);
    p.drawEllipse(c, radius, radius);

    // Maria and craters: soft darker blots.
    Rng rng(uint64_t(radius * 1000) + 7);
    // The seed comes from the radius, so moons of one size share their blots and a resized moon
    // gets others. The square root spreads the blots evenly over the area instead of bunching them
    // at the centre. A centre lies at most 0.7 of the radius out and a blot is at most 0.28 wide
    // from its middle, so blots stay inside the disc at 0.98.
    for (int i = 0; i < 9; ++i) {
        double a = rng.range(0, 2 * M_PI), d = std::sqrt(rng.uniform()) * radius * 0.7;
        QPointF m = c + QPointF(std::cos(a) * d, std::sin(a) * d);
        double r = radius * rng.range(0.08, 0.28);
        QRadialGradient g(m, r);
        g.setColorAt(0, QColor(150, 148, 130, 110));
        g.setColorAt(1, QColor(150, 148, 130, 0));
        p.setBrush(g);
        p.drawEllipse(m, r, r);
    }
    p.restore();
}

// At tilt 0 the light is on the right; a positive tilt, in degrees, turns it clockwise, so 180
// lights the left. The halo is round and is painted before the turn, in the caller's coordinates.
void phasedMoon(QPainter& p, QPointF c, double radius, double lit, double tilt, double glow)
{
    p.save();
    p.setPen(Qt::NoPen);
    QRadialGradient halo(c, radius * glow);
    halo.setColorAt(0, QColor(220, 224, 200, 90));
    halo.setColorAt(0.4, QColor(160, 170, 200, 35));
    halo.setColorAt(1, QColor(60, 70, 110, 0));
    p.setBrush(halo);
    p.drawEllipse(c, radius * glow, radius * glow);

    // The lit part: the disc less a second disc pushed towards the dark side.
    lit = std::clamp(lit, 0.05, 1.0);
    QPainterPath disc;
    disc.addEllipse(QPointF(0, 0), radius, radius);
    QPainterPath shade;
    // Along the middle line the lit part is (2 * lit - 0.04) radii wide. At the lower clamp of
    // 0.05 that leaves a sliver of 0.06, whereas at 0.02 or less the shade would cover the disc
    // entirely. At 1 the larger shade would still bite 0.04 into the far edge, so the full moon
    // skips the subtraction.
    shade.addEllipse(QPointF(-2 * radius * lit, 0), radius * 1.04, radius * 1.04);
    QPainterPath litPart = lit >= 1.0 ? disc : disc.subtracted(shade);
    // The paths are built round 0,0, so the painter must move to the centre before it turns; the
    // other way round the moon would swing about the caller's origin.
    p.translate(c);
    p.rotate(tilt);
    QRadialGradient g(QPointF(radius * 0.3, -radius * 0.2), radius * 1.3);
    g.setColorAt(0, QColor(252, 250, 232));
    g.setColorAt(0.7, QColor(232, 228, 200));
    g.setColorAt(1, QColor(196, 190, 168));
    p.setBrush(g);
    p.drawPath(litPart);
    p.restore();
}

void clouds(QPainter& p, const QRectF& band, int count, uint64_t seed, QColor colour)
{
    Rng rng(seed);
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        QPointF c(band.left() + rng.uniform() * band.width(), band.top() + rng.uniform() * band.height());
        double w = rng.range(40, 130), h = w * rng.range(0.12, 0.25);
        for (int k = 0; k < 6; ++k) {
            QPointF q = c + QPointF(rng.range(-w * 0.5, w * 0.5), rng.range(-h * 0.4, h * 0.4));
            double rx = w * rng.range(0.25, 0.5), ry = h * rng.range(0.6, 1.0);
            QRadialGradient g(q, rx);
            QColor a = colour;
            a.setAlphaF(colour.alphaF() * rng.range(0.5, 1.0));
            g.setColorAt(0, a);
            g.setColorAt(1, QColor(colour.red(), colour.green(), colour.blue(), 0));
            p.setBrush(g);
            p.save();
            p.translate(q);
            p.scale(1.0, ry / rx);
            p.drawEllipse(QPointF(0, 0), rx, rx);
            p.restore();
        }
    }
    p.restore();
}

void fog(QPainter& p, const QRectF& band, QColor colour, uint64_t seed)
{
    Rng rng(seed);
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 26; ++i) {
        QPointF c(band.left() + rng.uniform() * band.width(), band.top() + rng.uniform() * band.height());
        double rx = rng.range(50, 140), ry = rng.range(6, 16);
        // The brush is read in the frame in force when the ellipse is drawn, so its centre is the
        // origin there. The vertical scale then squashes circle and gradient together: rx 100 and
        // ry 10 give a flat wisp that fades evenly to its rim.
        QRadialGradient g(QPointF(0, 0), rx);
        QColor a = colour;
        // The caller's alpha is the ceiling for a wisp. At 0.5, single wisps range from 0.2 to
        // 0.5, and they build up where they overlap.
        a.setAlphaF(colour.alphaF() * rng.range(0.4, 1.0));
        g.setColorAt(0, a);
        g.setColorAt(1, QColor(colour.red(), colour.green(), colour.blue(), 0));
        p.save();
        p.translate(c);
        p.scale(1.0, ry / rx);
        p.setBrush(g);
        p.drawEllipse(QPointF(0, 0), rx, rx);
        p.restore();
    }
    p.restore();
}

// Builds a closed outline from x0 to x1 whose sides run down to `bottom`, which should lie below
// the ridge. The ridge points wander up to `amp` either side of baseY. `bumps` must be at least 1,
// as it divides the width.
QPainterPath hills(double x0, double x1, double baseY, double amp, double bottom, uint64_t seed, int bumps)
{
    Rng rng(seed);
    QPainterPath path;
    path.moveTo(x0, bottom);
    double y = baseY + rng.range(-amp, amp);
    path.lineTo(x0, y);
    double step = (x1 - x0) / bumps;
    for (int i = 0; i < bumps; ++i) {
        double xa = x0 + step * i, xb = xa + step;
        double yb = baseY + rng.range(-amp, amp);
        // Both control points are lifted above their end points (y grows downwards), so each
        // stretch swells upwards into a hill. Passing yb on as the next y joins the stretches
        // without a gap.
        path.cubicTo(xa + step * 0.4, y - amp * rng.range(0.2, 0.9), xb - step * 0.4, yb - amp * rng.range(0.1, 0.6), xb, yb);
        y = yb;
    }
    path.lineTo(x1, bottom);
    path.closeSubpath();
    return path;
}

// Changes the brush and leaves it changed, and expects the caller to have switched the pen off, or
// the halo would get an outline. An arched window must be at least half as high as it is wide,
// since its top is a half circle across the full width.
static void window(QPainter& p, QRectF r, QColor lit, bool arched)
{
    QPainterPath w;
    if (arched) {
        w.moveTo(r.left(), r.bottom());
        w.lineTo(r.left(), r.top() + r.width() / 2);
        // Starting at 180 degrees and sweeping by -180 goes from the left side over the top to the
        // right; a positive sweep would sag downwards.
        w.arcTo(QRectF(r.left(), r.top(), r.width(), r.width()), 180, -180);
        w.lineTo(r.right(), r.bottom());
        w.closeSubpath();
    } else {
        w.addRect(r);
    }
    double hr = std::max(r.width(), r.height()) * 1.3;
    QRadialGradient g(r.center(), hr);
    QColor halo = lit;
    // The halo's alpha is fixed, so a dimmer window still gets the same glow round it.
    halo.setAlpha(45);
    g.setColorAt(0, halo);
    g.setColorAt(1, QColor(lit.red(), lit.green(), lit.blue(), 0));
    p.setBrush(g);
    p.drawEllipse(r.center(), hr, hr);
    p.setBrush(lit);
    p.drawPath(w);
}

static void crenels(QPainterPath& path, double x0, double x1, double top, double h)
{
    // There are n teeth and n - 1 gaps of equal width, hence 2n - 1 shares, and a tooth stands at
    // both ends. The castle's wall is 140 wide with teeth 5 high (times s): 140 / 8 gives 17
    // teeth, each 140 / 33 or about 4.2 wide.
    int n = std::max(2, int((x1 - x0) / (h * 1.6)));
    double w = (x1 - x0) / (2 * n - 1);
    for (int i = 0; i < n; ++i)
        path.addRect(QRectF(x0 + 2 * i * w, top - h, w, h + 0.5));
}

// Measurements are in units of s, with cx the middle and baseY the foot of the walls; the crag
// reaches 90 units lower. `body` must be dark enough for the rock's edge colour to stay within
// 255: red and green up to 225, blue up to 209.
void castle(QPainter& p, double cx, double baseY, double s, QColor body, QColor windows, uint64_t seed)
{
    Rng rng(seed);
    p.save();
    p.setPen(Qt::NoPen);
    QPainterPath path;
    // Walls, towers, roofs and rock overlap in one path. They are all wound the same way, so the
    // winding rule fills them as one silhouette, where the default odd-even rule would leave holes
    // at the overlaps.
    path.setFillRule(Qt::WindingFill);
    // Curtain wall.
    double wallTop = baseY - 38 * s;
    path.addRect(QRectF(cx - 70 * s, wallTop, 140 * s, 38 * s + 1));
    crenels(path, cx - 70 * s, cx + 70 * s, wallTop, 5 * s);
    // Keep.
    double keepTop = baseY - 92 * s;
    path.addRect(QRectF(cx - 24 * s, keepTop, 48 * s, 92 * s));
    crenels(path, cx - 26 * s, cx + 26 * s, keepTop, 6 * s);
    // Towers with pointed roofs.
    struct T { double dx, w, h, roof; };
    const T towers[] = {{-70, 20, 70, 34}, {70, 20, 64, 30}, {-40, 16, 84, 40}, {42, 14, 100, 46}, {0, 12, 118, 52}};
    for (const T& t : towers) {
        double x = cx + t.dx * s, top = baseY - t.h * s;
        path.addRect(QRectF(x - t.w * s / 2, top, t.w * s, t.h * s));
        QPainterPath roof;
        // The roof starts half a pixel inside the tower so that antialiasing leaves no pale seam
        // between them.
        roof.moveTo(x - t.w * s / 2 - 3 * s, top + 0.5);
        roof.lineTo(x, top - t.roof * s);
        roof.lineTo(x + t.w * s / 2 + 3 * s, top + 0.5);
        roof.closeSubpath();
        path.addPath(roof);
        path.addRect(QRectF(x - 0.6 * s, top - t.roof * s - 8 * s, 1.2 * s, 8 * s)); // spire pin
    }
    // Rocky foundation spreading below the walls, so the castle stands on its crag.
    QPainterPath rock;
    rock.moveTo(cx - 76 * s, baseY - 2 * s);
    rock.lineTo(cx + 76 * s, baseY - 2 * s);
    double rx = cx + 76 * s, ry = baseY - 2 * s;
    // The right flank steps outwards and down six times. At most it reaches 82 units below baseY,
    // so the line to the bottom at 90 still goes downwards.
    for (int i = 0; i < 6; ++i) {
        rx += rng.range(6, 14) * s;
        ry += rng.range(6, 14) * s;
        rock.lineTo(rx, ry);
    }
    rock.lineTo(rx + 30 * s, baseY + 90 * s);
    rock.lineTo(cx - 76 * s - (rx - cx - 76 * s) - 30 * s, baseY + 90 * s);
    // Mirrors the right flank's final point to the left side. If the flank spread 60 units, rx is
    // cx + 136 and lx is cx - 136, both times s.
    double lx = cx - 76 * s - (rx - cx - 76 * s), ly = ry;
    // The left flank climbs back with its own random steps, so it need not arrive exactly at the
    // starting corner; closing the path bridges what remains.
    for (int i = 0; i < 6; ++i) {
        rock.lineTo(lx, ly);
        lx += rng.range(6, 14) * s;
        ly -= rng.range(6, 14) * s;
    }
    rock.closeSubpath();
    path.addPath(rock);
    p.setBrush(body);
    p.drawPath(path);
    // Moonlit edges of the rock.
    p.setPen(QPen(QColor(body.red() + 30, body.green() + 30, body.blue() + 46, 120), 1.0 * s));
    p.setBrush(Qt::NoBrush);
    p.drawPath(rock);
    p.setPen(Qt::NoPen);
    // Gate.
    QPainterPath gate;
    gate.moveTo(cx - 9 * s, baseY);
    gate.lineTo(cx - 9 * s, baseY - 14 * s);
    // The arc's box is 18 units square with its top at 23, so its middle is at 14, exactly where
    // the straight sides end.
    gate.arcTo(QRectF(cx - 9 * s, baseY - 23 * s, 18 * s, 18 * s), 180, -180);
    gate.lineTo(cx + 9 * s, baseY);
    gate.closeSubpath();
    p.setBrush(body.darker(160));
    p.drawPath(gate);
    // Lit windows, a few.
    const QPointF spots[] = {{-40, -62}, {-40, -48}, {42, -80}, {42, -64}, {0, -100}, {-10, -70}, {10, -70},
                             {-70, -50}, {70, -46}, {-55, -22}, {55, -22}, {0, -50}};
    for (const QPointF& w : spots) {
        // A window left dark also skips the alpha draw below, so changing this chance alters the
        // windows after it too.
        if (rng.uniform() < 0.3)
            continue;
        QColor lit = windows;
        // This replaces any alpha that came with `windows`; only its colour counts.
        lit.setAlpha(150 + rng.below(105));
        window(p, QRectF(cx + w.x() * s - 1.6 * s, baseY + w.y() * s, 3.2 * s, 6 * s), lit, true);
    }
    p.restore();
}

void village(QPainter& p, double x0, double x1, double baseY, double s, QColor body, QColor windows, uint64_t seed)
{
    Rng rng(seed);
    p.save();
    p.setPen(Qt::NoPen);
    double x = x0;
    // `s` must be above zero: a house and its gap together advance x by at least 22 * s, and at
    // zero the loop would not end. The last house may stick out past x1.
    while (x < x1) {
        double w = rng.range(26, 46) * s, h = rng.range(16, 28) * s, roof = rng.range(12, 22) * s;
        double y = baseY + rng.range(-3, 3) * s;
        QPainterPath house;
        // The body runs 40 units below the house's ground line, so no gap shows under it when the
        // ground is uneven or the house is shifted up.
        house.addRect(QRectF(x, y - h, w, h + 40 * s));
        QPainterPath r;
        r.moveTo(x - 3 * s, y - h + 0.5);
        r.lineTo(x + w * rng.range(0.35, 0.65), y - h - roof);
        r.lineTo(x + w + 3 * s, y - h + 0.5);
        r.closeSubpath();
        house.addPath(r);
        if (rng.uniform() < 0.6)
            house.addRect(QRectF(x + w * 0.7, y - h - roof * 0.9, 5 * s, roof * 0.7)); // chimney
        bool church = rng.uniform() < 0.12;
        if (church) {
            house.addRect(QRectF(x + w * 0.3, y - h - roof - 26 * s, 10 * s, 30 * s));
            QPainterPath spire;
            spire.moveTo(x + w * 0.3 - 2 * s, y - h - roof - 26 * s);
            spire.lineTo(x + w * 0.3 + 5 * s, y - h - roof - 44 * s);
            spire.lineTo(x + w * 0.3 + 12 * s, y - h - roof - 26 * s);
            house.addPath(spire);
            house.addRect(QRectF(x + w * 0.3 + 4.4 * s, y - h - roof - 54 * s, 1.2 * s, 10 * s));
            house.addRect(QRectF(x + w * 0.3 + 2 * s, y - h - roof - 51 * s, 6 * s, 1.2 * s));
        }
        // A factor of 100 leaves the colour as it is, so the houses range from the given tone to
        // about a fifth darker and stay distinct where they overlap.
        QColor b = body.darker(100 + rng.below(25));
        p.setBrush(b);
        p.drawPath(house);
        int nw = 1 + rng.below(3);
        for (int i = 0; i < nw; ++i) {
            if (rng.uniform() < 0.35)
                continue;
            QColor lit = windows;
            lit.setAlpha(140 + rng.below(115));
            // Centres each window in its equal share of the front. With two windows on a house 40
            // wide, the centres are at 10 and 30 and the left edges at 7.5 and 27.5.
            double wx = x + w * (i + 0.5) / nw - 2.5 * s;
            window(p, QRectF(wx, y - h * 0.7, 5 * s, 6 * s), lit, false);
        }
        // The gap may be negative, so a house can cover up to 4 units of its neighbour on the
        // left, which was drawn earlier.
        x += w + rng.range(-4, 10) * s;
    }
    p.restore();
}

// Draws one limb and then its twigs from the limb's end. The angle is in radians,
// counter-clockwise from the right, hence the minus on the sine. The generator is passed by
// reference so that all limbs draw from one sequence; a copy would make sibling twigs repeat each
// other.
static void branch(QPainter& p, QPointF from, double angle, double length, double width, int depth, Rng& rng)
{
    QPointF to = from + QPointF(std::cos(angle) * length, -std::sin(angle) * length);
    QPointF mid = (from + to) / 2 + QPointF(rng.range(-length, length) * 0.15, rng.range(-length, length) * 0.1);
    QPainterPath path(from);
    path.quadTo(mid, to);
    // Starting from the painter's pen keeps the colour set by deadTree. The width left behind by
    // deeper calls does no harm, as each limb sets its own before drawing.
    QPen pen = p.pen();
    pen.setWidthF(width);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.drawPath(path);
    // Depth bounds the recursion: from 5, a tree has at most 1 + 3 + 9 + 27 + 81 + 243 = 364
    // limbs. Stubs under 3 long do not branch further.
    if (depth == 0 || length < 3)
        return;
    int n = 2 + (rng.uniform() < 0.35 ? 1 : 0);
    for (int i = 0; i < n; ++i) {
        double a = angle + rng.range(-0.9, 0.9);
        branch(p, to, a, length * rng.range(0.55, 0.78), width * 0.62, depth - 1, rng);
    }
}

void deadTree(QPainter& p, QPointF base, double height, QColor colour, uint64_t seed)
{
    Rng rng(seed);
    p.save();
    p.setPen(QPen(colour, 1));
    p.setBrush(Qt::NoBrush);
    // `height` is a guide, not a limit. At 100 the trunk is 42 long and 7 wide, and the outermost
    // twigs are 7 * 0.62^5, about 0.6 wide. Limbs shrinking by about two thirds each time could
    // reach some 115 if they grew in a straight line.
    branch(p, base, M_PI / 2 + rng.range(-0.15, 0.15), height * 0.42, height * 0.07, 5, rng);
    p.restore();
}

void bat(QPainter& p, QPointF c, double span, double flap, QColor colour)
{
    // flap in [-1,1]: -1 wings down, +1 wings up.
    p.save();
    p.translate(c);
    double s = span / 2;
    // Positive lift is subtracted from y, which raises the tip. With span 40 and flap 1, s is 20
    // and the right wingtip lies at 20, -11.
    double lift = flap * s * 0.55;
    QPainterPath w;
    w.moveTo(0, -s * 0.05);
    w.cubicTo(s * 0.3, -s * 0.2 - lift * 0.6, s * 0.7, -lift - s * 0.15, s, -lift);
    w.quadTo(s * 0.85, s * 0.05 - lift * 0.5, s * 0.7, s * 0.12 - lift * 0.35);
    w.quadTo(s * 0.58, s * 0.02 - lift * 0.3, s * 0.45, s * 0.15 - lift * 0.2);
    w.quadTo(s * 0.32, s * 0.06, s * 0.2, s * 0.18);
    // The right wing starts and ends on x = 0, so its mirror image meets it along the body's axis.
    // Keep both ends there when reshaping the wing.
    w.quadTo(s * 0.1, s * 0.1, 0, s * 0.2);
    QPainterPath both = w;
    QTransform mirror;
    mirror.scale(-1, 1);
    both.addPath(mirror.map(w));
    both.addEllipse(QPointF(0, s * 0.05), s * 0.1, s * 0.17);
    both.addEllipse(QPointF(0, -s * 0.12), s * 0.08, s * 0.08);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(both.simplified());
    p.restore();
}

// `base` is the middle of the foot. A rounded stone 50 high is 30 wide, with straight sides up to
// 35 and a half circle of radius 15 above them.
void gravestone(QPainter& p, QPointF base, double h, QColor colour, bool cross)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    if (cross) {
        p.drawRect(QRectF(base.x() - h * 0.07, base.y() - h, h * 0.14, h));
        p.drawRect(QRectF(base.x() - h * 0.3, base.y() - h * 0.78, h * 0.6, h * 0.13));
    } else {
        QPainterPath s;
        s.moveTo(base.x() - h * 0.3, base.y());
        s.lineTo(base.x() - h * 0.3, base.y() - h * 0.7);
        s.arcTo(QRectF(base.x() - h * 0.3, base.y() - h, h * 0.6, h * 0.6), 180, -180);
        s.lineTo(base.x() + h * 0.3, base.y());
        s.closeSubpath();
        p.drawPath(s);
    }
    p.restore();
}

// qRgb keeps only the low 8 bits of each channel, so without this 250 + 10 would wrap round to 4
// and leave dark specks in bright areas.
static int clamp255(int v) { return v < 0 ? 0 : v > 255 ? 255 : v; }

// Only the part of `rect` inside the image is touched; with no overlap the loops do not run.
// `amount` must not be negative.
void grain(QImage& img, const QRect& rect, int amount, uint64_t seed)
{
    Rng rng(seed);
    QRect r = rect.intersected(img.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = r.left(); x <= r.right(); ++x) {
            // The modulus gives 2 * amount + 1 steps centred on zero: amount 6 gives -6 to 6. The
            // same step goes to all three channels, so the grain changes brightness and not tint.
            int d = int(rng.next() % uint64_t(2 * amount + 1)) - amount;
            QRgb c = line[x];
            line[x] = qRgb(clamp255(qRed(c) + d), clamp255(qGreen(c) + d), clamp255(qBlue(c) + d));
        }
    }
}

// `rect` shapes the falloff but does not limit it: the whole image is processed, and pixels beyond
// the ellipse inside `rect` get the full darkening. `rect` needs a width and height above zero,
// and `strength` belongs between 0 and 1, since a larger one makes the factor negative.
void vignette(QImage& img, const QRectF& rect, double strength)
{
    QPointF c = rect.center();
    for (int y = 0; y < img.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            double dx = (x + 0.5 - c.x()) / (rect.width() / 2), dy = (y + 0.5 - c.y()) / (rect.height() / 2);
            double d = std::min(1.0, std::sqrt(dx * dx + dy * dy));
            // The cube keeps the middle clear. At strength 0.4 a pixel halfway out keeps 0.95 of
            // its brightness, and one at the edge 0.6.
            double f = 1.0 - strength * d * d * d;
            QRgb v = line[x];
            line[x] = qRgb(int(qRed(v) * f), int(qGreen(v) * f), int(qBlue(v) * f));
        }
    }
}

QImage flatten(const QImage& layerIn, QRgb key, QColor backdrop, double threshold, const QRgb* avoid, double gamma)
{
    // Plain alpha is needed because the blend below multiplies by alpha itself; premultiplied
    // colours would be weighted twice and come out too dark.
    QImage layer = layerIn.convertToFormat(QImage::Format_ARGB32);
    QImage out(layer.size(), QImage::Format_RGB32);
    for (int y = 0; y < layer.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
        QRgb* o = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < layer.width(); ++x) {
            double a = qAlpha(in[x]) / 255.0;
            // The cut uses the layer's own alpha, before gamma, so changing gamma does not move
            // the shape's edge.
            if (a < threshold) {
                o[x] = key | 0xFF000000u;
                continue;
            }
            // A gamma below 1 makes half-transparent pixels more solid: alpha 0.25 with gamma 0.5
            // becomes 0.5. Above 1 it lets more backdrop through.
            a = std::pow(a, gamma);
            int r = int(qRed(in[x]) * a + backdrop.red() * (1 - a) + 0.5);
            int g = int(qGreen(in[x]) * a + backdrop.green() * (1 - a) + 0.5);
            int b = int(qBlue(in[x]) * a + backdrop.blue() * (1 - a) + 0.5);
            QRgb c = qRgb(r, g, b);
            // A blended pixel that happens to match the key would read as empty, so its blue moves
            // by one. The second round serves when that step lands on the other reserved colour:
            // with key blue 16 and avoid blue 15, a matching pixel goes 16, 15, 14.
            for (int guard = 0; guard < 2; ++guard) {
                if ((c & 0xFFFFFFu) == (key & 0xFFFFFFu) || (avoid && (c & 0xFFFFFFu) == (*avoid & 0xFFFFFFu)))
                    c = qRgb(qRed(c), qGreen(c), qBlue(c) > 0 ? qBlue(c) - 1 : 1);
            }
            o[x] = c;
        }
    }
    return out;
}

// Moves pixels of exactly this colour one step in blue, which the eye does not notice. Pixels with
// a non-zero index in `keyMask` are left alone; a null mask means every pixel is checked. The mask
// must be an indexed or 1-bit image, as pixelIndex requires, and cover the whole of `img`.
void nudgeColour(QImage& img, QRgb colour, const QImage* keyMask)
{
    for (int y = 0; y < img.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            if (keyMask && keyMask->pixelIndex(x, y))
                continue;
            // The top byte is masked off because it may differ between two values of the same
            // colour.
            if ((line[x] & 0xFFFFFFu) == (colour & 0xFFFFFFu)) {
                QRgb c = line[x];
                line[x] = qRgb(qRed(c), qGreen(c), qBlue(c) > 0 ? qBlue(c) - 1 : 1);
            }
        }
    }
}

QFont serifFace(int pixelSize, bool bold, bool italic)
{
    // Registration comes first so that the family name can be matched; otherwise Qt would quietly
    // substitute another face.
    kel::registerGameFonts();
    QFont f(QString::fromLatin1(kel::kSerifFamily));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setItalic(italic);
    f.setHintingPreference(kel::kGameHinting);
    return f;
}

// Centres the drawn outline, not the baseline or the advance width. Text with descenders therefore
// sits on a different baseline from text without them, so lines that must align need their own
// placing. Empty text gives an empty path.
QPainterPath textPath(const QString& text, const QFont& font, QPointF centre)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    QRectF b = path.boundingRect();
    path.translate(centre - b.center());
    return path;
}

} // namespace art
