/*
 * Runs the scene window together with what its clicks lead to: taking an action, saving, closing
 * and the end of the game. Loading hangs on visibility: showEvent loads the session's current
 * scene and hideEvent empties the window, so going to the next scene is a hide followed by a show.
 * A descriptor that is missing or invalid goes through a QAction to fatalEnd, which shows a notice
 * and then triggers AppTerm. AppTerm is also where closing and the credits end, so it has to be in
 * place before the window is first shown.
 */
#include "scene/Script.h"

#include "audio/Player.h"
#include "game/GameFiles.h"
#include "game/Session.h"
#include "platform/App.h"
#include "platform/Cp1251.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "present/Drag.h"
#include "present/Hover.h"
#include "present/KeyedImage.h"
#include "present/LazyPicture.h"
#include "present/NoticeBox.h"
#include "present/Shape.h"
#include "present/StoredOutline.h"
#include "scene/FinalScene.h"
#include "scene/NarrativeView.h"
#include "scene/PictureView.h"

#include <QApplication>
#include <QHideEvent>
#include <QShowEvent>

namespace {

// Tops of the action highlight, for Act1 … Act4.
constexpr int kBevelTop[5] = {0, 344, 384, 424, 464};
// Entry 0 is a filler that lets the action number serve as the index: action 2 has its text at 392
// and its frame at 384.
constexpr int kActTop[5] = {0, 352, 392, 432, 472};

void setColour(QWidget* w, const QColor& c)
{
    // Works on a copy of the palette, which takes effect when it is handed back.
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, c);
    w->setPalette(pal);
}

// The parent owns the label. It is sized for the text passed in, so a later setText needs another
// adjustSize.
kel::KLabel* makeLabel(QWidget* parent, const QString& text, const QFont& font, const QColor& colour, int x,
                       int y, bool hand)
{
    auto* l = new kel::KLabel(text, parent);
    l->setFont(font);
    setColour(l, colour);
    l->setAttribute(Qt::WA_TranslucentBackground);
    // Keeps a caption that happens to contain markup from being rendered as rich text.
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(false);
    if (hand)
        l->setCursor(Qt::PointingHandCursor);
    l->move(x, y);
    l->adjustSize();
    return l;
}

} // namespace

