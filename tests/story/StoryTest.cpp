// The demo story and the author's tool: the built game folder passes the check,
// every kind of damage is caught and named by file, the story can be won and
// only with all five items, and the source format reports its mistakes.
#include "Story.h"
#include "Warnings.h"

#include "TestSupport.h"
#include "data/ValueList.h"
#include "platform/Cp1251.h"
#include "platform/Errors.h"
#include "platform/Rtf.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace fs = std::filesystem;
using namespace kel::story;

namespace {

const std::string kContent = KEL_CONTENT_DIR;

// Builds the demo story anew in the caller's scratch folder, so a test may damage its copy without
// touching another test's. A build that fails throws kel::Error, which ends the test there.
std::string built(const kel::test::ScratchDir& dir)
{
    const std::string game = dir.path() + "/game";
    buildGame(kContent, game);
    return game;
}

// Loads the whole list, changes one key and saves it back, so the file's other keys stay and a
// case damages one thing at a time. Callers pass an empty value to blank a key.
void setKey(const std::string& file, const char* key, const std::string& value)
{
    kel::ValueList v;
    v.LoadFile(file);
    v.StoreValue(key, value);
    v.SaveFile(file);
}

// Replaces the whole file. Binary mode keeps "\r\n" as written; text mode on Windows would turn it
// into "\r\r\n".
void writeBytes(const std::string& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

} // namespace

TEST(DemoGame, BuiltFolderPassesTheCheck)
{
    kel::test::ScratchDir dir;
    const std::string game = built(dir);
    const QStringList problems = checkGame(game);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
    // No warning either: every page fits its view, every action its panel, and no
    // scene strands a save.
    const QStringList warnings = storyWarnings(game);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();

    // The staged game stays small.
    std::uintmax_t total = 0;
    // Directories come up in the walk too and are skipped, since file_size is meant for regular
    // files. The limit below is 6,291,456 bytes.
    for (const auto& e : fs::recursive_directory_iterator(game))
        if (e.is_regular_file())
            total += e.file_size();
    EXPECT_LT(total, 6u * 1024 * 1024);

    // Files every start needs, in the form the program reads.
    EXPECT_EQ(dir.read("game/Config.ini"), "Sound=1\r\nShowLnk=1\r\n");
    // The save slot of a fresh game names scene 1, which exists. The damage case further down
    // points the same slot at scene 60, which does not.
    EXPECT_EQ(dir.read("game/Data/02_s.dat"), "sg20=1\r\n");
    EXPECT_EQ(dir.read("game/Data/01_s.dat").substr(0, 4), "MThd");
}

TEST(DemoGame, EveryWayToTheEndingUsesAllFiveItems)
{
    kel::test::ScratchDir dir;
    // The scenes are read back from the built folder, not from story.txt, so the count also shows
    // that the build dropped none.
    const Game g = loadGame(built(dir));
    ASSERT_EQ(g.scenes.size(), 47u);

    // Each value in usedAtFinal is a bit mask of the items used on some way to the ending, item k
    // being bit k - 1. The assertion on finalReachable comes first because the loops over
    // usedAtFinal would pass without testing anything if it were empty.
    const Reach r = reach(g);
    ASSERT_TRUE(r.finalReachable);
    for (int used : r.usedAtFinal)
        EXPECT_EQ(used, kAllItems) << "scene 34 reached with only the items " << used;
    // No way through with one item left out.
    for (int k = 1; k <= kItemCount; ++k) {
        // Clears the bit of item k: with five items the full mask is 31, so for k = 3 this is 31 &
        // ~4 = 27. A way that ends with 27 would have reached the ending without item 3.
        const int allBut = kAllItems & ~(1 << (k - 1));
        for (int used : r.usedAtFinal)
            EXPECT_NE(used & kAllItems, allBut);
    }

    // The path is walked step by step here instead of being taken on trust. Both assertions must
    // hold before front() and back() are called, since there may be no path and an empty one has
    // no ends.
    const auto path = winningPath(g);
    ASSERT_TRUE(path.has_value());
    ASSERT_FALSE(path->empty());
    EXPECT_EQ(path->front().from, 1);
    EXPECT_EQ(path->back().to, kFinalScene);
    int used = 0;
    for (size_t i = 0; i < path->size(); ++i) {
        const Step& s = (*path)[i];
        // Steps must join end to end: where one step arrives, the next one starts. The first step
        // has no step before it, and its start is checked above.
        if (i)
            EXPECT_EQ(s.from, (*path)[i - 1].to) << "the way breaks at step " << i;
        const GameScene& from = g.scenes.at(s.from);
        // Zero marks a step taken by a plain action. It must be left out here, because the shift
        // below would otherwise be by -1, which is undefined. Any other value has to be the item
        // the scene accepts, and it sets its bit: item 3 adds 4.
        if (s.item) {
            EXPECT_EQ(from.accepts, s.item);
            used |= 1 << (s.item - 1);
        }
    }
    // The items gathered along this one path must give the same full mask that reach() reported
    // for the ending, so the two functions have to agree.
    EXPECT_EQ(used, kAllItems);
}

TEST(DemoGame, StoryHasForksBothNarrativeFormsAndNoSceneWithoutAWayOn)
{
    kel::test::ScratchDir dir;
    const Game g = loadGame(built(dir));
    int forks = 0, rtf = 0, plain = 0;
    for (const auto& [n, s] : g.scenes) {
        forks += s.links.size() >= 2;
        EXPECT_LE(s.links.size(), 4u);
        // A save made anywhere can be played on: every scene but the ending
        // leads to another one, the deaths by waking somewhere.
        bool leaves = false;
        // A link back to the same scene does not count as a way on: a scene whose links all return
        // to itself would hold a player there for good.
        for (const Link& l : s.links)
            leaves = leaves || l.target != n;
        EXPECT_TRUE(leaves || n == kFinalScene) << "scene " << n << " has no way on";
        // The conditional yields one of the two counters itself, not a copy, so the increment
        // lands on the one chosen. Narratives are told apart by their bytes, as the built game has
        // no form key to ask.
        const std::string nar = dir.read("game/Scripts/" + std::to_string(n) + "-3.scrp");
        (kel::rtf::looksLikeRtf(nar) ? rtf : plain)++;
    }
    EXPECT_GT(forks, 10);
    EXPECT_GT(rtf, 0);
    EXPECT_GT(plain, 0);
}

// One way to spoil a freshly built game. The path in namedFile is relative to the game folder and
// is where the check reports the trouble, which need not be the file that was changed.
struct Damage {
    const char* what;
    std::function<void(const std::string& game)> apply;
    const char* namedFile;   // the file the check must name
};

// Holds no state of its own: it ties the test below to the Damage values, and the test builds a
// new game for every one of them.
class DamagedGame : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedGame, CheckFailsNamingTheFile)
{
    kel::test::ScratchDir dir;
    const std::string game = built(dir);
    GetParam().apply(game);
    const QStringList problems = checkGame(game);
    ASSERT_FALSE(problems.isEmpty()) << GetParam().what;
    bool named = false;
    // One damage may bring several findings, so a single one that starts with the file is enough.
    // The colon makes the whole name match, so a longer name with the same beginning is not taken
    // for it.
    for (const QString& p : problems)
        named = named || p.startsWith(QString::fromUtf8(GetParam().namedFile) + u':');
    EXPECT_TRUE(named) << GetParam().what << ": expected " << GetParam().namedFile << " in\n"
                       << problems.join(u'\n').toStdString();
}

