#include "scene/SceneWindow.h"

#include "game/Session.h"
#include "platform/App.h"
#include "present/Accessible.h"
#include "present/Drag.h"
#include "present/Hover.h"
#include "present/KeyedImage.h"
#include "present/Keys.h"
#include "present/LazyPicture.h"
#include "present/Shape.h"
#include "present/StoredOutline.h"
#include "scene/FinalScene.h"
#include "scene/NarrativeView.h"
#include "scene/PictureView.h"
#include "scene/SceneLayout.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <algorithm>

namespace kel {

namespace {

using namespace scenelayout;

void setColour(QWidget* w, const QColor& c)
{
    // The colour is changed in a copy of the palette; without setPalette the widget would keep its
    // old one.
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, c);
    w->setPalette(pal);
}

// Whether the pointer over a label turns into the pointing hand: the labels a
// player clicks do, the title and the question do not.
enum class Pointer { Arrow, Hand };

KLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QFont& font, const QColor& colour,
                       QPoint at, Pointer pointer)
{
    auto* l = new KLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setFont(font);
    setColour(l, colour);
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(false);
    if (pointer == Pointer::Hand)
        l->setCursor(Qt::PointingHandCursor);
    l->move(at);
    l->adjustSize();
    return l;
}

} // namespace


SceneWindow::SceneWindow(QWidget* parent)
    : Borderless(parent, Qt::Window, Placing::AsPlaced, Closing::Ignored)
    , m_title(applicationTitle())
{
    setWindowTitle(m_title);
    setAccessibleName(m_title);
    setAttribute(Qt::WA_QuitOnClose, false);

    const QString backgroundFile = QStringLiteral(":/assets/scene.png"); // decoded at its first painting
    m_background = new PictureLabel(backgroundFile, this);
    m_background->setObjectName(QStringLiteral("background"));
    m_background->setGeometry(QRect(QPoint(0, 0), kWindowSize));

    makeTitleBar();
    makeScenePanel();
    // Keeps the keyboard focus away from the narrative.
    m_focusSink = new QPushButton(this);
    m_focusSink->setObjectName(QStringLiteral("focusSink"));
    m_focusSink->move(840, 40);
    m_focusSink->setFocusPolicy(Qt::StrongFocus);
    m_focusSink->setFocus();

    m_finalScene = new FinalScene({m_narrative, m_questionLabel, m_saveLabel, m_sprite, m_closingLabel}, this);
    // The last scene's text comes out late: a reader is told then.
    connect(m_finalScene, &FinalScene::revealed, this, [this] { announceScene(); });
    m_sprite->setBitmapFile(QStringLiteral(":/assets/sprite_strip.png"));
    connectControls();

    // The outline, black beneath, the background's size, double-buffered painting
    // (Qt's backing store always is).
    shapeWindowToPicture(this, backgroundFile);
    fillBlack(this);
    setFixedSize(m_background->width(), m_background->height());
    // The background picture covers the whole window: its black fill beneath
    // would never be seen, so showing a scene does not paint it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SceneWindow::setTitle(const QString& title)
{
    // A name too long for the bar ends in "…" before "сохранить".
    const int room = m_saveLabel->x() - m_titleLabel->x() - 16;
    m_titleLabel->setText(m_titleLabel->fontMetrics().elidedText(title, Qt::ElideRight, room));
    m_titleLabel->adjustSize();
    // A reader has the name whole.
    m_titleLabel->setAccessibleName(title);
    m_title = title;
    setAccessibleName(sceneName());
}

QString SceneWindow::sceneName() const
{
    // The narrative's first line is the scene's heading in the game's own
    // scenes; a long first line of another story is cut short.
    const QStringList lines = m_narrative->toPlainText().split(QLatin1Char('\n'));
    const auto first = std::find_if(lines.begin(), lines.end(), [](const QString& l) { return !l.trimmed().isEmpty(); });
    if (first == lines.end())
        return m_title;
    QString heading = first->simplified();
    constexpr int kMostCharacters = 100;
    if (heading.size() > kMostCharacters)
        heading = heading.left(kMostCharacters - 1).trimmed() + QChar(0x2026);
    return m_title + QStringLiteral(" — ") + heading;
}

void SceneWindow::setFinalStrip(const QString& path)
{
    m_finalScene->setStrip(path);
    m_sprite->setBitmapFile(path);
}

// The black title bar: the game's name (a drag surface), "сохранить", "_" and "x".
void SceneWindow::makeTitleBar()
{
    m_titleBar = new QWidget(this);
    m_titleBar->setObjectName(QStringLiteral("titleBar"));
    m_titleBar->setGeometry(kTitleBar);
    fillBlack(m_titleBar);
    const QColor white(255, 255, 255);
    m_titleLabel = makeLabel(m_titleBar, "title", QStringLiteral("Kelvarra"), kel::gameFont("MS Sans Serif", 16, kel::FontStyle::Bold),
                           QColor(0, 0, 255), kTitle, Pointer::Arrow);
    m_saveLabel = makeLabel(m_titleBar, "save", QStringLiteral("сохранить"), kel::gameFont("MS Sans Serif", 16, kel::FontStyle::Bold),
                          white, kSave, Pointer::Hand);
    m_minimiseLabel = makeLabel(m_titleBar, "minimise", QStringLiteral("_"), kel::gameFont("MS Sans Serif", 24, kel::FontStyle::Bold),
                              white, kMinimise, Pointer::Hand);
    m_closeLabel = makeLabel(m_titleBar, "close", QStringLiteral("x"), kel::gameFont("MS Sans Serif", 24, kel::FontStyle::Bold), white,
                           kClose, Pointer::Hand);

}

// The scene panel: the picture, the question and the actions, the narrative,
// the final scene's figure and closing label, the highlight and the please-wait panel.
void SceneWindow::makeScenePanel()
{
    const QColor white(255, 255, 255);
    const QColor red(255, 0, 0);
    m_scenePanel = new QWidget(this);
    m_scenePanel->setObjectName(QStringLiteral("scenePanel"));
    m_scenePanel->setGeometry(kPanel);
    fillBlack(m_scenePanel);
    m_picture = new PictureView(m_scenePanel);
    m_picture->setObjectName(QStringLiteral("picture"));
    m_picture->setGeometry(kPicture);

    m_questionLabel = makeLabel(m_scenePanel, "question", QStringLiteral("Какие Ваши действия?"),
                              kel::gameFont("MS Sans Serif", 16, kel::FontStyle::Bold), QColor(255, 255, 0), kQuestion, Pointer::Arrow);
    m_inventoryLabel = makeLabel(m_scenePanel, "inventoryAction", QStringLiteral("Использовать предмет..."),
                               kel::gameFont("MS Sans Serif", 13), red,
                               QPoint(kActionLeft, kActionTop[0]), Pointer::Hand);
    static const char* const kActionNames[3] = {"action2", "action3", "action4"};
    for (int i = 0; i < 3; ++i) {
        m_actionLabels[i] = makeLabel(m_scenePanel, kActionNames[i], {}, kel::gameFont("MS Sans Serif", 13), red,
                                    QPoint(kActionLeft, kActionTop[i + 1]), Pointer::Hand);
        m_actionLabels[i]->hide();
    }

    m_narrative = new NarrativeView(m_scenePanel);
    m_narrative->setObjectName(QStringLiteral("narrative"));
    m_narrative->setAccessibleName(QStringLiteral("Текст сцены"));
    m_narrative->setGeometry(kNarrative);
    m_narrative->setFrameShape(QFrame::NoFrame);
    m_narrative->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_narrative->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_narrative->setMouseTracking(true);
    m_narrative->viewport()->setMouseTracking(true);
    m_narrative->viewport()->installEventFilter(this);
    m_narrative->installEventFilter(this);
    access::makeReadable(m_narrative);

    m_sprite = new KeyedImage(m_scenePanel);
    m_sprite->setObjectName(QStringLiteral("figure"));
    m_sprite->setGeometry(kSprite);
    m_sprite->setFit(KeyedImage::Fit::TopLeft);
    m_sprite->setTransparent(true);
    m_sprite->hide();
    m_closingLabel = makeLabel(m_scenePanel, "closing", QStringLiteral("Уррраааа!!!"),
                             kel::gameFont("Times New Roman", 37, kel::FontStyle::Bold | kel::FontStyle::Italic), red, kClosing.topLeft(), Pointer::Hand);
    m_closingLabel->resize(kClosing.size());
    m_closingLabel->hide();

    m_highlight = new Bevel(m_scenePanel);
    m_highlight->setObjectName(QStringLiteral("actionFrame"));
    m_highlight->setGeometry(actionFrame(0));
    m_highlight->hide();

    m_waitPanel = new QLabel(QStringLiteral("Пожалуйста, подождите..."), m_scenePanel);
    m_waitPanel->setObjectName(QStringLiteral("pleaseWait"));
    m_waitPanel->setGeometry(kWaitPanel);
    m_waitPanel->setAlignment(Qt::AlignCenter);
    m_waitPanel->setFont(kel::gameFont("MS Sans Serif", 16, kel::FontStyle::Bold));
    fillBlack(m_waitPanel);
    {
        QPalette pal = m_waitPanel->palette();
        pal.setColor(QPalette::WindowText, white);
        m_waitPanel->setPalette(pal);
    }
    m_waitPanel->hide();
}

// The player's clicks become the window's signals; movement over an action
// moves the highlight.
void SceneWindow::connectControls()
{
    // Actions and their highlight: movement over an action moves the frame to
    // it; a press on any action hides it; leaving the action leaves it standing.
    connect(m_inventoryLabel, &KLabel::clicked, this, [this] { emit inventoryAsked(); });
    for (KLabel* action : {m_inventoryLabel, m_actionLabels[0], m_actionLabels[1], m_actionLabels[2]}) {
        connect(action, &KLabel::mouseMoved, this,
                [this, action] { moveHighlightTo(action); });
        connect(action, &KLabel::pressed, this,
                [this](Qt::MouseButton) { m_highlight->hide(); });
    }
    for (int i = 0; i < 3; ++i) {
        const int k = kFirstAction + i;
        connect(m_actionLabels[i], &KLabel::clicked, this, [this, k] { emit actionChosen(k); });
    }

    connect(m_saveLabel, &KLabel::clicked, this, [this] { emit saveAsked(); });
    connect(m_minimiseLabel, &KLabel::clicked, this, [] { minimiseApplication(); });
    connect(m_closeLabel, &KLabel::clicked, this, [this] { emit backToMenuAsked(); });
    connect(m_closingLabel, &KLabel::clicked, this, [this] { emit creditsAsked(); });

    addHoverColours(m_closeLabel);
    addHoverColours(m_minimiseLabel);
    addHoverColours(m_saveLabel);
    for (KLabel* button : {m_saveLabel, m_inventoryLabel, m_actionLabels[0], m_actionLabels[1], m_actionLabels[2], m_closingLabel})
        access::markButton(button);
    access::markButton(m_minimiseLabel, QStringLiteral("Свернуть"));
    access::markButton(m_closeLabel, QStringLiteral("В главное меню"));
    makeDragSurface(m_titleBar, this);
    makeDragSurface(m_titleLabel, this);

    // The keys reach the actions; their mark is the pointer's highlight, and it
    // goes when the pointer moves.
    for (KLabel* action : {m_inventoryLabel, m_actionLabels[0], m_actionLabels[1], m_actionLabels[2]})
        action->setFocusPolicy(Qt::TabFocus);
    connect(&KeyMode::instance(), &KeyMode::ended, this, [this] {
        const auto shown = shownActions();
        if (std::find(shown.begin(), shown.end(), focusWidget()) != shown.end()) {
            m_highlight->hide();
            m_focusSink->setFocus();
        }
    });
}

std::vector<KLabel*> SceneWindow::shownActions() const
{
    std::vector<KLabel*> shown;
    for (KLabel* action : {m_inventoryLabel, m_actionLabels[0], m_actionLabels[1], m_actionLabels[2]})
        if (!action->isHidden())
            shown.push_back(action);
    return shown;
}

bool SceneWindow::focusNextPrevChild(bool next)
{
    // A focused control being hidden (a scene change) hands the focus back to
    // the window's sink, unmarked.
    QWidget* focused = focusWidget();
    if (focused && focused != this && !focused->isVisibleTo(this)) {
        m_focusSink->setFocus();
        return true;
    }
    if (m_restartPending)
        return true;
    // The ring: the shown actions, and "Уррраааа!!!" once it stands.
    auto shown = shownActions();
    if (!m_closingLabel->isHidden())
        shown.push_back(m_closingLabel);
    if (shown.empty())
        return true;
    KeyMode::instance().keyUsed();
    const auto at = std::find(shown.begin(), shown.end(), focused);
    const int n = int(shown.size());
    int i;
    if (at == shown.end())
        i = next ? 0 : n - 1;
    else
        i = (int(at - shown.begin()) + (next ? 1 : n - 1)) % n;
    shown[i]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    if (shown[i] != m_closingLabel)
        moveHighlightTo(shown[i]);
    return true;
}

void SceneWindow::keyPressEvent(QKeyEvent* e)
{
    e->accept();
    takeKey(e);
}

bool SceneWindow::takeKey(QKeyEvent* e)
{
    const auto press = [this](KLabel* label) {
        KeyMode::instance().keyUsed();
        if (!label->isHidden() && !m_restartPending)
            label->press();
        return true;
    };
    const Qt::KeyboardModifiers mods = e->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (const int d = keys::digit(e); d >= 1 && d <= 3)
        return press(m_actionLabels[d - 1]);
    if (mods == Qt::NoModifier && keys::isLetter(e, u'I', u'Ш'))
        return press(m_inventoryLabel);
    if (keys::withCtrl(e) && keys::isLetter(e, u'S', u'Ы'))
        return press(m_saveLabel);
    if (e->key() == Qt::Key_Escape && mods == Qt::NoModifier)
        return press(m_closeLabel);
    if (keys::isEnter(e) && mods == Qt::NoModifier) {
        if (!m_closingLabel->isHidden())
            return press(m_closingLabel);
        const auto shown = shownActions();
        if (const auto at = std::find(shown.begin(), shown.end(), focusWidget()); at != shown.end())
            return press(*at);
        return true;
    }
    return false;
}

void SceneWindow::announceScene()
{
    setAccessibleName(sceneName());
    if (!m_narrative->isHidden() && (KeyMode::instance().on() || QAccessible::isActive())) {
        // The focus enters the narrative anew even where it already stood, so
        // a reader that follows the focus reads the new text.
        if (m_narrative->hasFocus())
            m_narrative->clearFocus();
        m_narrative->setFocus(Qt::OtherFocusReason);
    }
    access::announce(this);
    // A reader says the scene's heading, then its whole narrative (the
    // focus alone reads one line, and none when it stays where it was); the
    // last scene's text, once it is out, with its closing button.
    if (m_narrative->isHidden())
        return;
    const QString text = m_narrative->toPlainText();
    QStringList lines = text.split(QLatin1Char('\n'));
    while (!lines.isEmpty() && lines.front().trimmed().isEmpty())
        lines.pop_front();
    const QString heading = lines.isEmpty() ? QString() : lines.takeFirst().simplified();
    QString rest = lines.join(QLatin1Char('\n')).trimmed();
    if (!m_closingLabel->isHidden())
        rest += QStringLiteral("\n") + m_closingLabel->text() + QStringLiteral(" — Enter.");
    access::speak(this, heading, rest);
}

void SceneWindow::moveHighlightTo(QWidget* action)
{
    const int line = action == m_inventoryLabel ? 0 : 1 + int(std::find(m_actionLabels.begin(), m_actionLabels.end(), action)
                                                            - m_actionLabels.begin());
    m_highlight->move(actionFrame(line).topLeft());
    m_highlight->show();
}

void SceneWindow::showScene(const ShownScene& scene)
{
    m_picture->setTransparent(scene.transparentPicture);
    for (int i = 0; i < 3; ++i) {
        KLabel* action = m_actionLabels[i];
        const QString& caption = scene.captions[i];
        if (caption != action->text())
            action->setText(caption);
        action->adjustSize();
        if (!caption.isEmpty())
            action->show();
    }
    if (!scene.picture.empty()) {
        m_picture->loadFromFile(scene.picture);
        m_picture->setTransparent(scene.transparentPicture);
    } else {
        m_picture->clear();
    }
    if (!scene.narrative.empty())
        m_narrative->loadFromFile(scene.narrative);
    else
        m_narrative->clearText();
}

void SceneWindow::startFinalScene()
{
    m_narrative->hide();
    m_inventoryLabel->hide();
    m_highlight->hide();
    m_finalScene->start();
}

void SceneWindow::clearScene()
{
    for (KLabel* action : m_actionLabels)
        action->hide();
    m_narrative->clearText();
    m_picture->clear();
    m_picture->setTransparent(false);
    m_highlight->hide();
}

void SceneWindow::showPleaseWait()
{
    m_restartPending = true;
    m_waitPanel->setGeometry(0, 0, m_scenePanel->width(), m_scenePanel->height());
    m_waitPanel->raise();
    m_waitPanel->show();
    m_saveLabel->hide();
    m_minimiseLabel->hide();
    m_closeLabel->hide();
    access::speak(this, m_waitPanel->text());
}

void SceneWindow::minimiseApplication()
{
    // Hidden windows are passed over because showMinimized would also make them visible.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !w->isMinimized())
            w->showMinimized();
}

void SceneWindow::closeRequested()
{
    // The window manager's close does what "x" does; the window itself stays.
    if (!m_restartPending)
        emit backToMenuAsked();
}

bool SceneWindow::eventFilter(QObject* obj, QEvent* ev)
{
    if (ev->type() == QEvent::KeyPress && obj == m_narrative) {
        auto* key = static_cast<QKeyEvent*>(ev);
        if (takeKey(key)) {
            key->accept();
            return true;
        }
    }
    if (ev->type() == QEvent::MouseMove && (obj == m_narrative || obj == m_narrative->viewport()))
        m_focusSink->setFocus();
    return QWidget::eventFilter(obj, ev);
}

} // namespace kel
