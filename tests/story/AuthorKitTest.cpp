// The author's kit: a new story that builds into a sound game, the check's
// warnings (each shown once, on a folder damaged for it, without changing the
// verdict), the narrative measured as the scene window's own view lays it out,
// and the refusals and save slot of "play".
#include "New.h"
#include "Play.h"
#include "Story.h"
#include "Warnings.h"
#include "OneWarning.h"

#include "TestSupport.h"
#include "data/ValueList.h"
#include "platform/App.h"
#include "platform/Cp1251.h"
#include "platform/Errors.h"
#include "present/Controls.h"
#include "present/NarrativeDocument.h"
#include "scene/NarrativeView.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QScrollBar>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>

namespace fs = std::filesystem;
using namespace kel::story;
using kel::test::cp1251;

namespace {

// Writes the bytes exactly as given: in text mode Windows would turn the "\r\n" the callers
// already put in into "\r\r\n". An existing file is cut to nothing first, so no tail of the
// skeleton's text remains behind a shorter replacement.
void writeBytes(const std::string& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Every file of a folder with its bytes.
std::map<std::string, std::string> snapshot(const std::string& dir)
{
    // Folders themselves get no entry, just the regular files under them at whatever depth.
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file()) {
            std::ifstream in(e.path(), std::ios::binary);
            // The key is relative to the folder, so an expected map can be written without the
            // scratch path, as {"notes.txt", "mine"} below.
            out[fs::relative(e.path(), dir).string()] = std::string(std::istreambuf_iterator<char>(in), {});
        }
    return out;
}

// A new story in the scratch folder ("story"), built into "game".
std::string builtSkeleton(const kel::test::ScratchDir& scratch)
{
    const std::string game = scratch.path() + "/game";
    newStory(scratch.path() + "/story");
    buildGame(scratch.path() + "/story", game);
    return game;
}

// Plain text of `lines` short lines.
std::string plainLines(int lines)
{
    std::string s;
    for (int i = 0; i < lines; ++i)
        s += "line " + std::to_string(i) + "\r\n";
    return s;
}

// The code block that follows `marker` in the authors' reference.
std::string docBlock(const std::string& doc, const std::string& marker)
{
    const size_t at = doc.find(marker);
    if (at == std::string::npos)
        return {};
    // The opening fence has to be bare, with the line break right after its backticks; one
    // followed by a language name is not matched.
    const size_t open = doc.find("```\n", at);
    const size_t close = doc.find("```", open + 4);
    if (open == std::string::npos || close == std::string::npos)
        return {};
    // The 4 is the length of the opening fence with its line break. With the fence at 4 and the
    // closing one at 11, the block is the 3 characters from 8, such as "ab\n": the last line break
    // stays, the fences go.
    return doc.substr(open + 4, close - open - 4);
}

// Puts a '\r' before every '\n' without looking at what precedes it, so the input must have bare
// line feeds: "a\r\n" would come out as "a\r\r\n".
std::string crlf(const std::string& lf)
{
    std::string out;
    for (char c : lf) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

// Wraps a body in a minimal RTF document. The body goes in unescaped, so its braces must balance
// and a literal backslash must be doubled in the RTF itself. The space after \pard ends that
// control word; without it a body beginning with letters would be read as part of the word.
std::string rtfWith(const std::string& body)
{
    return "{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0 Times New Roman;}}\\pard " + body + "\\par}";
}

} // namespace

TEST(NewStory, BuildsIntoASoundGameWithoutWarnings)
{
    kel::test::ScratchDir dir;
    const std::string game = builtSkeleton(dir);
    const QStringList problems = checkGame(game);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
    const QStringList warnings = storyWarnings(game);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();

    // Three scenes and the ending; the key is given and is the only way to the end.
    const Game g = loadGame(game);
    // The numbers are compared in the order the scenes are iterated, so the test also expects them
    // ascending, with the final scene last.
    std::vector<int> numbers;
    for (const auto& [n, s] : g.scenes)
        numbers.push_back(n);
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, kFinalScene}));
    const Reach r = reach(g);
    ASSERT_TRUE(r.finalReachable);
    // Each entry is the used items of one way to arrive at the ending; 0 would mean arriving with
    // nothing used.
    for (int used : r.usedAtFinal)
        EXPECT_NE(used, 0) << "the ending is reached only by using the item";
    // The mask is 4, bit 2, and goes with item 3: items count from one, bits from zero. The
    // assertion after it stops the test before an empty path would be dereferenced.
    const auto path = winningPath(g, 1 << 2);
    ASSERT_TRUE(path);
    EXPECT_EQ(path->back().item, 3);

    // Each picture is the picture area's size; the sounds and music open (checked above).
    for (int n : numbers) {
        // The pictures are read from the story folder, not from the built game. A file that fails
        // to load gives a null image of size 0 x 0, so a missing or unreadable picture fails the
        // size comparison too.
        const QImage img(QString::fromStdString(picturePath(QString::fromStdString(dir.path() + "/story"), n).toStdString()));
        EXPECT_EQ(img.size(), QSize(kPictureWidth, kPictureHeight)) << "scene " << n;
    }
}

