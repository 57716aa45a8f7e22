#include "scene/SceneWindow.h"

#include "game/Session.h"
#include "platform/App.h"
#include "platform/Errors.h"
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

namespace {

using namespace kel::scenelayout;

void setColour(QWidget* w, const QColor& c)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, c);
    w->setPalette(pal);
}

kel::KLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QFont& font, const QColor& colour,
                       QPoint at, bool hand)
{
    auto* l = new kel::KLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setFont(font);
    setColour(l, colour);
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(false);
    if (hand)
        l->setCursor(Qt::PointingHandCursor);
    l->move(at);
    l->adjustSize();
    return l;
}

} // namespace


SceneWindow::SceneWindow(QWidget* parent)
    : Borderless(parent, Qt::Window, false, Closing::Ignored)
    , m_title(kel::applicationTitle())
{
    setWindowTitle(m_title);
    setAccessibleName(m_title);
    setAttribute(Qt::WA_QuitOnClose, false);

    const QString backgroundFile = QStringLiteral(":/assets/scene.png"); // decoded at its first painting
    background = new kel::PictureLabel(backgroundFile, this);
    background->setObjectName(QStringLiteral("imFon"));
    background->setGeometry(QRect(QPoint(0, 0), kWindowSize));

    makeTitleBar();
    makeScenePanel();
    // Keeps the keyboard focus away from the narrative.
    focusSink = new QPushButton(this);
    focusSink->setObjectName(QStringLiteral("btnFocus"));
    focusSink->move(840, 40);
    focusSink->setFocusPolicy(Qt::StrongFocus);
    focusSink->setFocus();

    finalScene = new kel::FinalScene({narrative, questionLabel, saveLabel, sprite, closingLabel}, this);
    // The last scene's text comes out late: a reader is told then.
    connect(finalScene, &kel::FinalScene::revealed, this, [this] { announceScene(); });
    sprite->setBitmapFile(QStringLiteral(":/assets/sprite_strip.png"));
    connectControls();

    // The outline, black beneath, the background's size, double-buffered painting
    // (Qt's backing store always is).
    kel::shapeWindowToPicture(this, backgroundFile);
    setAutoFillBackground(true);
    {
        QPalette pal = palette();
        pal.setColor(QPalette::Window, Qt::black);
        setPalette(pal);
    }
    setFixedSize(background->width(), background->height());
    // The background picture covers the whole window: its black fill beneath
    // would never be seen, so showing a scene does not paint it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SceneWindow::setTitle(const QString& title)
{
    // A name too long for the bar ends in "…" before "сохранить".
    const int room = saveLabel->x() - titleLabel->x() - 16;
    titleLabel->setText(titleLabel->fontMetrics().elidedText(title, Qt::ElideRight, room));
    titleLabel->adjustSize();
    // A reader has the name whole.
    titleLabel->setAccessibleName(title);
    m_title = title;
    setAccessibleName(sceneName());
}

QString SceneWindow::sceneName() const
{
    // The narrative's first line is the scene's heading in the game's own
    // scenes; a long first line of another story is cut short.
    const QStringList lines = narrative->toPlainText().split(QLatin1Char('\n'));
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
    finalScene->setStrip(path);
    sprite->setBitmapFile(path);
}

// The black title bar: the game's name (a drag surface), "сохранить", "_" and "x".
void SceneWindow::makeTitleBar()
{
    titleBar = new QWidget(this);
    titleBar->setObjectName(QStringLiteral("pnHead"));
    titleBar->setGeometry(kTitleBar);
    titleBar->setAutoFillBackground(true);
    {
        QPalette pal = titleBar->palette();
        pal.setColor(QPalette::Window, Qt::black);
        titleBar->setPalette(pal);
    }
    const QColor white(255, 255, 255);
    titleLabel = makeLabel(titleBar, "Label1", QStringLiteral("Kelvarra"), kel::gameFont("MS Sans Serif", 16, true),
                           QColor(0, 0, 255), kTitle, false);
    saveLabel = makeLabel(titleBar, "lbSaveGame", QStringLiteral("сохранить"), kel::gameFont("MS Sans Serif", 16, true),
                          white, kSave, true);
    minimiseLabel = makeLabel(titleBar, "lbMinimize", QStringLiteral("_"), kel::gameFont("MS Sans Serif", 24, true),
                              white, kMinimise, true);
    closeLabel = makeLabel(titleBar, "lbClose", QStringLiteral("x"), kel::gameFont("MS Sans Serif", 24, true), white,
                           kClose, true);

}

// The scene panel: the picture, the question and the actions, the narrative,
// the final scene's figure and closing label, the highlight and the please-wait panel.
void SceneWindow::makeScenePanel()
{
    const QColor white(255, 255, 255);
    const QColor red(255, 0, 0);
    scenePanel = new QWidget(this);
    scenePanel->setObjectName(QStringLiteral("Panel"));
    scenePanel->setGeometry(kPanel);
    scenePanel->setAutoFillBackground(true);
    {
        QPalette pal = scenePanel->palette();
        pal.setColor(QPalette::Window, Qt::black);
        scenePanel->setPalette(pal);
    }
    picture = new kel::PictureView(scenePanel);
    picture->setObjectName(QStringLiteral("Pict"));
    picture->setGeometry(kPicture);

    questionLabel = makeLabel(scenePanel, "Label2", QStringLiteral("Какие Ваши действия?"),
                              kel::gameFont("MS Sans Serif", 16, true), QColor(255, 255, 0), kQuestion, false);
    inventoryLabel = makeLabel(scenePanel, "Act1", QStringLiteral("Использовать предмет..."),
                               kel::gameFont("MS Sans Serif", 13), red,
                               QPoint(kActionLeft, kActionTop[0]), true);
    static const char* const kActionNames[3] = {"Act2", "Act3", "Act4"};
    for (int i = 0; i < 3; ++i) {
        actionLabels[i] = makeLabel(scenePanel, kActionNames[i], {}, kel::gameFont("MS Sans Serif", 13), red,
                                    QPoint(kActionLeft, kActionTop[i + 1]), true);
        actionLabels[i]->hide();
    }

    narrative = new kel::NarrativeView(scenePanel);
    narrative->setObjectName(QStringLiteral("Text"));
    narrative->setAccessibleName(QStringLiteral("Текст сцены"));
    narrative->setGeometry(kNarrative);
    narrative->setFrameShape(QFrame::NoFrame);
    narrative->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    narrative->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    narrative->setMouseTracking(true);
    narrative->viewport()->setMouseTracking(true);
    narrative->viewport()->installEventFilter(this);
    narrative->installEventFilter(this);
    kel::access::makeReadable(narrative);

    sprite = new kel::KeyedImage(scenePanel);
    sprite->setObjectName(QStringLiteral("imSprite"));
    sprite->setGeometry(kSprite);
    sprite->setFit(kel::KeyedImage::Fit::TopLeft);
    sprite->setTransparent(true);
    sprite->hide();
    closingLabel = makeLabel(scenePanel, "lbUrra", QStringLiteral("Уррраааа!!!"),
                             kel::gameFont("Times New Roman", 37, true, true), red, kClosing.topLeft(), true);
    closingLabel->resize(kClosing.size());
    closingLabel->hide();

    highlight = new kel::Bevel(scenePanel);
    highlight->setObjectName(QStringLiteral("Bevel"));
    highlight->setGeometry(actionFrame(0));
    highlight->hide();

    waitPanel = new QLabel(QStringLiteral("Пожалуйста, подождите..."), scenePanel);
    waitPanel->setObjectName(QStringLiteral("pnClose"));
    waitPanel->setGeometry(kWaitPanel);
    waitPanel->setAlignment(Qt::AlignCenter);
    waitPanel->setFont(kel::gameFont("MS Sans Serif", 16, true));
    waitPanel->setAutoFillBackground(true);
    {
        QPalette pal = waitPanel->palette();
        pal.setColor(QPalette::Window, Qt::black);
        pal.setColor(QPalette::WindowText, white);
        waitPanel->setPalette(pal);
    }
    waitPanel->hide();
}

// The player's clicks become the window's signals; movement over an action
// moves the highlight.
void SceneWindow::connectControls()
{
    // Actions and their highlight: movement over an action moves the frame to
    // it; a press on any action hides it; leaving the action leaves it standing.
    connect(inventoryLabel, &kel::KLabel::clicked, this, [this] { emit inventoryAsked(); });
    for (kel::KLabel* action : {inventoryLabel, actionLabels[0], actionLabels[1], actionLabels[2]}) {
        connect(action, &kel::KLabel::mouseMoved, this,
                [this, action] { moveHighlightTo(action); });
        connect(action, &kel::KLabel::pressed, this,
                [this](Qt::MouseButton) { highlight->hide(); });
    }
    for (int i = 0; i < 3; ++i) {
        const int k = kel::kFirstAction + i;
        connect(actionLabels[i], &kel::KLabel::clicked, this, [this, k] { emit actionChosen(k); });
    }

    connect(saveLabel, &kel::KLabel::clicked, this, [this] { emit saveAsked(); });
    connect(minimiseLabel, &kel::KLabel::clicked, this, [] { minimiseApplication(); });
    connect(closeLabel, &kel::KLabel::clicked, this, [this] { emit backToMenuAsked(); });
    connect(closingLabel, &kel::KLabel::clicked, this, [this] { emit creditsAsked(); });

    kel::addHoverColours(closeLabel);
    kel::addHoverColours(minimiseLabel);
    kel::addHoverColours(saveLabel);
    for (kel::KLabel* button : {saveLabel, inventoryLabel, actionLabels[0], actionLabels[1], actionLabels[2], closingLabel})
        kel::access::markButton(button);
    kel::access::markButton(minimiseLabel, QStringLiteral("Свернуть"));
    kel::access::markButton(closeLabel, QStringLiteral("В главное меню"));
    kel::makeDragSurface(titleBar, this);
    kel::makeDragSurface(titleLabel, this);

    // The keys reach the actions; their mark is the pointer's highlight, and it
    // goes when the pointer moves.
    for (kel::KLabel* action : {inventoryLabel, actionLabels[0], actionLabels[1], actionLabels[2]})
        action->setFocusPolicy(Qt::TabFocus);
    connect(&kel::KeyMode::instance(), &kel::KeyMode::ended, this, [this] {
        const auto shown = shownActions();
        if (std::find(shown.begin(), shown.end(), focusWidget()) != shown.end()) {
            highlight->hide();
            focusSink->setFocus();
        }
    });
}

std::vector<kel::KLabel*> SceneWindow::shownActions() const
{
    std::vector<kel::KLabel*> shown;
    for (kel::KLabel* action : {inventoryLabel, actionLabels[0], actionLabels[1], actionLabels[2]})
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
        focusSink->setFocus();
        return true;
    }
    if (m_restartPending)
        return true;
    // The ring: the shown actions, and "Уррраааа!!!" once it stands.
    auto shown = shownActions();
    if (!closingLabel->isHidden())
        shown.push_back(closingLabel);
    if (shown.empty())
        return true;
    kel::KeyMode::instance().keyUsed();
    const auto at = std::find(shown.begin(), shown.end(), focused);
    const int n = int(shown.size());
    int i;
    if (at == shown.end())
        i = next ? 0 : n - 1;
    else
        i = (int(at - shown.begin()) + (next ? 1 : n - 1)) % n;
    shown[i]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    if (shown[i] != closingLabel)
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
    const auto press = [this](kel::KLabel* label) {
        kel::KeyMode::instance().keyUsed();
        if (!label->isHidden() && !m_restartPending)
            label->press();
        return true;
    };
    const Qt::KeyboardModifiers mods = e->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (const int d = kel::keys::digit(e); d >= 1 && d <= 3)
        return press(actionLabels[d - 1]);
    if (mods == Qt::NoModifier && kel::keys::isLetter(e, u'I', u'Ш'))
        return press(inventoryLabel);
    if (kel::keys::withCtrl(e) && kel::keys::isLetter(e, u'S', u'Ы'))
        return press(saveLabel);
    if (e->key() == Qt::Key_Escape && mods == Qt::NoModifier)
        return press(closeLabel);
    if (kel::keys::isEnter(e) && mods == Qt::NoModifier) {
        if (!closingLabel->isHidden())
            return press(closingLabel);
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
    if (!narrative->isHidden() && (kel::KeyMode::instance().on() || QAccessible::isActive())) {
        // The focus enters the narrative anew even where it already stood, so
        // a reader that follows the focus reads the new text.
        if (narrative->hasFocus())
            narrative->clearFocus();
        narrative->setFocus(Qt::OtherFocusReason);
    }
    kel::access::announce(this);
    // A reader says the scene's heading, then its whole narrative (the
    // focus alone reads one line, and none when it stays where it was); the
    // last scene's text, once it is out, with its closing button.
    if (narrative->isHidden())
        return;
    const QString text = narrative->toPlainText();
    QStringList lines = text.split(QLatin1Char('\n'));
    while (!lines.isEmpty() && lines.front().trimmed().isEmpty())
        lines.pop_front();
    const QString heading = lines.isEmpty() ? QString() : lines.takeFirst().simplified();
    QString rest = lines.join(QLatin1Char('\n')).trimmed();
    if (!closingLabel->isHidden())
        rest += QStringLiteral("\n") + closingLabel->text() + QStringLiteral(" — Enter.");
    kel::access::speak(this, heading, rest);
}

void SceneWindow::moveHighlightTo(QWidget* action)
{
    const int line = action == inventoryLabel ? 0 : 1 + int(std::find(actionLabels.begin(), actionLabels.end(), action)
                                                            - actionLabels.begin());
    highlight->move(actionFrame(line).topLeft());
    highlight->show();
}

void SceneWindow::showScene(const kel::ShownScene& scene)
{
    picture->setTransparent(scene.transparentPicture);
    for (int i = 0; i < 3; ++i) {
        kel::KLabel* action = actionLabels[i];
        const QString& caption = scene.captions[i];
        if (caption != action->text())
            action->setText(caption);
        action->adjustSize();
        if (!caption.isEmpty())
            action->show();
    }
    if (!scene.picture.empty()) {
        picture->loadFromFile(scene.picture);
        picture->setTransparent(scene.transparentPicture);
    } else {
        picture->clear();
    }
    if (!scene.narrative.empty())
        narrative->loadFromFile(scene.narrative);
    else
        narrative->clearText();
}

void SceneWindow::startFinalScene()
{
    narrative->hide();
    inventoryLabel->hide();
    highlight->hide();
    finalScene->start();
}

void SceneWindow::clearScene()
{
    for (kel::KLabel* action : actionLabels)
        action->hide();
    narrative->clearText();
    picture->clear();
    picture->setTransparent(false);
    highlight->hide();
}

void SceneWindow::showPleaseWait()
{
    m_restartPending = true;
    waitPanel->setGeometry(0, 0, scenePanel->width(), scenePanel->height());
    waitPanel->raise();
    waitPanel->show();
    saveLabel->hide();
    minimiseLabel->hide();
    closeLabel->hide();
    kel::access::speak(this, waitPanel->text());
}

void SceneWindow::minimiseApplication()
{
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
    if (ev->type() == QEvent::KeyPress && obj == narrative) {
        auto* key = static_cast<QKeyEvent*>(ev);
        if (takeKey(key)) {
            key->accept();
            return true;
        }
    }
    if (ev->type() == QEvent::MouseMove && (obj == narrative || obj == narrative->viewport()))
        focusSink->setFocus();
    return QWidget::eventFilter(obj, ev);
}
