#include "app/Game.h"

#include "audio/Player.h"
#include "game/Session.h"
#include "platform/Errors.h"
#include "present/FirstPaint.h"
#include "present/MinimiseWatch.h"
#include "scene/InventoryWindow.h"
#include "scene/SceneWindow.h"
#include "shell/HelpWindow.h"
#include "shell/MenuWindow.h"
#include "shell/MessageWindow.h"
#include "shell/SplashWindow.h"

// The built-in texts and pictures live in the static game library; their
// registration has to be pulled in by name.
static void initKelResources()
{
    Q_INIT_RESOURCE(texts);
    Q_INIT_RESOURCE(pictures);
}

namespace kel {

Game::Game(const QStringList& args)
{
    initKelResources();
    // What a save or a sound switch cut short by a crash left beside its file goes
    // first: two short folder listings.
    Session::removeStaleTemporaries();
    session = std::make_unique<Session>();
    player = std::make_unique<Player>(makeDefaultBackend());
    // The track pauses while the program is minimised, whichever window goes first.
    minimiseWatch = std::make_unique<MinimiseWatch>([this] { player->Pause(); }, [this] { player->Resume(); });
    m_restarted = !args.isEmpty() && args.first() == QLatin1String("run_from_game");

    // The splash's making: the menu music first (an open that fails says so in
    // its box before the splash's time starts), then the splash itself.
    startMenuMusic();
    splash = new SplashWindow(m_restarted);
    splash->setObjectName(QStringLiteral("frmLoad"));
    QObject::connect(splash, &SplashWindow::timeUp, splash, [this] { guarded([&] { handOver(); }); });

    // The first window on screen, once painted, lets the rest be made and the
    // audio library and synthesizer load beside them. After a self-restart that
    // is the menu (the splash hides after 10 ms), made at once.
    if (m_restarted)
        makeMenu();
    QWidget* first = m_restarted ? static_cast<QWidget*>(menu) : static_cast<QWidget*>(splash);
    whenFirstPainted(first, [this] {
        makeMissingWindows();
        beginAudioLoad();
    }, first);
}

void Game::showSplash() { splash->show(); }

void Game::makeMenu()
{
    if (menu)
        return;
    menu = new MenuWindow();
    menu->setObjectName(QStringLiteral("frmMenu"));
    messageBox = new MessageWindow();
    messageBox->setObjectName(QStringLiteral("frmMessage"));
    connectMenu();
}

void Game::makeSceneWindows()
{
    if (sceneWindow)
        return;
    makeMenu();
    sceneWindow = new SceneWindow(*session, player.get());
    sceneWindow->setObjectName(QStringLiteral("frmScript"));
    inventory = new InventoryWindow(*session);
    inventory->setObjectName(QStringLiteral("frmItems"));
    help = new HelpWindow(*session, player.get());
    help->setObjectName(QStringLiteral("frmHelp"));
    // Links asked for by the settings already read.
    if (session->showLinks())
        help->showLinks(true);
    connectSceneWindows();
}

void Game::makeMissingWindows()
{
    makeMenu();
    makeSceneWindows();
}

Game::~Game()
{
    // Reverse order of making.
    delete help;
    delete inventory;
    delete sceneWindow;
    delete messageBox;
    delete menu;
    delete splash;
    minimiseWatch.reset();
    player.reset();
    session.reset();
}

} // namespace kel
