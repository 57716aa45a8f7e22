// The game around the scenes: the story's "=== game" block built into the game
// folder's own files (and removed again), its mistakes, the check's warnings on
// what an author gave, the demo's build kept byte for byte, and the rebuild loop
// of "play --watch".
#include "New.h"
#include "Play.h"
#include "Story.h"
#include "Warnings.h"
#include "OneWarning.h"

#include "TestSupport.h"
#include "game/GameFiles.h"
#include "game/GameLook.h"
#include "platform/App.h"
#include "platform/Cp1251.h"
#include "platform/Errors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

namespace fs = std::filesystem;
using namespace kel::story;
using kel::test::cp1251;

namespace {

// Maps the path of each regular file, relative to dir, to its bytes, so two folders built in
// different places compare equal when they hold the same files with the same content. Empty
// folders leave no entry, so a difference in them alone goes unseen.
std::map<std::string, std::string> snapshot(const std::string& dir)
{
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file())
            out[fs::relative(e.path(), dir).string()] = kel::test::readFile(e.path());
    return out;
}

// The skeleton's story text with its "=== game" block replaced by `block`
// (which ends with its empty line and intro lines).
std::string withGameBlock(const std::string& story, const std::string& block)
{
    // Everything before the block and from scene 1 on is kept. Both header lines must be there:
    // without "=== 1" the last substr throws std::out_of_range. The newline in the searched text
    // keeps a header such as "=== 12" from being taken for scene 1.
    const size_t from = story.find("=== game\n");
    const size_t to = story.find("=== 1\n");
    return story.substr(0, from) + block + story.substr(to);
}

// Writes a one-colour picture without an alpha channel. The function has to return void because
// ASSERT_TRUE returns from it; a failed save therefore ends this helper and marks the test failed,
// but the calling test runs on.
void savePicture(const std::string& file, int w, int h, const char* format, QColor fill = Qt::darkRed)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(fill);
    ASSERT_TRUE(img.save(QString::fromStdString(file), format)) << file;
}

// A new story ("story") with media for a full game block.
// The line number (from 1) of the "=== game" line of a story source.
int blockLine(const std::string& source)
{
    int line = 1;
    for (size_t at = 0; at < source.size(); ++line) {
        const size_t end = source.find('\n', at);
        if (source.compare(at, 8, "=== game") == 0)
            return line;
        // The last line may lack its newline. Without this stop, npos + 1 would wrap to 0 and the
        // walk would start over for ever.
        if (end == std::string::npos)
            break;
        at = end + 1;
    }
    return -1;
}

// The constructor only lays out the story and the files a block may name; it builds nothing, so
// each test decides when buildGame runs and with which block.
struct LookStory {
    kel::test::ScratchDir dir;
    // story and game are full paths, as buildGame takes them, while source is the skeleton's text
    // as it was first written. dir.read and dir.write take paths relative to the scratch folder
    // instead.
    std::string story, game, source;
    LookStory()
    {
        story = dir.path() + "/story";
        game = dir.path() + "/game";
        newStory(story);
        source = dir.read("story/story.txt");
        savePicture(story + "/media/intro.jpg", 600, 328, "JPG");
        savePicture(story + "/media/splash.png", 508, 200, "PNG");
        savePicture(story + "/media/menu.png", 724, 571, "PNG");
        savePicture(story + "/media/strip.png", 2193, 171, "PNG");
        dir.write("story/help.txt", "О ИГРЕ\n\nПомощь в две\r\nстроки.\n\n");
    }
    // Starts from the kept source and not from the file on disk, so a second call replaces the
    // first block instead of adding to it.
    void setBlock(const std::string& block) const { dir.write("story/story.txt", withGameBlock(source, block)); }
};

