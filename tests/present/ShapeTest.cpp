// Window outlines: the fast run-based outline must be exactly the set of pixels
// that the one-by-one subtraction leaves, and exactly the non-key pixels.
#include "present/Shape.h"
#include "present/StoredOutline.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using kel::outlineRegion;
using kel::outlineRegionPerPixel;

namespace {

QImage filled(int w, int h, QColor key, QImage::Format format = QImage::Format_RGB888)
{
    QImage img(w, h, format);
    img.fill(key);
    return img;
}

QImage roundedRect(int w, int h, QColor key, QColor art)
{
    QImage img = filled(w, h, key);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(1, 1, w - 3, h - 3), 7, 7);
    p.fillPath(path, art);
    // Some artwork inside, in colours near (but not equal to) the key.
    p.setPen(QColor(254, 255, 255));
    p.drawLine(20, 20, w - 20, h - 20);
    return img;
}

QImage ellipse(int w, int h, QColor key, QColor art)
{
    QImage img = filled(w, h, key);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(art);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(2, 2, w - 4, h - 4));
    return img;
}

QImage withHoles()
{
    QImage img = filled(40, 30, Qt::white);
    QPainter(&img).fillRect(2, 2, 36, 26, QColor(30, 60, 90));
    for (QPoint pt : {QPoint(10, 10), QPoint(11, 10), QPoint(10, 11), QPoint(25, 5), QPoint(37, 27)})
        img.setPixelColor(pt, Qt::white);
    return img;
}

QImage onlyCornerKey()
{
    QImage img = filled(17, 9, QColor(1, 2, 3));
    img.setPixelColor(0, 0, QColor(200, 0, 0));
    return img;
}

QImage noise(int w, int h, int keyPercent)
{
    QRandomGenerator rng(12345);
    QImage img = filled(w, h, QColor(9, 9, 9));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (int(rng.bounded(100)) >= keyPercent)
                img.setPixelColor(x, y, QColor(int(rng.bounded(256)), 100, 7));
    // Repeated rows, so equal runs on neighbouring rows join into bands.
    for (int y = h / 2; y < h / 2 + 4 && y + 1 < h; ++y)
        std::memcpy(img.scanLine(y + 1), img.constScanLine(y), size_t(img.bytesPerLine()));
    img.setPixelColor(0, 0, QColor(9, 9, 9));
    return img;
}

// The key colour is compared as RGB only: alpha in a 32-bit picture does not count.
QImage argbWithAlphaNoise()
{
    QImage img(20, 12, QImage::Format_ARGB32);
    img.fill(qRgba(0, 255, 0, 255));
    for (int y = 3; y < 9; ++y)
        for (int x = 4; x < 16; ++x)
            img.setPixel(x, y, qRgba(200, 10, 10, 255));
    img.setPixel(7, 5, qRgba(0, 255, 0, 17)); // a key pixel with another alpha: still a hole
    return img;
}

struct Picture {
    const char* name;
    std::function<QImage()> make;
};

const Picture kPictures[] = {
    {"rounded rectangle 724x571 white key", [] { return roundedRect(724, 571, Qt::white, QColor(40, 20, 10)); }},
    {"ellipse 508x200 yellow key", [] { return ellipse(508, 200, QColor(255, 255, 0), QColor(0, 0, 128)); }},
    {"isolated key pixels inside the art", withHoles},
    {"all key", [] { return filled(31, 7, QColor(255, 0, 255)); }},
    {"only the corner is key", onlyCornerKey},
    {"1x1", [] { return filled(1, 1, Qt::black); }},
    {"random runs", [] { return noise(64, 48, 35); }},
    {"32-bit with alpha", argbWithAlphaNoise},
};

void expectExactOutline(const QImage& img, const std::string& what)
{
    SCOPED_TRACE(what);
    const QRegion fast = outlineRegion(img);
    const QRegion ref = outlineRegionPerPixel(img);
    EXPECT_TRUE(fast.xored(ref).isEmpty()) << "differs from the reference";
    EXPECT_EQ(fast.boundingRect(), ref.boundingRect());

    // Independently of the reference: a pixel is inside exactly when it is not key.
    const QImage rgb = img.convertToFormat(QImage::Format_RGB32);
    const QRgb key = rgb.pixel(0, 0) & 0xffffff;
    int mismatches = 0;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            if (fast.contains(QPoint(x, y)) != ((rgb.pixel(x, y) & 0xffffff) != key))
                ++mismatches;
    EXPECT_EQ(mismatches, 0);
}

} // namespace

TEST(Outline, MatchesPixelByPixelReference)
{
    for (const Picture& p : kPictures)
        expectExactOutline(p.make(), p.name);
}

