/*
 * Compares two pictures pixel by pixel and turns the result into a test verdict. The comparison
 * sorts each differing pixel into one of two kinds, a changed outline or a changed colour, and
 * keeps the largest channel difference of the second kind. The verdict allows no outline change
 * and holds colours to the tolerance, with the counts worded for the failure text.
 */
#include "PictureCompare.h"

#include <algorithm>
#include <cstdlib>

namespace kel::test {

QString PictureDifference::describe() const
{
    if (!sameSize)
        return QStringLiteral("the sizes differ");
    return QStringLiteral("%1 see-through pixel(s) differ; %2 other pixel(s) differ in colour, by at most %3 level(s)")
        .arg(seeThroughDiffers).arg(colourDiffers).arg(largest);
}

PictureDifference comparePictures(const QImage& expected, const QImage& actual, bool keyed)
{
    PictureDifference d;
    if (expected.size() != actual.size()) {
        d.sameSize = false;
        return d;
    }
    // One 32-bit unpremultiplied layout for both, so the scan lines below can be read as QRgb
    // whatever format the pictures came in.
    const QImage a = expected.convertToFormat(QImage::Format_ARGB32);
    const QImage b = actual.convertToFormat(QImage::Format_ARGB32);
    // Two null pictures have equal sizes and get this far; they count as no difference, and there
    // is no corner pixel to read.
    if (a.isNull())
        return d;
    // Both keys come from the expected picture and judge the actual one too, so a wrong key colour
    // there shows up as an outline difference.
    const QRgb topLeft = a.pixel(0, 0), bottomLeft = a.pixel(0, a.height() - 1);
    auto seeThrough = [&](QRgb c) { return keyed && (qAlpha(c) == 0 || c == topLeft || c == bottomLeft); };
    for (int y = 0; y < a.height(); ++y) {
        const auto* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* pb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (pa[x] == pb[x])
                continue;
            if (seeThrough(pa[x]) != seeThrough(pb[x])) {
                ++d.seeThroughDiffers;
                continue;
            }
            if (seeThrough(pa[x]))   // both see-through: their colours are never shown
                continue;
            ++d.colourDiffers;
            // Opaque (40, 90, 160) against (42, 90, 155) differs by 2, 0 and 5, so it counts as 5:
            // within a tolerance of 5, beyond one of 4.
            d.largest = std::max({d.largest, std::abs(qRed(pa[x]) - qRed(pb[x])),
                                  std::abs(qGreen(pa[x]) - qGreen(pb[x])), std::abs(qBlue(pa[x]) - qBlue(pb[x])),
                                  std::abs(qAlpha(pa[x]) - qAlpha(pb[x]))});
        }
    }
    return d;
}

testing::AssertionResult looksAlike(const QImage& expected, const QImage& actual, int tolerance, bool keyed)
{
    // Checked first because the comparison finds no difference between two null pictures.
    if (expected.isNull() || actual.isNull())
        return testing::AssertionFailure() << (expected.isNull() ? "the expected" : "the actual")
                                           << " picture is missing or does not decode";
    const PictureDifference d = comparePictures(expected, actual, keyed);
    if (d.sameSize && d.seeThroughDiffers == 0 && d.largest <= tolerance)
        return testing::AssertionSuccess();
    auto failure = testing::AssertionFailure() << d.describe().toStdString() << " (tolerance " << tolerance << ")";
    if (!d.sameSize)
        failure << ": " << expected.width() << "x" << expected.height() << " expected, " << actual.width() << "x"
                << actual.height() << " drawn";
    return failure;
}

} // namespace kel::test
