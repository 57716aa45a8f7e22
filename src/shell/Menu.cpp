/*
 * Shows the main menu with a hidden intro layer on top and carries out its entries against the
 * session and the player. A new game raises the intro and starts two timers; skipping the intro or
 * loading a saved game triggers RunGame, which stops the timers, asks for the scene by signal and
 * hides the menu. The save slot is read in setVisible(), before the window appears. Slots on
 * sceneAsked(), creditsRequested() and filesMissing() may end the program, so processEnded() is
 * checked before going on. `notices` has to be set before loadSavedGame() can report a missing
 * save.
 */
#include "shell/Menu.h"

#include "audio/Player.h"
#include "game/GameFiles.h"
#include "game/Session.h"
#include "platform/App.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "present/Drag.h"
#include "present/Hover.h"
#include "present/KeyedImage.h"
#include "present/LazyPicture.h"
#include "present/NoticeBox.h"
#include "present/Shape.h"
#include "present/StoredOutline.h"
#include "present/Strip.h"

#include <QFile>
#include <QFrame>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextOption>

namespace {

using namespace kel::gamefiles;

// Used for nested layers: each panel clips its children, which is what confines the scrolling
// story to its window. Auto-fill is needed for the palette colour to be painted at all.
QWidget* blackPanel(QWidget* parent, int x, int y, int w, int h)
{
    auto* p = new QWidget(parent);
    p->setGeometry(x, y, w, h);
    p->setAutoFillBackground(true);
    QPalette pal = p->palette();
    pal.setColor(QPalette::Window, Qt::black);
    p->setPalette(pal);
    return p;
}

// A raised one-pixel line: highlight above, shadow below. It takes the presses
// on it (and leaves them to the window, which does nothing with them), so a
// press there never reaches the background beneath and never drags the menu.
QFrame* raisedLine(QWidget* parent, int x, int y, int w)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Raised);
    line->setLineWidth(1);
    // Two pixels high: one for the highlight and one for the shadow.
    line->setGeometry(x, y, w, 2);
    return line;
}

// Right-button releases over a panel or the memo skip the intro.
class SkipFilter : public QObject {
public:
    // The menu is also the QObject parent, so it owns the filter and no separate deletion is
    // needed.
    SkipFilter(TfrmMenu* menu)
        : QObject(menu)
        , m_menu(menu)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease) {
            auto* me = static_cast<QMouseEvent*>(event);
            auto* w = qobject_cast<QWidget*>(watched);
            // A widget that took the press also gets the release when the pointer has left it, so
            // the position is tested: pressing inside and letting go outside does not skip.
            if (me->button() == Qt::RightButton && w && w->rect().contains(me->position().toPoint())) {
                kel::guarded([&] { m_menu->skipIntro(); });
                return true;
            }
        }
        // Swallowed so that the right click which skips the intro doesn't open a context menu as
        // well.
        if (event->type() == QEvent::ContextMenu)
            return true;
        return false;
    }

private:
    TfrmMenu* m_menu;
};

} // namespace

