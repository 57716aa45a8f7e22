// Scene pictures, drawn with QPainter: night skies, the village, the church, the
// graveyard, the forest and swamp, the castle and its rooms, and the people met
// in them. Skies, moons, clouds, hills, castles, distant villages and bare trees
// come from the painters shared with artgen (tools/paint); the rooms, houses and
// figures are drawn here. Every picture is seeded by its scene number, so a
// redraw gives the same bytes.
#include "Media.h"

#include "Paint.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <random>

namespace media {

namespace {

constexpr int W = 703;
constexpr int H = 296;

struct Ctx {
    QPainter& p;
    std::mt19937 rng;
    double r(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); }
    int ri(int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); }
    // A seed for one of the shared painters.
    uint64_t seed() { return (uint64_t(rng()) << 32) | rng(); }
};

QColor alpha(QColor c, int a)
{
    c.setAlpha(a);
    return c;
}

// A path given in figure units (feet at 0,0; y up is negative; height 1),
// placed with its feet at (x, base), `h` pixels tall, mirrored when `flip`.
QPainterPath place(const QPainterPath& unit, double x, double base, double h, bool flip = false)
{
    QTransform t;
    t.translate(x, base);
    t.scale(flip ? -h : h, h);
    return t.map(unit);
}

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

// ---- Sky and land (the shared painters) ----------------------------------------------

const QColor kNightTop(8, 10, 26), kNightMid(22, 26, 50), kNightLow(44, 48, 74);

void sky(Ctx& c, QColor top, QColor mid, QColor bottom, int stars, double starBand = 0.6)
{
    art::sky(c.p, QRectF(0, 0, W, H), top, mid, bottom);
    if (stars > 0)
        art::stars(c.p, QRectF(0, 0, W, H * starBand), stars, c.seed(), 1.3);
}

void hills(Ctx& c, double baseY, double amp, QColor col, int bumps = 5)
{
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(col);
    c.p.drawPath(art::hills(-10, W + 10, baseY, amp, H + 10, c.seed(), bumps));
}

void clouds(Ctx& c, QRectF band, int count, QColor col)
{
    art::clouds(c.p, band, count, c.seed(), col);
}

void castle(Ctx& c, double x, double base, double s, QColor col, bool lit)
{
    art::castle(c.p, x, base, s, col, lit ? QColor(255, 186, 90) : col.darker(130), c.seed());
}

void deadTree(Ctx& c, double x, double base, double h, QColor col)
{
    art::deadTree(c.p, QPointF(x, base), h, col, c.seed());
}

// A soft band of mist across the whole picture, thickest at y.
void haze(Ctx& c, double y, double h, int alphaMax, QColor col = QColor(190, 200, 210))
{
    QLinearGradient g(0, y - h, 0, y + h);
    g.setColorAt(0, alpha(col, 0));
    g.setColorAt(0.5, alpha(col, alphaMax));
    g.setColorAt(1, alpha(col, 0));
    c.p.fillRect(QRectF(0, y - h, W, 2 * h), g);
}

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

enum class Shutters { Closed, Lit, Dark };

void window(Ctx& c, QRectF r, Shutters how)
{
    c.p.setPen(Qt::NoPen);
    if (how == Shutters::Lit) {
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
    c.p.setBrush(wood);
    c.p.drawRect(r.adjusted(-1, -1, 1, 1));
    c.p.setPen(QPen(wood.darker(170), std::max(1.0, r.width() * 0.06)));
    c.p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
    c.p.drawLine(QPointF(r.left(), r.top() + r.height() * 0.25), QPointF(r.right(), r.top() + r.height() * 0.25));
    c.p.drawLine(QPointF(r.left(), r.bottom() - r.height() * 0.25), QPointF(r.right(), r.bottom() - r.height() * 0.25));
    c.p.setPen(Qt::NoPen);
}

// A solid log house with a gabled roof standing on `base`.
void house(Ctx& c, double x, double base, double w, double h, QColor col, Shutters how, bool chalkCross = false)
{
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(col);
    c.p.drawRect(QRectF(x, base - h, w, h + 1));
    // Log courses.
    c.p.setPen(QPen(col.darker(135), std::max(1.0, h * 0.025)));
    for (double y = base - h + h * 0.12; y < base; y += h * 0.14)
        c.p.drawLine(QPointF(x, y), QPointF(x + w, y));
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(col.darker(110));
    c.p.drawRect(QRectF(x + w * 0.68, base - h - h * 0.62, w * 0.11, h * 0.42));
    c.p.setBrush(col.darker(150));
    c.p.drawPath(poly({{x - w * 0.1, base - h + 1}, {x + w / 2, base - h - h * 0.7}, {x + w * 1.1, base - h + 1}}));
    window(c, QRectF(x + w * 0.14, base - h * 0.7, w * 0.2, h * 0.3), how);
    if (w > h * 0.9)   // a wide house has a second window
        window(c, QRectF(x + w * 0.66, base - h * 0.7, w * 0.2, h * 0.3), how == Shutters::Lit ? Shutters::Closed : how);
    // The door, with a chalk cross on it when the household marked it.
    const QRectF door(x + w * 0.42, base - h * 0.62, w * 0.16, h * 0.62);
    c.p.setBrush(col.darker(190));
    c.p.drawRect(door);
    if (chalkCross) {
        c.p.setPen(QPen(QColor(200, 200, 190, 200), std::max(1.0, w * 0.02)));
        const QPointF m = door.center() - QPointF(0, door.height() * 0.12);
        c.p.drawLine(m - QPointF(0, door.height() * 0.18), m + QPointF(0, door.height() * 0.18));
        c.p.drawLine(m - QPointF(door.width() * 0.3, door.height() * 0.06),
                     m + QPointF(door.width() * 0.3, -door.height() * 0.06));
        c.p.setPen(Qt::NoPen);
    }
}

QPainterPath wolfShape();

// A small white church: nave, bell tower and an onion dome with a cross.
// `domeTilt` leans the dome and cross (degrees).
void church(Ctx& c, double x, double base, double s, QColor col, double domeTilt = 0, bool ropes = false)
{
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(col);
    c.p.drawRect(QRectF(x - 45 * s, base - 70 * s, 90 * s, 70 * s + 1));
    c.p.setBrush(col.darker(125));
    c.p.drawPath(poly({{x - 50 * s, base - 70 * s}, {x, base - 92 * s}, {x + 50 * s, base - 70 * s}}));
    c.p.setBrush(col);
    c.p.drawRect(QRectF(x - 16 * s, base - 122 * s, 32 * s, 56 * s));
    c.p.save();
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
        const QPointF seal(x, base - 19.5 * s);
        c.p.drawEllipse(seal, 10 * s, 9.5 * s);
        c.p.setBrush(wax.darker(150));
        c.p.drawEllipse(seal, 8.4 * s, 8 * s);
        c.p.setBrush(wax.lighter(135));
        c.p.drawEllipse(seal, 7.6 * s, 7.2 * s);
        c.p.setBrush(QColor(30, 4, 6));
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
        const double y = base - h + (i + 1) * h * 0.8 / tiers, half = h * (0.08 + 0.05 * i);
        t.lineTo(x + half, y);
        t.lineTo(x + half * 0.45, y - h * 0.03);
    }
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
}

void cross(Ctx& c, double x, double base, double h, QColor col, double tilt)
{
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
    glow(c, QPointF(x + size * 1.3, y), size * 4, alpha(col, 60));
    c.p.setBrush(col);
    c.p.drawEllipse(QPointF(x, y), size, size * 0.6);
    c.p.drawEllipse(QPointF(x + size * 2.6, y), size, size * 0.6);
}

void candle(Ctx& c, double x, double base, double h, QColor wax = QColor(225, 215, 190), bool lit = true)
{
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
        const QPointF at(c.r(area.left(), area.right()), c.r(area.top(), area.bottom()));
        const double rr = c.r(minR, maxR);
        QPainterPath s;
        const int n = 6;
        for (int k = 0; k < n; ++k) {
            const double a = k * 2 * M_PI / n + c.r(-0.3, 0.3), d = rr * c.r(0.7, 1.1);
            const QPointF q = at + QPointF(std::cos(a) * d, std::sin(a) * d * 0.7);
            k ? s.lineTo(q) : s.moveTo(q);
        }
        s.closeSubpath();
        c.p.setBrush(col.lighter(c.ri(80, 140)));
        c.p.drawPath(s);
    }
}

// ---- People and beasts ------------------------------------------------------------------
// Each is drawn in figure units: feet at (0,0), height 1, y up negative.

// The priest's ghost: a cassock with wide sleeves, a tall flat-topped cap and a
// long beard, the right hand held out with a cross in it.
void priest(Ctx& c, double x, double base, double h, QColor col, QColor crossCol)
{
    QPainterPath robe = poly({{-0.05, -0.80}, {-0.15, -0.75}, {-0.20, -0.60}, {-0.27, -0.40}, {-0.16, -0.40},
                              {-0.15, -0.30}, {-0.23, 0.0}, {0.23, 0.0}, {0.16, -0.42}, {0.22, -0.50},
                              {0.33, -0.58}, {0.35, -0.64}, {0.27, -0.66}, {0.15, -0.75}, {0.05, -0.80}});
    robe.addEllipse(QPointF(0, -0.86), 0.058, 0.07);
    robe.addPath(poly({{-0.062, -0.91}, {0.062, -0.91}, {0.072, -1.0}, {-0.072, -1.0}}));
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(col);
    c.p.drawPath(place(robe.simplified(), x, base, h));
    c.p.setBrush(col.lighter(125));
    c.p.drawPath(place(poly({{-0.05, -0.84}, {0.05, -0.84}, {0.035, -0.70}, {0, -0.64}, {-0.035, -0.70}}), x, base, h));
    // The cross in the outstretched hand, with a glint.
    const QPointF hand(x + 0.34 * h, base - 0.66 * h);
    glow(c, hand - QPointF(0, 0.06 * h), 0.12 * h, alpha(crossCol, 110));
    cross(c, hand.x(), hand.y(), 0.16 * h, crossCol, 0);
}

// The dead bride: a torn wedding dress flaring to a ragged hem, a veil trailing
// from the head, both arms reaching out with long root-like fingers.
void bride(Ctx& c, double x, double base, double h, QColor col)
{
    c.p.setPen(Qt::NoPen);
    // The veil behind her, thin and wide.
    QPainterPath veil;
    veil.moveTo(-0.03, -0.97);
    veil.cubicTo(-0.2, -0.9, -0.3, -0.6, -0.34, -0.28);
    for (int i = 0; i < 6; ++i)
        veil.lineTo(-0.34 + i * 0.05 + 0.025, -0.32 + (i % 2 ? -0.05 : 0.03));
    veil.lineTo(-0.02, -0.72);
    veil.lineTo(0.08, -0.3);
    for (int i = 0; i < 6; ++i)
        veil.lineTo(0.1 + i * 0.045, -0.26 + (i % 2 ? -0.05 : 0.03));
    veil.cubicTo(0.33, -0.6, 0.2, -0.9, 0.03, -0.97);
    veil.closeSubpath();
    c.p.setBrush(alpha(col, col.alpha() / 2));
    c.p.drawPath(place(veil, x, base, h));
    // Dress and arms.
    QPainterPath d;
    d.moveTo(-0.06, -0.80);
    d.lineTo(-0.05, -0.60);
    d.cubicTo(-0.12, -0.45, -0.22, -0.2, -0.30, 0.0);
    const int teeth = 10;
    for (int i = 0; i < teeth; ++i) {
        const double xa = -0.30 + (i + 0.5) * 0.60 / teeth, xb = -0.30 + (i + 1) * 0.60 / teeth;
        d.lineTo(xa, -0.07 - 0.04 * ((i * 7) % 3));
        d.lineTo(xb, i % 3 == 1 ? -0.02 : 0.0);
    }
    d.cubicTo(0.22, -0.2, 0.12, -0.45, 0.05, -0.60);
    d.lineTo(0.06, -0.80);
    d.closeSubpath();
    d.addEllipse(QPointF(0, -0.88), 0.052, 0.066);
    QPainterPath armL = poly({{-0.05, -0.79}, {-0.36, -0.66}, {-0.37, -0.62}, {-0.05, -0.72}});
    QPainterPath armR = poly({{0.05, -0.79}, {0.36, -0.66}, {0.37, -0.62}, {0.05, -0.72}});
    d.addPath(armL);
    d.addPath(armR);
    c.p.setBrush(col);
    c.p.drawPath(place(d.simplified(), x, base, h));
    // Fingers growing long and crooked like roots.
    c.p.setPen(QPen(col, std::max(1.0, h * 0.008), Qt::SolidLine, Qt::RoundCap));
    c.p.setBrush(Qt::NoBrush);
    for (int side = -1; side <= 1; side += 2) {
        const QPointF hand(x + side * 0.365 * h, base - 0.64 * h);
        for (int f = 0; f < 4; ++f) {
            const double a = (side < 0 ? M_PI : 0) + side * (-0.5 + f * 0.3);
            const double len = h * (0.09 + 0.02 * (f % 2));
            QPainterPath finger(hand);
            const QPointF end = hand + QPointF(std::cos(a) * len, std::sin(a) * len);
            finger.quadTo(hand + QPointF(std::cos(a + 0.5 * side) * len * 0.6, std::sin(a + 0.5 * side) * len * 0.6), end);
            c.p.drawPath(finger);
        }
    }
    c.p.setPen(Qt::NoPen);
    // Empty eyes.
    c.p.setBrush(QColor(20, 26, 34, 220));
    c.p.drawEllipse(QPointF(x - 0.02 * h, base - 0.89 * h), 0.011 * h, 0.007 * h);
    c.p.drawEllipse(QPointF(x + 0.02 * h, base - 0.89 * h), 0.011 * h, 0.007 * h);
}

