// The end of the program: the one routine every way out of the game runs.
#include "app/Game.h"

#include "audio/Player.h"
#include "game/Session.h"
#include "game/GameFiles.h"
#include "platform/Errors.h"

#include <QDir>
#include <QProcess>
#include <QThread>

namespace kel {

void Game::quit()
{
    guarded([&] { end(false); });
}

void Game::restart()
{
    guarded([&] { end(true); });
}

void Game::setRestartHook(RestartHook hook) { m_restartHook = std::move(hook); }

void Game::end(bool restart)
{
    player->Stop();
    player->Close();
    player->Release();
    session->removeStagedFiles();
    if (restart) {
        const QString program = QDir::current().absoluteFilePath(QString::fromLatin1(kProgramFile));
        if (m_restartHook)
            m_restartHook(program, {QStringLiteral("run_from_game")});
        else {
            QProcess::startDetached(program, {QStringLiteral("run_from_game")});
            QThread::msleep(2000);
        }
    }
    endProcess();
}

} // namespace kel