// The session and the notices are kept by reference and must outlive the window; the player may be
// null and is tested before each use.
TfrmScript::TfrmScript(kel::Session& session, kel::Player* player, kel::NoticeBox& notices, QWidget* parent)
    : Borderless(parent, Qt::Window, false, Closing::Ignored)
    , m_session(session)
    , m_player(player)
    , m_notices(notices)
{
    setWindowTitle(QString::fromLatin1(kel::kAppTitle));
    // Hiding or closing this window must not count towards Qt's quitting after the last window.
    setAttribute(Qt::WA_QuitOnClose, false);

    const QString background = QStringLiteral(":/assets/scene.png"); // decoded at its first painting
    // The first child made, and so the lowest: the bar and the panel stack above it.
    imFon = new kel::PictureLabel(background, this);
    imFon->setGeometry(0, 0, 725, 572);

    // Title bar.
    pnHead = new QWidget(this);
    pnHead->setGeometry(0, 0, 725, 33);
    // Without this a plain child widget leaves its palette's black unpainted.
    pnHead->setAutoFillBackground(true);
    {
        QPalette pal = pnHead->palette();
        pal.setColor(QPalette::Window, Qt::black);
        pnHead->setPalette(pal);
    }
    const QColor white(255, 255, 255);
    Label1 = makeLabel(pnHead, QStringLiteral("Kelvarra"), kel::gameFont("MS Sans Serif", 16, true),
                       QColor(0, 0, 255), 8, 7, false);
    lbSaveGame = makeLabel(pnHead, QStringLiteral("сохранить"), kel::gameFont("MS Sans Serif", 16, true), white,
                           536, 8, true);
    lbMinimize = makeLabel(pnHead, QStringLiteral("_"), kel::gameFont("MS Sans Serif", 24, true), white, 663, 0,
                           true);
    lbClose = makeLabel(pnHead, QStringLiteral("x"), kel::gameFont("MS Sans Serif", 24, true), white, 697, 3, true);

    // Scene area.
    Panel = new QWidget(this);
    Panel->setGeometry(9, 40, 705, 521);
    Panel->setAutoFillBackground(true);
    {
        QPalette pal = Panel->palette();
        pal.setColor(QPalette::Window, Qt::black);
        Panel->setPalette(pal);
    }
    Pict = new kel::PictureView(Panel);
    Pict->setGeometry(1, 1, 703, 296);

    Label2 = makeLabel(Panel, QStringLiteral("Какие Ваши действия?"), kel::gameFont("MS Sans Serif", 16, true),
                       QColor(255, 255, 0), 432, 304, false);
    for (int k = 1; k <= 4; ++k) {
        // Created empty, since the loop serves all four lines; the author's three get their texts
        // in loadScene.
        Act[k] = makeLabel(Panel, {}, kel::gameFont("MS Sans Serif", 13), QColor(255, 0, 0), 400, kActTop[k], true);
        if (k > 1)
            Act[k]->hide();
    }
    Act[1]->setText(QStringLiteral("Использовать предмет..."));
    // makeLabel measured an empty text, so the size is taken again for the real one.
    Act[1]->adjustSize();

    Text = new kel::NarrativeView(Panel);
    Text->setGeometry(8, 304, 369, 209);
    Text->setFrameShape(QFrame::NoFrame);
    Text->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text->setMouseTracking(true);
    // Lets moves arrive with no button held; eventFilter relies on them to take the focus off the
    // narrative.
    Text->viewport()->setMouseTracking(true);
    Text->viewport()->installEventFilter(this);
    Text->installEventFilter(this);

    // The final scene's figure and closing label.
    imSprite = new kel::KeyedImage(Panel);
    imSprite->setGeometry(208, 104, 217, 169);
    imSprite->setFit(kel::KeyedImage::Fit::TopLeft);
    imSprite->setTransparent(true);
    imSprite->hide();
    lbUrra = makeLabel(Panel, QStringLiteral("Уррраааа!!!"), kel::gameFont("Times New Roman", 37, true, true),
                       QColor(255, 0, 0), 408, 384, true);
    // A fixed area in place of the one fitted to the text.
    lbUrra->resize(195, 43);
    lbUrra->hide();

    Bevel = new kel::Bevel(Panel);
    Bevel->setGeometry(384, kBevelTop[1], 313, 33);
    Bevel->hide();

    pnClose = new QLabel(QStringLiteral("Пожалуйста, подождите..."), Panel);
    pnClose->setGeometry(8, 8, 369, 41);
    pnClose->setAlignment(Qt::AlignCenter);
    pnClose->setFont(kel::gameFont("MS Sans Serif", 16, true));
    pnClose->setAutoFillBackground(true);
    {
        QPalette pal = pnClose->palette();
        pal.setColor(QPalette::Window, Qt::black);
        pal.setColor(QPalette::WindowText, white);
        pnClose->setPalette(pal);
    }
    pnClose->hide();

    btnFocus = new QPushButton(this);
    // Beyond the right edge of the 725-pixel window: the button can hold the focus but is not
    // seen.
    btnFocus->move(840, 40);
    btnFocus->setFocusPolicy(Qt::StrongFocus);
    btnFocus->setFocus();

    // Routines run by code.
    FileNotExists = new QAction(QStringLiteral("Отсутствует файл"), this);
    InvalidFile = new QAction(QStringLiteral("Ошибка в файле"), this);
    NextScript = new QAction(QStringLiteral("Переход к след. скрипту"), this);
    // The actions serve as named routines. trigger() runs the connected handler before it returns,
    // so the caller goes on only after the notice has been shown and AppTerm triggered.
    connect(FileNotExists, &QAction::triggered, this, [this] {
        kel::guarded([&] {
            m_notices.setNotice(1, QStringLiteral("Программа не может найти необходимые для работы файлы и поэтому "
                                                  "будет закрыта."));
            fatalEnd();
        });
    });
    connect(InvalidFile, &QAction::triggered, this, [this] {
        kel::guarded([&] {
            m_notices.setNotice(1, QStringLiteral("Программа некорректно работает и будет закрыта. Была нарушена "
                                                  "целостность файлов"));
            m_notices.setNotice(2, QStringLiteral("программы или изменены их имена. Переустановите программу."));
            fatalEnd();
        });
    });
    connect(NextScript, &QAction::triggered, this, [this] {
        kel::guarded([&] {
            // Hiding empties the window through hideEvent, and the show below loads the scene that
            // is current in the session by then. If the process has ended in between, the window
            // is not brought back.
            hide();
            if (kel::processEnded())
                return;
            show();
        });
    });

    tmSprite = new kel::KTimer(this);
    // Ten ticks a second, each moving the final scene on by one call of tick. The timer is started
    // by loadScene and handed to the final scene as well, so it has to exist before that object.
    tmSprite->setInterval(100);
    finalScene = new kel::FinalScene({Text, Label2, lbSaveGame, imSprite, lbUrra, tmSprite}, this);
    imSprite->setBitmapFile(QStringLiteral(":/assets/sprite_strip.png"));
    connect(tmSprite, &QTimer::timeout, this, [this] { kel::guarded([&] { finalScene->tick(); }); });
    tmClose = new kel::KTimer(this);
    // The wait between the please-wait panel and AppTerm. The event loop keeps running during it,
    // which lets the panel be painted.
    tmClose->setInterval(1000);
    connect(tmClose, &QTimer::timeout, this, [this] {
        kel::guarded([&] {
            // Stopped first, so that the closing runs once and not every second.
            tmClose->stop();
            // Has to be set before trigger(), whose handlers run at once. The value is 1 from here
            // and 0 from urraClick.
            AppTerm->setData(1);
            AppTerm->trigger();
        });
    });

    // Actions and their highlight: movement over an action moves the frame to
    // it; a press on any action hides it; leaving the action leaves it standing.
    connect(Act[1], &kel::KLabel::clicked, this, [this] { kel::guarded([&] { emit inventoryRequested(); }); });
    for (int k = 1; k <= 4; ++k) {
        connect(Act[k], &kel::KLabel::mouseMoved, this, [this, k] {
            kel::guarded([&] {
                Bevel->move(384, kBevelTop[k]);
                Bevel->show();
            });
        });
        connect(Act[k], &kel::KLabel::pressed, this, [this](Qt::MouseButton) { kel::guarded([&] { Bevel->hide(); }); });
        if (k > 1)
            connect(Act[k], &kel::KLabel::clicked, this, [this, k] { kel::guarded([&] { actionClick(k); }); });
    }

    connect(lbSaveGame, &kel::KLabel::clicked, this, [this] { kel::guarded([&] { saveGame(); }); });
    connect(lbMinimize, &kel::KLabel::clicked, this, [] { kel::guarded([] { minimiseApplication(); }); });
    connect(lbClose, &kel::KLabel::clicked, this, [this] { kel::guarded([&] { closeGame(); }); });
    connect(lbUrra, &kel::KLabel::clicked, this, [this] { kel::guarded([&] { urraClick(); }); });

    kel::addHoverColours(lbClose);
    kel::addHoverColours(lbMinimize);
    kel::addHoverColours(lbSaveGame);
    kel::makeDragSurface(pnHead, this);
    // The title lies over the bar and receives the mouse first, so the window could not be dragged
    // by its name without this.
    kel::makeDragSurface(Label1, this);

    // Creation: the outline, black, the background's size, double-buffered painting
    // (Qt's backing store always is).
    kel::shapeWindowToPicture(this, background);
    setAutoFillBackground(true);
    {
        QPalette pal = palette();
        pal.setColor(QPalette::Window, Qt::black);
        setPalette(pal);
    }
    // Follows the geometry given to imFon, 725 by 572.
    setFixedSize(imFon->width(), imFon->height());
    // The background picture covers the whole window: its black fill beneath
    // would never be seen, so showing a scene does not paint it.
    if (!background.isNull() && !testAttribute(Qt::WA_TranslucentBackground))
        setAttribute(Qt::WA_OpaquePaintEvent);
}

