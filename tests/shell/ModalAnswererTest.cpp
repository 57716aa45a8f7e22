// The shell tests' modal answerer: every showing of a dialog gets its step, also
// when nothing runs between two showings and when a new dialog takes the address
// of one already destroyed (the game's windows are made again for each pass of a
// test, and the allocator often hands out the same block).
#include "ShellFixture.h"

#include <QDialog>
#include <QTimer>
#include <cstddef>
#include <new>

using namespace kel::test;

namespace {

// Shows the dialog modally. Should the answerer miss the showing, the dialog is
// closed with -1 after a while, so the test fails with a message instead of
// waiting in the loop for ever.
int showModally(QDialog* dlg)
{
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, dlg, [dlg] {
        ADD_FAILURE() << "the showing was not answered";
        dlg->done(-1);
    });
    guard.start(10000);
    return dlg->exec();
}

class ModalAnswererTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        writeGame();
        createWindows(); // an unexpected dialog is told apart from the message box
    }
};

} // namespace

TEST_F(ModalAnswererTest, ADialogShownAgainAtOnceIsAnsweredAgain)
{
    QDialog dlg;
    std::vector<int> answered;
    modals->queue(&dlg, [&](QDialog* d) { answered.push_back(1); d->done(1); });
    modals->queue(&dlg, [&](QDialog* d) { answered.push_back(2); d->done(2); });
    // No event is handled between the two showings, so no poll sees the dialog closed.
    const int first = showModally(&dlg);
    const int second = showModally(&dlg);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    EXPECT_EQ(answered, (std::vector<int>{1, 2}));
    EXPECT_EQ(modals->showings(&dlg), 2);
}

TEST_F(ModalAnswererTest, ANewDialogAtADestroyedOnesAddressIsAnswered)
{
    alignas(QDialog) std::byte block[sizeof(QDialog)];
    QDialog* old = new (block) QDialog;
    modals->queue(old, [](QDialog* d) { d->done(1); });
    modals->queue(old, [](QDialog* d) { d->done(9); }); // never taken: it goes with the dialog
    EXPECT_EQ(showModally(old), 1);
    old->~QDialog();

    QDialog* fresh = new (block) QDialog;
    EXPECT_EQ(modals->showings(fresh), 0);
    bool ran = false;
    modals->queue(fresh, [&](QDialog* d) { ran = true; d->done(2); });
    EXPECT_EQ(showModally(fresh), 2);
    EXPECT_TRUE(ran);
    EXPECT_EQ(modals->showings(fresh), 1);
    fresh->~QDialog();
}
