// The bog closing over you, seen from the black water at your chest: the marsh
// lights gathered in a round dance over your head, and close now, each a small
// pale face with empty eyes; their cold light on the mire and the reeds, and
// close by the tussock that gave way, going under with you.
#include "Painters.h"

#include <vector>

namespace media::pic {

namespace {

// A marsh light seen close: a small, narrow, child's face of pale light with
// empty hollows for eyes and a mouth fallen open, its wisp streaming behind it
// against the way it flies (`drift`, -1 or 1); `k` its size, `a` its strength.
void paleFace(Ctx& c, QPointF at, double k, int a, double drift)
{
    glow(c, at, 36 * k, QColor(140, 200, 180, a / 3));
    QPainterPath tail;   // the wisp, thinning to a thread
    tail.moveTo(at + QPointF(-7 * k, 4 * k));
    tail.cubicTo(at + QPointF(-drift * 10 * k, 22 * k), at + QPointF(-drift * 26 * k, 20 * k), at + QPointF(-drift * 46 * k, 30 * k));
    tail.cubicTo(at + QPointF(-drift * 22 * k, 14 * k), at + QPointF(4 * k, 18 * k), at + QPointF(7 * k, 4 * k));
    tail.closeSubpath();
    QLinearGradient tg(at, at + QPointF(-drift * 46 * k, 30 * k));
    tg.setColorAt(0, QColor(180, 225, 205, a * 2 / 3));
    tg.setColorAt(1, QColor(180, 225, 205, 0));
    c.p.setBrush(tg);
    c.p.drawPath(tail);
    // The face: narrow, a high brow, the chin small.
    QPainterPath face;
    face.moveTo(at + QPointF(0, -13 * k));
    face.cubicTo(at + QPointF(9 * k, -13 * k), at + QPointF(9.5 * k, 2 * k), at + QPointF(5 * k, 9 * k));
    face.cubicTo(at + QPointF(3 * k, 12.5 * k), at + QPointF(-3 * k, 12.5 * k), at + QPointF(-5 * k, 9 * k));
    face.cubicTo(at + QPointF(-9.5 * k, 2 * k), at + QPointF(-9 * k, -13 * k), at + QPointF(0, -13 * k));
    QRadialGradient fg(at + QPointF(0, -4 * k), 14 * k);
    fg.setColorAt(0, QColor(236, 246, 238, a));
    fg.setColorAt(0.7, QColor(196, 222, 210, a));
    fg.setColorAt(1, QColor(150, 190, 176, a * 3 / 4));
    c.p.setBrush(fg);
    c.p.drawPath(face);
    // Hollow cheeks and temples.
    c.p.setBrush(QColor(60, 90, 84, a / 3));
    for (int side : {-1, 1}) {
        c.p.drawEllipse(at + QPointF(side * 5.6 * k, 4.5 * k), 2.2 * k, 3.2 * k);
        c.p.drawEllipse(at + QPointF(side * 7.0 * k, -5 * k), 1.4 * k, 2.6 * k);
    }
    // The empty eyes: dark hollows drooping at the outer corners, no light in them.
    for (int side : {-1, 1}) {
        c.p.save();
        c.p.translate(at + QPointF(side * 3.7 * k, -2.4 * k));
        c.p.rotate(side * 16);
        c.p.setBrush(QColor(40, 64, 60, a / 2));
        c.p.drawEllipse(QPointF(0, 0), 3.4 * k, 3.2 * k);   // the socket's shadow
        c.p.setBrush(QColor(4, 10, 10, a));
        c.p.drawEllipse(QPointF(0, 0.4 * k), 2.3 * k, 2.0 * k);
        c.p.restore();
    }
    // The nose, a faint shadow, and the mouth fallen open, dark and round.
    c.p.setBrush(QColor(70, 100, 94, a / 2));
    c.p.drawPath(poly({at + QPointF(0, 0), at + QPointF(1.4 * k, 3.6 * k), at + QPointF(-1.2 * k, 3.6 * k)}));
    c.p.setBrush(QColor(6, 12, 12, a));
    c.p.drawEllipse(at + QPointF(0, 7.2 * k), 1.8 * k, 2.6 * k);
}

// The tussock that gave way under you, tilted and going under, its grass in
// wet tufts, torn where you clutched at it.
void sinkingTussock(Ctx& c, QPointF at, double s)
{
    c.p.setBrush(QColor(26, 30, 20));
    c.p.drawEllipse(at + QPointF(-10 * s, 6 * s), 40 * s, 12 * s);
    for (int i = 0; i < 36; ++i) {
        const double x = at.x() + c.r(-46, 30) * s, y = at.y() + c.r(0, 8) * s;
        const double h = c.r(10, 30) * s, lean = c.r(-0.7, 0.5);
        c.p.setPen(QPen(i % 4 ? QColor(44, 50, 30) : QColor(90, 110, 80), c.r(1.0, 2.0)));
        c.p.drawLine(QPointF(x, y), QPointF(x + lean * h, y - h));
    }
    c.p.setPen(Qt::NoPen);
    // The mud welling round it.
    c.p.setBrush(QColor(30, 26, 18, 200));
    c.p.drawEllipse(at + QPointF(0, 0), 16 * s, 4 * s);
}

} // namespace

void drawSwampdeath(Ctx& c)
{
    c.p.setPen(Qt::NoPen);
    art::sky(c.p, QRectF(0, 0, W, H), QColor(4, 8, 10), QColor(12, 20, 22), QColor(26, 36, 36));
    art::stars(c.p, QRectF(0, 0, W, H * 0.6), 12, c.seed(), 1.3);
    nightMoon(c, Hour::Early, {119, 214, 100}, 4.0);
    haze(c, 60, 60, 120, QColor(90, 110, 108));
    // The far bank low over the water, for your eyes are at its level:
    // dead trees and reeds in the mist.
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(QColor(14, 20, 18));
    c.p.drawPath(art::hills(-10, W + 10, 168, 4, H + 10, c.seed(), 8));
    for (int i = 0; i < 7; ++i) {
        // The tree's height, foot and place are drawn in that order, then its seed:
        // the order they always took, so the picture stays the same.
        const double h = c.r(50, 100), base = 176, x = c.r(0, W);
        art::deadTree(c.p, QPointF(x, base), h, QColor(16, 22, 20), c.seed());
    }
    haze(c, 166, 30, 100, QColor(120, 140, 134));
    // The mire from its own level: black water with scum and duckweed, close
    // and large at the bottom of the picture, fine towards the bank.
    QLinearGradient water(0, 172, 0, H);
    water.setColorAt(0, QColor(22, 30, 28));
    water.setColorAt(1, QColor(4, 6, 5));
    c.p.fillRect(QRectF(0, 172, W, H - 172), water);
    // The duckweed: no leaves but a skin of tiny fronds, grown together into
    // drifting mats with black leads of open water between them; the mats
    // flatten into thin bands towards the bank, and near you the fronds are
    // still only specks, crowded, a few catching the cold light.
    Ctx w{c.p, std::mt19937(3207)};
    for (int m = 0; m < 34; ++m) {
        const double t = std::sqrt(w.r(0.02, 1)), cy = 174 + t * t * (H - 174), cx = w.r(-40, W + 40);
        const double k = 0.25 + 1.9 * t * t;
        if (std::abs(cx - 352) < 150 && cy > 250)   // your struggling has torn the mat here
            continue;
        const double rx = w.r(50, 140) * k, ry = w.r(3, 7) * k;
        QPainterPath mat;
        for (int i = 0; i < 14; ++i) {
            const double a = 2 * M_PI * i / 14, q = w.r(0.6, 1.15);
            const QPointF pt(cx + rx * q * std::cos(a), cy + ry * q * std::sin(a));
            if (i == 0)
                mat.moveTo(pt);
            else
                mat.lineTo(pt);
        }
        mat.closeSubpath();
        c.p.setBrush(QColor(32, 46, 24, 190));
        c.p.drawPath(mat);
        const int n = int(60 + rx * ry * 0.18);
        for (int i = 0; i < std::min(n, 1400); ++i) {   // the fronds, packed in the mat
            const double a = w.r(0, 2 * M_PI), d = std::sqrt(w.r(0, 1));
            const QPointF f(cx + rx * d * std::cos(a), cy + ry * d * std::sin(a));
            const int tone = w.ri(0, 9);
            c.p.setBrush(tone == 0 ? QColor(96, 122, 74, 200) : tone < 5 ? QColor(50, 68, 32, 210) : QColor(40, 56, 28, 200));
            const double fs = w.r(0.6, 1.4) * (0.6 + 1.3 * t);
            c.p.drawEllipse(f, fs * 1.3, fs * 0.7);
        }
    }
    for (int i = 0; i < 420; ++i) {   // torn fronds adrift on the rings round you
        const double a = w.r(M_PI, 2 * M_PI), ring = w.ri(1, 3) * w.r(0.92, 1.08);
        const QPointF f(352 + 110 * ring * std::cos(a), 300 + 16 * ring * std::sin(a));
        if (f.y() > H || f.y() < 230)
            continue;
        c.p.setBrush(w.ri(0, 6) ? QColor(48, 66, 30, 200) : QColor(92, 118, 70, 200));
        const double fs = w.r(0.7, 1.5);
        c.p.drawEllipse(f + QPointF(w.r(-3, 3), w.r(-1.5, 1.5)), fs * 1.3, fs * 0.7);
    }
    c.p.setPen(QPen(QColor(20, 26, 20), 2));
    for (int i = 0; i < 70; ++i) {   // reeds along the bank
        const double x = c.r(0, W), y = c.r(170, 184), h = c.r(12, 34);
        c.p.drawLine(QPointF(x, y), QPointF(x + c.r(-6, 6), y - h));
    }
    c.p.setPen(Qt::NoPen);

    // The round dance over your head: the ring seen from under it, the near
    // faces low and large, the far ones high and dim, and the trails of their
    // circling drawn faintly between them.
    const QPointF mid(352, 92);
    const double rx = 250, ry = 46;
    c.p.setBrush(Qt::NoBrush);
    for (int k = 0; k < 3; ++k) {
        c.p.setPen(QPen(QColor(160, 210, 190, 30 - k * 8), 6 - k * 2));
        c.p.drawEllipse(mid, rx + k * 3, ry + k * 2);
    }
    c.p.setPen(Qt::NoPen);
    struct Light { double depth; QPointF at; double drift; };
    std::vector<Light> lights;
    for (int i = 0; i < 11; ++i) {
        const double a = 2 * M_PI * i / 11 + 0.25;
        lights.push_back({std::sin(a), mid + QPointF(rx * std::cos(a), ry * std::sin(a)), std::sin(a) > 0 ? -1.0 : 1.0});
    }
    std::sort(lights.begin(), lights.end(), [](const Light& x, const Light& y) { return x.depth < y.depth; });
    for (const Light& l : lights) {
        const double k = 0.95 + 0.5 * l.depth;
        // Its light laid on the water below it in a long broken streak.
        for (int s = 0; s < 7; ++s) {
            const double y = 178 + 14 * (l.depth + 1) + s * s * 2.4;
            c.p.setBrush(QColor(150, 200, 180, 60 - s * 7));
            c.p.drawRect(QRectF(l.at.x() - (3 + s) * k + c.r(-2, 2), y, (6 + 2 * s) * k, 1.6));
        }
        paleFace(c, l.at, k, int(140 + 90 * (l.depth + 1) / 2), l.drift);
    }
    // Their cold light on the reeds' tips and on the mist.
    c.p.save();
    c.p.setCompositionMode(QPainter::CompositionMode_Plus);
    QRadialGradient lit(QPointF(352, 170), 360);
    lit.setColorAt(0, QColor(30, 48, 42));
    lit.setColorAt(1, QColor(0, 0, 0));
    c.p.fillRect(QRectF(0, 120, W, H - 120), lit);
    c.p.restore();

    // The tussock going under close by, and the rings you make, sinking.
    sinkingTussock(c, QPointF(560, 262), 2.0);
    c.p.setBrush(Qt::NoBrush);
    for (int k = 1; k <= 4; ++k) {
        c.p.setPen(QPen(QColor(110, 140, 130, 110 - k * 22), 1.5));
        c.p.drawEllipse(QPointF(352, 300), 110.0 * k, 16.0 * k);
    }
    c.p.setPen(Qt::NoPen);
    for (int i = 0; i < 12; ++i) {   // the bog breathing out
        c.p.setBrush(QColor(120, 140, 120, 120));
        c.p.drawEllipse(QPointF(c.r(200, 520), c.r(236, 290)), c.r(1.5, 4), c.r(1, 2.5));
    }
    haze(c, 200, 40, 50, QColor(120, 140, 134));
}

} // namespace media::pic
