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
class ModalAnswerer {
public:
    ModalAnswerer();
    using Step = std::function<void(QDialog*)>;
    void queue(QDialog* dialog, Step step) { m_steps[dialog].push_back(std::move(step)); }
    std::vector<QStringList> boxes;     // Msg1, Msg2, Msg3 of each message box shown
    int showings(QDialog* dialog) const;

private:
    void poll();
    QTimer m_timer;
    std::map<QDialog*, std::vector<Step>> m_steps;
    QDialog* m_answered = nullptr;
    std::map<QDialog*, int> m_count;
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