// Without an MP3 encoder on the PATH (a Windows author seldom has one), the
// placeholder sounds are silence of their length, which the game opens and
// plays: the new story still builds into a game the check passes.
TEST(NewStory, WithoutAnEncoderTheSoundsAreSilenceTheGamePlays)
{
    kel::test::ScratchDir dir;
    fs::create_directory(dir.path() + "/no-programs");
    const QByteArray path = qgetenv("PATH");
    // An empty folder as the whole PATH hides any encoder installed on the machine, so the outcome
    // does not depend on where the test runs.
    qputenv("PATH", QByteArray::fromStdString(dir.path() + "/no-programs"));
    QString note;
    try {
        note = newStory(dir.path() + "/story");
    } catch (...) {
        // The environment belongs to the whole process, so PATH has to be put back on the failing
        // way out as well; otherwise later tests in this program would run without their programs.
        // The exception is then passed on and still fails the test.
        qputenv("PATH", path);
        throw;
    }
    qputenv("PATH", path);
    EXPECT_TRUE(note.startsWith(QStringLiteral("the placeholder sounds are silent"))) << note.toStdString();
    EXPECT_TRUE(note.contains(QStringLiteral("lame"), Qt::CaseInsensitive)) << "names what to install";
    buildGame(dir.path() + "/story", dir.path() + "/game");
    const QStringList problems = checkGame(dir.path() + "/game");
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
    // MPEG frames of 44100 Hz at 32 kbit/s: 4000 bytes a second.
    for (const auto& [file, seconds] : {std::pair{"story/media/sounds/bell.mp3", 1.2}, {"story/media/music/intro.mp3", 6.0}}) {
        const std::string bytes = dir.read(file);
        ASSERT_GE(bytes.size(), 4u) << file;
        EXPECT_EQ(bytes.substr(0, 2), "\xFF\xFB") << file;
        // The expected sizes are 1.2 * 4000 = 4800 and 6 * 4000 = 24000 bytes. The sound consists
        // of whole frames of 1152 samples, about 104.5 bytes each at this rate, so the length
        // cannot be hit exactly; 300 bytes allow for just under three frames.
        EXPECT_NEAR(double(bytes.size()), seconds * 4000, 300) << file;
        // The length 6 must be given: built from the literal alone, the string would end before
        // its zero byte, and the first zero in the file would then count as a foreign byte.
        EXPECT_EQ(bytes.find_first_not_of(std::string("\xFF\xFB\x10\x12\xC0\0", 6)), std::string::npos)
            << file << ": nothing but frame headers and zeros";
    }
}

// The worked example of each authors' guide builds into the descriptors it
// shows, and into a sound game.
struct GuideCase {
    const char* file;      // under docs/
    const char* heading;   // the start of the example's section
};

