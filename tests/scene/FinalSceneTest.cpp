// The final scene's animation, tick by tick, and the closing label's click.
#include "ShellFixture.h"

#include "app/Game.h"
#include "app/Load.h"
#include "game/Session.h"
#include "audio/Player.h"
#include "platform/Errors.h"
#include "present/KeyedImage.h"
#include "present/Strip.h"
#include "scene/NarrativeView.h"
#include "scene/FinalScene.h"
#include "scene/Script.h"
#include "shell/Help.h"
#include "shell/Menu.h"

using namespace kel::test;

namespace {

QImage rgb(const QImage& i) { return i.convertToFormat(QImage::Format_RGB32); }

class FinalSceneTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        writeGame();
        createWindows();
        runSplashTimer();
        ASSERT_TRUE(game().frmMenu->isVisible());
        game().frmScript->Text->hide(); // as the scene's loading leaves it
    }
    void tick() { game().frmScript->finalScene->tick(); }
    QColor urraColour() const { return game().frmScript->lbUrra->palette().color(QPalette::WindowText); }
};

} // namespace

TEST_F(FinalSceneTest, FirstFrameStandsThreeSecondsThenElevenFramesThenTheLabel)
{
    ASSERT_FALSE(game().frmScript->finalScene->imSource.isNull());
    ASSERT_TRUE(game().frmScript->imSprite->isHidden());

    tick(); // tag 0
    EXPECT_EQ(game().frmScript->finalScene->SpriteOffset, 199);
    EXPECT_FALSE(game().frmScript->imSprite->isHidden());
    EXPECT_TRUE(game().frmScript->Label2->isHidden());
    EXPECT_TRUE(game().frmScript->lbSaveGame->isHidden());
    EXPECT_EQ(game().frmScript->Text->defaultColour(), QColor(255, 255, 0));
    EXPECT_EQ(rgb(game().frmScript->imSprite->bitmap()), rgb(game().frmScript->finalScene->imSource)) << "a copy of the whole strip";
    EXPECT_TRUE(game().frmScript->Text->isHidden());
    EXPECT_TRUE(game().frmScript->lbUrra->isHidden());

    const QImage still = game().frmScript->imSprite->bitmap().copy();
    for (int t = 1; t <= 30; ++t) {
        tick();
        ASSERT_EQ(game().frmScript->imSprite->bitmap(), still) << "tick " << t;
    }
    for (int frame = 0; frame < 11; ++frame) {
        SCOPED_TRACE(frame);
        tick();
        EXPECT_EQ(game().frmScript->finalScene->SpriteOffset, -199 * frame);
        QImage want = game().frmScript->imSprite->bitmap().copy();
        want.fill(Qt::black); // the drawing clears whatever was there
        kel::drawStripFrame(want, game().frmScript->finalScene->imSource, -199 * frame);
        EXPECT_EQ(rgb(game().frmScript->imSprite->bitmap()), rgb(want));
        EXPECT_TRUE(game().frmScript->lbUrra->isHidden());
    }
    const QImage last = game().frmScript->imSprite->bitmap().copy();

    tick(); // tag 42
    EXPECT_FALSE(game().frmScript->Text->isHidden());
    EXPECT_FALSE(game().frmScript->lbUrra->isHidden());
    EXPECT_EQ(urraColour(), QColor(255, 0, 0));
    EXPECT_EQ(game().frmScript->imSprite->bitmap(), last) << "the last frame stays";

    for (int t = 0; t < 5; ++t) {
        tick();
        EXPECT_EQ(urraColour(), t % 2 == 0 ? QColor(255, 255, 255) : QColor(255, 0, 0)) << t;
        EXPECT_EQ(game().frmScript->tmSprite->Tag, 43);
    }
    EXPECT_EQ(game().frmScript->imSprite->bitmap(), last);
}

TEST_F(FinalSceneTest, ClosingLabelShowsTheCreditsAndEndsTheProgramWhenTheyClose)
{
    scene(34);
    session().setScene(34);
    game().frmScript->show();
    ASSERT_TRUE(game().frmScript->isVisible());
    bool during = false;
    modals->queue(game().frmHelp, [&](QDialog*) {
        during = true;
        EXPECT_FALSE(game().frmScript->isVisible());
        EXPECT_TRUE(game().frmHelp->Timer->isActive());
        EXPECT_EQ(processEnds(), 0) << "not before the credits close";
        for (int t = 0; t < 1617; ++t)
            game().frmHelp->crawlTick();
    });
    game().frmScript->urraClick();

    EXPECT_TRUE(during);
    EXPECT_FALSE(game().frmHelp->isVisible());
    EXPECT_EQ(processEnds(), 1);
    EXPECT_TRUE(restarts.empty());
    EXPECT_FALSE(dir.exists("Temp"));
}
