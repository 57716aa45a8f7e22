// The owner's part around the scene window: what its clicks lead to, the
// scene changes and the fatal routes of a scene that cannot be read.
#include "app/Game.h"
#include "app/Handle.h"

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
    SceneWindow* w = m_sceneWindow;
    handle(w, &SceneWindow::actionChosen, [this](int k) {
        if (m_session->takeAction(k))
            changeScene();
    });
    handle(w, &SceneWindow::inventoryAsked, [this] { m_inventory->exec(); });
    handle(w, &SceneWindow::saveAsked, [this] { saveGame(); });
    handle(w, &SceneWindow::backToMenuAsked, [this] { leaveScene(); });
    handle(w, &SceneWindow::creditsAsked, [this] { endWithCredits(); });
    handle(m_inventory, &InventoryWindow::itemChosen, [this](int k) { useItem(k); });
    // The inventory shows what the session holds, already (a saved game may have
    // been loaded before it was made) and from now on.
    m_inventory->showHeldItems(m_session->heldItems());
    QObject::connect(m_session.get(), &Session::itemsChanged, m_inventory,
                     [this] { m_inventory->showHeldItems(m_session->heldItems()); });
}

bool Game::changeScene()
{
    // The window empties, the session opens the scene, the window shows it;
    // only once it shows does the scene's sound start and its item come; then
    // the final scene's animation and a reader's announcement. All of it runs
    // before the window paints again. A failure on the way (a descriptor or
    // picture that cannot be read) ends these steps there, not the change.
    ShownScene::Opening opening = ShownScene::Opening::Opened;
    guarded([&] {
        m_sceneWindow->clearScene();
        const ShownScene scene = m_session->openScene();
        opening = scene.opening;
        m_sceneWindow->showScene(scene);
        if (opening != ShownScene::Opening::Opened)
            return;
        // With sound off nothing is staged and whatever plays goes on.
        if (const std::string sound = m_session->stageSound(); !sound.empty()) {
            m_player->stop();
            playTrack(sound);
        }
        m_session->grantSceneItem();
        if (scene.finalScene)
            m_sceneWindow->startFinalScene();
        m_sceneWindow->announceScene();
    });
    switch (opening) {
    case ShownScene::Opening::Missing:
        endForMissingFiles();
        return false;
    case ShownScene::Opening::Invalid:
        endForDamagedFiles();
        return false;
    case ShownScene::Opening::Opened:
        break;
    }
    m_sceneWindow->show();
    return true;
}

void Game::useItem(int k)
{
    // The scene's accepted item moves the story on, any other is refused.
    if (m_session->useItem(k) == Session::UseOutcome::Refused) {
        m_inventory->showRefusal(k);
        return;
    }
    if (changeScene())
        m_inventory->closeInventory();
}

void Game::endForMissingFiles()
{
    fatalRoute({QStringLiteral("Программа не может найти необходимые для работы файлы и поэтому будет закрыта.")});
}

void Game::endForDamagedFiles()
{
    fatalRoute({QStringLiteral("Программа некорректно работает и будет закрыта. Была нарушена целостность файлов"),
                QStringLiteral("программы или изменены их имена. Переустановите программу.")});
}

void Game::fatalRoute(const QStringList& lines)
{
    // The scene window goes before the box; the lines fill the box from its
    // first; the player stops, the box is shown, the program ends.
    makeMenu();
    if (m_sceneWindow && m_sceneWindow->isVisible())
        m_sceneWindow->hide();
    for (int i = 0; i < lines.size(); ++i)
        m_messageBox->setNotice(i + 1, lines[i]);
    m_player->stop();
    m_messageBox->showModal();
    quit();
}

void Game::saveGame()
{
    if (m_session->save() == Session::SaveOutcome::Refused) {
        m_messageBox->setNotice(2, QString(43, QLatin1Char(' ')) + QStringLiteral("В данный момент нельзя сохранить игру."));
        m_messageBox->showModal();
        return;
    }
    m_messageBox->setNotice(2, QString(62, QLatin1Char(' ')) + QStringLiteral("Игра успешно сохранена."));
    m_messageBox->showModal();
}

void Game::leaveScene()
{
    // With the program file there the game starts again at its menu once the
    // please-wait panel has stood a moment; without it the game simply ends.
    if (!files::fileExists(kProgramFile)) {
        quit();
        return;
    }
    m_sceneWindow->showPleaseWait();
    m_player->stop();
    QTimer::singleShot(kRestartDelayMs, m_sceneWindow, [this] {
        restart();
    });
}

void Game::endWithCredits()
{
    m_player->stop();
    m_sceneWindow->hide();
    m_help->showCredits();
    quit();
}

void Game::playTrack(const std::string& path)
{
    // A track that does not open is reported by the player; the caller goes on.
    m_player->open(path);
    m_player->play();
}

} // namespace kel
