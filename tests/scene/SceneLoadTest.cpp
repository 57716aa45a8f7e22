// Loading scenes into the scene window and moving between them.
#include "CoreViews.h"
#include "SceneFixture.h"

#include "app/Game.h"
#include "game/Items.h"
#include "game/Session.h"

#include "platform/Cp1251.h"
#include "platform/Rtf.h"
#include "scene/SceneLayout.h"
#include "present/Controls.h"
#include "present/KeyedImage.h"
#include "scene/InventoryWindow.h"
#include "scene/NarrativeView.h"
#include "scene/PictureView.h"
#include "SceneWindowView.h"
#include "shell/MenuWindow.h"
#include "shell/MessageWindow.h"
#include "WindowViews.h"

#include <QApplication>
#include <optional>

using namespace scenetest;
using kel::test::errorBoxes;
using kel::test::processEnds;

namespace {

// Loads scenes from small files written by each test and checks what reaches the window, the
// session and the Temp folder. A load first checks the descriptor, then applies the actions, the
// picture and the narrative, and after these the sound and the item; some tests break it at one
// step to see what had taken effect. A missing or damaged descriptor ends the program with a
// message box, while an unreadable picture or narrative only raises an error box and leaves the
// window open.
const QString kMissingFiles =
    QStringLiteral("Программа не может найти необходимые для работы файлы и поэтому будет закрыта.");
const QString kDamaged1 =
    QStringLiteral("Программа некорректно работает и будет закрыта. Была нарушена целостность файлов");
const QString kDamaged2 = QStringLiteral("программы или изменены их имена. Переустановите программу.");

// The colour at the centre of the picture area, as the scene panel paints it.
QRgb pictureCentre()
{
    const QImage shot = view().pictureArea();
    // The mask drops the alpha byte, so the result compares with plain values such as 0xFFFFFF.
    return shot.pixel(shot.width() / 2, shot.height() / 2) & 0xFFFFFF;
}

} // namespace

TEST_F(SceneTest, ActionReachesItsTargetAndLeavesNothingOfTheOldScene)
{
    // Action 4 leads back to scene 3 here, while scene 8 has no target under "4". If the old
    // target outlived the change, the last click of the test would return to scene 3.
    descriptor(3, {{"act2", "На мост"}, {"2", "8"}, {"act4", "Назад"}, {"4", "3"}});
    picture(3);
    narrative(3, "Туман над рекой.");
    descriptor(8, {{"act3", "Дальше"}, {"3", "3"}});
    start(3);

    ASSERT_TRUE(sceneWindow()->isVisible());
    EXPECT_TRUE(view().pictureLoaded());
    EXPECT_EQ(narrativeText(), QStringLiteral("Туман над рекой."));
    EXPECT_EQ(view().caption(2), QStringLiteral("На мост"));
    EXPECT_TRUE(view().actionShown(2));
    EXPECT_FALSE(view().actionShown(3));
    EXPECT_TRUE(view().actionShown(4));
    // The picture's white middle band sits at the centre of the picture area.
    EXPECT_EQ(pictureCentre(), 0xFFFFFFu);

    // The window stays on screen through the change, and nothing of it is
    // painted until the new scene is complete.
    struct Watch : QObject {
        int hides = 0, paints = 0;
        bool eventFilter(QObject* obj, QEvent* ev) override
        {
            if (obj->isWidgetType() && static_cast<QWidget*>(obj)->window() == sceneWindow()) {
                // Each comparison adds 0 or 1. Hides count for the window itself, paints for every
                // widget inside it, since a child painted early would also show a half-loaded
                // scene.
                hides += ev->type() == QEvent::Hide && obj == sceneWindow();
                paints += ev->type() == QEvent::Paint;
            }
            return false;
        }
    } watch;
    qApp->installEventFilter(&watch);
    click(view().action(2));
    // The filter sits on the whole application and is taken off at once, so that nothing painted
    // after the click is counted.
    qApp->removeEventFilter(&watch);
    EXPECT_EQ(watch.hides, 0);
    EXPECT_EQ(watch.paints, 0);

    EXPECT_EQ(session().sceneNumber(), 8);
    EXPECT_TRUE(sceneWindow()->isVisible());
    EXPECT_FALSE(view().pictureLoaded());
    EXPECT_TRUE(narrativeText().isEmpty());
    EXPECT_EQ(pictureCentre(), 0x000000u);
    EXPECT_FALSE(view().actionShown(2));
    EXPECT_FALSE(view().actionShown(4));
    EXPECT_TRUE(view().actionShown(3));
    EXPECT_EQ(view().caption(3), QStringLiteral("Дальше"));
    EXPECT_TRUE(view().actionShown(1));

    // Scene 8 has no target under "4": its click changes nothing.
    click(view().action(4));
    EXPECT_EQ(session().sceneNumber(), 8);
    EXPECT_TRUE(view().actionShown(3));
    EXPECT_TRUE(errorBoxes().isEmpty());
    EXPECT_EQ(processEnds(), 0);
}

