// The main menu: the exit routine and its clean-up, the sound toggle's file
// forms, loading the saved game, the intro and its skip, help and credits.
#include "CoreViews.h"
#include "ShellViews.h"
#include "ShellFixture.h"

#include "app/Game.h"
#include "shell/SplashWindow.h"
#include "game/GameFiles.h"
#include "game/Session.h"
#include "audio/Player.h"
#include "platform/App.h"
#include "platform/Errors.h"
#include "present/KeyedImage.h"
#include "present/Strip.h"
#include "scene/InventoryWindow.h"
#include "SceneWindowView.h"
#include "shell/HelpWindow.h"
#include "shell/MenuWindow.h"
#include "shell/MessageWindow.h"
#include "WindowViews.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QFontMetrics>
#include <QWindow>

using namespace kel::test;

namespace {

// Runs the main menu against a game folder written by the fixture: start() writes it, creates the
// windows and fires the splash timer, after which the menu is up. Entries are pressed by emitting
// their clicked signal, and the scroll, figure and crawl are stepped by hand, so those results do
// not depend on real time. Quit and restart are recorded instead of carried out, which lets a test
// look at the player, the files and the boxes afterwards. Tests that create the windows several
// times end the game after each round.
std::string sourceFile(const char* rel)
{
    QFile f(QStringLiteral(KEL_SOURCE_DIR "/") + QString::fromLatin1(rel));
    if (!f.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "missing test data " << rel;
    return f.readAll().toStdString();
}

void mouse(QWidget* w, QEvent::Type type, Qt::MouseButton button)
{
    const QPointF p(w->width() / 2.0, w->height() / 2.0);
    // On release the second button argument is empty, because Qt's set of held buttons no longer
    // includes the one just let go.
    QMouseEvent e(type, p, w->mapToGlobal(p), button,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void click(QWidget* w, Qt::MouseButton button)
{
    mouse(w, QEvent::MouseButtonPress, button);
    mouse(w, QEvent::MouseButtonRelease, button);
}

QImage rgb(const QImage& i) { return i.convertToFormat(QImage::Format_RGB32); }

class MenuTest : public ShellTest {
protected:
    // Sound is off unless a test asks for it. The files go in before the windows are created, and
    // a failed ASSERT here leaves only this helper, not the calling test.
    void start(const std::string& config = "Sound=0\r\n")
    {
        writeGame(config);
        createWindows();
        runSplashTimer();
        ASSERT_TRUE(menuWindow()->isVisible());
    }
};

} // namespace

// --- The exit routine -------------------------------------------------------

namespace {
struct Cleanup {
    const char* name;
    bool foreignFile;
};
class ExitCleanupTest : public MenuTest, public ::testing::WithParamInterface<Cleanup> {};
} // namespace

TEST_P(ExitCleanupTest, DeletesEveryStagedFileWhetherListedOnceTwiceOrNot)
{
    start();
    // MainMusic.mid and GangstersParadise.mp3 are written here but not listed below, so the list
    // alone cannot account for their deletion.
    for (const char* f : {"Temp/MainMusic.mid", "Temp/GangstersParadise.mp3", "Temp/Picture_3.jpg",
                          "Temp/Sound_3.mp3", "Temp/Picture_7.jpg"})
        dir.write(f, "staged");
    if (GetParam().foreignFile)
        dir.write("Temp/notes.txt", "not ours");
    // The list holds a name twice, a name with no file behind it (Picture_9.jpg) and an empty
    // name. None of them may raise an error box or stop the deletion of the rest.
    sessionView(session()).stagedFiles() = {QStringLiteral("Temp/Picture_3.jpg"), QStringLiteral("Temp/Sound_3.mp3"),
                             QStringLiteral("Temp/Picture_3.jpg"), QStringLiteral("Temp/Picture_7.jpg"),
                             QStringLiteral("Temp/Picture_9.jpg"), QString()};

    // Only counted in processEnds() under test, so the code after it still runs.
    game().quit();

    EXPECT_EQ(processEnds(), 1);
    EXPECT_TRUE(restarts.empty());
    EXPECT_TRUE(playerView(gamePlayer()).released());
    EXPECT_TRUE(errorBoxes().isEmpty()) << errorBoxes().join('\n').toStdString();
    for (const char* f : {"Temp/MainMusic.mid", "Temp/GangstersParadise.mp3", "Temp/Intro.mp3", "Temp/Picture_3.jpg",
                          "Temp/Sound_3.mp3", "Temp/Picture_7.jpg"})
        EXPECT_FALSE(dir.exists(f)) << f;
    // Temp is removed when nothing is left in it; with notes.txt inside, folder and file stay.
    EXPECT_EQ(dir.exists("Temp"), GetParam().foreignFile);
    if (GetParam().foreignFile)
        EXPECT_EQ(dir.read("Temp/notes.txt"), "not ours");
    // Files outside Temp are the game's own and stay.
    EXPECT_TRUE(dir.exists("Data/04_s.dat"));
    EXPECT_TRUE(dir.exists("Config.ini"));
}

INSTANTIATE_TEST_SUITE_P(Quit, ExitCleanupTest,
    ::testing::Values(Cleanup{"OnlyOurFiles", false}, Cleanup{"ForeignFileInTemp", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuTest, RestartStartsTheProgramFileByItsAbsolutePathWithTheOneArgument)
{
    start();
    game().restart();

    ASSERT_EQ(restarts.size(), 1u);
    EXPECT_EQ(restarts[0].first, QDir::current().absoluteFilePath(QString::fromLatin1(kel::kProgramFile)));
    EXPECT_TRUE(QDir::isAbsolutePath(restarts[0].first));
    EXPECT_EQ(restarts[0].second, QStringList{QStringLiteral("run_from_game")});
    EXPECT_EQ(processEnds(), 1);
    // A restart empties and removes Temp just as quit() does, so the next run starts without
    // staged files.
    EXPECT_FALSE(dir.exists("Temp"));
}

TEST_F(MenuTest, ExitEntryEndsTheProgramOnce)
{
    start("Sound=1\r\n");
    emit menuView().exitEntry()->clicked();
    EXPECT_EQ(processEnds(), 1);
    EXPECT_FALSE(dir.exists("Temp"));
    EXPECT_TRUE(restarts.empty());
    // A second way out while the first one is under way (an end signal during
    // its box) ends nothing twice.
    menuWindow()->close();
    EXPECT_EQ(processEnds(), 1);
}

// --- The sound toggle -------------------------------------------------------

// The bytes each switch writes are the session's (tests/game); here, the label
// follows the setting and each click writes the file.
TEST_F(MenuTest, SoundEntryFollowsTheSettingAndEachClickWritesIt)
{
    // The key is in lower case and a second setting follows: a switch may change only the digit,
    // and both have to come through as they were.
    start("sound=1\r\nShowLnk=0\r\n");
    // The label names what a click will do, not the present state: with sound on it offers to
    // switch it off.
    ASSERT_EQ(menuView().soundEntry()->text(), QStringLiteral("Выключить звук"));

    emit menuView().soundEntry()->clicked();
    EXPECT_EQ(dir.read("Config.ini"), "sound=0\r\nShowLnk=0\r\n");
    EXPECT_EQ(menuView().soundEntry()->text(), QStringLiteral("Включить звук"));
    EXPECT_FALSE(session().soundOn());

    emit menuView().soundEntry()->clicked();
    EXPECT_EQ(dir.read("Config.ini"), "sound=1\r\nShowLnk=0\r\n");
    EXPECT_EQ(menuView().soundEntry()->text(), QStringLiteral("Выключить звук"));
    EXPECT_TRUE(session().soundOn());
    EXPECT_TRUE(errorBoxes().isEmpty()) << errorBoxes().join('\n').toStdString();
}

TEST_F(MenuTest, ToggleThatCannotWriteReportsItAndKeepsTheNewState)
{
    start("Sound=1\r\n");
    std::remove("Config.ini");
    QDir().mkdir(QStringLiteral("Config.ini")); // a folder cannot be replaced by the file

    emit menuView().soundEntry()->clicked();
    EXPECT_EQ(errorBoxes().size(), 1);
    EXPECT_EQ(menuView().soundEntry()->text(), QStringLiteral("Включить звук"));
    // The failed write does not undo the switch: label and session both say off although nothing
    // was saved.
    EXPECT_FALSE(session().soundOn());
}

TEST_F(MenuTest, ToggleStopsAndResumesTheMenuMusic)
{
    // Has to lie in Data before the menu opens, because the menu music is staged from it as
    // Temp/MainMusic.mid.
    dir.write("Data/01_s.dat", sourceFile("tests/audio/data/tune.mid"));
    start("Sound=1\r\n");
    kel::Player* p = &gamePlayer();
    // The name is set even when the track could not be opened, so this check stands before the
    // skip.
    ASSERT_EQ(p->fileName(), "Temp/MainMusic.mid");
    if (!kel::test::midiOutputPresent())
        GTEST_SKIP() << "no MIDI output: the menu music never opened (NoMidiOutputGivesTheMenuMusicsBox)";
    ASSERT_EQ(p->mode(), kel::PlayerMode::Playing);

    emit menuView().soundEntry()->clicked();
    // Stopped, not NoTrack: the track stays with the player, and the second click can play it
    // again.
    EXPECT_EQ(p->mode(), kel::PlayerMode::Stopped);
    emit menuView().soundEntry()->clicked();
    EXPECT_EQ(p->mode(), kel::PlayerMode::Playing);
    EXPECT_TRUE(errorBoxes().isEmpty()) << errorBoxes().join('\n').toStdString();
}

// A PC without any MIDI output (Windows plays MIDI on the system's own
// synthesizer): the menu music's open fails with its box, once at the start
// and again after the help window, and the menu works as with no menu music at
// all. Elsewhere there is no such PC: the mixer synthesizes MIDI itself.
TEST_F(MenuTest, NoMidiOutputGivesTheMenuMusicsBox)
{
    // The opposite condition to the test above, so a given machine runs one of the two and skips
    // the other.
    if (kel::test::midiOutputPresent())
        GTEST_SKIP() << "this PC has a MIDI output";
    dir.write("Data/01_s.dat", sourceFile("tests/audio/data/tune.mid"));
    start("Sound=1\r\n");
    const QString box = QStringLiteral("No MIDI output device found for MIDI playback.");
    EXPECT_EQ(errorBoxes(), QStringList{box});
    EXPECT_EQ(gamePlayer().mode(), kel::PlayerMode::NoTrack);
    EXPECT_TRUE(menuWindow()->isVisible());

    emit menuView().soundEntry()->clicked();
    EXPECT_EQ(menuView().soundEntry()->text(), QStringLiteral("Включить звук"));
    emit menuView().soundEntry()->clicked();
    EXPECT_EQ(menuView().soundEntry()->text(), QStringLiteral("Выключить звук"));
    EXPECT_EQ(errorBoxes().size(), 1) << "the toggle opens nothing";

    // The answer is queued first because the help window is modal and the emit below returns only
    // after it closes.
    modals->queue(helpWindow(), [](QDialog*) { emit helpView().okLabel()->clicked(); });
    emit menuView().helpEntry()->clicked();
    // The second box comes from opening the menu music again once help has closed.
    EXPECT_EQ(errorBoxes(), (QStringList{box, box}));
    EXPECT_EQ(gamePlayer().mode(), kel::PlayerMode::NoTrack);
    EXPECT_TRUE(menuWindow()->isVisible());
}

// --- Loading the saved game -------------------------------------------------

namespace {
// One content of the save slot and what loading it must give. Box and error are left empty when no
// such window may appear.
struct Load {
    const char* name;
    std::string slot;
    bool starts;               // the scene window opens
    std::vector<int> held;     // items held afterwards
    QStringList box;           // the message box, when one is shown
    QString error;             // the standard error box, when one is shown
};
class LoadGameTest : public MenuTest, public ::testing::WithParamInterface<Load> {};
} // namespace

TEST_P(LoadGameTest, RestoresSceneAndItemsOrRefuses)
{
    const Load& c = GetParam();
    // start() would not do here: the slot has to be replaced after writeGame() and before the
    // windows are created.
    writeGame();
    dir.write("Data/02_s.dat", c.slot);
    scene(12);
    createWindows();
    runSplashTimer();
    ASSERT_TRUE(menuWindow()->isVisible());
    menuWindow()->move(40, 30);
    // Scene 5 is a marker: a refused load must leave it, a good one must turn it into 12.
    session().setScene(5);

    emit menuView().loadEntry()->clicked();

    EXPECT_EQ(sceneWindow()->isVisible(), c.starts);
    EXPECT_EQ(menuWindow()->isVisible(), !c.starts);
    EXPECT_EQ(session().sceneNumber(), c.starts ? 12 : 5);
    if (c.starts)
        EXPECT_EQ(sceneWindow()->pos(), QPoint(40, 30));
    // An item listed gives a count of 1 and one not listed 0. With {2, 5}, item 2 must be held and
    // item 3 must not.
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(session().held(k), std::count(c.held.begin(), c.held.end(), k) == 1) << "item " << k;
    if (c.box.isEmpty())
        EXPECT_TRUE(modals->boxes.empty());
    else
        EXPECT_EQ(modals->boxes, std::vector<QStringList>{c.box});
    EXPECT_EQ(errorBoxes(), c.error.isEmpty() ? QStringList() : QStringList{c.error});
    EXPECT_EQ(processEnds(), 0);
}

// Scene 1 in the slot means no saved game, even with an item marked (s3=1), which goes with the
// refusal to save in scene one. In the third case the number cannot be read, and item 1 stays
// ungranted.
INSTANTIATE_TEST_SUITE_P(Slot, LoadGameTest,
    ::testing::Values(
        Load{"EmptySlot", "sg20=1\r\ns3=1\r\n", false, {},
             {QStringLiteral("У Вас на данный момент нет сохранённой игры. Чтобы сохранить игру, в процессе игры нужно"),
              QStringLiteral("нажать \"сохранить\" в верхней правой части окна."), QString()},
             {}},
        Load{"SceneAndTwoItems", "sg20=12\r\ns1=\r\ns2=1\r\ns3=\r\ns4=\r\ns5=1\r\n", true, {2, 5}, {}, {}},
        Load{"SceneNotANumber", "sg20=twelve\r\ns1=1\r\n", false, {}, {},
             QStringLiteral("'twelve' is not a valid integer value.")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuTest, SlotThatCannotBeReadStillShowsTheMenu)
{
    writeGame();
    const kel::test::UnreadableFile unreadable("Data/02_s.dat");
    ASSERT_TRUE(unreadable.made());
    createWindows();
    runSplashTimer();
    EXPECT_TRUE(menuWindow()->isVisible());
    EXPECT_FALSE(splashWindow()->isVisible());
    ASSERT_EQ(errorBoxes().size(), 1);
    EXPECT_TRUE(errorBoxes()[0].startsWith(QStringLiteral("Cannot open file \"")));
    EXPECT_EQ(processEnds(), 0);
}

// --- The intro --------------------------------------------------------------

TEST_F(MenuTest, NewGameCoversTheMenuWithTheIntroAndScrolls)
{
    start();
    // Moves the text away from its starting place first, to show that the click sets it back to
    // 140.
    menuView().setScrollTop(77);
    emit menuView().newGameEntry()->clicked();

    EXPECT_TRUE(menuView().intro()->isVisible());
    EXPECT_EQ(menuView().intro()->geometry(), QRect(0, 0, 725, 572));
    EXPECT_EQ(menuView().scrollTop(), 140);
    EXPECT_TRUE(menuView().scrolling());
    EXPECT_TRUE(menuView().figureRunning());
    EXPECT_EQ(menuView().scrollInterval(), 300);
    EXPECT_EQ(menuView().figureInterval(), 700);
    // Stepped by hand, one pixel a tick: after 600 ticks the top is at 140 - 600 = -460.
    for (int i = 0; i < 600; ++i)
        menuView().tickScroll();
    EXPECT_EQ(menuView().scrollTop(), 140 - 600) << "the text keeps moving after it has passed";
    EXPECT_EQ(menuView().introText()->document()->blockCount(), 14);
}

TEST_F(MenuTest, IntroMusicPlaysOnlyWithSoundOn)
{
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on);
        writeGame(on ? "Sound=1\r\n" : "Sound=0\r\n");
        dir.write("Data/04_s.dat", sourceFile("tests/audio/data/sweep.mp3"));
        createWindows();
        runSplashTimer();
        emit menuView().newGameEntry()->clicked();
        EXPECT_EQ(gamePlayer().fileName(), on ? "Temp/Intro.mp3" : "");
        EXPECT_EQ(gamePlayer().mode() == kel::PlayerMode::Playing, on);
        EXPECT_TRUE(errorBoxes().isEmpty()) << errorBoxes().join('\n').toStdString();
        // Ends the game here so that the next round can create its windows anew; the fixture's
        // flag is cleared to match.
        kel::test::endGame();
        windows = false;
    }
}

TEST_F(MenuTest, FigureCyclesSevenFramesThenHoldsOneTick)
{
    start();
    emit menuView().newGameEntry()->clicked();
    menuView().stopFigure();
    const QImage strip = menuView().figureStrip();
    // Ticks 1-7 draw the frames at 0, -123, ... -738; tick 8 draws nothing and
    // starts over; tick 9 draws frame 0 again.
    const int expected[] = {0, -123, -246, -369, -492, -615, -738, 1, 0, -123};
    for (int tick = 0; tick < 10; ++tick) {
        SCOPED_TRACE(tick + 1);
        const QImage before = menuView().figure()->bitmap().copy();
        menuView().tickFigure();
        // 1 marks the tick that draws nothing. Real offsets are zero or negative, so it cannot be
        // mistaken for one.
        if (expected[tick] == 1) {
            EXPECT_EQ(menuView().figure()->bitmap(), before);
            EXPECT_EQ(menuView().figureOffset(), 0);
            EXPECT_EQ(menuView().figureTicks(), 0);
            continue;
        }
        // The expected image is the strip's frame drawn over what the figure showed before, so the
        // comparison also covers pixels the frame leaves alone.
        QImage want = before.copy();
        kel::drawStripFrame(want, strip, expected[tick]);
        EXPECT_EQ(rgb(menuView().figure()->bitmap()), rgb(want));
        // The offset moves on right after drawing: the first tick draws at 0 and leaves -123, the
        // seventh draws at -738 and leaves -861, past the last frame, and the eighth sets it back
        // to 0.
        EXPECT_EQ(menuView().figureOffset(), expected[tick] - 123);
    }
}

// A left drag delivered to the menu's window as the window system delivers it,
// so the press reaches whatever lies under the point.
namespace {
void dragWindow(QWidget* window, QPoint at, QPoint by)
{
    // Events go to the native window rather than to a widget, so Qt itself finds the widget under
    // the point; a frame line there takes the press in place of the background.
    QWindow* handle = window->windowHandle();
    auto send = [&](QEvent::Type t, QPoint local, Qt::MouseButton b, Qt::MouseButtons bs) {
        // The global point is worked out anew for each event, so between press and move it shifts
        // by exactly the drag's distance.
        QMouseEvent e(t, QPointF(local), QPointF(local), QPointF(window->mapToGlobal(local)), b, bs, Qt::NoModifier);
        QApplication::sendEvent(handle, &e);
    };
    send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, at + by, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, at + by, Qt::LeftButton, Qt::NoButton);
}
} // namespace

TEST_F(MenuTest, OnlyTheBackgroundDragsTheMenu)
{
    start();
    struct Case {
        const char* name;
        QPoint at;
        bool moves;
    };
    const Case cases[] = {
        {"background", {100, 300}, true},
        {"top frame line", {300, 8}, false},
        {"top frame line's lower pixel", {300, 9}, false},
        {"bottom frame line", {300, 545}, false},
    };
    for (const Case& c : cases) {
        // Every case starts from the same place, because the one before may have moved the window.
        menuWindow()->move(50, 60);
        const QPoint before = menuWindow()->pos();
        dragWindow(menuWindow(), c.at, {23, 17});
        EXPECT_EQ(menuWindow()->pos(), c.moves ? before + QPoint(23, 17) : before) << c.name;
    }
}

TEST_F(MenuTest, RightClickOnEveryIntroSurfaceStartsSceneOne)
{
    writeGame();
    scene(1);
    // Functions rather than pointers, because each round creates new windows and a pointer kept
    // from an earlier one would be invalid. The text is clicked through its viewport, the child
    // that receives a text editor's mouse events.
    const std::vector<std::pair<const char*, std::function<QWidget*()>>> surfaces = {
        {"intro", [] { return menuView().intro(); }},
        {"skipHint", [] { return static_cast<QWidget*>(menuView().skipHint()); }},
        {"introPicture", [] { return static_cast<QWidget*>(menuView().introPicture()); }},
        {"figure", [] { return static_cast<QWidget*>(menuView().figure()); }},
        {"introText", [] { return menuView().introText()->viewport(); }},
    };
    for (const auto& [name, surface] : surfaces) {
        SCOPED_TRACE(name);
        createWindows();
        runSplashTimer();
        menuWindow()->move(15, 25);
        session().setScene(9);
        emit menuView().newGameEntry()->clicked();

        click(surface(), Qt::RightButton);

        EXPECT_EQ(session().sceneNumber(), 1);
        EXPECT_TRUE(sceneWindow()->isVisible());
        EXPECT_FALSE(menuWindow()->isVisible());
        EXPECT_EQ(sceneWindow()->pos(), QPoint(15, 25));
        EXPECT_FALSE(menuView().scrolling());
        EXPECT_FALSE(menuView().figureRunning());
        EXPECT_TRUE(errorBoxes().isEmpty()) << errorBoxes().join('\n').toStdString();
        kel::test::endGame();
        windows = false;
    }
}

TEST_F(MenuTest, LeftClickOnTheStoryTextStartsNothing)
{
    start();
    scene(1);
    emit menuView().newGameEntry()->clicked();
    click(menuView().introText()->viewport(), Qt::LeftButton);
    EXPECT_TRUE(menuView().intro()->isVisible());
    EXPECT_FALSE(sceneWindow()->isVisible());
    EXPECT_TRUE(menuView().scrolling());
}

// --- Help and credits -------------------------------------------------------

TEST_F(MenuTest, CrawlClosesItselfOnTick1617AndStartsAgainAt344)
{
    start();
    // The second round proves that a crawl begins at 344 again and not where the first one ended,
    // at -1273.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        helpView().startCrawl();
        helpWindow()->show();
        EXPECT_EQ(helpView().crawlTop(), 344);
        EXPECT_EQ(helpView().crawlInterval(), 100);
        // The top falls by one a tick, so these 1616 ticks bring it from 344 to -1272. The next
        // gives 344 - 1617 = -1273, the first value that closes the window.
        for (int tick = 1; tick < 1617; ++tick)
            helpView().tick();
        EXPECT_TRUE(helpWindow()->isVisible()) << "a top of -1272 does not close it";
        EXPECT_TRUE(helpView().crawling());
        helpView().tick();
        EXPECT_FALSE(helpWindow()->isVisible());
        EXPECT_FALSE(helpView().crawling());
        EXPECT_EQ(helpView().crawlTop(), -1273);
    }
}

TEST_F(MenuTest, HelpFromTheMenuPlaysCreditsThenRestartsTheMenuMusic)
{
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on);
        writeGame(on ? "Sound=1\r\n" : "Sound=0\r\n");
        dir.write("Data/01_s.dat", sourceFile("tests/audio/data/tune.mid"));
        dir.write("Data/03_s.dat", sourceFile("tests/audio/data/sweep.mp3"));
        createWindows();
        runSplashTimer();
        kel::Player* p = &gamePlayer();
        // Set inside the handler: if help never opened, the handler's checks would be skipped
        // without a word, and this flag catches that.
        bool checked = false;
        modals->queue(helpWindow(), [&](QDialog*) {
            checked = true;
            EXPECT_EQ(p->fileName(), on ? "Temp/GangstersParadise.mp3" : "Temp/MainMusic.mid");
            EXPECT_EQ(p->mode() == kel::PlayerMode::Playing, on);
            EXPECT_EQ(helpView().crawlTop(), 344);
            EXPECT_TRUE(helpView().crawling());
            // Keys other than Escape (tested with the other keys) close nothing.
            for (int key : {int(Qt::Key_Return), int(Qt::Key_Space)}) {
                QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
                QApplication::sendEvent(helpWindow(), &e);
            }
            EXPECT_TRUE(helpWindow()->isVisible());
            emit helpView().okLabel()->clicked();
        });
        emit menuView().helpEntry()->clicked();

        EXPECT_TRUE(checked);
        EXPECT_FALSE(helpWindow()->isVisible());
        EXPECT_FALSE(helpView().crawling());
        EXPECT_EQ(p->fileName(), "Temp/MainMusic.mid");
        // Without a MIDI output the track never opens and has no such mode, so only the file name
        // is compared there.
        if (kel::test::midiOutputPresent())
            EXPECT_EQ(p->mode(), on ? kel::PlayerMode::Playing : kel::PlayerMode::Stopped);
        EXPECT_TRUE(menuWindow()->isVisible());
        // The box for a missing MIDI output is taken out first, as it is expected on such a
        // machine; any other box fails.
        EXPECT_TRUE(kel::test::apartFromNoMidiOutput(errorBoxes()).isEmpty()) << errorBoxes().join('\n').toStdString();
        kel::test::endGame();
        windows = false;
    }
}

TEST_F(MenuTest, HelpTextHasFiftyTwoLinesInFiveSections)
{
    start();
    const QStringList lines = helpView().helpText()->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 52);
    const QStringList headings = {QStringLiteral("ЧТО ЭТО ТАКОЕ"), QStringLiteral("СЮЖЕТ"),
                                  QStringLiteral("КАК ИГРАТЬ"), QStringLiteral("СОХРАНЕНИЕ/ЗАГРУЗКА ИГРЫ"),
                                  QStringLiteral("НАСТРОЙКА ЗВУКА")};
    int found = 0;
    for (int i = 0; i < lines.size(); ++i) {
        if (!headings.contains(lines[i]))
            continue;
        // found is also the index of the next heading due, so a heading out of order fails here.
        EXPECT_EQ(lines[i], headings[found]);
        EXPECT_TRUE(lines[i + 1].isEmpty()) << "an empty line after each heading";
        if (i > 0)
            EXPECT_TRUE(lines[i - 1].isEmpty()) << "an empty line between sections";
        ++found;
    }
    EXPECT_EQ(found, 5);
    EXPECT_FALSE(lines.last().isEmpty());
}

