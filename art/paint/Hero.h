#pragma once
// The hero as every picture shows them, the built-in intro and the scene
// pictures alike: a long coat of dark, near-black cloth with a worn cuff,
// bare-headed, dark brown hair, a fair weathered skin. The painters draw the
// whole figure seen from behind, an arm in its sleeve and a hand, so no two
// pictures dress the hero differently.
#include <QColor>
#include <QPainter>
#include <QPointF>

namespace art {

inline const QColor kHeroCoat(40, 34, 36), kHeroCuff(66, 58, 60), kHeroHair(46, 32, 26), kHeroSkin(182, 150, 128);

// Standing seen from behind, feet at `feet`, `h` pixels to the crown; `rim`
// is the light caught along the left edge (moon or fire).
void heroFromBehind(QPainter& p, QPointF feet, double h, QColor rim);

// The coat's sleeve from `from` (where it leaves the picture or the body) to
// the wrist at `to`, `wFrom` and `wTo` wide there; the worn cuff at the wrist
// and `rim` along one edge (the left when seen from `from`, when `rimLeft`).
void heroSleeve(QPainter& p, QPointF from, QPointF to, double wFrom, double wTo, QColor rim, bool rimLeft = true);

// How a hand is held: open with the fingers spread, cupped with the fingers
// curled up round what lies in the palm, or gripping (the fingers closed).
enum class HeroHand { Open, Cupped, Gripping };

// A hand seen from above, palm up, the wrist at `wrist`, pointing `angle`
// degrees (0 to the right, clockwise, as QPainter turns), `len` pixels from
// the wrist to the fingertips; the thumb on the left of the pointing line when
// `thumbLeft`. `light` tints the side towards the light.
void heroHand(QPainter& p, QPointF wrist, double angle, double len, HeroHand pose, bool thumbLeft, QColor light);

} // namespace art
