#include "app/Load.h"

#include "audio/Player.h"
#include "platform/App.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/GameFiles.h"
#include "present/Hover.h"
#include "present/LazyPicture.h"
#include "present/Shape.h"
#include "present/StoredOutline.h"
#include "scene/Items.h"
#include "scene/Script.h"
#include "shell/Help.h"
#include "shell/Menu.h"
#include "shell/Message.h"

#include <QCloseEvent>
#include <QShowEvent>

using namespace kel::gamefiles;

TfrmLoad* frmLoad = nullptr;

// The built-in texts and pictures live in the static game library; their
// registration has to be pulled in by name.
static void initKelResources()
{
    Q_INIT_RESOURCE(texts);
    Q_INIT_RESOURCE(pictures);
}

TfrmLoad::TfrmLoad(QWidget* parent)
    : TfrmLoad(QStringList(), parent)
{
}

TfrmLoad::TfrmLoad(const QStringList& args, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    frmLoad = this;
    setWindowTitle(QString::fromLatin1(kel::kAppTitle));

    const QString background = QStringLiteral(":/assets/splash.png"); // decoded at its first painting
    imFon = new kel::PictureLabel(background, this);
    imFon->setGeometry(0, 0, 510, 201);

    Player = new kel::Player(kel::makeDefaultBackend());
    Timer = new kel::KTimer(this);
    Timer->setInterval(2200);
    connect(Timer, &QTimer::timeout, this, [this] { kel::guarded([&] { timerTick(); }); });

    kel::guarded([&] {
        kel::files::makeDir(kTempDir);
        if (kel::files::fileExists(kMenuMusicSource)) {
            kel::files::copyFile(kMenuMusicSource, kMainMusic);
            Player->FileName = kMainMusic;
            Player->Open();
            Player->Play();
        }
    });
    resize(imFon->size());
    setFixedSize(imFon->size());
    kel::shapeWindowToPicture(this, background);
    if (!args.isEmpty() && args.first() == QLatin1String("run_from_game")) {
        hide();
        Timer->setInterval(10);
    }
    Timer->start();
}

void TfrmLoad::timerTick()
{
    Timer->stop();

    if (kel::files::fileExists(kConfig)) {
        try {
            frmMenu->IniFile.LoadFile(kConfig);
        } catch (const kel::Error& e) {
            // A settings file that is there but cannot be read: say why, then
            // end the program rather than stay on the splash for ever.
            kel::showErrorBox(e.message());
            frmMenu->AppTerm->trigger();
            return;
        }
    } else {
        TfrmMessage::setLine(frmMessage->Msg1,
            QStringLiteral("Программа не может найти файл \"Config.ini\" и поэтому будет закрыта."));
        hide();
        Player->Stop();
        frmMessage->showModal();
        frmMenu->AppTerm->trigger();
        return;
    }

    if (frmMenu->IniFile.ValueOf("Sound") != "1") {
        frmMenu->setSoundOffState();
        Player->Stop();
    }
    if (kel::files::fileExists(kCreditsMusicSource))
        kel::files::copyFile(kCreditsMusicSource, kCreditsMusic);
    if (kel::files::fileExists(kIntroMusicSource)) {
        kel::files::copyFile(kIntroMusicSource, kIntroMusic);
    } else {
        frmScript->FileNotExists->trigger();
        return;
    }
    if (kel::processEnded())
        return;
    if (frmMenu->IniFile.ValueOf("ShowLnk") == "1") {
        frmHelp->lbLink1->show();
        frmHelp->lbLink2->show();
    }
    if (!kel::files::fileExists(kel::kProgramFile)) {
        TfrmMessage::setLine(frmMessage->Msg1,
            QStringLiteral("           Переименуйте файл программы в \"%1\" и запустите снова.")
                .arg(QString::fromLatin1(kel::kProgramFile)));
        Player->Stop();
        frmMessage->showModal();
        frmMenu->AppTerm->trigger();
        return;
    }
    frmMenu->show();
    if (kel::processEnded())
        return;
    hide();
}

void TfrmLoad::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (e->spontaneous() || m_placed)
        return;
    m_placed = true;
    kel::guarded([&] { kel::centreOnScreen(this); });
}

void TfrmLoad::closeEvent(QCloseEvent* e)
{
    // The splash is closed by nothing but the end of the program.
    e->ignore();
}

namespace kel {

void createWindows(const QStringList& args)
{
    initKelResources();
    new TfrmLoad(args);
    frmLoad->setObjectName(QStringLiteral("frmLoad"));
    new TfrmMenu();
    frmMenu->setObjectName(QStringLiteral("frmMenu"));
    frmMessage = new TfrmMessage();
    frmScript = new TfrmScript();
    frmItems = new TfrmItems();
    frmHelp = new TfrmHelp();
}

void destroyWindows()
{
    // Reverse order; each window's global is cleared before the next goes.
    delete frmHelp;
    frmHelp = nullptr;
    delete frmItems;
    frmItems = nullptr;
    delete frmScript;
    frmScript = nullptr;
    delete frmMessage;
    frmMessage = nullptr;
    delete frmMenu;
    frmMenu = nullptr;
    if (frmLoad) {
        kel::Player* p = frmLoad->Player;
        delete frmLoad;
        frmLoad = nullptr;
        delete p;
    }
}

} // namespace kel
