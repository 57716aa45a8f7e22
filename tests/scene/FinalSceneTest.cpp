// The final scene's animation, tick by tick, and the closing label's click.
#include "ShellFixture.h"

#include "app/Game.h"
#include "shell/SplashWindow.h"
#include "game/Session.h"
#include "audio/Player.h"
#include "platform/Errors.h"
#include "present/KeyedImage.h"
#include "present/Strip.h"
#include "scene/NarrativeView.h"
#include "scene/FinalScene.h"
#include "SceneWindowView.h"
#include "shell/HelpWindow.h"
#include "WindowViews.h"
#include "shell/MenuWindow.h"

using namespace kel::test;

namespace {

// QImage equality treats different pixel formats as different, so both sides of a comparison are
// first brought to one format and just the colours decide.
QImage rgb(const QImage& i) { return i.convertToFormat(QImage::Format_RGB32); }

class FinalSceneTest : public ShellTest {
protected:
    // The windows are created after the game has been written, and the menu is expected only once
    // the splash timer has run. A failed assertion here makes googletest skip the test body.
    void SetUp() override
    {
        ShellTest::SetUp();
        writeGame();
        createWindows();
        runSplashTimer();
        ASSERT_TRUE(menuWindow()->isVisible());
        view().hideNarrative(); // as the scene's loading leaves it
    }
    void tick() { view().tick(); }
    QColor urraColour() const { return view().closingColour(); }
};

} // namespace

// Tags count ticks from 0: tag 0 puts up the whole strip, tags 1 to 30 leave it alone, tags 31 to
// 41 draw one frame each, and tag 42 brings the narrative and the label.
TEST_F(FinalSceneTest, FirstFrameStandsThreeSecondsThenElevenFramesThenTheLabel)
{
    ASSERT_FALSE(view().spriteStrip().isNull());
    ASSERT_FALSE(view().spriteShown());

    tick(); // tag 0
    EXPECT_EQ(view().spriteOffset(), 199);
    EXPECT_TRUE(view().spriteShown());
    EXPECT_FALSE(view().questionShown());
    EXPECT_FALSE(view().saveShown());
    EXPECT_EQ(view().narrativeColour(), QColor(255, 255, 0));
    EXPECT_EQ(rgb(view().spriteBitmap()), rgb(view().spriteStrip())) << "a copy of the whole strip";
    EXPECT_FALSE(view().narrativeShown());
    EXPECT_FALSE(view().closingShown());

    const QImage still = view().spriteBitmap().copy();
    for (int t = 1; t <= 30; ++t) {
        tick();
        ASSERT_EQ(view().spriteBitmap(), still) << "tick " << t;
    }
    // The offset drops by 199 a tick, from 0 for frame 0 to -1990 for frame 10.
    for (int frame = 0; frame < 11; ++frame) {
        SCOPED_TRACE(frame);
        tick();
        EXPECT_EQ(view().spriteOffset(), -199 * frame);
        // The copy supplies the size and format of the shown bitmap.
        QImage want = view().spriteBitmap().copy();
        want.fill(Qt::black); // the drawing clears whatever was there
        kel::drawStripFrame(want, view().spriteStrip(), -199 * frame);
        EXPECT_EQ(rgb(view().spriteBitmap()), rgb(want));
        EXPECT_FALSE(view().closingShown());
    }
    const QImage last = view().spriteBitmap().copy();

    tick(); // tag 42
    EXPECT_TRUE(view().narrativeShown());
    EXPECT_TRUE(view().closingShown());
    EXPECT_EQ(urraColour(), QColor(255, 0, 0));
    EXPECT_EQ(view().spriteBitmap(), last) << "the last frame stays";

    for (int t = 0; t < 5; ++t) {
        tick();
        EXPECT_EQ(urraColour(), t % 2 == 0 ? QColor(255, 255, 255) : QColor(255, 0, 0)) << t;
    }
    EXPECT_EQ(view().spriteBitmap(), last);
}

TEST_F(FinalSceneTest, ClosingLabelShowsTheCreditsAndEndsTheProgramWhenTheyClose)
{
    scene(34);
    session().setScene(34);
    gameView().startScene();
    ASSERT_TRUE(sceneWindow()->isVisible());
    ASSERT_TRUE(view().animationRunning());
    // The label needs 43 ticks (tags 0 to 42), so 60 is enough and still ends the loop if it never
    // appears.
    for (int t = 0; t < 60 && !view().closingShown(); ++t)
        tick();
    ASSERT_TRUE(view().closingShown());
    // Proves that the handler ran; otherwise its expectations could be skipped unnoticed.
    bool during = false;
    // Queued before the click, because the credits open and close while the click is being
    // handled.
    modals->queue(helpWindow(), [&](QDialog*) {
        during = true;
        EXPECT_FALSE(sceneWindow()->isVisible());
        EXPECT_TRUE(helpView().crawling());
        EXPECT_EQ(processEnds(), 0) << "not before the credits close";
        // Runs the crawl to its end; the handler itself does nothing else to close the window.
        for (int t = 0; t < 1617; ++t)
            helpView().tick();
    });
    emit view().closingLabel()->clicked();

    EXPECT_TRUE(during);
    EXPECT_FALSE(helpWindow()->isVisible());
    EXPECT_EQ(processEnds(), 1);
    EXPECT_TRUE(restarts.empty());
    EXPECT_FALSE(dir.exists("Temp"));
}