// Gives each of the twelve keys once. The first empty line ends the keys; what follows is the
// intro, with an indented line and an inner empty line that must survive and empty lines at the
// end that must not.
const char* const kFullBlock = "=== game\n"
                               "title: Тёмный лес\n"
                               "author: Анна Берёзкина\n"
                               "mail: anna@example.org\n"
                               "web: https://example.org/les\n"
                               "tool: Сделано в блокноте\n"
                               "place: д. Берёзовка\n"
                               "year: 2027 г.\n"
                               "intro-picture: media/intro.jpg\n"
                               "help: help.txt\n"
                               "splash: media/splash.png\n"
                               "menu: media/menu.png\n"
                               "strip: media/strip.png\n"
                               "\n"
                               "Давным-давно\n"
                               "   в тёмном лесу\n"
                               "\n"
                               "жил-был путник.\n"
                               "\n\n";

} // namespace

TEST(StoryGameBlock, BuildsTheGamesOwnFilesAndRemovesThemWhenGone)
{
    LookStory s;
    s.setBlock(kFullBlock);
    buildGame(s.story, s.game);
    // Only the seven text keys land in game.ini, in Windows-1251 with CRLF line ends; the keys
    // that name files show up as files of their own, checked below.
    EXPECT_EQ(s.dir.read("game/Data/game.ini"),
              cp1251("Title=Тёмный лес\r\nAuthor=Анна Берёзкина\r\nMail=anna@example.org\r\n"
                     "Web=https://example.org/les\r\nTool=Сделано в блокноте\r\nPlace=д. Берёзовка\r\n"
                     "Year=2027 г.\r\n"));
    // The indent and the inner empty line are kept, while the empty lines that end the block are
    // dropped: the text stops after the line end of its last written line.
    EXPECT_EQ(s.dir.read("game/Data/intro.txt"),
              cp1251("Давным-давно\r\n   в тёмном лесу\r\n\r\nжил-был путник.\r\n"));
    // The source help is UTF-8, mixes LF with CRLF and ends with an empty line. The built one is
    // Windows-1251, has CRLF throughout and a single line end at the close.
    EXPECT_EQ(s.dir.read("game/Data/help.txt"), cp1251("О ИГРЕ\r\n\r\nПомощь в две\r\nстроки.\r\n"));
    // Pictures are compared byte for byte, so a build that decoded and saved them again would fail
    // here even if they looked the same.
    for (const auto& [from, to] : std::map<std::string, std::string>{{"media/intro.jpg", "Data/intro.jpg"},
                                                                     {"media/splash.png", "Data/splash.png"},
                                                                     {"media/menu.png", "Data/menu.png"},
                                                                     {"media/strip.png", "Data/strip.png"}})
        EXPECT_EQ(s.dir.read("game/" + to), s.dir.read("story/" + from)) << to;

    // The game reads them back as given.
    const QString was = QDir::currentPath();
    // readGameLook takes no folder and finds the files through the current directory. That is
    // shared by the whole process, so it is put back straight after the call, before any
    // expectation is checked.
    QDir::setCurrent(QString::fromStdString(s.game));
    const kel::GameLook look = kel::readGameLook();
    QDir::setCurrent(was);
    EXPECT_EQ(look.title, QStringLiteral("Тёмный лес"));
    EXPECT_EQ(look.author, QStringLiteral("Анна Берёзкина"));
    // game.ini holds the bare address; the "mailto:" is added when the game reads it.
    EXPECT_EQ(look.mailLink, QStringLiteral("mailto:anna@example.org"));
    EXPECT_EQ(look.webLink, QStringLiteral("https://example.org/les"));
    EXPECT_EQ(look.tool, QStringLiteral("Сделано в блокноте"));
    EXPECT_EQ(look.place, QStringLiteral("д. Берёзовка"));
    EXPECT_EQ(look.year, QStringLiteral("2027 г."));
    // The line end that closes intro.txt must not come back as a fifth, empty line.
    EXPECT_EQ(look.introLines, (QStringList{QStringLiteral("Давным-давно"), QStringLiteral("   в тёмном лесу"),
                                            QString(), QStringLiteral("жил-был путник.")}));
    EXPECT_EQ(look.menuPicture, QString::fromLatin1(kel::gamefiles::kMenuPicture));
    EXPECT_TRUE(checkGame(s.game).isEmpty()) << checkGame(s.game).join(u'\n').toStdString();

    // Without the block the rebuilt folder is the one a story without it makes.
    s.dir.write("story/story.txt", s.source);
    // Built over the folder that still holds the full block's files, so the comparison with a
    // fresh build shows any file left behind as well as any that differs.
    buildGame(s.story, s.game);
    buildGame(s.story, s.dir.path() + "/fresh");
    EXPECT_EQ(snapshot(s.game), snapshot(s.dir.path() + "/fresh"));
}

