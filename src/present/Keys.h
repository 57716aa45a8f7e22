#pragma once
// The keyboard's part in the windows: whether the player is playing by keys
// (from the first key a window takes until the pointer next moves), and which
// key is which whatever the keyboard layout.
#include <QObject>
#include <QPoint>

class QKeyEvent;

namespace kel {

// One for the program. While it is on, the windows mark the action or entry the
// keys have reached; a pointer movement to a new place turns it off and the
// marks go back to the pointer's rules.
class KeyMode : public QObject {
    Q_OBJECT
public:
    static KeyMode& instance();

    bool on() const { return m_on; }
    // A window took a key of its own.
    void keyUsed();
    // Off again, as a pointer movement turns it off (tests).
    void reset();

signals:
    // The pointer moved while keys were in use: every key mark goes.
    void ended();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KeyMode();
    bool m_on = false;
    QPoint m_pointerAtKey;   // where the pointer stood when the keys took over
};

namespace keys {

// The key of a letter on the Latin and Russian layouts alike: its Latin and
// Cyrillic letters, the key's text in either case, or the key's place (the X
// server's key code, Windows' virtual key) whatever the layout.
bool isLetter(const QKeyEvent* e, char16_t latin, char16_t cyrillic);
// Enter on the main keys or the keypad.
bool isEnter(const QKeyEvent* e);
// A digit 1 ... 9 on the main keys or the keypad, with no modifier but the
// keypad's: the digit, or 0 for any other key.
int digit(const QKeyEvent* e);
// The key with Ctrl and nothing else but Shift (the keypad's too).
bool withCtrl(const QKeyEvent* e);

} // namespace keys
} // namespace kel
