#pragma once
// Feedback on clickable texts.
namespace kel {

class KLabel;
class Bevel;

// White normally, red (255,0,0) while the pointer moves over the label.
void addHoverColours(KLabel* label);
// The keys' mark on such a label: the pointer's red while on, white while off.
void showHoverMark(KLabel* label, bool on);

} // namespace kel