// The old herbalist, seen from the side: a bent back, a knotted kerchief, a
// long skirt and a stick, the hands held towards the stove (facing left).
void herbalist(Ctx& c, double x, double base, double h, QColor col, bool flip = false)
{
    QPainterPath b;
    b.moveTo(-0.17, 0.0);
    b.lineTo(0.21, 0.0);
    b.cubicTo(0.22, -0.2, 0.2, -0.4, 0.16, -0.5);
    b.cubicTo(0.15, -0.68, 0.06, -0.77, -0.04, -0.76);
    b.lineTo(-0.10, -0.66);
    b.lineTo(-0.13, -0.46);
    b.closeSubpath();
    b.addEllipse(QPointF(-0.10, -0.75), 0.058, 0.064);
    b.addEllipse(QPointF(-0.16, -0.74), 0.018, 0.014);   // the nose
    b.addPath(poly({{-0.155, -0.79}, {-0.10, -0.835}, {-0.03, -0.80}, {0.05, -0.70}, {0.02, -0.69}, {-0.05, -0.73}}));
    b.addPath(poly({{-0.07, -0.66}, {-0.25, -0.52}, {-0.24, -0.49}, {-0.05, -0.59}}));   // the arm
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(col);
    c.p.drawPath(place(b.simplified(), x, base, h, flip));
    c.p.setPen(QPen(col.lighter(160), std::max(2.0, h * 0.018), Qt::SolidLine, Qt::RoundCap));
    const double s = flip ? -1 : 1;
    c.p.drawLine(QPointF(x - s * 0.25 * h, base - 0.57 * h), QPointF(x - s * 0.31 * h, base));
    c.p.setPen(Qt::NoPen);
}

enum class CountPose { Standing, Kneeling, Looming };

// Count Orved: a cape with a tall pointed collar and a red lining, slicked hair
// with a peak, a pale face, red eyes and lips.
void count(Ctx& c, double x, double base, double h, CountPose pose, QColor cape = QColor(10, 6, 10))
{
    // Brought to his knees he ages before your eyes: a grey, sunken face.
    const QColor lining(130, 14, 24), face = pose == CountPose::Kneeling ? QColor(150, 146, 140) : QColor(226, 218, 210);
    c.p.setPen(Qt::NoPen);
    double headY = -0.86;   // in units
    QPainterPath outer, inner;
    if (pose == CountPose::Standing) {
        outer = poly({{-0.10, -0.80}, {-0.22, -0.97}, {-0.17, -0.75}, {-0.24, -0.5}, {-0.34, 0.0}, {0.34, 0.0},
                      {0.24, -0.5}, {0.17, -0.75}, {0.22, -0.97}, {0.10, -0.80}});
        inner = poly({{-0.08, -0.78}, {-0.16, -0.70}, {-0.24, 0.0}, {0.24, 0.0}, {0.16, -0.70}, {0.08, -0.78}});
    } else if (pose == CountPose::Kneeling) {
        headY = -0.55;
        outer = poly({{-0.10, -0.50}, {-0.20, -0.64}, {-0.17, -0.44}, {-0.30, -0.2}, {-0.50, 0.0}, {0.50, 0.0},
                      {0.30, -0.2}, {0.17, -0.44}, {0.20, -0.64}, {0.10, -0.50}});
        inner = poly({{-0.08, -0.47}, {-0.14, -0.40}, {-0.20, 0.0}, {0.20, 0.0}, {0.14, -0.40}, {0.08, -0.47}});
        // Hands clawing at the face.
        outer.addPath(poly({{-0.12, -0.42}, {-0.09, -0.62}, {-0.05, -0.62}, {-0.06, -0.42}}));
        outer.addPath(poly({{0.12, -0.42}, {0.09, -0.62}, {0.05, -0.62}, {0.06, -0.42}}));
    } else {
        // Arms raised, the cape spread out like wings with a scalloped edge.
        outer.moveTo(-0.10, -0.80);
        outer.lineTo(-0.20, -0.97);
        outer.lineTo(-0.18, -0.80);
        outer.lineTo(-0.62, -0.92);
        outer.lineTo(-0.95, -0.70);
        for (int i = 0; i < 4; ++i)
            outer.quadTo(-0.95 + i * 0.17 + 0.09, -0.58 + i * 0.12, -0.95 + (i + 1) * 0.17, -0.55 + (i + 1) * 0.13);
        outer.lineTo(-0.28, 0.0);
        outer.lineTo(0.28, 0.0);
        outer.lineTo(0.27, -0.03);
        for (int i = 3; i >= 0; --i)
            outer.quadTo(0.95 - i * 0.17 - 0.09, -0.58 + i * 0.12, 0.95 - i * 0.17, -0.55 + i * 0.13 - 0.15);
        outer.lineTo(0.95, -0.70);
        outer.lineTo(0.62, -0.92);
        outer.lineTo(0.18, -0.80);
        outer.lineTo(0.20, -0.97);
        outer.lineTo(0.10, -0.80);
        outer.closeSubpath();
        inner = poly({{-0.08, -0.78}, {-0.50, -0.82}, {-0.40, -0.55}, {-0.20, 0.0}, {0.20, 0.0}, {0.40, -0.55},
                      {0.50, -0.82}, {0.08, -0.78}});
    }
    c.p.setBrush(cape);
    c.p.drawPath(place(outer, x, base, h));
    c.p.setBrush(lining);
    c.p.drawPath(place(inner, x, base, h));
    // The suit between the lining, and a red stone at the throat.
    c.p.setBrush(cape.lighter(150));
    const double bodyTop = headY + 0.08;
    c.p.drawPath(place(poly({{-0.07, bodyTop}, {0.07, bodyTop}, {0.11, pose == CountPose::Kneeling ? 0.0 : -0.05},
                             {-0.11, pose == CountPose::Kneeling ? 0.0 : -0.05}}),
                       x, base, h));
    c.p.setBrush(QColor(200, 30, 40));
    c.p.drawEllipse(QPointF(x, base + (bodyTop + 0.03) * h), 0.014 * h, 0.014 * h);
    // Head: face, hair with a peak, eyes and mouth.
    const QPointF head(x, base + headY * h);
    c.p.setBrush(face);
    c.p.drawEllipse(head, 0.052 * h, 0.068 * h);
    QPainterPath hair;
    hair.moveTo(-0.058, headY - 0.005);
    hair.cubicTo(-0.06, headY - 0.09, 0.06, headY - 0.09, 0.058, headY - 0.005);
    hair.lineTo(0.04, headY - 0.035);
    hair.lineTo(0.0, headY - 0.02);
    hair.lineTo(-0.04, headY - 0.035);
    hair.closeSubpath();
    c.p.setBrush(QColor(14, 10, 12));
    c.p.drawPath(place(hair, x, base, h));
    c.p.setBrush(QColor(230, 30, 30));
    c.p.drawEllipse(head + QPointF(-0.02 * h, 0.0), 0.008 * h, 0.005 * h);
    c.p.drawEllipse(head + QPointF(0.02 * h, 0.0), 0.008 * h, 0.005 * h);
    c.p.setBrush(QColor(160, 10, 20));
    c.p.drawEllipse(head + QPointF(0, 0.036 * h), 0.016 * h, 0.006 * h);
    if (pose == CountPose::Looming) {
        c.p.setBrush(QColor(250, 250, 240));
        c.p.drawPath(place(poly({{-0.012, -0.822}, {-0.004, -0.822}, {-0.008, -0.808}}), x, base, h));
        c.p.drawPath(place(poly({{0.004, -0.822}, {0.012, -0.822}, {0.008, -0.808}}), x, base, h));
    }
}

// A wolf sitting on its haunches, facing right (left when flipped), `h` to the ear tips.
QPainterPath wolfShape()
{
    return poly({{-0.26, 0.0},  {-0.10, -0.07}, {0.02, -0.12}, {0.0, -0.26},  {0.06, -0.40}, {0.18, -0.52},
                 {0.30, -0.66}, {0.35, -0.80},  {0.37, -0.99}, {0.44, -0.87}, {0.48, -1.0},  {0.52, -0.84},
                 {0.70, -0.77}, {0.73, -0.72},  {0.56, -0.66}, {0.50, -0.60}, {0.46, -0.45}, {0.44, -0.2},
                 {0.49, 0.0},   {0.36, 0.0},    {0.36, -0.2},  {0.28, -0.12}, {0.31, 0.0},   {0.08, 0.0}});
}

void wolf(Ctx& c, double x, double base, double h, QColor col, bool flip, QColor eye = QColor(255, 200, 60))
{
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(col);
    c.p.drawPath(place(wolfShape(), x, base, h, flip));
    if (eye.alpha()) {
        const QPointF e(x + (flip ? -0.55 : 0.55) * h, base - 0.78 * h);
        glow(c, e, 0.06 * h, alpha(eye, 90));
        c.p.setBrush(eye);
        c.p.drawEllipse(e, 0.02 * h, 0.012 * h);
    }
}

// A raven perched, facing left; `s` is its length.
void raven(Ctx& c, double x, double y, double s, QColor col)
{
    QPainterPath r;
    r.addEllipse(QPointF(0, 0), 0.34, 0.17);
    r.addEllipse(QPointF(-0.33, -0.16), 0.13, 0.12);
    r.addPath(poly({{-0.42, -0.21}, {-0.66, -0.12}, {-0.42, -0.10}}));
    r.addPath(poly({{0.26, -0.06}, {0.70, 0.16}, {0.64, 0.26}, {0.22, 0.12}}));
    QTransform t;
    t.translate(x, y);
    t.rotate(-12);
    t.scale(s, s);
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(col);
    c.p.drawPath(t.map(r.simplified()));
    c.p.setPen(QPen(col, std::max(1.0, s * 0.04)));
    c.p.drawLine(t.map(QPointF(-0.05, 0.15)), t.map(QPointF(-0.05, 0.34)));
    c.p.drawLine(t.map(QPointF(0.06, 0.15)), t.map(QPointF(0.08, 0.34)));
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(QColor(200, 190, 150));
    c.p.drawEllipse(t.map(QPointF(-0.36, -0.19)), s * 0.02, s * 0.02);
}

// ---- Rooms ---------------------------------------------------------------------------