TEST_F(SceneTest, ActionTargetThatIsNotANumberKeepsTheScene)
{
    descriptor(4, {{"act3", "Вперёд"}, {"3", "abc"}});
    picture(4);
    narrative(4, "Дверь заперта.");
    start(4);

    click(view().action(3));

    EXPECT_EQ(errorBoxes(), QStringList{QStringLiteral("'abc' is not a valid integer value.")});
    EXPECT_EQ(session().sceneNumber(), 4);
    EXPECT_TRUE(view().actionShown(3));
    EXPECT_TRUE(view().pictureLoaded());
    EXPECT_EQ(narrativeText(), QStringLiteral("Дверь заперта."));
    // One entry means the scene was not loaded again after the failed click; a repeated load would
    // add a second one.
    EXPECT_EQ(listed(QStringLiteral("Temp/Picture_4.jpg")), 1);
    EXPECT_EQ(processEnds(), 0);
}

TEST_F(SceneTest, MissingDescriptorOfATargetEndsTheProgram)
{
    descriptor(2, {{"act2", "В подвал"}, {"2", "9"}, {"it", "2"}});
    start(2);
    ASSERT_TRUE(modals.messages.empty());
    // Left empty until the box opens, so the comparison with false below also fails if the box
    // never came.
    std::optional<bool> shownDuringBox;
    // Queued before the click because the box opens inside it; the handler presses Ok itself.
    modals.then(messageWindow(), [&](QDialog*) {
        shownDuringBox = sceneWindow()->isVisible();
        click(messageView().okLabel());
    });

    click(view().action(2));

    EXPECT_EQ(shownDuringBox, false) << "the scene window goes before the box";
    ASSERT_EQ(modals.messages.size(), 1u);
    EXPECT_EQ(modals.messages[0], (QStringList{kMissingFiles, QString(), QString()}));
    EXPECT_EQ(processEnds(), 1);
    EXPECT_TRUE(errorBoxes().isEmpty());
}

// One wrong act1 entry of a descriptor. No value means the line is left out, an empty string means
// the line is there with nothing after the sign.
struct DamagedCase {
    int scene;
    std::optional<std::string> act1;
};

class DamagedDescriptor : public SceneTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedDescriptor, ShowsTheTwoLineBoxAndEndsBeforeAnythingElseLoads)
{
    const DamagedCase c = GetParam();
    std::string bytes;
    if (c.act1)
        bytes += "act1=" + *c.act1 + "\r\n";
    // The rest of the descriptor is well formed, so act1 alone can cause the refusal.
    bytes += "act2=Go\r\n2=1\r\nit=2\r\n";
    dir.write("Scripts/" + std::to_string(c.scene) + "-1.scrp", bytes);
    picture(c.scene);
    narrative(c.scene, "Текст");

    start(c.scene);

    ASSERT_EQ(modals.messages.size(), 1u);
    EXPECT_EQ(modals.messages[0], (QStringList{kDamaged1, kDamaged2, QString()}));
    EXPECT_EQ(processEnds(), 1);
    EXPECT_FALSE(dir.exists("Temp/Picture_" + std::to_string(c.scene) + ".jpg"));
    EXPECT_FALSE(session().held(2));
    EXPECT_TRUE(narrativeText().isEmpty());
    EXPECT_FALSE(view().actionShown(2));
    EXPECT_TRUE(errorBoxes().isEmpty());
}