// Some effects show up away from their cause. Blanking usit in scene 28 closes the way to the
// ending and is reported at scene 34, and blanking scene 3's it is reported at scene 6, which
// accepts the item. When the demo story changes, the scene numbers here have to be matched to it
// again.
INSTANTIATE_TEST_SUITE_P(
    EachKind, DamagedGame,
    ::testing::Values(
        Damage{"act1 differs from the scene number",
               [](const std::string& g) { setKey(g + "/Scripts/6-1.scrp", "act1", "5"); }, "Scripts/6-1.scrp"},
        Damage{"act1 with a leading zero",
               [](const std::string& g) { setKey(g + "/Scripts/7-1.scrp", "act1", "07"); }, "Scripts/7-1.scrp"},
        Damage{"descriptor that cannot be loaded",
               [](const std::string& g) {
                   // A directory under the descriptor's name leaves the path in place but gives
                   // nothing to load, which differs from a missing file. The file has to go first,
                   // as the directory cannot be made while it holds the name.
                   fs::remove(g + "/Scripts/9-1.scrp");
                   fs::create_directory(g + "/Scripts/9-1.scrp");
               },
               "Scripts/9-1.scrp"},
        Damage{"action leading to a scene without descriptor",
               [](const std::string& g) { setKey(g + "/Scripts/2-1.scrp", "3", "99"); }, "Scripts/2-1.scrp"},
        Damage{"action target that is no number",
               [](const std::string& g) { setKey(g + "/Scripts/5-1.scrp", "2", "eleven"); }, "Scripts/5-1.scrp"},
        Damage{"item use leading to a scene without descriptor",
               [](const std::string& g) { setKey(g + "/Scripts/14-1.scrp", "1", "77"); }, "Scripts/14-1.scrp"},
        Damage{"scene nobody leads to",
               [](const std::string& g) { writeBytes(g + "/Scripts/90-1.scrp", "act1=90\r\nact2=x\r\n2=1\r\n"); },
               "Scripts/90-1.scrp"},
        Damage{"no way to the ending",
               [](const std::string& g) { setKey(g + "/Scripts/28-1.scrp", "usit", ""); }, "Scripts/34-1.scrp"},
        Damage{"item accepted but granted nowhere before",
               [](const std::string& g) { setKey(g + "/Scripts/3-1.scrp", "it", ""); }, "Scripts/6-1.scrp"},
        Damage{"item granted only after the scene that needs it",
               [](const std::string& g) {
                   // Item 2 is still granted in the game, but at scene 34, too late for scene 26.
                   // A check that merely looked for a grant somewhere would miss this; it has to
                   // follow the order of play.
                   setKey(g + "/Scripts/15-1.scrp", "it", "");
                   setKey(g + "/Scripts/34-1.scrp", "it", "2");
               },
               "Scripts/26-1.scrp"},
        Damage{"picture that is not JPEG",
               [](const std::string& g) { writeBytes(g + "/Scripts/5-2.scrp", "GIF89a not a jpeg"); },
               "Scripts/5-2.scrp"},
        Damage{"empty picture", [](const std::string& g) { writeBytes(g + "/Scripts/8-2.scrp", ""); },
               "Scripts/8-2.scrp"},
        Damage{"picture without its scene",
               [](const std::string& g) { fs::copy_file(g + "/Scripts/1-2.scrp", g + "/Scripts/50-2.scrp"); },
               "Scripts/50-2.scrp"},
        Damage{"narrative the RTF reader rejects",
               [](const std::string& g) { writeBytes(g + "/Scripts/1-3.scrp", "{\\rtf1\\ansi text \\bin99999 x}"); },
               "Scripts/1-3.scrp"},
        Damage{"scene sound that does not open",
               [](const std::string& g) { writeBytes(g + "/Scripts/2-4.scrp", std::string(4000, '\x5a')); },
               "Scripts/2-4.scrp"},
        Damage{"menu music that is not MIDI",
               [](const std::string& g) { writeBytes(g + "/Data/01_s.dat", "this is not music"); }, "Data/01_s.dat"},
        Damage{"intro music missing", [](const std::string& g) { fs::remove(g + "/Data/04_s.dat"); },
               "Data/04_s.dat"},
        Damage{"save slot naming no scene",
               [](const std::string& g) { writeBytes(g + "/Data/02_s.dat", "sg20=60\r\n"); }, "Data/02_s.dat"},
        Damage{"settings missing", [](const std::string& g) { fs::remove(g + "/Config.ini"); }, "Config.ini"},
        Damage{"start scene missing", [](const std::string& g) { fs::remove(g + "/Scripts/1-1.scrp"); },
               "Scripts/1-1.scrp"}),
    [](const ::testing::TestParamInfo<Damage>& info) {
        // GoogleTest wants parameter names made of ASCII letters, digits and underscores, and no
        // two alike, so "empty picture" becomes "empty_picture". Descriptions must therefore still
        // differ once their punctuation is replaced. The cast to unsigned char is needed because
        // isalnum is undefined for negative values.
        std::string n = info.param.what;
        for (char& c : n)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return n;
    });

