// The inventory: holding, naming, refusing and using the five items.
#include "SceneFixture.h"

#include "app/Game.h"
#include "game/Items.h"
#include "game/Session.h"

#include "present/KeyedImage.h"
#include "scene/InventoryWindow.h"
#include "SceneWindowView.h"
#include "WindowViews.h"
#include "shell/MenuWindow.h"

#include <QCoreApplication>
#include <QKeyEvent>

using namespace scenetest;
using kel::test::errorBoxes;
using kel::test::processEnds;

namespace {

// The hint line's resting text. The tests compare against it to see that the line was reset, so it
// has to match the window's own wording exactly.
const QString kHint = QStringLiteral("Чтобы использовать предмет, нужно нажать на него");

} // namespace

TEST_F(SceneTest, AcceptedItemIsSpentMovesTheStoryAndClosesTheInventory)
{
    // "usit" holds the number of the item the scene accepts and "1" the scene it leads to: using
    // item 3 here moves scene 20 to 21.
    descriptor(20, {{"usit", "3"}, {"1", "21"}});
    descriptor(21, {{"act2", "Вниз"}});
    start(20);
    session().grant(1);
    session().grant(3);

    // Queued before the click on action 1, because that click opens the inventory modally and the
    // callback has to act while it is open.
    modals.then(inventoryWindow(), [](QDialog*) { click(inventoryView().item(3)); });
    click(view().action(1));

    EXPECT_FALSE(inventoryWindow()->isVisible());
    EXPECT_EQ(session().sceneNumber(), 21);
    EXPECT_TRUE(view().actionShown(2));
    EXPECT_FALSE(session().held(3));
    EXPECT_TRUE(session().held(1));
    EXPECT_EQ(inventoryView().hint(), kHint);
    EXPECT_TRUE(inventoryView().itemName().isEmpty());

    // Reopened, it shows the remaining item only.
    bool shown[6] = {};
    // The items are read inside the callback, while the window is open, and Cancel then closes it
    // so that the outer click can return.
    modals.then(inventoryWindow(), [&](QDialog*) {
        for (int k = 1; k <= 5; ++k)
            shown[k] = inventoryView().itemShown(k);
        click(inventoryView().cancel());
    });
    click(view().action(1));
    EXPECT_TRUE(shown[1]);
    EXPECT_FALSE(shown[2] || shown[3] || shown[4] || shown[5]);
    EXPECT_EQ(modals.showings(inventoryWindow()), 2);
    EXPECT_TRUE(errorBoxes().isEmpty());
}

TEST_F(SceneTest, OtherItemsAreRefusedAndNamedAndTheBackgroundBringsTheHintBack)
{
    // The trailing space matters: "2 " does not match item 2, so the loop sees all five items
    // refused. A plain "2" would have item 2 accepted and spent.
    descriptor(20, {{"usit", "2 "}, {"1", "21"}});
    start(20);
    for (int k = 1; k <= kel::kItemCount; ++k) {
        SCOPED_TRACE(k);
        session().grant(k);
        hover(inventoryView().item(k));
        EXPECT_EQ(inventoryView().itemName(), kel::itemName(k));
        click(inventoryView().item(k));
        EXPECT_EQ(inventoryView().hint(), kel::itemRefusal(k));
        EXPECT_TRUE(session().held(k));
        hover(inventoryView().background());
        EXPECT_EQ(inventoryView().hint(), kHint);
        EXPECT_TRUE(inventoryView().itemName().isEmpty());
    }
    EXPECT_EQ(session().sceneNumber(), 20);
}

