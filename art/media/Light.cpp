// Light and texture the rooms share: the dark that closes in away from a flame,
// a flame's warm pool, rough dressed stone and cobwebs.
#include "Painters.h"

namespace media::pic {

// Everything away from `at` sinks into the dark: nothing near the flame,
// `darkest` (0..255) at `reach` and beyond.
void darkAround(Ctx& c, QPointF at, double reach, int darkest)
{
    QRadialGradient g(at, reach);
    g.setColorAt(0, QColor(0, 0, 0, 0));
    g.setColorAt(0.15, QColor(0, 0, 0, darkest / 12));
    g.setColorAt(0.45, QColor(0, 0, 0, darkest / 2));
    g.setColorAt(1, QColor(0, 0, 0, darkest));
    c.p.fillRect(QRectF(0, 0, W, H), g);
}

// A flame's light on what is round it, added over the darkness: bright and warm
// close by, falling away with the square of the distance.
void flameLight(Ctx& c, QPointF at, double reach, QColor col)
{
    c.p.save();
    c.p.setCompositionMode(QPainter::CompositionMode_Plus);
    QRadialGradient g(at, reach);
    for (int i = 0; i <= 8; ++i) {
        const double d = i / 8.0, f = 1.0 / (1.0 + 14 * d * d) * (1 - d);
        g.setColorAt(d, QColor(int(col.red() * f), int(col.green() * f), int(col.blue() * f)));
    }
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(g);
    c.p.drawEllipse(at, reach, reach);
    c.p.restore();
}

// Rough dressed stone: courses of blocks of uneven length, each a little
// different in tone, with a lit upper edge, a shadowed lower one and pits.
void roughStone(Ctx& c, QRectF r, QColor base, double course)
{
    c.p.save();
    c.p.setClipRect(r);
    c.p.fillRect(r, base.darker(170));   // the mortar
    int row = 0;
    for (double y = r.top(); y < r.bottom(); y += course, ++row) {
        double x = r.left() - c.r(0, course * 1.6);
        while (x < r.right()) {
            const double w = c.r(course * 1.4, course * 2.8);
            const QRectF b(x + 1.5, y + 1.5, w - 3, course - 3);
            const QColor tone = base.darker(c.ri(85, 130));
            c.p.setPen(Qt::NoPen);
            c.p.setBrush(tone);
            c.p.drawRoundedRect(b, 2.5, 2.5);
            c.p.fillRect(QRectF(b.left() + 1, b.top(), b.width() - 2, 1.5), tone.lighter(125));
            c.p.fillRect(QRectF(b.left() + 1, b.bottom() - 1.5, b.width() - 2, 1.5), tone.darker(140));
            for (int k = 0; k < int(w * course / 90); ++k) {
                c.p.setBrush(c.ri(0, 2) ? tone.darker(c.ri(115, 150)) : tone.lighter(c.ri(108, 125)));
                c.p.drawEllipse(QPointF(c.r(b.left() + 2, b.right() - 2), c.r(b.top() + 2, b.bottom() - 2)),
                                c.r(0.6, 2.2), c.r(0.5, 1.6));
            }
            x += w;
        }
    }
    c.p.restore();
}

// Boards laid one over another, each its own tone, with grain running along
// them, a few knots and a dark seam between.
void roughWood(Ctx& c, QRectF r, QColor base, double board)
{
    c.p.save();
    c.p.setClipRect(r);
    for (double y = r.top(); y < r.bottom(); y += board) {
        const QColor tone = base.darker(c.ri(88, 130));
        c.p.fillRect(QRectF(r.left(), y, r.width(), board), tone);
        c.p.setBrush(Qt::NoBrush);
        for (int g = 0; g < int(r.width() / 40); ++g) {
            const double gy = y + c.r(2, board - 2), gx = c.r(r.left(), r.right()), len = c.r(40, 160);
            c.p.setPen(QPen(tone.darker(c.ri(112, 140)), 0.8));
            QPainterPath grain(QPointF(gx, gy));
            grain.cubicTo(gx + len * 0.3, gy + c.r(-2, 2), gx + len * 0.7, gy + c.r(-2, 2), gx + len, gy + c.r(-1, 1));
            c.p.drawPath(grain);
        }
        c.p.setPen(Qt::NoPen);
        for (int k = 0; k < int(r.width() / 260) + 1; ++k) {
            c.p.setBrush(tone.darker(150));
            c.p.drawEllipse(QPointF(c.r(r.left(), r.right()), y + board * c.r(0.3, 0.7)), c.r(2, 4), c.r(1.2, 2.2));
        }
        c.p.fillRect(QRectF(r.left(), y + board - 1.5, r.width(), 1.5), tone.darker(190));
        c.p.fillRect(QRectF(r.left(), y, r.width(), 1), tone.lighter(120));
    }
    c.p.restore();
}

// A face of rock: the outline filled, and loose stones scattered over it.
void rockFace(Ctx& c, const QPainterPath& face, QColor fill, QColor stone, int count, double minR, double maxR)
{
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(fill);
    c.p.drawPath(face);
    c.p.save();
    c.p.setClipPath(face);
    stones(c, count, face.boundingRect(), stone, minR, maxR);
    c.p.restore();
}

// A cobweb spanning a corner: threads out from `corner` and sagging rings between them.
void cobweb(Ctx& c, QPointF corner, double size, double fromDeg, double toDeg, int alphaMax)
{
    const int spokes = 6, rings = 5;
    std::vector<QPointF> ends;
    for (int i = 0; i < spokes; ++i) {
        const double a = (fromDeg + (toDeg - fromDeg) * i / (spokes - 1)) * M_PI / 180;
        const double len = size * c.r(0.8, 1.1);
        ends.push_back(corner + QPointF(std::cos(a) * len, std::sin(a) * len));
    }
    c.p.setBrush(Qt::NoBrush);
    c.p.setPen(QPen(QColor(200, 200, 190, alphaMax), 0.8));
    for (const QPointF& e : ends)
        c.p.drawLine(corner, e);
    for (int k = 1; k <= rings; ++k) {
        const double f = double(k) / (rings + 0.5);
        c.p.setPen(QPen(QColor(200, 200, 190, alphaMax * (rings + 2 - k) / (rings + 2)), 0.7));
        for (int i = 0; i + 1 < spokes; ++i) {
            const QPointF a = corner + (ends[i] - corner) * f, b = corner + (ends[i + 1] - corner) * f;
            const QPointF mid = (a + b) / 2, towards = (corner - mid) * 0.12;
            QPainterPath thread(a);
            thread.quadTo(mid + towards, b);
            c.p.drawPath(thread);
        }
    }
    c.p.setPen(Qt::NoPen);
}

} // namespace media::pic
