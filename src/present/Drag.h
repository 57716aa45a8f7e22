#pragma once
// Moving a borderless window by pressing the mouse on chosen surfaces.
class QWidget;

namespace kel {

// A press on `surface` (and on it alone, not on controls lying over it) moves
// `window` with the pointer until the button is released.
void makeDragSurface(QWidget* surface, QWidget* window);

} // namespace kel
