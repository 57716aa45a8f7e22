// The inventory: holding, naming, refusing and using the five items.
#include "SceneFixture.h"

#include "app/Game.h"
#include "game/Items.h"
#include "game/Session.h"

#include "present/KeyedImage.h"
#include "scene/Items.h"
#include "SceneWindowView.h"
#include "shell/Menu.h"

#include <QCoreApplication>
#include <QKeyEvent>

using namespace scenetest;
using kel::test::errorBoxes;
using kel::test::processEnds;

namespace {

// Both text lines are checked against their resting state: this hint on Label2 and nothing on
// lbItem.
const QString kHint = QStringLiteral("Чтобы использовать предмет, нужно нажать на него");

} // namespace

// Using the accepted item has to change the session and the window together, and a second opening
// then shows what is left.
TEST_F(SceneTest, AcceptedItemIsSpentMovesTheStoryAndClosesTheInventory)
{
    // "usit" holds the number of the item that works here and "1" the scene to go to: item 3, then
    // scene 21.
    descriptor(20, {{"usit", "3"}, {"1", "21"}});
    descriptor(21, {{"act2", "Вниз"}});
    start(20);
    session().grant(1);
    // Item 1 is the control: it must still be held when item 3 has been spent.
    session().grant(3);

    // Registered ahead of the click that opens the dialog, since that click does not return while
    // the dialog is open.
    modals.then(game().frmItems, [](QDialog*) { click(game().frmItems->Item[3]); });
    click(view().action(1));

    EXPECT_FALSE(game().frmItems->isVisible());
    EXPECT_EQ(session().scene(), 21);
    // "act2" is set for scene 21 alone, so this action can be visible only if the new descriptor
    // was applied.
    EXPECT_TRUE(view().actionShown(2));
    EXPECT_FALSE(session().held(3));
    EXPECT_TRUE(session().held(1));
    EXPECT_EQ(game().frmItems->Label2->text(), kHint);
    EXPECT_TRUE(game().frmItems->lbItem->text().isEmpty());

    // Reopened, it shows the remaining item only.
    bool shown[6] = {};
    modals.then(game().frmItems, [&](QDialog*) {
        // Read while the dialog is open: a child of a hidden window reports isVisible() as false
        // whatever its own state. Slot 0 is unused, as items count from 1.
        for (int k = 1; k <= 5; ++k)
            shown[k] = game().frmItems->Item[k]->isVisible();
        click(game().frmItems->lbClose);
    });
    click(view().action(1));
    EXPECT_TRUE(shown[1]);
    EXPECT_FALSE(shown[2] || shown[3] || shown[4] || shown[5]);
    // One showing for each of the two clicks on action 1.
    EXPECT_EQ(modals.showings(game().frmItems), 2);
    EXPECT_TRUE(errorBoxes().isEmpty());
}

TEST_F(SceneTest, OtherItemsAreRefusedAndNamedAndTheBackgroundBringsTheHintBack)
{
    // The value is compared with its trailing blank, so "2 " accepts nothing and item 2 is refused
    // like the others.
    descriptor(20, {{"usit", "2 "}, {"1", "21"}});
    start(20);
    for (int k = 1; k <= kel::kItemCount; ++k) {
        SCOPED_TRACE(k);
        // Nothing is taken back between passes, so pass k runs with items 1 to k held.
        session().grant(k);
        hover(game().frmItems->Item[k]);
        EXPECT_EQ(game().frmItems->lbItem->text(), kel::itemName(k));
        click(game().frmItems->Item[k]);
        EXPECT_EQ(game().frmItems->Label2->text(), kel::itemRefusal(k));
        EXPECT_TRUE(session().held(k));
        hover(game().frmItems->ImFon);
        EXPECT_EQ(game().frmItems->Label2->text(), kHint);
        EXPECT_TRUE(game().frmItems->lbItem->text().isEmpty());
    }
    EXPECT_EQ(session().scene(), 20);
}

// Holding nothing is reported on lbItem when the background is hovered. After the grant the same
// hover leaves that line empty.
TEST_F(SceneTest, BackgroundSaysWhenNothingIsHeld)
{
    descriptor(20, {});
    start(20);
    hover(game().frmItems->ImFon);
    EXPECT_EQ(game().frmItems->lbItem->text(), QStringLiteral("У Вас пока нет ни одного предмета"));
    session().grant(5);
    hover(game().frmItems->ImFon);
    EXPECT_TRUE(game().frmItems->lbItem->text().isEmpty());
}

