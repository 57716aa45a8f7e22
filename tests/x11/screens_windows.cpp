// Every window of the demo game as the X server shows it, saved under
// /tmp/kel-shots/: splash, menu, help, intro with its figure, the scene window,
// the message box, the inventory empty and with all five items, scene 12, the
// final scene. Each picture is checked for its outline (the desktop shows at the
// corners of a shaped window), for art inside it, and for the parts that must be
// seen on it.
#include "screens_xdrive.h"

#include <set>

using namespace kel::test;
using namespace kel::xdrive;

namespace {

// The desktop under a window's rectangle, from a picture of the screen taken
// before the program started.
QImage under(const QImage& desktop, const Win& w) { return desktop.copy(w.x, w.y, w.w, w.h); }

// A shaped window: the desktop shows through at its four corners, its own art
// covers its middle.
void expectShaped(const QImage& shotImg, const QImage& desktopPart, const char* what)
{
    const int w = shotImg.width(), h = shotImg.height();
    const QRect corners[4] = {{0, 0, 3, 3}, {w - 3, 0, 3, 3}, {0, h - 3, 3, 3}, {w - 3, h - 3, 3, 3}};
    for (const QRect& c : corners)
        EXPECT_LT(differingShare(shotImg.copy(c), desktopPart.copy(c), 8), 0.01)
            << what << ": the desktop shows at the corner " << c.x() << "," << c.y();
    const QRect middle(w / 4, h / 4, w / 2, h / 2);
    EXPECT_GT(differingShare(shotImg.copy(middle), desktopPart.copy(middle), 8), 0.5)
        << what << ": the window's art covers its middle";
}

// Text of that colour stands in the rectangle (a few per cent of its pixels).
void expectText(const QImage& img, const QRect& r, const QColor& c, const char* what)
{
    const double share = shareNear(img, r, c, 50);
    EXPECT_GT(share, 0.02) << what << " is seen";
    EXPECT_LT(share, 0.9) << what << " is text, not a filled block";
}

// Writes the slot the next menu reads: a scene and the held items.
// GCC 12 at -O3 takes the copies in "s" + std::to_string(k) for overlapping ones
// (-Wrestrict, a false positive of its string inlining); they are not.
#ifndef __clang__
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
void writeSlot(const ScratchDir& dir, int scene, const std::set<int>& held)
{
    std::string s = "sg20=" + std::to_string(scene) + "\r\n";
    for (int k = 1; k <= 5; ++k)
        s += "s" + std::to_string(k) + "=" + (held.count(k) ? "1" : "") + "\r\n";
    dir.write("Data/02_s.dat", s);
}
#ifndef __clang__
#pragma GCC diagnostic pop
#endif

// "x" in the scene window: the old process ends, a new one opens its menu.
std::optional<Win> restartToMenu(const Win& scene, qint64 oldPid, std::vector<qint64>& pids)
{
    click(scene, kCloseButton.x(), kCloseButton.y());
    if (!waitProcessEnd(oldPid, 10000))
        return std::nullopt;
    auto menu = waitForWindow(kMain, 8000);
    if (menu)
        pids.push_back(menu->pid);
    return menu;
}

} // namespace

