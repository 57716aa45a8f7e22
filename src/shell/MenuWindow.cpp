#include "shell/MenuWindow.h"

#include "platform/App.h"
#include "platform/Errors.h"
#include "present/Accessible.h"
#include "present/Drag.h"
#include "present/Hover.h"
#include "present/KeyedImage.h"
#include "present/Keys.h"
#include "present/Memo.h"
#include "present/LazyPicture.h"
#include "present/Shape.h"
#include "present/StoredOutline.h"
#include "present/Strip.h"

#include <QFile>
#include <QFrame>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextOption>
#include <functional>

namespace kel {

namespace {

QWidget* blackPanel(QWidget* parent, int x, int y, int w, int h)
{
    auto* p = new QWidget(parent);
    p->setGeometry(x, y, w, h);
    fillBlack(p);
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
    // The height of 2 holds one highlight row and one shadow row.
    line->setGeometry(x, y, w, 2);
    return line;
}

// Right-button releases over a panel or the memo skip the intro.
class SkipFilter : public QObject {
public:
    // Takes the action as a callback, so the filter knows nothing of the window; `parent` only
    // provides ownership.
    SkipFilter(QObject* parent, std::function<void()> skip)
        : QObject(parent)
        , m_skip(std::move(skip))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease) {
            auto* me = static_cast<QMouseEvent*>(event);
            auto* w = qobject_cast<QWidget*>(watched);
            // The release goes to the widget that was pressed, even if the pointer has since moved
            // off it; such a release is ignored. The position is relative to the watched widget,
            // as is rect().
            if (me->button() == Qt::RightButton && w && w->rect().contains(me->position().toPoint())) {
                m_skip();
                return true;
            }
        }
        // Kept from the widget so that a right click on the intro only skips it and brings up no
        // menu.
        if (event->type() == QEvent::ContextMenu)
            return true;
        return false;
    }

private:
    std::function<void()> m_skip;
};

} // namespace

MenuWindow::MenuWindow(const QString& picture, QWidget* parent)
    : Borderless(parent, Qt::Window, Placing::Centred, Closing::Ignored)
{
    setWindowTitle(applicationTitle());
    setAccessibleName(applicationTitle() + QStringLiteral(" — главное меню"));

    // Decoded at its first painting.
    const QString background = picture.isEmpty() ? QStringLiteral(":/assets/menu.png") : picture;
    m_background = new PictureLabel(background, this);
    m_background->setObjectName(QStringLiteral("background"));
    m_background->setGeometry(0, 0, 725, 572);
    makeEntries();
    makeIntro();

    for (QWidget* surface : {static_cast<QWidget*>(m_background), m_intro, static_cast<QWidget*>(m_introPicture),
                             static_cast<QWidget*>(m_figure), static_cast<QWidget*>(m_skipHint), m_textViewport})
        makeDragSurface(surface, this);

    shapeWindowToPicture(this, background);
    resize(m_background->size());
    setFixedSize(m_background->size());

    // The pointer moving takes the keys' choice away; the entries follow the pointer again.
    connect(&KeyMode::instance(), &KeyMode::ended, this, [this] { choose(-1); });
}

void MenuWindow::choose(int entry)
{
    // The chosen entry alone is red, even if the pointer left another one red.
    if (entry < 0 && m_chosen < 0)
        return;
    m_chosen = entry;
    const auto all = entries();
    for (int i = 0; i < int(all.size()); ++i)
        showHoverMark(all[i], i == entry);
    // The chosen entry has the focus, so a reader names it.
    if (entry >= 0)
        all[entry]->setFocus(Qt::OtherFocusReason);
}

bool MenuWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The focused intro text leaves its skipping keys to the window (a text
    // view would scroll on Space).
    if (watched == m_introText && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (keys::isEnter(key) || key->key() == Qt::Key_Space || key->key() == Qt::Key_Escape) {
            keyPressEvent(key);
            return true;
        }
    }
    return Borderless::eventFilter(watched, event);
}

bool MenuWindow::focusNextPrevChild(bool next)
{
    // Tab and Shift+Tab choose among the entries as Down and Up do.
    if (!m_intro->isHidden())
        return true;
    KeyMode::instance().keyUsed();
    const int count = int(entries().size());
    choose(m_chosen < 0 ? (next ? 0 : count - 1) : (m_chosen + (next ? 1 : count - 1)) % count);
    return true;
}

