#pragma once
// Window outlines kept beside the built-in artwork. When the artwork is drawn,
// each background's outline (the same pixel set outlineRegion() gives) is
// written next to it as a small file of row runs, "<name>.outline" for
// "<name>.png", so a window is cut to its shape without decoding its picture.
//
// The file: the bytes "KOLN", then little-endian 16-bit width and height of the
// picture, a 32-bit count of rectangles and, per rectangle, 16-bit left, top,
// width and height, in the banded order QRegion::setRects() expects.
#include <QByteArray>
#include <QRegion>
#include <QSize>
#include <QString>

#include <optional>

class QWidget;

namespace kel {

// Empty when the picture is too large for the file or the outline does not lie
// within it.
QByteArray encodeOutline(const QRegion& outline, QSize pictureSize);
// The outline in `bytes`, or nothing when they are not a well-formed outline
// file (wrong header, short or long, a rectangle outside the picture, or
// rectangles out of banded order). `pictureSize` receives the stored size.
std::optional<QRegion> decodeOutline(const QByteArray& bytes, QSize* pictureSize = nullptr);

// "x.png" gives "x.outline".
QString outlineFileFor(const QString& picturePath);
// The stored outline of a picture, or nothing when no well-formed one is kept.
std::optional<QRegion> storedOutline(const QString& picturePath);
// The picture's outline: the stored one, else computed from the decoded picture.
QRegion pictureOutline(const QString& picturePath);
// Cuts the window to the outline of the picture at `picturePath`.
void shapeWindowToPicture(QWidget* window, const QString& picturePath);

} // namespace kel
