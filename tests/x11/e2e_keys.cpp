// The demo game played to its end with the keyboard alone: the real program file,
// the winning way the story tool names, every choice a key press through the X
// server (xdotool key), the pointer parked off the windows all the while. What
// the test sees is what a player sees: the windows that come up, the scene's
// picture staged when a scene loads, the save slot after Ctrl+S, and the keys'
// marks on pictures of the windows. On the way: keys during the splash, Escape
// and Return with nothing chosen in the menu, the marks moving with Up and Down,
// the help opened by Return and closed by Escape, an item not held and Escape in
// the inventory, a hidden action's digit, Tab and Shift+Tab in the scene window,
// i and Ш, Ctrl+S and Ctrl+Ы, the message box closed by Return, space and Escape
// in turn, Escape back to the menu and the saved game loaded, then Return before
// and after the final scene's closing label and the credits closed by Escape.
#include "screens_xdrive.h"

#include <QDateTime>
#include <set>

using namespace kel::test;
using namespace kel::xdrive;

namespace {

void key(const QString& keysym)
{
    run(QStringLiteral("xdotool"), {QStringLiteral("key"), keysym});
}

// The keyboard given to a window that has come up, as a desktop's window manager
// gives it (the X server here has none, and the pointer stays off every window).
std::optional<Win> focused(const std::optional<Win>& w)
{
    if (w)
        run(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"), w->id});
    return w;
}

// The window's picture once `ready` holds for it, or the last one taken.
template<class Ready>
QImage shotWhen(const Win& w, const QString& name, Ready ready, int ms = 4000)
{
    QElapsedTimer t;
    t.start();
    QImage img;
    do {
        img = shot(w, name);
        if (ready(img))
            return img;
        QThread::msleep(100);
    } while (t.elapsed() < ms);
    return img;
}

// The picture area of the scene window shows scene n's staged picture.
bool showsScene(const QImage& window, int n)
{
    const QImage staged = QImage(QStringLiteral("Temp/Picture_%1.jpg").arg(n)).convertToFormat(QImage::Format_RGB32);
    return !staged.isNull() && differingShare(window.copy(kPictureArea), staged) < 0.02;
}

// A picture staged since `since`: a scene has loaded.
bool anyStagedSince(const QDateTime& since)
{
    for (const QFileInfo& fi : QDir(QStringLiteral("Temp")).entryInfoList({QStringLiteral("Picture_*")}, QDir::Files))
        if (fi.metadataChangeTime() >= since)
            return true;
    return false;
}

} // namespace

TEST(KeysOnly, TheDemoFromTheMenuToTheCredits)
{
    ScratchDir dir;
    stageDemoGame();
    if (HasFatalFailure())
        return;
    dir.write("Config.ini", "Sound=0\r\nShowLnk=1\r\n");
    const auto path = parsePath(run(storyTool(), {QStringLiteral("path"), QDir::currentPath()}));
    ASSERT_FALSE(path.empty()) << "the story tool names a winning way";
    ASSERT_EQ(path.front().from, 1);
    ASSERT_EQ(path.back().to, 34);
    // The pointer stays off every window: nothing below is the mouse's doing.
    run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("0"),
                                    QStringLiteral("0")});

    RestartedPrograms reaper;
    Program game;
    ASSERT_TRUE(game.start());
    qint64 pid = game.pid();

    // Keys while the splash stands do nothing: the menu comes up with no entry chosen.
    ASSERT_TRUE(focused(waitForWindow(kSplash, 5000, pid))) << "the splash comes up";
    for (const char* k : {"Down", "Return", "Escape", "space"})
        key(QLatin1String(k));
    auto menu = focused(waitForWindow(kMain, 8000, pid));
    ASSERT_TRUE(menu) << "the menu follows the splash";
    ASSERT_TRUE(waitGone(kSplash, 3000));
    QThread::msleep(500);
    const QImage menuPlain = shot(*menu, QStringLiteral("keys-menu"));
    EXPECT_TRUE(redMenuEntries(menuPlain).empty()) << "no entry is chosen before a key in the menu";

    // Escape does nothing; Return with nothing chosen does nothing.
    key(QStringLiteral("Escape"));
    key(QStringLiteral("Return"));
    QThread::msleep(700);
    EXPECT_LT(differingShare(shot(*menu, QStringLiteral("keys-menu-escape")), menuPlain), 0.01)
        << "Escape and Return with no entry chosen leave the menu as it was";
    EXPECT_TRUE(processAlive(pid));

    // The first Down chooses the first entry, Up and Down then move, round the end.
    struct Move {
        const char* key;
        int entry;
    };
    for (const Move& m : {Move{"Down", 0}, Move{"Down", 1}, Move{"Up", 0}, Move{"Up", 4}, Move{"Down", 0}}) {
        key(QLatin1String(m.key));
        const QImage img = shotWhen(*menu, QStringLiteral("keys-menu-chosen"), [&](const QImage& i) {
            return redMenuEntries(i) == std::vector<int>{m.entry};
        });
        EXPECT_EQ(redMenuEntries(img), std::vector<int>{m.entry}) << "after " << m.key << ", entry " << m.entry + 1
                                                                  << " alone is marked";
    }

    // Up from the first entry reaches "Помощь" past the end; Return opens the help, Escape closes it.
    key(QStringLiteral("Up"));
    key(QStringLiteral("Up"));
    const QImage toHelp = shotWhen(*menu, QStringLiteral("keys-menu-help"), [](const QImage& i) {
        return redMenuEntries(i) == std::vector<int>{3};
    });
    EXPECT_EQ(redMenuEntries(toHelp), std::vector<int>{3}) << "\"Помощь\" is chosen";
    key(QStringLiteral("Return"));
    ASSERT_TRUE(focused(waitForWindow(kHelp, 4000, pid))) << "Return on \"Помощь\" opens the help";
    key(QStringLiteral("Escape"));
    ASSERT_TRUE(waitGone(kHelp, 4000)) << "Escape closes the help";
    EXPECT_TRUE(processAlive(pid)) << "the help from the menu leaves the program running";
    focused(menu);
    for (const char* k : {"Down", "Down"})
        key(QLatin1String(k));
    const QImage toNew = shotWhen(*menu, QStringLiteral("keys-menu-new"), [](const QImage& i) {
        return redMenuEntries(i) == std::vector<int>{0};
    });
    ASSERT_EQ(redMenuEntries(toNew), std::vector<int>{0}) << "\"Новая игра\" is chosen again";

    // Return takes "Новая игра": the intro; space skips it into scene 1.
    key(QStringLiteral("Return"));
    const QImage intro = shotWhen(*menu, QStringLiteral("keys-intro"), [](const QImage& i) {
        return shareNear(i, QRect(94, 520, 600, 24), QColor(255, 255, 0), 50) > 0.02;
    });
    ASSERT_GT(shareNear(intro, QRect(94, 520, 600, 24), QColor(255, 255, 0), 50), 0.02) << "the intro is up";
    const QDateTime beforeScene1 = QDateTime::currentDateTime().addSecs(-1);
    key(QStringLiteral("space"));
    ASSERT_TRUE(waitStagedPicture(QStringLiteral("."), 1, beforeScene1, 5000)) << "space skips the intro into scene 1";
    auto scene = focused(waitForWindow(kMain, 3000, pid));
    ASSERT_TRUE(scene);

    std::set<int> held;
    grantOf(dir, 1, held);
    std::string slot = dir.read("Data/02_s.dat");

    // In scene 1 the key of an item not held does nothing; Escape closes the inventory.
    bool triedNotHeld = false;
    key(QStringLiteral("i"));
    ASSERT_TRUE(focused(waitForWindow(kItems, 4000, pid))) << "i opens the inventory";
    QThread::msleep(300);
    for (int k = 1; k <= 5 && !triedNotHeld; ++k)
        if (!held.count(k)) {
            key(QString::number(k));
            QThread::msleep(700);
            EXPECT_TRUE(waitForWindow(kItems, 500, pid)) << "item " << k << " is not held: its key does nothing";
            triedNotHeld = true;
        }
    key(QStringLiteral("Escape"));
    ASSERT_TRUE(waitGone(kItems, 4000)) << "Escape closes the inventory";
    focused(scene);
    const char* const boxKeys[3] = {"Return", "space", "Escape"};
    int saves = 0, itemUses = 0;
    bool tabbed = false, backTabbed = false, restarted = false, triedHidden = false;
    const size_t restartAt = path.size() / 2;

    for (size_t i = 0; i < path.size(); ++i) {
        const Step& s = path[i];
        SCOPED_TRACE(QStringLiteral("%1 -> %2 %3").arg(s.from).arg(s.to).arg(s.caption).toStdString());

        // Escape, half-way: back to the menu through the restart; the saved game loads.
        if (!restarted && i >= restartAt && s.from != 1) {
            key(QStringLiteral("Escape"));
            ASSERT_TRUE(waitProcessEnd(pid, 10000)) << "Escape ends the program, as \"x\" does";
            EXPECT_TRUE(game.process().waitForFinished(3000));
            EXPECT_EQ(game.process().exitCode(), 0);
            menu = focused(waitForWindow(kMain, 8000));
            ASSERT_TRUE(menu) << "the restarted program's menu";
            pid = menu->pid;
            reaper.pids.push_back(pid);
            const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
            QThread::msleep(300);
            key(QStringLiteral("Down"));
            key(QStringLiteral("Down"));
            const QImage chosen = shotWhen(*menu, QStringLiteral("keys-menu-load"), [](const QImage& img) {
                return redMenuEntries(img) == std::vector<int>{1};
            });
            EXPECT_EQ(redMenuEntries(chosen), std::vector<int>{1}) << "\"Загрузить игру\" is chosen";
            key(QStringLiteral("Return"));
            ASSERT_TRUE(waitStagedPicture(QStringLiteral("."), s.from, before, 5000)) << "the saved scene loads";
            scene = focused(waitForWindow(kMain, 3000, pid));
            ASSERT_TRUE(scene);
            restarted = true;
        }

        const QDateTime before = QDateTime::currentDateTime().addMSecs(-20);
        if (s.item) {
            ASSERT_TRUE(held.count(s.item)) << "the item is held before its use";
            // Every other time the letter comes from the Russian layout: Ш on the same key.
            key(QLatin1String(itemUses++ % 2 ? "Cyrillic_sha" : "i"));
            const auto items = focused(waitForWindow(kItems, 4000, pid));
            ASSERT_TRUE(items) << "i (or Ш) opens the inventory";
            QThread::msleep(300);
            key(QString::number(s.item));
            ASSERT_TRUE(waitGone(kItems, 4000)) << "the item's digit uses it and closes the inventory";
            held.erase(s.item);
        } else {
            const int which = actionOf(dir, s);
            ASSERT_NE(which, 0) << "the descriptor of scene " << s.from << " carries that action";
            // The shown actions in Tab's order: the inventory's, then the author's.
            const auto d = descriptor(dir, s.from);
            std::vector<int> shown{1};
            for (int k = 2; k <= 4; ++k)
                if (d.count("act" + std::to_string(k)) && !d.at("act" + std::to_string(k)).empty())
                    shown.push_back(k);
            const int at = int(std::find(shown.begin(), shown.end(), which) - shown.begin());
            if (!triedHidden && shown.size() < 4) {
                // The key of an action the scene hides does nothing.
                int hidden = 2;
                while (std::find(shown.begin(), shown.end(), hidden) != shown.end())
                    ++hidden;
                const QDateTime beforeKey = QDateTime::currentDateTime().addMSecs(-20);
                key(QString::number(hidden - 1));
                QThread::msleep(700);
                EXPECT_FALSE(anyStagedSince(beforeKey)) << "key " << hidden - 1 << " of a hidden action loads nothing";
                EXPECT_TRUE(waitForWindow(kMain, 500, pid)) << "the scene window stays";
                triedHidden = true;
            }
            if (!tabbed || (!backTabbed && i > 2)) {
                // Tab from nothing reaches the first, Shift+Tab the last; the frame follows.
                const bool back = tabbed;
                const int presses = back ? int(shown.size()) - at : at + 1;
                for (int n = 0; n < presses; ++n)
                    key(QLatin1String(back ? "shift+Tab" : "Tab"));
                const QImage framed = shotWhen(*scene, QStringLiteral("keys-framed"), [&](const QImage& img) {
                    return framedActions(img) == std::vector<int>{which - 1};
                });
                EXPECT_EQ(framedActions(framed), std::vector<int>{which - 1})
                    << (back ? "Shift+Tab" : "Tab") << " frames the action to take";
                key(QStringLiteral("Return"));
                (back ? backTabbed : tabbed) = true;
            } else {
                key(QString::number(which - 1));
            }
        }
        ASSERT_TRUE(waitStagedPicture(QStringLiteral("."), s.to, before, 5000)) << "scene " << s.to << " is loaded";
        grantOf(dir, s.to, held);
        scene = focused(waitForWindow(kMain, 3000, pid));
        ASSERT_TRUE(scene) << "the scene window stays up";
        if (s.to == 34) {
            // Before the closing label shows, Return does nothing.
            key(QStringLiteral("Return"));
            EXPECT_FALSE(waitForWindow(kHelp, 700, pid)) << "Return before the closing label shows";
            break;
        }
        const QImage img = shotWhen(*scene, QStringLiteral("keys-scene-%1").arg(s.to, 2, 10, QLatin1Char('0')),
                                    [&](const QImage& w) { return showsScene(w, s.to); });
        EXPECT_TRUE(showsScene(img, s.to)) << "scene " << s.to << "'s picture is on the screen";
        EXPECT_TRUE(framedActions(img).empty()) << "a new scene starts with no action framed";

        // Ctrl+S saves (scene 1 refuses to); the notice closes by Return, space or Escape.
        key(QLatin1String(saves % 2 ? "ctrl+Cyrillic_yeru" : "ctrl+s"));
        ASSERT_TRUE(focused(waitForWindow(kMessage, 4000, pid))) << "Ctrl+S (or Ctrl+Ы) brings the save notice";
        if (s.to != 1)
            slot = slotText(s.to, held);
        EXPECT_EQ(dir.read("Data/02_s.dat"), slot);
        const char* closer = boxKeys[saves++ % 3];
        key(QLatin1String(closer));
        ASSERT_TRUE(waitGone(kMessage, 3000)) << closer << " closes the notice";
        focused(scene);
    }
    EXPECT_TRUE(tabbed && backTabbed && triedNotHeld && triedHidden && restarted) << "the way gave room for every key";
    EXPECT_TRUE(held.empty()) << "every item was used on the way";

    // The final scene: Return once "Уррраааа!!!" shows brings the credits.
    const QRect label = kClosingLabel;
    auto labelUp = [&](const QImage& img) {
        return shareNear(img, label, QColor(255, 0, 0), 60) + shareNear(img, label, QColor(255, 255, 255), 60) > 0.05;
    };
    const QImage done = shotWhen(*scene, QStringLiteral("keys-final"), labelUp, 15000);
    ASSERT_TRUE(labelUp(done)) << "the closing label is up";
    key(QStringLiteral("Return"));
    const auto help = focused(waitForWindow(kHelp, 4000, pid));
    ASSERT_TRUE(help) << "Return on the closing label opens the credits";
    QThread::msleep(1000);
    EXPECT_TRUE(processAlive(pid)) << "the program waits for the credits";
    key(QStringLiteral("Escape"));
    EXPECT_TRUE(waitProcessEnd(pid, 10000)) << "Escape closes the credits and the program ends";
    EXPECT_FALSE(dir.exists("Temp")) << "the staged files and their folder are gone";
    EXPECT_EQ(dir.read("Data/02_s.dat"), slot);
}