TEST(Screens, EveryWindowOfTheDemoGame)
{
    ScratchDir dir;
    stageDemoGame();
    if (HasFatalFailure())
        return;
    dir.write("Config.ini", "Sound=0\r\nShowLnk=1\r\n");
    RestartedPrograms reaper;
    run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("0"), QStringLiteral("0")});
    const QImage desktop = grabScreen();
    ASSERT_FALSE(desktop.isNull()) << "import can picture the screen";

    Program game;
    ASSERT_TRUE(game.start());
    const qint64 pid = game.pid();

    // Splash.
    const auto splash = waitForWindow(kSplash, 5000, pid);
    ASSERT_TRUE(splash);
    QThread::msleep(300);
    const QImage splashImg = shot(*splash, QStringLiteral("splash"));
    expectShaped(splashImg, under(desktop, *splash), "splash");

    // Menu: five white entries at x 368.
    const auto menu = waitForWindow(kMain, 8000, pid);
    ASSERT_TRUE(menu);
    ASSERT_TRUE(waitGone(kSplash, 3000));
    QThread::msleep(300);
    const QImage menuImg = shot(*menu, QStringLiteral("menu"));
    expectShaped(menuImg, under(desktop, *menu), "menu");
    for (int y : {272, 312, 352, 392, 432})
        expectText(menuImg, QRect(368, y, 150, 28), Qt::white, "a menu entry");
    expectNoMenuMark(menuImg, "the menu");

    // Help from the menu: the crawl brings the credits up from below.
    click(*menu, 368 + 30, 392 + 12);
    const auto help = waitForWindow(kHelp, 4000, pid);
    ASSERT_TRUE(help) << "help opens";
    QThread::msleep(6000);
    const QImage helpImg = shot(*help, QStringLiteral("help"));
    // After a few seconds the first credit lines stand in the lower part of the viewport.
    EXPECT_GT(shareNear(helpImg, QRect(10, 11 + 200, 457, 177), Qt::white, 50), 0.004) << "the credits are seen";
    EXPECT_LT(shareNear(helpImg, QRect(10, 11, 457, 100), Qt::white, 50), 0.001) << "the sheet has not yet reached the top";
    expectText(helpImg, QRect(3 + 218, 3 + 408, 34, 29), Qt::white, "\"Ok\"");
    click(*help, 3 + 218 + 15, 3 + 408 + 14);
    ASSERT_TRUE(waitGone(kHelp, 3000));

    // Intro: the picture, the figure stepping through its frames, the hint line.
    click(*menu, 368 + 30, 272 + 12);
    QThread::msleep(1200);
    const QImage intro1 = shot(*menu, QStringLiteral("intro"));
    QThread::msleep(700);
    const QImage intro2 = grabScreen().copy(menu->x, menu->y, menu->w, menu->h);
    const QRect figure(352, 184, 121, 97);
    EXPECT_GT(differingShare(intro1.copy(figure), intro2.copy(figure)), 0.02) << "the figure moves";
    EXPECT_LT(differingShare(intro1.copy(76, 8, 270, 150), intro2.copy(76, 8, 270, 150)), 0.01)
        << "the picture beside it stays";
    expectText(intro1, QRect(94, 520, 600, 24), QColor(255, 255, 0), "the skip hint");
    EXPECT_LT(shareNear(intro1, QRect(76, 8, 561, 305), Qt::black, 10), 0.5) << "the intro picture is drawn";

    // Scene 1 in its window frame.
    click(*menu, 300, 150, 3);
    auto scene = waitForWindow(kMain, 5000, pid);
    ASSERT_TRUE(scene);
    QThread::msleep(800);
    const QImage scene1 = shot(*scene, QStringLiteral("scene-01"));
    expectShaped(scene1, under(desktop, *scene), "scene window");
    expectNoActionFrame(scene1, "scene 1");
    expectText(scene1, QRect(scenelayout::onWindow(scenelayout::kQuestion), QSize(260, 22)), QColor(255, 255, 0), "\"Какие Ваши действия?\"");
    expectText(scene1, QRect(actionPoint(1) - QPoint(20, 8), QSize(290, 18)), QColor(255, 0, 0), "\"Использовать предмет...\"");
    expectText(scene1, kNarrativeArea, Qt::white, "the narrative");
    expectText(scene1, QRect(scenelayout::kSave, QSize(90, 20)), Qt::white, "\"сохранить\"");
    EXPECT_LT(shareNear(scene1, kPictureArea, Qt::black, 10), 0.5) << "the picture is drawn";

    // The message box: the refusal to save in scene 1.
    click(*scene, kSaveButton.x(), kSaveButton.y());
    const auto box = waitForWindow(kMessage, 4000, pid);
    ASSERT_TRUE(box);
    QThread::msleep(300);
    const QImage boxImg = shot(*box, QStringLiteral("message"));
    expectText(boxImg, QRect(54, 56, 780, 16), Qt::white, "the notice");
    expectText(boxImg, QRect(404, 144, 34, 29), Qt::white, "\"Ok\"");
    click(*box, 404 + 15, 144 + 14);
    ASSERT_TRUE(waitGone(kMessage, 3000));

    // The inventory with nothing held: its background only.
    click(*scene, actionPoint(1).x(), actionPoint(1).y());
    auto items = waitForWindow(kItems, 4000, pid);
    ASSERT_TRUE(items);
    moveTo(*items, 380, 240);
    QThread::msleep(300);
    const QImage emptyItems = shot(*items, QStringLiteral("inventory-empty"));
    expectText(emptyItems, QRect(inventorylayout::kItemName, QSize(456, 26)), QColor(255, 255, 0), "\"У Вас пока нет ни одного предмета\"");
    click(*items, kCancelButton.x(), kCancelButton.y());
    ASSERT_TRUE(waitGone(kItems, 3000));

    // Back to the menu, then scene 12 loaded with all five items.
    writeSlot(dir, 12, {1, 2, 3, 4, 5});
    auto menu2 = restartToMenu(*scene, pid, reaper.pids);
    ASSERT_TRUE(menu2) << "the restarted program's menu";
    QThread::msleep(500);
    click(*menu2, 368 + 30, 312 + 12);
    scene = waitForWindow(kMain, 5000, menu2->pid);
    ASSERT_TRUE(scene);
    QThread::msleep(800);
    const QImage scene12 = shot(*scene, QStringLiteral("scene-12"));
    expectShaped(scene12, under(desktop, *scene), "scene 12");
    expectNoActionFrame(scene12, "scene 12");
    EXPECT_GT(differingShare(scene12.copy(kPictureArea), scene1.copy(kPictureArea)), 0.2)
        << "scene 12 has its own picture";
    expectText(scene12, QRect(actionPoint(2) - QPoint(20, 8), QSize(290, 18)), QColor(255, 0, 0), "scene 12's first action");
    expectText(scene12, QRect(actionPoint(3) - QPoint(20, 8), QSize(290, 18)), QColor(255, 0, 0), "scene 12's second action");

    click(*scene, actionPoint(1).x(), actionPoint(1).y());
    items = waitForWindow(kItems, 4000, menu2->pid);
    ASSERT_TRUE(items);
    moveTo(*items, itemPlace(3).center().x(), itemPlace(3).center().y());
    QThread::msleep(300);
    const QImage fullItems = shot(*items, QStringLiteral("inventory"));
    for (int k = 1; k <= 5; ++k)
        EXPECT_GT(differingShare(fullItems.copy(itemPlace(k)), emptyItems.copy(itemPlace(k))), 0.1)
            << "item " << k << " is drawn";
    expectText(fullItems, QRect(inventorylayout::kItemName, QSize(80, 26)), QColor(255, 255, 0), "the name under the pointer");
    click(*items, kCancelButton.x(), kCancelButton.y());
    ASSERT_TRUE(waitGone(kItems, 3000));

    // The final scene: the figure over the picture, then the label.
    writeSlot(dir, 34, {});
    const qint64 pid2 = menu2->pid;
    auto menu3 = restartToMenu(*scene, pid2, reaper.pids);
    ASSERT_TRUE(menu3);
    QThread::msleep(500);
    click(*menu3, 368 + 30, 312 + 12);
    scene = waitForWindow(kMain, 5000, menu3->pid);
    ASSERT_TRUE(scene);
    QThread::msleep(1500);
    const QImage finalStill = shot(*scene, QStringLiteral("final-sprite"));
    QThread::msleep(4000);
    const QImage finalDone = shot(*scene, QStringLiteral("scene-34"));
    const QRect sprite = kSpriteArea;
    EXPECT_GT(differingShare(finalStill.copy(sprite), finalDone.copy(sprite)), 0.05) << "the figure moved on";
    EXPECT_LT(differingShare(finalStill.copy(kPictureArea.left(), kPictureArea.top(), 190, kPictureArea.height()), finalDone.copy(kPictureArea.left(), kPictureArea.top(), 190, kPictureArea.height())), 0.01)
        << "the picture beside the figure stays";
    const QRect label = kClosingLabel;
    EXPECT_GT(shareNear(finalDone, label, QColor(255, 0, 0), 60) + shareNear(finalDone, label, Qt::white, 60), 0.05)
        << "the closing label is up";
    expectText(finalDone, kNarrativeArea, QColor(255, 255, 0), "the yellow narrative");
    // The program ends through its own way out: the scene window's "x" would restart it.
    click(*scene, kClosingButton.x(), kClosingButton.y());
    const auto credits = waitForWindow(kHelp, 4000, menu3->pid);
    ASSERT_TRUE(credits);
    click(*credits, 3 + 218 + 15, 3 + 408 + 14);
    EXPECT_TRUE(waitProcessEnd(menu3->pid, 10000));
}
