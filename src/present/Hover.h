#pragma once
// Feedback on clickable texts.
class QWidget;

namespace kel {

class KLabel;
class Bevel;

// White normally, red (255,0,0) while the pointer moves over the label.
void addHoverColours(KLabel* label);

// Places the window at the centre of its screen: (screen - window) / 2 in integer
// division, never negative. Callers do this at the first showing only.
void centreOnScreen(QWidget* window);

} // namespace kel
