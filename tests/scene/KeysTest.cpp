// Keys in the scene window, the inventory, the message box and the final
// scene: each key does what the matching click does, through the same signal;
// the keys' mark and the pointer taking it back; the focus after a scene change.
#include "CoreViews.h"
#include "KeyInput.h"
#include "SceneFixture.h"
#include "SceneWindowView.h"
#include "WindowViews.h"

#include "game/GameFiles.h"
#include "game/Scene.h"
#include "game/Session.h"
#include "present/Keys.h"
#include "scene/InventoryWindow.h"
#include "scene/SceneWindow.h"
#include "shell/MessageWindow.h"

#include <QMouseEvent>

using namespace scenetest;
using kel::test::Key;
using kel::test::SignalLog;
using kel::test::movePointerOver;
using kel::test::type;

namespace {

const Key kReturn{Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")};
const Key kPadEnter{Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("\r")};
const Key kEscape{Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b")};
const Key kSpace{Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")};
const Key kTab{Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t")};
const Key kBacktab{Qt::Key_Backtab, Qt::ShiftModifier};
Key digit(int d, Qt::KeyboardModifiers m = Qt::NoModifier) { return {Qt::Key_0 + d, m, QString::number(d)}; }


class SceneKeysTest : public SceneTest {
protected:
    // Scene 5 with two of its three actions, each leading on.
    void startScene5()
    {
        descriptor(5, {{"act2", "Налево"}, {"2", "6"}, {"act3", "Направо"}, {"3", "7"}});
        descriptor(6, {{"act2", "Назад"}, {"2", "5"}});
        descriptor(7, {});
        start(5);
        ASSERT_TRUE(sceneWindow()->isVisible());
    }
    // The scene window's signals, recorded and no longer carried out by the owner.
    void watchScene()
    {
        SceneWindow* w = sceneWindow();
        QObject::disconnect(w, &SceneWindow::actionChosen, nullptr, nullptr);
        for (auto signal : {&SceneWindow::inventoryAsked, &SceneWindow::saveAsked, &SceneWindow::backToMenuAsked,
                            &SceneWindow::creditsAsked})
            QObject::disconnect(w, signal, nullptr, nullptr);
        QObject::connect(w, &SceneWindow::actionChosen, w,
                         [this](int k) { log.names.push_back("action " + std::to_string(k)); });
        log.watch(w, &SceneWindow::inventoryAsked, "inventory");
        log.watch(w, &SceneWindow::saveAsked, "save");
        log.watch(w, &SceneWindow::backToMenuAsked, "back to menu");
        log.watch(w, &SceneWindow::creditsAsked, "credits");
    }
    SignalLog log;
};

struct KeyCase {
    const char* name;
    std::vector<Key> keys;
    std::vector<std::string> reported;
};

const KeyCase kSceneCases[] = {
    {"OneTwoTakeTheFirstAndSecondAction", {digit(1), digit(2)}, {"action 2", "action 3"}},
    {"KeypadDigitsToo", {digit(2, Qt::KeypadModifier)}, {"action 3"}},
    {"AHiddenActionsKeyDoesNothing", {digit(3), digit(4), digit(0)}, {}},
    {"DigitWithCtrlDoesNothing", {digit(1, Qt::ControlModifier)}, {}},
    {"LatinI", {{Qt::Key_I, Qt::NoModifier, QStringLiteral("i")}}, {"inventory"}},
    {"CapitalI", {{Qt::Key_I, Qt::ShiftModifier, QStringLiteral("I")}}, {"inventory"}},
    {"RussianSha", {{0x0428, Qt::NoModifier, QStringLiteral("ш")}}, {"inventory"}},
    {"ShaByItsTextAlone", {{Qt::Key_unknown, Qt::NoModifier, QStringLiteral("Ш")}}, {"inventory"}},
    {"CtrlIDoesNotOpenTheInventory", {{Qt::Key_I, Qt::ControlModifier, QStringLiteral("\t")}}, {}},
    {"CtrlS", {{Qt::Key_S, Qt::ControlModifier, QStringLiteral("\x13")}}, {"save"}},
    {"CtrlSOnTheRussianLayout", {{0x042B, Qt::ControlModifier, QStringLiteral("\x13")}}, {"save"}},
    {"SWithoutCtrlDoesNothing", {{Qt::Key_S, Qt::NoModifier, QStringLiteral("s")}}, {}},
    {"CtrlAltSDoesNothing", {{Qt::Key_S, Qt::ControlModifier | Qt::AltModifier}}, {}},
    {"EscapeIsX", {kEscape}, {"back to menu"}},
    {"EnterWithNothingFocused", {kReturn, kPadEnter, kSpace}, {}},
    {"TabReachesTheInventoryFirst", {kTab, kReturn}, {"inventory"}},
    {"TabTabReachesTheFirstAction", {kTab, kTab, kPadEnter}, {"action 2"}},
    {"TabThreeTimes", {kTab, kTab, kTab, kReturn}, {"action 3"}},
    {"TabPastTheLastComesRound", {kTab, kTab, kTab, kTab, kReturn}, {"inventory"}},
    {"ShiftTabReachesTheLastShown", {kBacktab, kReturn}, {"action 3"}},
    {"ShiftTabMovesBack", {kBacktab, kBacktab, kReturn}, {"action 2"}},
    {"EnterTakesTheFocusedEachTime", {kTab, kTab, kReturn, kReturn}, {"action 2", "action 2"}},
};

class SceneKeyTable : public SceneKeysTest, public ::testing::WithParamInterface<KeyCase> {};

} // namespace

TEST_P(SceneKeyTable, KeysReportWhatTheMatchingClickReports)
{
    startScene5();
    watchScene();
    type(sceneWindow(), GetParam().keys);
    EXPECT_EQ(log.names, GetParam().reported);
}

INSTANTIATE_TEST_SUITE_P(Table, SceneKeyTable, ::testing::ValuesIn(kSceneCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneKeysTest, KeysRunTheClicksRoutines)
{
    // The owner's routines run as for the clicks: a digit changes the scene, I
    // opens the inventory, Ctrl+S saves, Escape
    // shows the please-wait panel, after which keys do nothing.
    dir.write("Data/02_s.dat", "sg20=1\r\n");
    sessionView(session()).saveSlot().LoadFile("Data/02_s.dat");
    startScene5();
    type(sceneWindow(), digit(1));
    EXPECT_EQ(session().sceneNumber(), 6);
    EXPECT_EQ(view().caption(2), QStringLiteral("Назад"));
    type(sceneWindow(), digit(1));
    EXPECT_EQ(session().sceneNumber(), 5);

    bool inventoryShown = false;
    modals.then(inventoryWindow(), [&](QDialog*) {
        inventoryShown = true;
        type(inventoryWindow(), kEscape);
    });
    type(sceneWindow(), {Qt::Key_I, Qt::NoModifier, QStringLiteral("i")});
    EXPECT_TRUE(inventoryShown);
    EXPECT_FALSE(inventoryWindow()->isVisible());

    type(sceneWindow(), {Qt::Key_S, Qt::ControlModifier, QStringLiteral("\x13")});
    ASSERT_EQ(modals.messages.size(), 1u) << kel::test::errorBoxes().join('|').toStdString();
    EXPECT_TRUE(modals.messages[0][1].contains(QStringLiteral("Игра успешно сохранена.")))
        << modals.messages[0][1].toStdString();
    EXPECT_EQ(dir.read("Data/02_s.dat").substr(0, 7), "sg20=5\r");

    dir.write(kel::kProgramFile, "program");
    type(sceneWindow(), kEscape);
    EXPECT_TRUE(view().waitPanelShown());
    const int scene = session().sceneNumber();
    type(sceneWindow(), {digit(1), kTab, kReturn, kEscape});
    EXPECT_EQ(session().sceneNumber(), scene);
    EXPECT_EQ(view().focusedAction(), 0);
}

TEST_F(SceneKeysTest, NoMarkUntilAKeyThenTheHighlightFollowsTheKeysUntilThePointerMoves)
{
    startScene5();
    watchScene();
    EXPECT_FALSE(view().highlightShown());
    EXPECT_EQ(view().focusedAction(), 0);

    type(sceneWindow(), kTab);
    EXPECT_EQ(view().focusedAction(), 1);
    ASSERT_TRUE(view().highlightShown());
    EXPECT_EQ(view().highlightGeometry().top(), 344);
    type(sceneWindow(), {kTab, kTab});
    EXPECT_EQ(view().focusedAction(), 3);
    EXPECT_EQ(view().highlightGeometry().top(), 424);

    // The pointer moving (not over an action) takes the mark away, and Enter
    // finds nothing focused.
    movePointerOver(view().background());
    EXPECT_FALSE(view().highlightShown());
    EXPECT_EQ(view().focusedAction(), 0);
    type(sceneWindow(), kReturn);
    EXPECT_TRUE(log.names.empty());

    // Over an action the pointer's rule places it again.
    type(sceneWindow(), kTab);
    movePointerOver(view().action(2));
    EXPECT_TRUE(view().highlightShown());
    EXPECT_EQ(view().highlightGeometry().top(), 384);
    EXPECT_EQ(view().focusedAction(), 0);
}

TEST_F(SceneKeysTest, AfterAKeysSceneChangeTheNarrativeHasTheFocusAndTheKeysStillWork)
{
    narrative(6, "Шестая сцена.");
    startScene5();
    EXPECT_FALSE(view().narrativeFocused());
    type(sceneWindow(), {kTab, kTab, kReturn});
    ASSERT_EQ(session().sceneNumber(), 6);
    EXPECT_TRUE(view().narrativeFocused());
    EXPECT_FALSE(view().highlightShown());
    // From the narrative: a digit, and Tab to the first action.
    type(sceneWindow(), digit(1));
    ASSERT_EQ(session().sceneNumber(), 5);
    EXPECT_TRUE(view().narrativeFocused());
    type(sceneWindow(), kTab);
    EXPECT_EQ(view().focusedAction(), 1);
    // The pointer's rule still holds: moving over the narrative takes the focus off it.
    type(sceneWindow(), digit(1));
    EXPECT_TRUE(view().narrativeFocused());
    movePointerOver(view().narrativeArea());
    EXPECT_TRUE(view().focusMovedAway());
}

TEST_F(SceneKeysTest, AfterAClickTheFocusStaysAway)
{
    narrative(6, "Шестая сцена.");
    startScene5();
    click(view().action(2));
    ASSERT_EQ(session().sceneNumber(), 6);
    EXPECT_FALSE(view().narrativeFocused());
    EXPECT_TRUE(view().focusMovedAway());
}

TEST_F(SceneKeysTest, InventoryDigitsUseItemsByTheirNumber)
{
    descriptor(20, {{"usit", "4"}, {"1", "21"}});
    descriptor(21, {});
    start(20);
    session().grant(2);
    session().grant(4);
    std::vector<int> chosen;
    std::vector<std::string> refusals;
    QObject::connect(inventoryWindow(), &InventoryWindow::itemChosen, inventoryWindow(),
                     [&](int k) { chosen.push_back(k); });
    modals.then(inventoryWindow(), [&](QDialog*) {
        // Not held: nothing. Held but refused: the refusal, as for a click.
        // (Enter and Space take the item the keys reached: AccessibleTest.)
        type(inventoryWindow(), {digit(1), digit(3), digit(5), digit(6)});
        EXPECT_TRUE(chosen.empty());
        type(inventoryWindow(), digit(2));
        refusals.push_back(inventoryView().hint().toStdString());
        EXPECT_TRUE(inventoryWindow()->isVisible());
        // The accepted item, as the fourth item, not as the second held.
        type(inventoryWindow(), digit(4, Qt::KeypadModifier));
    });
    type(sceneWindow(), {Qt::Key_I, Qt::NoModifier, QStringLiteral("i")});
    EXPECT_EQ(chosen, (std::vector<int>{2, 4}));
    ASSERT_EQ(refusals.size(), 1u);
    EXPECT_EQ(QString::fromStdString(refusals[0]), kel::itemRefusal(2));
    EXPECT_FALSE(inventoryWindow()->isVisible());
    EXPECT_EQ(session().sceneNumber(), 21);
    EXPECT_FALSE(session().held(4));
}

namespace {
class MessageKeys : public SceneKeysTest, public ::testing::WithParamInterface<Key> {};
const Key kMessageKeys[] = {kReturn, kPadEnter, kSpace, kEscape};
} // namespace

TEST_P(MessageKeys, PressOkAndEmptyTheLines)
{
    messageWindow()->setNotice(2, QStringLiteral("строка"));
    bool openAfterOthers = false;
    modals.then(messageWindow(), [&](QDialog* dlg) {
        type(dlg, {digit(1), kTab, {Qt::Key_A, Qt::NoModifier, QStringLiteral("a")}});
        openAfterOthers = dlg->isVisible();
        type(dlg, GetParam());
        if (dlg->isVisible())
            dlg->close();
    });
    messageWindow()->showModal();
    EXPECT_TRUE(openAfterOthers);
    // "Ok" empties the lines; the window manager's close would have kept them.
    EXPECT_EQ(messageView().lines(), (QStringList{QString(), QString(), QString()}));
}

INSTANTIATE_TEST_SUITE_P(EnterSpaceEscape, MessageKeys, ::testing::ValuesIn(kMessageKeys),
                         [](const auto& info) { return "key" + std::to_string(info.index); });

TEST_F(SceneKeysTest, FinalSceneAnswersEnterOnceTheClosingLabelShows)
{
    descriptor(kel::kFinalScene, {});
    start(kel::kFinalScene);
    watchScene();
    view().tick(); // the first frame: "сохранить" goes
    type(sceneWindow(), {kReturn, kTab, kReturn, {Qt::Key_I, Qt::NoModifier, QStringLiteral("i")},
                         {Qt::Key_S, Qt::ControlModifier, QStringLiteral("\x13")}, digit(1)});
    EXPECT_TRUE(log.names.empty());
    EXPECT_FALSE(view().highlightShown());
    while (!view().closingShown())
        view().tick();
    // The text coming out takes the focus, as a scene change does with keys in use.
    EXPECT_TRUE(view().narrativeFocused());
    type(sceneWindow(), kReturn);
    // "x" answers throughout.
    type(sceneWindow(), kEscape);
    EXPECT_EQ(log.names, (std::vector<std::string>{"credits", "back to menu"}));
}
