// The final scene's strip: Count Orved, his cape spread, is struck through by
// the spell read backwards; light cracks out of him, he greys and crumbles,
// bursts into light and ash, and the ring of the spell's signs opens out and
// turns as the last of him drifts away.
#include "Sprite.h"

#include "Paint.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <algorithm>
#include <cmath>

using namespace art;

namespace {

constexpr QRgb kWhite = 0xFFFFFFFFu;

QColor withAlpha(QColor c, double a)
{
    c.setAlphaF(std::clamp(a, 0.0, 1.0));
    return c;
}

QColor mix(QColor a, QColor b, double t)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

void rune(QPainter& p, QPointF c, double size, int which)
{
    // A small angular glyph made of two to four strokes.
    Rng rng(uint64_t(which) * 7919 + 3);
    int strokes = 2 + rng.below(3);
    QPointF pts[5];
    for (auto& q : pts)
        q = c + QPointF(rng.range(-size, size) * 0.5, rng.range(-size, size) * 0.7);
    p.drawLine(c + QPointF(0, -size * 0.7), c + QPointF(0, size * 0.7));
    for (int i = 0; i < strokes; ++i)
        p.drawLine(pts[i], pts[i + 1]);
}

// The count with his arms raised and the cape spread like wings, feet at
// `feet`, `h` tall; `fade` is how much of him is left (1 whole), `grey` how far
// he has aged and turned to ash, `fray` how much of the cape's edge is gone.
void count(QPainter& p, QPointF feet, double h, double fade, double grey, double fray, uint64_t seed)
{
    auto at = [&](double x, double y) { return feet + QPointF(x * h, y * h); };
    Rng rng(seed);
    const QColor capeCol = mix(QColor(16, 10, 18), QColor(84, 80, 78), grey);
    const QColor liningCol = mix(QColor(150, 18, 30), QColor(96, 70, 66), grey);
    // The cape: from the tall collar out along the raised arms to the hands,
    // its edge scalloped between the ribs down to the hem; the same on both sides.
    const QPointF edge[] = {{-0.54, -0.84}, {-0.50, -0.64}, {-0.43, -0.45}, {-0.35, -0.27}, {-0.27, -0.10}, {-0.23, 0.0}};
    const int n = int(std::size(edge));
    double bite[2][8];
    for (auto& side : bite)
        for (double& b : side)
            b = fray * rng.range(0.0, 0.07);
    QPainterPath cape;
    cape.moveTo(at(-0.07, -0.80));
    cape.lineTo(at(-0.17, -0.99));
    cape.lineTo(at(-0.14, -0.81));
    cape.lineTo(at(-0.36, -0.91));
    cape.lineTo(at(edge[0].x(), edge[0].y()));
    for (int i = 0; i + 1 < n; ++i) {
        const QPointF m = (edge[i] + edge[i + 1]) / 2 + QPointF(0.05 + bite[0][i], -0.03);
        cape.quadTo(at(m.x(), m.y()), at(edge[i + 1].x() + bite[0][i] * 0.5, edge[i + 1].y()));
    }
    for (int i = 0; i < 6; ++i)   // the hem, ragged once it starts to go
        cape.lineTo(at(-0.23 + (i + 0.5) * 0.0767, -fray * rng.range(0.0, 0.12)));
    for (int i = n - 1; i > 0; --i) {
        const QPointF m = (edge[i] + edge[i - 1]) / 2 + QPointF(0.05 + bite[1][i], 0.03 - 0.06);
        cape.lineTo(at(-edge[i].x() - bite[1][i] * 0.5, edge[i].y()));
        cape.quadTo(at(-m.x(), m.y()), at(-edge[i - 1].x(), edge[i - 1].y()));
    }
    cape.lineTo(at(0.36, -0.91));
    cape.lineTo(at(0.14, -0.81));
    cape.lineTo(at(0.17, -0.99));
    cape.lineTo(at(0.07, -0.80));
    cape.closeSubpath();
    QPainterPath lining;
    lining.moveTo(at(-0.06, -0.78));
    lining.lineTo(at(-0.30, -0.87));
    lining.lineTo(at(-0.27, -0.62));
    lining.lineTo(at(-0.17, -0.30));
    lining.lineTo(at(-0.12, 0.0));
    lining.lineTo(at(0.12, 0.0));
    lining.lineTo(at(0.17, -0.30));
    lining.lineTo(at(0.27, -0.62));
    lining.lineTo(at(0.30, -0.87));
    lining.lineTo(at(0.06, -0.78));
    lining.closeSubpath();
    p.setPen(QPen(withAlpha(QColor(120, 110, 140), 0.7 * fade), 1.1));
    p.setBrush(withAlpha(capeCol, fade));
    p.drawPath(cape);
    p.setPen(Qt::NoPen);
    QLinearGradient lg(at(0, -0.8), at(0, 0));
    lg.setColorAt(0, withAlpha(liningCol.lighter(120), fade));
    lg.setColorAt(1, withAlpha(liningCol.darker(160), fade));
    p.setBrush(lg);
    p.drawPath(lining.intersected(cape));
    // The hands at the ends of the raised arms, pale and clawed.
    const QColor skin = mix(QColor(232, 222, 214), QColor(120, 114, 110), grey);
    p.setBrush(withAlpha(skin, fade));
    for (int s = -1; s <= 1; s += 2) {
        const QPointF hand = at(s * 0.55, -0.83);
        p.drawEllipse(hand, 0.025 * h, 0.03 * h);
        p.setPen(QPen(withAlpha(skin, fade), 1.0, Qt::SolidLine, Qt::RoundCap));
        for (int f = 0; f < 3; ++f)
            p.drawLine(hand, hand + QPointF(s * (0.02 + f * 0.012) * h, (-0.05 + f * 0.018) * h));
        p.setPen(Qt::NoPen);
    }
    // The black coat between the lining, and at the throat the medallion
    // with the crest: a wolf, the moon in its jaws.
    p.setBrush(withAlpha(mix(QColor(30, 22, 30), QColor(90, 86, 84), grey), fade));
    p.drawPath(QPainterPath(at(-0.06, -0.76)) + [&] {
        QPainterPath b;
        b.moveTo(at(-0.06, -0.76));
        b.lineTo(at(0.06, -0.76));
        b.lineTo(at(0.10, -0.02));
        b.lineTo(at(-0.10, -0.02));
        b.closeSubpath();
        return b;
    }());
    const QPointF medal = at(0, -0.70);
    p.setBrush(withAlpha(mix(QColor(212, 168, 60), QColor(120, 112, 100), grey), fade));
    p.drawEllipse(medal, 0.05 * h, 0.05 * h);
    p.setBrush(withAlpha(QColor(40, 26, 14), fade));
    QPainterPath wolf;   // sitting, facing right, muzzle raised
    wolf.moveTo(medal + QPointF(-0.03 * h, 0.035 * h));
    wolf.lineTo(medal + QPointF(-0.012 * h, -0.005 * h));
    wolf.lineTo(medal + QPointF(0.0, -0.03 * h));
    wolf.lineTo(medal + QPointF(0.006 * h, -0.042 * h));   // the ear
    wolf.lineTo(medal + QPointF(0.014 * h, -0.03 * h));
    wolf.lineTo(medal + QPointF(0.03 * h, -0.022 * h));    // the muzzle
    wolf.lineTo(medal + QPointF(0.012 * h, -0.012 * h));
    wolf.lineTo(medal + QPointF(0.016 * h, 0.035 * h));
    wolf.closeSubpath();
    p.drawPath(wolf);
    p.setBrush(withAlpha(QColor(250, 244, 220), fade));
    p.drawEllipse(medal + QPointF(0.033 * h, -0.03 * h), 0.011 * h, 0.011 * h);
    // The head: the pale face, the hair swept back to a peak, red eyes, and
    // the mouth opening wider into a howl as he goes.
    const QPointF head = at(0, -0.86);
    p.setBrush(withAlpha(skin, fade));
    p.drawEllipse(head, 0.05 * h, 0.066 * h);
    QPainterPath hair;
    hair.moveTo(head + QPointF(-0.055 * h, 0.0));
    hair.cubicTo(head + QPointF(-0.06 * h, -0.09 * h), head + QPointF(0.06 * h, -0.09 * h), head + QPointF(0.055 * h, 0.0));
    hair.lineTo(head + QPointF(0.038 * h, -0.035 * h));
    hair.lineTo(head + QPointF(0.0, -0.018 * h));
    hair.lineTo(head + QPointF(-0.038 * h, -0.035 * h));
    hair.closeSubpath();
    p.setBrush(withAlpha(mix(QColor(14, 10, 12), QColor(150, 146, 140), grey), fade));
    p.drawPath(hair);
    p.setBrush(withAlpha(QColor(240, 30, 30), fade));
    p.drawEllipse(head + QPointF(-0.02 * h, -0.004 * h), 0.009 * h, 0.006 * h);
    p.drawEllipse(head + QPointF(0.02 * h, -0.004 * h), 0.009 * h, 0.006 * h);
    p.setBrush(withAlpha(QColor(110, 8, 16), fade));
    p.drawEllipse(head + QPointF(0, 0.035 * h), 0.016 * h, (0.005 + 0.014 * grey) * h);
    p.setBrush(withAlpha(QColor(246, 242, 230), fade));   // the fangs
    p.drawPolygon(QPolygonF({head + QPointF(-0.011 * h, 0.031 * h), head + QPointF(-0.004 * h, 0.031 * h),
                             head + QPointF(-0.0075 * h, 0.045 * h)}));
    p.drawPolygon(QPolygonF({head + QPointF(0.004 * h, 0.031 * h), head + QPointF(0.011 * h, 0.031 * h),
                             head + QPointF(0.0075 * h, 0.045 * h)}));
}

QImage spriteFrame(int k)
{
    // The frame's content stays inside columns 18..198 and rows 0..168 of its
    // 199 px, so the 217 px seen never shows a neighbour.
    const double t = k / 10.0;
    QImage layer = softLayer(199, 171);
    const QPointF c(108, 86), feet(108, 164);
    {
        QPainter p(&layer);
        setupPainter(p);
        p.setClipRect(QRect(18, 0, 181, 169));
        Rng rng(200 + uint64_t(k));
        const double fade = std::max(0.0, 1.0 - std::max(0.0, t - 0.3) * 2.6);   // gone by frame 7
        const double grey = std::min(1.0, t * 2.4);
        const double light = k == 0 ? 0.0 : std::min(1.0, t * 2.2);
        const double ring = std::max(0.0, t - 0.35) / 0.65;
        const QPointF heart = c + QPointF(0, -24);   // where the light breaks out of him
        // The cold aura he stands in, turning to gold as the spell takes him.
        QRadialGradient aura(heart, 80);
        const QColor auraIn = mix(QColor(120, 30, 60), QColor(255, 220, 140), light);
        aura.setColorAt(0, withAlpha(auraIn, 0.25 + 0.3 * light * (1 - ring * 0.6)));
        aura.setColorAt(0.5, withAlpha(auraIn, 0.1 + 0.15 * light * (1 - ring)));
        aura.setColorAt(1, withAlpha(auraIn, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(aura);
        p.drawEllipse(heart, 80, 80);
        if (fade > 0) {
            count(p, feet, 150, fade, grey, std::min(1.0, t * 2.5), 500 + uint64_t(k));
            // Cracks of light running out through him from the heart.
            if (k > 0) {
                Rng cr(300);
                p.setPen(QPen(withAlpha(QColor(255, 236, 160), 0.9), 1.0 + light * 2.0, Qt::SolidLine, Qt::RoundCap));
                for (int i = 0; i < 10; ++i) {
                    const double a = cr.range(0, 2 * M_PI);
                    const double len = (22 + cr.range(0, 44)) * std::min(1.0, t * 3);
                    const QPointF mid = heart + QPointF(std::cos(a) * len * 0.5 + cr.range(-6, 6), std::sin(a) * len * 0.5);
                    p.drawLine(heart, mid);
                    p.drawLine(mid, heart + QPointF(std::cos(a + 0.3) * len, std::sin(a + 0.3) * len));
                }
            }
        }
        // The bright core and its rays.
        if (light > 0) {
            const double coreR = 6 + 22 * light * (1 - ring * 0.6);
            QRadialGradient core(heart, coreR * 1.6);
            core.setColorAt(0, withAlpha(QColor(254, 252, 236), 1));
            core.setColorAt(0.35, withAlpha(QColor(255, 226, 140), 0.95));
            core.setColorAt(1, withAlpha(QColor(255, 180, 60), 0));
            p.setPen(Qt::NoPen);
            p.setBrush(core);
            p.drawEllipse(heart, coreR * 1.6, coreR * 1.6);
            const int rays = 12;
            for (int i = 0; i < rays; ++i) {
                const double a = i * 2 * M_PI / rays + t * 0.9;
                const double len = (i % 2 ? 40 : 60) + 28 * light * (1 - ring * 0.5);
                QPolygonF ray({heart + QPointF(std::cos(a - 0.12) * 10, std::sin(a - 0.12) * 10),
                               heart + QPointF(std::cos(a) * len, std::sin(a) * len),
                               heart + QPointF(std::cos(a + 0.12) * 10, std::sin(a + 0.12) * 10)});
                QRadialGradient rgr(heart, len);
                rgr.setColorAt(0, withAlpha(QColor(255, 240, 180), 1.0 * (1 - ring * 0.6)));
                rgr.setColorAt(0.8, withAlpha(QColor(255, 210, 110), 0.6 * (1 - ring * 0.6)));
                rgr.setColorAt(1, withAlpha(QColor(255, 200, 90), 0));
                p.setBrush(rgr);
                p.drawPolygon(ray);
            }
        }
        // Tatters of the cape and flakes of ash blown off him, then drifting down.
        if (k >= 3) {
            Rng sh(400);
            const double d = (k - 2) * 7.0;
            for (int i = 0; i < 30; ++i) {
                const double a = sh.range(0, 2 * M_PI), r0 = sh.range(10, 40);
                const double fall = std::max(0, k - 6) * sh.range(2, 5);
                const QPointF q = c + QPointF(std::cos(a) * (r0 + d), std::sin(a) * (r0 + d) * 0.9 + fall);
                const double sz = sh.range(2, 6) * (1 - (k - 3) / 9.0);
                const bool tatter = i % 3 == 0 && k <= 7;
                p.setPen(Qt::NoPen);
                p.setBrush(tatter ? withAlpha(QColor(24, 14, 22), 0.9) : withAlpha(QColor(110, 104, 100), 0.85));
                p.drawPolygon(QPolygonF({q + QPointF(-sz, 0), q + QPointF(0, -sz * 0.6), q + QPointF(sz, 0), q + QPointF(0, sz * 0.8)}));
            }
        }
        // The ring of the spell's signs opening out and turning.
        if (ring > 0) {
            const double R = 30 + 48 * ring;
            const double alpha = k == 10 ? 0.75 : 1.0;
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(withAlpha(QColor(255, 214, 110), 0.8 * alpha), 1.6));
            p.drawEllipse(c, R, R * 0.9);
            p.setPen(QPen(withAlpha(QColor(255, 236, 170), alpha), 1.5, Qt::SolidLine, Qt::RoundCap));
            for (int i = 0; i < 10; ++i) {
                const double a = i * 2 * M_PI / 10 + ring * 1.4;
                rune(p, c + QPointF(std::cos(a) * (R + 9), std::sin(a) * (R + 9) * 0.9), 8, i);
            }
        }
        // Sparks.
        const int sparks = k == 0 ? 0 : 4 + k * 4;   // none before the spell strikes
        for (int i = 0; i < sparks; ++i) {
            const double a = rng.range(0, 2 * M_PI), r = rng.range(8, 20 + 60 * t);
            const QPointF q = c + QPointF(std::cos(a) * r, std::sin(a) * r * 0.9 - 10 * t);
            const double s = rng.range(1.0, 2.6);
            p.setPen(QPen(withAlpha(QColor(255, 244, 200), 0.9), 1));
            p.drawLine(q - QPointF(s * 1.6, 0), q + QPointF(s * 1.6, 0));
            p.drawLine(q - QPointF(0, s * 1.6), q + QPointF(0, s * 1.6));
        }
    }
    const QRgb avoid = kWhite;
    return flatten(layer, kWhite, QColor(12, 10, 24), 0.3, &avoid, 0.35);
}

} // namespace

QImage spriteStrip()
{
    QImage strip(2193, 171, QImage::Format_RGB32);
    strip.fill(kWhite);
    QPainter p(&strip);
    for (int k = 0; k < 11; ++k)
        p.drawImage(199 * k, 0, spriteFrame(k));
    return strip;
}
