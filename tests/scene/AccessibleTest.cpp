// What a screen reader sees of each window, through Qt's accessibility
// interfaces: roles, names, press actions, hidden controls left out, the
// alert's lines, the events and focus of a scene change, what a reader is told
// beyond the tree (notices), and the reading position the arrow keys move.
#include "KeyInput.h"
#include "SceneFixture.h"
#include "SceneWindowView.h"
#include "ShellViews.h"
#include "WindowViews.h"

#include "game/Items.h"
#include "game/Scene.h"
#include "game/Session.h"
#include "platform/App.h"
#include "present/Accessible.h"
#include "present/Keys.h"
#include "scene/InventoryWindow.h"
#include "scene/SceneWindow.h"
#include "shell/HelpWindow.h"
#include "shell/MenuWindow.h"
#include "shell/MessageWindow.h"
#include "shell/SplashWindow.h"

#include <QAccessible>
#include <QPlainTextEdit>

using namespace scenetest;
using kel::test::SignalLog;

namespace {

// A control as a reader lists it: its role and name.
struct Seen {
    QAccessible::Role role;
    std::string name;
    bool operator==(const Seen&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Seen& s) { return o << "{role " << int(s.role) << ", " << s.name << "}"; }

constexpr auto kButton = QAccessible::Button;
constexpr auto kLabel = QAccessible::StaticText;
constexpr auto kText = QAccessible::EditableText;

QAccessibleInterface* face(QObject* o)
{
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(o);
    EXPECT_NE(i, nullptr);
    return i;
}

std::string str(const QString& s) { return s.toStdString(); }

// The window's children, checked to know the window as their parent.
std::vector<Seen> children(QWidget* window)
{
    QAccessibleInterface* w = face(window);
    std::vector<Seen> out;
    for (int i = 0; i < w->childCount(); ++i) {
        QAccessibleInterface* c = w->child(i);
        if (!c) {
            ADD_FAILURE() << "no child " << i;
            continue;
        }
        EXPECT_EQ(c->parent(), w) << str(c->text(QAccessible::Name));
        EXPECT_EQ(w->indexOfChild(c), i);
        out.push_back({c->role(), str(c->text(QAccessible::Name))});
    }
    return out;
}

// The child a reader finds by role and name.
QAccessibleInterface* find(QWidget* window, QAccessible::Role role, const QString& name)
{
    QAccessibleInterface* w = face(window);
    for (int i = 0; i < w->childCount(); ++i)
        if (QAccessibleInterface* c = w->child(i); c && c->role() == role && c->text(QAccessible::Name) == name)
            return c;
    ADD_FAILURE() << "no " << int(role) << " named " << str(name);
    return nullptr;
}

// Presses a button as a reader does, checking it offers the press alone.
void pressAsReader(QAccessibleInterface* button)
{
    ASSERT_NE(button, nullptr);
    QAccessibleActionInterface* a = button->actionInterface();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    a->doAction(QAccessibleActionInterface::pressAction());
    // The press is carried out once the reader's request has been answered.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

QString wholeText(QAccessibleInterface* text)
{
    QAccessibleTextInterface* t = text ? text->textInterface() : nullptr;
    if (!t) {
        ADD_FAILURE() << "no text interface";
        return {};
    }
    return t->text(0, t->characterCount());
}

const QString kTitle() { return kel::applicationTitle(); }

class AccessibleTest : public SceneTest {
protected:
    void startScene5()
    {
        descriptor(5, {{"act2", "Налево"}, {"2", "6"}, {"act3", "Направо"}, {"3", "7"}});
        narrative(5, "Дорога расходится.");
        descriptor(6, {});
        narrative(6, "Лес.");
        start(5);
        ASSERT_TRUE(sceneWindow()->isVisible());
    }
};

// The windows announced to a reader, in order.
struct Announced {
    Announced()
    {
        QObject::connect(&kel::access::Announcements::instance(), &kel::access::Announcements::announced, &guard,
                         [this](QWidget* w) { windows.push_back(w); });
    }
    QObject guard;
    std::vector<QWidget*> windows;
};

} // namespace

TEST_F(AccessibleTest, MenuEntriesAreButtonsThatDoWhatTheirClickDoes)
{
    QAccessibleInterface* m = face(menuWindow());
    EXPECT_EQ(m->role(), QAccessible::Window);
    EXPECT_EQ(m->text(QAccessible::Name), kTitle() + QStringLiteral(" — главное меню"));
    EXPECT_EQ(children(menuWindow()), (std::vector<Seen>{{kButton, "Новая игра"},
                                                          {kButton, "Загрузить игру"},
                                                          {kButton, "Выключить звук"},
                                                          {kButton, "Помощь"},
                                                          {kButton, "Выход"}}));
    // The sound entry is named by what it offers now.
    menuWindow()->showSoundSetting(false);
    EXPECT_EQ(children(menuWindow())[2], (Seen{kButton, "Включить звук"}));

    SignalLog log;
    kel::MenuWindow* w = menuWindow();
    QObject::disconnect(w, &kel::MenuWindow::helpAsked, nullptr, nullptr);
    QObject::disconnect(w, &kel::MenuWindow::newGameAsked, nullptr, nullptr);
    log.watch(w, &kel::MenuWindow::helpAsked, "help");
    log.watch(w, &kel::MenuWindow::newGameAsked, "new game");
    pressAsReader(find(w, kButton, QStringLiteral("Помощь")));
    pressAsReader(find(w, kButton, QStringLiteral("Новая игра")));
    EXPECT_EQ(log.names, (std::vector<std::string>{"help", "new game"}));

    // A reader's press is answered before the entry's routine runs: one that
    // opens a modal window must not keep the reader waiting until it closes.
    find(w, kButton, QStringLiteral("Помощь"))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(log.names.size(), 2u);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    EXPECT_EQ(log.names, (std::vector<std::string>{"help", "new game", "help"}));
}

TEST_F(AccessibleTest, TheIntroHidesTheMenuAndOffersItsSkipAndItsText)
{
    menuWindow()->showIntro();
    EXPECT_EQ(children(menuWindow()),
              (std::vector<Seen>{{kButton, "Пропустить вступление"}, {kText, "Вступление"}}));
    QAccessibleInterface* text = find(menuWindow(), kText, QStringLiteral("Вступление"));
    ASSERT_NE(text, nullptr);
    EXPECT_FALSE(menuView().introText()->toPlainText().isEmpty());
    EXPECT_EQ(wholeText(text), menuView().introText()->toPlainText());
    EXPECT_TRUE(text->state().readOnly);

    // The skip is the right button's, which a left click never is.
    SignalLog log;
    QObject::disconnect(menuWindow(), &kel::MenuWindow::introSkipped, nullptr, nullptr);
    log.watch(menuWindow(), &kel::MenuWindow::introSkipped, "skip");
    click(menuView().skipHint());
    EXPECT_TRUE(log.names.empty());
    pressAsReader(find(menuWindow(), kButton, QStringLiteral("Пропустить вступление")));
    EXPECT_EQ(log.names, (std::vector<std::string>{"skip"}));
}

TEST_F(AccessibleTest, SceneWindowShowsItsShownControlsAndTheWholeNarrative)
{
    startScene5();
    QAccessibleInterface* w = face(sceneWindow());
    EXPECT_EQ(w->role(), QAccessible::Window);
    // The window is named after the game and the scene's first line.
    EXPECT_EQ(w->text(QAccessible::Name), kTitle() + QStringLiteral(" — Дорога расходится."));
    EXPECT_EQ(children(sceneWindow()), (std::vector<Seen>{{kLabel, str(kTitle())},
                                                           {kButton, "сохранить"},
                                                           {kButton, "Свернуть"},
                                                           {kButton, "В главное меню"},
                                                           {kLabel, "Какие Ваши действия?"},
                                                           {kButton, "Использовать предмет..."},
                                                           {kButton, "Налево"},
                                                           {kButton, "Направо"},
                                                           {kText, "Текст сцены"}}));
    QAccessibleInterface* text = find(sceneWindow(), kText, QStringLiteral("Текст сцены"));
    EXPECT_EQ(wholeText(text), QStringLiteral("Дорога расходится."));
    EXPECT_TRUE(text->state().readOnly);
    EXPECT_FALSE(text->state().editable);

    // Pressing an action is its click: the next scene, whose hidden actions are not there.
    pressAsReader(find(sceneWindow(), kButton, QStringLiteral("Налево")));
    EXPECT_EQ(session().sceneNumber(), 6);
    EXPECT_EQ(wholeText(find(sceneWindow(), kText, QStringLiteral("Текст сцены"))), QStringLiteral("Лес."));
    EXPECT_EQ(w->text(QAccessible::Name), kTitle() + QStringLiteral(" — Лес."));
    EXPECT_EQ(find(sceneWindow(), kButton, QStringLiteral("Использовать предмет...")) != nullptr, true);
    for (const Seen& s : children(sceneWindow()))
        EXPECT_TRUE(s.name != "Налево" && s.name != "Направо") << s;

    // A long title is elided in the bar, whole for a reader.
    const QString longTitle = QString(80, QLatin1Char('W'));
    sceneWindow()->setTitle(longTitle);
    EXPECT_EQ(w->text(QAccessible::Name), longTitle + QStringLiteral(" — Лес."));
    EXPECT_EQ(children(sceneWindow())[0], (Seen{kLabel, str(longTitle)}));
}

TEST_F(AccessibleTest, PleaseWaitCoversTheSceneForAReaderToo)
{
    startScene5();
    sceneWindow()->showPleaseWait();
    EXPECT_EQ(children(sceneWindow()), (std::vector<Seen>{{kLabel, str(kTitle())}, {kLabel, "Пожалуйста, подождите..."}}));
}

TEST_F(AccessibleTest, FinalSceneOffersTheClosingLabelOnceShown)
{
    descriptor(kel::kFinalScene, {});
    start(kel::kFinalScene);
    view().tick();
    auto names = [] {
        std::vector<std::string> n;
        for (const Seen& s : children(sceneWindow()))
            n.push_back(s.name);
        return n;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{str(kTitle()), "Свернуть", "В главное меню"}));
    Announced announced;
    while (!view().closingShown())
        view().tick();
    // The text coming out is told as a scene change is.
    EXPECT_EQ(announced.windows, std::vector<QWidget*>{sceneWindow()});
    EXPECT_EQ(names(), (std::vector<std::string>{str(kTitle()), "Свернуть", "В главное меню", "Текст сцены", "Уррраааа!!!"}));
    SignalLog log;
    QObject::disconnect(sceneWindow(), &SceneWindow::creditsAsked, nullptr, nullptr);
    log.watch(sceneWindow(), &SceneWindow::creditsAsked, "credits");
    pressAsReader(find(sceneWindow(), kButton, QStringLiteral("Уррраааа!!!")));
    EXPECT_EQ(log.names, (std::vector<std::string>{"credits"}));
}

TEST_F(AccessibleTest, InventoryListsTheHeldItemsByName)
{
    descriptor(20, {{"usit", "4"}, {"1", "21"}});
    descriptor(21, {});
    start(20);
    session().grant(4);
    session().grant(2);
    QAccessibleInterface* inv = face(inventoryWindow());
    EXPECT_EQ(inv->role(), QAccessible::Dialog);
    EXPECT_EQ(inv->text(QAccessible::Name), QStringLiteral("Использовать предмет"));
    EXPECT_EQ(children(inventoryWindow()), (std::vector<Seen>{{kLabel, str(kel::itemHint())},
                                                               {kLabel, "Использовать предмет:"},
                                                               {kButton, str(kel::itemName(2) + QStringLiteral(" (2)"))},
                                                               {kButton, str(kel::itemName(4) + QStringLiteral(" (4)"))},
                                                               {kButton, "Отмена"}}));
    std::vector<int> chosen;
    QObject::connect(inventoryWindow(), &InventoryWindow::itemChosen, inventoryWindow(),
                     [&](int k) { chosen.push_back(k); });
    modals.then(inventoryWindow(), [&](QDialog*) {
        pressAsReader(find(inventoryWindow(), kButton, kel::itemName(2) + QStringLiteral(" (2)")));
        // The refusal is what the hint line reads now.
        EXPECT_EQ(children(inventoryWindow())[0], (Seen{kLabel, str(kel::itemRefusal(2))}));
        pressAsReader(find(inventoryWindow(), kButton, kel::itemName(4) + QStringLiteral(" (4)")));
    });
    pressAsReader(find(sceneWindow(), kButton, QStringLiteral("Использовать предмет...")));
    EXPECT_EQ(chosen, (std::vector<int>{2, 4}));
    EXPECT_EQ(session().sceneNumber(), 21);
    EXPECT_FALSE(inventoryWindow()->isVisible());
}

TEST_F(AccessibleTest, MessageBoxIsAnAlertReadByItsLines)
{
    messageWindow()->setNotice(1, QStringLiteral("Первая часть"));
    messageWindow()->setNotice(2, QString(20, QLatin1Char(' ')) + QStringLiteral("и вторая."));
    QAccessibleInterface* box = face(messageWindow());
    EXPECT_EQ(box->role(), QAccessible::AlertMessage);
    EXPECT_EQ(box->text(QAccessible::Name), kTitle());
    // The lines alone carry the text: a description would be said twice.
    EXPECT_EQ(box->text(QAccessible::Description), QString());
    EXPECT_EQ(children(messageWindow()),
              (std::vector<Seen>{{kLabel, "Первая часть"}, {kLabel, "и вторая."}, {kButton, "Ok"}}));

    Announced announced;
    bool alerted = false;
    modals.then(messageWindow(), [&](QDialog*) {
        QCoreApplication::processEvents();
        alerted = announced.windows == std::vector<QWidget*>{messageWindow()};
        pressAsReader(find(messageWindow(), kButton, QStringLiteral("Ok")));
    });
    messageWindow()->showModal();
    EXPECT_TRUE(alerted);
    EXPECT_FALSE(messageWindow()->isVisible());
    // "Ok" empties the lines, as its click does; empty lines are not there.
    EXPECT_EQ(children(messageWindow()), (std::vector<Seen>{{kButton, "Ok"}}));
    EXPECT_EQ(box->text(QAccessible::Description), QString());
}

TEST_F(AccessibleTest, HelpAndSplashAreNamed)
{
    QAccessibleInterface* help = face(helpWindow());
    EXPECT_EQ(help->role(), QAccessible::Dialog);
    EXPECT_EQ(help->text(QAccessible::Name), kTitle() + QStringLiteral(" — помощь"));
    const auto seen = children(helpWindow());
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen[0], (Seen{kButton, "Ok"}));
    QAccessibleInterface* text = find(helpWindow(), kText, QStringLiteral("Помощь"));
    EXPECT_EQ(wholeText(text), helpView().helpText()->toPlainText());
    // The web link is hidden until the settings ask for it.
    for (const Seen& s : seen)
        EXPECT_NE(s.name, str(helpView().webLink())) << s;
    helpWindow()->showLinks(true);
    EXPECT_NE(find(helpWindow(), kButton, helpView().webLink()), nullptr);