TEST(Outline, EdgeShapes)
{
    EXPECT_TRUE(outlineRegion(filled(31, 7, Qt::red)).isEmpty());
    EXPECT_TRUE(outlineRegion(QImage()).isEmpty());

    const QRegion holes = outlineRegion(withHoles());
    EXPECT_FALSE(holes.contains(QPoint(10, 10)));
    EXPECT_FALSE(holes.contains(QPoint(25, 5)));
    EXPECT_TRUE(holes.contains(QPoint(12, 10)));
    EXPECT_EQ(holes.boundingRect(), QRect(2, 2, 36, 26));

    const QRegion corner = outlineRegion(onlyCornerKey());
    EXPECT_EQ(corner.boundingRect(), QRect(0, 0, 17, 9));
    EXPECT_FALSE(corner.contains(QPoint(0, 0)));
    EXPECT_TRUE(corner.contains(QPoint(1, 0)));
    EXPECT_TRUE(corner.contains(QPoint(0, 1)));
}

TEST(Outline, BuiltInBackgrounds)
{
    int found = 0;
    for (const char* name : {"splash.png", "menu.png", "scene.png"}) {
        QImage img(QStringLiteral(":/assets/") + QLatin1String(name));
        if (img.isNull())
            img = QImage(QStringLiteral(KEL_SOURCE_DIR "/assets/") + QLatin1String(name));
        if (img.isNull())
            continue;
        ++found;
        expectExactOutline(img, name);
        // Every key pixel is connected to the edge: the corners are out, the centre in.
        const QRegion r = outlineRegion(img);
        EXPECT_FALSE(r.contains(QPoint(0, 0))) << name;
        EXPECT_TRUE(r.contains(QPoint(img.width() / 2, img.height() / 2))) << name;
    }
    if (found == 0)
        GTEST_SKIP() << "the built-in backgrounds are not in assets/ yet";
}

TEST(Outline, ShapeWindowSetsTheMask)
{
    QWidget w;
    w.resize(725, 572);
    const QImage img = roundedRect(724, 571, Qt::white, Qt::darkGreen);
    kel::shapeWindow(&w, img);
    EXPECT_TRUE(w.mask().xored(outlineRegionPerPixel(img)).isEmpty());
    // The extra column and row of the window lie outside the outline.
    EXPECT_FALSE(w.mask().contains(QPoint(724, 300)));
    EXPECT_FALSE(w.mask().contains(QPoint(300, 571)));
}

