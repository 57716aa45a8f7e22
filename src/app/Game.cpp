#include "app/Game.h"

#include "app/Load.h"
#include "audio/Player.h"
#include "game/Session.h"
#include "present/FirstPaint.h"
#include "present/MinimiseWatch.h"
#include "scene/Items.h"
#include "scene/SceneWindow.h"
#include "shell/Help.h"
#include "shell/Menu.h"
#include "shell/Message.h"

// The built-in texts and pictures live in the static game library; their
// registration has to be pulled in by name.
static void initKelResources()
{
    Q_INIT_RESOURCE(texts);
    Q_INIT_RESOURCE(pictures);
}

namespace kel {

Game::Game(const QStringList& args, Windows windows)
{
    initKelResources();
    // What a save or a sound switch cut short by a crash left beside its file goes
    // first: two short folder listings.
    Session::removeStaleTemporaries();
    session = std::make_unique<Session>();
    player = std::make_unique<Player>(makeDefaultBackend());
    // The track pauses while the program is minimised, whichever window goes first.
    minimiseWatch = std::make_unique<MinimiseWatch>([this] { player->Pause(); }, [this] { player->Resume(); });

    frmLoad = new TfrmLoad(*this, args);
    frmLoad->setObjectName(QStringLiteral("frmLoad"));
    if (windows == Windows::AllAtOnce) {
        makeWindows();
        return;
    }
    m_sceneAfterMenu = !args.isEmpty() && args.first() == QLatin1String("run_from_game");
    // Once a window of the program has been painted for the first time: the
    // audio library and the synthesizer load beside it, the other windows are
    // made while the splash stands. A self-restart's menu is made at once, and
    // the rest once the menu has been painted (see makeMenu).
    whenFirstPainted(frmLoad, [this] {
        makeMenu();
        if (m_sceneAfterMenu)
            return;
        beginAudioLoad();
        makeSceneWindows();
    });
}

void Game::makeMenu()
{
    if (frmMenu)
        return;
    frmMenu = new TfrmMenu(*session, player.get());
    frmMenu->setObjectName(QStringLiteral("frmMenu"));
    frmMessage = new TfrmMessage();
    frmMenu->notices = frmMessage;
    // The menu hands over to the scene window, or ends the program when the
    // save slot is missing.
    QObject::connect(frmMenu, &TfrmMenu::sceneAsked, frmMenu, [this] { startScene(); });
    QObject::connect(frmMenu, &TfrmMenu::filesMissing, frmMenu, [this] { fileNotExists(); });
    QObject::connect(frmMenu, &TfrmMenu::exitAsked, frmMenu, [this] { quit(); });
    QObject::connect(frmMenu, &TfrmMenu::creditsRequested, frmMenu, [this] {
        makeSceneWindows();
        frmHelp->showCredits();
    });
    if (m_sceneAfterMenu)
        whenFirstPainted(frmMenu, [this] {
            makeSceneWindows();
            beginAudioLoad();
        }, frmMenu);
}

void Game::makeSceneWindows()
{
    if (sceneWindow)
        return;
    makeMenu();
    sceneWindow = new SceneWindow(*session, player.get());
    frmItems = new TfrmItems(*session);
    frmHelp = new TfrmHelp(*session, player.get());
    // Links asked for by the settings already read.
    if (session->showLinks())
        frmHelp->showLinks(true);

    connectSceneWindow();
    // An accepted item has made its target the session's scene.
    QObject::connect(frmItems, &TfrmItems::sceneChosen, sceneWindow, [this] { changeScene(); });
    // The inventory shows what the session holds, already (a saved game may have
    // been loaded before it was made) and from now on.
    frmItems->showHeldItems();
    QObject::connect(session.get(), &Session::itemsChanged, frmItems, [this] { frmItems->showHeldItems(); });
}

void Game::makeWindows()
{
    makeMenu();
    makeSceneWindows();
}

Game::~Game()
{
    // Reverse order of making.
    delete frmHelp;
    delete frmItems;
    delete sceneWindow;
    delete frmMessage;
    delete frmMenu;
    delete frmLoad;
    minimiseWatch.reset();
    player.reset();
    session.reset();
}

} // namespace kel