// act1 must be the scene's number digit for digit. For scene 7 the texts "07", " 7" and "7 " are
// refused although each could be read as 7, and so are an empty value and a missing line.
INSTANTIATE_TEST_SUITE_P(Act1, DamagedDescriptor,
                         ::testing::Values(DamagedCase{6, "5"}, DamagedCase{7, "07"}, DamagedCase{7, " 7"},
                                           DamagedCase{7, "7 "}, DamagedCase{7, ""}, DamagedCase{7, std::nullopt}));

TEST_F(SceneTest, PictureThatCannotBeReadEndsTheShowHandler)
{
    // Sound is on so that the missing Sound_5.mp3 below comes from the load having stopped, not
    // from the setting.
    session().settings().setLines({"Sound=1"});
    descriptor(5, {{"act2", "Прочь"}, {"2", "1"}, {"it", "3"}});
    dir.write("Scripts/5-2.scrp", "this is no picture");
    narrative(5, "Не должно появиться.");
    dir.write("Scripts/5-4.scrp", "ID3 not really");

    start(5);

    ASSERT_EQ(errorBoxes().size(), 1);
    EXPECT_TRUE(errorBoxes()[0].startsWith(QStringLiteral("JPEG error #"))) << errorBoxes()[0].toStdString();
    EXPECT_TRUE(sceneWindow()->isVisible());
    EXPECT_FALSE(view().pictureLoaded());
    // Steps before the picture took effect, the ones after it did not.
    EXPECT_TRUE(view().actionShown(2));
    EXPECT_TRUE(narrativeText().isEmpty());
    EXPECT_FALSE(dir.exists("Temp/Sound_5.mp3"));
    EXPECT_FALSE(session().held(3));
    EXPECT_EQ(processEnds(), 0);
}

TEST_F(SceneTest, NarrativeThatCannotBeLoadedEndsTheShowHandler)
{
    session().settings().setLines({"Sound=1"});
    descriptor(5, {{"act2", "Прочь"}, {"2", "1"}, {"it", "3"}});
    picture(5);
    // More text than a narrative may hold: the window refuses it.
    dir.write("Scripts/5-3.scrp", std::string(kel::rtf::kMaxTextChars + 1, 'a'));
    dir.write("Scripts/5-4.scrp", "ID3 not really");

    start(5);

    ASSERT_EQ(errorBoxes().size(), 1);
    EXPECT_TRUE(errorBoxes()[0].startsWith(QStringLiteral("Failed to Load Stream"))) << errorBoxes()[0].toStdString();
    EXPECT_TRUE(sceneWindow()->isVisible());
    // The picture before it is shown; the sound and the item after it never come.
    EXPECT_TRUE(view().pictureLoaded());
    EXPECT_TRUE(view().actionShown(2));
    EXPECT_TRUE(narrativeText().isEmpty());
    EXPECT_FALSE(dir.exists("Temp/Sound_5.mp3"));
    EXPECT_EQ(listed(QStringLiteral("Temp/Sound_5.mp3")), 0);
    EXPECT_FALSE(session().held(3));
    EXPECT_EQ(processEnds(), 0);
}

TEST_F(SceneTest, SameSceneTwiceStagesAndListsItsPictureTwiceAndGrantsAgain)
{
    descriptor(6, {{"act2", "Ещё раз"}, {"2", "6"}, {"it", "1"}});
    picture(6);
    start(6);
    EXPECT_TRUE(session().held(1));
    session().spend(1); // spent elsewhere

    click(view().action(2));

    // The list takes a name again with each load, here once from start and once from the click,
    // though Temp holds a single file of that name.
    EXPECT_EQ(listed(QStringLiteral("Temp/Picture_6.jpg")), 2);
    EXPECT_TRUE(dir.exists("Temp/Picture_6.jpg"));
    EXPECT_TRUE(view().pictureLoaded());
    EXPECT_TRUE(session().held(1));
    EXPECT_TRUE(errorBoxes().isEmpty());
}