    QAccessibleInterface* splash = face(splashWindow());
    EXPECT_EQ(splash->role(), QAccessible::Window);
    EXPECT_EQ(splash->text(QAccessible::Name), kTitle() + QStringLiteral(" — загрузка"));
    EXPECT_EQ(splash->childCount(), 0);
}

TEST_F(AccessibleTest, EachSceneChangeIsAnnouncedAndWithKeysTheNarrativeTakesTheFocus)
{
    startScene5();
    Announced announced;
    // With the mouse alone the focus stays where the pointer's rule puts it.
    click(view().action(2));
    ASSERT_EQ(session().sceneNumber(), 6);
    EXPECT_EQ(announced.windows, std::vector<QWidget*>{sceneWindow()});
    EXPECT_FALSE(view().narrativeFocused());

    // Once keys are in use the focus goes to the narrative, whose focus a reader
    // follows and reads; the window is announced all the same.
    descriptor(6, {{"act2", "Назад"}, {"2", "5"}});
    start(6);
    kel::test::type(sceneWindow(), kel::test::Key{Qt::Key_1, Qt::NoModifier, QStringLiteral("1")});
    ASSERT_EQ(session().sceneNumber(), 5);
    EXPECT_EQ(announced.windows.size(), 3u);
    EXPECT_TRUE(view().narrativeFocused());
    QAccessibleInterface* focused = face(sceneWindow()->focusWidget());
    EXPECT_EQ(focused->role(), kText);
    EXPECT_EQ(focused->text(QAccessible::Name), QStringLiteral("Текст сцены"));
    EXPECT_EQ(wholeText(focused), QStringLiteral("Дорога расходится."));
}