// Found by the test library through the parameter's type, so it has to stay in the same namespace
// as GuideCase. Without it a failing case would be shown as the raw bytes of the struct.
void PrintTo(const GuideCase& c, std::ostream* os)
{
    *os << c.file;
}

class NewStoryGuide : public ::testing::TestWithParam<GuideCase> {};

// Each guide is checked against itself: its story source is built, and the descriptors printed
// beside it must equal the built files byte for byte. Editing one of the blocks in a guide
// therefore means editing the others to match.
TEST_P(NewStoryGuide, TheWorkedExampleBuildsAsShown)
{
    const GuideCase& c = GetParam();
    std::ifstream in(std::string(KEL_SOURCE_DIR "/docs/") + c.file, std::ios::binary);
    const std::string doc(std::istreambuf_iterator<char>(in), {});
    // substr throws for a position past the end, and a heading not found gives npos. Limiting it
    // to the size yields an empty section instead, so a renamed heading or an unreadable guide
    // ends in the assertion below, which names the file.
    const std::string section = doc.substr(std::min(doc.find(c.heading), doc.size()));
    const std::string story = docBlock(section, "story.txt");
    ASSERT_NE(story.find("=== 34"), std::string::npos) << c.file << ": the example's story source is found";

    kel::test::ScratchDir dir;
    newStory(dir.path() + "/story");   // its media serve the example
    dir.write("story/story.txt", story);
    // This copy throws if the target exists, so the skeleton must not bring a wind.mp3 of its own.
    fs::copy_file(dir.path() + "/story/media/sounds/bell.mp3", dir.path() + "/story/media/sounds/wind.mp3");
    buildGame(dir.path() + "/story", dir.path() + "/game");
    for (const char* file : {"Scripts/1-1.scrp", "Scripts/2-1.scrp"}) {
        // The search is for the path in backticks, as the guide introduces each descriptor, and
        // takes the first block after its first mention within the section.
        const std::string shown = docBlock(section, std::string("`") + file + "`");
        ASSERT_FALSE(shown.empty()) << c.file << ": " << file;
        // The guide's text has bare line feeds while the built descriptor is CP1251 with "\r\n",
        // so the shown block is converted before the bytes are compared.
        EXPECT_EQ(dir.read(std::string("game/") + file), cp1251(crlf(shown).c_str())) << c.file << ": " << file;
    }
    const QStringList problems = checkGame(dir.path() + "/game");
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Guides, NewStoryGuide,
                         ::testing::Values(GuideCase{"authoring.md", "## Пример"},
                                           GuideCase{"authoring.en.md", "## Example"}));

TEST(NewStory, TheSkeletonNamesTheGuidesWhereTheyAre)
{
    // From the build the guides are the source tree's; an installed tool names
    // its installed ones (the package test runs that one).
    kel::test::ScratchDir dir;
    newStory(dir.path() + "/story");
    const std::string story = dir.read("story/story.txt");
    for (const char* guide : {"authoring.md", "authoring.en.md"}) {
        const std::string path = std::string(KEL_SOURCE_DIR "/docs/") + guide;
        // The space before the path makes it match as a whole word's start; without it the path
        // would also be found as the tail of a longer, wrong one.
        EXPECT_NE(story.find(" " + path), std::string::npos) << path << " in:\n" << story.substr(0, 300);
        EXPECT_TRUE(fs::is_regular_file(path)) << path;
    }
}

TEST(NewStory, RefusesAFolderThatIsNotEmptyAndLeavesItAlone)
{
    kel::test::ScratchDir dir;
    dir.write("taken/notes.txt", "mine");
    // The type matters: a file system exception escaping from newStory would fail this, as the
    // refusal has to be the program's own error.
    EXPECT_THROW(newStory(dir.path() + "/taken"), kel::Error);
    // Comparing the whole folder catches a changed note as well as skeleton files written before
    // the refusal.
    EXPECT_EQ(snapshot(dir.path() + "/taken"), (std::map<std::string, std::string>{{"notes.txt", "mine"}}));

    dir.write("plain-file", "x");
    EXPECT_THROW(newStory(dir.path() + "/plain-file"), kel::Error);
    EXPECT_EQ(dir.read("plain-file"), "x");

    // An empty folder is taken.
    fs::create_directory(dir.path() + "/empty");
    newStory(dir.path() + "/empty");
    EXPECT_TRUE(dir.exists("empty/story.txt"));
    EXPECT_TRUE(dir.exists("empty/media/music/intro.mp3"));
}

