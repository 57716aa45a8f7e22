/*
 * Centres a window on its screen's full geometry, and leaves it where it is when there is no
 * screen.
 */
#include "present/Placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace kel {

void centreOnScreen(QWidget* window)
{
    QScreen* screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect g = screen->geometry();
    // A window 1100 wide on a 1024 screen gives -38, raised to 0.
    const int left = std::max(0, (g.width() - window->width()) / 2);
    const int top = std::max(0, (g.height() - window->height()) / 2);
    window->move(g.x() + left, g.y() + top);
}

} // namespace kel
