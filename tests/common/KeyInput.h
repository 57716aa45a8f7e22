#pragma once
// Keys delivered as the window system delivers them (to the window's focus
// widget, or the window itself, passed up to the window while unanswered), and
// a log of the signals a window reports.
#include <QApplication>
#include <QKeyEvent>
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
