#include "present/Hover.h"

#include "present/Controls.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace kel {

namespace {

void setTextColour(KLabel* label, const QColor& colour)
{
    QPalette pal = label->palette();
    if (pal.color(QPalette::WindowText) == colour)
        return; // movement events come in streams: repaint only on a change
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
}

} // namespace

void addHoverColours(KLabel* label)
{
    setTextColour(label, QColor(255, 255, 255));
    // Each connection acts on its own label only: moving from one label to the
    // next leaves the first white and the second red.
    QObject::connect(label, &KLabel::mouseMoved, label,
                     [label] { setTextColour(label, QColor(255, 0, 0)); });
    QObject::connect(label, &KLabel::mouseLeft, label,
                     [label] { setTextColour(label, QColor(255, 255, 255)); });
}

void centreOnScreen(QWidget* window)
{
    QScreen* screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect g = screen->geometry();
    const int left = std::max(0, (g.width() - window->width()) / 2);
    const int top = std::max(0, (g.height() - window->height()) / 2);
    window->move(g.x() + left, g.y() + top);
}

} // namespace kel
