#pragma once
// The painters the scene pictures share: the drawing context, mist and glow,
// buildings, small things, people and beasts, rooms and the finish (skies,
// hills, clouds, castles and dead trees are art/paint's, Paint.h). Each
// motif is drawn by its own function (art/media/motifs/), named in the
// table in Pictures.cpp.
#include "Hero.h"
#include "Paint.h"

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <random>
#include <vector>

namespace media::pic {

inline constexpr int W = 703;
inline constexpr int H = 296;

struct Ctx {
    QPainter& p;
    std::mt19937 rng;
    double r(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); }
    int ri(int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); }
    // A seed for one of the shared painters.
    uint64_t seed() { return (uint64_t(rng()) << 32) | rng(); }
};

inline const QColor kNightTop(8, 10, 26), kNightMid(22, 26, 50), kNightLow(44, 48, 74);

enum class Shutters { Closed, Lit, Dark };
enum class CountPose { Standing, Kneeling, Looming };

QColor alpha(QColor c, int a);
// A path given in figure units (feet at 0,0; y up is negative; height 1),
// placed with its feet at (x, base), `h` pixels tall, mirrored when `flip`.
QPainterPath place(const QPainterPath& unit, double x, double base, double h, bool flip = false);
QPainterPath poly(std::initializer_list<QPointF> pts);
// A soft band of mist across the whole picture, thickest at y.
void haze(Ctx& c, double y, double h, int alphaMax, QColor col = QColor(190, 200, 210));
void glow(Ctx& c, QPointF at, double rad, QColor col);
void window(Ctx& c, QRectF r, Shutters how);
// A solid log house with a gabled roof standing on `base`.
void house(Ctx& c, double x, double base, double w, double h, QColor col, Shutters how, bool chalkCross = false);
// A small white church: nave, bell tower and an onion dome with a cross.
// `domeTilt` leans the dome and cross (degrees).
void church(Ctx& c, double x, double base, double s, QColor col, double domeTilt = 0, bool ropes = false);
void firTree(Ctx& c, double x, double base, double h, QColor col);
void cross(Ctx& c, double x, double base, double h, QColor col, double tilt);
void eyes(Ctx& c, double x, double y, double size, QColor col);
void candle(Ctx& c, double x, double base, double h, QColor wax = QColor(225, 215, 190), bool lit = true);
void stones(Ctx& c, int count, QRectF area, QColor col, double minR, double maxR);
void stoneWall(Ctx& c, QRectF r, QColor base);
void woodWall(Ctx& c, QRectF r, QColor base);
void floorBand(Ctx& c, double y, QColor col);
QPainterPath archPath(QRectF r);
void arch(Ctx& c, QRectF r, QColor fill);
void archWindow(Ctx& c, QRectF r, QColor skyCol, bool moonIn);
// A wooden door with planks and iron straps, arched at the top.
void door(Ctx& c, QRectF r, QColor wood, bool ajar = false);
void barrel(Ctx& c, double x, double base, double w, double h);
void coffin(Ctx& c, double x, double base, double w, double h, QColor col);
void shelves(Ctx& c, QRectF r);
void bars(Ctx& c, QRectF r, QColor col);
void throne(Ctx& c, double x, double base, double s, QColor col);
// A harpsichord seen from the side: the wing-shaped case on legs, lid raised.
void harpsichord(Ctx& c, double x, double base, double s, QColor col);
void grainAndVignette(QImage& img, std::mt19937& rng, double grain);
// The dead bride: a torn wedding dress flaring to a ragged hem, a veil trailing
// from the head, both arms reaching out with long root-like fingers.
void bride(Ctx& c, double x, double base, double h, QColor col);
// The old herbalist, seen from the side: a bent back, a knotted kerchief, a
// long skirt and a stick, the hands held towards the stove (facing left).
void herbalist(Ctx& c, double x, double base, double h, QColor col, bool flip = false);
// Count Orved: a cape with a tall pointed collar and a red lining, slicked hair
// with a peak, a pale face, red eyes and lips.
void count(Ctx& c, double x, double base, double h, CountPose pose, QColor cape = QColor(10, 6, 10));
// A wolf sitting on its haunches, facing right (left when flipped), `h` to the ear tips.
QPainterPath wolfShape();
void wolf(Ctx& c, double x, double base, double h, QColor col, bool flip, QColor eye = QColor(255, 200, 60));
// A raven perched, facing left; `s` is its length.
void raven(Ctx& c, double x, double y, double s, QColor col);

// ---- Light and texture (Light.cpp) -------------------------------------------------

void darkAround(Ctx& c, QPointF at, double reach, int darkest);
void flameLight(Ctx& c, QPointF at, double reach, QColor col);
void roughStone(Ctx& c, QRectF r, QColor base, double course = 20);
void roughWood(Ctx& c, QRectF r, QColor base, double board = 16);
void rockFace(Ctx& c, const QPainterPath& face, QColor fill, QColor stone, int count, double minR, double maxR);
void cobweb(Ctx& c, QPointF corner, double size, double fromDeg, double toDeg, int alphaMax = 110);

