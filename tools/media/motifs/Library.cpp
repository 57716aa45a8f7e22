// The count's library after the book is taken, and the spell read the wrong way.
#include "Painters.h"

namespace media::pic {

namespace {

// Shelves from floor to ceiling: uprights, boards and rows of old spines with
// their bands, some leaning, dust on the tops.
void bookcase(Ctx& c, QRectF r, double shelf)
{
    c.p.fillRect(r, QColor(30, 20, 14));
    for (double y = r.top() + 4; y + shelf <= r.bottom(); y += shelf) {
        double x = r.left() + 6;
        while (x < r.right() - 12) {
            const double bw = c.r(5, 12), bh = c.r(shelf * 0.62, shelf * 0.88);
            const QColor spine = QColor::fromHsv(c.ri(0, 40), c.ri(70, 170), c.ri(45, 100));
            const bool leans = c.ri(0, 14) == 0;
            if (leans) {
                c.p.setBrush(spine);
                c.p.drawPath(poly({{x, y + shelf - 5}, {x + bw, y + shelf - 5}, {x + bw + bh * 0.4, y + shelf - 5 - bh * 0.9},
                                   {x + bh * 0.4, y + shelf - 5 - bh * 0.9}}));
                x += bw + bh * 0.4 + 2;
                continue;
            }
            c.p.fillRect(QRectF(x, y + shelf - 5 - bh, bw, bh), spine);
            c.p.fillRect(QRectF(x, y + shelf - 5 - bh * 0.8, bw, 1.5), QColor(170, 140, 70, 120));
            c.p.fillRect(QRectF(x, y + shelf - 5 - bh * 0.25, bw, 1.5), QColor(170, 140, 70, 120));
            c.p.fillRect(QRectF(x + bw - 1, y + shelf - 5 - bh, 1, bh), spine.darker(160));
            c.p.fillRect(QRectF(x, y + shelf - 5 - bh, bw, 1.2), QColor(150, 140, 120, 90));   // dust
            x += bw + 0.8;
        }
        c.p.fillRect(QRectF(r.left(), y + shelf - 5, r.width(), 5), QColor(66, 44, 26));
    }
    c.p.fillRect(QRectF(r.left(), r.top(), 6, r.height()), QColor(54, 36, 22));
    c.p.fillRect(QRectF(r.right() - 6, r.top(), 6, r.height()), QColor(54, 36, 22));
}

// An open book of dark leather held in two hands at the bottom edge of the picture.
void bookInHands(Ctx& c, QPointF mid, double s)
{
    const QColor leather(46, 26, 20), skin(170, 140, 118);
    c.p.setBrush(leather);
    c.p.drawPath(poly({mid + QPointF(-120 * s, 0), mid + QPointF(120 * s, 0), mid + QPointF(134 * s, 60 * s), mid + QPointF(-134 * s, 60 * s)}));
    c.p.setBrush(QColor(190, 176, 144));   // the pages
    c.p.drawPath(poly({mid + QPointF(-112 * s, 6 * s), mid + QPointF(-4 * s, 12 * s), mid + QPointF(-4 * s, 60 * s), mid + QPointF(-124 * s, 60 * s)}));
    c.p.drawPath(poly({mid + QPointF(112 * s, 6 * s), mid + QPointF(4 * s, 12 * s), mid + QPointF(4 * s, 60 * s), mid + QPointF(124 * s, 60 * s)}));
    c.p.setPen(QPen(QColor(60, 40, 30, 150), 1));
    for (int i = 0; i < 5; ++i) {
        c.p.drawLine(mid + QPointF(-100 * s, (20 + i * 8) * s), mid + QPointF(-18 * s, (22 + i * 8) * s));
        c.p.drawLine(mid + QPointF(18 * s, (22 + i * 8) * s), mid + QPointF(100 * s, (20 + i * 8) * s));
    }
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(skin);
    for (int sg = -1; sg <= 1; sg += 2) {
        c.p.drawEllipse(mid + QPointF(sg * 128 * s, 40 * s), 18 * s, 22 * s);
        for (int f = 0; f < 3; ++f)   // the thumbs and fingers over the edge
            c.p.drawRoundedRect(QRectF(mid.x() + sg * (112 + f * 6) * s - 4 * s, mid.y() + (14 + f * 4) * s, 8 * s, 20 * s), 4 * s, 4 * s);
    }
}

void lectern(Ctx& c, double x, double base, QColor wood)
{
    c.p.setBrush(wood.darker(120));
    c.p.drawRect(QRectF(x - 9, base - 80, 18, 76));
    c.p.drawRect(QRectF(x - 30, base - 8, 60, 8));
    c.p.setBrush(wood);
    c.p.drawPath(poly({{x - 50, base - 78}, {x + 50, base - 78}, {x + 42, base - 98}, {x - 42, base - 98}}));
    c.p.setBrush(wood.lighter(130));
    c.p.drawPath(poly({{x - 42, base - 98}, {x + 42, base - 98}, {x + 43, base - 100}, {x - 43, base - 100}}));
}

} // namespace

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
    bookInHands(c, QPointF(352, 250), 0.8);
}