TEST(StoryGameBlock, PartsGivenAloneWriteOnlyTheirFiles)
{
    LookStory s;
    // The block has neither an empty line nor an intro: the header of scene 1 follows its only key
    // directly and ends it.
    s.setBlock("=== game\nweb: https://example.org\n");
    buildGame(s.story, s.game);
    EXPECT_EQ(s.dir.read("game/Data/game.ini"), "Web=https://example.org\r\n");
    // These names already carry their folder inside the game, so only "game/" goes before them.
    for (const char* name : {kel::gamefiles::kIntroText, kel::gamefiles::kHelpText, kel::gamefiles::kIntroPicture,
                             kel::gamefiles::kSplashPicture, kel::gamefiles::kMenuPicture, kel::gamefiles::kFinalStrip})
        EXPECT_FALSE(s.dir.exists(std::string("game/") + name)) << name;
}

TEST(StoryGameBlock, MistakesAreBuildErrorsWithFileAndLineAndTheFolderStays)
{
    struct Case {
        std::string block;   // replaces the skeleton's block; "" keeps it
        // Runs after the first good build and after the new block is written, just before the
        // build that has to fail. It spoils files the block names, which the block's own text
        // cannot do.
        std::function<void(const LookStory&)> prepare;
        // Begins with ":+N", where N counts lines down from the "=== game" line; the test turns it
        // into the real line number.
        const char* said;   // the start of the message, after the story's path
    };
    std::string fifteen = "=== game\n\n";
    for (int i = 1; i <= 15; ++i)
        fifteen += "line " + std::to_string(i) + "\n";
    auto none = [](const LookStory&) {};
    // Each message's line, counted from the block's "=== game" line (+0).
    const Case cases[] = {
        {"=== game\ncolour: red\n\n", none, ":+1: unknown key \"colour\""},
        {"=== game\ntitle: A\n\n=== game\n\n", none, ":+3: a second === game block"},
        {fifteen, none, ":+16: the intro has more than 14 lines"},
        {"=== game\ntitle: Лес ☃\n\n", none, ":+1: \"☃\" (U+2603) has no Windows-1251 byte"},
        {"=== game\ntitle: Лес\nplace: Лес ♠\n\n", none, ":+2: \"♠\" (U+2660) has no Windows-1251 byte"},
        {"=== game\nyear:\n\n", none, ":+1: year needs a value"},
        {"=== game\n\nПервая\nВторая 😀\n", none, ":+3: \"😀\" (U+1F600) has no Windows-1251 byte"},
        {"=== game\nintro-picture: media/splash.png\n\n", none, ":+1: intro-picture: "},
        {"=== game\nsplash: media/intro.jpg\n\n", none, ":+1: splash: "},
        {"=== game\nmenu: media/nothing.png\n\n", none, ":+1: menu: "},
        {"=== game\nstrip: media\n\n", none, ":+1: strip: "},
        {"=== game\nhelp: help.txt\n\n", [](const LookStory& s) { s.dir.write("story/help.txt", std::string_view("\xff\xfe\0h", 4)); },
         ":+1: help: "},
        {"=== game\nhelp: help.txt\n\n", [](const LookStory& s) { s.dir.write("story/help.txt", ""); }, ":+1: help: "},
        {"=== game\nhelp: help.txt\n\n",
         [](const LookStory& s) { s.dir.write("story/help.txt", "Строка\nснежинка ☃\n"); }, ":+1: help: "},
        {"=== game\ntitle:\n\n", none, ":+1: title needs a value"},
    };
    for (const Case& c : cases) {
        LookStory s;
        // A good build comes first, so that there is a working folder the failed build could
        // damage.
        buildGame(s.story, s.game);
        const auto before = snapshot(s.game);
        s.setBlock(c.block);
        c.prepare(s);
        try {
            buildGame(s.story, s.game);
            ADD_FAILURE() << "built: " << c.block;
        } catch (const kel::Error& e) {
            // The block stands where the skeleton has its own.
            const std::string said(c.said);
            // Skips ":+" and lets stoi stop at the next colon, so ":+16: the intro" gives 16.
            const int offset = std::stoi(said.substr(2));
            // The block's line is looked up in the changed source, so the cases hold whatever
            // number of lines the skeleton has above its block.
            const int line = blockLine(withGameBlock(s.source, c.block)) + offset;
            const QString expected = QString::fromStdString(s.story + "/story.txt:" + std::to_string(line)
                                                            + said.substr(said.find(':', 1)));
            // Both sides go through slashes because the path separators may differ. Only the start
            // is compared, so a case such as ":+1: splash: " fixes the line and the key and leaves
            // the reason open.
            EXPECT_TRUE(kel::test::slashes(e.message().toStdString()).starts_with(kel::test::slashes(expected.toStdString())))
                << e.message().toStdString() << "\n  expected: "
                                                          << expected.toStdString();
        }
        // The folder must hold the same files with the same bytes as before: a failed build may
        // neither remove the old game nor leave part of a new one.
        EXPECT_EQ(snapshot(s.game), before) << c.block;
    }
}

