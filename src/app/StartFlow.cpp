// The owner's start-up: the menu music from the splash's making on, the
// splash's time up (the settings, the checks of the game folder) and the menu
// coming up in its place.
#include "app/Game.h"

#include "audio/Player.h"
#include "game/GameFiles.h"
#include "game/Session.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "shell/HelpWindow.h"
#include "shell/MenuWindow.h"
#include "shell/MessageWindow.h"
#include "shell/SplashWindow.h"

namespace kel {

void Game::startMenuMusic()
{
    // The settings are not read yet: the music plays whatever they will say.
    guarded([&] {
        if (m_session->stageMenuMusic())
            playTrack(gamefiles::kMainMusic);
    });
}

void Game::handOver()
{
    makeMenu();
    bool found = false;
    try {
        found = m_session->loadSettings();
    } catch (const Error& e) {
        // A settings file that is there but cannot be read: say why, then
        // end the program rather than stay on the splash for ever.
        showErrorBox(e.message());
        quit();
        return;
    }
    if (!found) {
        m_messageBox->setNotice(1, QStringLiteral("Программа не может найти файл \"%1\" и поэтому будет закрыта.")
                                     .arg(QString::fromLatin1(gamefiles::kConfig)));
        m_splash->hide();
        m_player->stop();
        m_messageBox->showModal();
        quit();
        return;
    }

    if (!m_session->soundOn()) {
        m_menu->showSoundSetting(false);
        m_player->stop();
    }
    m_session->stageCreditsMusic();
    if (!m_session->stageIntroMusic()) {
        endForMissingFiles();
        return;
    }
    showLinksIfAsked();
    if (!files::fileExists(kProgramFile)) {
        m_messageBox->setNotice(1, QStringLiteral("           Переименуйте файл программы в \"%1\" и запустите снова.")
                                     .arg(QString::fromLatin1(kProgramFile)));
        m_player->stop();
        m_messageBox->showModal();
        quit();
        return;
    }
    showMenu();
}

void Game::showMenu()
{
    // The save slot is read before the menu comes up; without it the menu never
    // does, and the splash stands behind the fatal route's box. A slot that is
    // there but cannot be read says so in the error box, and the menu comes up.
    bool slotThere = true;
    guarded([&] { slotThere = m_session->loadSaveSlot(); });
    if (!slotThere) {
        endForMissingFiles();
        return;
    }
    m_menu->show();
    m_splash->hide();
}

} // namespace kel
