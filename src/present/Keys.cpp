#include "present/Keys.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace kel {

KeyMode& KeyMode::instance()
{
    static KeyMode* mode = new KeyMode; // lives as long as the program
    return *mode;
}

KeyMode::KeyMode() = default;

void KeyMode::keyUsed()
{
    if (m_on)
        return;
    m_pointerAtKey = QCursor::pos();
    m_on = true;
    // Only while keys are in use does every event pass by here, to see the
    // pointer move.
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

void KeyMode::reset()
{
    if (!m_on)
        return;
    m_on = false;
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
    emit ended();
}

bool KeyMode::eventFilter(QObject*, QEvent* event)
{
    // Qt also sends movements of its own when a window appears under a still
    // pointer: only a movement to a new place is the player's.
    if (m_on && event->type() == QEvent::MouseMove) {
        const QPoint at = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        if (at != m_pointerAtKey)
            reset();
    }
    return false;
}

namespace keys {

namespace {

// Where a letter's key is: the X server's key codes (evdev) and Windows' virtual keys.
struct Place {
    char16_t latin;
    quint32 x11Code;
};
constexpr Place kPlaces[] = {{u'I', 31}, {u'S', 39}};

} // namespace

bool isLetter(const QKeyEvent* e, char16_t latin, char16_t cyrillic)
{
    const QChar up = QChar(latin).toUpper(), cyr = QChar(cyrillic).toUpper();
    if (e->key() == up.unicode() || e->key() == cyr.unicode())
        return true;
    const QString text = e->text().toUpper();
    if (text.size() == 1 && (text[0] == up || text[0] == cyr))
        return true;
    const QString platform = QGuiApplication::platformName();
    for (const Place& p : kPlaces) {
        if (p.latin != up.unicode())
            continue;
        if ((platform == QLatin1String("xcb") || platform == QLatin1String("wayland")) && e->nativeScanCode() == p.x11Code)
            return true;
        if (platform == QLatin1String("windows") && e->nativeVirtualKey() == p.latin)
            return true;
    }
    return false;
}

bool isEnter(const QKeyEvent* e) { return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter; }

int digit(const QKeyEvent* e)
{
    if (e->modifiers() & ~Qt::KeypadModifier)
        return 0;
    if (e->key() >= Qt::Key_1 && e->key() <= Qt::Key_9)
        return e->key() - Qt::Key_0;
    return 0;
}

bool withCtrl(const QKeyEvent* e)
{
    const Qt::KeyboardModifiers m = e->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    return m == Qt::ControlModifier;
}

} // namespace keys
} // namespace kel
