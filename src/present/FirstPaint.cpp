/*
 * Watches the application's events for the first paint event that qualifies, then runs a callback
 * once from a zero timer and deletes the watcher. The watcher is a child of the owner and the
 * timer's context object, so destroying the owner first cancels the callback.
 */
#include "present/FirstPaint.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace kel {

namespace {

class FirstPaint : public QObject {
public:
    FirstPaint(QObject* owner, std::function<void()> then, const QWidget* window)
        : QObject(owner)
        , m_then(std::move(then))
        , m_window(window)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override
    {
        if (ev->type() != QEvent::Paint || !obj->isWidgetType() || m_seen)
            return false;
        if (m_window && static_cast<QWidget*>(obj)->window() != m_window)
            return false;
        m_seen = true;
        qApp->removeEventFilter(this);
        // The painting this event belongs to is flushed before the loop takes
        // the next timer.
        QTimer::singleShot(0, this, [this] {
            // The callback is moved to a local so that it outlives this object if running it
            // destroys the owner.
            const std::function<void()> then = std::move(m_then);
            deleteLater();
            then();
        });
        return false;
    }

private:
    std::function<void()> m_then;
    const QWidget* m_window;
    bool m_seen = false;
};

} // namespace

void whenFirstPainted(QObject* owner, std::function<void()> then, const QWidget* window)
{
    new FirstPaint(owner, std::move(then), window);
}

} // namespace kel