TEST(StoryGameBlock, TheBlockAfterAScene)
{
    try {
        parseStory(QStringLiteral("=== 1\ntitle: A\npicture: p\n\nText.\n=== game\ntitle: X\n\n"
                                  "=== 34\ntitle: E\npicture: e\n\nEnd.\n"));
        ADD_FAILURE() << "a game block after a scene was taken";
    } catch (const kel::Error& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("story.txt:6: the === game block comes before the first scene")))
            << e.message().toStdString();
    }
}

// Each key the skeleton shows commented out is one the block takes: uncommented,
// it builds (given its file) or fails for its file, never as an unknown key.
TEST(StoryGameBlock, TheSkeletonsCommentedKeysAreKnown)
{
    LookStory s;
    // Reads the copy in memory, since the loop rewrites story.txt on each key.
    std::istringstream lines(s.source);
    std::string line;
    // Counted so that the test cannot pass by finding no key at all, for instance after the
    // skeleton's wording changes.
    int keys = 0;
    bool inBlock = false;
    while (std::getline(lines, line)) {
        // Turns true on the exact header line and false again on the first line that begins with
        // "=== 1", so comments outside the block are not taken for keys.
        inBlock = inBlock ? line.rfind("=== 1", 0) != 0 : line == "=== game";
        // A commented key has no space between "# " and its colon. "# title: X" has its colon at 7
        // and its next space at 8, so it counts; "# Some words: more" has a space at 6, before the
        // colon, and is passed over as prose.
        if (!inBlock || line.rfind("# ", 0) != 0 || line.find(": ") == std::string::npos || line.find(' ', 2) < line.find(':'))
            continue;
        ++keys;
        // Each round starts from the whole skeleton again, so one key alone is uncommented and a
        // failure points at that key.
        std::string story = s.source;
        const size_t at = story.find(line);
        story.erase(at, 2);   // the "# "
        s.dir.write("story/story.txt", story);
        EXPECT_NO_THROW(buildGame(s.story, s.game)) << line;
    }
    // The same twelve keys that kFullBlock sets. A key added to the skeleton needs this number
    // raised, and its file put into LookStory if it names one.
    EXPECT_EQ(keys, 12);
}

// ---- The check's warnings on what an author gave ------------------------------------