// Creation order is stacking order here: the picture comes first, the entries lie over it, and the
// intro layer made after them covers both once shown. The drag surfaces and connections come later
// because they need the finished widgets.
TfrmMenu::TfrmMenu(kel::Session& session, kel::Player* player, QWidget* parent)
    : Borderless(parent, Qt::Window, true, Closing::Ignored)
    , m_session(session)
    , m_player(player)
{
    setWindowTitle(QString::fromLatin1(kel::kAppTitle));

    const QString background = QStringLiteral(":/assets/menu.png"); // decoded at its first painting
    imFon = new kel::PictureLabel(background, this);
    imFon->setGeometry(0, 0, 725, 572);

    // Makes one entry at the common left edge of 368; rows are 40 pixels apart. Clicks are
    // connected further down.
    auto entry = [this](const QString& text, int y) {
        auto* l = new kel::KLabel(text, this);
        l->setFont(kel::gameFont("MS Sans Serif", 24, true));
        l->setCursor(Qt::PointingHandCursor);
        l->adjustSize();
        l->move(368, y);
        kel::addHoverColours(l);
        return l;
    };
    Label1 = entry(QStringLiteral("Новая игра"), 272);
    Label2 = entry(QStringLiteral("Загрузить игру"), 312);
    // The caption is only a starting value that suits sound being on; showSoundSetting() brings it
    // into line with the session.
    lbSound = entry(QStringLiteral("Выключить звук"), 352);
    Label4 = entry(QStringLiteral("Помощь"), 392);
    lbExit = entry(QStringLiteral("Выход"), 432);
    Bevel1 = raisedLine(this, 8, 8, 705);
    Bevel2 = raisedLine(this, 8, 544, 705);

    // Intro layer: fills the window, black, hidden until a new game.
    pnIntro = blackPanel(this, 0, 0, 725, 572);
    pnIntro->hide();

    imIntro = new kel::KeyedImage(pnIntro);
    imIntro->setGeometry(76, 8, 561, 305);
    imIntro->setFit(kel::KeyedImage::Fit::ScaleTopLeft);
    imIntro->setTransparent(false);
    imIntro->setBitmapFile(QStringLiteral(":/assets/intro.jpg"));

    Image1 = new kel::KeyedImage(pnIntro);
    Image1->setGeometry(352, 184, 121, 97);
    Image1->setFit(kel::KeyedImage::Fit::TopLeft);
    Image1->setTransparent(true);
    Image1->setBitmapFile(QStringLiteral(":/assets/figure.png"));
    Image2 = kel::LazyImage(QStringLiteral(":/assets/figure_strip.png"), QImage::Format_RGB32);

    Label3 = new kel::KLabel(QStringLiteral("Чтобы пропустить вступление, нажмите правую кнопку мыши"), pnIntro);
    Label3->setFont(kel::gameFont("MS Sans Serif", 16, true));
    Label3->setStyleSheet(QStringLiteral("color: yellow; background: transparent;"));
    Label3->adjustSize();
    Label3->move(94, 520);

    Panel1 = blackPanel(pnIntro, 8, 320, 697, 185);
    // Panel2 is taller than Panel1, which clips it. At y 140, with the memo 16 further down, the
    // text begins at 156 of 185, so only its top 29 pixels show before the scroll.
    Panel2 = blackPanel(Panel1, 0, 140, 697, 393);
    mIntro = new QPlainTextEdit(Panel2);
    mIntro->setGeometry(0, 16, 697, 329);
    mIntro->setReadOnly(true);
    mIntro->setTextInteractionFlags(Qt::NoTextInteraction);
    mIntro->setFrameShape(QFrame::NoFrame);
    mIntro->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mIntro->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mIntro->setContextMenuPolicy(Qt::NoContextMenu);
    mIntro->viewport()->setContextMenuPolicy(Qt::NoContextMenu);
    mIntro->setFocusPolicy(Qt::NoFocus);
    mIntro->setFont(kel::gameFont("MS Sans Serif", 13));
    mIntro->setStyleSheet(QStringLiteral("QPlainTextEdit { color: white; background: black; border: none; }"));
    {
        // QPlainTextEdit has no alignment setter of its own, so centring goes through the
        // document's default text option.
        QTextOption opt = mIntro->document()->defaultTextOption();
        opt.setAlignment(Qt::AlignHCenter);
        mIntro->document()->setDefaultTextOption(opt);
    }
    {
        QFile f(QStringLiteral(":/assets/intro.txt"));
        if (f.open(QIODevice::ReadOnly))
            mIntro->setPlainText(QString::fromUtf8(f.readAll()).trimmed());
    }

    // Both timers are only set up here; newGame() starts them and runGame() stops them.
    Timer1 = new kel::KTimer(this);
    Timer1->setInterval(300);
    Timer2 = new kel::KTimer(this);
    Timer2->setInterval(700);
    connect(Timer1, &QTimer::timeout, this, [this] { kel::guarded([&] { scrollTick(); }); });
    connect(Timer2, &QTimer::timeout, this, [this] { kel::guarded([&] { figureTick(); }); });

    // Skipping the intro: a right-button release on the intro's surfaces.
    auto skip = [this] { skipIntro(); };
    connect(Label3, &kel::KLabel::rightClicked, this, skip);
    connect(imIntro, &kel::KeyedImage::rightClicked, this, skip);
    connect(Image1, &kel::KeyedImage::rightClicked, this, skip);
    // The labels and keyed images report right clicks by signal, but a plain panel and the memo
    // don't, so these are watched by a filter. The memo needs it on its viewport too, since a
    // scroll area's mouse events arrive there.
    auto* filter = new SkipFilter(this);
    pnIntro->installEventFilter(filter);
    mIntro->viewport()->installEventFilter(filter);
    mIntro->installEventFilter(filter);

    for (QWidget* surface : {static_cast<QWidget*>(imFon), pnIntro, static_cast<QWidget*>(imIntro),
                             static_cast<QWidget*>(Image1), static_cast<QWidget*>(Label3), Panel1})
        kel::makeDragSurface(surface, this);

    // The menu entries.
    connect(Label1, &kel::KLabel::clicked, this, [this] { newGame(); });
    connect(Label2, &kel::KLabel::clicked, this, [this] { loadSavedGame(); });
    connect(lbSound, &kel::KLabel::clicked, this, [this] { toggleSound(); });
    connect(Label4, &kel::KLabel::clicked, this, [this] { showHelp(); });
    connect(lbExit, &kel::KLabel::clicked, this, [this] { emit exitAsked(); });

    // Routines run by code.
    RunGame = new QAction(QStringLiteral("Запуск игры"), this);
    // trigger() runs runGame() before it returns, so callers must have the session's scene in
    // place first.
    connect(RunGame, &QAction::triggered, this, [this] { kel::guarded([&] { runGame(); }); });

    kel::shapeWindowToPicture(this, background);
    resize(imFon->size());
    setFixedSize(imFon->size());
}

