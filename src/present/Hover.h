#pragma once
// Feedback on clickable texts.
namespace kel {

class KLabel;
class Bevel;

// White normally, red (255,0,0) while the pointer moves over the label.
void addHoverColours(KLabel* label);

} // namespace kel
