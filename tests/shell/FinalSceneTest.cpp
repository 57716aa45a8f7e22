// The final scene's animation, tick by tick, and the closing label's click.
#include "ShellFixture.h"

#include "app/Load.h"
#include "audio/Player.h"
#include "platform/Errors.h"
#include "present/KeyedImage.h"
#include "present/Strip.h"
#include "scene/NarrativeView.h"
#include "scene/Script.h"
#include "shell/Help.h"
#include "shell/Menu.h"

using namespace kel::test;

namespace {

// QImage's == compares the format as well as the pixels, so both sides are brought to one format
// first; in RGB32 the alpha byte takes no part.
QImage rgb(const QImage& i) { return i.convertToFormat(QImage::Format_RGB32); }

class FinalSceneTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        writeGame();
        createWindows();
        runSplashTimer();
        ASSERT_TRUE(frmMenu->isVisible());
        frmScript->Text->hide(); // as the scene's loading leaves it
    }
    // Ticks are called by hand, so the tests count them exactly and wait for no real time.
    void tick() { frmScript->spriteTick(); }
    QColor urraColour() const { return frmScript->lbUrra->palette().color(QPalette::WindowText); }
};

} // namespace

TEST_F(FinalSceneTest, FirstFrameStandsThreeSecondsThenElevenFramesThenTheLabel)
{
    ASSERT_FALSE(frmScript->imSource.isNull());
    ASSERT_TRUE(frmScript->imSprite->isHidden());

    tick(); // tag 0
    EXPECT_EQ(frmScript->SpriteOffset, 199);
    EXPECT_FALSE(frmScript->imSprite->isHidden());
    EXPECT_TRUE(frmScript->Label2->isHidden());
    EXPECT_TRUE(frmScript->lbSaveGame->isHidden());
    EXPECT_EQ(frmScript->Text->defaultColour(), QColor(255, 255, 0));
    EXPECT_EQ(rgb(frmScript->imSprite->bitmap()), rgb(frmScript->imSource)) << "a copy of the whole strip";
    EXPECT_TRUE(frmScript->Text->isHidden());
    EXPECT_TRUE(frmScript->lbUrra->isHidden());

    const QImage still = frmScript->imSprite->bitmap().copy();
    // With the tag 0 tick above and the eleven frame ticks below, these make 1 + 30 + 11 = 42
    // ticks, numbered 0 to 41; the next one is therefore tag 42.
    for (int t = 1; t <= 30; ++t) {
        tick();
        ASSERT_EQ(frmScript->imSprite->bitmap(), still) << "tick " << t;
    }
    for (int frame = 0; frame < 11; ++frame) {
        SCOPED_TRACE(frame);
        tick();
        // The opening tick left the offset at 199, so the first frame stands at 199 - 199 = 0 and
        // the eleventh at -1990.
        EXPECT_EQ(frmScript->SpriteOffset, -199 * frame);
        // The copy only lends its size and format to the expected image.
        QImage want = frmScript->imSprite->bitmap().copy();
        want.fill(Qt::black); // the drawing clears whatever was there
        kel::drawStripFrame(want, frmScript->imSource, -199 * frame);
        EXPECT_EQ(rgb(frmScript->imSprite->bitmap()), rgb(want));
        EXPECT_TRUE(frmScript->lbUrra->isHidden());
    }
    const QImage last = frmScript->imSprite->bitmap().copy();

    tick(); // tag 42
    EXPECT_FALSE(frmScript->Text->isHidden());
    EXPECT_FALSE(frmScript->lbUrra->isHidden());
    EXPECT_EQ(urraColour(), QColor(255, 0, 0));
    EXPECT_EQ(frmScript->imSprite->bitmap(), last) << "the last frame stays";

    // The tag reads 43 after each of these ticks: the counter rests while the label goes on
    // alternating, white first because tag 42 left it red.
    for (int t = 0; t < 5; ++t) {
        tick();
        EXPECT_EQ(urraColour(), t % 2 == 0 ? QColor(255, 255, 255) : QColor(255, 0, 0)) << t;
        EXPECT_EQ(frmScript->tmSprite->Tag, 43);
    }
    EXPECT_EQ(frmScript->imSprite->bitmap(), last);
}

TEST_F(FinalSceneTest, ClosingLabelShowsTheCreditsAndEndsTheProgramWhenTheyClose)
{
    scene(34);
    frmScript->ScriptNumber = 34;
    frmScript->show();
    ASSERT_TRUE(frmScript->isVisible());
    bool during = false;
    // The handler has to be queued before the click that opens the credits. The flag shows that it
    // really ran; otherwise the checks inside it would be skipped unnoticed.
    modals->queue(frmHelp, [&](QDialog*) {
        during = true;
        EXPECT_FALSE(frmScript->isVisible());
        EXPECT_TRUE(frmHelp->Timer->isActive());
        EXPECT_EQ(processEnds(), 0) << "not before the credits close";
        // The crawl closes its own window on tick 1617, which lets urraClick go on to end the
        // program.
        for (int t = 0; t < 1617; ++t)
            frmHelp->crawlTick();
    });
    frmScript->urraClick();

    EXPECT_TRUE(during);
    EXPECT_FALSE(frmHelp->isVisible());
    EXPECT_EQ(processEnds(), 1);
    EXPECT_TRUE(restarts.empty());
    EXPECT_FALSE(dir.exists("Temp"));
}
