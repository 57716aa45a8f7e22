#pragma once
// Where a window first appears.
class QWidget;

namespace kel {

// Places the window at the centre of its screen: (screen - window) / 2 in integer
// division, never negative. Callers do this at the first showing only.
void centreOnScreen(QWidget* window);

} // namespace kel