void TfrmMenu::setVisible(bool visible)
{
    // The show handler runs before the window is on the screen; a fatal route
    // inside it keeps the menu from ever coming up.
    if (visible && isHidden() && !kel::processEnded()) {
        kel::guarded([&] { prepareShow(); });
        if (kel::processEnded())
            return;
    }
    // Catches a showing asked for after the program has already ended. Hiding is still let
    // through.
    if (visible && kel::processEnded())
        return;
    Borderless::setVisible(visible);
}

// A failed read of the slot is only reported by signal; setVisible() then finds out from
// processEnded() whether the menu may still come up.
void TfrmMenu::prepareShow()
{
    IntroSpriteOffset = 0;
    if (!m_session.loadSaveSlot())
        emit filesMissing();
}

void TfrmMenu::closeRequested()
{
    // The window manager's close does what "Выход" does.
    emit exitAsked();
}

// The player is stopped even when sound is off or the intro music is missing, so the earlier music
// never runs on under the intro.
void TfrmMenu::newGame()
{
    kel::guarded([&] {
        if (m_player)
            m_player->Stop();
        pnIntro->setGeometry(0, 0, width(), height());
        if (m_session.soundOn() && kel::files::fileExists(kIntroMusic) && m_player) {
            m_player->FileName = kIntroMusic;
            m_player->Open();
            m_player->Play();
        }
        // Back to the starting height, as the scroll of an earlier intro leaves the panel further
        // up.
        Panel2->move(Panel2->x(), 140);
        pnIntro->show();
        pnIntro->raise();
        Timer1->start();
        Timer2->start();
    });
}

// One pixel every 300 ms, with no lower limit. From 140 the 393 high panel has wholly left Panel1
// at -393, after 533 ticks or about 160 seconds; the intro does not end by itself then.
void TfrmMenu::scrollTick() { Panel2->move(Panel2->x(), Panel2->y() - 1); }

void TfrmMenu::figureTick()
{
    // Tag counts the frames drawn. Values 0 to 6 draw seven frames at offsets 0, -123 and so on to
    // -738; the eighth tick only resets, so the last frame stays up for two intervals and a round
    // takes 8 x 700 ms = 5.6 seconds.
    if (Timer2->Tag > 6) {
        Timer2->Tag = 0;
        IntroSpriteOffset = 0;
        return;
    }
    kel::drawStripFrame(*Image1, Image2, IntroSpriteOffset);
    // The step between frames is 123, two more than the 121 width of Image1; it must match the
    // layout of the strip.
    IntroSpriteOffset -= 123;
    Timer2->Tag += 1;
}

void TfrmMenu::skipIntro()
{
    kel::guarded([&] {
        // Set before the trigger, because the scene is asked for from within it.
        m_session.setScene(kel::kFirstScene);
        RunGame->trigger();
    });
}

// Also reached from loadSavedGame(), where the timers may never have run; stopping an idle timer
// does nothing. The menu hides only after the signal, and not at all if a slot has ended the
// program.
void TfrmMenu::runGame()
{
    Timer1->stop();
    Timer2->stop();
    emit sceneAsked();
    if (!kel::processEnded())
        hide();
}

void TfrmMenu::loadSavedGame()
{
    kel::guarded([&] {
        // Only this outcome stays in the menu, with a notice whose two lines form one sentence.
        // Any other outcome goes on to RunGame with the scene the session then holds.
        if (m_session.loadSavedGame() == kel::Session::LoadOutcome::NoSavedGame) {
            notices->setNotice(1, QStringLiteral("У Вас на данный момент нет сохранённой игры. Чтобы сохранить игру, в "
                                                 "процессе игры нужно"));
            notices->setNotice(2, QStringLiteral("нажать \"сохранить\" в верхней правой части окна."));
            notices->showModal();
            return;
        }
        RunGame->trigger();
    });
}

void TfrmMenu::toggleSound()
{
    kel::guarded([&] {
        const bool on = !m_session.soundOn();
        showSoundEntry(on);
        // Turning sound on plays without setting FileName or calling Open(), so it relies on the
        // file the player already holds. The session's setting is written last, after the caption
        // and the player.
        if (m_player) {
            if (on)
                m_player->Play();
            else
                m_player->Stop();
        }
        m_session.setSound(on);
    });
}

void TfrmMenu::showSoundSetting() { showSoundEntry(m_session.soundOn()); }

void TfrmMenu::showSoundEntry(bool on)
{
    // The caption names what a click will do, not the present state: with sound on it offers to
    // switch it off. The two texts differ in width, so the label is resized to keep its clickable
    // area fitting.
    lbSound->setText(on ? QStringLiteral("Выключить звук") : QStringLiteral("Включить звук"));
    lbSound->adjustSize();
}

// The menu's music gives way to the credits, and the signal returns only once they are closed. The
// main music is then opened afresh, since the player may have been given another file meanwhile,
// and the sound setting is read at that point.
void TfrmMenu::showHelp()
{
    kel::guarded([&] {
        if (m_player)
            m_player->Stop();
        emit creditsRequested();
        if (kel::processEnded())
            return;
        if (m_session.soundOn() && kel::files::fileExists(kMainMusic) && m_player) {
            m_player->FileName = kMainMusic;
            m_player->Open();
            m_player->Play();
        }
    });
}
