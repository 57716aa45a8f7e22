#pragma once
// The splash: the application's main form and the owner of the one media player.
#include "present/Controls.h"

#include <QWidget>

namespace kel {
class Player;
}

class TfrmLoad : public QWidget {
    Q_OBJECT
public:
    explicit TfrmLoad(QWidget* parent = nullptr);
    // `args`: the command-line arguments after the program name ("run_from_game"
    // first: the splash hands over after 10 ms).
    explicit TfrmLoad(const QStringList& args, QWidget* parent = nullptr);

    QLabel* imFon = nullptr;
    kel::Player* Player = nullptr;
    kel::KTimer* Timer = nullptr;    // 2200 ms once (10 ms after a self-restart)

    void timerTick();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    bool m_placed = false;
};

extern TfrmLoad* frmLoad;

namespace kel {
// Creates the six windows in their order: splash, menu, message box, scene
// window, inventory, help. `args` are the command-line arguments after the program name.
void createWindows(const QStringList& args);
// Destroys them (tests only; the program never does).
void destroyWindows();
} // namespace kel