TEST_F(SceneTest, BackgroundSaysWhenNothingIsHeld)
{
    descriptor(20, {});
    start(20);
    hover(inventoryView().background());
    EXPECT_EQ(inventoryView().itemName(), QStringLiteral("У Вас пока нет ни одного предмета"));
    // One held item is enough: the same hover now empties the name line instead of filling it.
    session().grant(5);
    hover(inventoryView().background());
    EXPECT_TRUE(inventoryView().itemName().isEmpty());
}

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
        // The list is compared whole below, so a box left from the previous case would fail this
        // one.
        errorBoxes().clear();
        KeyValues kv = {{"usit", "2"}, {"act2", "a"}};
        // Without the key the target reads as empty text, which is why the second case's box
        // quotes ''.
        if (c.target)
            kv.push_back({"1", c.target});
        descriptor(20, kv);
        sceneWindow()->hide();
        start(20);
        session().grant(2);

        bool openAfterUse = false;
        modals.then(inventoryWindow(), [&](QDialog*) {
            click(inventoryView().item(2));
            // Read before Cancel is clicked, as afterwards the window would be closed either way.
            openAfterUse = inventoryWindow()->isVisible();
            click(inventoryView().cancel());
        });
        click(view().action(1));

        EXPECT_TRUE(openAfterUse);
        EXPECT_EQ(errorBoxes(), QStringList{QString::fromUtf8(c.box)});
        // The item is lost although its target cannot be read and the scene stays 20.
        EXPECT_FALSE(session().held(2));
        EXPECT_EQ(session().sceneNumber(), 20);
        EXPECT_TRUE(view().actionShown(2));
    }
}

TEST_F(SceneTest, UseThatEndsTheProgramLeavesTheInventoryAsItWas)
{
    // Item 1 is accepted, but no descriptor is written for scene 99, so the move ends in the
    // missing-files message and the program's end.
    descriptor(20, {{"usit", "1"}, {"1", "99"}});
    start(20);
    session().grant(1);

    bool openAfterUse = false;
    modals.then(inventoryWindow(), [&](QDialog* dlg) {
        click(inventoryView().item(1));
        openAfterUse = inventoryWindow()->isVisible();
        dlg->done(0); // the real program has ended by now
    });
    click(view().action(1));

    EXPECT_TRUE(openAfterUse);
    ASSERT_EQ(modals.messages.size(), 1u);
    EXPECT_EQ(modals.messages[0][0],
              QStringLiteral("Программа не может найти необходимые для работы файлы и поэтому будет закрыта."));
    // The end of the program is counted here, not carried out, so the test can go on and check it.
    EXPECT_EQ(processEnds(), 1);
}

TEST_F(SceneTest, CancelFrameHidesOnLeaveAndPressAndOnlyCancelCloses)
{
    descriptor(20, {});
    start(20);

    // Each flag starts as the opposite of what is expected, so a callback that never ran fails the
    // test.
    bool afterHover = false, afterLeave = true, afterPress = true, openAfterKeys = false;
    modals.then(inventoryWindow(), [&](QDialog* dlg) {
        // Both lines changed, as a refusal and the background leave them.
        hover(inventoryView().background());
        // Has to follow the background hover, which would put the resting hint back. Together they
        // leave both lines changed for Cancel to reset.
        inventoryWindow()->showRefusal(3);
        EXPECT_NE(inventoryView().hint(), kHint);
        EXPECT_FALSE(inventoryView().itemName().isEmpty());
        hover(inventoryView().cancel());
        afterHover = inventoryView().cancelFrameShown();
        leave(inventoryView().cancel());
        afterLeave = inventoryView().cancelFrameShown();
        // The leave took the frame away, so it is brought back for the press to have something to
        // hide.
        hover(inventoryView().cancel());
        press(inventoryView().cancel());
        afterPress = inventoryView().cancelFrameShown();
        // Enter, Space and the window manager's close leave it open (Escape is
        // "Отмена", tested with the other keys).
        for (int key : {int(Qt::Key_Return), int(Qt::Key_Space)}) {
            QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
            QCoreApplication::sendEvent(dlg, &e);
        }
        dlg->close();
        dlg->reject();
        openAfterKeys = dlg->isVisible();
        // Shows the frame once more, so the check after closing proves that closing hides it.
        hover(inventoryView().cancel());
        release(inventoryView().cancel());
    });
    click(view().action(1));

    EXPECT_TRUE(afterHover);
    EXPECT_FALSE(afterLeave);
    EXPECT_FALSE(afterPress);
    EXPECT_TRUE(openAfterKeys);
    EXPECT_FALSE(inventoryWindow()->isVisible());
    EXPECT_FALSE(inventoryView().cancelFrameShown());
    EXPECT_EQ(inventoryView().hint(), kHint);
    EXPECT_TRUE(inventoryView().itemName().isEmpty());
}
