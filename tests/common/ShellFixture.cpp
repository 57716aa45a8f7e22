/*
 * Runs the game's windows inside a test and answers the dialogs they open, so code that blocks in
 * a modal loop can return. A 2 ms timer polls the active modal window while that loop runs. Tests
 * put files down with writeGame and scene, make the game with createWindows, then call
 * runSplashTimer for the hand-over.
 */
#include "ShellViews.h"
#include "ShellFixture.h"

#include "app/Game.h"
#include "shell/SplashWindow.h"
#include "game/GameFiles.h"
#include "game/Session.h"
#include "platform/App.h"
#include "platform/Errors.h"
#include "shell/MenuWindow.h"
#include "shell/MessageWindow.h"
#include "WindowViews.h"

#include <QApplication>

namespace kel::test {

ModalAnswerer::ModalAnswerer()
{
    m_timer.setInterval(2);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
    m_timer.start();
}

int ModalAnswerer::showings(QDialog* dialog) const
{
    const auto it = m_count.find(dialog);
    return it == m_count.end() ? 0 : it->second;
}

void ModalAnswerer::poll()
{
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!d || !d->isVisible()) {
        // Once no modal window is visible the dialog is forgotten, so a later showing of the same
        // one is counted and answered again.
        m_answered = nullptr;
        return;
    }
    if (d == m_answered)
        return;
    m_answered = d;
    ++m_count[d];
    Step step;
    auto& q = m_steps[d];
    // A queued step wins over the default, even for the message box, whose lines then do not reach
    // boxes.
    if (!q.empty()) {
        step = std::move(q.front());
        q.erase(q.begin());
    } else if (d == messageWindow()) {
        boxes.push_back(messageView().lines());
        step = [](QDialog*) { emit messageView().okLabel()->clicked(); };
    } else {
        ADD_FAILURE() << "unexpected modal window " << d->metaObject()->className();
        step = [](QDialog* dlg) { dlg->done(0); };
    }
    // The dialog is the timer's context object: if it is destroyed first, the step never runs.
    QTimer::singleShot(0, d, [d, step] { step(d); });
}

void ShellTest::SetUp()
{
    resetRecorders();
    modals = new ModalAnswerer;
}

void ShellTest::TearDown()
{
    if (windows)
        kel::test::endGame();
    delete modals;
    resetRecorders();
}

void ShellTest::writeGame(const std::string& config)
{
    dir.write("Config.ini", config);
    dir.write("Data/02_s.dat", "sg20=1\r\n");
    dir.write("Data/04_s.dat", "intro music");
    dir.write(kel::kProgramFile, "program");
}

void ShellTest::createWindows(const QStringList& args)
{
    kel::test::makeGame(args);
    windows = true;
    splashView().timer().stop();
    gameView().onRestart(
        [this](const QString& program, const QStringList& a) { restarts.emplace_back(program, a); });
    splashWindow()->show();
}

void ShellTest::runSplashTimer()
{
    kel::guarded([] { gameView().handOver(); });
}

void ShellTest::scene(int n) const
{
    dir.write("Scripts/" + std::to_string(n) + "-1.scrp", "act1=" + std::to_string(n) + "\r\n");
}

} // namespace kel::test