struct WarningCase {
    const char* what;
    // Damages the built game in place, not the story source. It returns void, which lets a case
    // use ASSERT_TRUE; a failed assertion there leaves the function but not the test that called
    // it.
    std::function<void(const std::string& game)> apply;
    const char* expected;   // the start of the one warning
};

class StoryWarning : public ::testing::TestWithParam<WarningCase> {};

// The skeleton builds without warnings, as the first test establishes, so the single warning found
// after the damage must come from the case itself.
TEST_P(StoryWarning, ShownOnceNamingTheFileAndTheVerdictStands)
{
    const WarningCase& c = GetParam();
    kel::test::ScratchDir dir;
    const std::string game = builtSkeleton(dir);
    c.apply(game);
    expectOneWarning(game, c.what, c.expected);
}

// The cases are named by index because test names may not hold spaces or punctuation, which the
// descriptions do. Inserting a case in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoryWarning,
    ::testing::Values(
        WarningCase{"a caption too wide for the panel",
                    [](const std::string& g) {
                        // Loading the descriptor first keeps its other entries, so the caption is
                        // the one thing that changes.
                        kel::ValueList v;
                        v.LoadFile(g + "/Scripts/2-1.scrp");
                        v.StoreValue("act2", cp1251("Вернуться к перекрёстку по длинной-предлинной пыльной дороге"));
                        v.SaveFile(g + "/Scripts/2-1.scrp");
                    },
                    "Scripts/2-1.scrp: action 2 "},
        WarningCase{"a picture of another size",
                    [](const std::string& g) {
                        QImage img(400, 300, QImage::Format_RGB32);
                        img.fill(Qt::darkGreen);
                        // The format is named outright since the .scrp suffix tells Qt nothing
                        // about how to encode the picture.
                        ASSERT_TRUE(img.save(QString::fromStdString(g + "/Scripts/3-2.scrp"), "JPG"));
                    },
                    "Scripts/3-2.scrp: the picture is 400 x 300"},
        WarningCase{"a narrative taller than its view",
                    [](const std::string& g) { writeBytes(g + "/Scripts/3-3.scrp", plainLines(30)); },
                    "Scripts/3-3.scrp: the narrative is"},
        WarningCase{"the ending's narrative taller than its view (it is revealed after the animation)",
                    [](const std::string& g) { writeBytes(g + "/Scripts/34-3.scrp", plainLines(30)); },
                    "Scripts/34-3.scrp: the narrative is"},
        WarningCase{"one long paragraph wrapped past the view",
                    [](const std::string& g) {
                        // 200 words of 6 characters make 1200 characters without a line break, so
                        // whatever height the text has comes from wrapping, not from counting
                        // lines.
                        std::string words;
                        for (int i = 0; i < 200; ++i)
                            words += "слово ";
                        writeBytes(g + "/Scripts/2-3.scrp", cp1251(words.c_str()));
                    },
                    "Scripts/2-3.scrp: the narrative is"},
        WarningCase{"an embedded picture in RTF",
                    [](const std::string& g) {
                        writeBytes(g + "/Scripts/1-3.scrp",
                                   rtfWith("Text {\\pict\\pngblip\\picw10\\pich10 89504e47}"));
                    },
                    "Scripts/1-3.scrp: the narrative view does not show the RTF's embedded picture"},
        WarningCase{"a table in RTF",
                    [](const std::string& g) {
                        writeBytes(g + "/Scripts/1-3.scrp",
                                   rtfWith("\\trowd\\cellx2000\\cellx4000 \\intbl a\\cell b\\cell\\row"));
                    },
                    "Scripts/1-3.scrp: the narrative view does not show the RTF's table"}),
    [](const ::testing::TestParamInfo<WarningCase>& i) { return std::to_string(i.index); });

