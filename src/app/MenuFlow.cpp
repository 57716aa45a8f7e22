// The owner's part around the menu: what its entries lead to, the intro and the
// hand-over to the scene window.
#include "app/Game.h"
#include "app/Handle.h"

#include "audio/Player.h"
#include "game/GameFiles.h"
#include "game/Scene.h"
#include "game/Session.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "scene/SceneWindow.h"
#include "shell/HelpWindow.h"
#include "shell/MenuWindow.h"
#include "shell/MessageWindow.h"

namespace kel {

void Game::connectMenu()
{
    MenuWindow* m = m_menu;
    handle(m, &MenuWindow::newGameAsked, [this] { newGame(); });
    handle(m, &MenuWindow::introSkipped, [this] { skipIntro(); });
    handle(m, &MenuWindow::loadAsked, [this] { loadSavedGame(); });
    handle(m, &MenuWindow::soundSwitchAsked, [this] { switchSound(); });
    handle(m, &MenuWindow::helpAsked, [this] { showHelp(); });
    handle(m, &MenuWindow::exitAsked, [this] { quit(); });
}

void Game::newGame()
{
    m_player->stop();
    if (m_session->soundOn() && files::fileExists(gamefiles::kIntroMusic))
        playTrack(gamefiles::kIntroMusic);
    m_menu->showIntro();
}

void Game::skipIntro()
{
    m_session->setScene(kFirstScene);
    startScene();
}

void Game::loadSavedGame()
{
    if (m_session->loadSavedGame() == Session::LoadOutcome::NoSavedGame) {
        m_messageBox->setNotice(1, QStringLiteral("У Вас на данный момент нет сохранённой игры. Чтобы сохранить игру, в "
                                                "процессе игры нужно"));
        m_messageBox->setNotice(2, QStringLiteral("нажать \"сохранить\" в верхней правой части окна."));
        m_messageBox->showModal();
        return;
    }
    startScene();
}

void Game::switchSound()
{
    const bool on = !m_session->soundOn();
    m_menu->showSoundSetting(on);
    // The open track (normally the menu music) goes on from where it stopped.
    if (on)
        m_player->play();
    else
        m_player->stop();
    m_session->setSound(on);
}

void Game::showHelp()
{
    m_player->stop();
    makeSceneWindows();
    m_help->showHelp();
    // Back from the credits: the menu music again from its beginning.
    if (m_session->soundOn() && files::fileExists(gamefiles::kMainMusic))
        playTrack(gamefiles::kMainMusic);
}

void Game::startScene()
{
    makeSceneWindows();
    m_menu->stopIntro();
    m_sceneWindow->move(m_menu->pos());
    if (changeScene())
        m_menu->hide();
}

} // namespace kel
