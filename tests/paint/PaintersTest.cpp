// The painters shared by the two picture generators: artgen must still write
// the built-in artwork as it is kept under assets/ (alike to the eye, with the
// same outlines and see-through pixels, on any processor), the moon in phase
// lights the side it is asked to, and every scene of the demo story gets a
// picture of its own, the same on every run.
#include "Media.h"
#include "Paint.h"
#include "PictureCompare.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Files below `root`, as paths relative to it.
QStringList filesUnder(const QString& root)
{
    QStringList out;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(root).relativeFilePath(it.next());
    out.sort();
    return out;
}

TEST(ArtworkGenerator, WritesTheBuiltInArtworkAsKeptUnderAssets)
{
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    QProcess gen;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    gen.setProcessEnvironment(env);
    // KEL_TEST_EMULATOR names a command artgen is run through, as a processor
    // emulator ("qemu-x86_64 -cpu Nehalem"): the test command draws once more
    // as an older processor would.
    QStringList command = qEnvironmentVariable("KEL_TEST_EMULATOR").split(u' ', Qt::SkipEmptyParts);
    command << QStringLiteral(KEL_BINARY_DIR "/art/artgen/artgen") << out.path();
    gen.start(command.takeFirst(), command);
    ASSERT_TRUE(gen.waitForFinished(300000)) << "artgen did not finish";
    ASSERT_EQ(gen.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(gen.exitCode(), 0) << gen.readAllStandardError().toStdString();

    const QStringList written = filesUnder(out.path());
    ASSERT_FALSE(written.isEmpty());
    for (const QString& name : written) {
        SCOPED_TRACE(name.toStdString());
        const QString keptPath = QStringLiteral(KEL_SOURCE_DIR "/assets/") + name;
        const QByteArray kept = readAll(keptPath);
        ASSERT_FALSE(kept.isEmpty()) << "artgen writes a picture that assets/ does not keep";
        const QString drawnPath = out.path() + u'/' + name;
        if (name.endsWith(u".png")) {
            // Painted: alike to the eye, see-through exactly where the kept one is.
            EXPECT_TRUE(kel::test::looksAlike(QImage(keptPath), QImage(drawnPath), 3));
        } else if (name.endsWith(u".jpg")) {
            // Painted, then compressed: the compression spreads a level's
            // difference over its block. No key colour.
            EXPECT_TRUE(kel::test::looksAlike(QImage(keptPath), QImage(drawnPath), 12, false));
        } else {
            // Outlines and the scalable icon are written from numbers, not painted.
            EXPECT_TRUE(readAll(drawnPath) == kept) << "differs from the copy under assets/";
        }
    }
    // Every picture kept under assets/ is one artgen draws, and every window
    // outline kept beside one is one artgen stores.
    for (const QString& name : filesUnder(QStringLiteral(KEL_SOURCE_DIR "/assets")))
        if (name.endsWith(u".png") || name.endsWith(u".jpg") || name.endsWith(u".svg") || name.endsWith(u".outline"))
            EXPECT_TRUE(written.contains(name)) << name.toStdString() << " is not written by artgen";
    // The three window backgrounds carry their outlines.
    for (const char* name : {"splash.outline", "menu.outline", "scene.outline"})
        EXPECT_TRUE(written.contains(QLatin1String(name))) << name;
}

double brightness(const QImage& img, QPointF at)
{
    const QRgb c = img.pixel(at.toPoint());
    return (qRed(c) + qGreen(c) + qBlue(c)) / 3.0;
}

TEST(PhasedMoon, LightsTheSideItIsTurnedTo)
{
    struct Case {
        double lit, tilt;
        bool rightLit, leftLit;
    };
    const Case cases[] = {
        {1.0, 0, true, true},       // full: both sides
        {0.5, 0, true, false},      // half, lit on the right
        {0.3, 0, true, false},      // crescent on the right
        {0.3, 180, false, true},    // turned round: crescent on the left
        {0.5, 180, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "lit " << c.lit << " tilt " << c.tilt);
        QImage img(200, 200, QImage::Format_RGB32);
        img.fill(Qt::black);
        {
            QPainter p(&img);
            art::setupPainter(p);
            art::phasedMoon(p, QPointF(100, 100), 40, c.lit, c.tilt);
        }
        const double right = brightness(img, {132, 100}), left = brightness(img, {68, 100});
        EXPECT_EQ(right > 150, c.rightLit) << "right side " << right;
        EXPECT_EQ(left > 150, c.leftLit) << "left side " << left;
        // Outside the disc only the faint halo shows.
        EXPECT_LT(brightness(img, {100, 30}), 100);
    }
}

// Scene number and motif of every scene in the demo story.
std::map<int, QString> storyPictures()
{
    QFile f(QStringLiteral(KEL_SOURCE_DIR "/content/story.txt"));
    std::map<int, QString> out;
    if (!f.open(QIODevice::ReadOnly))
        return out;
    static const QRegularExpression header(QStringLiteral("^===\\s*(\\d+)")), picture(QStringLiteral("^picture:\\s*(\\S+)"));
    int scene = 0;
    for (const QString& line : QString::fromUtf8(f.readAll()).split(u'\n')) {
        if (const auto m = header.match(line); m.hasMatch())
            scene = m.captured(1).toInt();
        else if (const auto m = picture.match(line); m.hasMatch() && scene)
            out[scene] = m.captured(1);
    }
    return out;
}

// Pearson correlation of two equally long series.
double correlation(const std::vector<double>& a, const std::vector<double>& b)
{
    const double n = double(a.size());
    double ma = 0, mb = 0;
    for (size_t i = 0; i < a.size(); ++i)
        ma += a[i], mb += b[i];
    ma /= n;
    mb /= n;
    double sab = 0, saa = 0, sbb = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        sab += (a[i] - ma) * (b[i] - mb);
        saa += (a[i] - ma) * (a[i] - ma);
        sbb += (b[i] - mb) * (b[i] - mb);
    }
    return saa > 0 && sbb > 0 ? sab / std::sqrt(saa * sbb) : 1.0;
}