// ---- The source format -------------------------------------------------------------

namespace {

// Covers both narrative forms in one source. Scene 1 has a paragraph written over two lines, both
// kinds of mark, and braces, which are RTF's own syntax. Scene 34 has a mark in plain text, where
// it has to disappear. The tests compare exact bytes, so a change here must be carried over to
// them.
const char* const kTwoScenes = "=== 1\n"
                               "title: Начало\n"
                               "picture: fork\n"
                               "form: rtf\n"
                               "gives: 3\n"
                               "action: Вперёд -> 34\n"
                               "\n"
                               "Первый *жирный* абзац,\n"
                               "в две строки.\n"
                               "\n"
                               "Второй с ^цветом^ и {скобками}.\n"
                               "=== 34\n"
                               "title: Конец\n"
                               "picture: dawn\n"
                               "form: text\n"
                               "accepts: 3 -> 1\n"
                               "\n"
                               "Всё *кончено*.\n";

} // namespace

TEST(StorySource, ScenesBecomeDescriptorsAndNarratives)
{
    const auto scenes = parseSource(QString::fromUtf8(kTwoScenes));
    ASSERT_EQ(scenes.size(), 2u);
    // In a descriptor act1 is the scene's own number, so captions start at act2, and the key "2"
    // holds the target of the action captioned by act2. The gives key becomes it.
    EXPECT_EQ(descriptorBytes(scenes[0]), kel::test::cp1251("act1=1\r\nact2=Вперёд\r\n2=34\r\nit=3\r\n"));
    // "accepts: 3 -> 1" splits in two: usit takes the item, and the key "1" takes the scene its
    // use leads to. With no actions there is no act2.
    EXPECT_EQ(descriptorBytes(scenes[1]), "act1=34\r\nusit=3\r\n1=1\r\n");
    // Plain text has no heading style, so the title is set in capitals and followed by an empty
    // line, and the asterisks are dropped.
    EXPECT_EQ(narrativeBytes(scenes[1]), kel::test::cp1251("КОНЕЦ\r\n\r\nВсё кончено.\r\n"));

    // The RTF form reads back through the program's own reader: a centred coloured
    // heading, the paragraphs joined from their source lines (with gap lines
    // between them), bold and colour runs.
    const std::string rtf = narrativeBytes(scenes[0]);
    EXPECT_NE(rtf.find("\\ansicpg1251"), std::string::npos);
    EXPECT_NE(rtf.find("\\'cd"), std::string::npos);   // Н as a \'hh escape
    kel::rtf::Document doc;
    ASSERT_TRUE(kel::rtf::parse(rtf, doc));
    QStringList texts;
    // Gap lines are paragraphs of their own in the parsed document. Skipping the blank ones leaves
    // the heading and two body paragraphs, hence the count of three.
    for (const auto& p : doc.paragraphs)
        if (!p.text().trimmed().isEmpty())
            texts << p.text();
    ASSERT_EQ(texts.size(), 3);
    EXPECT_EQ(texts[0], QStringLiteral("Начало"));
    EXPECT_EQ(texts[1], QStringLiteral("Первый жирный абзац, в две строки."));
    // The braces come back as text only if the writer escapes them, since bare ones open and close
    // RTF groups.
    EXPECT_EQ(texts[2], QStringLiteral("Второй с цветом и {скобками}."));
    EXPECT_EQ(doc.paragraphs.front().align, kel::rtf::Align::Centre);
    EXPECT_TRUE(doc.paragraphs.front().runs.front().colour.has_value());
    bool boldRun = false, colourRun = false, plainRun = false;
    for (const auto& p : doc.paragraphs)
        for (const auto& r : p.runs) {
            // Comparing the whole run shows that the formatting covers exactly the marked word,
            // without the marks or a neighbouring space. The plain run is matched by its
            // beginning, because it goes on up to the coloured word.
            boldRun = boldRun || (r.bold && r.text == QStringLiteral("жирный"));
            colourRun = colourRun || (r.colour && r.text == QStringLiteral("цветом"));
            plainRun = plainRun || (!r.colour && !r.bold && r.text.startsWith(QStringLiteral("Второй")));
        }
    EXPECT_TRUE(boldRun);
    EXPECT_TRUE(colourRun);
    EXPECT_TRUE(plainRun) << "body text must take the view's own colour";
}

