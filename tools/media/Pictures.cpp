// Scene pictures, drawn with QPainter: night skies, the village, the church, the
// graveyard, the forest and swamp, the castle and its rooms. Every picture is
// seeded by its scene number, so a redraw gives the same bytes.
#include "Media.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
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
};

QColor mix(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

// ---- Sky and land ----------------------------------------------------------------

void sky(Ctx& c, QColor top, QColor bottom, int stars)
{
    QLinearGradient g(0, 0, 0, H);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    c.p.fillRect(0, 0, W, H, g);
    for (int i = 0; i < stars; ++i) {
        const double a = c.r(0.2, 0.9);
        c.p.setPen(QColor::fromRgbF(1, 1, 0.9, a * 0.8));
        c.p.drawPoint(QPointF(c.r(0, W), c.r(0, H * 0.55)));
    }
}

void moon(Ctx& c, double x, double y, double rad, QColor tint = QColor(240, 232, 200))
{
    QRadialGradient glow(x, y, rad * 5);
    glow.setColorAt(0, QColor(tint.red(), tint.green(), tint.blue(), 90));
    glow.setColorAt(1, QColor(0, 0, 0, 0));
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(glow);
    c.p.drawEllipse(QPointF(x, y), rad * 5, rad * 5);
    c.p.setBrush(tint);
    c.p.drawEllipse(QPointF(x, y), rad, rad);
    c.p.setBrush(QColor(0, 0, 0, 28));
    for (int i = 0; i < 5; ++i)
        c.p.drawEllipse(QPointF(x + c.r(-rad * 0.5, rad * 0.5), y + c.r(-rad * 0.5, rad * 0.5)), rad * c.r(0.1, 0.25),
                        rad * c.r(0.1, 0.25));
}

void clouds(Ctx& c, int count, QColor col, double yMax)
{
    c.p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const double x = c.r(-50, W), y = c.r(10, yMax), w = c.r(80, 220), h = c.r(8, 22);
        QRadialGradient g(x + w / 2, y, w / 2);
        g.setColorAt(0, col);
        g.setColorAt(1, QColor(col.red(), col.green(), col.blue(), 0));
        c.p.setBrush(g);
        c.p.drawEllipse(QRectF(x, y - h, w, h * 2));
    }
}

void hills(Ctx& c, double base, double amp, QColor col, double rough = 1)
{
    QPainterPath path(QPointF(0, H));
    const double ph = c.r(0, 6.28), ph2 = c.r(0, 6.28);
    for (int x = 0; x <= W; x += 6) {
        const double y = base - amp * (0.6 * std::sin(x * 0.006 + ph) + 0.4 * std::sin(x * 0.017 + ph2)) +
                         rough * c.r(-1.5, 1.5);
        path.lineTo(x, y);
    }
    path.lineTo(W, H);
    path.closeSubpath();
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(col);
    c.p.drawPath(path);
}

void fog(Ctx& c, double y, double h, int alpha, QColor col = QColor(190, 200, 210))
{
    QLinearGradient g(0, y - h, 0, y + h);
    g.setColorAt(0, QColor(col.red(), col.green(), col.blue(), 0));
    g.setColorAt(0.5, QColor(col.red(), col.green(), col.blue(), alpha));
    g.setColorAt(1, QColor(col.red(), col.green(), col.blue(), 0));
    c.p.fillRect(QRectF(0, y - h, W, 2 * h), g);
}

void window(Ctx& c, QRectF r, bool lit)
{
    c.p.setPen(Qt::NoPen);
    if (lit) {
        QRadialGradient g(r.center(), r.width() * 3);
        g.setColorAt(0, QColor(255, 190, 90, 70));
        g.setColorAt(1, QColor(255, 190, 90, 0));
        c.p.setBrush(g);
        c.p.drawEllipse(r.center(), r.width() * 3, r.width() * 3);
    }
    c.p.setBrush(lit ? QColor(250, 200, 100) : QColor(20, 20, 26));
    c.p.drawRect(r);
}

void house(Ctx& c, double x, double base, double w, double h, QColor col, bool lit)
{
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(col);
    c.p.drawRect(QRectF(x, base - h, w, h));
    QPolygonF roof;
    roof << QPointF(x - w * 0.1, base - h) << QPointF(x + w / 2, base - h - h * 0.7) << QPointF(x + w * 1.1, base - h);
    c.p.setBrush(col.darker(125));
    c.p.drawPolygon(roof);
    c.p.setBrush(col.darker(110));
    c.p.drawRect(QRectF(x + w * 0.65, base - h - h * 0.6, w * 0.12, h * 0.4));
    window(c, QRectF(x + w * 0.2, base - h * 0.65, w * 0.18, h * 0.25), lit);
    if (w > 30)
        window(c, QRectF(x + w * 0.6, base - h * 0.65, w * 0.18, h * 0.25), false);
}

void church(Ctx& c, double x, double base, double s, QColor col)
{
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(col);
    c.p.drawRect(QRectF(x - 45 * s, base - 70 * s, 90 * s, 70 * s));
    c.p.drawRect(QRectF(x - 16 * s, base - 120 * s, 32 * s, 55 * s));
    c.p.drawEllipse(QRectF(x - 20 * s, base - 150 * s, 40 * s, 42 * s));
    c.p.drawRect(QRectF(x - 2 * s, base - 178 * s, 4 * s, 30 * s));
    c.p.drawRect(QRectF(x - 10 * s, base - 170 * s, 20 * s, 3.5 * s));
    c.p.drawRect(QRectF(x - 7 * s, base - 160 * s, 14 * s, 3 * s));
    c.p.setBrush(col.darker(160));
    QPainterPath door;
    door.addRoundedRect(QRectF(x - 12 * s, base - 40 * s, 24 * s, 40 * s), 10 * s, 10 * s);
    c.p.drawPath(door);
    window(c, QRectF(x - 5 * s, base - 105 * s, 10 * s, 20 * s), false);
}

