// The great hall: four portraits of one man at four ages of his life, in four
// centuries' dress: the same long pale face, the same black coat with its red
// collar, the hair going from black to white, the same eyes turned on you; the fireplace with its
// cold blue fire lighting the flags and the frames; the doors to the library
// and the chapel, and the tall doors of the throne room, shut.
#include "Painters.h"

namespace media::pic {

namespace {

// The one face all four portraits share: long and pale, hollow cheeks under
// high bones, a hooked nose, black brows drawn down to it, a thin mouth turned
// down, the eyes looking straight out with a red point in each. `lit` is the
// side (-1 left, 1 right) the blue fire lights it from.
void countFace(Ctx& c, double cx, double hy, double hr, int lit)
{
    const QColor skin(206, 196, 188), shadow(120, 112, 122);
    c.p.setBrush(skin.darker(130));   // the neck
    c.p.drawRect(QRectF(cx - hr * 0.42, hy + hr * 0.8, hr * 0.84, hr * 0.9));
    QPainterPath head;
    head.moveTo(cx, hy - hr * 1.3);
    head.cubicTo(cx + hr * 0.95, hy - hr * 1.3, cx + hr * 1.0, hy + hr * 0.2, cx + hr * 0.7, hy + hr * 0.8);
    head.cubicTo(cx + hr * 0.45, hy + hr * 1.25, cx + hr * 0.15, hy + hr * 1.38, cx, hy + hr * 1.38);
    head.cubicTo(cx - hr * 0.15, hy + hr * 1.38, cx - hr * 0.45, hy + hr * 1.25, cx - hr * 0.7, hy + hr * 0.8);
    head.cubicTo(cx - hr * 1.0, hy + hr * 0.2, cx - hr * 0.95, hy - hr * 1.3, cx, hy - hr * 1.3);
    QLinearGradient g(cx - lit * hr, 0, cx + lit * hr, 0);
    g.setColorAt(0, shadow);
    g.setColorAt(0.55, skin);
    g.setColorAt(1, skin.lighter(112));
    c.p.setBrush(g);
    c.p.drawPath(head);
    c.p.setBrush(QColor(90, 80, 96, 90));   // the hollows under the cheekbones
    c.p.drawEllipse(QPointF(cx - hr * 0.52, hy + hr * 0.55), hr * 0.2, hr * 0.34);
    c.p.drawEllipse(QPointF(cx + hr * 0.52, hy + hr * 0.55), hr * 0.2, hr * 0.34);
    for (int sgn = -1; sgn <= 1; sgn += 2) {   // the eyes, sunk under the brows
        const QPointF e(cx + sgn * hr * 0.36, hy - hr * 0.05);
        c.p.setBrush(QColor(96, 84, 96));
        c.p.drawEllipse(e, hr * 0.27, hr * 0.16);
        c.p.setBrush(QColor(226, 220, 206));
        c.p.drawEllipse(e, hr * 0.2, hr * 0.1);
        c.p.setBrush(QColor(24, 14, 14));
        c.p.drawEllipse(e, hr * 0.1, hr * 0.1);
        c.p.setBrush(QColor(230, 40, 30));
        c.p.drawEllipse(e, hr * 0.045, hr * 0.045);
        c.p.setPen(QPen(QColor(20, 14, 16), hr * 0.1, Qt::SolidLine, Qt::RoundCap));   // the brow drawn down
        c.p.drawLine(QPointF(cx + sgn * hr * 0.62, hy - hr * 0.3), QPointF(cx + sgn * hr * 0.1, hy - hr * 0.18));
        c.p.setPen(Qt::NoPen);
    }
    QPainterPath nose;   // long, hooked, its shadow on the dark side
    nose.moveTo(cx - hr * 0.04, hy - hr * 0.1);
    nose.cubicTo(cx + lit * -hr * 0.1, hy + hr * 0.2, cx - lit * hr * 0.22, hy + hr * 0.5, cx - lit * hr * 0.08, hy + hr * 0.62);
    nose.lineTo(cx + lit * hr * 0.12, hy + hr * 0.6);
    nose.cubicTo(cx + lit * hr * 0.05, hy + hr * 0.3, cx + hr * 0.04, hy + hr * 0.1, cx + hr * 0.04, hy - hr * 0.1);
    c.p.setBrush(shadow);
    c.p.drawPath(nose);
    c.p.setPen(QPen(skin.lighter(118), hr * 0.05));
    c.p.drawLine(QPointF(cx + lit * hr * 0.03, hy), QPointF(cx + lit * hr * 0.02, hy + hr * 0.5));
    c.p.setPen(QPen(QColor(70, 30, 40), hr * 0.07, Qt::SolidLine, Qt::RoundCap));   // the thin mouth, turned down
    QPainterPath mouth(QPointF(cx - hr * 0.3, hy + hr * 0.92));
    mouth.quadTo(QPointF(cx, hy + hr * 0.8), QPointF(cx + hr * 0.3, hy + hr * 0.92));
    c.p.setBrush(Qt::NoBrush);
    c.p.drawPath(mouth);
    c.p.setPen(Qt::NoPen);
}

// The years on the one face: from the nose's wings to the mouth, across the
// brow, at the eyes' corners, the jowls; `age` 0 (young) to 3 (old).
void ageLines(Ctx& c, double cx, double hy, double hr, int age)
{
    if (age == 0)
        return;
    c.p.setBrush(Qt::NoBrush);
    c.p.setPen(QPen(QColor(110, 96, 104, 110 + age * 30), hr * 0.045, Qt::SolidLine, Qt::RoundCap));
    for (int sgn = -1; sgn <= 1; sgn += 2) {
        QPainterPath fold(QPointF(cx + sgn * hr * 0.2, hy + hr * 0.5));
        fold.quadTo(QPointF(cx + sgn * hr * 0.42, hy + hr * 0.75), QPointF(cx + sgn * hr * 0.36, hy + hr * (0.95 + age * 0.06)));
        c.p.drawPath(fold);
        if (age >= 2)
            for (int k = 0; k < age; ++k)   // the crow's feet
                c.p.drawLine(QPointF(cx + sgn * hr * 0.6, hy - hr * 0.05 + (k - 1) * hr * 0.08), QPointF(cx + sgn * hr * 0.78, hy - hr * 0.1 + (k - 1) * hr * 0.14));
    }
    for (int k = 0; k < age; ++k)   // the brow's lines
        c.p.drawArc(QRectF(cx - hr * 0.5, hy - hr * (0.72 - k * 0.13), hr * 1.0, hr * 0.3), 30 * 16, 120 * 16);
    if (age == 3) {   // the jowls sagging at the jaw, the hollow temples
        c.p.drawArc(QRectF(cx - hr * 0.75, hy + hr * 0.7, hr * 0.4, hr * 0.5), 180 * 16, 90 * 16);
        c.p.drawArc(QRectF(cx + hr * 0.35, hy + hr * 0.7, hr * 0.4, hr * 0.5), 270 * 16, 90 * 16);
        c.p.setPen(Qt::NoPen);
        c.p.setBrush(QColor(90, 80, 96, 70));
        c.p.drawEllipse(QPointF(cx - hr * 0.78, hy - hr * 0.35), hr * 0.16, hr * 0.26);
        c.p.drawEllipse(QPointF(cx + hr * 0.78, hy - hr * 0.35), hr * 0.16, hr * 0.26);
    }
    c.p.setPen(Qt::NoPen);
}

// One portrait: the gilt frame, the dark varnished ground crazed with age,
// the one man at one age of his long life (0 young to 3 old): the same long
// pale face and the same black coat with its standing red-lined collar in
// each; his black hair with the widow's peak going grey and then white, the
// lines coming into the face, and the dress of his century at the throat
// (0 the white ruff, 1 the lace jabot, 2 a gold chain, 3 a black stock).
void portrait(Ctx& c, QRectF f, bool oval, int age, int lit)
{
    QLinearGradient gilt(f.topLeft(), f.bottomRight());
    gilt.setColorAt(0, QColor(150, 116, 44));
    gilt.setColorAt(0.5, QColor(96, 70, 28));
    gilt.setColorAt(1, QColor(60, 44, 20));
    c.p.setBrush(gilt);
    oval ? c.p.drawEllipse(f) : c.p.drawRect(f);
    const QRectF in = f.adjusted(7, 7, -7, -7);
    c.p.setPen(QPen(QColor(190, 156, 80, 160), 1.0));   // the frame's moulding
    c.p.setBrush(Qt::NoBrush);
    oval ? c.p.drawEllipse(f.adjusted(3, 3, -3, -3)) : c.p.drawRect(f.adjusted(3, 3, -3, -3));
    c.p.setPen(Qt::NoPen);
    QPainterPath clip;
    oval ? clip.addEllipse(in) : clip.addRect(in);
    c.p.save();
    c.p.setClipPath(clip);
    QRadialGradient ground(in.center() - QPointF(0, in.height() * 0.1), in.width() * 0.8);
    ground.setColorAt(0, QColor(62, 44, 34));
    ground.setColorAt(1, QColor(18, 12, 12));
    c.p.setBrush(ground);
    c.p.drawRect(in);
    const double cx = in.center().x(), hy = in.top() + in.height() * 0.4, hr = in.width() * 0.19;
    // The black coat on the shoulders and its standing collar, lined red.
    c.p.setBrush(QColor(20, 14, 18));
    c.p.drawEllipse(QPointF(cx, in.bottom() + in.height() * 0.04), in.width() * 0.52, in.height() * 0.32);
    for (int sgn = -1; sgn <= 1; sgn += 2) {
        c.p.setBrush(QColor(140, 20, 30));
        c.p.drawPath(poly({{cx + sgn * hr * 0.5, hy + hr * 1.3}, {cx + sgn * hr * 1.7, hy + hr * 0.3}, {cx + sgn * hr * 1.9, hy + hr * 2.4}, {cx + sgn * hr * 0.9, hy + hr * 2.6}}));
        c.p.setBrush(QColor(20, 14, 18));
        c.p.drawPath(poly({{cx + sgn * hr * 1.7, hy + hr * 0.3}, {cx + sgn * hr * 2.1, hy + hr * 0.2}, {cx + sgn * hr * 2.2, hy + hr * 2.5}, {cx + sgn * hr * 1.9, hy + hr * 2.4}}));
    }
    countFace(c, cx, hy, hr, lit);
    ageLines(c, cx, hy, hr, age);
    // The hair swept back to a widow's peak, black going grey and white.
    const QColor hair[] = {QColor(16, 10, 10), QColor(40, 34, 34), QColor(112, 108, 108), QColor(196, 194, 188)};
    c.p.setBrush(hair[age]);
    c.p.drawPath(poly({{cx - hr * 0.92, hy + hr * 0.1}, {cx - hr * 0.98, hy - hr * 1.1}, {cx - hr * 0.5, hy - hr * 1.5}, {cx, hy - hr * 1.56},
                       {cx + hr * 0.5, hy - hr * 1.5}, {cx + hr * 0.98, hy - hr * 1.1}, {cx + hr * 0.92, hy + hr * 0.1}, {cx + hr * 0.78, hy - hr * 0.86},
                       {cx + hr * 0.3, hy - hr * 0.98}, {cx, hy - hr * 0.66}, {cx - hr * 0.3, hy - hr * 0.98}, {cx - hr * 0.78, hy - hr * 0.86}}));
    if (age == 1) {   // the first grey at the temples
        c.p.setBrush(QColor(150, 146, 144));
        for (int sgn = -1; sgn <= 1; sgn += 2)
            c.p.drawPath(poly({{cx + sgn * hr * 0.92, hy + hr * 0.1}, {cx + sgn * hr * 0.96, hy - hr * 0.6}, {cx + sgn * hr * 0.8, hy - hr * 0.6}, {cx + sgn * hr * 0.82, hy}}));
    }
    // The dress of his century at the throat.
    if (age == 0)
        for (int k = 0; k < 7; ++k) {
            c.p.setBrush(k % 2 ? QColor(214, 210, 200) : QColor(236, 232, 222));
            c.p.drawEllipse(QPointF(cx - hr * 0.96 + k * hr * 0.32, hy + hr * 1.62), hr * 0.28, hr * 0.3);
        }
    if (age == 1) {
        c.p.setBrush(QColor(226, 222, 212));
        c.p.drawPath(poly({{cx - hr * 0.4, hy + hr * 1.45}, {cx + hr * 0.4, hy + hr * 1.45}, {cx + hr * 0.2, hy + hr * 2.5}, {cx, hy + hr * 2.2}, {cx - hr * 0.2, hy + hr * 2.5}}));
    }
    if (age == 2) {
        c.p.setBrush(Qt::NoBrush);
        c.p.setPen(QPen(QColor(220, 180, 80), hr * 0.12, Qt::DotLine));
        c.p.drawArc(QRectF(cx - hr * 1.2, hy + hr * 0.9, hr * 2.4, hr * 1.7), 200 * 16, 140 * 16);
        c.p.setPen(Qt::NoPen);
        c.p.setBrush(QColor(230, 190, 90));
        c.p.drawEllipse(QPointF(cx, hy + hr * 2.6), hr * 0.2, hr * 0.2);
    }
    if (age == 3) {
        c.p.setBrush(QColor(10, 8, 10));
        c.p.drawRect(QRectF(cx - hr * 0.46, hy + hr * 1.4, hr * 0.92, hr * 0.5));
    }
    c.p.setPen(QPen(QColor(0, 0, 0, 60), 0.6));   // the varnish crazed with age
    for (int k = 0; k < 14; ++k) {
        const QPointF a(c.r(in.left(), in.right()), c.r(in.top(), in.bottom()));
        c.p.drawLine(a, a + QPointF(c.r(-9, 9), c.r(-9, 9)));
    }
    c.p.setPen(Qt::NoPen);
    QLinearGradient sheen(in.topLeft(), in.topRight());   // the fire's blue on the varnish
    sheen.setColorAt(lit > 0 ? 1 : 0, QColor(110, 150, 255, 46));
    sheen.setColorAt(lit > 0 ? 0 : 1, QColor(0, 0, 0, 50));
    c.p.fillRect(in, sheen);
    c.p.restore();
}

} // namespace

void drawHall(Ctx& c)
{
    c.p.setPen(Qt::NoPen);
    stoneWall(c, QRectF(0, 0, W, 250), QColor(56, 52, 60));
    // The fireplace: chimney breast, mantel, the hearth with its blue fire.
    roughStone(c, QRectF(214, 0, 192, 250), QColor(72, 68, 74), 14);
    QLinearGradient breast(214, 0, 406, 0);   // the breast standing out from the wall
    breast.setColorAt(0, QColor(0, 0, 0, 90));
    breast.setColorAt(0.1, QColor(0, 0, 0, 0));
    breast.setColorAt(0.9, QColor(0, 0, 0, 0));
    breast.setColorAt(1, QColor(0, 0, 0, 90));
    c.p.fillRect(QRectF(214, 0, 192, 250), breast);
    c.p.fillRect(QRectF(200, 146, 220, 12), QColor(92, 86, 90));
    c.p.fillRect(QRectF(200, 146, 220, 2), QColor(130, 126, 134));   // the mantel's edge
    c.p.fillRect(QRectF(204, 158, 212, 4), QColor(30, 28, 34));       // its shadow
    for (int i = 0; i < 6; ++i)   // the carved corbels under it
        c.p.fillRect(QRectF(206 + i * 40, 158, 10, 8), QColor(80, 76, 82));
    roughStone(c, QRectF(216, 158, 18, 92), QColor(84, 80, 86), 12);
    roughStone(c, QRectF(386, 158, 18, 92), QColor(84, 80, 86), 12);
    c.p.fillRect(QRectF(234, 158, 152, 92), QColor(12, 12, 18));
    glow(c, QPointF(310, 236), 110, QColor(80, 140, 255, 150));
    c.p.setBrush(QColor(44, 30, 20));   // the logs, not burning down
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
        c.p.setBrush(QColor(210, 235, 255, 160));   // the white core
        c.p.drawEllipse(QPointF(x, 226), 3, fh * 0.2);
    }
    // The portraits: one man at four ages of his life, from young to old,
    // the dress at the throat of four centuries; one face in all of them.
    portrait(c, QRectF(18, 16, 84, 110), false, 0, 1);
    portrait(c, QRectF(114, 28, 88, 112), true, 1, 1);
    portrait(c, QRectF(420, 28, 88, 112), true, 2, -1);
    portrait(c, QRectF(516, 16, 72, 96), false, 3, -1);
    // The doors: the library on the left, the chapel on the right, and the
    // tall double doors of the throne room, shut, a thread of light under them.
    door(c, QRectF(30, 140, 60, 110), QColor(58, 40, 26));
    door(c, QRectF(452, 150, 54, 100), QColor(54, 38, 26));
    door(c, QRectF(594, 76, 98, 174), QColor(70, 30, 26));
    c.p.fillRect(QRectF(641.5, 76, 3, 174), QColor(24, 10, 10));
    c.p.setBrush(QColor(120, 110, 90));
    c.p.drawEllipse(QPointF(594 + 98 * 0.22, 76 + 174 * 0.58), 3, 3);   // the left leaf's handle
    // The flagstones, the fire's blue laid along their wet-looking polish.
    c.p.fillRect(QRectF(0, 250, W, H - 250), QColor(34, 32, 40));
    c.p.setPen(QPen(QColor(16, 14, 20), 1.2));
    for (int k = 0; k < 4; ++k) {
        const double y = 250 + k * k * 4 + k * 6;
        c.p.drawLine(QPointF(0, y), QPointF(W, y));
    }
    for (int k = -12; k <= 12; ++k)
        c.p.drawLine(QPointF(310 + k * 34, 250), QPointF(310 + k * 80, H));
    c.p.setPen(Qt::NoPen);
    QRadialGradient pool(QPointF(310, 262), 200);
    pool.setColorAt(0, QColor(100, 150, 255, 90));
    pool.setColorAt(1, QColor(100, 150, 255, 0));
    c.p.setBrush(pool);
    c.p.drawEllipse(QPointF(310, 264), 220, 30);
    glow(c, QPointF(643, 250), 40, QColor(255, 190, 110, 60));
    c.p.fillRect(QRectF(594, 248, 98, 2), QColor(255, 200, 120, 200));
    c.p.fillRect(QRectF(600, 250, 86, 8), QColor(255, 190, 110, 40));
    // The blue fire gives light but no warmth: cold on the walls round it.
    darkAround(c, QPointF(310, 200), 640, 150);
    flameLight(c, QPointF(310, 230), 330, QColor(30, 60, 130));
}

} // namespace media::pic