TEST(StorySource, MistakesAreReportedWithTheirLine)
{
    struct Case {
        const char* text;
        const char* expected;   // part of the message, after "story.txt:<line>: "
    };
    // Added after every case's text so that a missing ending is not the mistake found. Coming
    // last, it leaves the line numbers of the case as they are.
    const std::string end = "=== 34\ntitle: E\npicture: dawn\nform: text\n\nEnd.\n";
    const Case cases[] = {
        {"=== 1\ntitle: A\npicture: fork\ncolour: red\n\nText.\n", "story.txt:4: unknown key"},
        // At the action's own line, numbered as the author counts them.
        {"=== 1\ntitle: A\npicture: fork\naction: Go -> 7\n\nText.\n", "story.txt:4: scene 1: action 1 \"Go\" leads to scene 7"},
        {"=== 1\ntitle: A\npicture: fork\naction: On -> 34\naction: Go -> 7\n\nT.\n",
         "story.txt:5: scene 1: action 2 \"Go\" leads to scene 7"},
        {"=== 1\ntitle: A\npicture: fork\nform: text\naccepts: 2 -> 9\n\nT.\n", "story.txt:5: scene 1: the item leads to scene 9"},
        {"=== 1\ntitle: A\npicture: fork\naction: a -> 34\naction: b -> 34\naction: c -> 34\naction: d -> 34\n\nT.\n",
         "story.txt:7: scene 1 has more than three actions"},
        {"=== 1\ntitle: A\npicture: fork\ngives: 6\n\nText.\n", "story.txt:4: gives needs an item number"},
        {"=== 1\ntitle: A\npicture: fork\naccepts: 2\n\nText.\n", "story.txt:4: accepts needs"},
        {"=== 1\ntitle: A\npicture: fork\n\nAn *unclosed mark.\n", "story.txt:1: scene 1: an unclosed"},
        {"=== 1\ntitle: A\npicture: fork\n\nText.\n=== 1\n", "story.txt:6: scene 1 is written twice"},
        {"=== one\n", "story.txt:1: a scene header needs a scene number"},
        {"=== 07\n", "story.txt:1: \"=== 07\": write the scene number without leading zeros"},
        {"=== 1\npicture: fork\n\nText.\n", "story.txt:1: scene 1 has no title"},
    };
    for (const Case& c : cases) {
        const std::string text = c.text + end;
        try {
            parseSource(QString::fromStdString(text));
            // Reached only when parseSource did not throw. ADD_FAILURE records the failure and
            // lets the remaining cases run, where FAIL would leave the test.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const kel::Error& e) {
            EXPECT_TRUE(e.message().startsWith(QString::fromUtf8(c.expected)))
                << e.message().toStdString() << "\n  expected: " << c.expected;
        }
    }
    // Kept out of the table because every case there gets the ending added. The message is
    // searched for the scene it lacks, with no line number expected.
    try {
        parseSource(QStringLiteral("=== 1\ntitle: A\npicture: fork\n\nText.\n"));
        ADD_FAILURE() << "a story without its ending was accepted";
    } catch (const kel::Error& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("scene 34"))) << e.message().toStdString();
    }
}

