#pragma once
// Drawing helpers shared by the artwork generator (artgen) and the scene picture
// generator (kelmedia): a seeded random source, night-sky pieces (stars, moon,
// clouds, fog), silhouettes (castle, village, trees, hills, bats), and the step
// that turns a soft layer into a keyed 24-bit picture.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <cstdint>

namespace art {

// Small deterministic generator (xorshift), so every run draws the same pictures.
class Rng {
public:
    explicit Rng(uint64_t seed) : m_s(seed * 2654435761u + 0x9E3779B97F4A7C15ull) { next(); }
    uint64_t next()
    {
        m_s ^= m_s << 13;
        m_s ^= m_s >> 7;
        m_s ^= m_s << 17;
        return m_s;
    }
    double uniform() { return double(next() >> 11) / double(1ull << 53); }       // [0,1)
    double range(double a, double b) { return a + (b - a) * uniform(); }
    int below(int n) { return int(next() % uint64_t(n)); }

private:
    uint64_t m_s;
};

QImage opaqueCanvas(int w, int h, QColor fill = Qt::black);   // RGB32
QImage softLayer(int w, int h);                                // ARGB32 premultiplied, transparent
void setupPainter(QPainter& p);                                // antialiasing on

// Vertical sky gradient over rect, top to bottom through the given stops.
void sky(QPainter& p, const QRectF& r, QColor top, QColor mid, QColor bottom);
void stars(QPainter& p, const QRectF& r, int count, uint64_t seed, double maxSize = 1.6);
void moon(QPainter& p, QPointF c, double radius, double glow = 3.0);
// A moon not full: `lit` is the lit share of the disc's width (0.5 a half moon,
// below that a crescent), `tilt` turns the lit side (0 lit on the right, degrees).
// The dark part is left unpainted, so the sky shows through it.
void phasedMoon(QPainter& p, QPointF c, double radius, double lit, double tilt, double glow = 2.5);
void clouds(QPainter& p, const QRectF& band, int count, uint64_t seed, QColor colour);
void fog(QPainter& p, const QRectF& band, QColor colour, uint64_t seed);
// Rolling hill line across [x0,x1], filled down to bottom.
QPainterPath hills(double x0, double x1, double baseY, double amp, double bottom, uint64_t seed, int bumps = 5);
// A castle silhouette standing on baseY, centred on cx; scale 1 is about 160 px wide.
void castle(QPainter& p, double cx, double baseY, double scale, QColor body, QColor windows, uint64_t seed);
// A row of village houses with lit windows between x0 and x1 on baseY.
void village(QPainter& p, double x0, double x1, double baseY, double scale, QColor body, QColor windows, uint64_t seed);
// A bare, crooked tree rooted at base.
void deadTree(QPainter& p, QPointF base, double height, QColor colour, uint64_t seed);
// A small flying bat silhouette.
void bat(QPainter& p, QPointF c, double span, double flap, QColor colour);
// A lit gravestone or cross silhouette.
void gravestone(QPainter& p, QPointF base, double h, QColor colour, bool cross);

// Per-pixel noise of +-amount on every channel inside rect (opaque canvases).
void grain(QImage& img, const QRect& rect, int amount, uint64_t seed);
// Darkens towards the edges of rect.
void vignette(QImage& img, const QRectF& rect, double strength);

// Flattens a soft layer into a 24-bit picture: pixels covered at least by
// `threshold` take the layer's colour laid over `backdrop`; the rest become `key`.
// No object pixel keeps the key colour (nor `avoid`, when given): such pixels
// are nudged by one step of blue.
// A gamma below 1 keeps soft edges closer to the layer's colour than to the backdrop.
QImage flatten(const QImage& layer, QRgb key, QColor backdrop, double threshold, const QRgb* avoid = nullptr,
               double gamma = 1.0);
// Replaces every pixel equal to colour c inside the art by a neighbouring colour.
void nudgeColour(QImage& img, QRgb c, const QImage* keyMask = nullptr);

// The game's own serif face (Kelvarra Serif, platform/Fonts.h) at a pixel height,
// registered first if that is not done: the pictures' letters do not change
// with the fonts installed.
QFont serifFace(int pixelSize, bool bold, bool italic);

// The same text as a path, centred on c.
QPainterPath textPath(const QString& text, const QFont& font, QPointF centre);

} // namespace art