TEST_F(AccessibleTest, TheProgramListsTheWindowsOnScreenOnly)
{
    startScene5();
    QAccessibleInterface* program = face(qApp);
    EXPECT_EQ(program->role(), QAccessible::Application);
    std::vector<QObject*> listed;
    for (int i = 0; i < program->childCount(); ++i) {
        QAccessibleInterface* c = program->child(i);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(program->indexOfChild(c), i);
        listed.push_back(c->object());
    }
    auto has = [&](QObject* o) { return std::find(listed.begin(), listed.end(), o) != listed.end(); };
    EXPECT_TRUE(has(sceneWindow()));
    // The menu went when the scene came; the inventory and the box are closed.
    EXPECT_FALSE(menuWindow()->isVisible());
    EXPECT_FALSE(has(menuWindow()));
    EXPECT_FALSE(has(inventoryWindow()));
    EXPECT_FALSE(has(messageWindow()));
    for (QObject* o : listed)
        EXPECT_TRUE(static_cast<QWidget*>(o)->isVisible()) << o->objectName().toStdString();
}

namespace {

// What a reader is told beyond the tree, in order: each notice's title and text.
struct Spoken {
    Spoken()
    {
        QObject::connect(&kel::access::Announcements::instance(), &kel::access::Announcements::spoken, &guard,
                         [this](QWidget*, const QString& title, const QString& text) {
                             said.push_back(str(title) + "|" + str(text));
                         });
    }
    QObject guard;
    std::vector<std::string> said;
};

const kel::test::Key kDownKey{Qt::Key_Down};
const kel::test::Key kUpKey{Qt::Key_Up};
const kel::test::Key kEndKey{Qt::Key_End};
const kel::test::Key kHomeKey{Qt::Key_Home};
const kel::test::Key kTabKey{Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t")};
const kel::test::Key kOne{Qt::Key_1, Qt::NoModifier, QStringLiteral("1")};

} // namespace

TEST_F(AccessibleTest, EachSceneIsSpokenWholeAndTheArrowsReadItLineByLine)
{
    descriptor(5, {{"act2", "Налево"}, {"2", "6"}});
    narrative(5, "Развилка\n\nПервая строка.\n \nВторая строка.\nТретья.");
    descriptor(6, {{"act2", "Назад"}, {"2", "5"}});
    narrative(6, "Лес\nТемно.");
    start(5);
    Spoken spoken;
    kel::test::type(sceneWindow(), kOne);
    ASSERT_EQ(session().sceneNumber(), 6);
    ASSERT_TRUE(view().narrativeFocused());
    QWidget* text = sceneWindow()->focusWidget();
    // The heading, then the rest of the narrative.
    EXPECT_EQ(spoken.said, (std::vector<std::string>{"Лес|Темно."}));
    EXPECT_EQ(kel::access::readingAt(text), 0);
    kel::test::type(sceneWindow(), kDownKey);
    EXPECT_EQ(kel::access::readingAt(text), 4);
    kel::test::type(sceneWindow(), kDownKey);   // the last line: it stays
    EXPECT_EQ(kel::access::readingAt(text), 4);
    kel::test::type(sceneWindow(), kUpKey);
    EXPECT_EQ(kel::access::readingAt(text), 0);
    // A reader follows the reading position as the caret.
    EXPECT_EQ(face(text)->textInterface()->cursorPosition(), 0);

    // The focus already on the narrative (a digit): the scene is spoken all the
    // same, and the reading starts again at its top; blank lines are passed by.
    kel::test::type(sceneWindow(), kOne);
    ASSERT_EQ(session().sceneNumber(), 5);
    EXPECT_EQ(spoken.said.back(), "Развилка|Первая строка.\n \nВторая строка.\nТретья.");
    EXPECT_EQ(kel::access::readingAt(text), 0);
    const QString whole = kel::access::readingText(text);
    std::vector<int> reached;
    for (const auto& k : {kDownKey, kDownKey, kDownKey, kHomeKey, kEndKey}) {
        kel::test::type(sceneWindow(), k);
        reached.push_back(kel::access::readingAt(text));
    }
    EXPECT_EQ(reached, (std::vector<int>{int(whole.indexOf(QStringLiteral("Первая"))),
                                         int(whole.indexOf(QStringLiteral("Вторая"))),
                                         int(whole.indexOf(QStringLiteral("Третья"))), 0,
                                         int(whole.indexOf(QStringLiteral("Третья")))}));
    EXPECT_EQ(face(text)->textInterface()->cursorPosition(), reached.back());
    // The arrows read, they take no action and change no scene.
    EXPECT_EQ(session().sceneNumber(), 5);

    // The text says it is Russian, where a reader takes its voice's language from.
    int start = -1, end = -1;
    EXPECT_TRUE(face(text)->textInterface()->attributes(3, &start, &end).contains(QStringLiteral("language:ru")));
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, int(whole.size()));
}

