// The demo game played to its end by the real program file: the story built from
// its source, a winning way taken from the story tool, every action clicked at its
// place in the scene window, every item used from the inventory, the save slot
// checked after each scene, then the final animation, the label, the credits and
// the end of the process.
#include "screens_xdrive.h"

#include <QDateTime>
#include <QStringList>
#include <map>
#include <set>

using namespace kel::test;
using namespace kel::xdrive;

namespace {

// Tops of Act1 … Act4 on the scene panel, which stands at 9,40 in the window.
// Centres of the five item controls in the inventory.
// The picture area of the scene window (the panel's top 296 rows).
QImage pictureArea(const QImage& window) { return window.copy(kPictureArea); }

// Scene n's picture as the game folder holds it.
QImage scenePicture(int n)
{
    return QImage(QStringLiteral("Scripts/%1-2.scrp").arg(n), "JPG").convertToFormat(QImage::Format_RGB32);
}

// The scene window pictured once scene n's own picture fills its picture area
// (the demo pictures have that area's size); the picture is drawn at the
// window's next painting, so this waits for it a while.
QImage shotOfScene(const Win& scene, int n, const QString& name)
{
    const QImage staged = QImage(QStringLiteral("Temp/Picture_%1.jpg").arg(n)).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(staged.size(), kPictureArea.size()) << "scene " << n << "'s staged picture";
    QImage img;
    QElapsedTimer t;
    t.start();
    do {
        QThread::msleep(300);
        img = shot(scene, name);
    } while (differingShare(pictureArea(img), staged) >= 0.02 && t.elapsed() < 5000);
    EXPECT_LT(differingShare(pictureArea(img), staged), 0.02) << "scene " << n << "'s picture is shown";
    return img;
}

} // namespace

