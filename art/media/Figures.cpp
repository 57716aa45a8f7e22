// The people and beasts of the scene pictures.
#include "Painters.h"

namespace media::pic {

// ---- People and beasts ------------------------------------------------------------------
// Each is drawn in figure units: feet at (0,0), height 1, y up negative.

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
void herbalist(Ctx& c, double x, double base, double h, QColor col, bool flip)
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


// Count Orved: a cape with a tall pointed collar and a red lining, slicked hair
// with a peak, a pale face, red eyes and lips.
void count(Ctx& c, double x, double base, double h, CountPose pose, QColor cape)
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

void wolf(Ctx& c, double x, double base, double h, QColor col, bool flip, QColor eye)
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

} // namespace media::pic
