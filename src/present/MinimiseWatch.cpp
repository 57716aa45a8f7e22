/*
 * Filters the events of the whole application and turns changes of window state into two
 * callbacks. One flag shared by all windows remembers which came last, so a second window
 * minimised meanwhile reports nothing.
 */
#include "present/MinimiseWatch.h"

#include "platform/Errors.h"

#include <QApplication>
#include <QWidget>
#include <QWindowStateChangeEvent>

namespace kel {

MinimiseWatch::MinimiseWatch(std::function<void()> minimised, std::function<void()> restored, QObject* parent)
    : QObject(parent)
    , m_onMinimised(std::move(minimised))
    , m_onRestored(std::move(restored))
{
    qApp->installEventFilter(this);
}

bool MinimiseWatch::eventFilter(QObject* obj, QEvent* ev)
{
    if (ev->type() != QEvent::WindowStateChange || !obj->isWidgetType())
        return false;
    auto* w = static_cast<QWidget*>(obj);
    if (!w->isWindow())
        return false;
    const bool now = w->windowState() & Qt::WindowMinimized;
    const bool was = static_cast<QWindowStateChangeEvent*>(ev)->oldState() & Qt::WindowMinimized;
    // The flag changes before the callback runs, so a state change made inside the callback
    // already meets the new state.
    if (now && !was && !m_minimised) {
        m_minimised = true;
        if (m_onMinimised)
            guarded([&] { m_onMinimised(); });
    } else if (!now && was && m_minimised) {
        m_minimised = false;
        if (m_onRestored)
            guarded([&] { m_onRestored(); });
    }
    // The event is passed on, so the window still handles it.
    return false;
}

} // namespace kel
