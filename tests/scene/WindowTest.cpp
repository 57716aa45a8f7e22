// The scene window's title bar: close with its delayed restart, and minimise
// with the player's pause and resume.
#include "CoreViews.h"
#include "SceneFixture.h"

#include "app/Game.h"
#include "shell/SplashWindow.h"
#include "game/GameFiles.h"
#include "game/Session.h"
#include "audio/Player.h"
#include "platform/App.h"
#include "platform/Errors.h"
#include "present/MinimiseWatch.h"
#include "scene/NarrativeView.h"
#include "SceneWindowView.h"
#include "shell/MenuWindow.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <fstream>
#include <sstream>

using namespace scenetest;
using kel::test::errorBoxes;
using kel::test::processEnds;

namespace {

// Reads a real MP3 from the source tree for use as a scene's sound, so the player runs, and then
// works the scene window to stop, pause or resume it. With the program file present, a close
// request shows a wait panel and ends the process later, through the event loop, with one restart;
// without it the end comes at once. The last two tests check that minimising, hiding and showing
// leave the loaded scene and the staged list alone.
std::string sourceFile(const std::string& rel)
{
    std::ifstream f(std::string(KEL_SOURCE_DIR) + "/" + rel, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Runs the event loop until the process is asked to end, at most `ms`.
void waitForEnd(int ms)
{
    QElapsedTimer t;
    t.start();
    // Each pass takes events for at most 20 ms, so the limit is looked at regularly. Running out
    // of time is not reported; the caller has to check processEnds().
    while (processEnds() == 0 && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// True closes as the system would, through close(); false clicks the window's own button. Both
// must lead to the same result.
void requestClose(bool byWindowManager)
{
    if (byWindowManager)
        sceneWindow()->close();
    else
        click(view().closeButton());
}

} // namespace

class CloseTest : public SceneTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        // Sound must be on before the scene starts, or the tests could not see the player go from
        // Playing to Stopped.
        session().settings().setLines({"Sound=1"});
        descriptor(3, {});
        dir.write("Scripts/3-4.scrp", sourceFile("tests/audio/data/sweep.mp3"));
        start(3);
    }
};

TEST_P(CloseTest, WithTheProgramFileTheWindowWaitsThenRestarts)
{
    // This file's presence decides between waiting for a restart and ending at once; the next test
    // leaves it out.
    dir.write(kel::kProgramFile, "program");
    ASSERT_EQ(gamePlayer().mode(), kel::PlayerMode::Playing);

    requestClose(GetParam());

    EXPECT_TRUE(sceneWindow()->isVisible());
    EXPECT_TRUE(view().waitPanelShown());
    EXPECT_TRUE(view().waitPanelCoversTheScene());
    EXPECT_FALSE(view().saveShown());
    EXPECT_FALSE(view().minimiseShown());
    EXPECT_FALSE(view().closeShown());
    EXPECT_EQ(gamePlayer().mode(), kel::PlayerMode::Stopped);
    EXPECT_EQ(processEnds(), 0);

    // A second close request while waiting changes nothing.
    sceneWindow()->close();
    EXPECT_EQ(processEnds(), 0);

    // 5000 ms is only an upper limit: the wait ends with the first process end counted.
    waitForEnd(5000);

    // One end, though close was asked for twice.
    EXPECT_EQ(processEnds(), 1);
    ASSERT_EQ(restarts.size(), 1u);
    EXPECT_TRUE(restarts[0].first.endsWith(QLatin1String("/") + QString::fromLatin1(kel::kProgramFile)));
    EXPECT_EQ(restarts[0].second, QStringList{QStringLiteral("run_from_game")});
    EXPECT_TRUE(errorBoxes().isEmpty());
}

TEST_P(CloseTest, WithoutTheProgramFileTheGameSimplyEnds)
{
    requestClose(GetParam());

    // No event loop runs between the request and this check, so the end is immediate.
    EXPECT_EQ(processEnds(), 1);
    EXPECT_TRUE(restarts.empty());
    EXPECT_FALSE(view().waitPanelShown());
    EXPECT_TRUE(errorBoxes().isEmpty());
}

// The names replace plain parameter values in the test report: false is X, true is WindowManager.
INSTANTIATE_TEST_SUITE_P(ByXAndByWindowManager, CloseTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "WindowManager" : "X"; });

TEST_F(SceneTest, MinimiseAndRestorePauseAndResumeWithoutReloadingTheScene)
{
    session().settings().setLines({"Sound=1"});
    descriptor(3, {{"act2", "a"}, {"it", "2"}});
    picture(3);
    narrative(3, "Ночь.");
    dir.write("Scripts/3-4.scrp", sourceFile("tests/audio/data/sweep.mp3"));
    start(3);
    kel::Player* player = &gamePlayer();
    ASSERT_EQ(player->mode(), kel::PlayerMode::Playing);
    // A copy, so that entries added later show up in the comparison.
    const QStringList listedBefore = sessionView(session()).stagedFiles();

    click(view().minimiseButton());
    EXPECT_TRUE(sceneWindow()->isMinimized());
    EXPECT_TRUE(minimiseWatch().minimised());
    EXPECT_EQ(player->mode(), kel::PlayerMode::Paused);

    sceneWindow()->showNormal();
    EXPECT_FALSE(minimiseWatch().minimised());
    EXPECT_EQ(player->mode(), kel::PlayerMode::Playing);

    // Strict alternation: a second restore notification does not resume twice,
    // and a second minimise pauses again.
    sceneWindow()->showNormal();
    EXPECT_EQ(player->mode(), kel::PlayerMode::Playing);
    click(view().minimiseButton());
    EXPECT_EQ(player->mode(), kel::PlayerMode::Paused);
    sceneWindow()->showNormal();
    EXPECT_EQ(player->mode(), kel::PlayerMode::Playing);

    EXPECT_EQ(sessionView(session()).stagedFiles(), listedBefore);
    EXPECT_EQ(view().narrative(), QStringLiteral("Ночь."));
    EXPECT_TRUE(view().actionShown(2));
    EXPECT_TRUE(errorBoxes().isEmpty());
}

// The window's own showing and hiding load and empty nothing: only a scene
// change does. Hidden and shown again, the scene is as it was, its files are
// not staged again and its item is not granted again.
TEST_F(SceneTest, HidingAndShowingTheWindowNeitherEmptiesNorReloadsTheScene)
{
    descriptor(3, {{"act2", "a"}, {"it", "2"}});
    picture(3);
    narrative(3, "Ночь.");
    start(3);
    ASSERT_TRUE(session().held(2));
    // Spent on purpose: a reload would grant item 2 again and fail the held(2) check below.
    session().spend(2);
    const QStringList listedBefore = sessionView(session()).stagedFiles();

    sceneWindow()->hide();
    EXPECT_EQ(view().narrative(), QStringLiteral("Ночь."));
    EXPECT_TRUE(view().pictureLoaded());
    sceneWindow()->show();

    EXPECT_EQ(sessionView(session()).stagedFiles(), listedBefore);
    EXPECT_FALSE(session().held(2));
    EXPECT_EQ(view().narrative(), QStringLiteral("Ночь."));
    EXPECT_TRUE(view().pictureLoaded());
    EXPECT_TRUE(view().actionShown(2));
    EXPECT_TRUE(errorBoxes().isEmpty());
}
