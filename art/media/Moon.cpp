// The night's one moon. It is full, on a short summer night, so it runs low: it
// came up in the east at dusk, climbs through the south-east, stands highest
// (still low, a quarter of the way up the sky) in the south around midnight and
// sinks into the west as the east pales before dawn (the castle
// stands east of the village, so at the fork it hangs beside the crag, and from
// the castle wall it is setting over the valley behind the village). Every
// picture that shows the sky places it with nightMoon(), giving only the hour
// of its scene and which way it looks, so no two pictures can disagree.
#include "Painters.h"

namespace media::pic {

namespace {

constexpr double kHighest = 24;   // its altitude at midnight, in degrees

// The share of the night gone, from moonrise (0) to moonset (1).
double nightShare(Hour h)
{
    switch (h) {
    case Hour::Early: return 0.16;
    case Hour::Midnight: return 0.5;
    case Hour::AfterMidnight: return 0.66;
    case Hour::BeforeDawn: return 0.9;
    }
    return 0.5;
}

} // namespace

double Facing::pixelsPerDegree() const { return W / fov; }

MoonSpot moonSpot(Hour hour, const Facing& f)
{
    const double t = nightShare(hour);
    MoonSpot m;
    m.azimuth = 90 + 180 * t;
    m.altitude = kHighest * std::sin(M_PI * t);
    double off = m.azimuth - f.heading;   // degrees right of the picture's middle
    while (off > 180)
        off -= 360;
    while (off < -180)
        off += 360;
    const double ppd = f.pixelsPerDegree();
    m.at = QPointF(W / 2.0 + off * ppd, f.horizon - m.altitude * ppd);
    // Painted larger than life, and larger still near the horizon, as the eye sees it.
    const double low = std::max(0.0, 1.0 - m.altitude / 25.0);
    m.radius = ppd * 3.4 * (1 + 0.45 * low);
    m.inView = m.at.x() > -m.radius && m.at.x() < W + m.radius && m.at.y() > -m.radius && m.at.y() < H + m.radius;
    return m;
}

MoonSpot nightMoon(Ctx& c, Hour hour, const Facing& f, double glow)
{
    const MoonSpot m = moonSpot(hour, f);
    if (!m.inView)
        return m;
    art::moon(c.p, m.at, m.radius, glow);
    // Low down it shines through more air: warmer, dimmer, a wider halo.
    const double low = std::max(0.0, 1.0 - m.altitude / 14.0);
    if (low > 0) {
        c.p.save();
        QPainterPath disc;
        disc.addEllipse(m.at, m.radius, m.radius);
        c.p.setClipPath(disc);
        c.p.fillRect(QRectF(m.at.x() - m.radius, m.at.y() - m.radius, 2 * m.radius, 2 * m.radius),
                     QColor(255, 170, 90, int(70 * low)));
        c.p.restore();
        pic::glow(c, m.at, m.radius * 3.2, QColor(255, 180, 110, int(40 * low)));
    }
    return m;
}

// Where the moon's light comes from in a picture, as a unit direction in the
// picture's plane (x right, y down), for shading: from the moon's side, and
// more from above the higher it stands.
QPointF moonlightDirection(Hour hour, const Facing& f)
{
    const MoonSpot m = moonSpot(hour, f);
    const double dx = (m.at.x() - W / 2.0) / (W / 2.0), dy = -std::max(0.3, m.altitude / 30.0);
    const double len = std::hypot(dx, dy);
    return QPointF(dx / len, dy / len);
}

} // namespace media::pic
