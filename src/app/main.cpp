// Program entry: the application, its six windows, and the message loop.
#include "app/BenchMarks.h"
#include "app/EndSignals.h"
#include "app/Load.h"
#include "audio/Player.h"
#include "platform/GameFiles.h"
#include "platform/App.h"
#include "shell/Menu.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // Before anything can start the audio library, on this thread or another.
    kel::keepAudioOutOfSignals();
    // The synthesizer loads beside the start-up, beginning with the menu music.
    kel::startAudioLoader(kel::gamefiles::kMenuMusicSource);
    QApplication app(argc, argv);
    kel::initApplication();
    kel::installEndSignals(&app);
    QStringList args = QApplication::arguments();
    if (!args.isEmpty())
        args.removeFirst();
    kel::createWindows(args);
    kel::installBenchMarks(frmLoad, frmMenu);
    // The splash is the main form: the loop always starts with it on screen,
    // even after a self-restart hid it (its timer hides it again at once).
    frmLoad->show();
    return app.exec();
}