void castle(Ctx& c, double x, double base, double s, QColor col, int litWindows)
{
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(col);
    c.p.drawRect(QRectF(x - 90 * s, base - 60 * s, 180 * s, 60 * s));
    for (double cx = x - 90 * s; cx < x + 90 * s; cx += 12 * s)
        c.p.drawRect(QRectF(cx, base - 68 * s, 7 * s, 8 * s));
    const double towers[][3] = {{-95, 110, 22}, {-35, 150, 26}, {40, 125, 22}, {95, 95, 20}};
    for (const auto& t : towers) {
        const double tx = x + t[0] * s, th = t[1] * s, tw = t[2] * s;
        c.p.setBrush(col);
        c.p.drawRect(QRectF(tx - tw / 2, base - th, tw, th));
        QPolygonF roof;
        roof << QPointF(tx - tw * 0.7, base - th) << QPointF(tx, base - th - tw * 1.6) << QPointF(tx + tw * 0.7, base - th);
        c.p.setBrush(col.darker(120));
        c.p.drawPolygon(roof);
    }
    for (int i = 0; i < litWindows; ++i) {
        const auto& t = towers[c.ri(0, 3)];
        window(c, QRectF(x + t[0] * s - 2 * s, base - c.r(30, t[1] - 10) * s, 4 * s, 7 * s), true);
    }
}

void firTree(Ctx& c, double x, double base, double h, QColor col)
{
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(col);
    const int tiers = 4;
    for (int i = 0; i < tiers; ++i) {
        const double top = base - h + i * h * 0.2, bot = top + h * 0.38, half = h * (0.12 + 0.06 * i);
        QPolygonF t;
        t << QPointF(x, top) << QPointF(x - half, bot) << QPointF(x + half, bot);
        c.p.drawPolygon(t);
    }
    c.p.drawRect(QRectF(x - h * 0.02, base - h * 0.15, h * 0.04, h * 0.15));
}

void deadTree(Ctx& c, double x, double y, double len, double angle, int depth, QColor col)
{
    if (depth == 0 || len < 3)
        return;
    const double x2 = x + len * std::cos(angle), y2 = y - len * std::sin(angle);
    c.p.setPen(QPen(col, std::max(1.0, depth * 1.3), Qt::SolidLine, Qt::RoundCap));
    c.p.drawLine(QPointF(x, y), QPointF(x2, y2));
    deadTree(c, x2, y2, len * c.r(0.6, 0.78), angle + c.r(0.2, 0.6), depth - 1, col);
    deadTree(c, x2, y2, len * c.r(0.6, 0.78), angle - c.r(0.2, 0.6), depth - 1, col);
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
    c.p.setPen(Qt::NoPen);
    QRadialGradient g(x, y, size * 4);
    g.setColorAt(0, QColor(col.red(), col.green(), col.blue(), 60));
    g.setColorAt(1, QColor(0, 0, 0, 0));
    c.p.setBrush(g);
    c.p.drawEllipse(QPointF(x + size, y), size * 4, size * 4);
    c.p.setBrush(col);
    c.p.drawEllipse(QPointF(x, y), size, size * 0.6);
    c.p.drawEllipse(QPointF(x + size * 2.6, y), size, size * 0.6);
}

void glow(Ctx& c, QPointF at, double rad, QColor col)
{
    QRadialGradient g(at, rad);
    g.setColorAt(0, col);
    g.setColorAt(1, QColor(col.red(), col.green(), col.blue(), 0));
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(g);
    c.p.drawEllipse(at, rad, rad);
}

void candle(Ctx& c, double x, double base, double h, QColor wax = QColor(225, 215, 190))
{
    glow(c, QPointF(x, base - h - 6), 60, QColor(255, 180, 80, 80));
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(wax);
    c.p.drawRect(QRectF(x - 3, base - h, 6, h));
    QPainterPath flame;
    flame.moveTo(x, base - h - 13);
    flame.quadTo(x + 5, base - h - 3, x, base - h);
    flame.quadTo(x - 5, base - h - 3, x, base - h - 13);
    c.p.setBrush(QColor(255, 220, 120));
    c.p.drawPath(flame);
}