namespace {

struct LookCase {
    const char* what;
    // Changes the built game's files and not the story, so that the check also meets content the
    // build itself might have refused or converted.
    std::function<void(const std::string& game)> apply;
    const char* expected;   // the start of the one warning
};

// Replaces the whole file. Binary mode keeps "\r\n" as given; in text mode Windows would turn its
// LF into another CRLF. The folder must exist already, as ofstream does not create it.
void writeBytes(const std::string& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// A shaped background: the see-through colour around a filled rectangle.
void saveShaped(const std::string& file, QRect filled, QSize size = QSize(724, 571))
{
    // The top-left pixel decides which colour is see-through, so the rectangle must leave out (0,
    // 0); otherwise the dark blue would become the see-through colour and the shape would be
    // turned inside out.
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::magenta);
    // The painter is a temporary that ends with this statement, so the drawing is finished before
    // the image is saved.
    QPainter(&img).fillRect(filled, Qt::darkBlue);
    ASSERT_TRUE(img.save(QString::fromStdString(file), "PNG"));
}

// Repeats the text n times in Windows-1251 and ends each line with CRLF, the last one too, so
// lines(15) is fifteen lines with no empty one counted on purpose.
std::string lines(int n, const std::string& text = "строка")
{
    std::string out;
    for (int i = 0; i < n; ++i)
        out += cp1251(text.c_str()) + "\r\n";
    return out;
}

} // namespace

// Adds no state of its own; it gives the suite its name and carries the LookCase to the test body.
class StoryLookWarning : public ::testing::TestWithParam<LookCase> {};

// The freshly built skeleton must give no warning itself, because the single one expected has to
// come from what apply did.
TEST_P(StoryLookWarning, ShownOnceNamingTheFileAndTheVerdictStands)
{
    const LookCase& c = GetParam();
    kel::test::ScratchDir dir;
    newStory(dir.path() + "/story");
    const std::string game = dir.path() + "/game";
    buildGame(dir.path() + "/story", game);
    c.apply(game);
    expectOneWarning(game, c.what, c.expected);
}

// Each case spoils one thing and keeps the rest within bounds: the strip is one pixel too narrow,
// and the second menu's shape starts at y 20, below the frame line at y 8. The cases are named by
// index because googletest does not allow the spaces of their descriptions in a test name.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoryLookWarning,
    ::testing::Values(
        LookCase{"an intro line wider than its text box",
                 [](const std::string& g) {
                     writeBytes(g + "/Data/intro.txt",
                                lines(2) + lines(1, "очень длинная строка вступления, которая никак не умещается в "
                                                    "текстовое поле шириной в шестьсот девяносто семь пикселей"));
                 },
                 "Data/intro.txt: line 3 "},
        LookCase{"more intro lines than the box shows",
                 [](const std::string& g) { writeBytes(g + "/Data/intro.txt", lines(15)); },
                 "Data/intro.txt: 15 lines"},
        LookCase{"a help text taller than its memo",
                 [](const std::string& g) { writeBytes(g + "/Data/help.txt", lines(80)); },
                 "Data/help.txt: the help text is"},
        LookCase{"an intro picture of another size",
                 [](const std::string& g) { savePicture(g + "/Data/intro.jpg", 300, 300, "JPG"); },
                 "Data/intro.jpg: the picture is 300 x 300, not 600 x 328"},
        LookCase{"a splash of another size",
                 [](const std::string& g) { saveShaped(g + "/Data/splash.png", QRect(4, 4, 490, 190), QSize(500, 200)); },
                 "Data/splash.png: the picture is 500 x 200, not 508 x 200"},
        LookCase{"a final strip of another size",
                 [](const std::string& g) { savePicture(g + "/Data/strip.png", 2192, 171, "PNG"); },
                 "Data/strip.png: the picture is 2192 x 171, not 2193 x 171"},
        LookCase{"a splash that is all see-through",
                 [](const std::string& g) { savePicture(g + "/Data/splash.png", 508, 200, "PNG", Qt::magenta); },
                 "Data/splash.png: every pixel is the see-through colour"},
        LookCase{"a menu whose outline leaves out the lower entries",
                 [](const std::string& g) { saveShaped(g + "/Data/menu.png", QRect(1, 1, 722, 395)); },
                 "Data/menu.png: on the see-through colour (that of the top-left pixel), so not shown: the entry "
                 "\"Помощь\""},
        LookCase{"a menu that leaves out the frame line",
                 [](const std::string& g) { saveShaped(g + "/Data/menu.png", QRect(1, 20, 722, 550)); },
                 "Data/menu.png: on the see-through colour (that of the top-left pixel), so not shown: the upper frame "
                 "line (8, 8, 705 x 2)"},
        LookCase{"a mail address the game does not open",
                 [](const std::string& g) { writeBytes(g + "/Data/game.ini", "Mail=anna at example\r\n"); },
                 "Data/game.ini: Mail \"anna at example\""},
        LookCase{"a credits line wider than the credits",
                 [](const std::string& g) {
                     // Place stands alone in the file, so no other given line can add a second
                     // warning.
                     writeBytes(g + "/Data/game.ini",
                                cp1251("Place=деревня Большие Верхние Березники Заречного сельского поселения\r\n"));
                 },
                 "Data/game.ini: Place \"деревня Большие"},
        LookCase{"a title that fits as written but not in the credits' capitals",
                 [](const std::string& g) {
                     // The width is judged on the title in capitals, yet the warning must quote it
                     // as the author wrote it, so that it can be found in the file.
                     writeBytes(g + "/Data/game.ini", cp1251("Title=Приключения в заколдованном замке графа Орведа\r\n"));
                 },
                 "Data/game.ini: Title \"Приключения в заколдованном замке графа Орведа\" is "},
        LookCase{"a web address that is not https",
                 [](const std::string& g) { writeBytes(g + "/Data/game.ini", "Web=http://example.org\r\n"); },
                 "Data/game.ini: Web \"http://example.org\""}),
    [](const ::testing::TestParamInfo<LookCase>& i) { return std::to_string(i.index); });