TEST(ScenePictures, EveryScenesMotifIsDrawnTheSameOnEveryRunAndNoTwoAlike)
{
    const auto scenes = storyPictures();
    ASSERT_GE(scenes.size(), 34u);
    std::map<int, QImage> drawn;
    for (const auto& [scene, motif] : scenes) {
        SCOPED_TRACE(testing::Message() << "scene " << scene << " (" << motif.toStdString() << ")");
        const QImage img = media::drawPicture(motif, scene);
        ASSERT_FALSE(img.isNull()) << "no drawing for this motif";
        EXPECT_EQ(img.size(), QSize(703, 296));
        EXPECT_TRUE(img == media::drawPicture(motif, scene)) << "a second drawing differs";
        drawn[scene] = img;
    }
    // A near-copy of another picture (the same drawing tinted or darkened,
    // say) keeps its pattern of light and dark: the correlation of the two
    // pictures' brightness stays close to 1 whatever the tint. A place shown
    // in two scenes (the throne room one comes back to, say) is one motif, and
    // alike by design.
    std::map<int, std::vector<double>> levels;
    for (const auto& [scene, img] : drawn) {
        const QImage small = img.scaled(176, 74, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        std::vector<double> v;
        for (int y = 0; y < small.height(); ++y)
            for (int x = 0; x < small.width(); ++x)
                v.push_back(qGray(small.pixel(x, y)));
        levels[scene] = std::move(v);
    }
    for (auto a = levels.begin(); a != levels.end(); ++a)
        for (auto b = std::next(a); b != levels.end(); ++b) {
            if (scenes.at(a->first) == scenes.at(b->first))
                continue;
            const double r = correlation(a->second, b->second);
            EXPECT_LT(r, 0.9) << "scenes " << a->first << " and " << b->first << " look nearly the same";
        }
}

TEST(ScenePictures, AnUnknownMotifDrawsNothing)
{
    EXPECT_TRUE(media::drawPicture(QStringLiteral("no-such-motif"), 1).isNull());
    EXPECT_TRUE(media::drawPicture(QString(), 1).isNull());
    EXPECT_FALSE(media::pictureMotifs().contains(QStringLiteral("no-such-motif")));
}

} // namespace