TEST(IgnoredRtf, FindsWhatTheViewSkipsAndNothingInText)
{
    struct Case {
        std::string body;
        QStringList expected;
    };
    // Ordinary formatting and character codes must give an empty list. In the \bin4 case the count
    // covers the four bytes \cel, so the brace after them closes the picture's group and they are
    // not read as a control word.
    const Case cases[] = {
        {"plain words, \\b bold\\b0 , \\'e0", {}},
        {"an escaped \\\\pict in the text", {}},                       // literal backslash, then "pict"
        {"{\\*\\shppict{\\pict\\jpegblip ffd8}}", {QStringLiteral("embedded picture (\\pict)")}},
        {"{\\object\\objemb{\\*\\objdata 0102}}", {QStringLiteral("embedded object (\\object)")}},
        {"{\\pict\\bin4 \\cel}\\pard", {QStringLiteral("embedded picture (\\pict)")}},   // raw bytes skipped
        {"\\trowd\\cellx100 a\\cell\\row {\\pict 00}",
         {QStringLiteral("table (\\trowd, \\cell)"), QStringLiteral("embedded picture (\\pict)")}},
        {"{\\footnote note}", {QStringLiteral("footnote (\\footnote)")}},
    };
    // The lists are compared in order, so in the mixed case the table has to come before the
    // picture.
    for (const Case& c : cases)
        EXPECT_EQ(ignoredRtf(rtfWith(c.body)), c.expected) << c.body;
}

// The measure agrees with the scene window's own narrative view: the view needs
// its scroll bar exactly when the measured height passes the view's.
TEST(NarrativeMeasure, AgreesWithTheScenesView)
{
    kel::NarrativeView view;
    // The measure is given nothing but the bytes, so the view must have the game's own size for
    // the two to be comparable.
    view.setGeometry(0, 0, kel::kNarrativeViewWidth, kel::kNarrativeViewHeight);
    view.show();
    // With no space to break at, this word can stay within the width only by being split.
    std::string longWord(900, 'w');
    const std::string cases[] = {
        plainLines(3),
        plainLines(12),
        plainLines(13),
        plainLines(14),
        plainLines(40),
        longWord,
        rtfWith("\\qc\\fs30\\b Title\\b0\\par\\fs22 " + std::string(600, 'a') + " " + std::string(300, 'b')),
        rtfWith("\\fs48 big\\par big\\par big\\par big\\par big"),
    };
    int scrolled = 0, fitted = 0;
    for (const std::string& bytes : cases) {
        view.loadFromBytes(bytes);
        // Lets pending layout and resize events run, so that the scroll bar's range belongs to the
        // text just loaded and not to the previous case.
        QApplication::processEvents();
        const NarrativeHeight h = measureNarrative(bytes);
        const bool scrolls = view.verticalScrollBar()->maximum() > 0;
        EXPECT_EQ(scrolls, h.height > kel::kNarrativeViewHeight) << bytes.substr(0, 60) << " measured " << h.height;
        // A visible scroll bar narrows the text area, and the same text may then wrap to another
        // height, so exact heights are compared only without it. The document's height is
        // fractional and is rounded up: 210.4 has to be measured as 211.
        if (!scrolls)
            EXPECT_EQ(h.height, int(std::ceil(view.document()->size().height()))) << bytes.substr(0, 60);
        (scrolls ? scrolled : fitted)++;
    }
    // Both outcomes must have occurred; if all the cases fell on one side, a measure that gave the
    // same verdict for everything would pass.
    EXPECT_GT(scrolled, 0);
    EXPECT_GT(fitted, 0);
}

