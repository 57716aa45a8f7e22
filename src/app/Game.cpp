#include "app/Game.h"
#include "app/Handle.h"

#include "audio/Player.h"
#include "game/GameFiles.h"
#include "game/Session.h"
#include "platform/App.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "present/FirstPaint.h"
#include "present/MinimiseWatch.h"
#include "scene/InventoryWindow.h"
#include "scene/SceneWindow.h"
#include "shell/HelpWindow.h"
#include "shell/MenuWindow.h"
#include "shell/MessageWindow.h"
#include "shell/SplashWindow.h"

#include <QImageReader>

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
    // What a save, a sound switch or a staging cut short by a crash left beside
    // its file goes first: three short folder listings.
    Session::removeStaleTemporaries();
    m_session = std::make_unique<Session>();
    m_player = std::make_unique<Player>(makeDefaultBackend());
    // The track pauses while the program is minimised, whichever window goes first.
    m_minimiseWatch = std::make_unique<MinimiseWatch>([this] { m_player->pause(); }, [this] { m_player->resume(); });
    m_restarted = !args.isEmpty() && args.first() == QLatin1String("run_from_game");
    readLook();

    // The splash's making: the menu music first (an open that fails says so in
    // its box before the splash's time starts), then the splash itself.
    startMenuMusic();
    m_splash = new SplashWindow(m_restarted, m_look.splashPicture);
    m_splash->setObjectName(QStringLiteral("splash"));
    handle(m_splash, &SplashWindow::timeUp, [this] { handOver(); });

    // The first window on screen, once painted, lets the rest be made and the
    // audio library and synthesizer load beside them. After a self-restart that
    // is the menu (the splash hides after 10 ms), made at once.
    if (m_restarted)
        makeMenu();
    QWidget* first = m_restarted ? static_cast<QWidget*>(m_menu) : static_cast<QWidget*>(m_splash);
    whenFirstPainted(first, [this] {
        makeMissingWindows();
        beginAudioLoad();
    }, first);
}

void Game::showSplash() { m_splash->show(); }

namespace {

// A picture the game can show in place of a built-in one: readable, of the
// size asked for (any size up to a screen's for an invalid `size`).
bool showable(const QString& path, QSize size)
{
    QImageReader reader(path);
    const QSize got = reader.size();
    if (!reader.canRead() || !got.isValid())
        return false;
    return size.isValid() ? got == size : got.width() <= 4096 && got.height() <= 4096;
}

void keepIfShowable(QString& path, QSize size)
{
    if (!path.isEmpty() && !showable(path, size))
        path.clear();
}

} // namespace

void Game::readLook()
{
    // What the folder gives of the game around its scenes; a picture that is
    // damaged or not of its built-in size is left aside for the built-in one.
    m_look = readGameLook();
    keepIfShowable(m_look.splashPicture, QSize(508, 200));
    keepIfShowable(m_look.menuPicture, QSize(724, 571));
    keepIfShowable(m_look.finalStrip, QSize(2193, 171));
    keepIfShowable(m_look.introPicture, QSize());
    setApplicationTitle(m_look.title.isEmpty() ? QString::fromLatin1(kAppTitle) : m_look.title);
}

void Game::makeMenu()
{
    if (m_menu)
        return;
    m_menu = new MenuWindow(m_look.menuPicture);
    m_menu->setObjectName(QStringLiteral("menu"));
    if (!m_look.introLines.isEmpty())
        m_menu->setIntroText(m_look.introLines);
    if (!m_look.introPicture.isEmpty())
        m_menu->setIntroPicture(m_look.introPicture);
    m_messageBox = new MessageWindow();
    m_messageBox->setObjectName(QStringLiteral("messageBox"));
    m_messageBox->setWindowTitle(applicationTitle());
    connectMenu();
}

void Game::makeSceneWindows()
{
    if (m_sceneWindow)
        return;
    makeMenu();
    m_sceneWindow = new SceneWindow();
    m_sceneWindow->setObjectName(QStringLiteral("sceneWindow"));
    m_inventory = new InventoryWindow();
    m_inventory->setObjectName(QStringLiteral("inventory"));
    m_help = new HelpWindow();
    m_help->setObjectName(QStringLiteral("help"));
    // The credits music plays while the help's sheet crawls, with sound on.
    handle(m_help, &HelpWindow::crawlStarted, [this] {
        if (m_session->soundOn() && files::fileExists(gamefiles::kCreditsMusic))
            playTrack(gamefiles::kCreditsMusic);
    });
    handle(m_help, &HelpWindow::crawlStopped, [this] { m_player->stop(); });
    if (!m_look.title.isEmpty())
        m_sceneWindow->setTitle(m_look.title);
    if (!m_look.finalStrip.isEmpty())
        m_sceneWindow->setFinalStrip(m_look.finalStrip);
    m_inventory->setWindowTitle(applicationTitle());
    if (!m_look.helpText.isEmpty())
        m_help->setHelpText(m_look.helpText);
    if (m_look.info)
        m_help->setCredits(m_look);
    showLinksIfAsked();
    connectSceneWindows();
}

void Game::showLinksIfAsked()
{
    // The settings are read at the splash's hand-over and the help may be made
    // before or after it: whichever comes second shows the links.
    if (m_help && m_session->showLinks())
        m_help->showLinks(true);
}

void Game::makeMissingWindows()
{
    makeMenu();
    makeSceneWindows();
}

Game::~Game()
{
    // Reverse order of making.
    delete m_help;
    delete m_inventory;
    delete m_sceneWindow;
    delete m_messageBox;
    delete m_menu;
    delete m_splash;
    m_minimiseWatch.reset();
    m_player.reset();
    m_session.reset();
}

} // namespace kel
