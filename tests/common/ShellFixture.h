#pragma once
// A scratch game folder with the six windows created in it, the splash timer
// held back so each test runs the start-up steps itself, modal windows answered
// by a poller, and restarts recorded instead of carried out.
#include "TestSupport.h"

#include <QDialog>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace kel::test {

// Answers modal windows while a test waits inside their loops: the message box
// is recorded and dismissed with "Ok"; other dialogs run the step queued for them.
// Each showing of a dialog is answered once. Showings are counted as they happen
// and a dialog's record goes with it when it is destroyed, so a dialog shown again
// before the next poll, or a new one made at a destroyed one's address, is still
// answered.
class ModalAnswerer : public QObject {
public:
    ModalAnswerer();
    ~ModalAnswerer() override;
    using Step = std::function<void(QDialog*)>;
    void queue(QDialog* dialog, Step step);
    // A step for the next dialog shown that has none of its own and is not the
    // message box: a dialog the program has not made yet.
    void queueForNext(Step step);
    std::vector<QStringList> boxes;     // lines 1, 2 and 3 of each message box shown
    int showings(QDialog* dialog) const;

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    struct Record {
        std::vector<Step> steps;
        int shown = 0;    // showings so far
        int answered = 0; // showings a step was started for
    };
    Record& record(QDialog* dialog);
    void poll();
    QTimer m_timer;
    std::map<QDialog*, Record> m_records;
    std::vector<Step> m_forNext;
};

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Files of a game that starts without complaint: settings, the save slot,
    // the intro music source and the program file.
    void writeGame(const std::string& config = "Sound=0\r\n");
    // Creates the windows with the splash shown, its timer stopped.
    void createWindows(const QStringList& args = {});
    // The splash timer's one tick.
    void runSplashTimer();
    void scene(int n) const; // a descriptor that loads without complaint

    ScratchDir dir;
    ModalAnswerer* modals = nullptr;
    std::vector<std::pair<QString, QStringList>> restarts;
    bool windows = false;
};

} // namespace kel::test
