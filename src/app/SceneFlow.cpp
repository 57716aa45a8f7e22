// The owner's part around the scene window: what its clicks lead to, the
// scene changes and the fatal routes of a scene that cannot be read.
#include "app/Game.h"

#include "audio/Player.h"
#include "game/GameFiles.h"
#include "game/Session.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "scene/InventoryWindow.h"
#include "scene/SceneWindow.h"
#include "shell/HelpWindow.h"
#include "shell/MenuWindow.h"
#include "shell/MessageWindow.h"

#include <QTimer>

namespace kel {

namespace {
// "x" with the program file present: the please-wait panel stands this long
// before the restart.
constexpr int kRestartDelayMs = 1000;
} // namespace

void Game::connectSceneWindows()
{
    SceneWindow* w = sceneWindow;
    QObject::connect(w, &SceneWindow::actionChosen, w, [this](int k) {
        guarded([&] {
            if (session->takeAction(k))
                changeScene();
        });
    });
    QObject::connect(w, &SceneWindow::inventoryAsked, inventory, [this] { inventory->exec(); });
    QObject::connect(w, &SceneWindow::saveAsked, w, [this] { guarded([&] { saveGame(); }); });
    QObject::connect(w, &SceneWindow::backToMenuAsked, w, [this] { guarded([&] { leaveScene(); }); });
    QObject::connect(w, &SceneWindow::creditsAsked, w, [this] { guarded([&] { endWithCredits(); }); });

    QObject::connect(inventory, &InventoryWindow::itemChosen, inventory, [this](int k) { guarded([&] { useItem(k); }); });
    // The inventory shows what the session holds, already (a saved game may have
    // been loaded before it was made) and from now on.
    inventory->showHeldItems();
    QObject::connect(session.get(), &Session::itemsChanged, inventory, [this] { inventory->showHeldItems(); });
}

bool Game::changeScene()
{
    // The whole load runs before the window paints again; a failure inside it
    // (a picture that cannot be read) ends the load, not the change.
    Session::Opening opening = Session::Opening::Opened;
    guarded([&] { opening = sceneWindow->showScene(); });
    switch (opening) {
    case Session::Opening::Missing:
        fileNotExists();
        return false;
    case Session::Opening::Invalid:
        invalidFile();
        return false;
    case Session::Opening::Opened:
        break;
    }
    sceneWindow->show();
    return true;
}

void Game::useItem(int k)
{
    // The scene's accepted item moves the story on, any other is refused.
    if (session->useItem(k) == Session::UseOutcome::Refused) {
        inventory->showRefusal(k);
        return;
    }
    if (changeScene())
        inventory->closeInventory();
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
    // The scene window goes before the box; the lines fill the box from its
    // first; the player stops, the box is shown, the program ends.
    makeMenu();
    if (sceneWindow && sceneWindow->isVisible())
        sceneWindow->hide();
    for (int i = 0; i < lines.size(); ++i)
        messageBox->setNotice(i + 1, lines[i]);
    player->Stop();
    messageBox->showModal();
    quit();
}

void Game::saveGame()
{
    if (session->save() == Session::SaveOutcome::Refused) {
        messageBox->setNotice(2, QString(43, QLatin1Char(' ')) + QStringLiteral("В данный момент нельзя сохранить игру."));
        messageBox->showModal();
        return;
    }
    messageBox->setNotice(2, QString(62, QLatin1Char(' ')) + QStringLiteral("Игра успешно сохранена."));
    messageBox->showModal();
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
    help->showCredits();
    quit();
}

} // namespace kel
