// The program's icon: the splash's night over the castle, the moon, and the
// title's golden initial, on a rounded square. It is described once as filled
// and stroked paths, then painted at 48, 128 and 256 pixels and written as SVG.
#include "Icon.h"

#include "Paint.h"

#include <QFile>
#include <QFont>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QRegularExpression>
#include <cstdio>
#include <vector>

using namespace art;

namespace {

// Side of the square in which the icon is designed. Shape coordinates are absolute within it, and
// paintIcon divides by it to find its scale. svgIcon writes 256 as plain text for width, height
// and viewBox, so a new value here has to be carried over there.
constexpr double kSide = 256;

// One painting step. iconShapes fills these in by position, as {path, fill} or {path, fill,
// stroke, width}, so the order of the members matters.
struct Shape {
    QPainterPath path;
    QBrush fill = Qt::NoBrush;    // solid colour, linear or radial gradient
    QColor stroke{};              // invalid: none
    // In icon units and centred on the path, so half of it falls on either side.
    double strokeWidth = 0;
};

// Serves as the sky's area, as the rim's path and as the clip in both renderers, which keeps the
// three in step.
QPainterPath roundedSquare()
{
    QPainterPath p;
    p.addRoundedRect(QRectF(8, 8, kSide - 16, kSide - 16), 44, 44);
    return p;
}

QPainterPath circle(QPointF c, double r)
{
    QPainterPath p;
    p.addEllipse(c, r, r);
    return p;
}

// A keep with two towers and battlements, standing on baseY.
QPainterPath castleOutline(double baseY)
{
    QPainterPath p;
    // The parts overlap, for example the left tower (x 40 to 74) and the hall (from x 70). With
    // the default odd-even rule those overlaps would turn into holes.
    p.setFillRule(Qt::WindingFill);
    auto tower = [&](double x, double w, double top, int merlons) {
        p.addRect(QRectF(x, top, w, baseY - top));
        // Merlons and gaps share one width: 3 merlons and 2 gaps on a 34 wide tower give 34 / 5 =
        // 6.8. Each merlon reaches 1 unit down into the wall so that no seam shows.
        const double mw = w / (2 * merlons - 1);
        for (int i = 0; i < merlons; ++i)
            p.addRect(QRectF(x + i * 2 * mw, top - mw * 1.1, mw, mw * 1.1 + 1));
    };
    tower(40, 34, 118, 3);     // left tower
    tower(142, 34, 104, 3);    // right tower
    tower(70, 76, 136, 4);     // the hall between them
    // The keep's pointed roof and spire.
    QPainterPath roof;
    roof.moveTo(86, 136);
    roof.lineTo(108, 84);
    roof.lineTo(130, 136);
    roof.closeSubpath();
    p.addPath(roof);
    // The spire ends at y 86, two units below the roof's tip at 84, so the two join.
    p.addRect(QRectF(106.5, 62, 3, 24));
    return p;
}

// The order of the list is the painting order in both renderers: what is pushed later covers what
// came before.
std::vector<Shape> iconShapes()
{
    std::vector<Shape> out;
    const QRectF box(8, 8, kSide - 16, kSide - 16);

    // Sky, as on the splash: deep blue into dusk violet.
    QLinearGradient sky(box.topLeft(), box.bottomLeft());
    sky.setColorAt(0, QColor(6, 8, 26));
    sky.setColorAt(0.55, QColor(30, 30, 72));
    sky.setColorAt(1, QColor(74, 56, 92));
    out.push_back({roundedSquare(), QBrush(sky)});

    // Stars, seeded like the rest of the artwork.
    Rng rng(11);
    // Each star draws four numbers from the one generator, so an extra draw or a changed count
    // shifts the stars that follow.
    for (int i = 0; i < 26; ++i) {
        const QPointF c(rng.range(20, 236), rng.range(20, 130));
        const double r = rng.range(0.8, 2.0);
        out.push_back({circle(c, r), QBrush(QColor(255, 250, 225, int(rng.range(140, 255))))});
    }

    // The moon with its halo.
    const QPointF mc(184, 66);
    // The gradient's radius equals the circle's and its last stop is transparent, so the halo
    // fades out without an edge.
    QRadialGradient halo(mc, 70);
    halo.setColorAt(0, QColor(230, 232, 200, 150));
    halo.setColorAt(0.35, QColor(170, 180, 200, 60));
    halo.setColorAt(1, QColor(60, 70, 110, 0));
    out.push_back({circle(mc, 70), QBrush(halo)});
    // The light's centre is moved up and left by about 11.3. The far rim of the 26 unit disc is
    // then 37.3 away, past the gradient's 34, and takes the darkest colour, while the near rim at
    // 14.7 stays bright.
    QRadialGradient disc(mc + QPointF(-8, -8), 34);
    disc.setColorAt(0, QColor(252, 250, 232));
    disc.setColorAt(0.7, QColor(232, 228, 200));
    disc.setColorAt(1, QColor(196, 190, 168));
    out.push_back({circle(mc, 26), QBrush(disc)});
    out.push_back({circle(mc + QPointF(7, 5), 6), QBrush(QColor(150, 148, 130, 90))});
    out.push_back({circle(mc + QPointF(-9, 9), 4), QBrush(QColor(150, 148, 130, 80))});

    // Far hills, the castle, the near hill.
    out.push_back({hills(0, kSide, 178, 8, kSide, 14, 3), QBrush(QColor(28, 26, 52))});
    out.push_back({castleOutline(186), QBrush(QColor(14, 12, 26))});
    // The lit windows are shapes of their own, placed by hand inside the towers, roof and hall of
    // castleOutline. Moving a wall there means moving its window here.
    for (const QRectF& w : {QRectF(52, 134, 6, 10), QRectF(154, 122, 6, 10), QRectF(104, 112, 7, 12),
                            QRectF(84, 156, 6, 9), QRectF(126, 156, 6, 9)}) {
        QPainterPath p;
        p.addRect(w);
        out.push_back({p, QBrush(QColor(255, 190, 90))});
    }
    out.push_back({hills(0, kSide, 200, 10, kSide, 16, 3), QBrush(QColor(10, 9, 20))});

    // The title's initial in gold, with its dark edge and warm glow.
    const QFont f = serifFace(150, true, true);
    const QPainterPath letter = textPath(QStringLiteral("K"), f, QPointF(118, 150));
    // Strokes 16, 12, 8 and 4 wide lie on top of each other. Close to the letter all four add up
    // to about 35 percent opacity, and 6 to 8 units out just the widest remains.
    for (int i = 4; i >= 1; --i)
        out.push_back({letter, Qt::NoBrush, QColor(255, 170, 60, 26), i * 4.0});
    // The gold fill below covers the inner half of this stroke, leaving 2.5 units of dark edge
    // outside the letter.
    out.push_back({letter, Qt::NoBrush, QColor(30, 12, 4), 5.0});
    const QRectF b = letter.boundingRect();
    QLinearGradient gold(b.topLeft(), b.bottomLeft());
    gold.setColorAt(0, QColor(255, 240, 170));
    gold.setColorAt(0.45, QColor(235, 180, 70));
    gold.setColorAt(0.55, QColor(190, 120, 30));
    gold.setColorAt(1, QColor(250, 205, 110));
    out.push_back({letter, QBrush(gold)});

    // A thin golden rim, as on the inventory's frames.
    out.push_back({roundedSquare(), Qt::NoBrush, QColor(200, 150, 60), 4.0});
    return out;
}

QImage paintIcon(const std::vector<Shape>& shapes, int size)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels. Clearing it also makes the corners outside the clip
    // transparent.
    img.fill(Qt::transparent);
    QPainter p(&img);
    setupPainter(p);
    // Set before the clip so that the clip path is read in icon units too. Pen widths scale along:
    // at 48 pixels the factor is 0.1875 and the 4 unit rim becomes 0.75 pixels.
    p.scale(size / kSide, size / kSide);
    p.setClipPath(roundedSquare());
    for (const Shape& s : shapes) {
        p.setBrush(s.fill);
        if (s.stroke.isValid())
            p.setPen(QPen(s.stroke, s.strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        else
            p.setPen(Qt::NoPen);
        p.drawPath(s.path);
    }
    // The painter has to let go of the image before it is converted and returned.
    p.end();
    return img.convertToFormat(QImage::Format_ARGB32);
}

// Rounds to two decimals and drops trailing zeros: 12.50 becomes 12.5 and 44.00 becomes 44. The
// dot is always there with this format, so the zeros of 100 itself survive.
QString num(double v)
{
    return QString::number(v, 'f', 2).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

// HexRgb leaves out the alpha, so it goes into an attribute of its own when the colour is not
// opaque. A fill of (150, 148, 130, 90) gives #969482 with an opacity of 0.35.
QString colourAttrs(const char* what, const QColor& c)
{
    QString s = QStringLiteral(" %1=\"%2\"").arg(QLatin1String(what), c.name(QColor::HexRgb));
    if (c.alpha() != 255)
        s += QStringLiteral(" %1-opacity=\"%2\"").arg(QLatin1String(what), num(c.alphaF()));
    return s;
}

// No closing command is written. closeSubpath has already added the line back to the start, and
// the round caps make that meeting point look like a round join.
QString pathData(const QPainterPath& path)
{
    QString d;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.type == QPainterPath::MoveToElement) {
            d += QStringLiteral("M%1 %2").arg(num(e.x), num(e.y));
        } else if (e.type == QPainterPath::LineToElement) {
            d += QStringLiteral("L%1 %2").arg(num(e.x), num(e.y));
        } else if (e.type == QPainterPath::CurveToElement && i + 2 < path.elementCount()) {
            // Qt stores a cubic as three elements in a row: the first control point, then the
            // second, then the end point.
            const QPainterPath::Element c2 = path.elementAt(i + 1), to = path.elementAt(i + 2);
            d += QStringLiteral("C%1 %2 %3 %4 %5 %6")
                     .arg(num(e.x), num(e.y), num(c2.x), num(c2.y), num(to.x), num(to.y));
            // Steps over the two elements just used; the loop's own increment moves to the next
            // command.
            i += 2;
        }
    }
    return d;
}

QString stops(const QGradient& g)
{
    QString s;
    for (const QGradientStop& st : g.stops()) {
        s += QStringLiteral("<stop offset=\"%1\" stop-color=\"%2\"").arg(num(st.first), st.second.name(QColor::HexRgb));
        if (st.second.alpha() != 255)
            s += QStringLiteral(" stop-opacity=\"%1\"").arg(num(st.second.alphaF()));
        s += QStringLiteral("/>");
    }
    return s;
}

QString svgIcon(const std::vector<Shape>& shapes)
{
    QString defs, body;
    int gradients = 0;
    for (const Shape& s : shapes) {
        QString fill = QStringLiteral(" fill=\"none\"");
        // Null for a solid or empty brush, so the fill stays "none" unless one of the branches
        // sets it.
        if (const QGradient* g = s.fill.gradient()) {
            const QString id = QStringLiteral("g%1").arg(++gradients);
            if (g->type() == QGradient::LinearGradient) {
                const auto* l = static_cast<const QLinearGradient*>(g);
                // userSpaceOnUse makes the coordinates absolute, as they are in the brush. SVG
                // would otherwise read them as fractions of the shape's box.
                defs += QStringLiteral("<linearGradient id=\"%1\" gradientUnits=\"userSpaceOnUse\" x1=\"%2\" y1=\"%3\" "
                                       "x2=\"%4\" y2=\"%5\">%6</linearGradient>\n")
                            .arg(id, num(l->start().x()), num(l->start().y()), num(l->finalStop().x()),
                                 num(l->finalStop().y()), stops(*g));
            } else {
                // Whatever is not linear is treated as radial, so shapes may use just these two
                // kinds. The focal point is not written, which holds while it equals the centre,
                // as with the constructors used above.
                const auto* r = static_cast<const QRadialGradient*>(g);
                defs += QStringLiteral("<radialGradient id=\"%1\" gradientUnits=\"userSpaceOnUse\" cx=\"%2\" cy=\"%3\" "
                                       "r=\"%4\">%5</radialGradient>\n")
                            .arg(id, num(r->center().x()), num(r->center().y()), num(r->radius()), stops(*g));
            }
            fill = QStringLiteral(" fill=\"url(#%1)\"").arg(id);
        } else if (s.fill.style() == Qt::SolidPattern) {
            fill = colourAttrs("fill", s.fill.color());
        }
        QString stroke;
        if (s.stroke.isValid())
            stroke = colourAttrs("stroke", s.stroke)
                     + QStringLiteral(" stroke-width=\"%1\" stroke-linejoin=\"round\" stroke-linecap=\"round\"")
                           .arg(num(s.strokeWidth));
        const QString rule = s.path.fillRule() == Qt::OddEvenFill ? QStringLiteral("evenodd") : QStringLiteral("nonzero");
        // One arg call with all the strings fills the places in a single pass, so inserted text is
        // not searched for further place marks.
        body += QStringLiteral("<path d=\"%1\"%2%3 fill-rule=\"%4\"/>\n").arg(pathData(s.path), fill, stroke, rule);
    }
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n"
                          "<defs>\n%1<clipPath id=\"frame\"><path d=\"%2\"/></clipPath>\n</defs>\n"
                          "<g clip-path=\"url(#frame)\">\n%3</g>\n</svg>\n")
        .arg(defs, pathData(roundedSquare()), body);
}

} // namespace

// The folder must exist already; main creates it first. Work stops at the first file that fails,
// and those written before it stay.
bool drawIcons(const QString& dir)
{
    const std::vector<Shape> shapes = iconShapes();
    for (int size : {48, 128, 256}) {
        const QString path = QStringLiteral("%1/kelvarra-%2.png").arg(dir).arg(size);
        if (!paintIcon(shapes, size).save(path)) {
            std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(path));
            return false;
        }
        std::printf("%-18s %4d x %-4d\n", qPrintable(QStringLiteral("icons/kelvarra-%1.png").arg(size)), size, size);
    }
    const QString svgPath = dir + QStringLiteral("/kelvarra.svg");
    QFile f(svgPath);
    // Opened without the Text flag, so line ends are written as they stand on every platform.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(svgPath));
        return false;
    }
    f.write(svgIcon(shapes).toUtf8());
    std::printf("%-18s scalable\n", "icons/kelvarra.svg");
    return true;
}
