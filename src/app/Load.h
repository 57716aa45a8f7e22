#pragma once
// The splash: the application's main form. Its making stages and starts the
// menu music; its timer's one tick reads the settings, checks the game folder
// and hands over to the menu.
#include "present/Borderless.h"
#include "present/Controls.h"

#include <QWidget>

namespace kel {
class Game;
}

class TfrmLoad : public kel::Borderless<QWidget> {
    Q_OBJECT
public:
    // `args`: the command-line arguments after the program name ("run_from_game"
    // first: the splash hands over after 10 ms).
    TfrmLoad(kel::Game& game, const QStringList& args, QWidget* parent = nullptr);

    QLabel* imFon = nullptr;
    kel::KTimer* Timer = nullptr;    // 2200 ms once (10 ms after a self-restart)

    void timerTick();

private:
    kel::Game& m_game;
};
