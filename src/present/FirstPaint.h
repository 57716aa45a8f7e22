#pragma once
// Work that waits until the program shows something: `then` runs from the event
// loop right after the first painting of any widget has been flushed to the
// screen, once. Nothing runs once `owner` is gone.
#include <functional>

class QObject;

namespace kel {

void whenFirstPainted(QObject* owner, std::function<void()> then);

} // namespace kel