void MenuWindow::keyPressEvent(QKeyEvent* e)
{
    e->accept();
    const int key = e->key();
    if (!m_intro->isHidden()) {
        if (keys::isEnter(e) || key == Qt::Key_Space || key == Qt::Key_Escape) {
            KeyMode::instance().keyUsed();
            m_skipHint->press();
        }
        return;
    }
    const int count = int(entries().size());
    if (key == Qt::Key_Down || key == Qt::Key_Up) {
        KeyMode::instance().keyUsed();
        const int step = key == Qt::Key_Down ? 1 : count - 1;
        choose(m_chosen < 0 ? (key == Qt::Key_Down ? 0 : count - 1) : (m_chosen + step) % count);
    } else if (keys::isEnter(e) && m_chosen >= 0) {
        KeyMode::instance().keyUsed();
        KLabel* entry = entries()[m_chosen];
        entry->press();
    }
}

void MenuWindow::makeEntries()
{
    auto entry = [this](const char* name, const QString& text, int y, void (MenuWindow::*asked)()) {
        auto* l = new KLabel(text, this);
        l->setObjectName(QLatin1String(name));
        l->setFont(gameFont("MS Sans Serif", 24, FontStyle::Bold));
        l->setCursor(Qt::PointingHandCursor);
        l->adjustSize();
        l->move(368, y);
        addHoverColours(l);
        access::markButton(l);
        connect(l, &KLabel::clicked, this, asked);
        return l;
    };
    m_newGame = entry("newGame", QStringLiteral("Новая игра"), 272, &MenuWindow::newGameAsked);
    m_loadGame = entry("loadGame", QStringLiteral("Загрузить игру"), 312, &MenuWindow::loadAsked);
    m_sound = entry("soundSwitch", QStringLiteral("Выключить звук"), 352, &MenuWindow::soundSwitchAsked);
    m_help = entry("help", QStringLiteral("Помощь"), 392, &MenuWindow::helpAsked);
    m_exit = entry("exit", QStringLiteral("Выход"), 432, &MenuWindow::exitAsked);
    m_sound->setAccessibleDescription(QStringLiteral("Звук включён"));
    raisedLine(this, 8, 8, 705)->setObjectName(QStringLiteral("topLine"));
    raisedLine(this, 8, 544, 705)->setObjectName(QStringLiteral("bottomLine"));
}

void MenuWindow::makeIntro()
{
    // The intro layer fills the window, black, hidden until a new game.
    m_intro = blackPanel(this, 0, 0, 725, 572);
    m_intro->setObjectName(QStringLiteral("intro"));
    m_intro->hide();

    m_introPicture = new KeyedImage(m_intro);
    m_introPicture->setObjectName(QStringLiteral("introPicture"));
    m_introPicture->setGeometry(76, 8, 561, 305);
    m_introPicture->setFit(KeyedImage::Fit::ScaleTopLeft);
    m_introPicture->setTransparent(false);
    m_introPicture->setBitmapFile(QStringLiteral(":/assets/intro.jpg"));

    m_figure = new KeyedImage(m_intro);
    m_figure->setObjectName(QStringLiteral("figure"));
    m_figure->setGeometry(352, 184, 121, 97);
    m_figure->setFit(KeyedImage::Fit::TopLeft);
    m_figure->setTransparent(true);
    m_figure->setBitmapFile(QStringLiteral(":/assets/figure.png"));
    m_figureStrip = LazyImage(QStringLiteral(":/assets/figure_strip.png"), QImage::Format_RGB32);

    m_skipHint = new KLabel(QStringLiteral("Чтобы пропустить вступление, нажмите правую кнопку мыши"), m_intro);
    m_skipHint->setObjectName(QStringLiteral("skipHint"));
    m_skipHint->setPressedByRightButton(true);
    access::markButton(m_skipHint, QStringLiteral("Пропустить вступление"));
    access::setKeyName(m_skipHint, QStringLiteral("Enter"));
    m_skipHint->setFont(gameFont("MS Sans Serif", 16, FontStyle::Bold));
    m_skipHint->setStyleSheet(QStringLiteral("color: yellow; background: transparent;"));
    m_skipHint->adjustSize();
    m_skipHint->move(94, 520);

    m_textViewport = blackPanel(m_intro, 8, 320, 697, 185);
    m_textViewport->setObjectName(QStringLiteral("textViewport"));
    m_scrollingText = blackPanel(m_textViewport, 0, kIntroScrollStart, 697, 393);
    m_scrollingText->setObjectName(QStringLiteral("scrollingText"));
    m_introText = makeCentredMemo(m_scrollingText, "introText", QRect(0, 16, 697, 329));
    m_introText->setAccessibleName(QStringLiteral("Вступление"));
    access::makeReadable(m_introText);
    m_introText->installEventFilter(this);
    {
        QFile f(QStringLiteral(":/assets/intro.txt"));
        if (f.open(QIODevice::ReadOnly))
            m_introText->setPlainText(QString::fromUtf8(f.readAll()).trimmed());
    }

    m_scrollTimer.setInterval(300);
    m_figureTimer.setInterval(700);
    connect(&m_scrollTimer, &QTimer::timeout, this, [this] { guarded([&] { scrollTick(); }); });
    connect(&m_figureTimer, &QTimer::timeout, this, [this] { guarded([&] { figureTick(); }); });

    // Skipping the intro: a right-button release on the intro's surfaces.
    auto skip = [this] { emit introSkipped(); };
    connect(m_skipHint, &KLabel::rightClicked, this, skip);
    connect(m_introPicture, &KeyedImage::rightClicked, this, skip);
    connect(m_figure, &KeyedImage::rightClicked, this, skip);
    auto* filter = new SkipFilter(this, skip);
    m_intro->installEventFilter(filter);
    m_introText->viewport()->installEventFilter(filter);
    m_introText->installEventFilter(filter);
}