// What the author gives in the built-in sizes, with room for the menu's entries,
// gives no warning; the built-in texts fit their boxes.
TEST(StoryLookWarning, TheBuiltInSizesAndTextsPass)
{
    kel::test::ScratchDir dir;
    newStory(dir.path() + "/story");
    const std::string game = dir.path() + "/game";
    buildGame(dir.path() + "/story", game);
    savePicture(game + "/Data/intro.jpg", 600, 328, "JPG");
    saveShaped(game + "/Data/splash.png", QRect(4, 4, 500, 190), QSize(508, 200));
    // The shape covers x 1 to 722 and y 1 to 569 of a 724 x 571 picture. That leaves a see-through
    // edge one pixel wide, whose corner sets the colour, and room for the frame and the entries
    // inside.
    saveShaped(game + "/Data/menu.png", QRect(1, 1, 722, 569));
    savePicture(game + "/Data/strip.png", 2193, 171, "PNG");
    // The built-in credits' lines as a game's own.
    writeBytes(game + "/Data/game.ini",
               cp1251("Title=Kelvarra\r\nAuthor=Kelvarra Team\r\nMail=mailto:anna@example.org\r\n"
                      "Web=https://example.org\r\nTool=Сделано на C++ и Qt 6\r\nPlace=г. Петрозаводск\r\n"
                      "Year=2026 г.\r\n"));
    // The assets are UTF-8, while the game's files are Windows-1251 with CRLF, so both are
    // converted before they stand in as an author's own texts.
    for (const char* name : {"intro.txt", "help.txt"}) {
        QFile f(QStringLiteral(KEL_SOURCE_DIR "/assets/") + QLatin1String(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name;
        QString text = QString::fromUtf8(f.readAll());
        text.replace(QLatin1String("\n"), QLatin1String("\r\n"));
        writeBytes(game + "/Data/" + name, kel::toCp1251(text));
    }
    // The Mail above already has "mailto:" in front, so this also shows that both ways of writing
    // an address pass, the bare one being used in the full block.
    const QStringList warnings = storyWarnings(game);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();
}

// A picture the game cannot read is the check's error.
TEST(StoryLookWarning, AnUnreadablePictureIsAnError)
{
    // Each picture gets a game of its own, so exactly one problem is expected and it must be the
    // one for this file.
    for (const char* name : {kel::gamefiles::kIntroPicture, kel::gamefiles::kSplashPicture,
                             kel::gamefiles::kMenuPicture, kel::gamefiles::kFinalStrip}) {
        kel::test::ScratchDir dir;
        newStory(dir.path() + "/story");
        const std::string game = dir.path() + "/game";
        buildGame(dir.path() + "/story", game);
        // A correct PNG signature followed by rubbish: the file looks like a picture from its
        // first eight bytes but cannot be decoded.
        writeBytes(game + "/" + name, std::string("\x89PNG\r\n\x1a\n", 8) + "truncated");
        const QStringList problems = checkGame(game);
        ASSERT_EQ(problems.size(), 1) << name << ": " << problems.join(u'\n').toStdString();
        EXPECT_TRUE(problems[0].startsWith(QString::fromLatin1(name) + u':')) << problems[0].toStdString();
    }
}

// The help's measure agrees with a memo made as the help window makes it: the
// memo has lines it cannot show exactly when the measured text is taller.
TEST(StoryLookWarning, TheHelpMeasureAgreesWithTheMemo)
{
    QPlainTextEdit memo;
    // Uses the constants the check measures against, so the memo and helpHeight work with the same
    // box.
    memo.setGeometry(0, 0, kHelpWidth, kHelpHeight);
    // A frame would take room from the text area and make the text wrap and overflow earlier than
    // measured.
    memo.setFrameShape(QFrame::NoFrame);
    // A visible bar would narrow the text and change the wrapping. Switched off, it still keeps
    // its range, which is what the loop reads.
    memo.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo.setFont(kel::gameFont("MS Sans Serif", 13));
    QTextOption opt = memo.document()->defaultTextOption();
    opt.setAlignment(Qt::AlignHCenter);
    opt.setWrapMode(QTextOption::WordWrap);
    memo.document()->setDefaultTextOption(opt);
    memo.show();
    int cut = 0, fitted = 0;
    // The range goes up one line at a time across the point where the text stops fitting, so a
    // measure that is off by a single line is caught.
    for (int n = 40; n <= 70; ++n) {
        QStringList text;
        // Every seventh line, from i = 3 on, is long enough to wrap. The measure must therefore
        // count wrapped rows: with n = 40 there are six such lines (3, 10, 17, 24, 31, 38).
        for (int i = 0; i < n; ++i)
            text << (i % 7 == 3 ? QStringLiteral("длинная строка помощи, что переносится на вторую строку в поле памятки")
                                : QStringLiteral("строка %1").arg(i));
        memo.setPlainText(text.join(u'\n'));
        // Lets waiting layout and resize events run, so the bar's range belongs to the text just
        // set.
        QCoreApplication::processEvents();
        // The memo scrolls by lines, so a maximum above zero means at least one line does not fit.
        const bool scrolls = memo.verticalScrollBar()->maximum() > 0;
        const int height = helpHeight(text.join(u'\n'));
        EXPECT_EQ(scrolls, height > kHelpHeight) << n << " lines, measured " << height;
        (scrolls ? cut : fitted)++;
    }
    // The comparison proves something only if both outcomes came up; with all texts fitting, a
    // measure that is far too small would pass too.
    EXPECT_GT(cut, 0);
    EXPECT_GT(fitted, 0);
}

// ---- play --watch ------------------------------------------------------------------

TEST(StoryWatch, RebuildsOnEachChangeAndKeepsTheLastGoodBuild)
{
    kel::test::ScratchDir dir;
    const std::string story = dir.path() + "/story";
    newStory(story);
    StoryWatch watch(story, dir.path() + "/game");
    // The result is the error text, empty after a good build.
    ASSERT_EQ(watch.rebuild(), QString());
    // rebuild has already taken note of the files it built from, so the first poll finds nothing
    // new.
    EXPECT_EQ(watch.poll(), StoryWatch::Outcome::Unchanged);
    const std::string narrative = "game/Scripts/3-3.scrp";
    const std::string first = dir.read(narrative);
    // Makes sure this file really holds the sentence edited below; otherwise the later checks
    // would say nothing about the edit.
    ASSERT_NE(first.find(cp1251("Река быстрая")), std::string::npos);

    // An edit of the text shows in the scene's narrative.
    std::string source = dir.read("story/story.txt");
    const std::string was = "Река быстрая и холодная.";
    source.replace(source.find(was), was.size(), "Река широкая и тихая.");
    dir.write("story/story.txt", source);
    // Asking does not use the change up: the poll that follows still sees it and builds.
    ASSERT_TRUE(watch.changed());
    EXPECT_EQ(watch.poll(), StoryWatch::Outcome::Built);
    const std::string second = dir.read(narrative);
    EXPECT_NE(second.find(cp1251("Река широкая и тихая.")), std::string::npos);
    EXPECT_EQ(watch.poll(), StoryWatch::Outcome::Unchanged);

    // A broken edit is told with its line, and the last good build stays.
    dir.write("story/story.txt", source + "=== 3\n");
    QString error;
    EXPECT_EQ(watch.poll(&error), StoryWatch::Outcome::Failed);
    EXPECT_TRUE(error.contains(QStringLiteral("story.txt:"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("scene 3 is written twice"))) << error.toStdString();
    // The narrative still has the bytes of the second build, not those of the first and not a
    // partly written file.
    EXPECT_EQ(dir.read(narrative), second);
    EXPECT_EQ(watch.poll(), StoryWatch::Outcome::Unchanged) << "a failed build is not tried again unchanged";

    // A media file changed alone is seen too; a game block's file removed
    // from the story is removed from the game.
    savePicture(story + "/media/splash.png", 508, 200, "PNG");
    // Built from source, which never got the second scene 3, so this edit also mends the broken
    // story.
    dir.write("story/story.txt", withGameBlock(source, "=== game\nsplash: media/splash.png\n\n"));
    EXPECT_EQ(watch.poll(), StoryWatch::Outcome::Built);
    EXPECT_EQ(dir.read("game/Data/splash.png"), dir.read("story/media/splash.png"));
    // Same name and size, another colour, and story.txt untouched: only the picture itself can
    // tell the watch that something changed.
    savePicture(story + "/media/splash.png", 508, 200, "PNG", Qt::darkGreen);
    EXPECT_EQ(watch.poll(), StoryWatch::Outcome::Built);
    EXPECT_EQ(dir.read("game/Data/splash.png"), dir.read("story/media/splash.png"));
    dir.write("story/story.txt", source);
    EXPECT_EQ(watch.poll(), StoryWatch::Outcome::Built);
    // The restored source names no splash, so the rebuild has to take away the file an earlier
    // build put there.
    EXPECT_FALSE(dir.exists("game/Data/splash.png"));
}

TEST(StoryWatch, PlayArgumentsTakeAStoryFolder)
{
    // Without "--from" the request starts at scene 1.
    const PlayRequest r = parsePlayArguments({QStringLiteral("story"), QStringLiteral("--watch")});
    EXPECT_TRUE(r.watch);
    EXPECT_EQ(r.game, "story");
    EXPECT_EQ(r.from, 1);
    const PlayRequest from = parsePlayArguments(
        {QStringLiteral("--watch"), QStringLiteral("story"), QStringLiteral("--from"), QStringLiteral("3")});
    // The number after "--from" is taken as its value and not as a second folder, and options may
    // stand on either side of the folder.
    EXPECT_EQ(from.from, 3);
    EXPECT_TRUE(from.watch);
    // "--watch" alone names no story to play, which is an error and not an empty request.
    EXPECT_THROW(parsePlayArguments({QStringLiteral("--watch")}), kel::Error);
}
