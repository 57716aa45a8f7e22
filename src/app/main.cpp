// Program entry: the application, the game's owner with its six windows, and
// the message loop.
#include "app/BenchMarks.h"
#include "app/EndSignals.h"
#include "app/Game.h"
#include "app/Load.h"
#include "audio/Player.h"
#include "game/GameFiles.h"
#include "platform/App.h"
#include "shell/Menu.h"

#include <QAction>
#include <QApplication>

int main(int argc, char** argv)
{
    // Before anything can start the audio library, on this thread or another.
    kel::keepAudioOutOfSignals();
    // The synthesizer loads beside the start-up, beginning with the menu music.
    kel::startAudioLoader(kel::gamefiles::kMenuMusicSource);
    QApplication app(argc, argv);
    kel::initApplication();
    kel::Game* game = nullptr;   // lives until the exit routine ends the process
    kel::installEndSignals(&app, [&game]() -> QAction* { return game ? game->frmMenu->AppTerm : nullptr; });
    QStringList args = QApplication::arguments();
    if (!args.isEmpty())
        args.removeFirst();
    game = new kel::Game(args);
    kel::installBenchMarks(game->frmLoad, game->frmMenu);
    // The splash is the main form: the loop always starts with it on screen,
    // even after a self-restart hid it (its timer hides it again at once).
    game->frmLoad->show();
    return app.exec();
}
