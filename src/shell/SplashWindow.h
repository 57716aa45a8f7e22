#pragma once
// The splash: the game's picture while the program gets ready. It stands for
// 2200 ms (10 ms and hidden after a self-restart) and then says its time is up;
// what happens then (the settings, the checks, the menu) is the owner's.
#include "present/Borderless.h"

#include <QTimer>
#include <QWidget>

class QLabel;

namespace kel {

class SplashWindow : public Borderless<QWidget> {
    Q_OBJECT
public:
    // `quick`: the program restarted itself; the splash is hidden and its time is
    // up after 10 ms. The time counts from here. `background`: a picture of the
    // built-in one's size, cut to its outline (empty: the built-in picture).
    explicit SplashWindow(bool quick, const QString& background = {}, QWidget* parent = nullptr);

    // Read-only facts and input points for tests; defined by the tests alone.
    struct TestView;

signals:
    // The splash has stood its time (once).
    void timeUp();

private:
    QLabel* m_background = nullptr;
    QTimer m_timer;
};

} // namespace kel
