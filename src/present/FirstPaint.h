#pragma once
// Work that waits until the program shows something: `then` runs from the event
// loop right after the first painting of any widget has been flushed to the
// screen, once.
#include <functional>

namespace kel {

void whenFirstPainted(std::function<void()> then);

} // namespace kel
