/*
 * Lets a test act as the player on scenes it writes itself: files go into a scratch folder, a
 * scene is started on them, and mouse events are sent straight to its controls. An open modal
 * dialog blocks the test in a nested event loop, so a timer running inside that loop starts the
 * answering step, while an application-wide event filter counts showings. Steps therefore have to
 * be queued before the call that opens the dialog. The game is made during set-up and ended in
 * tear-down, and its windows can be used only in between.
 */
#include "CoreViews.h"
#include "ShellViews.h"
#include "SceneFixture.h"

#include "app/Game.h"
#include "shell/SplashWindow.h"
#include "game/Session.h"
#include "platform/Errors.h"
#include "scene/InventoryWindow.h"
#include "scene/NarrativeView.h"
#include "SceneWindowView.h"
#include "shell/MenuWindow.h"
#include "shell/MessageWindow.h"
#include "WindowViews.h"

#include <QApplication>
#include <QMouseEvent>
#include <QShowEvent>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <jpeglib.h>

#include "JpegMaker.h"

namespace scenetest {

std::string makeJpeg(int width, int height, unsigned char r, unsigned char g, unsigned char b)
{
    // A solid colour with a white band across the middle third.
    return kel::test::makeJpeg(width, height, kel::test::JpegKind::Rgb, [=](int, int y) {
        // Integer division sets the edges: a height of 90 gives white rows 30 to 59, while a
        // height of 1 gives an empty band.
        const bool band = y >= height / 3 && y < 2 * height / 3;
        return band ? std::vector<unsigned char>{255, 255, 255} : std::vector<unsigned char>{r, g, b};
    });
}

namespace {

void mouseEvent(QWidget* w, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    const QPointF local = QRectF(w->rect()).center();
    QMouseEvent e(type, local, w->mapToGlobal(local), button, buttons, Qt::NoModifier);
    // Delivery is synchronous, so the handlers have finished when this returns and the event can
    // live on the stack.
    QCoreApplication::sendEvent(w, &e);
}

} // namespace

void press(QWidget* w, Qt::MouseButton button) { mouseEvent(w, QEvent::MouseButtonPress, button, button); }
// Qt passes the buttons still held after the event, so a release names its button but reports none
// held.
void release(QWidget* w, Qt::MouseButton button) { mouseEvent(w, QEvent::MouseButtonRelease, button, Qt::NoButton); }

void click(QWidget* w)
{
    press(w);
    release(w);
}

void hover(QWidget* w) { mouseEvent(w, QEvent::MouseMove, Qt::NoButton, Qt::NoButton); }

void leave(QWidget* w)
{
    QEvent e(QEvent::Leave);
    QCoreApplication::sendEvent(w, &e);
}

Modals::Modals()
{
    // A filter on the application object sees the events of every widget in its thread, so dialogs
    // need no registration; the application must exist before the fixture does.
    qApp->installEventFilter(this);
    m_timer.setInterval(5);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
    m_timer.start();
}

Modals::~Modals()
{
    qApp->removeEventFilter(this);
}

void Modals::then(QDialog* dialog, Step step)
{
    m_steps[dialog].push_back(std::move(step));
}

int Modals::showings(QDialog* dialog) const
{
    const auto it = m_showings.find(dialog);
    return it == m_showings.end() ? 0 : it->second;
}

bool Modals::eventFilter(QObject* obj, QEvent* ev)
{
    // Spontaneous shows come from the window system, such as a window being restored, and are not
    // new showings to answer.
    if (ev->type() == QEvent::Show && !ev->spontaneous())
        if (auto* d = qobject_cast<QDialog*>(obj))
            ++m_showings[d];
    return false;
}

void Modals::poll()
{
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // A dialog stays visible over many polls; comparing the counts stops one showing from using up
    // several steps.
    if (!d || !d->isVisible() || m_handled[d] >= m_showings[d])
        return;
    // Catches up instead of adding one: with 3 showings and 1 handled, a single step answers the
    // dialog as it stands now.
    m_handled[d] = m_showings[d];
    // The lines are read before any step runs, since the step may close the box or change it.
    if (d == messageWindow())
        messages.push_back(messageView().lines());
    Step step;
    auto& queue = m_steps[d];
    if (!queue.empty()) {
        step = std::move(queue.front());
        queue.pop_front();
    } else if (d == messageWindow()) {
        step = [](QDialog*) { click(messageView().okLabel()); };
    } else {
        ADD_FAILURE() << "unexpected modal window " << d->metaObject()->className();
        step = [](QDialog* dlg) { dlg->done(0); };
    }
    // The step runs from its own timer event, so this poll can answer a box
    // the step itself brings up.
    QTimer::singleShot(0, d, [d, step] { step(d); });
}

void SceneTest::SetUp()
{
    kel::test::resetRecorders();
    kel::test::makeGame({});
    splashView().timer().stop();
    session().settings().setLines({"Sound=0"});
    // The hook is stored in the game object, so it can be set only once the game is made.
    gameView().onRestart(
        [this](const QString& program, const QStringList& args) { restarts.emplace_back(program, args); });
}

void SceneTest::TearDown()
{
    kel::test::endGame();
    kel::test::resetRecorders();
}

void SceneTest::descriptor(int n, const KeyValues& values) const
{
    std::string bytes;
    bool hasAct1 = false;
    for (const auto& [k, v] : values)
        hasAct1 = hasAct1 || k == "act1";
    // For n = 3 and a single pair act2=x, the file holds act1=3 and then act2=x. Repeated names
    // are written as given, in order.
    if (!hasAct1)
        bytes += "act1=" + std::to_string(n) + "\r\n";
    for (const auto& [k, v] : values)
        bytes += k + "=" + kel::test::cp1251(v.c_str()) + "\r\n";
    dir.write("Scripts/" + std::to_string(n) + "-1.scrp", bytes);
}

void SceneTest::picture(int n, int width, int height) const
{
    dir.write("Scripts/" + std::to_string(n) + "-2.scrp", makeJpeg(width, height, 40, 90, 160));
}

void SceneTest::narrative(int n, const std::string& utf8Text) const
{
    dir.write("Scripts/" + std::to_string(n) + "-3.scrp", kel::test::cp1251(utf8Text.c_str()));
}

void SceneTest::start(int n)
{
    // The start routine takes no number, so the session must hold the scene first.
    session().setScene(n);
    gameView().startScene();
}

QString SceneTest::narrativeText() const
{
    return view().narrative();
}

int SceneTest::listed(const QString& path) const
{
    // Counts exact string matches, so a path staged twice gives 2 and a differently spelled one
    // gives 0.
    return int(sessionView(session()).stagedFiles().count(path));
}

} // namespace scenetest