// The spell read aloud, forwards: the library in darkness, the candle flames
// torn sideways and going out, the open book on the lectern glowing with dark
// signs, the night pouring in at the window like black smoke, and over the
// shelves the shadow of the count rising.
void drawSpellAloud(Ctx& c)
{
    roughStone(c, QRectF(0, 0, W, 240), QColor(44, 38, 40), 18);
    bookcase(c, QRectF(0, 0, 200, 240), 40);
    bookcase(c, QRectF(503, 0, 200, 240), 40);
    c.p.fillRect(QRectF(0, 240, W, H - 240), QColor(30, 24, 22));
    // The window, and the night coming through it as smoke.
    const QRectF win(300, 20, 104, 130);
    archWindow(c, win, QColor(50, 60, 100), false);
    for (int i = 0; i < 60; ++i) {
        const double t = i / 60.0;
        const QPointF q(352 + std::sin(t * 9) * 60 * t + c.r(-30, 30), 80 + t * 180 + c.r(-10, 10));
        c.p.setBrush(QColor(2, 1, 4, 50 + int(90 * (1 - t))));
        c.p.drawEllipse(q, 20 + 50 * t, 12 + 24 * t);
    }
    // The count's shadow climbing the shelves behind it: collar, shoulders, cape.
    c.p.setBrush(QColor(0, 0, 0, 150));
    c.p.drawPath(place(poly({{-0.10, -0.80}, {-0.22, -0.97}, {-0.17, -0.75}, {-0.62, -0.88}, {-0.95, -0.50},
                             {-0.6, 0.0}, {0.6, 0.0}, {0.95, -0.50}, {0.62, -0.88}, {0.17, -0.75}, {0.22, -0.97}, {0.10, -0.80}}),
                       352, 300, 300));
    c.p.drawEllipse(QPointF(352, 300 - 0.86 * 300), 0.05 * 300, 0.068 * 300);
    glow(c, QPointF(352, 300 - 0.825 * 300), 14, QColor(220, 20, 30, 90));   // the red lips in the shadow
    c.p.setBrush(QColor(200, 16, 28, 220));
    c.p.drawEllipse(QPointF(352, 300 - 0.825 * 300), 7, 2.6);
    // The book on its lectern, open, glowing, dark signs rising off its pages.
    lectern(c, 352, 282, QColor(60, 40, 24));
    glow(c, QPointF(352, 176), 120, QColor(150, 90, 200, 90));
    c.p.setBrush(QColor(210, 190, 230));
    c.p.drawPath(poly({{306, 186}, {350, 182}, {350, 168}, {308, 172}}));
    c.p.drawPath(poly({{398, 186}, {354, 182}, {354, 168}, {396, 172}}));
    c.p.setPen(QPen(QColor(20, 6, 30, 220), 1.6));
    for (int i = 0; i < 16; ++i) {
        const QPointF q(c.r(310, 394), c.r(100, 176) - i * 2);
        const double sz = c.r(3, 6);
        c.p.drawLine(q + QPointF(-sz, 0), q + QPointF(sz * 0.6, -sz));
        c.p.drawLine(q + QPointF(0, -sz), q + QPointF(0, sz * 0.6));
    }
    c.p.setPen(Qt::NoPen);
    darkAround(c, QPointF(352, 176), 520, 150);
    flameLight(c, QPointF(352, 176), 260, QColor(60, 30, 80));
    // The candles, their flames torn sideways, smoke streaming.
    for (const QPointF& at : {QPointF(236, 236), QPointF(470, 236), QPointF(120, 256)}) {
        c.p.fillRect(QRectF(at.x() - 3, at.y() - 26, 6, 26), QColor(190, 180, 150));
        QPainterPath flame;
        flame.moveTo(at.x(), at.y() - 26);
        flame.quadTo(at.x() + 10, at.y() - 34, at.x() + 22, at.y() - 32);
        flame.quadTo(at.x() + 8, at.y() - 28, at.x() + 2, at.y() - 24);
        c.p.setBrush(QColor(255, 210, 130));
        c.p.drawPath(flame);
        glow(c, at + QPointF(10, -30), 26, QColor(255, 170, 80, 90));
        c.p.setPen(QPen(QColor(120, 120, 130, 110), 1.4));
        c.p.setBrush(Qt::NoBrush);
        QPainterPath smoke(QPointF(at.x() + 22, at.y() - 32));
        smoke.cubicTo(at.x() + 50, at.y() - 40, at.x() + 60, at.y() - 20, at.x() + 90, at.y() - 34);
        c.p.drawPath(smoke);
        c.p.setPen(Qt::NoPen);
    }
}

} // namespace media::pic