void TfrmScript::fatalEnd()
{
    // The scene's sound would otherwise play on beneath the notice.
    if (m_player)
        m_player->Stop();
    m_notices.showModal();
    // The process may end while the notice is open; AppTerm is then not triggered again.
    if (kel::processEnded())
        return;
    AppTerm->trigger();
}

void TfrmScript::loadScene()
{
    // 1. Descriptor.
    const kel::Session::Opening opening = m_session.openScene();
    if (opening == kel::Session::Opening::Missing) {
        // The notice and the shutdown run inside this call; the return keeps the rest of the load
        // from working on a scene that was not opened.
        FileNotExists->trigger();
        return;
    }
    const kel::Scene& scene = m_session.current();
    // Set before the validity test, so an invalid descriptor still decides the transparency.
    Pict->setTransparent(scene.transparentPicture);
    if (opening == kel::Session::Opening::Invalid) {
        InvalidFile->trigger();
        return;
    }
    for (int k = kel::kFirstAction; k <= kel::kLastAction; ++k) {
        // Setting the text is skipped when the label already shows the same caption.
        if (const QString text = kel::fromCp1251(scene.captions[k]); text != Act[k]->text())
            Act[k]->setText(text);
        Act[k]->adjustSize();
        // Labels are shown here but not hidden, so an empty caption relies on resetScene having
        // hidden its label when the window was last hidden.
        if (!scene.captions[k].empty())
            Act[k]->show();
    }

    // 2. Picture, staged under a name that tells its type.
    const std::string picture = m_session.stagePicture();
    if (!picture.empty()) {
        // Throws if the header cannot be read; the narrative, the sound and the item grant are
        // then not reached.
        Pict->loadFromFile(picture);
        Pict->setTransparent(scene.transparentPicture);
    } else {
        Pict->clear();
    }

    // 3. Narrative.
    const std::string narrative = m_session.narrativePath();
    if (!narrative.empty())
        Text->loadFromFile(narrative);
    else
        Text->clearText();

    // 4. Sound, only with sound on; without it whatever plays goes on.
    const std::string sound = m_session.stageSound();
    if (!sound.empty() && m_player) {
        // Playing ends before the file name is replaced, and the new file is opened before it is
        // played.
        m_player->Stop();
        m_player->FileName = sound;
        m_player->Open();
        m_player->Play();
    }

    // 5. Item grant, each time the scene shows.
    m_session.grantSceneItem();

    // 6. The final scene.
    if (m_session.atFinalScene()) {
        // Narrative, inventory line and frame make way for the animation, which then advances with
        // the ticks of tmSprite.
        Text->hide();
        Act[1]->hide();
        Bevel->hide();
        tmSprite->start();
    }
}

