// The library after the book is taken: the empty lectern, the book in your
// hands, the door to the hall slammed shut and the gallery's door open.
#include "Painters.h"

namespace media::pic {

namespace {

// One hand gripping the book's board from the side: the back of the hand and
// the wrist out of a dark cuff at the picture's edge, the thumb laid over the
// pages, the fingers curled round under the board; lit cold from the gallery
// door on the right. `sg` is -1 for the left hand, 1 for the right.
void grippingHand(Ctx& c, QPointF edge, double s, int sg)
{
    const QColor skin = art::kHeroSkin.darker(108), dark = skin.darker(150), cuff = art::kHeroCoat;
    auto at = [&](double x, double y) { return edge + QPointF(sg * x * s, y * s); };
    c.p.setBrush(cuff);   // the sleeve coming in from below
    c.p.drawPath(poly({at(26, 60), at(70, 60), at(66, 30), at(34, 24)}));
    c.p.setBrush(art::kHeroCuff);   // the worn cuff
    c.p.drawPath(poly({at(32, 26), at(66, 32), at(64, 24), at(34, 18)}));
    QPainterPath back;   // the back of the hand, the wrist
    back.moveTo(at(36, 20));
    back.cubicTo(at(30, 4), at(14, -2), at(4, 0));
    back.cubicTo(at(-2, 6), at(-2, 20), at(6, 26));
    back.lineTo(at(62, 26));
    back.cubicTo(at(66, 10), at(54, 4), at(36, 20));
    QLinearGradient g(at(60, 0), at(0, 0));
    g.setColorAt(0, sg > 0 ? skin.lighter(108) : dark);
    g.setColorAt(1, sg > 0 ? dark : skin);
    c.p.setBrush(g);
    c.p.drawPath(back);
    for (int f = 0; f < 4; ++f) {   // the fingers curled under the board, tips showing
        const QPointF tip = at(-2 - f * 1.5, 10 + f * 6);
        c.p.setBrush(f % 2 ? skin.darker(118) : skin.darker(108));
        c.p.drawRoundedRect(QRectF(tip.x() - 5 * s, tip.y() - 3 * s, 10 * s, 6 * s), 3 * s, 3 * s);
    }
    QPainterPath thumb;   // the thumb laid across the page's edge
    thumb.moveTo(at(10, 2));
    thumb.cubicTo(at(2, -8), at(-14, -12), at(-26, -10));
    thumb.cubicTo(at(-32, -8), at(-32, -2), at(-24, -1));
    thumb.cubicTo(at(-12, 0), at(0, 6), at(6, 10));
    c.p.setBrush(skin);
    c.p.drawPath(thumb);
    c.p.setBrush(QColor(206, 180, 160));   // its nail
    c.p.drawEllipse(at(-24, -6), 4 * s, 2.6 * s);
    c.p.setBrush(Qt::NoBrush);
    c.p.setPen(QPen(dark, 0.9 * s));   // the knuckles, the tendons, the thumb's joint
    for (int k = 0; k < 3; ++k)
        c.p.drawArc(QRectF(edge.x() + sg * (6 + k * 2) * s - 4 * s, edge.y() + (6 + k * 6) * s, 8 * s, 5 * s), 90 * 16, 120 * 16 * sg);
    for (int k = 0; k < 3; ++k)
        c.p.drawLine(at(14 + k * 6, 8 + k * 3), at(34 + k * 8, 22));
    c.p.drawArc(QRectF(at(-12, -8).x() - 3 * s, at(-12, -8).y(), 6 * s, 6 * s), 0, 180 * 16);
    c.p.setPen(QPen(QColor(150, 170, 210, 140), 1.1 * s));   // the cold light along the lit edge
    c.p.drawPath(sg > 0 ? back : thumb);
    c.p.setPen(Qt::NoPen);
}

// The count's book open in your hands at the bottom edge: dark leather boards
// with a tooled gilt border, the pages curving up from the gutter, lines of
// the old hand and the red signs among them.
void bookInHands(Ctx& c, QPointF mid, double s)
{
    const QColor leather(52, 28, 22);
    auto at = [&](double x, double y) { return mid + QPointF(x * s, y * s); };
    c.p.setBrush(leather);
    c.p.drawPath(poly({at(-130, -2), at(130, -2), at(144, 64), at(-144, 64)}));
    c.p.setPen(QPen(QColor(150, 116, 50, 170), 1.2));   // the tooled border
    c.p.setBrush(Qt::NoBrush);
    c.p.drawPath(poly({at(-126, 2), at(126, 2), at(139, 62), at(-139, 62)}));
    c.p.setPen(Qt::NoPen);
    for (int sg = -1; sg <= 1; sg += 2) {   // the pages, curving up from the gutter
        QPainterPath page;
        page.moveTo(at(sg * 3, 14));
        page.cubicTo(at(sg * 40, 0), at(sg * 80, 2), at(sg * 120, 6));
        page.lineTo(at(sg * 132, 64));
        page.lineTo(at(sg * 3, 64));
        page.closeSubpath();
        QLinearGradient pg(at(0, 0), at(sg * 130, 0));
        pg.setColorAt(0, QColor(120, 106, 82));
        pg.setColorAt(0.2, QColor(196, 182, 150));
        pg.setColorAt(1, QColor(176, 160, 128));
        c.p.setBrush(pg);
        c.p.drawPath(page);
        c.p.setPen(QPen(QColor(140, 126, 100), 0.7));   // the page edges stacked under
        for (int k = 1; k < 4; ++k)
            c.p.drawLine(at(sg * (120 + k * 3), 6 + k * 2), at(sg * (132 + k * 3), 62));
        for (int i = 0; i < 6; ++i) {   // the lines of the old hand
            const double y = 20 + i * 7;
            c.p.setPen(QPen(QColor(50, 34, 28, 170), 1.1 * s));
            double x = 16;
            while (x < 104) {
                const double w = c.r(5, 16);
                c.p.drawLine(at(sg * x, y + x * 0.02), at(sg * (x + w), y + (x + w) * 0.02));
                x += w + 3;
            }
        }
        c.p.setPen(QPen(QColor(150, 30, 24), 1.4 * s));   // a sign in red at the page's head
        c.p.drawEllipse(at(sg * 60, 12), 3 * s, 3 * s);
        c.p.drawLine(at(sg * 54, 12), at(sg * 66, 12));
        c.p.setPen(Qt::NoPen);
    }
    c.p.setBrush(QColor(0, 0, 0, 90));   // the gutter's shadow
    c.p.drawRect(QRectF(at(-4, 12), at(4, 64)));
    grippingHand(c, at(-134, 30), s, -1);
    grippingHand(c, at(134, 30), s, 1);
}

} // namespace

void countBookInHands(Ctx& c, QPointF mid, double s)
{
    bookInHands(c, mid, s);
}

// The library, the book taken: the lectern empty in the dust-free square where
// it lay, the book of dark leather in your hands at the bottom; on the left the
// door to the hall slammed shut, dust still falling from its frame; on the
// right a door standing open onto the covered gallery, and bluish moonlight
// from it laid across the floor.
void drawLibraryTaken(Ctx& c)
{
    roughStone(c, QRectF(0, 0, W, 236), QColor(60, 50, 44), 18);
    bookcase(c, QRectF(150, 0, 210, 236), 46);
    bookcase(c, QRectF(360, 0, 160, 236), 46);
    c.p.fillRect(QRectF(0, 236, W, H - 236), QColor(56, 40, 28));
    roughWood(c, QRectF(0, 236, W, H - 236), QColor(70, 50, 32), 10);
    // The door to the hall, shut hard: dust shaken from its lintel.
    door(c, QRectF(30, 96, 84, 140), QColor(62, 40, 24));
    for (int i = 0; i < 40; ++i) {
        c.p.setBrush(QColor(190, 180, 160, c.ri(60, 150)));
        c.p.drawEllipse(QPointF(c.r(26, 120), c.r(92, 150)), 0.9, 0.9);
    }
    // The door to the gallery, open: its leaf swung in, the night blue beyond.
    const QRectF way(566, 84, 84, 152);
    arch(c, way.adjusted(-8, -8, 8, 0), QColor(40, 34, 32));
    arch(c, way, QColor(40, 54, 86));
    c.p.save();
    c.p.setClipPath(archPath(way));
    for (int i = 0; i < 3; ++i)   // the gallery's windows beyond, pale
        c.p.fillRect(QRectF(way.left() + 10 + i * 24, way.top() + 40, 10, 40), QColor(120, 140, 180));
    c.p.restore();
    c.p.setBrush(QColor(52, 34, 22));
    c.p.drawPath(poly({{way.right(), way.top() + 30}, {way.right() + 40, way.top() + 14}, {way.right() + 40, way.bottom() + 14}, {way.right(), way.bottom()}}));
    // The lectern, empty: a clean square in the dust where the book lay.
    lectern(c, 432, 250, QColor(78, 52, 30));
    c.p.setBrush(QColor(96, 66, 40));
    c.p.drawPath(poly({{406, 176}, {458, 176}, {456, 168}, {408, 168}}));
    // The darkness of the room; the moonlight from the gallery door across the floor.
    darkAround(c, QPointF(440, 200), 560, 190);
    c.p.save();
    c.p.setCompositionMode(QPainter::CompositionMode_Plus);
    QLinearGradient beam(way.center().x(), 236, 360, H);
    beam.setColorAt(0, QColor(40, 50, 80));
    beam.setColorAt(1, QColor(0, 0, 0));
    c.p.setBrush(beam);
    c.p.drawPath(poly({{way.left(), 236}, {way.right(), 236}, {560, H}, {330, H}}));
    c.p.restore();
    candle(c, 250, 236, 14, QColor(200, 190, 160), false);
    bookInHands(c, QPointF(352, 226), 0.95);
}

} // namespace media::pic