// A figure in a long robe or dress, seen from the front.
void figure(Ctx& c, double x, double base, double h, QColor col)
{
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(col);
    QPolygonF robe;
    robe << QPointF(x - h * 0.08, base - h * 0.8) << QPointF(x + h * 0.08, base - h * 0.8)
         << QPointF(x + h * 0.2, base) << QPointF(x - h * 0.2, base);
    c.p.drawPolygon(robe);
    c.p.drawEllipse(QPointF(x, base - h * 0.88), h * 0.07, h * 0.09);
    c.p.drawRect(QRectF(x - h * 0.2, base - h * 0.75, h * 0.4, h * 0.05));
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

void arch(Ctx& c, QRectF r, QColor fill)
{
    QPainterPath a;
    a.moveTo(r.left(), r.bottom());
    a.lineTo(r.left(), r.top() + r.width() / 2);
    a.arcTo(QRectF(r.left(), r.top(), r.width(), r.width()), 180, -180);
    a.lineTo(r.right(), r.bottom());
    a.closeSubpath();
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(fill);
    c.p.drawPath(a);
}

void archWindow(Ctx& c, QRectF r, QColor skyCol, bool moonIn)
{
    arch(c, r.adjusted(-5, -5, 5, 5), QColor(20, 18, 20));
    arch(c, r, skyCol);
    if (moonIn)
        moon(c, r.center().x(), r.top() + r.height() * 0.35, r.width() * 0.18);
    c.p.fillRect(QRectF(r.center().x() - 1.5, r.top(), 3, r.height()), QColor(20, 18, 20));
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
}

void shelves(Ctx& c, QRectF r)
{
    c.p.fillRect(r, QColor(40, 26, 18));
    for (double y = r.top() + 6; y < r.bottom() - 10; y += 38) {
        double x = r.left() + 4;
        while (x < r.right() - 10) {
            const double bw = c.r(5, 11), bh = c.r(22, 32);
            c.p.fillRect(QRectF(x, y + 32 - bh, bw, bh),
                         QColor::fromHsv(c.ri(0, 40), c.ri(80, 180), c.ri(40, 110)));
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
}

void throne(Ctx& c, double x, double base, double s, QColor col)
{
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(col);
    c.p.drawRect(QRectF(x - 40 * s, base - 170 * s, 80 * s, 130 * s));
    QPolygonF top;
    top << QPointF(x - 40 * s, base - 170 * s) << QPointF(x, base - 210 * s) << QPointF(x + 40 * s, base - 170 * s);
    c.p.drawPolygon(top);
    c.p.drawRect(QRectF(x - 55 * s, base - 60 * s, 110 * s, 60 * s));
    c.p.setBrush(QColor(120, 16, 20));
    c.p.drawRect(QRectF(x - 30 * s, base - 160 * s, 60 * s, 100 * s));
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

const QColor kNightTop(6, 8, 22), kNightLow(38, 44, 70);

void village(Ctx& c, double base, int count, double scale)
{
    for (int i = 0; i < count; ++i) {
        const double w = c.r(34, 60) * scale, h = c.r(26, 40) * scale;
        house(c, c.r(0, W - w), base + c.r(-4, 4), w, h, QColor(18, 18, 24).lighter(c.ri(100, 140)), c.r(0, 1) < 0.1);
    }
}

std::map<QString, Draw> motifs()
{
    std::map<QString, Draw> m;
    m["fork"] = [](Ctx& c) {
        sky(c, kNightTop, QColor(60, 56, 80), 160);
        moon(c, 560, 60, 26);
        clouds(c, 6, QColor(120, 120, 150, 60), 120);
        hills(c, 150, 30, QColor(20, 22, 34));
        castle(c, 520, 120, 0.5, QColor(12, 12, 18), 3);
        hills(c, 210, 12, QColor(16, 18, 24));
        village(c, 215, 9, 0.5);
        fog(c, 220, 20, 70);
        hills(c, 250, 8, QColor(22, 20, 18));
        QPolygonF road;
        road << QPointF(300, H) << QPointF(400, H) << QPointF(352, 250) << QPointF(340, 250);
        c.p.setBrush(QColor(70, 62, 50));
        c.p.drawPolygon(road);
        c.p.setPen(QPen(QColor(70, 62, 50), 5));
        c.p.drawLine(QPointF(346, 252), QPointF(150, 236));
        c.p.drawLine(QPointF(346, 252), QPointF(560, 232));
        for (int i = 0; i < 7; ++i)
            firTree(c, c.r(0, 160), c.r(250, 300), c.r(60, 120), QColor(6, 10, 8));
        deadTree(c, 640, 296, 60, 1.5, 6, QColor(10, 8, 8));
    };
    m["street"] = [](Ctx& c) {
        sky(c, kNightTop, kNightLow, 120);
        moon(c, 120, 50, 18);
        church(c, 352, 190, 0.6, QColor(150, 150, 160));
        for (int i = 0; i < 4; ++i) {
            const double s = 1.0 + i * 0.5;
            house(c, 250 - i * 80 * s * 0.6 - 40 * s, 200 + i * 25, 45 * s, 36 * s, QColor(28 + i * 4, 26, 30), i == 1);
            house(c, 440 + i * 50 * s * 0.6, 200 + i * 25, 45 * s, 36 * s, QColor(26 + i * 4, 24, 30), false);
        }
        floorBand(c, 270, QColor(60, 56, 48));
        fog(c, 240, 25, 50);
        figure(c, 352, 232, 40, QColor(10, 10, 12, 170));
    };
    m["room"] = [](Ctx& c) {
        woodWall(c, QRectF(0, 0, W, 220), QColor(70, 46, 28));
        archWindow(c, QRectF(520, 40, 70, 110), QColor(30, 36, 70), true);
        floorBand(c, 220, QColor(60, 40, 24));
        c.p.fillRect(QRectF(180, 180, 300, 16), QColor(54, 34, 20));
        c.p.fillRect(QRectF(195, 196, 14, 70), QColor(40, 26, 16));
        c.p.fillRect(QRectF(450, 196, 14, 70), QColor(40, 26, 16));
        c.p.setBrush(QColor(90, 80, 70));
        c.p.drawEllipse(QRectF(240, 170, 50, 14));
        c.p.setPen(QPen(QColor(200, 200, 210), 4));
        c.p.drawLine(QPointF(330, 180), QPointF(400, 174));
        c.p.setPen(QPen(QColor(220, 210, 180), 7));
        c.p.drawLine(QPointF(400, 174), QPointF(430, 171));
        candle(c, 300, 180, 26);
        c.p.fillRect(QRectF(330, 0, 60, 18), QColor(10, 8, 6));
        barrel(c, 60, 270, 70, 90);
    };
    m["cliffroad"] = [](Ctx& c) {
        sky(c, kNightTop, QColor(50, 40, 60), 140);
        moon(c, 120, 60, 22);
        QPolygonF rock;
        rock << QPointF(250, H) << QPointF(330, 110) << QPointF(470, 90) << QPointF(560, 140) << QPointF(703, H);
        c.p.setPen(Qt::NoPen);
        c.p.setBrush(QColor(26, 24, 30));
        c.p.drawPolygon(rock);
        castle(c, 430, 95, 0.45, QColor(10, 10, 14), 4);
        c.p.setPen(QPen(QColor(80, 72, 60), 6));
        QPainterPath road;
        road.moveTo(300, H);
        road.cubicTo(600, 250, 300, 200, 520, 160);
        road.cubicTo(600, 140, 420, 120, 460, 100);
        c.p.setBrush(Qt::NoBrush);
        c.p.drawPath(road);
        hills(c, 270, 10, QColor(14, 14, 18));
        eyes(c, 140, 250, 3, QColor(255, 200, 60));
        eyes(c, 600, 262, 3, QColor(255, 200, 60));
    };
    m["forest"] = [](Ctx& c) {
        sky(c, QColor(4, 8, 10), QColor(24, 34, 36), 30);
        fog(c, 200, 40, 60, QColor(120, 140, 130));
        for (int layer = 0; layer < 3; ++layer)
            for (int i = 0; i < 14; ++i)
                firTree(c, c.r(-20, W + 20), 240 + layer * 25, c.r(150, 260), QColor(8 + layer * 4, 16 + layer * 3, 14).darker(100 + layer * 40));
        glow(c, QPointF(470, 200), 60, QColor(255, 190, 90, 160));
        glow(c, QPointF(470, 200), 12, QColor(255, 230, 150, 255));
        deadTree(c, 120, 296, 80, 1.45, 7, QColor(6, 6, 6));
        c.p.setBrush(QColor(4, 4, 6));
        c.p.drawEllipse(QRectF(150, 108, 22, 14));
        c.p.drawEllipse(QRectF(166, 102, 9, 9));
        QPolygonF beak;
        beak << QPointF(175, 105) << QPointF(184, 108) << QPointF(174, 109);
        c.p.drawPolygon(beak);
    };
    m["church"] = [](Ctx& c) {
        sky(c, kNightTop, kNightLow, 150);
        moon(c, 560, 50, 20);
        hills(c, 250, 6, QColor(20, 24, 20));
        church(c, 352, 262, 1.2, QColor(170, 170, 178));
        c.p.setPen(QPen(QColor(60, 40, 20), 4));
        c.p.drawLine(QPointF(338, 214), QPointF(366, 262));
        c.p.drawLine(QPointF(366, 214), QPointF(338, 262));
        for (int i = 0; i < 9; ++i)
            cross(c, c.r(480, 690), c.r(265, 290), c.r(26, 44), QColor(14, 14, 16), c.r(-14, 14));
        deadTree(c, 130, 296, 70, 1.5, 7, QColor(8, 8, 10));
    };
    m["well"] = [](Ctx& c) {
        sky(c, kNightTop, kNightLow, 100);
        moon(c, 150, 60, 18);
        village(c, 210, 6, 0.7);
        floorBand(c, 215, QColor(40, 38, 30));
        c.p.setBrush(QColor(70, 66, 60));
        c.p.drawRect(QRectF(290, 200, 130, 60));
        c.p.setBrush(QColor(10, 10, 12));
        c.p.drawEllipse(QRectF(290, 190, 130, 22));
        c.p.fillRect(QRectF(298, 110, 8, 92), QColor(40, 28, 18));
        c.p.fillRect(QRectF(404, 110, 8, 92), QColor(40, 28, 18));
        QPolygonF roof;
        roof << QPointF(270, 118) << QPointF(355, 80) << QPointF(440, 118);
        c.p.setBrush(QColor(44, 30, 20));
        c.p.drawPolygon(roof);
        c.p.setPen(QPen(QColor(150, 130, 100), 2));
        c.p.drawLine(QPointF(355, 120), QPointF(355, 200));
    };
    m["attic"] = [](Ctx& c) {
        c.p.fillRect(0, 0, W, H, QColor(14, 10, 8));
        for (int i = 0; i < 9; ++i) {
            c.p.setPen(QPen(QColor(52, 36, 22), 12));
            c.p.drawLine(QPointF(352, -20), QPointF(i * 90 - 10, H));
        }
        QPolygonF beam;
        beam << QPointF(330, 0) << QPointF(380, 0) << QPointF(460, H) << QPointF(300, H);
        c.p.setPen(Qt::NoPen);
        c.p.setBrush(QColor(200, 210, 240, 40));
        c.p.drawPolygon(beam);
        c.p.setBrush(QColor(210, 200, 170));
        c.p.drawRect(QRectF(340, 240, 70, 30));
        c.p.setPen(QPen(QColor(60, 50, 40), 1));
        for (int i = 0; i < 6; ++i)
            c.p.drawLine(QPointF(345, 246 + i * 4), QPointF(405, 246 + i * 4));
        for (int i = 0; i < 6; ++i) {
            c.p.setPen(QPen(QColor(80, 90, 50), 3));
            c.p.drawLine(QPointF(80 + i * 30, 30), QPointF(80 + i * 30, 70 + c.r(0, 30)));
        }
    };
    m["tavern"] = [](Ctx& c) {
        stoneWall(c, QRectF(0, 0, W, 210), QColor(70, 52, 40));
        c.p.fillRect(QRectF(40, 90, 150, 120), QColor(20, 12, 8));
        glow(c, QPointF(115, 190), 120, QColor(255, 90, 30, 140));
        glow(c, QPointF(115, 195), 40, QColor(255, 160, 60, 220));
        floorBand(c, 210, QColor(70, 44, 26));
        for (int i = 0; i < 2; ++i) {
            c.p.fillRect(QRectF(260 + i * 220, 200, 160, 12), QColor(60, 38, 22));
            c.p.fillRect(QRectF(275 + i * 220, 212, 10, 50), QColor(40, 26, 14));
            c.p.fillRect(QRectF(395 + i * 220, 212, 10, 50), QColor(40, 26, 14));
            for (int k = 0; k < 3; ++k)
                c.p.fillRect(QRectF(285 + i * 220 + k * 40, 186, 14, 14), QColor(110, 90, 60));
        }
        barrel(c, 600, 200, 60, 80);
        candle(c, 420, 200, 20);
    };
    m["nave"] = [](Ctx& c) {
        c.p.fillRect(0, 0, W, H, QColor(14, 12, 14));
        for (int i = 0; i < 5; ++i)
            arch(c, QRectF(30 + i * 140, 50, 90, 250), QColor(26, 22, 24));
        c.p.fillRect(QRectF(230, 60, 240, 170), QColor(70, 54, 20));
        for (int i = 0; i < 4; ++i)
            for (int k = 0; k < 2; ++k)
                c.p.fillRect(QRectF(245 + i * 57, 75 + k * 78, 40, 62), QColor(120, 92, 36).darker(c.ri(100, 160)));
        floorBand(c, 240, QColor(40, 34, 30));
        candle(c, 352, 250, 34);
        glow(c, QPointF(180, 170), 80, QColor(200, 220, 255, 60));
        figure(c, 180, 270, 170, QColor(200, 210, 230, 110));
    };
    m["hut"] = [](Ctx& c) {
        sky(c, QColor(4, 8, 10), QColor(24, 34, 36), 40);
        for (int i = 0; i < 10; ++i)
            firTree(c, c.r(0, W), 230, c.r(160, 240), QColor(8, 14, 12));
        floorBand(c, 230, QColor(26, 30, 22));
        house(c, 260, 262, 170, 70, QColor(46, 34, 24), true);
        c.p.setBrush(QColor(20, 40, 20));
        c.p.drawRect(QRectF(250, 252, 200, 12));
        fog(c, 270, 20, 60, QColor(120, 140, 130));
        glow(c, QPointF(360, 160), 20, QColor(200, 200, 200, 60));
    };
    m["hutinside"] = [](Ctx& c) {
        woodWall(c, QRectF(0, 0, W, 220), QColor(60, 42, 26));
        c.p.fillRect(QRectF(430, 70, 200, 170), QColor(150, 140, 128));
        c.p.fillRect(QRectF(480, 150, 90, 60), QColor(20, 10, 6));
        glow(c, QPointF(525, 190), 100, QColor(255, 110, 30, 150));
        glow(c, QPointF(525, 195), 30, QColor(255, 180, 70, 230));
        floorBand(c, 220, QColor(50, 36, 22));
        for (int i = 0; i < 8; ++i) {
            c.p.setPen(QPen(QColor::fromHsv(c.ri(60, 110), 120, 90), 4));
            c.p.drawLine(QPointF(40 + i * 45, 0), QPointF(40 + i * 45, 40 + c.r(10, 50)));
        }
        figure(c, 330, 270, 150, QColor(16, 12, 10));
        candle(c, 200, 230, 22);
    };
    m["swamp"] = [](Ctx& c) {
        sky(c, QColor(6, 10, 14), QColor(40, 50, 56), 40);
        moon(c, 580, 60, 16, QColor(210, 220, 200));
        hills(c, 170, 8, QColor(14, 20, 18));
        c.p.fillRect(QRectF(0, 190, W, 106), QColor(8, 12, 14));
        for (int i = 0; i < 40; ++i)
            c.p.fillRect(QRectF(c.r(0, W), c.r(195, 296), c.r(20, 80), 1), QColor(80, 90, 90, 90));
        for (int i = 0; i < 5; ++i)
            deadTree(c, c.r(0, W), c.r(200, 280), c.r(30, 60), 1.5, 6, QColor(10, 12, 10));
        for (int i = 0; i < 6; ++i)
            glow(c, QPointF(c.r(200, 650), c.r(150, 230)), c.r(8, 16), QColor(120, 190, 255, 220));
        fog(c, 200, 30, 90, QColor(150, 170, 170));
    };
    m["graveyard"] = [](Ctx& c) {
        sky(c, kNightTop, QColor(44, 46, 66), 140);
        moon(c, 520, 56, 24);
        hills(c, 220, 10, QColor(18, 22, 20));
        c.p.setBrush(QColor(40, 40, 46));
        c.p.drawRect(QRectF(520, 150, 120, 80));
        QPolygonF pediment;
        pediment << QPointF(510, 150) << QPointF(580, 115) << QPointF(650, 150);
        c.p.drawPolygon(pediment);
        c.p.setBrush(QColor(6, 6, 8));
        c.p.drawRect(QRectF(565, 180, 30, 50));
        for (int i = 0; i < 22; ++i)
            cross(c, c.r(0, 500), c.r(225, 296), c.r(24, 60), QColor(12, 12, 14).lighter(c.ri(100, 200)), c.r(-18, 18));
        c.p.setPen(QPen(QColor(8, 8, 8), 3));
        for (int x = 0; x < W; x += 14)
            c.p.drawLine(QPointF(x, 215), QPointF(x, 240));
        c.p.drawLine(QPointF(0, 222), QPointF(W, 222));
        fog(c, 270, 25, 80);
    };
    m["crypt"] = [](Ctx& c) {
        stoneWall(c, QRectF(0, 0, W, 230), QColor(54, 56, 62));
        arch(c, QRectF(250, 40, 200, 220), QColor(8, 8, 12));
        floorBand(c, 230, QColor(44, 44, 50));
        coffin(c, 60, 280, 170, 50, QColor(70, 70, 76));
        coffin(c, 480, 280, 170, 50, QColor(66, 66, 72));
        glow(c, QPointF(352, 150), 110, QColor(200, 230, 255, 70));
        figure(c, 352, 265, 190, QColor(220, 230, 240, 160));
        for (int i = 0; i < 60; ++i)
            c.p.fillRect(QRectF(c.r(0, W), c.r(0, 230), 2, 2), QColor(220, 240, 255, 120));
    };
    m["cryptdeep"] = [](Ctx& c) {
        stoneWall(c, QRectF(0, 0, W, 240), QColor(46, 46, 50));
        arch(c, QRectF(280, 70, 150, 170), QColor(14, 12, 12));
        floorBand(c, 240, QColor(36, 36, 40));
        c.p.setBrush(QColor(210, 204, 186));
        c.p.drawEllipse(QPointF(355, 140), 16, 19);
        c.p.setBrush(QColor(14, 12, 12));
        c.p.drawEllipse(QPointF(349, 137), 4, 5);
        c.p.drawEllipse(QPointF(361, 137), 4, 5);
        c.p.setPen(QPen(QColor(200, 194, 176), 4));
        for (int i = 0; i < 5; ++i)
            c.p.drawLine(QPointF(335, 170 + i * 9), QPointF(375, 170 + i * 9));
        c.p.drawLine(QPointF(355, 160), QPointF(355, 215));
        c.p.drawLine(QPointF(330, 170), QPointF(315, 220));
        c.p.drawLine(QPointF(380, 170), QPointF(395, 220));
        c.p.setPen(QPen(QColor(90, 90, 100), 5));
        c.p.drawLine(QPointF(388, 220), QPointF(420, 228));
        c.p.setBrush(Qt::NoBrush);
        c.p.drawEllipse(QPointF(425, 229), 7, 7);
        glow(c, QPointF(405, 224), 30, QColor(200, 220, 255, 80));
        candle(c, 120, 250, 24);
    };
    m["tunnel"] = [](Ctx& c) {
        c.p.fillRect(0, 0, W, H, QColor(8, 8, 8));
        for (int i = 0; i <= 8; ++i) {   // from the near arch to the far one
            const double s = 1.0 - i * 0.1;
            arch(c, QRectF(352 - 320 * s, 148 - 160 * s, 640 * s, 330 * s), QColor(62, 54, 46).darker(100 + i * 30));
        }
        arch(c, QRectF(332, 118, 40, 60), QColor(4, 4, 4));
        for (int i = 0; i < 4; ++i) {
            const double x = c.r(150, 550);
            c.p.setBrush(QColor(20, 18, 16));
            c.p.drawEllipse(QRectF(x, 270 + c.r(-6, 6), 22, 9));
            c.p.setPen(QPen(QColor(20, 18, 16), 1));
            c.p.drawLine(QPointF(x, 275), QPointF(x - 16, 280));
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
    m["gate"] = [](Ctx& c) {
        sky(c, kNightTop, QColor(40, 36, 56), 100);
        stoneWall(c, QRectF(0, 20, W, 276), QColor(60, 60, 66));
        arch(c, QRectF(200, 60, 300, 280), QColor(12, 10, 10));
        c.p.fillRect(QRectF(215, 130, 135, 170), QColor(54, 36, 22));
        c.p.fillRect(QRectF(354, 130, 131, 170), QColor(50, 34, 20));
        for (int y = 150; y < 290; y += 40)
            c.p.fillRect(QRectF(215, y, 270, 7), QColor(30, 30, 34));
        c.p.setBrush(QColor(180, 200, 220));
        c.p.drawEllipse(QRectF(345, 210, 12, 16));
        c.p.setBrush(QColor(34, 34, 40));
        c.p.drawEllipse(QRectF(320, 20, 60, 44));
        c.p.setBrush(QColor(230, 230, 200));
        c.p.drawEllipse(QRectF(340, 40, 20, 20));
        eyes(c, 60, 260, 4, QColor(255, 200, 60));
        eyes(c, 620, 250, 4, QColor(255, 200, 60));
    };
    m["courtyard"] = [](Ctx& c) {
        sky(c, kNightTop, kNightLow, 130);
        moon(c, 600, 50, 18);
        castle(c, 352, 210, 1.3, QColor(30, 30, 38), 0);
        for (int i = 0; i < 6; ++i)
            window(c, QRectF(250 + i * 38, 170, 12, 22), false), glow(c, QPointF(256 + i * 38, 181), 16, QColor(90, 140, 255, 120));
        floorBand(c, 210, QColor(36, 36, 40));
        c.p.setBrush(QColor(70, 70, 76));
        c.p.drawEllipse(QRectF(290, 240, 130, 30));
        c.p.drawRect(QRectF(345, 205, 20, 50));
    };
    m["hall"] = [](Ctx& c) {
        stoneWall(c, QRectF(0, 0, W, 230), QColor(56, 52, 60));
        for (int i = 0; i < 4; ++i) {
            const QRectF f(50 + i * 170, 40, 80, 100);
            c.p.fillRect(f, QColor(120, 90, 30));
            c.p.fillRect(f.adjusted(6, 6, -6, -6), QColor(30, 22, 24));
            figure(c, f.center().x(), f.bottom() - 6, 80, QColor(60, 46, 44));
            c.p.setBrush(QColor(200, 60, 40));
            c.p.drawEllipse(QPointF(f.center().x() - 3, f.top() + 26), 1.5, 1.5);
            c.p.drawEllipse(QPointF(f.center().x() + 3, f.top() + 26), 1.5, 1.5);
        }
        c.p.fillRect(QRectF(290, 160, 130, 80), QColor(30, 28, 34));
        glow(c, QPointF(355, 220), 90, QColor(80, 140, 255, 150));
        floorBand(c, 240, QColor(40, 36, 44));
    };
    m["wall"] = [](Ctx& c) {
        sky(c, QColor(10, 12, 30), QColor(120, 80, 90), 60);
        fog(c, 150, 20, 60, QColor(230, 150, 120));
        hills(c, 170, 12, QColor(20, 22, 30));
        village(c, 180, 10, 0.35);
        for (int i = 0; i < 8; ++i)
            c.p.drawEllipse(QPointF(c.r(100, 600), c.r(60, 140)), 3, 1.5);
        c.p.fillRect(QRectF(0, 230, W, 66), QColor(36, 34, 40));
        for (int x = 0; x < W; x += 60)
            c.p.fillRect(QRectF(x, 200, 36, 32), QColor(40, 38, 44));
        c.p.fillRect(QRectF(620, 40, 83, 256), QColor(30, 28, 34));
    };
    m["library"] = [](Ctx& c) {
        shelves(c, QRectF(0, 0, 260, 240));
        shelves(c, QRectF(443, 0, 260, 240));
        c.p.fillRect(QRectF(260, 0, 183, 240), QColor(24, 18, 16));
        floorBand(c, 240, QColor(44, 30, 22));
        c.p.fillRect(QRectF(340, 190, 24, 70), QColor(50, 32, 20));
        QPolygonF stand;
        stand << QPointF(300, 190) << QPointF(404, 190) << QPointF(394, 172) << QPointF(310, 172);
        c.p.setBrush(QColor(60, 40, 24));
        c.p.drawPolygon(stand);
        c.p.setBrush(QColor(230, 220, 190));
        c.p.drawRect(QRectF(315, 160, 37, 14));
        c.p.drawRect(QRectF(353, 160, 37, 14));
        c.p.fillRect(QRectF(322, 164, 24, 2), QColor(170, 20, 20));
        c.p.fillRect(QRectF(360, 167, 24, 2), QColor(170, 20, 20));
        candle(c, 290, 172, 18);
        candle(c, 415, 172, 22);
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
    };
    m["throne"] = [](Ctx& c) {
        stoneWall(c, QRectF(0, 0, W, 240), QColor(50, 30, 36));
        c.p.fillRect(QRectF(250, 0, 204, 240), QColor(80, 12, 18));
        throne(c, 352, 250, 1.0, QColor(20, 14, 14));
        figure(c, 352, 250, 150, QColor(8, 6, 8));
        c.p.setBrush(QColor(230, 220, 210));
        c.p.drawEllipse(QPointF(352, 118), 9, 11);
        floorBand(c, 250, QColor(60, 16, 20));
        candle(c, 150, 250, 30);
        candle(c, 555, 250, 30);
        c.p.fillRect(QRectF(560, 200, 110, 50), QColor(30, 20, 16));
    };
    m["count"] = [](Ctx& c) {
        stoneWall(c, QRectF(0, 0, W, 240), QColor(50, 30, 36));
        throne(c, 352, 250, 1.0, QColor(20, 14, 14));
        floorBand(c, 250, QColor(60, 16, 20));
        figure(c, 352, 260, 100, QColor(16, 10, 12));
        for (int i = 0; i < 14; ++i)
            glow(c, QPointF(352 + c.r(-120, 120), c.r(80, 240)), c.r(30, 70), QColor(240, 240, 250, 60));
        c.p.setPen(QPen(QColor(100, 100, 110), 4, Qt::DotLine));
        c.p.drawLine(QPointF(200, 290), QPointF(330, 250));
        c.p.drawLine(QPointF(520, 290), QPointF(380, 250));
    };
    m["tower"] = [](Ctx& c) {
        stoneWall(c, QRectF(0, 0, W, H), QColor(50, 48, 54));
        for (int i = 0; i < 2; ++i) {
            const QRectF slit(100 + i * 460, 80, 40, 120);
            c.p.fillRect(slit, QColor(140, 90, 90));
            fog(c, 0, 0, 0);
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
        c.p.setPen(QPen(QColor(150, 130, 100), 2));
        c.p.drawLine(QPointF(352, 230), QPointF(380, 296));
    };
    m["cellartrap"] = [](Ctx& c) {
        c.p.fillRect(0, 0, W, H, QColor(6, 6, 6));
        c.p.fillRect(QRectF(300, 0, 100, 4), QColor(255, 200, 120));
        QPolygonF beam;
        beam << QPointF(300, 4) << QPointF(400, 4) << QPointF(470, H) << QPointF(250, H);
        c.p.setPen(Qt::NoPen);
        c.p.setBrush(QColor(255, 200, 120, 25));
        c.p.drawPolygon(beam);
        for (int i = 0; i < 4; ++i)
            barrel(c, 20 + i * 170, 280, 90, 110);
        eyes(c, 520, 190, 3, QColor(160, 255, 120));
        c.p.fillRect(QRectF(330, 150, 8, 60), QColor(40, 28, 18));
    };
    m["death"] = [](Ctx& c) {
        stoneWall(c, QRectF(0, 0, W, 240), QColor(60, 20, 22));
        throne(c, 352, 250, 1.0, QColor(16, 8, 8));
        floorBand(c, 250, QColor(90, 10, 14));
        figure(c, 352, 250, 170, QColor(6, 2, 4));
        c.p.fillRect(QRectF(0, 0, W, H), QColor(160, 0, 10, 70));
        c.p.setBrush(QColor(120, 0, 0, 180));
        c.p.drawEllipse(QRectF(200, 262, 300, 26));
    };
    m["welldeath"] = [](Ctx& c) {
        c.p.fillRect(0, 0, W, H, QColor(6, 8, 10));
        for (int r = 10; r >= 0; --r) {
            const double rad = 30 + r * 30;
            c.p.setBrush(QColor(40, 40, 44).darker(100 + r * 20));
            c.p.drawEllipse(QPointF(352, 110), rad * 1.1, rad);
        }
        c.p.setBrush(QColor(40, 50, 90));
        c.p.drawEllipse(QPointF(352, 110), 33, 30);
        moon(c, 360, 104, 8);
        for (int i = 0; i < 30; ++i)
            c.p.fillRect(QRectF(c.r(0, W), c.r(240, 296), c.r(20, 80), 1), QColor(90, 110, 130, 120));
    };
    m["swampdeath"] = [](Ctx& c) {
        sky(c, QColor(4, 8, 12), QColor(20, 30, 36), 20);
        c.p.fillRect(QRectF(0, 170, W, 126), QColor(6, 10, 10));
        fog(c, 180, 40, 110, QColor(150, 170, 170));
        for (int i = 0; i < 7; ++i) {
            const QPointF at(200 + i * 50, 120 + 30 * std::sin(i));
            glow(c, at, 28, QColor(140, 200, 255, 200));
            c.p.setBrush(QColor(20, 40, 60));
            c.p.drawEllipse(at + QPointF(-4, -2), 2, 3);
            c.p.drawEllipse(at + QPointF(4, -2), 2, 3);
            c.p.drawEllipse(at + QPointF(0, 6), 3, 2);
        }
    };
    m["cliff"] = [](Ctx& c) {
        sky(c, kNightTop, QColor(30, 30, 46), 80);
        QPolygonF left, right;
        left << QPointF(0, 0) << QPointF(260, 0) << QPointF(300, 120) << QPointF(250, H) << QPointF(0, H);
        right << QPointF(703, 0) << QPointF(430, 0) << QPointF(400, 140) << QPointF(470, H) << QPointF(703, H);
        c.p.setPen(Qt::NoPen);
        c.p.setBrush(QColor(24, 22, 26));
        c.p.drawPolygon(left);
        c.p.drawPolygon(right);
        floorBand(c, 250, QColor(30, 26, 24));
        for (int i = 0; i < 6; ++i)
            eyes(c, c.r(60, 620), c.r(220, 280), 3, QColor(255, 200, 60));
    };
    m["dawn"] = [](Ctx& c) {
        sky(c, QColor(60, 70, 130), QColor(250, 180, 110), 0);
        glow(c, QPointF(352, 230), 220, QColor(255, 220, 150, 200));
        c.p.setBrush(QColor(255, 236, 180));
        c.p.drawEllipse(QPointF(352, 230), 30, 30);
        clouds(c, 8, QColor(255, 200, 180, 90), 150);
        hills(c, 200, 25, QColor(60, 50, 70));
        castle(c, 560, 160, 0.5, QColor(50, 40, 60), 0);
        hills(c, 240, 10, QColor(50, 44, 50));
        church(c, 250, 250, 0.5, QColor(200, 190, 190));
        for (int i = 0; i < 10; ++i)
            house(c, c.r(0, W - 40), c.r(262, 285), c.r(40, 60), c.r(28, 38), QColor(60, 46, 44), true);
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
        Ctx c{p, std::mt19937(std::uint32_t(seed) * 7919u + 17u)};
        it->second(c);
    }
    std::mt19937 rng(std::uint32_t(seed) + 99u);
    grainAndVignette(img, rng, 5.0);
    return img;
}

} // namespace media