void stoneWall(Ctx& c, QRectF r, QColor base)
{
    c.p.fillRect(r, base.darker(130));
    const double bh = 18;
    int row = 0;
    for (double y = r.top(); y < r.bottom(); y += bh, ++row) {
        double x = r.left() - (row % 2 ? 18 : 0);
        while (x < r.right()) {
            const double w = c.r(28, 46);
            c.p.fillRect(QRectF(x + 1, y + 1, w - 2, bh - 2), base.darker(c.ri(90, 125)));
            x += w;
        }
    }
}

void woodWall(Ctx& c, QRectF r, QColor base)
{
    for (double y = r.top(); y < r.bottom(); y += 16)
        c.p.fillRect(QRectF(r.left(), y, r.width(), 15), base.darker(c.ri(90, 130)));
}

void floorBand(Ctx& c, double y, QColor col)
{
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
        art::moon(c.p, QPointF(r.center().x() + r.width() * 0.15, r.top() + r.height() * 0.35), r.width() * 0.18, 2.5);
        c.p.restore();
    }
    c.p.fillRect(QRectF(r.center().x() - 1.5, r.top(), 3, r.height()), QColor(20, 18, 20));
}

// A wooden door with planks and iron straps, arched at the top.
void door(Ctx& c, QRectF r, QColor wood, bool ajar = false)
{
    arch(c, r.adjusted(-6, -6, 6, 0), QColor(30, 28, 32));
    c.p.save();
    c.p.setClipPath(archPath(r));
    c.p.fillRect(r, wood);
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
    c.p.setBrush(QColor(150, 112, 54).darker(col.lightness() < 30 ? 200 : 100));
    c.p.drawPath(poly({{x + 2 * s, base - 78 * s}, {x + 40 * s, base - 78 * s}, {x + 96 * s, base - 130 * s},
                       {x + 90 * s, base - 134 * s}}));   // the lid, propped open, painted inside
    c.p.setBrush(col);
    c.p.setPen(QPen(col, 2 * s));
    c.p.drawLine(QPointF(x + 60 * s, base - 78 * s), QPointF(x + 70 * s, base - 112 * s));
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
    std::normal_distribution<double> n(0, grain);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const double dx = (x - W / 2.0) / (W / 2.0), dy = (y - H / 2.0) / (H / 2.0);
            const double v = 1.0 - 0.45 * std::pow(std::min(1.0, (dx * dx + dy * dy) / 2.0), 1.2);
            const double g = n(rng);
            auto ch = [&](int c) { return std::clamp(int(c * v + g), 0, 255); };
            line[x] = qRgb(ch(qRed(line[x])), ch(qGreen(line[x])), ch(qBlue(line[x])));
        }
    }
}

using Draw = std::function<void(Ctx&)>;