void TfrmScript::resetScene()
{
    // The captions stay in the hidden labels, where the next load compares them with its own.
    for (int k = kel::kFirstAction; k <= kel::kLastAction; ++k)
        Act[k]->hide();
    Text->clearText();
    Pict->clear();
    Pict->setTransparent(false);
    Bevel->hide();
}

void TfrmScript::actionClick(int k)
{
    // If the session does not take the action, the window stays on its scene. Otherwise NextScript
    // reloads, so the session must have moved on before it is triggered.
    if (m_session.takeAction(k))
        NextScript->trigger();
}

void TfrmScript::saveGame()
{
    // The saving itself happens in this condition; every outcome other than Refused is reported as
    // a success.
    if (m_session.save() == kel::Session::SaveOutcome::Refused) {
        // The leading spaces move the text to the right in its notice line. The shorter success
        // message gets 62 of them against 43 here, so a change of wording calls for another count.
        m_notices.setNotice(2, QString(43, QLatin1Char(' ')) + QStringLiteral("В данный момент нельзя сохранить игру."));
        m_notices.showModal();
        return;
    }
    m_notices.setNotice(2, QString(62, QLatin1Char(' ')) + QStringLiteral("Игра успешно сохранена."));
    m_notices.showModal();
}

void TfrmScript::urraClick()
{
    if (m_player)
        m_player->Stop();
    // Empties the scene through hideEvent before the credits are asked for.
    hide();
    emit creditsRequested();
    // Directly connected receivers have finished when emit returns, and the process may have ended
    // in them.
    if (kel::processEnded())
        return;
    AppTerm->setData(0);
    AppTerm->trigger();
}

void TfrmScript::minimiseApplication()
{
    // showMinimized would bring hidden windows up as well, so they are left out.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !w->isMinimized())
            w->showMinimized();
}

void TfrmScript::closeGame()
{
    // With the program file present the window waits a second behind the panel and AppTerm then
    // carries 1; without it AppTerm is triggered at once, with its data left as it was.
    if (kel::files::fileExists(kel::kProgramFile)) {
        pnClose->setGeometry(0, 0, Panel->width(), Panel->height());
        // Lifts the panel above the other children of the scene area, which it now fills.
        pnClose->raise();
        pnClose->show();
        lbSaveGame->hide();
        lbMinimize->hide();
        if (m_player)
            m_player->Stop();
        lbClose->hide();
        // While this timer runs, closeRequested does nothing, so a second close request cannot
        // start the wait afresh.
        tmClose->start();
    } else {
        AppTerm->trigger();
    }
}

void TfrmScript::showEvent(QShowEvent* e)
{
    Borderless::showEvent(e);
    // A restore after minimising is spontaneous: the scene stays as it is.
    if (!e->spontaneous())
        kel::guarded([&] { loadScene(); });
}

void TfrmScript::hideEvent(QHideEvent* e)
{
    Borderless::hideEvent(e);
    // Minimising from the window system is spontaneous too and must not empty the scene, because
    // the restore does not load it again.
    if (!e->spontaneous())
        kel::guarded([&] { resetScene(); });
}

void TfrmScript::closeRequested()
{
    // The window manager's close does what "x" does; the window itself stays.
    if (!tmClose->isActive())
        closeGame();
}

bool TfrmScript::eventFilter(QObject* obj, QEvent* ev)
{
    // Moves may reach the text widget or its viewport, so both are tested. The event itself is
    // passed on and the narrative still receives it.
    if (ev->type() == QEvent::MouseMove && (obj == Text || obj == Text->viewport()))
        kel::guarded([&] { btnFocus->setFocus(); });
    return QWidget::eventFilter(obj, ev);
}
