// Keys in the splash, the menu, the intro and help: each key does what the
// matching click does, through the same signal, and nothing else answers.
#include "KeyInput.h"
#include "ShellFixture.h"
#include "ShellViews.h"
#include "WindowViews.h"

#include "present/Controls.h"
#include "present/Keys.h"
#include "scene/SceneWindow.h"
#include "shell/HelpWindow.h"
#include "shell/MenuWindow.h"
#include "shell/SplashWindow.h"

#include <QMouseEvent>

using namespace kel::test;

namespace {

const Key kDown{Qt::Key_Down};
const Key kUp{Qt::Key_Up};
const Key kReturn{Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")};
const Key kPadEnter{Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("\r")};
const Key kEscape{Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b")};
const Key kSpace{Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")};
const Key kLetterA{Qt::Key_A, Qt::NoModifier, QStringLiteral("a")};
const Key kTab{Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t")};

QColor colour(const QWidget* w) { return w->palette().color(QPalette::WindowText); }
const QColor kWhite(255, 255, 255);
const QColor kRed(255, 0, 0);


class KeysTest : public ShellTest {
protected:
    void startMenu()
    {
        writeGame();
        createWindows();
        runSplashTimer();
        ASSERT_TRUE(menuWindow()->isVisible());
    }
    // The menu's signals, recorded and no longer carried out by the owner.
    void watchMenu()
    {
        kel::MenuWindow* m = menuWindow();
        for (auto signal : {&kel::MenuWindow::newGameAsked, &kel::MenuWindow::loadAsked, &kel::MenuWindow::soundSwitchAsked,
                            &kel::MenuWindow::helpAsked, &kel::MenuWindow::exitAsked, &kel::MenuWindow::introSkipped})
            QObject::disconnect(m, signal, nullptr, nullptr);
        log.watch(m, &kel::MenuWindow::newGameAsked, "new game");
        log.watch(m, &kel::MenuWindow::loadAsked, "load");
        log.watch(m, &kel::MenuWindow::soundSwitchAsked, "sound");
        log.watch(m, &kel::MenuWindow::helpAsked, "help");
        log.watch(m, &kel::MenuWindow::exitAsked, "exit");
        log.watch(m, &kel::MenuWindow::introSkipped, "skip");
    }
    std::vector<QColor> entryColours() const
    {
        const auto v = menuView();
        return {colour(v.newGameEntry()), colour(v.loadEntry()), colour(v.soundEntry()), colour(v.helpEntry()),
                colour(v.exitEntry())};
    }
    SignalLog log;
};

struct KeyCase {
    const char* name;
    bool intro;                      // typed while the intro stands
    std::vector<Key> keys;
    std::vector<std::string> reported; // what the menu reports
};

class MenuKeysTest : public KeysTest, public ::testing::WithParamInterface<KeyCase> {};

const KeyCase kMenuCases[] = {
    {"EnterWithNothingChosen", false, {kReturn, kPadEnter}, {}},
    {"FirstDownChoosesNewGame", false, {kDown, kReturn}, {"new game"}},
    {"FirstUpChoosesExit", false, {kUp, kReturn}, {"exit"}},
    {"DownMovesOn", false, {kDown, kDown, kReturn}, {"load"}},
    {"ThirdEntryIsTheSound", false, {kDown, kDown, kDown, kPadEnter}, {"sound"}},
    {"UpMovesBack", false, {kUp, kUp, kReturn}, {"help"}},
    {"DownPastTheLastComesRound", false, {kDown, kDown, kDown, kDown, kDown, kDown, kReturn}, {"new game"}},
    {"UpPastTheFirstComesRound", false, {kDown, kUp, kReturn}, {"exit"}},
    {"EnterTakesTheChosenEachTime", false, {kDown, kReturn, kReturn}, {"new game", "new game"}},
    {"EscapeSpaceTabAndLettersDoNothing", false, {kDown, kEscape, kSpace, kTab, kLetterA}, {}},
    {"IntroEnterSkips", true, {kReturn}, {"skip"}},
    {"IntroKeypadEnterSkips", true, {kPadEnter}, {"skip"}},
    {"IntroSpaceSkips", true, {kSpace}, {"skip"}},
    {"IntroEscapeSkips", true, {kEscape}, {"skip"}},
    {"IntroArrowsAndLettersDoNothing", true, {kDown, kUp, kLetterA, kTab}, {}},
};

} // namespace

TEST_P(MenuKeysTest, KeysReportWhatTheMatchingClickReports)
{
    startMenu();
    watchMenu();
    if (GetParam().intro)
        menuWindow()->showIntro();
    type(menuWindow(), GetParam().keys);
    EXPECT_EQ(log.names, GetParam().reported);
}

INSTANTIATE_TEST_SUITE_P(Table, MenuKeysTest, ::testing::ValuesIn(kMenuCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeysTest, MenuShowsNoChoiceUntilAKeyAndThePointerTakesItBack)
{
    startMenu();
    watchMenu();
    const std::vector<QColor> allWhite(5, kWhite);
    // The pointer's colours alone: the entry under it red, the others white.
    EXPECT_EQ(entryColours(), allWhite);
    EXPECT_EQ(menuView().chosenEntry(), -1);
    movePointerOver(menuView().helpEntry());
    EXPECT_EQ(entryColours(), (std::vector<QColor>{kWhite, kWhite, kWhite, kRed, kWhite}));
    EXPECT_FALSE(kel::KeyMode::instance().on());

    // The keys' choice is the only red entry, whatever the pointer left red.
    type(menuWindow(), kDown);
    EXPECT_TRUE(kel::KeyMode::instance().on());
    EXPECT_EQ(entryColours(), (std::vector<QColor>{kRed, kWhite, kWhite, kWhite, kWhite}));
    type(menuWindow(), kDown);
    EXPECT_EQ(entryColours(), (std::vector<QColor>{kWhite, kRed, kWhite, kWhite, kWhite}));
    EXPECT_EQ(menuView().chosenEntry(), 1);

    // A movement of the pointer takes the choice away: Enter does nothing, the
    // entry under the pointer is red again, and the next Down starts afresh.
    movePointerOver(menuView().exitEntry());
    EXPECT_FALSE(kel::KeyMode::instance().on());
    EXPECT_EQ(menuView().chosenEntry(), -1);
    EXPECT_EQ(entryColours(), (std::vector<QColor>{kWhite, kWhite, kWhite, kWhite, kRed}));
    type(menuWindow(), kReturn);
    EXPECT_TRUE(log.names.empty());
    type(menuWindow(), kDown);
    EXPECT_EQ(entryColours(), (std::vector<QColor>{kRed, kWhite, kWhite, kWhite, kWhite}));
    type(menuWindow(), kReturn);
    EXPECT_EQ(log.names, (std::vector<std::string>{"new game"}));
}

TEST_F(KeysTest, APointerMovementWithoutAMoveDoesNotTakeTheChoiceAway)
{
    // Qt's own movement events when a window appears under a still pointer come
    // at the place the pointer already stands.
    startMenu();
    type(menuWindow(), kDown);
    const QPoint still = QCursor::pos();
    QWidget* entry = menuView().newGameEntry();
    QMouseEvent e(QEvent::MouseMove, entry->mapFromGlobal(QPointF(still)), QPointF(still), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(entry, &e);
    EXPECT_TRUE(kel::KeyMode::instance().on());
    EXPECT_EQ(menuView().chosenEntry(), 0);
}

TEST_F(KeysTest, EnterOnTheChosenEntryRunsTheClicksRoutine)
{
    // The owner's routine runs as for the click: "Новая игра" plays the intro,
    // and a key there skips it into the first scene.
    startMenu();
    scene(1);
    type(menuWindow(), {kDown, kReturn});
    EXPECT_FALSE(menuView().intro()->isHidden());
    EXPECT_TRUE(menuView().scrolling());
    type(menuWindow(), kSpace);
    EXPECT_TRUE(sceneWindow()->isVisible());
    EXPECT_FALSE(menuWindow()->isVisible());
}

TEST_F(KeysTest, SplashTakesNoKeys)
{
    writeGame();
    createWindows();
    ASSERT_TRUE(splashWindow()->isVisible());
    int timeUps = 0;
    QObject::connect(splashWindow(), &kel::SplashWindow::timeUp, splashWindow(), [&] { ++timeUps; });
    type(splashWindow(), {kReturn, kEscape, kSpace, kDown, kLetterA});
    EXPECT_EQ(timeUps, 0);
    EXPECT_TRUE(splashWindow()->isVisible());
    EXPECT_FALSE(menuWindow()->isVisible());
    EXPECT_FALSE(kel::KeyMode::instance().on());
}

TEST_F(KeysTest, EscapeClosesHelpAsOkDoes)
{
    startMenu();
    bool shown = false;
    modals->queue(helpWindow(), [&](QDialog*) {
        shown = true;
        EXPECT_TRUE(helpView().crawling());
        type(helpWindow(), {kReturn, kSpace, kDown});
        EXPECT_TRUE(helpWindow()->isVisible());
        type(helpWindow(), kEscape);
    });
    type(menuWindow(), {kUp, kUp, kReturn});
    EXPECT_TRUE(shown);
    EXPECT_FALSE(helpWindow()->isVisible());
    EXPECT_FALSE(helpView().crawling());
    EXPECT_TRUE(menuWindow()->isVisible());
}