// ---- The night's moon (Moon.cpp) --------------------------------------------------

// The hour of a scene, by where in the story it lies: the village, the wilds,
// the road and the gate early; the church, the herbalist's, the graveyard and
// the ways under it around midnight; the castle after midnight; its wall and
// tower before dawn.
enum class Hour { Early, Midnight, AfterMidnight, BeforeDawn };
// Which way a picture looks: the compass bearing of its middle (90 east, 180
// south), the height of the horizon in it and the width it spans, in degrees.
struct Facing {
    double heading = 180, horizon = 200, fov = 90;
    double pixelsPerDegree() const;
};
struct MoonSpot {
    QPointF at;
    double radius = 0, azimuth = 0, altitude = 0;
    bool inView = false;
};
// Where the full moon stands at that hour, seen that way.
MoonSpot moonSpot(Hour hour, const Facing& f);
// Paints the moon where moonSpot() puts it, when it is in view.
MoonSpot nightMoon(Ctx& c, Hour hour, const Facing& f, double glow = 3.2);
QPointF moonlightDirection(Hour hour, const Facing& f);

// ---- The motifs, one function each ----------------------------------------------

// motifs/Village.cpp
void drawFork(Ctx& c);
void drawStreet(Ctx& c);
void drawRoom(Ctx& c);
void drawWell(Ctx& c);
void drawAttic(Ctx& c);
void drawTavern(Ctx& c);
// motifs/Church.cpp
void drawChurch(Ctx& c);
void drawGraveyard(Ctx& c);
void drawCrypt(Ctx& c);
void drawCryptdeep(Ctx& c);
// motifs/Nave.cpp
void drawNave(Ctx& c);
// motifs/Wilds.cpp
void drawCliffroad(Ctx& c);
void drawForest(Ctx& c);
void drawSwamp(Ctx& c);
// motifs/Underground.cpp
void drawTunnel(Ctx& c);
void drawGrate(Ctx& c);
void drawCellar(Ctx& c);
// motifs/Castle.cpp
void drawGate(Ctx& c);
void drawLibrary(Ctx& c);
void drawChapel(Ctx& c);
void drawThrone(Ctx& c);
void drawCount(Ctx& c);
void drawTower(Ctx& c);
// motifs/Courtyard.cpp
void drawCourtyard(Ctx& c);
// motifs/Hall.cpp
void drawHall(Ctx& c);
// motifs/Herbalist.cpp (its stove and wormwood also serve Hutinside.cpp)
void stove(Ctx& c, QRectF body, QPointF mouth);
void wormwood(Ctx& c, double x, double top, double len);
void hutRoom(Ctx& c, std::initializer_list<double> herbs);
void hutTable(Ctx& c, QRectF top, double legL, double legR, double candleX, double candleH);
void stoveCorner(Ctx& c, QRectF chimney, double shadeX, QRectF body, QPointF mouth, QRectF shelf);
void drawHut(Ctx& c);
// motifs/Hutinside.cpp
void drawHutinside(Ctx& c);
// motifs/Hut.cpp
void flask(Ctx& c, double x, double base, double r, bool glowing);
// The six flasks on the stove's shelf: 1 glowing, 0 dark, -1 the ring one left.
void flaskShelf(Ctx& c, const std::array<int, 6>& lit);
void blindCrone(Ctx& c, QPointF head, double s, QPointF fire);
void drawHutWrongflask(Ctx& c);
// motifs/Grip.cpp
void drawCryptGrip(Ctx& c);
// motifs/Library.cpp
void bookcase(Ctx& c, QRectF r, double shelf);
void lectern(Ctx& c, double x, double base, QColor wood);
void drawSpellAloud(Ctx& c);
// motifs/LibraryTaken.cpp
void drawLibraryTaken(Ctx& c);
// The count's book open in your hands at the bottom, `s` its scale (1 as in the library).
void countBookInHands(Ctx& c, QPointF mid, double s);
// motifs/Gallery.cpp
void drawGallery(Ctx& c);
// motifs/Bargain.cpp
void drawBargain(Ctx& c);
// motifs/Wall.cpp
void drawWall(Ctx& c);
void drawGorge(Ctx& c);
// motifs/Dawn.cpp
void drawDawn(Ctx& c);
// motifs/Scree.cpp
void drawCliff(Ctx& c);
// motifs/Cellartrap.cpp
void drawCellartrap(Ctx& c);
// motifs/Seized.cpp
void drawDeath(Ctx& c);
// motifs/Welldeath.cpp
void drawWelldeath(Ctx& c);
// motifs/Swampdeath.cpp
void drawSwampdeath(Ctx& c);
// motifs/Crypt.cpp (the bride at rest, and her embrace)
void drawCryptCross(Ctx& c);
void drawCryptEmbrace(Ctx& c);
// motifs/Weakened.cpp (the count brought down, the spell read)
void drawCountBook(Ctx& c);
void drawCountFirstLine(Ctx& c);
// motifs/Redcorner.cpp
void drawRedcorner(Ctx& c);

} // namespace media::pic