// A bad target costs the player the item but moves nothing: the error is shown, scene 20 keeps its
// actions and the dialog remains.
TEST_F(SceneTest, ItemWhoseTargetIsNotANumberIsSpentAndTheInventoryStays)
{
    struct Case {
        const char* target; // nullptr: no key "1"
        const char* box;
    };
    const Case cases[] = {
        {"next", "'next' is not a valid integer value."},
        {nullptr, "'' is not a valid integer value."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        // Messages from the first case would otherwise be counted in the second.
        errorBoxes().clear();
        KeyValues kv = {{"usit", "2"}, {"act2", "a"}};
        // A null target means no key at all, which the expected message shows to be read as an
        // empty string.
        if (c.target)
            kv.push_back({"1", c.target});
        descriptor(20, kv);
        game().sceneWindow->hide();
        start(20);
        // The previous pass spent the item, so each pass needs its own grant.
        session().grant(2);

        bool openAfterUse = false;
        modals.then(game().frmItems, [&](QDialog*) {
            click(game().frmItems->Item[2]);
            // Taken between the use and the close, the one moment at which it tells whether the
            // use itself shut the dialog.
            openAfterUse = game().frmItems->isVisible();
            click(game().frmItems->lbClose);
        });
        click(view().action(1));

        EXPECT_TRUE(openAfterUse);
        EXPECT_EQ(errorBoxes(), QStringList{QString::fromUtf8(c.box)});
        EXPECT_FALSE(session().held(2));
        EXPECT_EQ(session().scene(), 20);
        EXPECT_TRUE(view().actionShown(2));
    }
}

TEST_F(SceneTest, UseThatEndsTheProgramLeavesTheInventoryAsItWas)
{
    // Scene 99 gets no descriptor in this test, and that is what makes the use end the program.
    descriptor(20, {{"usit", "1"}, {"1", "99"}});
    start(20);
    session().grant(1);

    bool openAfterUse = false;
    // processEnds() just counts, so control comes back here with the dialog still running; done()
    // ends it so that the outer click can return.
    modals.then(game().frmItems, [&](QDialog* dlg) {
        click(game().frmItems->Item[1]);
        openAfterUse = game().frmItems->isVisible();
        dlg->done(0); // the real program has ended by now
    });
    click(view().action(1));

    EXPECT_TRUE(openAfterUse);
    // An assertion, because the next check indexes the first message.
    ASSERT_EQ(modals.messages.size(), 1u);
    EXPECT_EQ(modals.messages[0][0],
              QStringLiteral("Программа не может найти необходимые для работы файлы и поэтому будет закрыта."));
    EXPECT_EQ(processEnds(), 1);
}

TEST_F(SceneTest, CancelFrameHidesOnLeaveAndPressAndOnlyCancelCloses)
{
    descriptor(20, {});
    start(20);

    // The starting values are all wrong answers, which a handler that is never called would leave
    // in place.
    bool afterHover = false, afterLeave = true, afterPress = true, openAfterKeys = false;
    modals.then(game().frmItems, [&](QDialog* dlg) {
        // Any text other than the resting one will do; the checks after closing then show that
        // both lines were reset.
        game().frmItems->Label2->setText(QStringLiteral("что-то"));
        game().frmItems->lbItem->setText(QStringLiteral("что-то"));
        hover(game().frmItems->lbClose);
        afterHover = game().frmItems->Bevel->isVisible();
        leave(game().frmItems->lbClose);
        afterLeave = game().frmItems->Bevel->isVisible();
        // Shown again so that the press, not the earlier leave, is what hides it.
        hover(game().frmItems->lbClose);
        press(game().frmItems->lbClose);
        afterPress = game().frmItems->Bevel->isVisible();
        // Escape, Enter and the window manager's close leave it open.
        for (int key : {int(Qt::Key_Escape), int(Qt::Key_Return)}) {
            // Sent straight to the dialog, so the result does not depend on which widget has the
            // focus.
            QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
            QCoreApplication::sendEvent(dlg, &e);
        }
        // Both calls must be ignored; the release on lbClose further down is the way out.
        dlg->close();
        dlg->reject();
        openAfterKeys = dlg->isVisible();
        hover(game().frmItems->lbClose);
        release(game().frmItems->lbClose);
    });
    click(view().action(1));

    EXPECT_TRUE(afterHover);
    EXPECT_FALSE(afterLeave);
    EXPECT_FALSE(afterPress);
    EXPECT_TRUE(openAfterKeys);
    EXPECT_FALSE(game().frmItems->isVisible());
    // isHidden() looks at the widget's own state. isVisible() would be false here just because the
    // dialog is closed.
    EXPECT_TRUE(game().frmItems->Bevel->isHidden());
    EXPECT_EQ(game().frmItems->Label2->text(), kHint);
    EXPECT_TRUE(game().frmItems->lbItem->text().isEmpty());
}
