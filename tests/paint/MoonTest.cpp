// The night's one moon, which every scene picture with a sky places the same
// way: it climbs from the east through the south and sinks into the west as
// the story's hours go by, a picture shows it only when it looks its way, and
// the painter puts the disc where the rule says.
#include "Painters.h"

#include <gtest/gtest.h>

namespace {

using namespace media::pic;

const Hour kHours[] = {Hour::Early, Hour::Midnight, Hour::AfterMidnight, Hour::BeforeDawn};

TEST(NightMoon, CrossesTheSkyFromEastToWestHighestAtMidnight)
{
    const Facing south{180, 200, 90};
    double lastAzimuth = 0;
    for (Hour h : kHours) {
        const MoonSpot m = moonSpot(h, south);
        SCOPED_TRACE(testing::Message() << "hour " << int(h));
        EXPECT_GT(m.azimuth, lastAzimuth) << "the moon goes back towards the east";
        EXPECT_GT(m.altitude, 0) << "below the horizon";
        lastAzimuth = m.azimuth;
    }
    EXPECT_LT(moonSpot(Hour::Early, south).azimuth, 135);        // in the east at first
    EXPECT_NEAR(moonSpot(Hour::Midnight, south).azimuth, 180, 1);
    EXPECT_GT(moonSpot(Hour::BeforeDawn, south).azimuth, 225);   // in the west at the end
    const double top = moonSpot(Hour::Midnight, south).altitude;
    for (Hour h : kHours)
        EXPECT_LE(moonSpot(h, south).altitude, top);
    // Low before dawn and early on, so it shows warm and large there.
    EXPECT_LT(moonSpot(Hour::BeforeDawn, south).altitude, 12);
    EXPECT_GT(moonSpot(Hour::BeforeDawn, south).radius, moonSpot(Hour::Midnight, south).radius);
}

TEST(NightMoon, APictureShowsItOnlyWhenItLooksItsWay)
{
    struct Case {
        const char* what;
        Hour hour;
        Facing facing;
        bool seen;
    };
    const Case cases[] = {
        {"east at the fork, early", Hour::Early, {100, 220, 100}, true},
        {"east before dawn", Hour::BeforeDawn, {100, 220, 100}, false},
        {"west before dawn", Hour::BeforeDawn, {250, 200, 100}, true},
        {"west early", Hour::Early, {250, 200, 100}, false},
        {"north at midnight", Hour::Midnight, {0, 200, 100}, false},
        {"south at midnight", Hour::Midnight, {180, 220, 100}, true},
        {"south at midnight, the horizon low in the picture: above its top", Hour::Midnight, {180, 600, 100}, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const MoonSpot m = moonSpot(k.hour, k.facing);
        EXPECT_EQ(m.inView, k.seen) << "at " << m.at.x() << "," << m.at.y();
        if (k.seen) {
            // Right of the middle when it stands right of where the picture looks.
            double off = m.azimuth - k.facing.heading;
            EXPECT_EQ(m.at.x() > W / 2.0, off > 0);
            EXPECT_LT(m.at.y(), k.facing.horizon) << "drawn under the horizon";
        }
    }
}

QImage painted(Hour hour, const Facing& f)
{
    QImage img(W, H, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Ctx c{p, std::mt19937(1)};
    nightMoon(c, hour, f);
    return img;
}

TEST(NightMoon, IsPaintedWhereTheRulePutsIt)
{
    const Facing east{100, 230, 100};
    const MoonSpot m = moonSpot(Hour::Early, east);
    ASSERT_TRUE(m.inView);
    const QImage img = painted(Hour::Early, east);
    auto level = [&](QPointF q) { return qGray(img.pixel(q.toPoint())); };
    EXPECT_GT(level(m.at), 150) << "the disc is not at its place";
    EXPECT_GT(level(m.at + QPointF(m.radius * 0.7, 0)), 120);
    EXPECT_LT(level(m.at + QPointF(m.radius * 4, 0)), 60) << "lit far beyond its disc and halo";
    // Out of view nothing at all is painted.
    const QImage none = painted(Hour::Early, {280, 230, 100});
    int lit = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            lit += qGray(none.pixel(x, y)) > 0;
    EXPECT_EQ(lit, 0);
}

} // namespace
