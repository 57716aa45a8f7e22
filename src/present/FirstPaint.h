#pragma once
// Work that waits until the program shows something: `then` runs from the event
// loop right after the first painting of any widget (or, with `window`, of a
// widget of that window) has been flushed to the screen, once. Nothing runs
// once `owner` is gone.
#include <functional>

class QObject;
class QWidget;

namespace kel {

void whenFirstPainted(QObject* owner, std::function<void()> then, const QWidget* window = nullptr);

} // namespace kel
