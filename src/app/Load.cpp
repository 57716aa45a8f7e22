/*
 * Shows the splash with the menu music playing, then uses one timer tick to choose between the
 * menu and the end of the program. The constructor needs the game's session and player to exist
 * already, while the menu and message box are made by the tick, before any branch that uses them.
 * The tick reads the settings first, because the sound and link choices depend on them, and a
 * failed check ends the start-up before the menu is shown.
 */
#include "app/Load.h"

#include "app/Game.h"
#include "audio/Player.h"
#include "game/GameFiles.h"
#include "game/Session.h"
#include "platform/App.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "present/LazyPicture.h"
#include "present/Shape.h"
#include "present/StoredOutline.h"
#include "shell/Help.h"
#include "shell/Menu.h"
#include "shell/Message.h"

TfrmLoad::TfrmLoad(kel::Game& game, const QStringList& args, QWidget* parent)
    : Borderless(parent, Qt::Window, true, Closing::Ignored)
    , m_game(game)
{
    setWindowTitle(QString::fromLatin1(kel::kAppTitle));

    const QString background = QStringLiteral(":/assets/splash.png"); // decoded at its first painting
    imFon = new kel::PictureLabel(background, this);
    imFon->setGeometry(0, 0, 510, 201);

    Timer = new kel::KTimer(this);
    Timer->setInterval(2200);
    connect(Timer, &QTimer::timeout, this, [this] { kel::guarded([&] { timerTick(); }); });

    // Guarded apart from the rest, so that a failure in the music does not keep the timer from
    // starting.
    kel::guarded([&] {
        if (m_game.session->stageMenuMusic()) {
            kel::Player& player = *m_game.player;
            player.FileName = kel::gamefiles::kMainMusic;
            player.Open();
            player.Play();
        }
    });
    resize(imFon->size());
    setFixedSize(imFon->size());
    kel::shapeWindowToPicture(this, background);
    // The interval is replaced before the timer starts, so a restarted program waits 10 ms, not
    // 2200.
    if (!args.isEmpty() && args.first() == QLatin1String("run_from_game")) {
        hide();
        Timer->setInterval(10);
    }
    Timer->start();
}

void TfrmLoad::timerTick()
{
    // Stopped first: a box shown below keeps events running, and another tick would enter this
    // routine again.
    Timer->stop();
    m_game.makeMenu();
    kel::Session& session = *m_game.session;
    kel::Player& player = *m_game.player;
    TfrmMenu* menu = m_game.frmMenu;
    TfrmMessage* message = m_game.frmMessage;

    bool found = false;
    try {
        found = session.loadSettings();
    } catch (const kel::Error& e) {
        // A settings file that is there but cannot be read: say why, then
        // end the program rather than stay on the splash for ever.
        kel::showErrorBox(e.message());
        m_game.quit();
        return;
    }
    if (!found) {
        message->setNotice(1, QStringLiteral("Программа не может найти файл \"%1\" и поэтому будет закрыта.")
                                  .arg(QString::fromLatin1(kel::gamefiles::kConfig)));
        hide();
        player.Stop();
        message->showModal();
        m_game.quit();
        return;
    }

    // The music began before this setting was known. Stop keeps the track open at its position, so
    // turning the sound on in the menu can continue it.
    if (!session.soundOn()) {
        menu->showSoundSetting();
        player.Stop();
    }
    session.stageCreditsMusic();
    if (!session.stageIntroMusic()) {
        m_game.fileNotExists();
        return;
    }
    if (kel::processEnded())
        return;
    if (session.showLinks() && m_game.frmHelp)   // help made later shows them itself
        m_game.frmHelp->showLinks(true);
    if (!kel::files::fileExists(kel::kProgramFile)) {
        message->setNotice(1, QStringLiteral("           Переименуйте файл программы в \"%1\" и запустите снова.")
                                  .arg(QString::fromLatin1(kel::kProgramFile)));
        player.Stop();
        message->showModal();
        m_game.quit();
        return;
    }
    menu->show();
    if (kel::processEnded())
        return;
    // Hidden only after the menu is shown, so the screen is not empty between them.
    hide();
}
