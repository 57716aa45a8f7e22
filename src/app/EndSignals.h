#pragma once
// SIGINT, SIGTERM and SIGHUP (Ctrl+C, kill, the terminal closing, a logout)
// end the game the way "Выход" does: the exit routine runs from the event loop,
// whatever window is open, a modal box included, and never restarts the program.
#include <functional>

class QObject;

namespace kel {

// Installs the handlers. The handler itself only writes one byte to a socket
// pair; a notifier owned by `owner` reads it in the event loop and runs `quit`,
// the owner's end of the program, which does not return. Does nothing where
// these signals do not exist.
void installEndSignals(QObject* owner, std::function<void()> quit);

} // namespace kel
