#pragma once
// Painted pictures compared by what a player could see. The toolkit's raster
// painter picks its routines by what the processor offers, and anti-aliased
// edges and blends may then differ by a level or two between machines; what
// is see-through must not differ at all, because it makes a window's outline
// and what shows through a strip or an item.
#include <QImage>
#include <QString>
#include <gtest/gtest.h>

namespace kel::test {

struct PictureDifference {
    bool sameSize = true;
    int seeThroughDiffers = 0;  // pixels see-through in one picture and not in the other
    int colourDiffers = 0;      // other pixels whose colour differs at all
    int largest = 0;            // the largest difference of one channel among those
    QString describe() const;
};

// How `actual` differs from `expected`. With `keyed`, a pixel is see-through
// when it has the colour of the expected picture's top-left pixel (the windows'
// key) or of its bottom-left pixel (the items' and strips' key), or no opacity.
PictureDifference comparePictures(const QImage& expected, const QImage& actual, bool keyed = true);

// Same size, the same see-through pixels, every channel of the rest within
// `tolerance` levels; a failure names how many pixels differ and by how much.
testing::AssertionResult looksAlike(const QImage& expected, const QImage& actual, int tolerance,
                                    bool keyed = true);

} // namespace kel::test