TEST_F(MenuTest, IntroAndHelpLinesStandWholeAndReadAsPrintedText)
{
    // Each line of the intro and of the help text fits its memo without wrapping,
    // so the intro scrolls as fourteen lines and the help text ends where the crawl
    // is timed to end. Both are typeset: a dash, not a hyphen between spaces;
    // «ёлочки», not straight quotes; the player is "вы", capitalised only where a
    // sentence starts.
    start();
    // Catches a capital after a small letter or after a comma, colon, semicolon or dash: "если Вы"
    // matches, "игры. Вы" does not. At the start of a line nothing stands before the word, so a
    // capital there passes.
    const QRegularExpression midSentenceVy(QStringLiteral("[\\p{Ll},:;—]\\s+(Вы|Ваш|Вам|Вас|Вами)"));
    const QRegularExpression thou(QStringLiteral("(^|\\s)(ты|тебя|тебе|тобой|твой|твоя|твои)\\b"),
                                  QRegularExpression::CaseInsensitiveOption);
    for (QPlainTextEdit* memo : {menuView().introText(), helpView().helpText()}) {
        SCOPED_TRACE(memo == menuView().introText() ? "intro" : "help");
        const QFontMetrics fm(memo->font());
        // The document keeps a margin on both sides inside the viewport, so the usable width is
        // the viewport's less twice that margin.
        const qreal room = memo->viewport()->width() - 2 * memo->document()->documentMargin();
        const QStringList lines = memo->toPlainText().split(QLatin1Char('\n'));
        // Guards the loop: an empty memo would otherwise pass every check below.
        ASSERT_GT(lines.size(), 10);
        for (const QString& line : lines) {
            EXPECT_LE(fm.horizontalAdvance(line), room) << line.toStdString();
            EXPECT_FALSE(line.contains(QStringLiteral(" - "))) << line.toStdString();
            EXPECT_FALSE(line.contains(u'"')) << line.toStdString();
            EXPECT_FALSE(thou.match(line).hasMatch()) << line.toStdString();
            EXPECT_FALSE(midSentenceVy.match(line).hasMatch()) << line.toStdString();
        }
    }
}