TEST(StoryBuild, MissingMediaNamesTheFile)
{
    kel::test::ScratchDir dir;
    dir.write("content/story.txt", "=== 1\ntitle: A\npicture: fork\nsound: nothing\nform: text\naction: Go -> 34\n\nA.\n"
                                   "=== 34\ntitle: B\npicture: dawn\nform: text\n\nB.\n");
    // Picture files are named by the scene's number in two digits, not by the picture key. Both
    // exist here, if with a single byte, so the sound is the file that is missing; "sound:
    // nothing" is looked for as nothing.mp3.
    dir.write("content/media/pictures/01.jpg", "x");
    dir.write("content/media/pictures/34.jpg", "x");
    try {
        buildGame(dir.path() + "/content", dir.path() + "/game");
        ADD_FAILURE() << "a missing sound was not reported";
    } catch (const kel::Error& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("nothing.mp3"))) << e.message().toStdString();
    }
}

TEST(StoryMap, DrawsScenesActionsAndItemUses)
{
    kel::test::ScratchDir dir;
    const Game g = loadGame(built(dir));
    // Scenes are nodes named s and the number, and item uses are dashed edges labelled with the
    // item's name. The needle for the dashed edge stops before the closing bracket, so more
    // attributes may follow style, while the one for the plain action includes it and allows none
    // after the label.
    const QString dot = mapDot(g);
    EXPECT_TRUE(dot.startsWith(QStringLiteral("digraph")));
    EXPECT_TRUE(dot.contains(QStringLiteral("s1 -> s5 [label=\"Свернуть на лесную тропу\"]")));
    EXPECT_TRUE(dot.contains(QStringLiteral("s28 -> s46 [label=\"Книга Заклинаний\", style=dashed")));
    EXPECT_TRUE(dot.contains(QStringLiteral("s34 [label=\"34. Рассвет над Кельваррой\"")));
}