TEST(DemoGame, WinningWayWithAllFiveItemsToTheEnd)
{
    ScratchDir dir;
    stageDemoGame();
    if (HasFatalFailure())
        return;
    const auto path = parsePath(run(storyTool(), {QStringLiteral("path"), QDir::currentPath()}));
    ASSERT_FALSE(path.empty()) << "the story tool names a winning way";
    ASSERT_EQ(path.front().from, 1);
    ASSERT_EQ(path.back().to, 34);
    std::set<int> usedItems;
    for (const Step& s : path)
        if (s.item)
            usedItems.insert(s.item);
    ASSERT_EQ(usedItems.size(), 5u) << "the way uses every item";
    // The demo folder keeps its own settings; the slot starts empty.
    const std::string config = dir.read("Config.ini");
    ASSERT_EQ(dir.read("Data/02_s.dat"), "sg20=1\r\n");

    Program game;
    ASSERT_TRUE(game.start());
    const qint64 pid = game.pid();
    ASSERT_TRUE(waitForWindow(kSplash, 5000, pid)) << "the splash comes up";
    const auto menu = waitForWindow(kMain, 8000, pid);
    ASSERT_TRUE(menu) << "the menu follows the splash";
    ASSERT_TRUE(waitGone(kSplash, 3000));
    QThread::msleep(300);
    // A mouse player sees no entry chosen: the keys' mark is not up.
    expectNoMenuMark(shot(*menu, QStringLiteral("demo-menu")), "the menu before any click");

    // New game, the intro, a right-click into scene 1.
    click(*menu, 368 + 30, 272 + 12);
    QThread::msleep(1500);
    const QDateTime beforeScene1 = QDateTime::currentDateTime().addSecs(-1);
    click(*menu, 300, 150, 3);
    auto scene = waitForWindow(kMain, 5000, pid);
    ASSERT_TRUE(scene);
    ASSERT_TRUE(waitStagedPicture(QStringLiteral("."), 1, beforeScene1, 5000)) << "scene 1 is loaded";
    QImage previous = shotOfScene(*scene, 1, QStringLiteral("demo-scene-01"));
    expectNoActionFrame(previous, "scene 1");

    std::set<int> held;
    grantOf(dir, 1, held);
    std::string slot = dir.read("Data/02_s.dat");

    for (const Step& s : path) {
        SCOPED_TRACE(QStringLiteral("%1 -> %2 %3").arg(s.from).arg(s.to).arg(s.caption).toStdString());
        const QDateTime before = QDateTime::currentDateTime().addMSecs(-20);
        if (s.item) {
            ASSERT_TRUE(held.count(s.item)) << "the item is held before its use";
            click(*scene, actionPoint(1).x(), actionPoint(1).y());
            const auto items = waitForWindow(kItems, 4000, pid);
            ASSERT_TRUE(items) << "the inventory opens";
            QThread::msleep(300);
            const QRect place = itemPlace(s.item);
            click(*items, place.center().x(), place.center().y());
            ASSERT_TRUE(waitGone(kItems, 4000)) << "a used item closes the inventory";
            held.erase(s.item);
        } else {
            // The action whose caption and target the tool named.
            const int which = actionOf(dir, s);
            ASSERT_NE(which, 0) << "the descriptor of scene " << s.from << " carries that action";
            click(*scene, actionPoint(which).x(), actionPoint(which).y());
        }
        ASSERT_TRUE(waitStagedPicture(QStringLiteral("."), s.to, before, 5000)) << "scene " << s.to << " is loaded";
        grantOf(dir, s.to, held);
        const auto now = waitForWindow(kMain, 3000, pid);
        ASSERT_TRUE(now) << "the scene window stays up";
        scene = now;
        if (s.to == 34)
            break;

        // The new picture is on the screen, not the old one (unless the two
        // scenes show one place, with pictures alike).
        const QImage img = shotOfScene(*scene, s.to, QStringLiteral("demo-step-%1").arg(s.to, 2, 10, QLatin1Char('0')));
        if (differingShare(scenePicture(s.from), scenePicture(s.to)) > 0.1)
            EXPECT_GT(differingShare(pictureArea(img), pictureArea(previous)), 0.05)
                << "the picture changed on the screen";
        previous = img;
        // The pointer rests where the action was clicked and has not moved since: no frame.
        expectNoActionFrame(img, "a scene reached by a click");
        ASSERT_EQ(visibleWindows().size(), 1u) << "only the scene window is up: " << describeWindows().toStdString();

        // Saving keeps the scene and exactly the held items (scene 1 refuses to save).
        click(*scene, kSaveButton.x(), kSaveButton.y());
        const auto box = waitForWindow(kMessage, 4000, pid);
        ASSERT_TRUE(box) << "the save notice";
        if (s.to != 1)
            slot = slotText(s.to, held);
        EXPECT_EQ(dir.read("Data/02_s.dat"), slot);
        click(*box, 404 + 15, 144 + 14);
        ASSERT_TRUE(waitGone(kMessage, 3000));
    }
    EXPECT_TRUE(held.empty()) << "every item was used on the way";

    // The final scene: the figure over the picture, then the frames, then the label.
    QThread::msleep(1200);
    const QImage still = shot(*scene, QStringLiteral("demo-final-still"));
    QThread::msleep(4500);
    const QImage done = shot(*scene, QStringLiteral("demo-scene-34"));
    // "Уррраааа!!!" blinks red and white.
    const QRect label = kClosingLabel;
    EXPECT_GT(shareNear(done, label, QColor(255, 0, 0), 60) + shareNear(done, label, QColor(255, 255, 255), 60), 0.05)
        << "the closing label is up";
    EXPECT_GT(differingShare(still.copy(kSpriteArea), done.copy(kSpriteArea)), 0.05)
        << "the figure moved on after its pause";

    click(*scene, kClosingButton.x(), kClosingButton.y());
    const auto help = waitForWindow(kHelp, 4000, pid);
    ASSERT_TRUE(help) << "the credits open";
    EXPECT_TRUE(waitGone(kMain, 2000)) << "the scene window hides behind the credits";
    QThread::msleep(2500);
    shot(*help, QStringLiteral("demo-credits"));
    EXPECT_TRUE(processAlive(pid)) << "the program waits for the credits";
    click(*help, 3 + 218 + 15, 3 + 408 + 14);

    EXPECT_TRUE(waitProcessEnd(pid, 10000)) << "the program ends when the credits close";
    EXPECT_TRUE(game.process().waitForFinished(3000));
    EXPECT_EQ(game.process().exitCode(), 0);
    EXPECT_FALSE(dir.exists("Temp")) << "the staged files and their folder are gone";
    EXPECT_EQ(dir.read("Config.ini"), config);
    EXPECT_EQ(dir.read("Data/02_s.dat"), slot);
}
