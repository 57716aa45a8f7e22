/*
 * Lets a test walk through the program's start one step at a time, with the splash timer stopped
 * and the hand-over called by hand. Dialogs met on the way block in their own event loops, so a
 * short timer answers them from inside, comparing the showings and answers counted for each
 * dialog. The game exists only after the windows are created, and a flag tells tear-down whether
 * there is one to end.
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
    qApp->installEventFilter(this);
    m_timer.setInterval(2);
    QObject::connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
    m_timer.start();
}

ModalAnswerer::~ModalAnswerer()
{
    qApp->removeEventFilter(this);
}

ModalAnswerer::Record& ModalAnswerer::record(QDialog* dialog)
{
    const auto it = m_records.find(dialog);
    // Returning early for a known dialog keeps the connection below to one per record.
    if (it != m_records.end())
        return it->second;
    // The pointer is only a key while the dialog lives: another dialog may later
    // be made at the same address and must start with nothing answered.
    QObject::connect(dialog, &QObject::destroyed, this, [this, dialog] { m_records.erase(dialog); });
    return m_records[dialog];
}

void ModalAnswerer::queue(QDialog* dialog, Step step)
{
    record(dialog).steps.push_back(std::move(step));
}

void ModalAnswerer::queueForNext(Step step)
{
    m_forNext.push_back(std::move(step));
}

int ModalAnswerer::showings(QDialog* dialog) const
{
    const auto it = m_records.find(dialog);
    return it == m_records.end() ? 0 : it->second.shown;
}

bool ModalAnswerer::eventFilter(QObject* obj, QEvent* ev)
{
    if (ev->type() == QEvent::Show && !ev->spontaneous())
        if (auto* d = qobject_cast<QDialog*>(obj))
            ++record(d).shown;
    return false;
}

void ModalAnswerer::poll()
{
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!d || !d->isVisible())
        return;
    Record& r = record(d);
    // Map references survive the insertion of other records, so this one holds until its own
    // dialog is destroyed.
    if (r.answered >= r.shown)
        return;
    // Two showings between polls get one step: shown 2, answered 0 becomes answered 2.
    r.answered = r.shown;
    Step step;
    // A dialog's own steps come first, then the shared queue. The message box passes over the
    // shared queue, so it cannot use up a step meant for another dialog.
    if (!r.steps.empty()) {
        step = std::move(r.steps.front());
        r.steps.erase(r.steps.begin());
    } else if (d != messageWindow() && !m_forNext.empty()) {
        step = std::move(m_forNext.front());
        m_forNext.erase(m_forNext.begin());
    } else if (d == messageWindow()) {
        // Only a box dismissed by default is recorded; one answered by a queued step adds no
        // entry.
        boxes.push_back(messageView().lines());
        step = [](QDialog*) { emit messageView().okLabel()->clicked(); };
    } else {
        ADD_FAILURE() << "unexpected modal window " << d->metaObject()->className();
        step = [](QDialog* dlg) { dlg->done(0); };
    }
    // Qt does not fire a timer again while its handler is still running, so a step run directly
    // here would leave a dialog it opens unanswered. With the dialog as context, the step is
    // dropped if the dialog is destroyed first.
    QTimer::singleShot(0, d, [d, step] { step(d); });
}

void ShellTest::SetUp()
{
    resetRecorders();
    modals = new ModalAnswerer;
}

void ShellTest::TearDown()
{
    // The answerer is deleted after the game ends, so it can still answer a dialog shown during
    // the ending.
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
    // Stopped before control returns to an event loop, so the hand-over cannot run by itself.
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
    // scene(4) writes Scripts/4-1.scrp holding act1=4, with no picture or narrative beside it.
    dir.write("Scripts/" + std::to_string(n) + "-1.scrp", "act1=" + std::to_string(n) + "\r\n");
}

} // namespace kel::test
