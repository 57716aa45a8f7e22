#pragma once
// Window outlines cut from background pictures: every pixel of the colour at
// (0,0) is left out of the window, which is neither painted nor clickable there.
#include <QImage>
#include <QRegion>

class QWidget;

namespace kel {

// The outline built from runs of non-key pixels per row.
QRegion outlineRegion(const QImage& background);
// The reference: the bitmap's rectangle with every key pixel subtracted one by one.
QRegion outlineRegionPerPixel(const QImage& background);
// Cuts the window to the outline of its background picture.
void shapeWindow(QWidget* window, const QImage& background);
// Cuts the window to an outline already built (a stored one, say).
void shapeWindow(QWidget* window, const QRegion& outline);
// The same look where the window system cannot cut windows (Wayland): the
// window becomes translucent and nothing is painted outside the outline, which
// stays the window's input region. shapeWindow() takes this road by itself there.
void shapeTranslucentWindow(QWidget* window, const QImage& background);
void shapeTranslucentWindow(QWidget* window, const QRegion& outline);

} // namespace kel
