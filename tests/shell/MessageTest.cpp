// The three-line message box.
#include "SceneFixture.h"

#include "app/Game.h"
#include "game/Items.h"
#include "game/Session.h"

#include "present/Controls.h"
#include "shell/Message.h"

#include <QGuiApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QScreen>
#include <algorithm>

using namespace scenetest;

TEST_F(SceneTest, MessageLinesAreEmptiedByOkOnlyAndKeepTheirLeadingSpaces)
{
    EXPECT_TRUE(game().frmMessage->Msg1->text().isEmpty());
    EXPECT_TRUE(game().frmMessage->Msg2->text().isEmpty());
    EXPECT_TRUE(game().frmMessage->Msg3->text().isEmpty());

    const QString spaced = QString(43, QLatin1Char(' ')) + QStringLiteral("Текст");
    TfrmMessage::setLine(game().frmMessage->Msg1, QStringLiteral("первая"));
    TfrmMessage::setLine(game().frmMessage->Msg2, spaced);
    EXPECT_EQ(game().frmMessage->Msg2->text(), spaced);
    EXPECT_EQ(game().frmMessage->Msg2->geometry().topLeft(), QPoint(54, 56));
    EXPECT_EQ(game().frmMessage->Msg2->height(), 16);
    EXPECT_FALSE(game().frmMessage->Msg2->wordWrap());

    // The window manager's close ends the showing and keeps the lines; keys do nothing.
    bool openAfterKeys = false;
    modals.then(game().frmMessage, [&](QDialog* dlg) {
        for (int key : {int(Qt::Key_Escape), int(Qt::Key_Return), int(Qt::Key_Space)}) {
            QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
            QCoreApplication::sendEvent(dlg, &e);
        }
        openAfterKeys = dlg->isVisible();
        dlg->close();
    });
    game().frmMessage->showModal();
    EXPECT_TRUE(openAfterKeys);
    EXPECT_FALSE(game().frmMessage->isVisible());
    EXPECT_EQ(game().frmMessage->Msg1->text(), QStringLiteral("первая"));

    // The next caller writes one line; the other still shows the old one until "Ok".
    TfrmMessage::setLine(game().frmMessage->Msg2, QStringLiteral("вторая"));
    game().frmMessage->showModal();
    ASSERT_EQ(modals.messages.size(), 2u);
    EXPECT_EQ(modals.messages[1], (QStringList{QStringLiteral("первая"), QStringLiteral("вторая"), QString()}));
    EXPECT_TRUE(game().frmMessage->Msg1->text().isEmpty());
    EXPECT_TRUE(game().frmMessage->Msg2->text().isEmpty());
    EXPECT_TRUE(game().frmMessage->Msg3->text().isEmpty());
}

TEST_F(SceneTest, MessageBoxIsCentredAtItsFirstShowingAndThenKeepsItsPlace)
{
    QPoint first, second;
    modals.then(game().frmMessage, [&](QDialog* dlg) {
        first = dlg->pos();
        dlg->move(17, 23);
        click(game().frmMessage->lbOk);
    });
    modals.then(game().frmMessage, [&](QDialog*) {
        second = game().frmMessage->pos();
        click(game().frmMessage->lbOk);
    });
    game().frmMessage->showModal();
    game().frmMessage->showModal();

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Never placed off the screen's top-left, however small the screen.
    EXPECT_EQ(first, QPoint(std::max(0, (screen.width() - 842) / 2), std::max(0, (screen.height() - 191) / 2)));
    EXPECT_EQ(second, QPoint(17, 23));
    EXPECT_EQ(game().frmMessage->size(), QSize(842, 191));
}
