#include "present/Drag.h"

#include "platform/Errors.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace kel {

namespace {

// Watches one surface. A left press asks the window system to move the window;
// where it refuses (no window manager, or one without the move protocol) the
// window follows the pointer here until the button is released. The event is
// never swallowed: the surface still sees its own presses and releases (the
// intro skip runs on a right release of the same surfaces).
class DragFilter : public QObject {
public:
    DragFilter(QWidget* surface, QWidget* window)
        : QObject(surface)
        , m_window(window)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            guarded([&] { press(static_cast<QWidget*>(watched), static_cast<QMouseEvent*>(event)); });
            break;
        case QEvent::MouseMove:
            guarded([&] { move(static_cast<QMouseEvent*>(event)); });
            break;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
                m_manual = false;
            break;
        default:
            break;
        }
        return false;
    }

private:
    void press(QWidget* surface, QMouseEvent* e)
    {
        if (e->button() != Qt::LeftButton || !m_window)
            return;
        // A press a child control left unhandled travels on to its parent; it
        // was not a press on the surface itself. (childAt passes over controls
        // that let the mouse through, such as bevel frames.)
        if (surface->childAt(e->position().toPoint()))
            return;
        m_manual = false;
        if (QWindow* handle = m_window->windowHandle(); handle && handle->startSystemMove())
            return;
        m_manual = true;
        m_pressGlobal = e->globalPosition().toPoint();
        m_startPos = m_window->pos();
    }

    void move(QMouseEvent* e)
    {
        if (!m_manual || !m_window)
            return;
        if (!(e->buttons() & Qt::LeftButton)) {
            m_manual = false; // the release went elsewhere
            return;
        }
        m_window->move(m_startPos + (e->globalPosition().toPoint() - m_pressGlobal));
    }

    QPointer<QWidget> m_window;
    bool m_manual = false;
    QPoint m_pressGlobal;
    QPoint m_startPos;
};

} // namespace

void makeDragSurface(QWidget* surface, QWidget* window)
{
    surface->installEventFilter(new DragFilter(surface, window));
}

} // namespace kel