// The caption warning agrees with an action label made as the scene window
// makes it: around the width where a caption stops fitting, a caption is warned
// of exactly when its label reaches past the panel's edge.
TEST(CaptionMeasure, AgreesWithTheScenesActionLabel)
{
    kel::test::ScratchDir dir;
    const std::string game = builtSkeleton(dir);
    QWidget panel;
    panel.resize(705, 521);
    kel::KLabel label(&panel);
    // The font and the single unwrapped line decide the label's width, so they have to match the
    // scene window's for the comparison to mean anything.
    label.setFont(kel::gameFont("MS Sans Serif", 13));
    label.setTextFormat(Qt::PlainText);
    label.setWordWrap(false);
    label.move(400, 352);

    const QString words = QStringLiteral("Спуститься по крутой тропинке к самому берегу тёмной и холодной реки");
    int warned = 0, fitted = 0;
    // The caption grows by one character a pass, so the width where it stops fitting is approached
    // and crossed in the smallest possible steps.
    for (int length = 30; length <= words.size(); ++length) {
        const QString caption = words.left(length);
        label.setText(caption);
        // Setting the text does not resize a label outside a layout; without this the geometry
        // would still be the previous caption's.
        label.adjustSize();
        kel::ValueList v;
        v.LoadFile(game + "/Scripts/3-1.scrp");
        // The warning is worked out from the game folder, so every caption has to be saved there
        // before it is asked for; it replaces the one from the pass before.
        v.StoreValue("act2", kel::toCp1251(caption));
        v.SaveFile(game + "/Scripts/3-1.scrp");
        const bool warns = !storyWarnings(game).isEmpty();
        // right() is the last pixel inside the label, left + width - 1. A label 305 wide at 400
        // ends at 704, still within the 705 of the panel; at 306 it ends at 705 and must be warned
        // of.
        EXPECT_EQ(warns, label.geometry().right() >= panel.width()) << caption.toStdString() << " label "
                                                                    << label.width() << " px";
        (warns ? warned : fitted)++;
    }
    EXPECT_GT(warned, 0);
    EXPECT_GT(fitted, 0);
}

TEST(PlayRequest, ArgumentsAndRefusalsInPlainWords)
{
    kel::test::ScratchDir dir;
    // The folder holds descriptors for scenes 1 and 7 alone, which is what makes 8 a missing scene
    // in the cases below.
    dir.write("game/Scripts/1-1.scrp", "act1=1\r\n");
    dir.write("game/Scripts/7-1.scrp", "act1=7\r\n");
    const QString game = QString::fromStdString(dir.path() + "/game");

    const PlayRequest ok = parsePlayArguments({game, QStringLiteral("--from"), QStringLiteral("7"),
                                               QStringLiteral("--items"), QStringLiteral("1,3")});
    EXPECT_EQ(ok.from, 7);
    EXPECT_EQ(ok.items, (std::vector<int>{1, 3}));
    EXPECT_NO_THROW(checkPlayRequest(ok));

    struct Case {
        QStringList args;
        const char* said;   // part of the message
    };
    // -2 is refused as not being a number, while 0 is read as one and refused for its range. The
    // gap in "1,,2" is an error, not skipped. Items together with scene 1 are refused because that
    // scene is started as a new game.
    const Case cases[] = {
        {{game}, "--from"},
        {{game, QStringLiteral("--from")}, "needs a value"},
        {{game, QStringLiteral("--from"), QStringLiteral("x")}, "needs a number"},
        {{game, QStringLiteral("--from"), QStringLiteral("-2")}, "needs a number"},
        {{game, QStringLiteral("--from"), QStringLiteral("0")}, "1 or more"},
        {{game, QStringLiteral("--from"), QStringLiteral("8")}, "scene 8 has no descriptor"},
        {{game, QStringLiteral("--from"), QStringLiteral("7"), QStringLiteral("--items"), QStringLiteral("6")},
         "there is no item 6"},
        {{game, QStringLiteral("--from"), QStringLiteral("7"), QStringLiteral("--items"), QStringLiteral("0,1")},
         "there is no item 0"},
        {{game, QStringLiteral("--from"), QStringLiteral("7"), QStringLiteral("--items"), QStringLiteral("1,,2")},
         "needs a number"},
        {{game, QStringLiteral("--from"), QStringLiteral("1"), QStringLiteral("--items"), QStringLiteral("2")},
         "new game"},
        {{QStringLiteral("/no/such/game"), QStringLiteral("--from"), QStringLiteral("1")}, "no such game folder"},
        {{game, QStringLiteral("--from"), QStringLiteral("7"), QStringLiteral("--fast")}, "unknown option"},
    };
    for (const Case& c : cases) {
        // Stays empty when nothing is thrown, and no expected part is empty, so arguments wrongly
        // accepted fail the check. Parsing and checking share one try, so it does not matter which
        // of them refuses.
        QString said;
        try {
            checkPlayRequest(parsePlayArguments(c.args));
        } catch (const kel::Error& e) {
            said = e.message();
        }
        EXPECT_TRUE(said.contains(QString::fromUtf8(c.said))) << c.args.join(u' ').toStdString() << " -> "
                                                               << said.toStdString();
    }
}

