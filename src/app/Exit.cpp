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

void Game::quit() { end(false); }

void Game::restart() { end(true); }

void Game::end(bool restart)
{
    // Only a test's end returns; a second way out taken while the first one's
    // box stood then does nothing.
    if (m_ended)
        return;
    m_ended = true;
    // Each step's failure is shown in the error box; the end goes on.
    guarded([&] {
        m_player->stop();
        m_player->close();
        m_player->release();
    });
    guarded([&] { m_session->removeStagedFiles(); });
    if (restart) {
        guarded([&] {
            const QString program = QDir::current().absoluteFilePath(QString::fromLatin1(kProgramFile));
            const QStringList args{QStringLiteral("run_from_game")};
            if (m_restartHook) {
                m_restartHook(program, args);
                return;
            }
            QProcess::startDetached(program, args);
            QThread::msleep(2000);
        });
    }
    if (m_endHook) {
        m_endHook();
        return;
    }
    endProcessNow();
}

} // namespace kel
