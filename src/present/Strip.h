#pragma once
// Composes one frame of a frame strip into a target image: the target's bitmap
// is cleared to white and the strip is drawn into it at (offset, 0), leaving out
// the strip's key colour (its bottom-left pixel).
#include <QImage>

namespace kel {

class KeyedImage;

void drawStripFrame(QImage& target, const QImage& strip, int offset);
void drawStripFrame(KeyedImage& target, const QImage& strip, int offset);

} // namespace kel