TEST_F(AccessibleTest, TheInventoryIsReachedByTabItsItemsNamedWithTheirKeys)
{
    descriptor(20, {{"usit", "4"}, {"1", "21"}});
    descriptor(21, {});
    start(20);
    kel::KeyMode::instance().keyUsed();
    Spoken spoken;
    // Nothing held: the focus on "Отмена", and a reader is told so.
    modals.then(inventoryWindow(), [&](QDialog*) {
        EXPECT_EQ(face(inventoryWindow()->focusWidget())->text(QAccessible::Name), QStringLiteral("Отмена"));
        kel::test::type(inventoryWindow(), {Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b")});
    });
    kel::test::type(sceneWindow(), {Qt::Key_I, Qt::NoModifier, QStringLiteral("i")});
    EXPECT_EQ(spoken.said, (std::vector<std::string>{str(kel::noItemsText()) + "|"}));

    spoken.said.clear();
    session().grant(4);
    session().grant(2);
    std::vector<std::string> focused;
    modals.then(inventoryWindow(), [&](QDialog*) {
        auto name = [] { return str(face(inventoryWindow()->focusWidget())->text(QAccessible::Name)); };
        // The focus starts on the first held item; Tab goes on and comes round.
        focused.push_back(name());
        for (int i = 0; i < 3; ++i) {
            kel::test::type(inventoryWindow(), kTabKey);
            focused.push_back(name());
        }
        QAccessibleInterface* item = face(inventoryWindow()->focusWidget());
        EXPECT_EQ(item->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                  QStringList{QStringLiteral("2")});
        // Enter takes the item reached: refused here, which a reader is told.
        kel::test::type(inventoryWindow(), {Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")});
        EXPECT_EQ(spoken.said, (std::vector<std::string>{str(kel::itemRefusal(2)) + "|"}));
        kel::test::type(inventoryWindow(), kel::test::Key{Qt::Key_Right});
        kel::test::type(inventoryWindow(), {Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")});
    });
    kel::test::type(sceneWindow(), {Qt::Key_I, Qt::NoModifier, QStringLiteral("i")});
    EXPECT_EQ(focused, (std::vector<std::string>{str(kel::itemName(2) + QStringLiteral(" (2)")),
                                                 str(kel::itemName(4) + QStringLiteral(" (4)")), "Отмена",
                                                 str(kel::itemName(2) + QStringLiteral(" (2)"))}));
    EXPECT_EQ(session().sceneNumber(), 21);
    EXPECT_FALSE(inventoryWindow()->isVisible());
}

TEST_F(AccessibleTest, TheMenusChosenEntryHasTheFocusAndTheSoundSwitchIsSpoken)
{
    kel::MenuWindow* w = menuWindow();
    QObject::disconnect(w, &kel::MenuWindow::soundSwitchAsked, nullptr, nullptr);
    auto focusedName = [w] { return w->focusWidget() ? str(face(w->focusWidget())->text(QAccessible::Name)) : ""; };
    std::vector<std::string> reached;
    for (const auto& k : {kDownKey, kDownKey, kTabKey, kUpKey}) {
        kel::test::type(w, k);
        reached.push_back(focusedName());
    }
    EXPECT_EQ(reached, (std::vector<std::string>{"Новая игра", "Загрузить игру", "Выключить звук", "Загрузить игру"}));
    EXPECT_TRUE(face(w->focusWidget())->state().focusable);

    Spoken spoken;
    w->show();
    menuWindow()->showSoundSetting(false);
    menuWindow()->showSoundSetting(false);   // no switch: nothing said
    menuWindow()->showSoundSetting(true);
    EXPECT_EQ(spoken.said, (std::vector<std::string>{"Звук выключен|Включить звук", "Звук включён|Выключить звук"}));

    // The intro: the window named after it, read whole as it starts.
    menuWindow()->showIntro();
    EXPECT_EQ(face(w)->text(QAccessible::Name), kTitle() + QStringLiteral(" — вступление"));
    ASSERT_EQ(spoken.said.size(), 3u);
    EXPECT_EQ(spoken.said[2].rfind("Вступление|", 0), 0u) << spoken.said[2];
    menuWindow()->stopIntro();
}

TEST_F(AccessibleTest, HelpAndCreditsReadTheWholeSheetFromWhereEachStarts)
{
    kel::KeyMode::instance().keyUsed();
    QString helpName, creditsName, sheet;
    int helpAt = -1, creditsAt = -1;
    QPlainTextEdit* text = helpView().helpText();
    auto closeWith = [&](QString& name, int& at) {
        return [&](QDialog*) {
            name = face(helpWindow())->text(QAccessible::Name);
            at = kel::access::readingAt(text);
            sheet = kel::access::readingText(text);
            EXPECT_EQ(helpWindow()->focusWidget(), text);
            kel::test::type(helpWindow(), {Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b")});
        };
    };
    modals.then(helpWindow(), closeWith(helpName, helpAt));
    helpWindow()->showHelp();
    EXPECT_EQ(helpName, kTitle() + QStringLiteral(" — помощь"));
    // One text: the credits' lines first, then the help, then the closing line.
    EXPECT_TRUE(sheet.startsWith(QStringLiteral("\"KELVARRA\"\n"))) << str(sheet.left(40));
    EXPECT_TRUE(sheet.contains(text->toPlainText()));
    EXPECT_TRUE(sheet.endsWith(QStringLiteral("\nУДАЧИ!")));
    EXPECT_EQ(sheet.mid(helpAt, 10), QStringLiteral("КАК ИГРАТЬ"));

    modals.then(helpWindow(), closeWith(creditsName, creditsAt));
    helpWindow()->showCredits();
    EXPECT_EQ(creditsName, kTitle() + QStringLiteral(" — титры"));
    EXPECT_EQ(creditsAt, 0);
    // The sheet's lines are read in the text, not apart.
    for (const Seen& s : children(helpWindow()))
        EXPECT_NE(s.role, kLabel) << s;
}
