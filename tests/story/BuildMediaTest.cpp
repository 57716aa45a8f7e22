// build names every missing picture and sound in one run, and on request draws
// a titled placeholder for each scene without a picture.
#include "SmallStory.h"

#include "TestSupport.h"
#include "platform/Errors.h"

#include <QImage>
#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using namespace kel::story;

namespace {

// Checks how a build treats the media a story asks for: files that are missing, pictures drawn to
// fill a gap, and files that are there but faulty. The first two tests start from the same
// four-scene story with the same gaps; one calls buildGame and reads the error it throws, the
// other runs the command-line tool before and after the sounds are supplied. The third builds a
// story of its own twice into one folder and compares the build's error output with what the check
// command prints for that folder.
const std::string kStory = scene(1, "sound: колокол\naction: Вниз -> 2\naction: Вперёд -> 34\n")
                           + scene(2, "sound: шаги\naction: Назад -> 1\naction: В подвал -> 3\n") + scene(3, "") + scene(kFinalScene, "");

// A story folder whose scenes 2 and 3 have no picture, and scenes 1 and 2 name
// sounds that are not there.
std::string storyWithGaps(const kel::test::ScratchDir& dir)
{
    const std::string story = storyFolder(dir, kStory);
    for (int n : {2, 3})
        fs::remove(picturePath(QString::fromStdString(story), n).toStdString());
    return story;
}

} // namespace

