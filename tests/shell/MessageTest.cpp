// The three-line message box.
#include "SceneFixture.h"

#include "app/Game.h"
#include "game/Items.h"
#include "game/Session.h"

#include "present/Controls.h"
#include "shell/MessageWindow.h"
#include "WindowViews.h"

#include <QGuiApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QScreen>
#include <algorithm>

using namespace scenetest;

TEST_F(SceneTest, MessageLinesAreEmptiedByOkOnlyAndKeepTheirLeadingSpaces)
{
    EXPECT_EQ(messageView().lines(), (QStringList{QString(), QString(), QString()}));

    const QString spaced = QString(43, QLatin1Char(' ')) + QStringLiteral("Текст");
    messageWindow()->setNotice(1, QStringLiteral("первая"));
    messageWindow()->setNotice(2, spaced);
    EXPECT_EQ(messageView().line(2), spaced);
    EXPECT_EQ(messageView().lineGeometry(2).topLeft(), QPoint(54, 56));
    EXPECT_EQ(messageView().lineGeometry(2).height(), 16);
    EXPECT_FALSE(messageView().lineWraps(2));

    // The window manager's close ends the showing and keeps the lines; keys
    // other than Enter, Space and Escape (tested with the other keys) do nothing.
    bool openAfterKeys = false;
    modals.then(messageWindow(), [&](QDialog* dlg) {
        for (int key : {int(Qt::Key_Tab), int(Qt::Key_A), int(Qt::Key_1)}) {
            QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
            QCoreApplication::sendEvent(dlg, &e);
        }
        openAfterKeys = dlg->isVisible();
        dlg->close();
    });
    messageWindow()->showModal();
    EXPECT_TRUE(openAfterKeys);
    EXPECT_FALSE(messageWindow()->isVisible());
    EXPECT_EQ(messageView().line(1), QStringLiteral("первая"));

    // The next caller writes one line; the other still shows the old one until "Ok".
    messageWindow()->setNotice(2, QStringLiteral("вторая"));
    messageWindow()->showModal();
    ASSERT_EQ(modals.messages.size(), 2u);
    EXPECT_EQ(modals.messages[1], (QStringList{QStringLiteral("первая"), QStringLiteral("вторая"), QString()}));
    EXPECT_EQ(messageView().lines(), (QStringList{QString(), QString(), QString()}));
}

TEST_F(SceneTest, MessageBoxIsCentredAtItsFirstShowingAndThenKeepsItsPlace)
{
    QPoint first, second;
    modals.then(messageWindow(), [&](QDialog* dlg) {
        first = dlg->pos();
        // The move comes before the click on "Ok", so the second showing can tell a kept place
        // from a new centring.
        dlg->move(17, 23);
        click(messageView().okLabel());
    });
    modals.then(messageWindow(), [&](QDialog*) {
        second = messageWindow()->pos();
        click(messageView().okLabel());
    });
    messageWindow()->showModal();
    messageWindow()->showModal();

    // On a 1920 x 1080 screen the expected corner is (539, 444); on one 800 wide, (800 - 842) / 2
    // is -21 and becomes 0.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Never placed off the screen's top-left, however small the screen.
    EXPECT_EQ(first, QPoint(std::max(0, (screen.width() - 842) / 2), std::max(0, (screen.height() - 191) / 2)));
    EXPECT_EQ(second, QPoint(17, 23));
    EXPECT_EQ(messageWindow()->size(), QSize(842, 191));
}
