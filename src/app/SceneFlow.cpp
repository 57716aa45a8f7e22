// The owner's part around the scene window: what its clicks lead to, the
// scene changes and the fatal routes of a scene that cannot be read.
#include "app/Game.h"

#include "audio/Player.h"
#include "game/GameFiles.h"
#include "game/Session.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "scene/Items.h"
#include "scene/SceneWindow.h"
#include "shell/Help.h"
#include "shell/Menu.h"
#include "shell/Message.h"

#include <QTimer>

namespace kel {

namespace {
// "x" with the program file present: the please-wait panel stands this long
// before the restart.
constexpr int kRestartDelayMs = 1000;
} // namespace

void Game::connectSceneWindow()
{
    SceneWindow* w = sceneWindow;
    QObject::connect(w, &SceneWindow::actionChosen, w, [this](int k) {
        if (session->takeAction(k))
            changeScene();
    });
    QObject::connect(w, &SceneWindow::inventoryAsked, frmItems, [this] { frmItems->exec(); });
    QObject::connect(w, &SceneWindow::saveAsked, w, [this] { saveGame(); });
    QObject::connect(w, &SceneWindow::backToMenuAsked, w, [this] { leaveScene(); });
    QObject::connect(w, &SceneWindow::creditsAsked, w, [this] { endWithCredits(); });
}

void Game::startScene()
{
    makeSceneWindows();
    sceneWindow->move(frmMenu->pos());
    changeScene();
}

void Game::changeScene()
{
    // The whole load runs before the window paints again; a failure inside it
    // (a picture that cannot be read) ends the load, not the change.
    guarded([&] {
        switch (sceneWindow->showScene()) {
        case Session::Opening::Missing:
            fileNotExists();
            break;
        case Session::Opening::Invalid:
            invalidFile();
            break;
        case Session::Opening::Opened:
            break;
        }
    });
    if (!processEnded())
        sceneWindow->show();
}

void Game::fileNotExists()
{
    fatalRoute({QStringLiteral("Программа не может найти необходимые для работы файлы и поэтому будет закрыта.")});
}

void Game::invalidFile()
{
    fatalRoute({QStringLiteral("Программа некорректно работает и будет закрыта. Была нарушена целостность файлов"),
                QStringLiteral("программы или изменены их имена. Переустановите программу.")});
}

void Game::fatalRoute(const QStringList& lines)
{
    // The scene window goes before the box; the lines fill the box from its first.
    makeMenu();
    guarded([&] {
        if (sceneWindow && sceneWindow->isVisible())
            sceneWindow->hide();
        for (int i = 0; i < lines.size(); ++i)
            frmMessage->setNotice(i + 1, lines[i]);
        fatalEnd();
    });
}

void Game::fatalEnd()
{
    // The end of both fatal routes, once their lines are written: the player
    // stops, the box is shown, the program ends.
    player->Stop();
    frmMessage->showModal();
    if (processEnded())
        return;
    quit();
}

void Game::saveGame()
{
    if (session->save() == Session::SaveOutcome::Refused) {
        frmMessage->setNotice(2, QString(43, QLatin1Char(' ')) + QStringLiteral("В данный момент нельзя сохранить игру."));
        frmMessage->showModal();
        return;
    }
    frmMessage->setNotice(2, QString(62, QLatin1Char(' ')) + QStringLiteral("Игра успешно сохранена."));
    frmMessage->showModal();
}

void Game::leaveScene()
{
    // With the program file there the game starts again at its menu once the
    // please-wait panel has stood a moment; without it the game simply ends.
    if (!files::fileExists(kProgramFile)) {
        quit();
        return;
    }
    sceneWindow->showPleaseWait();
    player->Stop();
    QTimer::singleShot(kRestartDelayMs, sceneWindow, [this] {
        restart();
    });
}

void Game::endWithCredits()
{
    player->Stop();
    sceneWindow->hide();
    frmHelp->showCredits();
    if (processEnded())
        return;
    quit();
}

} // namespace kel