TEST(StoryBuildMedia, EveryMissingPictureAndSoundIsNamedInOneRun)
{
    kel::test::ScratchDir dir;
    const std::string story = storyWithGaps(dir);
    // The music belongs to no scene, so its message carries no story.txt line number and comes
    // after those that do.
    fs::remove(story + "/media/music/credits.mp3");
    QString message;
    try {
        buildGame(story, dir.path() + "/game");
    } catch (const kel::Error& e) {
        message = e.message();
    }
    // If nothing was thrown, the empty message splits into one empty string and the count below
    // fails; a trailing newline would add a sixth entry and fail it too.
    const QStringList lines = message.split(u'\n');
    const std::string src = story + "/story.txt:";
    const std::string expected[] = {
        src + "5: " + story + "/media/sounds/колокол.mp3: missing (the sound of scene 1)",
        src + "12: " + story + "/media/pictures/02.jpg: missing (the picture of scene 2)",
        src + "14: " + story + "/media/sounds/шаги.mp3: missing (the sound of scene 2)",
        src + "21: " + story + "/media/pictures/03.jpg: missing (the picture of scene 3)",
        story + "/media/music/credits.mp3: missing (the game's music)",
    };
    // Ends the test on a wrong count, because the loop indexes lines by the position of each
    // expected entry.
    ASSERT_EQ(lines.size(), qsizetype(std::size(expected))) << message.toStdString();
    for (size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(kel::test::slashes(lines[qsizetype(i)].toStdString()), kel::test::slashes(expected[i]));
    EXPECT_FALSE(fs::exists(dir.path() + "/game")) << "the game folder is made only once all is there";
}

TEST(StoryBuildMedia, PlaceholderPicturesAreDrawnOnRequestForTheScenesWithout)
{
    kel::test::ScratchDir dir;
    const std::string story = storyWithGaps(dir);
    const QString first = picturePath(QString::fromStdString(story), 1);
    // Read before either run, so that the last check can tell whether a build rewrote a picture
    // that was already there.
    const std::string firstBytes = kel::test::readFile(first.toStdString());
    const QStringList args{QStringLiteral("build"), QStringLiteral("--placeholder-pictures"),
                           QString::fromStdString(story), QString::fromStdString(dir.path() + "/game")};

    // The sounds are still missing: the build fails and draws nothing.
    const ToolRun refused = runTool(args);
    EXPECT_EQ(refused.code, 1);
    EXPECT_NE(refused.err.find("шаги.mp3: missing"), std::string::npos) << refused.err;
    // With the option given, a missing picture is no longer an error, so only the sounds may be
    // named here.
    EXPECT_EQ(refused.err.find("02.jpg"), std::string::npos) << refused.err;
    EXPECT_FALSE(fs::exists(picturePath(QString::fromStdString(story), 2).toStdString()));

    // The story folder's own bell.mp3, copied under both missing names, closes the sound gaps; the
    // same arguments must then succeed.
    kel::test::writeFile(story + "/media/sounds/колокол.mp3", kel::test::readFile(story + "/media/sounds/bell.mp3"));
    kel::test::writeFile(story + "/media/sounds/шаги.mp3", kel::test::readFile(story + "/media/sounds/bell.mp3"));
    const ToolRun r = runTool(args);
    ASSERT_EQ(r.code, 0) << r.err;
    for (int n : {2, 3}) {
        const QString pic = picturePath(QString::fromStdString(story), n);
        EXPECT_NE(r.out.find(pic.toStdString() + ": a placeholder picture drawn"), std::string::npos) << r.out;
        const QImage img(pic, "JPEG");
        // An image that failed to load has size 0x0 and stops the test here, before pixels are
        // read from it.
        ASSERT_EQ(img.size(), QSize(703, 296)) << n;
        // The title stands out in white on the dark gradient.
        int light = 0;
        // Samples a 300 by 50 block, 15000 pixels, and adds one for each whose grey value is above
        // 200. More than 200 such pixels, a little over one in a hundred, are enough to show
        // lettering.
        for (int x = 200; x < 500; ++x)
            for (int y = 100; y < 150; ++y)
                light += qGray(img.pixel(x, y)) > 200;
        EXPECT_GT(light, 200) << "scene " << n << ": no title to be seen";
        EXPECT_TRUE(fs::exists(dir.path() + "/game/Scripts/" + std::to_string(n) + "-2.scrp"));
    }
    EXPECT_EQ(r.out.find("01.jpg"), std::string::npos) << "a picture that is there is kept";
    EXPECT_EQ(kel::test::readFile(first.toStdString()), firstBytes);
}

// The folder a build writes is checked as "check" checks it: each error is told
// in the check's words and fails the build, and the folder stays written.
TEST(StoryBuildMedia, TheFolderWrittenIsCheckedAndItsErrorsFailTheBuild)
{
    kel::test::ScratchDir dir;
    // A complete story first: its silent, successful build shows that the errors found later come
    // from the three changes made below.
    const std::string story = storyFolder(dir, scene(1, "sound: bell\naction: Вниз -> 2\n")
                                                   + scene(2, "action: Вперёд -> 34\n") + scene(kFinalScene, ""));
    const std::string game = dir.path() + "/game";
    const QStringList build{QStringLiteral("build"), QString::fromStdString(story), QString::fromStdString(game)};
    const ToolRun sound = runTool(build);
    EXPECT_EQ(sound.code, 0) << sound.err;
    EXPECT_EQ(sound.err, "");
    EXPECT_EQ(sound.out, "");

    // A picture cut short, a WAV under an MP3's name, and an item used that no
    // scene gives, on the only way to the end.
    const std::string pic = picturePath(QString::fromStdString(story), 2).toStdString();
    // The full bytes are kept because the shortened copy is compared again once the build has run.
    const std::string jpeg = kel::test::readFile(pic);
    kel::test::writeFile(pic, jpeg.substr(0, jpeg.size() / 2));
    kel::test::writeFile(story + "/media/sounds/bell.mp3", wavBytes());
    // Scene 2 now leads to 34 only by using item 2, which no scene grants, so one edit yields two
    // errors: the item itself and an ending that cannot be reached.
    kel::test::writeFile(story + "/story.txt", scene(1, "sound: bell\naction: Вниз -> 2\n")
                                                   + scene(2, "accepts: 2 -> 34\n") + scene(kFinalScene, ""));
    const ToolRun r = runTool(build);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "");
    // The first build put the whole picture in this same folder, so finding the halved bytes
    // proves that the second build wrote its files despite failing.
    EXPECT_EQ(kel::test::readFile(game + "/Scripts/2-2.scrp"), jpeg.substr(0, jpeg.size() / 2)) << "the folder is written";

    const ToolRun check = runTool({QStringLiteral("check"), QString::fromStdString(game)});
    ASSERT_EQ(check.code, 1);
    const QStringList found = QString::fromStdString(check.out).split(u'\n', Qt::SkipEmptyParts);
    for (const char* fault : {"Scripts/2-2.scrp: the JPEG picture is cut short", "Scripts/1-4.scrp: a WAV sound",
                              "Scripts/2-1.scrp: accepts item 2", "scene 34"})
        EXPECT_TRUE(std::any_of(found.begin(), found.end(), [&](const QString& l) { return l.contains(QString::fromUtf8(fault)); }))
            << fault << " in:\n" << check.out;
    // The build's error output must be the check's lines in the same order, each with the tool's
    // name in front, followed by one closing line with the count.
    QStringList told;
    for (const QString& line : found)
        told << QStringLiteral("kelstory: ") + line;
    // Warnings are repeated by the build but not counted: four errors and one warning would give
    // five prefixed lines and a closing line that says 4.
    const qsizetype errors = std::count_if(found.begin(), found.end(), [](const QString& l) { return !l.startsWith(QStringLiteral("warning: ")); });
    told << QStringLiteral("kelstory: %1: written, but the check finds %2 errors in it").arg(QString::fromStdString(game)).arg(errors);
    EXPECT_EQ(QString::fromStdString(r.err).split(u'\n', Qt::SkipEmptyParts), told);
}