// Replaces the whole text, one paragraph per entry; unlike the built-in text it is not trimmed,
// and an empty list leaves the memo blank.
void MenuWindow::setIntroText(const QStringList& lines) { m_introText->setPlainText(lines.join(QLatin1Char('\n'))); }

void MenuWindow::setIntroPicture(const QString& path) { m_introPicture->setBitmapFile(path); }

void MenuWindow::showEvent(QShowEvent* e)
{
    // The figure starts from its first frame whenever the menu comes up.
    if (!e->spontaneous())
        m_figureOffset = 0;
    Borderless::showEvent(e);
}

void MenuWindow::closeRequested()
{
    // The window manager's close does what "Выход" does.
    emit exitAsked();
}

void MenuWindow::showIntro()
{
    // A reader hears the intro as it starts, the window named after it; the
    // focus rests on its text, whose lines the arrow keys read.
    setAccessibleName(applicationTitle() + QStringLiteral(" — вступление"));
    if (access::inUse())
        m_introText->setFocus(Qt::OtherFocusReason);
    access::speak(this, QStringLiteral("Вступление"),
                       m_introText->toPlainText() +
                           QStringLiteral("\nEnter, пробел или Escape пропускают вступление."));
    m_intro->setGeometry(0, 0, width(), height());
    m_introScroll = kIntroScrollStart;
    m_scrollingText->move(m_scrollingText->x(), m_introScroll);
    m_intro->show();
    m_intro->raise();
    m_scrollTimer.start();
    m_figureTimer.start();
}

// Halts the movement only; the layer stays visible with the text where it was until showIntro()
// sets it back.
void MenuWindow::stopIntro()
{
    m_scrollTimer.stop();
    m_figureTimer.stop();
}

void MenuWindow::scrollTick()
{
    // Nothing stops the scroll but leaving the intro: the text moves on up out of sight.
    --m_introScroll;
    // m_introScroll holds the position and the panel just follows it. The panel is 393 high, so it
    // has left its viewport entirely once the value reaches -393.
    m_scrollingText->move(m_scrollingText->x(), m_introScroll);
}

void MenuWindow::figureTick()
{
    if (m_figureTicks > 6) {
        m_figureTicks = 0;
        m_figureOffset = 0;
        return;
    }
    drawStripFrame(*m_figure, m_figureStrip, m_figureOffset);
    m_figureOffset -= 123;
    ++m_figureTicks;
}

void MenuWindow::showSoundSetting(bool soundOn)
{
    const QString caption = soundOn ? QStringLiteral("Выключить звук") : QStringLiteral("Включить звук");
    const bool switched = !m_sound->text().isEmpty() && m_sound->text() != caption && isVisible();
    m_sound->setText(caption);
    m_sound->adjustSize();
    m_sound->setAccessibleDescription(soundOn ? QStringLiteral("Звук включён") : QStringLiteral("Звук выключен"));
    // A reader hears the switch, and the entry's new name.
    if (switched)
        access::speak(this, m_sound->accessibleDescription(), caption);
}

} // namespace kel
