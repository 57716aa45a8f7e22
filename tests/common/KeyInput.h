#pragma once
// Keys delivered as the window system delivers them (to the window's focus
// widget, or the window itself, passed up to the window while unanswered), and
// a log of the signals a window reports.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QObject>
#include <QString>
#include <QWidget>
#include <string>
#include <vector>

namespace kel::test {

// One key as the player types it: pressed, then released.
struct Key {
    int key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    QString text = {};
    quint32 scanCode = 0;
};

inline void type(QWidget* window, const Key& k)
{
    for (QEvent::Type t : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QWidget* target = window->focusWidget() ? window->focusWidget() : window;
        QKeyEvent e(t, k.key, k.modifiers, k.scanCode, 0, 0, k.text);
        QApplication::sendEvent(target, &e);
    }
}

inline void type(QWidget* window, const std::vector<Key>& keys)
{
    for (const Key& k : keys)
        type(window, k);
}

// The pointer moving over `w`, to a place it has not stood at since the keys
// took over.
inline void movePointerOver(QWidget* w, int dx = 1)
{
    const QPointF p(w->width() / 2.0 + dx, w->height() / 2.0);
    QMouseEvent e(QEvent::MouseMove, p, w->mapToGlobal(p) + QPointF(1000, 1000), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// The names of the signals reported, in order.
class SignalLog {
public:
    template <class Sender, class... Args>
    void watch(Sender* sender, void (Sender::*signal)(Args...), std::string name)
    {
        QObject::connect(sender, signal, sender, [this, name](auto&&...) { names.push_back(name); });
    }
    std::vector<std::string> names;
};

} // namespace kel::test