TEST(Outline, TranslucentShapeLeavesKeyPixelsUnpainted)
{
    const QImage img = roundedRect(724, 571, Qt::white, QColor(40, 20, 10));
    QWidget w(nullptr, Qt::FramelessWindowHint);
    w.resize(725, 572);
    auto* background = new QLabel(&w);
    background->setGeometry(0, 0, 725, 572);
    background->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    background->setPixmap(QPixmap::fromImage(img));
    auto* inside = new QLabel(QStringLiteral("entry"), &w);
    inside->setGeometry(300, 300, 100, 20);

    kel::shapeTranslucentWindow(&w, img);
    EXPECT_TRUE(w.testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_TRUE(w.mask().xored(outlineRegionPerPixel(img)).isEmpty());
    EXPECT_TRUE(inside->mask().isEmpty()); // wholly inside the outline: left alone

    const QImage out = w.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    for (QPoint key : {QPoint(0, 0), QPoint(1, 1), QPoint(723, 570), QPoint(722, 300), QPoint(724, 571)})
        EXPECT_EQ(qAlpha(out.pixel(key)), 0) << key.x() << "," << key.y();
    EXPECT_EQ(out.pixel(100, 100), qRgb(40, 20, 10));
}

// Outlines stored beside the built-in backgrounds: each must be exactly the
// pixel set the reference computes from its picture, and a damaged or missing
// file must leave the window cut from the picture itself.
namespace {

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(StoredOutline, EveryStoredOutlineIsThePixelSetOfItsPicture)
{
    const QDir assets(QStringLiteral(KEL_SOURCE_DIR "/assets"));
    const QStringList stored = assets.entryList({QStringLiteral("*.outline")}, QDir::Files);
    ASSERT_FALSE(stored.isEmpty()) << "no outline is stored beside the backgrounds";
    // The three window backgrounds at least carry one.
    for (const char* name : {"splash.outline", "menu.outline", "scene.outline"})
        EXPECT_TRUE(stored.contains(QLatin1String(name))) << name;
    for (const QString& name : stored) {
        SCOPED_TRACE(name.toStdString());
        const QString picture = assets.filePath(name.chopped(int(strlen(".outline"))) + QStringLiteral(".png"));
        const QImage img(picture);
        ASSERT_FALSE(img.isNull()) << "an outline without its picture";
        QSize size;
        const std::optional<QRegion> outline = kel::decodeOutline(readFile(assets.filePath(name)), &size);
        ASSERT_TRUE(outline.has_value()) << "not a well-formed outline";
        EXPECT_EQ(size, img.size());
        EXPECT_TRUE(outline->xored(outlineRegionPerPixel(img)).isEmpty()) << "differs from the reference";
        // Read through the path the windows use, the stored file is taken.
        EXPECT_EQ(kel::storedOutline(picture), outline);
    }
}

TEST(StoredOutline, RoundTripKeepsThePixelSet)
{
    for (const Picture& p : kPictures) {
        SCOPED_TRACE(p.name);
        const QImage img = p.make();
        const QRegion outline = outlineRegion(img);
        QSize size;
        const auto back = kel::decodeOutline(kel::encodeOutline(outline, img.size()), &size);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(size, img.size());
        EXPECT_TRUE(back->xored(outlineRegionPerPixel(img)).isEmpty());
    }
}

TEST(StoredOutline, DamagedFilesAreRefused)
{
    const QImage img = withHoles();
    const QByteArray good = kel::encodeOutline(outlineRegion(img), img.size());
    ASSERT_TRUE(kel::decodeOutline(good).has_value());
    auto withRect = [&](int index, int left, int top, int width, int height) {
        QByteArray b = good;
        const int at = 12 + index * 8;
        for (int k = 0; const int v : {left, top, width, height}) {
            b[at + 2 * k] = char(v & 0xff);
            b[at + 2 * k + 1] = char((v >> 8) & 0xff);
            ++k;
        }
        return b;
    };
    QByteArray badMagic = good;
    badMagic[0] = 'X';
    QByteArray hugeCount = good;
    hugeCount[11] = char(0x7f);
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"header only, cut short", good.left(10)},
        {"wrong magic", badMagic},
        {"one byte missing", good.chopped(1)},
        {"one byte too many", good + 'x'},
        {"count far beyond the bytes", hugeCount},
        {"rectangle beyond the right edge", withRect(0, 39, 2, 5, 1)},
        {"rectangle beyond the bottom", withRect(0, 2, 2, 36, 40)},
        {"empty rectangle", withRect(0, 2, 2, 0, 1)},
        {"rectangles out of order", withRect(1, 0, 0, 1, 1)},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(kel::decodeOutline(c.bytes).has_value()) << c.what;

    // Nothing is written that could not be read back.
    EXPECT_TRUE(kel::encodeOutline(QRegion(0, 0, 10, 10), QSize(70000, 10)).isEmpty());
    EXPECT_TRUE(kel::encodeOutline(QRegion(0, 0, 10, 10), QSize(5, 5)).isEmpty());
}

TEST(StoredOutline, MissingOrDamagedFileFallsBackToThePicture)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QImage img = ellipse(120, 60, QColor(255, 255, 0), QColor(0, 0, 128));
    const QString picture = dir.filePath(QStringLiteral("back.png"));
    ASSERT_TRUE(img.save(picture));
    const QRegion reference = outlineRegionPerPixel(img);

    // No outline file: computed from the picture.
    EXPECT_FALSE(kel::storedOutline(picture).has_value());
    EXPECT_TRUE(kel::pictureOutline(picture).xored(reference).isEmpty());

    // A damaged one: refused, computed from the picture again.
    QFile f(kel::outlineFileFor(picture));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("KOLN\x10\x00\x10\x00garbage");
    f.close();
    EXPECT_FALSE(kel::storedOutline(picture).has_value());
    EXPECT_TRUE(kel::pictureOutline(picture).xored(reference).isEmpty());

    // A good one is used as it is, without the picture: a stored outline that
    // differs from the picture shows it was read.
    const QRegion other(10, 10, 20, 5);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(kel::encodeOutline(other, img.size()));
    f.close();
    EXPECT_TRUE(kel::pictureOutline(picture).xored(other).isEmpty());

    // Neither picture nor outline: no outline, and a window left uncut.
    QWidget w;
    kel::shapeWindowToPicture(&w, dir.filePath(QStringLiteral("none.png")));
    EXPECT_TRUE(w.mask().isEmpty());
}

TEST(StoredOutline, OutlineFileNames)
{
    EXPECT_EQ(kel::outlineFileFor(QStringLiteral(":/assets/menu.png")), QStringLiteral(":/assets/menu.outline"));
    EXPECT_EQ(kel::outlineFileFor(QStringLiteral("/a.b/splash")), QStringLiteral("/a.b/splash.outline"));
}