TEST(PlayRequest, SlotNamesTheSceneAndTheItemsAsTheGameSavesThem)
{
    // Items 2 and 5 give s2=1 and s5=1, and the items not held are still written, with empty
    // values. Scene 1 gets its number and no item lines at all.
    EXPECT_EQ(playSlot(12, {2, 5}), "sg20=12\r\ns1=\r\ns2=1\r\ns3=\r\ns4=\r\ns5=1\r\n");
    EXPECT_EQ(playSlot(3, {}), "sg20=3\r\ns1=\r\ns2=\r\ns3=\r\ns4=\r\ns5=\r\n");
    EXPECT_EQ(playSlot(1, {}), "sg20=1\r\n");
}

TEST(PlayRequest, ProcessesWorkingInTheFolderAreFound)
{
    kel::test::ScratchDir dir;
    dir.write("play/Temp/x", "");
    // This name begins with "play" too: a search that compared paths as plain text, without regard
    // to where a folder name ends, would wrongly count the process started here.
    dir.write("playground/x", "");
    const std::string play = dir.path() + "/play";
    EXPECT_TRUE(processesIn(play).empty());

    QProcess inside, deeper, beside;
    inside.setWorkingDirectory(QString::fromStdString(play));
    deeper.setWorkingDirectory(QString::fromStdString(play + "/Temp"));
    beside.setWorkingDirectory(QString::fromStdString(dir.path() + "/playground"));
    for (QProcess* p : {&inside, &deeper, &beside}) {
#ifndef _WIN32
        p->start(QStringLiteral("sleep"), {QStringLiteral("30")});
#else
        // Windows tells no process's working folder: a process stands for the
        // folder its program file lies in (as the game's copy does in a play
        // folder), so each runs a copy of this test program, waiting, from its own.
        const QString waiter = p->workingDirectory() + QStringLiteral("/waiter.exe");
        ASSERT_TRUE(QFile::copy(QCoreApplication::applicationFilePath(), waiter));
        p->start(waiter, {QStringLiteral("--kel-wait"), QStringLiteral("30")});
#endif
        // The process id is not available until the process has started, and the search could run
        // before there is anything to find.
        ASSERT_TRUE(p->waitForStarted());
    }
    const std::vector<long> found = processesIn(play);
    // A set, because the order in which the processes are found is not part of what is tested.
    std::set<long> ids(found.begin(), found.end());
    EXPECT_EQ(ids, (std::set<long>{long(inside.processId()), long(deeper.processId())}));
    for (QProcess* p : {&inside, &deeper, &beside}) {
        p->kill();
        // Killing merely asks for the end; without waiting, the last check could still find the
        // processes.
        p->waitForFinished();
    }
    EXPECT_TRUE(processesIn(play).empty());
}