std::map<QString, Draw> motifs()
{
    std::map<QString, Draw> m;
    // The fork: a huge moon rising behind the castle on its crag, the dark
    // village in the hollow, the forest on the left, the road splitting.
    m["fork"] = [](Ctx& c) {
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
    };
    // The empty street: shuttered log houses on both sides leading to the white
    // church on its rise; chalk crosses on the doors; the tavern sign.
    m["street"] = [](Ctx& c) {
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
    };
    // The headman's house: the abandoned table with its bowl of stew, the
    // bench with the chest thrown open, the hunter's knives on nails above it
    // with one nail bare, the hatch to the attic dark in the ceiling.
    m["room"] = [](Ctx& c) {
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
    };
    // The road to the castle: no moon, only its light behind the clouds; the
    // crag rises to the right with the serpentine and the scree running
    // straight up to the wall, bones whitening at its foot; the village roofs
    // far below on the left.
    m["cliffroad"] = [](Ctx& c) {
        sky(c, QColor(12, 12, 30), QColor(40, 36, 64), QColor(70, 60, 80), 90, 0.45);
        glow(c, QPointF(170, 50), 120, QColor(200, 200, 220, 70));
        clouds(c, QRectF(40, 20, 300, 70), 9, QColor(150, 150, 180, 120));
        art::village(c.p, 10, 240, 268, 0.5, QColor(30, 30, 38), QColor(20, 20, 26), c.seed());
        hills(c, 270, 5, QColor(18, 18, 24), 3);
        QPainterPath rock = poly({{190, H}, {300, 170}, {430, 110}, {520, 64}, {640, 80}, {W, 120}, {W, H}});
        c.p.setPen(Qt::NoPen);
        c.p.setBrush(QColor(30, 28, 34));
        c.p.drawPath(rock);
        castle(c, 590, 74, 0.5, QColor(10, 10, 14), true);
        // The scree: a pale fan of loose stones straight up the slope.
        c.p.setBrush(QColor(58, 54, 58));
        c.p.drawPath(poly({{420, H}, {520, H}, {540, 110}, {520, 104}}));
        c.p.save();
        c.p.setClipPath(poly({{420, H}, {520, H}, {540, 110}, {520, 104}}));
        stones(c, 120, QRectF(410, 100, 130, 200), QColor(70, 66, 70), 2, 6);
        c.p.restore();
        c.p.setPen(QPen(QColor(86, 76, 62), 6, Qt::SolidLine, Qt::RoundCap));
        c.p.setBrush(Qt::NoBrush);
        QPainterPath road;
        road.moveTo(250, H);
        road.cubicTo(520, 270, 330, 230, 470, 200);
        road.cubicTo(620, 170, 400, 150, 560, 120);
        c.p.drawPath(road);
        c.p.setPen(Qt::NoPen);
        hills(c, 282, 8, QColor(14, 14, 18), 4);
        // Bones whitening at the foot of the scree: a skull and a scatter of long bones.
        const QColor bone(200, 196, 180);
        c.p.setPen(QPen(bone, 3, Qt::SolidLine, Qt::RoundCap));
        const std::pair<QPointF, QPointF> longBones[] = {{{430, 284}, {454, 278}}, {{468, 288}, {490, 282}},
                                                         {{500, 278}, {512, 290}}, {{446, 291}, {470, 293}},
                                                         {{520, 286}, {540, 289}}};
        for (const auto& [a, b] : longBones) {
            c.p.drawLine(a, b);
            c.p.drawPoint(a + (a - b) * 0.05);
            c.p.drawPoint(b + (b - a) * 0.05);
        }
        c.p.setPen(QPen(bone, 1.5));
        for (int i = 0; i < 4; ++i)   // ribs
            c.p.drawArc(QRectF(474 + i * 5, 268, 10, 12), 0, 180 * 16);
        c.p.setPen(Qt::NoPen);
        c.p.setBrush(bone);
        c.p.drawEllipse(QPointF(458, 269), 7, 6);
        c.p.drawRect(QRectF(454, 272, 8, 5));
        c.p.setBrush(QColor(20, 20, 24));
        c.p.drawEllipse(QPointF(455.5, 268.5), 1.8, 1.8);
        c.p.drawEllipse(QPointF(460.5, 268.5), 1.8, 1.8);
        eyes(c, 330, 200, 2.5, QColor(255, 200, 60));
        eyes(c, 640, 180, 2.5, QColor(255, 200, 60));
    };
    // The forest path: tall firs in moonlit mist, shafts of light, moss hanging
    // from the branches, the raven on a dry bough, a warm light between the
    // trunks, the path running down on the right into the swamp's fog.
    m["forest"] = [](Ctx& c) {
        sky(c, QColor(22, 32, 42), QColor(46, 60, 66), QColor(64, 76, 76), 0);
        // A dense wall of far firs, so no sky shows low between the trunks.
        for (int i = 0; i < 50; ++i)
            firTree(c, c.r(-20, W + 20), 236, c.r(100, 170), QColor(34, 46, 48));
        c.p.fillRect(QRectF(0, 200, W, 40), QColor(34, 46, 48));
        haze(c, 200, 40, 40, QColor(120, 140, 140));
        // The far firs, then the forest floor, then two nearer rows in mist.
        for (int layer = 0; layer < 3; ++layer) {
            const QColor col = QColor(40, 54, 56).darker(115 + layer * 50);
            for (int i = 0; i < 9; ++i)
                firTree(c, c.r(-20, W + 20), 226 + layer * 22, c.r(190, 300), col);
            if (layer == 0) {
                QLinearGradient g(0, 222, 0, H);
                g.setColorAt(0, QColor(30, 38, 36));
                g.setColorAt(1, QColor(12, 16, 14));
                c.p.fillRect(QRectF(0, 222, W, H - 222), g);
            }
            haze(c, 206 + layer * 22, 26, 36, QColor(120, 140, 140));
        }
        // Moonlight falling between the crowns, soft-edged.
        for (int i = 0; i < 3; ++i) {
            const double x = 250 + i * 150;
            for (int k = 0; k < 4; ++k) {
                const double spread = 6 + k * 10;
                QLinearGradient g(0, 0, 0, H);
                g.setColorAt(0, QColor(200, 220, 230, 14));
                g.setColorAt(1, QColor(200, 220, 230, 0));
                c.p.setBrush(g);
                c.p.drawPath(poly({{x - spread, 0}, {x + spread, 0}, {x + 80 + spread * 2, H}, {x + 80 - spread * 2, H}}));
            }
        }
        c.p.setBrush(QColor(56, 50, 40));
        c.p.drawPath(poly({{270, H}, {380, H}, {420, 256}, {400, 252}}));
        c.p.drawPath(poly({{400, 258}, {420, 252}, {W, 276}, {W, 292}}));
        haze(c, 278, 18, 90, QColor(150, 170, 170));
        // Warm light from a window between the trunks.
        glow(c, QPointF(486, 214), 50, QColor(255, 190, 90, 150));
        c.p.fillRect(QRectF(480, 208, 12, 10), QColor(255, 220, 140));
        // A break in the crowns behind the dry bough, where the raven sits.
        glow(c, QPointF(200, 92), 90, QColor(150, 170, 178, 90));
        c.p.setBrush(QColor(10, 12, 12));
        c.p.drawPath(poly({{60, H}, {96, H}, {88, 0}, {70, 0}}));
        c.p.setPen(QPen(QColor(10, 12, 12), 6, Qt::SolidLine, Qt::RoundCap));
        c.p.drawLine(QPointF(86, 124), QPointF(270, 106));
        c.p.setPen(QPen(QColor(10, 12, 12), 3, Qt::SolidLine, Qt::RoundCap));
        c.p.drawLine(QPointF(236, 110), QPointF(276, 82));
        c.p.drawLine(QPointF(150, 118), QPointF(172, 142));
        // Grey beards of moss hanging from it.
        for (int i = 0; i < 16; ++i) {
            const double x = c.r(96, 250), y = 124 - (x - 86) * 0.098;
            QPainterPath moss(QPointF(x, y));
            const double len = c.r(10, 26);
            moss.cubicTo(x + 3, y + len * 0.3, x - 3, y + len * 0.6, x + c.r(-2, 2), y + len);
            c.p.setPen(QPen(QColor(110, 120, 104, 120), 1.2));
            c.p.setBrush(Qt::NoBrush);
            c.p.drawPath(moss);
        }
        c.p.setPen(Qt::NoPen);
        raven(c, 196, 94, 50, QColor(4, 4, 6));
    };
    // The church on its rise: the dome leans, the doors are tied across with
    // ropes, their knots sealed in wax; the graveyard fence behind, its gate shut.
    m["church"] = [](Ctx& c) {
        sky(c, QColor(8, 10, 28), QColor(26, 30, 58), QColor(52, 56, 80), 150);
        art::phasedMoon(c.p, QPointF(110, 62), 20, 0.55, 10);
        clouds(c, QRectF(300, 30, 400, 50), 4, QColor(120, 120, 150, 60));
        hills(c, 232, 6, QColor(20, 24, 22), 3);
        // The graveyard behind the church: crosses over the fence, the fence of
        // pointed pickets and its gate shut: two stout posts, a barred wicket
        // with a bolt on it.
        for (int i = 0; i < 9; ++i)
            cross(c, c.r(420, 690), c.r(232, 246), c.r(18, 30), QColor(14, 14, 16), c.r(-16, 16));
        const QColor fence(12, 12, 16);
        c.p.setBrush(fence);
        for (int x = 396; x < W; x += 11) {
            if (x > 568 && x < 624)
                continue;
            c.p.drawPath(poly({{x - 2.0, 262}, {x + 2.0, 262}, {x + 2.0, 232}, {double(x), 226}, {x - 2.0, 232}}));
        }
        c.p.fillRect(QRectF(390, 236, W - 390, 3), fence);
        c.p.fillRect(QRectF(390, 252, W - 390, 3), fence);
        c.p.fillRect(QRectF(566, 206, 8, 58), fence);
        c.p.fillRect(QRectF(620, 206, 8, 58), fence);
        c.p.drawPath(poly({{564, 206}, {570, 198}, {576, 206}}));
        c.p.drawPath(poly({{618, 206}, {624, 198}, {630, 206}}));
        c.p.fillRect(QRectF(566, 206, 62, 4), fence);
        c.p.setPen(QPen(fence, 3));
        c.p.setBrush(Qt::NoBrush);
        c.p.drawRect(QRectF(576, 220, 42, 40));
        for (double x = 586; x < 612; x += 10)
            c.p.drawLine(QPointF(x, 220), QPointF(x, 260));
        c.p.drawLine(QPointF(576, 260), QPointF(618, 220));
        c.p.setPen(Qt::NoPen);
        c.p.fillRect(QRectF(610, 238, 18, 4), QColor(70, 68, 70));
        c.p.setBrush(QColor(26, 30, 26));
        c.p.drawEllipse(QRectF(60, 254, 480, 110));
        church(c, 300, 284, 1.42, QColor(200, 200, 206), 9, true);
        deadTree(c, 60, 296, 190, QColor(8, 8, 10));
    };
    // The well: a low orange moon rising behind the village, the yard, the
    // well with its plank roof and the rope going down.
    m["well"] = [](Ctx& c) {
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
    };
    m["attic"] = [](Ctx& c) {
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
    };
    // The tavern: the hearth's embers, laid tables with no one at them, the
    // note on the counter, the cellar hatch in the floor before it, bolted, and
    // the back door open on the yard with the well.
    m["tavern"] = [](Ctx& c) {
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
    };
    // Inside the church: the golden icon screen, the one candle, and the
    // priest's ghost holding out the cross.
    m["nave"] = [](Ctx& c) {
        c.p.fillRect(0, 0, W, H, QColor(14, 12, 14));
        for (int i = 0; i < 5; ++i)
            arch(c, QRectF(30 + i * 140, 50, 90, 250), QColor(26, 22, 24));
        c.p.fillRect(QRectF(250, 50, 260, 180), QColor(70, 54, 20));
        for (int i = 0; i < 4; ++i)
            for (int k = 0; k < 2; ++k) {
                const QRectF icon(264 + i * 62, 66 + k * 80, 44, 64);
                c.p.fillRect(icon, QColor(120, 92, 36).darker(c.ri(100, 150)));
                c.p.setBrush(QColor(150, 120, 50, 120));
                c.p.drawEllipse(QPointF(icon.center().x(), icon.top() + 16), 9, 9);
            }
        arch(c, QRectF(356, 150, 48, 82), QColor(40, 30, 14));
        floorBand(c, 236, QColor(40, 34, 30));
        candle(c, 380, 250, 30);
        glow(c, QPointF(160, 170), 110, QColor(200, 220, 255, 70));
        priest(c, 150, 276, 200, QColor(190, 204, 226, 150), QColor(230, 200, 120));
    };
    // The herbalist's hut from its threshold: the low room, the whitewashed
    // stove with the fire in its mouth and, on the shelf above it, the flasks
    // sealed with wax, their water faintly glowing; the old woman in the low
    // doorway, the forest night behind her, holding a flask out.
    m["hut"] = [](Ctx& c) {
        woodWall(c, QRectF(0, 0, W, 232), QColor(66, 46, 28));
        floorBand(c, 232, QColor(54, 38, 22));
        c.p.fillRect(QRectF(0, 0, W, 22), QColor(34, 22, 14));   // the low ceiling beam
        // The stove, with its fire.
        c.p.fillRect(QRectF(60, 128, 230, 116), QColor(164, 154, 140));
        c.p.fillRect(QRectF(52, 122, 246, 10), QColor(146, 136, 124));
        c.p.fillRect(QRectF(200, 22, 50, 100), QColor(154, 144, 132));   // the chimney
        arch(c, QRectF(110, 170, 86, 66), QColor(20, 10, 6));
        glow(c, QPointF(153, 224), 90, QColor(255, 110, 30, 150));
        glow(c, QPointF(153, 228), 28, QColor(255, 180, 70, 230));
        // The shelf above the stove and the row of sealed flasks on it.
        c.p.fillRect(QRectF(40, 100, 150, 7), QColor(50, 32, 18));
        c.p.fillRect(QRectF(52, 107, 5, 12), QColor(40, 26, 14));
        c.p.fillRect(QRectF(172, 107, 5, 12), QColor(40, 26, 14));
        for (int i = 0; i < 6; ++i) {
            const double x = 56 + i * 24, r = 8 + (i % 2) * 1.5;
            glow(c, QPointF(x, 100 - r), r * 2.4, QColor(170, 220, 170, 40));
            c.p.setBrush(QColor(150, 176, 150, 200));
            c.p.drawEllipse(QPointF(x, 100 - r), r, r);
            c.p.fillRect(QRectF(x - 3, 100 - 2 * r - 10, 6, 12), QColor(150, 176, 150, 200));
            c.p.setBrush(QColor(196, 226, 190, 150));   // the murky water, lit a little
            c.p.drawChord(QRectF(x - r, 100 - 2 * r, 2 * r, 2 * r), 200 * 16, 140 * 16);
            c.p.setBrush(QColor(150, 26, 22));   // the wax over the stopper
            c.p.drawRoundedRect(QRectF(x - 4.5, 100 - 2 * r - 14, 9, 6), 2, 2);
            c.p.drawPath(poly({{x - 3.5, 100 - 2 * r - 9}, {x - 1.5, 100 - 2 * r - 9}, {x - 2.5, 100 - 2 * r - 4}}));
        }
        // The low doorway, the night forest outside.
        const QRectF doorway(470, 92, 150, 160);
        c.p.fillRect(doorway.adjusted(-14, -14, 14, 0), QColor(36, 24, 14));
        art::sky(c.p, doorway, QColor(30, 42, 64), QColor(62, 76, 96), QColor(96, 108, 120));
        c.p.save();
        c.p.setClipRect(doorway);
        for (int i = 0; i < 5; ++i)
            firTree(c, c.r(doorway.left(), doorway.right()), 240, c.r(60, 100), QColor(30, 40, 44));
        c.p.fillRect(QRectF(doorway.left(), 236, doorway.width(), 20), QColor(34, 40, 40));
        c.p.restore();
        c.p.fillRect(QRectF(456, 250, 178, 8), QColor(46, 30, 18));   // the threshold
        glow(c, QPointF(520, 190), 90, QColor(255, 140, 60, 40));
        herbalist(c, 548, 256, 156, QColor(24, 16, 14));
        // The flask in her hands.
        const QPointF hand(548 - 0.25 * 156, 256 - 0.5 * 156);
        glow(c, hand + QPointF(-4, -2), 22, QColor(180, 230, 180, 90));
        c.p.setBrush(QColor(160, 190, 160, 220));
        c.p.drawEllipse(hand + QPointF(-5, 2), 7, 7);
        c.p.fillRect(QRectF(hand.x() - 7.5, hand.y() - 12, 5, 8), QColor(160, 190, 160, 220));
        c.p.setBrush(QColor(150, 26, 22));
        c.p.drawRoundedRect(QRectF(hand.x() - 9, hand.y() - 15, 8, 5), 2, 2);
        candle(c, 380, 232, 20);
    };
    // The herbalist at her stove: a whitewashed stove with the fire's mouth,
    // herbs drying overhead, the old woman bent towards the fire.
    m["hutinside"] = [](Ctx& c) {
        woodWall(c, QRectF(0, 0, W, 220), QColor(60, 42, 26));
        c.p.fillRect(QRectF(440, 60, 210, 180), QColor(160, 150, 136));
        c.p.fillRect(QRectF(470, 30, 60, 40), QColor(150, 140, 128));
        c.p.fillRect(QRectF(432, 140, 226, 10), QColor(140, 130, 118));
        arch(c, QRectF(480, 160, 90, 70), QColor(20, 10, 6));
        glow(c, QPointF(525, 210), 100, QColor(255, 110, 30, 150));
        glow(c, QPointF(525, 215), 30, QColor(255, 180, 70, 230));
        floorBand(c, 220, QColor(50, 36, 22));
        for (int i = 0; i < 9; ++i) {
            const double x = 30 + i * 42, len = c.r(30, 60);
            c.p.setPen(QPen(QColor(60, 40, 24), 2));
            c.p.drawLine(QPointF(x, 0), QPointF(x, 12));
            c.p.setPen(Qt::NoPen);
            c.p.setBrush(QColor::fromHsv(c.ri(60, 110), 110, c.ri(70, 110)));
            c.p.drawPath(poly({{x - 3, 12}, {x + 3, 12}, {x + 9, 12 + len}, {x - 9, 12 + len}}));
        }
        c.p.fillRect(QRectF(110, 190, 150, 10), QColor(44, 30, 18));
        c.p.fillRect(QRectF(120, 200, 8, 56), QColor(34, 22, 12));
        c.p.fillRect(QRectF(242, 200, 8, 56), QColor(34, 22, 12));
        candle(c, 160, 190, 20);
        c.p.fillRect(QRectF(200, 170, 16, 20), QColor(120, 140, 120));
        glow(c, QPointF(400, 200), 80, QColor(255, 140, 60, 50));
        herbalist(c, 380, 272, 180, QColor(22, 14, 12), true);
    };
    // The swamp: the moon veiled by the mist high over black water, its
    // light streaked on the water, dead trees and the blue lights; near the
    // edge a pole with a child's faded ribbon.
    m["swamp"] = [](Ctx& c) {
        sky(c, QColor(8, 12, 16), QColor(30, 38, 44), QColor(56, 64, 66), 30, 0.4);
        art::moon(c.p, QPointF(352, 58), 16, 4.0);
        clouds(c, QRectF(200, 40, 300, 40), 7, QColor(150, 160, 160, 110));
        hills(c, 172, 6, QColor(14, 20, 18), 7);
        c.p.fillRect(QRectF(0, 186, W, 110), QColor(8, 12, 14));
        for (int i = 0; i < 14; ++i) {
            const double y = c.r(192, 290);
            c.p.fillRect(QRectF(352 - c.r(4, 30), y, c.r(8, 60), 1.5), QColor(200, 210, 200, 90));
        }
        for (int i = 0; i < 40; ++i)
            c.p.fillRect(QRectF(c.r(0, W), c.r(195, 296), c.r(20, 80), 1), QColor(80, 90, 90, 90));
        c.p.setBrush(QColor(14, 20, 14));
        for (int i = 0; i < 7; ++i)
            c.p.drawEllipse(QPointF(c.r(20, 680), c.r(210, 290)), c.r(14, 30), c.r(4, 7));
        for (int i = 0; i < 4; ++i)
            deadTree(c, i < 2 ? c.r(20, 200) : c.r(500, 690), c.r(210, 280), c.r(90, 140), QColor(10, 12, 10));
        for (int i = 0; i < 6; ++i)
            glow(c, QPointF(c.r(200, 650), c.r(150, 230)), c.r(8, 16), QColor(120, 190, 255, 220));
        art::fog(c.p, QRectF(0, 170, W, 60), QColor(150, 170, 170, 90), c.seed());
        // At the water's edge a leaning pole with a child's ribbon, faded pale.
        c.p.setBrush(QColor(18, 22, 16));
        c.p.drawEllipse(QRectF(60, 268, 150, 40));
        c.p.setPen(QPen(QColor(84, 76, 64), 5, Qt::SolidLine, Qt::RoundCap));
        c.p.drawLine(QPointF(128, 286), QPointF(148, 126));
        c.p.setPen(Qt::NoPen);
        c.p.setBrush(QColor(188, 166, 172));
        c.p.drawEllipse(QPointF(146, 142), 5, 3.5);
        QPainterPath ribbon;
        ribbon.moveTo(147, 140);
        ribbon.cubicTo(168, 146, 170, 164, 190, 170);
        ribbon.lineTo(188, 176);
        ribbon.cubicTo(166, 170, 162, 154, 146, 146);
        ribbon.closeSubpath();
        ribbon.moveTo(145, 144);
        ribbon.cubicTo(152, 160, 146, 176, 156, 196);
        ribbon.lineTo(150, 197);
        ribbon.cubicTo(140, 178, 146, 162, 142, 146);
        ribbon.closeSubpath();
        c.p.drawPath(ribbon);
    };
    // The graveyard: a thin crescent high up, the crooked crosses and dug
    // graves, the keepers' crypt with its grate open and frost on the steps,
    // and the gap in the fence behind it with the forest beyond.
    m["graveyard"] = [](Ctx& c) {
        sky(c, QColor(6, 8, 22), QColor(24, 26, 50), QColor(50, 52, 72), 170);
        art::phasedMoon(c.p, QPointF(300, 40), 17, 0.22, 35);
        for (int i = 0; i < 14; ++i)
            firTree(c, c.r(420, W), 214, c.r(60, 100), QColor(12, 16, 16));
        hills(c, 220, 12, QColor(20, 24, 22), 4);
        c.p.setPen(QPen(QColor(10, 10, 10), 3));
        for (int x = 0; x < W; x += 14)
            if (x < 600 || x > 650)
                c.p.drawLine(QPointF(x, 208), QPointF(x, 232));
        c.p.drawLine(QPointF(0, 214), QPointF(600, 214));
        c.p.drawLine(QPointF(650, 214), QPointF(W, 214));
        c.p.setPen(Qt::NoPen);
        // The crypt.
        c.p.setBrush(QColor(52, 52, 58));
        c.p.drawRect(QRectF(470, 150, 120, 82));
        c.p.drawPath(poly({{460, 150}, {530, 112}, {600, 150}}));
        c.p.setBrush(QColor(6, 6, 8));
        c.p.drawRect(QRectF(512, 178, 36, 54));
        c.p.setPen(QPen(QColor(30, 30, 34), 2));
        for (int i = 0; i < 4; ++i)
            c.p.drawLine(QPointF(494 + i * 6, 180 + i), QPointF(494 + i * 6, 232));
        c.p.setPen(Qt::NoPen);
        for (int i = 0; i < 3; ++i)
            c.p.fillRect(QRectF(506 - i * 6, 232 + i * 6, 48 + i * 12, 6), QColor(190, 210, 230).darker(100 + i * 20));
        for (int i = 0; i < 5; ++i) {
            c.p.setBrush(QColor(28, 24, 20));
            c.p.drawEllipse(QPointF(c.r(40, 430), c.r(250, 290)), c.r(16, 26), c.r(4, 6));
        }
        for (int i = 0; i < 16; ++i)
            cross(c, c.r(0, 440), c.r(232, 296), c.r(30, 66), QColor(66, 66, 72).darker(c.ri(100, 190)), c.r(-20, 20));
        art::fog(c.p, QRectF(0, 250, W, 40), QColor(170, 180, 190, 60), c.seed());
    };
    // The crypt: a low vault over stone coffins, one lid pushed aside, frost on
    // the walls, the bride in her torn dress coming with her arms out.
    m["crypt"] = [](Ctx& c) {
        stoneWall(c, QRectF(0, 0, W, 236), QColor(54, 56, 62));
        c.p.setBrush(QColor(20, 20, 24));
        QPainterPath vault;
        vault.moveTo(0, 0);
        vault.lineTo(W, 0);
        vault.lineTo(W, 60);
        vault.cubicTo(560, 10, 140, 10, 0, 60);
        vault.closeSubpath();
        c.p.drawPath(vault);
        arch(c, QRectF(300, 100, 110, 140), QColor(8, 8, 12));
        floorBand(c, 236, QColor(44, 44, 50));
        coffin(c, 30, 286, 190, 50, QColor(76, 76, 82));
        coffin(c, 500, 290, 180, 46, QColor(70, 70, 76));
        c.p.setBrush(QColor(86, 86, 94));
        c.p.drawPath(poly({{470, 240}, {640, 226}, {660, 238}, {488, 254}}));   // the lid, pushed aside
        glow(c, QPointF(352, 150), 130, QColor(200, 230, 255, 70));
        bride(c, 352, 276, 220, QColor(220, 230, 240, 170));
        for (int i = 0; i < 90; ++i)
            c.p.fillRect(QRectF(c.r(0, W), c.r(0, 236), 2, 2), QColor(220, 240, 255, 120));
    };
    // The crypt's lower level: the last keeper's skeleton in its niche holding
    // the key out, a candle, the low mouth of the passage to the castle.
    m["cryptdeep"] = [](Ctx& c) {
        stoneWall(c, QRectF(0, 0, W, 240), QColor(46, 46, 50));
        arch(c, QRectF(250, 60, 150, 180), QColor(14, 12, 12));
        // Beyond the niche the narrow passage opens, low and black.
        arch(c, QRectF(560, 150, 56, 92), QColor(22, 20, 22));
        arch(c, QRectF(566, 158, 44, 84), QColor(6, 6, 8));
        floorBand(c, 240, QColor(36, 36, 40));
        // The keeper sits on the ledge of his niche, his right arm held out
        // towards the passage with the key hanging from the bony fingers.
        const QColor bone(206, 200, 182);
        c.p.fillRect(QRectF(250, 196, 150, 12), QColor(54, 54, 60));   // the ledge
        c.p.setBrush(bone);
        c.p.drawEllipse(QPointF(318, 112), 15, 18);
        c.p.drawRoundedRect(QRectF(309, 120, 18, 12), 4, 4);   // the jaw
        c.p.setBrush(QColor(14, 12, 12));
        c.p.drawEllipse(QPointF(312, 110), 4, 5);
        c.p.drawEllipse(QPointF(324, 110), 4, 5);
        c.p.drawPath(poly({{318, 116}, {315.5, 121}, {320.5, 121}}));
        c.p.setPen(QPen(bone, 4, Qt::SolidLine, Qt::RoundCap));
        c.p.drawLine(QPointF(318, 132), QPointF(316, 194));   // the spine
        for (int i = 0; i < 5; ++i)
            c.p.drawArc(QRectF(300 + i * 0.5, 140 + i * 9, 36 - i, 14), 20 * 16, 140 * 16);
        c.p.drawLine(QPointF(300, 140), QPointF(336, 140));   // the shoulders
        c.p.drawEllipse(QRectF(302, 184, 28, 12));              // the pelvis
        c.p.drawLine(QPointF(322, 194), QPointF(372, 198));   // the thighs out over the ledge
        c.p.drawLine(QPointF(310, 194), QPointF(362, 204));
        c.p.drawLine(QPointF(372, 198), QPointF(376, 246));   // the shins hanging down
        c.p.drawLine(QPointF(362, 204), QPointF(360, 248));
        c.p.drawLine(QPointF(300, 140), QPointF(294, 178));   // the left arm in the lap
        c.p.drawLine(QPointF(294, 178), QPointF(318, 192));
        c.p.drawLine(QPointF(336, 140), QPointF(392, 150));   // the right arm held out
        c.p.drawLine(QPointF(392, 150), QPointF(450, 146));
        c.p.setPen(QPen(bone, 2, Qt::SolidLine, Qt::RoundCap));
        for (int f = 0; f < 4; ++f)
            c.p.drawLine(QPointF(452, 146), QPointF(462 + f * 1.5, 142 + f * 4));
        c.p.setPen(Qt::NoPen);
        // The heavy forged key with the count's arms on its bow.
        glow(c, QPointF(462, 168), 44, QColor(200, 220, 255, 70));
        const QColor iron(104, 104, 116);
        c.p.setBrush(iron);
        c.p.drawEllipse(QPointF(462, 156), 9, 9);
        c.p.fillRect(QRectF(459, 164, 6, 40), iron);
        c.p.fillRect(QRectF(465, 190, 10, 6), iron);
        c.p.fillRect(QRectF(465, 199, 7, 5), iron);
        c.p.setBrush(QColor(150, 30, 30));
        c.p.drawPath(poly({{457, 151}, {467, 151}, {467, 158}, {462, 162}, {457, 158}}));
        candle(c, 120, 250, 24);
    };
    // The underground passage: low and wide, so one walks it bent; rough stone,
    // scratches on the walls, water dripping, rats, the way climbing ahead.
    m["tunnel"] = [](Ctx& c) {
        // The passage in perspective: near edges at the picture's edges, the far
        // end a low, wide hole a little above the middle where the way climbs.
        const QRectF nearR(-20, -10, W + 40, H + 20), farR(310, 112, 92, 38);
        auto at = [&](double s) {   // s = 1 near, 0 far
            return QRectF(farR.left() + (nearR.left() - farR.left()) * s, farR.top() + (nearR.top() - farR.top()) * s,
                          farR.width() + (nearR.width() - farR.width()) * s,
                          farR.height() + (nearR.height() - farR.height()) * s);
        };
        c.p.setPen(Qt::NoPen);
        const QPointF n0 = nearR.topLeft(), n1 = nearR.topRight(), n2 = nearR.bottomRight(), n3 = nearR.bottomLeft();
        const QPointF f0 = farR.topLeft(), f1 = farR.topRight(), f2 = farR.bottomRight(), f3 = farR.bottomLeft();
        c.p.setBrush(QColor(44, 38, 32));
        c.p.drawPath(poly({n0, n1, f1, f0}));   // the vault overhead
        c.p.setBrush(QColor(62, 52, 42));
        c.p.drawPath(poly({n0, f0, f3, n3}));   // left wall
        c.p.drawPath(poly({n1, f1, f2, n2}));   // right wall
        c.p.setBrush(QColor(40, 36, 32));
        c.p.drawPath(poly({n3, n2, f2, f3}));   // the floor, wet
        for (const QPainterPath& face : {poly({n0, f0, f3, n3}), poly({n1, f1, f2, n2}), poly({n0, n1, f1, f0})}) {
            c.p.save();
            c.p.setClipPath(face);
            stones(c, 90, face.boundingRect(), QColor(54, 46, 38), 8, 26);
            c.p.restore();
        }
        // Rough courses of stone: lines running to the far end, and joints
        // across them that crowd together with distance.
        c.p.setPen(QPen(QColor(22, 18, 14), 2));
        for (int k = 1; k < 5; ++k) {
            const double t = k / 5.0;
            c.p.drawLine(n0 + (n3 - n0) * t, f0 + (f3 - f0) * t);
            c.p.drawLine(n1 + (n2 - n1) * t, f1 + (f2 - f1) * t);
        }
        for (int k = 1; k < 8; ++k) {
            const double t = k / 8.0;
            c.p.drawLine(n0 + (n1 - n0) * t, f0 + (f1 - f0) * t);
            c.p.drawLine(n3 + (n2 - n3) * t, f3 + (f2 - f3) * t);
        }
        for (int i = 1; i < 12; ++i) {
            const double s = std::pow(0.74, i);
            const QRectF r = at(s);
            c.p.setPen(QPen(QColor(22, 18, 14), std::max(0.8, 2.5 * s)));
            c.p.drawLine(r.topLeft(), r.bottomLeft());
            c.p.drawLine(r.topRight(), r.bottomRight());
            c.p.drawLine(r.topLeft(), r.topRight());
            c.p.drawLine(r.bottomLeft(), r.bottomRight());
        }
        c.p.setPen(Qt::NoPen);
        // Darkness gathering towards the far end, and the black hole of it.
        QRadialGradient dark(farR.center(), 300);
        dark.setColorAt(0, QColor(0, 0, 0, 235));
        dark.setColorAt(0.35, QColor(0, 0, 0, 150));
        dark.setColorAt(1, QColor(0, 0, 0, 0));
        c.p.setBrush(dark);
        c.p.drawRect(QRectF(0, 0, W, H));
        c.p.setBrush(QColor(4, 4, 4));
        c.p.drawRoundedRect(farR, 10, 8);
        // Light from the lamp in your hand, low on the left.
        glow(c, QPointF(120, 250), 260, QColor(255, 170, 80, 70));
        // The rock just overhead: the vault comes down so low that you stoop.
        QPainterPath lintel;
        lintel.moveTo(-10, -10);
        lintel.lineTo(W + 10, -10);
        lintel.lineTo(W + 10, 70);
        for (int i = 20; i >= 0; --i)
            lintel.lineTo(i * W / 20.0 + c.r(-8, 8), 40 + 26 * std::pow((i - 10) / 10.0, 2) + c.r(-7, 7));
        lintel.closeSubpath();
        c.p.setPen(Qt::NoPen);
        c.p.setBrush(QColor(34, 28, 24));
        c.p.drawPath(lintel);
        c.p.save();
        c.p.setClipPath(lintel);
        stones(c, 60, QRectF(0, 0, W, 90), QColor(40, 34, 28), 14, 30);
        c.p.restore();
        c.p.setPen(QPen(QColor(150, 110, 70, 120), 1.5));
        c.p.setBrush(Qt::NoBrush);
        c.p.drawPath(lintel);
        c.p.setPen(Qt::NoPen);
        // Scratches on the left wall, as if by fingernails.
        c.p.setPen(QPen(QColor(150, 130, 110, 160), 1.5));
        for (int k = 0; k < 2; ++k)
            for (int i = 0; i < 4; ++i)
                c.p.drawLine(QPointF(90 + k * 70 + i * 6, 150 + k * 10), QPointF(100 + k * 70 + i * 6, 200 + k * 8));
        // Drops falling from the vault.
        c.p.setPen(Qt::NoPen);
        for (int i = 0; i < 10; ++i) {
            const QPointF d(c.r(160, 560), c.r(60, 200));
            c.p.setBrush(QColor(170, 200, 220, 170));
            c.p.drawEllipse(d, 1.3, 2.4);
            c.p.fillRect(QRectF(d.x() - 0.4, d.y() - 9, 0.8, 7), QColor(170, 200, 220, 70));
        }
        // Rats running on the floor.
        for (int i = 0; i < 3; ++i) {
            const double x = c.r(110, 330), y = c.r(250, 280);
            c.p.setBrush(QColor(24, 20, 18));
            c.p.drawEllipse(QRectF(x, y, 24, 10));
            c.p.drawEllipse(QRectF(x + 20, y + 1, 9, 7));
            c.p.setPen(QPen(QColor(24, 20, 18), 1.2));
            c.p.drawLine(QPointF(x + 1, y + 6), QPointF(x - 18, y + 10));
            c.p.setPen(Qt::NoPen);
        }
    };
    m["grate"] = [](Ctx& c) {
        stoneWall(c, QRectF(0, 0, W, H), QColor(44, 40, 36));
        arch(c, QRectF(170, 20, 360, 290), QColor(20, 14, 10));
        glow(c, QPointF(352, 120), 150, QColor(255, 140, 50, 110));
        for (int i = 0; i < 6; ++i)
            c.p.fillRect(QRectF(240 + i * 20, 230 - i * 24, 230 - i * 40, 10), QColor(70, 50, 36));
        bars(c, QRectF(190, 30, 325, 270), QColor(50, 34, 28));
        c.p.setBrush(QColor(60, 50, 40));
        c.p.drawRect(QRectF(338, 170, 30, 34));
    };
    m["cellar"] = [](Ctx& c) {
        stoneWall(c, QRectF(0, 0, W, 220), QColor(50, 44, 40));
        floorBand(c, 220, QColor(44, 36, 30));
        for (int i = 0; i < 5; ++i)
            barrel(c, 30 + i * 95, 260, 80, 100);
        glow(c, QPointF(600, 80), 90, QColor(255, 140, 50, 150));
        c.p.fillRect(QRectF(596, 80, 8, 40), QColor(40, 26, 14));
        c.p.setPen(QPen(QColor(80, 80, 86), 3, Qt::DotLine));
        for (int i = 0; i < 4; ++i)
            c.p.drawLine(QPointF(520 + i * 40, 30), QPointF(515 + i * 40, 150));
        c.p.setPen(Qt::NoPen);
        c.p.setBrush(QColor(70, 20, 16, 150));
        c.p.drawEllipse(QRectF(300, 265, 120, 18));
    };
    // The castle gate: iron-bound oak leaves, the stone wolf with the moon in
    // its jaws over them, the frosted keyhole, and wolves sitting in the dark.
    m["gate"] = [](Ctx& c) {
        sky(c, QColor(8, 10, 24), QColor(24, 24, 44), QColor(40, 36, 56), 90, 0.3);
        stoneWall(c, QRectF(0, 26, W, 270), QColor(62, 62, 68));
        for (int x = 0; x < W; x += 44)
            c.p.fillRect(QRectF(x, 8, 26, 20), QColor(44, 44, 50));
        arch(c, QRectF(210, 96, 280, 260), QColor(12, 10, 10));
        c.p.fillRect(QRectF(224, 162, 124, 140), QColor(58, 38, 22));
        c.p.fillRect(QRectF(352, 162, 124, 140), QColor(54, 36, 20));
        for (int y = 180; y < 296; y += 36)
            c.p.fillRect(QRectF(224, y, 252, 7), QColor(30, 30, 34));
        c.p.setBrush(QColor(190, 214, 236));
        glow(c, QPointF(358, 236), 16, QColor(200, 230, 255, 120));
        c.p.drawEllipse(QRectF(352, 226, 12, 18));
        c.p.setBrush(QColor(10, 10, 12));
        c.p.drawEllipse(QRectF(355, 230, 6, 7));
        // The stone wolf on its ledge, the moon in its jaws.
        c.p.fillRect(QRectF(290, 84, 124, 10), QColor(86, 86, 92));
        wolf(c, 318, 84, 74, QColor(100, 100, 108), false, QColor(0, 0, 0, 0));
        c.p.setBrush(QColor(170, 168, 150));
        c.p.drawEllipse(QPointF(318 + 0.68 * 74, 84 - 0.69 * 74), 8, 8);
        wolf(c, 64, 300, 110, QColor(8, 8, 10), false);
        wolf(c, 640, 300, 120, QColor(6, 6, 8), true);
        wolf(c, 150, 300, 60, QColor(12, 12, 14), false);
    };
    // The courtyard: the great hall's face with its cold blue windows; high
    // above, the covered gallery between two towers with a shadow passing its
    // windows; the gate on the left barred with a beam as thick as a log; the
    // dry fountain on the black flags, the stair up to the wall on the right.
    m["courtyard"] = [](Ctx& c) {
        sky(c, QColor(6, 8, 22), QColor(20, 24, 46), QColor(40, 44, 70), 130, 0.5);
        art::phasedMoon(c.p, QPointF(660, 48), 18, 0.5, -160);
        c.p.setPen(Qt::NoPen);
        const QColor stone(34, 34, 42);
        c.p.setBrush(stone);
        c.p.drawRect(QRectF(100, 80, 520, 150));
        for (double x = 100; x < 620; x += 22)
            c.p.drawRect(QRectF(x, 68, 13, 14));
        c.p.drawRect(QRectF(160, -2, 70, 232));   // the library's tower
        c.p.drawRect(QRectF(556, -2, 56, 232));   // the throne room's tower
        // The gallery across between them, roofed, its windows dimly lit.
        c.p.setBrush(stone.darker(115));
        c.p.drawRect(QRectF(230, 20, 326, 28));
        c.p.drawPath(poly({{226, 22}, {560, 22}, {552, 8}, {234, 8}}));
        c.p.fillRect(QRectF(230, 46, 326, 3), stone.darker(160));
        for (int i = 0; i < 8; ++i) {
            const QRectF w(242 + i * 39, 24, 17, 21);
            c.p.setBrush(i == 5 ? QColor(200, 130, 70) : QColor(150, 96, 50));
            c.p.drawPath(archPath(w));
            if (i == 5) {   // someone walking past inside
                c.p.save();
                c.p.setClipPath(archPath(w));
                c.p.setBrush(QColor(12, 8, 10));
                c.p.drawEllipse(QPointF(w.center().x() - 1, w.top() + 8), 3.6, 4.2);
                c.p.drawPath(poly({{w.left() - 3, w.bottom()}, {w.center().x() - 6, w.top() + 12},
                                   {w.center().x() + 5, w.top() + 12}, {w.right() + 3, w.bottom()}}));
                c.p.restore();
            }
        }
        glow(c, QPointF(242 + 5 * 39 + 8, 34), 24, QColor(255, 170, 90, 50));
        // The gate in the near wall, its leaves shut and the great beam across.
        const QColor near(26, 26, 32);
        c.p.setBrush(near);
        c.p.drawRect(QRectF(0, 60, 104, 172));
        for (double x = 0; x < 104; x += 22)
            c.p.drawRect(QRectF(x, 48, 13, 14));
        c.p.save();
        c.p.setClipPath(archPath(QRectF(14, 96, 78, 134)));
        c.p.fillRect(QRectF(14, 96, 78, 134), QColor(42, 30, 20));
        for (double x = 14 + 13; x < 92; x += 13)
            c.p.fillRect(QRectF(x - 1, 96, 2, 134), QColor(26, 18, 12));
        c.p.fillRect(QRectF(52, 96, 2, 134), QColor(14, 10, 8));
        c.p.restore();
        c.p.fillRect(QRectF(4, 158, 12, 24), QColor(70, 70, 76));    // the iron brackets
        c.p.fillRect(QRectF(90, 158, 12, 24), QColor(70, 70, 76));
        QLinearGradient log(0, 160, 0, 182);
        log.setColorAt(0, QColor(110, 80, 50));
        log.setColorAt(0.5, QColor(78, 54, 32));
        log.setColorAt(1, QColor(40, 28, 16));
        c.p.setBrush(log);
        c.p.drawRoundedRect(QRectF(-6, 159, 118, 22), 10, 10);
        c.p.setBrush(QColor(120, 96, 66));
        c.p.drawEllipse(QPointF(110, 170), 5, 11);   // the end of the log
        c.p.setBrush(QColor(90, 68, 44));
        c.p.drawEllipse(QPointF(110, 170), 2.5, 5);
        for (int i = 0; i < 6; ++i) {
            const QRectF w(262 + i * 52, 118, 18, 46);
            glow(c, w.center(), 26, QColor(90, 140, 255, 110));
            c.p.setBrush(QColor(110, 160, 255));
            c.p.drawPath(archPath(w));
        }
        door(c, QRectF(398, 174, 44, 56), QColor(40, 28, 20));
        // Black flags with dry grass between them.
        c.p.fillRect(QRectF(0, 228, W, H - 228), QColor(20, 20, 24));
        c.p.setPen(QPen(QColor(40, 40, 44), 1.5));
        for (int i = -8; i <= 8; ++i)
            c.p.drawLine(QPointF(352 + i * 22, 228), QPointF(352 + i * 90, H));
        for (double y = 236; y < H; y *= 1.06)
            c.p.drawLine(QPointF(0, y), QPointF(W, y));
        c.p.setPen(QPen(QColor(90, 84, 50), 1.2));
        for (int i = 0; i < 40; ++i) {
            const double x = c.r(0, W), y = c.r(236, H);
            c.p.drawLine(QPointF(x, y), QPointF(x + c.r(-3, 3), y - c.r(4, 9)));
        }
        // The stair to the wall.
        c.p.setPen(Qt::NoPen);
        c.p.setBrush(stone.lighter(110));
        c.p.drawPath(poly({{560, 230}, {W, 110}, {W, 230}}));
        for (int i = 0; i < 8; ++i)
            c.p.fillRect(QRectF(570 + i * 17, 222 - i * 15, 17, 3), QColor(60, 60, 68));
        // The dry fountain.
        c.p.setBrush(QColor(70, 70, 76));
        c.p.drawEllipse(QRectF(270, 244, 164, 34));
        c.p.setBrush(QColor(28, 28, 32));
        c.p.drawEllipse(QRectF(282, 246, 140, 22));
        c.p.setBrush(QColor(70, 70, 76));
        c.p.drawRect(QRectF(344, 206, 16, 52));
        c.p.drawEllipse(QRectF(322, 200, 60, 12));
    };
    // The great hall: four portraits of one man in four ages, a fireplace with
    // a cold blue fire, the doors to the library and the chapel, and the tall
    // doors of the throne room, shut.
    m["hall"] = [](Ctx& c) {
        stoneWall(c, QRectF(0, 0, W, 250), QColor(56, 52, 60));
        // The fireplace: chimney breast, mantel, the hearth with its blue fire.
        c.p.fillRect(QRectF(214, 0, 192, 250), QColor(72, 68, 74));
        c.p.fillRect(QRectF(200, 146, 220, 12), QColor(92, 86, 90));
        c.p.fillRect(QRectF(216, 158, 18, 92), QColor(84, 80, 86));
        c.p.fillRect(QRectF(386, 158, 18, 92), QColor(84, 80, 86));
        c.p.fillRect(QRectF(234, 158, 152, 92), QColor(12, 12, 18));
        glow(c, QPointF(310, 236), 110, QColor(80, 140, 255, 150));
        c.p.setBrush(QColor(44, 30, 20));
        c.p.drawRect(QRectF(256, 238, 108, 9));
        c.p.drawRect(QRectF(266, 230, 88, 9));
        for (int i = 0; i < 5; ++i) {
            const double x = 268 + i * 21, fh = c.r(30, 56);
            QPainterPath f;
            f.moveTo(x - 9, 232);
            f.quadTo(x - 8, 232 - fh * 0.6, x + c.r(-3, 3), 232 - fh);
            f.quadTo(x + 8, 232 - fh * 0.5, x + 9, 232);
            f.closeSubpath();
            c.p.setBrush(QColor(120, 180, 255, 200));
            c.p.drawPath(f);
        }
        // Portraits: a wigged lord, a bearded boyar in a tall hat, a knight in
        // a helmet, a courtier in a ruff; the same eyes in all of them.
        const QRectF frames[] = {{26, 26, 68, 88}, {118, 40, 76, 96}, {430, 40, 76, 96}, {522, 26, 64, 84}};
        for (int i = 0; i < 4; ++i) {
            const QRectF f = frames[i];
            const bool oval = i % 2 == 1;
            c.p.setBrush(QColor(130, 98, 36));
            oval ? c.p.drawEllipse(f) : c.p.drawRect(f);
            c.p.setBrush(QColor(40 + i * 8, 26 + i * 4, 30 - i * 3));
            const QRectF in = f.adjusted(6, 6, -6, -6);
            oval ? c.p.drawEllipse(in) : c.p.drawRect(in);
            c.p.save();
            QPainterPath clip;
            oval ? clip.addEllipse(in) : clip.addRect(in);
            c.p.setClipPath(clip);
            const QColor dress = QColor::fromHsv(i * 70, 90, 50), skin(200, 184, 170);
            const double cx = in.center().x(), hy = in.top() + in.height() * 0.42, hr = in.width() * 0.15;
            c.p.setBrush(dress);
            c.p.drawEllipse(QPointF(cx, in.bottom() + in.height() * 0.05), in.width() * 0.48, in.height() * 0.34);
            if (i == 0) {   // long curled wig
                c.p.setBrush(QColor(210, 200, 180));
                for (int k = 0; k < 5; ++k) {
                    c.p.drawEllipse(QPointF(cx - hr * 1.2, hy - hr * 0.6 + k * hr * 0.6), hr * 0.5, hr * 0.4);
                    c.p.drawEllipse(QPointF(cx + hr * 1.2, hy - hr * 0.6 + k * hr * 0.6), hr * 0.5, hr * 0.4);
                }
                c.p.drawEllipse(QPointF(cx, hy - hr * 0.9), hr * 1.2, hr * 0.6);
            }
            if (i == 3) {   // a white ruff under the chin
                c.p.setBrush(QColor(226, 222, 210));
                c.p.drawEllipse(QPointF(cx, hy + hr * 1.25), hr * 1.6, hr * 0.55);
            }
            c.p.setBrush(skin);
            c.p.drawEllipse(QPointF(cx, hy), hr, hr * 1.25);
            if (i == 1) {   // tall fur hat and a long beard
                c.p.setBrush(QColor(104, 80, 58));
                c.p.drawRect(QRectF(cx - hr * 1.1, hy - hr * 2.8, hr * 2.2, hr * 1.8));
                c.p.setBrush(QColor(84, 66, 50));
                c.p.drawPath(poly({{cx - hr * 0.9, hy + hr * 0.4}, {cx + hr * 0.9, hy + hr * 0.4}, {cx, hy + hr * 2.6}}));
            }
            if (i == 2) {   // helmet with a nose guard and a plume
                c.p.setBrush(QColor(120, 124, 130));
                c.p.drawChord(QRectF(cx - hr * 1.15, hy - hr * 1.6, hr * 2.3, hr * 2.4), 0, 180 * 16);
                c.p.drawRect(QRectF(cx - hr * 0.12, hy - hr * 0.5, hr * 0.24, hr * 0.9));
                c.p.setBrush(QColor(160, 30, 30));
                c.p.drawEllipse(QPointF(cx + hr * 0.4, hy - hr * 1.9), hr * 0.3, hr * 0.6);
            }
            if (i == 3) {   // short dark hair
                c.p.setBrush(QColor(30, 22, 20));
                c.p.drawChord(QRectF(cx - hr, hy - hr * 1.25, hr * 2, hr * 1.6), 0, 180 * 16);
            }
            c.p.setBrush(QColor(220, 40, 30));
            c.p.drawEllipse(QPointF(cx - hr * 0.4, hy - hr * 0.1), 1.6, 1.4);
            c.p.drawEllipse(QPointF(cx + hr * 0.4, hy - hr * 0.1), 1.6, 1.4);
            c.p.restore();
        }
        // The doors: the library on the left, the chapel on the right, and the
        // tall double doors of the throne room, shut, a thread of light under them.
        door(c, QRectF(30, 140, 60, 110), QColor(58, 40, 26));
        door(c, QRectF(452, 150, 54, 100), QColor(54, 38, 26));
        door(c, QRectF(594, 76, 98, 174), QColor(70, 30, 26));
        c.p.fillRect(QRectF(641.5, 76, 3, 174), QColor(24, 10, 10));
        c.p.setBrush(QColor(120, 110, 90));
        c.p.drawEllipse(QPointF(594 + 98 * 0.22, 76 + 174 * 0.58), 3, 3);   // the left leaf's handle
        glow(c, QPointF(643, 250), 40, QColor(255, 190, 110, 60));
        c.p.fillRect(QRectF(594, 248, 98, 2), QColor(255, 200, 120, 200));
        floorBand(c, 250, QColor(40, 36, 44));
    };
    // The wall walk: the whole valley below in the first grey of dawn, the
    // forest, the swamp, the dead village with bats over it, the corner tower.
    m["wall"] = [](Ctx& c) {
        sky(c, QColor(10, 12, 30), QColor(50, 40, 70), QColor(130, 84, 90), 60);
        haze(c, 130, 20, 60, QColor(230, 150, 120));
        hills(c, 150, 10, QColor(20, 22, 30), 6);
        for (int i = 0; i < 40; ++i)
            firTree(c, c.r(-10, 230), c.r(160, 176), c.r(18, 34), QColor(12, 16, 18));
        art::village(c.p, 250, 470, 180, 0.45, QColor(40, 38, 46), QColor(20, 20, 26), c.seed());
        glow(c, QPointF(560, 184), 60, QColor(150, 160, 160, 70));
        c.p.setBrush(QColor(60, 66, 70, 120));
        c.p.drawEllipse(QRectF(500, 178, 130, 12));
        for (int i = 0; i < 9; ++i)
            art::bat(c.p, QPointF(c.r(250, 470), c.r(100, 150)), c.r(10, 16), c.r(-1, 1), QColor(8, 8, 12));
        c.p.fillRect(QRectF(0, 230, W, 66), QColor(36, 34, 40));
        for (int x = 0; x < W; x += 60)
            c.p.fillRect(QRectF(x, 200, 36, 32), QColor(40, 38, 44));
        c.p.fillRect(QRectF(620, 40, 83, 256), QColor(30, 28, 34));
    };
    // The library: shelves to the ceiling on both sides; between them the far
    // wall with a tall window, the lectern before it with the open book, and
    // the far door to the gallery, ajar, warm light in the gap.
    m["library"] = [](Ctx& c) {
        stoneWall(c, QRectF(230, 0, 243, 240), QColor(34, 28, 26));
        shelves(c, QRectF(0, 0, 230, 240));
        shelves(c, QRectF(473, 0, 230, 240));
        archWindow(c, QRectF(252, 36, 70, 140), QColor(26, 30, 62), true);
        door(c, QRectF(392, 118, 54, 122), QColor(52, 34, 22), true);
        glow(c, QPointF(440, 200), 50, QColor(255, 190, 110, 50));
        floorBand(c, 240, QColor(44, 30, 22));
        const double lx = 300;
        c.p.fillRect(QRectF(lx - 10, 204, 20, 62), QColor(50, 32, 20));
        c.p.fillRect(QRectF(lx - 26, 262, 52, 8), QColor(44, 28, 18));
        c.p.setBrush(QColor(60, 40, 24));
        c.p.drawPath(poly({{lx - 48, 206}, {lx + 48, 206}, {lx + 40, 188}, {lx - 40, 188}}));
        c.p.setBrush(QColor(230, 220, 190));
        c.p.drawRect(QRectF(lx - 36, 176, 35, 14));
        c.p.drawRect(QRectF(lx + 1, 176, 35, 14));
        c.p.fillRect(QRectF(lx - 30, 180, 24, 2), QColor(170, 20, 20));
        c.p.fillRect(QRectF(lx + 6, 183, 24, 2), QColor(170, 20, 20));
        candle(c, lx + 58, 204, 22);
    };
    m["chapel"] = [](Ctx& c) {
        stoneWall(c, QRectF(0, 0, W, 230), QColor(48, 42, 46));
        archWindow(c, QRectF(320, 20, 64, 110), QColor(40, 20, 30), false);
        c.p.fillRect(QRectF(250, 180, 200, 60), QColor(70, 66, 70));
        cross(c, 352, 50, 80, QColor(20, 18, 18), 180);
        for (int i = 0; i < 5; ++i)
            candle(c, 270 + i * 40, 180, c.r(8, 20), QColor(20, 20, 22));
        floorBand(c, 240, QColor(36, 30, 32));
        c.p.setPen(QPen(QColor(130, 120, 110), 2));
        for (int i = 0; i < 3; ++i)
            c.p.drawLine(QPointF(60, 80 + i * 16), QPointF(200, 80 + i * 16));
        c.p.setPen(Qt::NoPen);
    };
    // The throne room: the count standing before his throne, the harpsichord
    // playing by itself in the corner.
    m["throne"] = [](Ctx& c) {
        stoneWall(c, QRectF(0, 0, W, 240), QColor(50, 30, 36));
        c.p.fillRect(QRectF(250, 0, 204, 240), QColor(80, 12, 18));
        throne(c, 352, 250, 1.0, QColor(20, 14, 14));
        floorBand(c, 250, QColor(60, 16, 20));
        candle(c, 150, 250, 30);
        candle(c, 470, 250, 30);
        glow(c, QPointF(352, 150), 120, QColor(255, 200, 190, 40));
        count(c, 352, 272, 200, CountPose::Standing);
        glow(c, QPointF(600, 190), 90, QColor(255, 180, 90, 50));
        harpsichord(c, 530, 268, 1.15, QColor(72, 44, 26));
    };
    // The count brought to his knees: white steam, his cape spread on the
    // floor, the chains under the throne creeping out.
    m["count"] = [](Ctx& c) {
        stoneWall(c, QRectF(0, 0, W, 240), QColor(50, 30, 36));
        throne(c, 352, 250, 1.0, QColor(20, 14, 14));
        floorBand(c, 250, QColor(60, 16, 20));
        count(c, 352, 280, 250, CountPose::Kneeling);
        for (int i = 0; i < 14; ++i)
            glow(c, QPointF(352 + c.r(-120, 120), c.r(80, 240)), c.r(30, 70), QColor(240, 240, 250, 60));
        c.p.setPen(QPen(QColor(110, 110, 120), 4, Qt::DotLine));
        c.p.drawLine(QPointF(180, 296), QPointF(320, 258));
        c.p.drawLine(QPointF(540, 296), QPointF(390, 258));
        c.p.drawLine(QPointF(352, 296), QPointF(352, 262));
        c.p.setPen(Qt::NoPen);
    };
    // The top of the tower: dawn in the loopholes, the great bell on its beam,
    // cut all over with signs.
    m["tower"] = [](Ctx& c) {
        stoneWall(c, QRectF(0, 0, W, H), QColor(50, 48, 54));
        for (int i = 0; i < 2; ++i) {
            const QRectF slit(100 + i * 460, 80, 40, 120);
            c.p.fillRect(slit, QColor(140, 90, 90));
            c.p.fillRect(QRectF(slit.left(), slit.top() + 80, slit.width(), 40), QColor(230, 150, 100));
        }
        QPainterPath bell;
        bell.moveTo(280, 230);
        bell.cubicTo(290, 150, 300, 60, 352, 60);
        bell.cubicTo(404, 60, 414, 150, 424, 230);
        bell.closeSubpath();
        QLinearGradient g(280, 0, 424, 0);
        g.setColorAt(0, QColor(40, 36, 20));
        g.setColorAt(0.4, QColor(120, 100, 50));
        g.setColorAt(1, QColor(30, 26, 16));
        c.p.setPen(Qt::NoPen);
        c.p.setBrush(g);
        c.p.drawPath(bell);
        c.p.fillRect(QRectF(340, 20, 24, 42), QColor(30, 22, 14));
        c.p.fillRect(QRectF(200, 14, 304, 10), QColor(40, 28, 18));
        // The bell is covered in signs, row under row, cut into the bronze; no
        // rope hangs from it, only the wind sounds it.
        c.p.save();
        c.p.setClipPath(bell);
        c.p.setBrush(Qt::NoBrush);
        for (double y = 92; y < 222; y += 22) {
            c.p.setPen(QPen(QColor(60, 48, 20), 1.2));
            c.p.drawLine(QPointF(270, y - 4), QPointF(434, y - 4));
            for (double x = 280; x < 428; x += 11) {
                QPainterPath sign;
                const double hgt = 11;
                sign.moveTo(x + c.r(0, 6), y + c.r(0, 3));
                for (int k = 0; k < 3; ++k)
                    sign.lineTo(x + c.r(0, 7), y + c.r(0, hgt));
                if (c.ri(0, 2) == 0)
                    sign.addEllipse(QPointF(x + 3.5, y + hgt * 0.5), 2, 2);
                c.p.setPen(QPen(QColor(176, 150, 84, 170), 1.2));
                c.p.drawPath(sign.translated(0.8, 0.8));
                c.p.setPen(QPen(QColor(44, 34, 14), 1.4));
                c.p.drawPath(sign);
            }
        }
        c.p.restore();
        c.p.setPen(Qt::NoPen);
        c.p.setBrush(QColor(70, 58, 28));
        c.p.drawRoundedRect(QRectF(276, 226, 152, 8), 3, 3);   // the lip
    };
    // The tavern cellar from below: the hatch above slammed shut and bolted,
    // light only in its cracks; the ladder up to it; barrels, and out of one,
    // its lid thrown down, something big climbing.
    m["cellartrap"] = [](Ctx& c) {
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
        eyes(c, 559, 99, 3, QColor(160, 255, 120));
    };
    // Death in the throne room: the count upon you, cape spread like wings,
    // hands out; everything lit red.
    m["death"] = [](Ctx& c) {
        stoneWall(c, QRectF(0, 0, W, 250), QColor(46, 16, 18));
        throne(c, 352, 236, 0.6, QColor(16, 8, 8));
        floorBand(c, 236, QColor(70, 8, 12));
        harpsichord(c, 540, 240, 0.6, QColor(30, 12, 10));
        glow(c, QPointF(352, 150), 260, QColor(200, 20, 20, 110));
        count(c, 352, 352, 330, CountPose::Looming, QColor(6, 2, 4));
        c.p.setBrush(QColor(120, 0, 0, 180));
        c.p.drawEllipse(QRectF(150, 270, 400, 30));
    };
    m["welldeath"] = [](Ctx& c) {
        c.p.fillRect(0, 0, W, H, QColor(6, 8, 10));
        c.p.setPen(Qt::NoPen);
        for (int r = 10; r >= 0; --r) {
            const double rad = 30 + r * 30;
            c.p.setBrush(QColor(40, 40, 44).darker(100 + r * 20));
            c.p.drawEllipse(QPointF(352, 110), rad * 1.1, rad);
        }
        c.p.setBrush(QColor(40, 50, 90));
        c.p.drawEllipse(QPointF(352, 110), 33, 30);
        art::moon(c.p, QPointF(360, 104), 8, 2.0);
        for (int i = 0; i < 30; ++i)
            c.p.fillRect(QRectF(c.r(0, W), c.r(240, 296), c.r(20, 80), 1), QColor(90, 110, 130, 120));
    };
    m["swampdeath"] = [](Ctx& c) {
        sky(c, QColor(4, 8, 12), QColor(12, 20, 24), QColor(20, 30, 36), 20);
        c.p.fillRect(QRectF(0, 170, W, 126), QColor(6, 10, 10));
        haze(c, 180, 40, 110, QColor(150, 170, 170));
        for (int i = 0; i < 7; ++i) {
            const QPointF at(200 + i * 50, 120 + 30 * std::sin(i));
            glow(c, at, 28, QColor(140, 200, 255, 200));
            c.p.setBrush(QColor(20, 40, 60));
            c.p.drawEllipse(at + QPointF(-4, -2), 2, 3);
            c.p.drawEllipse(at + QPointF(4, -2), 2, 3);
            c.p.drawEllipse(at + QPointF(0, 6), 3, 2);
        }
    };
    // The fall: the scree pouring down the gorge from the castle wall above,
    // stones still falling, and the wolves sitting down in a ring at the bottom.
    m["cliff"] = [](Ctx& c) {
        sky(c, QColor(8, 10, 26), QColor(26, 28, 50), QColor(40, 40, 60), 80, 0.3);
        art::phasedMoon(c.p, QPointF(380, 26), 9, 0.7, 200, 3.0);
        // The castle wall on the brink, black against the sky.
        c.p.setPen(Qt::NoPen);
        for (double x = 286; x < 446; x += 18)
            c.p.fillRect(QRectF(x, 34, 11, 12), QColor(14, 14, 18));
        c.p.fillRect(QRectF(280, 44, 170, 20), QColor(14, 14, 18));
        // The gorge's sides, their edges caught by the moon.
        auto wobbly = [&c](std::initializer_list<QPointF> pts, double amp) {
            QPainterPath path;
            QPointF prev;
            bool first = true;
            for (const QPointF& q : pts) {
                if (first) {
                    path.moveTo(q);
                } else {
                    for (int k = 1; k <= 6; ++k) {
                        const QPointF m = prev + (q - prev) * (k / 6.0);
                        path.lineTo(k < 6 ? m + QPointF(c.r(-amp, amp), c.r(-amp, amp)) : m);
                    }
                }
                prev = q;
                first = false;
            }
            path.closeSubpath();
            return path;
        };
        const QPainterPath left = wobbly({{0, 0}, {250, 0}, {296, 64}, {262, 150}, {170, H}, {0, H}}, 7);
        const QPainterPath right = wobbly({{W, H}, {560, H}, {470, 150}, {432, 64}, {470, 0}, {W, 0}}, 7);
        for (const QPainterPath& side : {left, right}) {
            c.p.setBrush(QColor(34, 32, 38));
            c.p.drawPath(side);
            c.p.save();
            c.p.setClipPath(side);
            stones(c, 70, side.boundingRect(), QColor(30, 28, 34), 10, 26);
            c.p.restore();
            c.p.setPen(QPen(QColor(90, 96, 120, 140), 1.5));
            c.p.setBrush(Qt::NoBrush);
            c.p.drawPath(side);
            c.p.setPen(Qt::NoPen);
        }
        // The scree pouring from the notch under the wall down to the floor.
        const QPainterPath fan = wobbly({{336, 60}, {396, 60}, {470, 170}, {560, H}, {170, H}, {262, 170}}, 9);
        c.p.setBrush(QColor(46, 44, 48));
        c.p.drawPath(fan);
        c.p.save();
        c.p.setClipPath(fan);
        QLinearGradient shade(0, 60, 0, H);
        shade.setColorAt(0, QColor(0, 0, 0, 0));
        shade.setColorAt(1, QColor(0, 0, 0, 90));
        stones(c, 300, QRectF(160, 56, 410, 250), QColor(58, 56, 60), 2, 8);
        c.p.fillRect(QRectF(160, 56, 410, 250), shade);
        c.p.restore();
        // Stones still falling, with streaks, and dust rising where they land.
        for (int i = 0; i < 14; ++i) {
            const QPointF s(c.r(280, 450), c.r(70, 240));
            const double rr = c.r(3, 8);
            c.p.setPen(QPen(QColor(150, 150, 160, 80), 1.2));
            c.p.drawLine(s - QPointF(c.r(-6, 6), rr * 6), s);
            c.p.setPen(Qt::NoPen);
            c.p.setBrush(QColor(84, 80, 86));
            c.p.drawEllipse(s, rr, rr * 0.8);
        }
        art::fog(c.p, QRectF(180, 240, 360, 40), QColor(140, 136, 130, 80), c.seed());
        floorBand(c, 276, QColor(22, 20, 20));
        // The wolves come out from behind the rocks and sit down in a ring
        // round the foot of the scree: far ones small, near ones large.
        struct Sitter { double x, base, h; bool flip; };
        const Sitter ring[] = {{236, 268, 34, false}, {300, 262, 26, false}, {414, 262, 26, true},
                               {486, 268, 36, true},  {150, 282, 58, false}, {560, 282, 60, true},
                               {36, 296, 96, false},  {664, 296, 100, true}};
        for (const Sitter& s : ring)
            wolf(c, s.x, s.base, s.h, s.h < 50 ? QColor(16, 16, 20) : QColor(8, 8, 10), s.flip);
        // Two boulders half hiding one more, still coming.
        c.p.setBrush(QColor(24, 22, 26));
        c.p.drawEllipse(QRectF(586, 228, 60, 36));
        wolf(c, 596, 262, 40, QColor(14, 14, 18), true);
        c.p.setBrush(QColor(28, 26, 30));
        c.p.drawEllipse(QRectF(566, 244, 54, 26));
    };
    m["dawn"] = [](Ctx& c) {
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
    };
    return m;
}

} // namespace

QStringList pictureMotifs()
{
    QStringList out;
    for (const auto& [name, draw] : motifs())
        out << name;
    return out;
}

QImage drawPicture(const QString& motif, int seed)
{
    const auto all = motifs();
    const auto it = all.find(motif);
    if (it == all.end())
        return {};
    QImage img(W, H, QImage::Format_RGB32);
    img.fill(Qt::black);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        Ctx c{p, std::mt19937(std::uint32_t(seed) * 7919u + 17u)};
        it->second(c);
    }
    std::mt19937 rng(std::uint32_t(seed) + 99u);
    grainAndVignette(img, rng, 5.0);
    return img;
}

} // namespace media