TEST_F(SceneTest, SceneSoundIsStagedOnlyWithSoundOnAndItsFailureDoesNotStopTheGrant)
{
    // Off runs first: nothing in this loop deletes Sound_11.mp3, so after the round with sound on
    // the file would still be there and the check for its absence would fail.
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on ? "sound on" : "sound off");
        // Errors, list and item are reset so that each round is judged on its own load.
        errorBoxes().clear();
        sessionView(session()).stagedFiles().clear();
        session().spend(4);
        session().settings().setLines({on ? "Sound=1" : "Sound=0"});
        descriptor(11, {{"it", "4"}});
        dir.write("Scripts/11-4.scrp", "not playable sound data");

        sceneWindow()->hide();
        start(11);

        EXPECT_EQ(dir.exists("Temp/Sound_11.mp3"), on);
        EXPECT_EQ(listed(QStringLiteral("Temp/Sound_11.mp3")), on ? 1 : 0);
        // A sound that does not open is reported by the player; loading goes on.
        EXPECT_EQ(errorBoxes().size(), on ? 1 : 0);
        EXPECT_TRUE(session().held(4));
    }
}

TEST_F(SceneTest, FinalSceneHidesNarrativeAndItemActionAndStartsTheAnimation)
{
    // The list of entries is empty, so the number 34 alone sets this scene apart from scene 8
    // above, where action 1 is shown with no entry either.
    descriptor(34, {});
    narrative(34, "Конец.");
    start(34);

    EXPECT_FALSE(view().narrativeShown());
    EXPECT_FALSE(view().actionShown(1));
    EXPECT_FALSE(view().highlightShown());
    EXPECT_TRUE(view().animationRunning());
    EXPECT_EQ(narrativeText(), QStringLiteral("Конец."));
}

TEST_F(SceneTest, ActionHighlightFollowsHoverStaysOnLeaveAndHidesOnPress)
{
    descriptor(3, {{"act2", "a"}, {"act3", "b"}, {"act4", "c"}});
    start(3);
    namespace layout = kel::scenelayout;
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        hover(view().action(k));
        EXPECT_TRUE(view().highlightShown());
        // Actions count from 1 and the layout from 0: action 3 is framed by actionFrame(2) with
        // its top at kFrameTop[2].
        EXPECT_EQ(view().highlightGeometry(), layout::actionFrame(k - 1));
        leave(view().action(k));
        EXPECT_TRUE(view().highlightShown());
        EXPECT_EQ(view().highlightGeometry().y(), layout::kFrameTop[k - 1]);
    }
    // The descriptor has captions but no targets, so the press cannot hide the highlight by
    // changing the scene.
    press(view().action(3), Qt::RightButton);
    EXPECT_FALSE(view().highlightShown());

    // A scene change hides it too.
    hover(view().action(2));
    descriptor(3, {{"act2", "a"}});
    // Loads the current number again without a press, which would hide the highlight by itself.
    gameView().changeScene();
    EXPECT_FALSE(view().highlightShown());
}

TEST_F(SceneTest, PointerOverTheNarrativeMovesTheFocusAway)
{
    descriptor(3, {});
    narrative(3, "Длинный текст.");
    start(3);
    // The focus is put there first and confirmed, since otherwise the last check could pass
    // without the pointer having done anything.
    view().focusNarrative();
    ASSERT_TRUE(view().narrativeFocused());

    hover(view().narrativeArea());

    EXPECT_TRUE(view().focusMovedAway());
}

TEST_F(SceneTest, TransparencyFollowsTheDescriptorAndResets)
{
    descriptor(3, {{"transp_pc", "1"}, {"act2", "a"}, {"2", "4"}});
    picture(3);
    // The trailing space makes the value differ from "1", so scene 4 is not transparent; this also
    // shows that the setting of scene 3 does not carry over.
    descriptor(4, {{"transp_pc", "1 "}});
    picture(4);
    start(3);
    EXPECT_TRUE(view().pictureTransparent());
    click(view().action(2));
    EXPECT_FALSE(view().pictureTransparent());
}
