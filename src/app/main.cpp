// Program entry: the audio loader, the application and the windows' icon, the
// game's owner with its splash (the other windows follow once it is up), and
// the message loop.
#include "app/BenchMarks.h"
#include "app/EndSignals.h"
#include "app/Game.h"
#include "app/Start.h"
#include "platform/App.h"
#include "platform/Errors.h"
#include "platform/QuietWarnings.h"
#include "present/Accessible.h"
#include "present/StoredPicture.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

int main(int argc, char** argv)
{
    // The toolkit's note on a missing runtime folder is no news to the player.
    kel::quietRuntimeFolderWarnings();
    kel::beginProcess();
    // A screen reader's first look at the program already finds the game's interfaces.
    kel::access::install();
    // On Windows the toolkit draws the game's faces with FreeType, as on Linux.
    char** qtArgs = kel::applicationArguments(argc, argv);
    QApplication app(argc, qtArgs);
    kel::initApplication();
    // Every window carries the game's icon, the one of its menu entry, in two
    // sizes for a task bar and a window switcher. Its pixels are stored ready
    // to use, as the window backgrounds are: the start waits for no decoder.
    Q_INIT_RESOURCE(icons);
    QIcon icon;
    for (int size : {48, 128})
        icon.addPixmap(QPixmap::fromImage(kel::loadPicture(QStringLiteral(":/assets/kelvarra-%1.png").arg(size))));
    QApplication::setWindowIcon(icon);
    kel::Game* game = nullptr;   // lives until the exit routine ends the process
    kel::installEndSignals(&app, [&game] {
        if (game)
            game->quit();
        else
            kel::endProcessNow();
    });
    QStringList args = QApplication::arguments();
    if (!args.isEmpty())
        args.removeFirst();
    game = new kel::Game(args);
    // Marks of the first paintings, for the start-up benchmark (printed only
    // when asked for).
    kel::installBenchMarks();
    game->showSplash();
    return app.exec();
}
