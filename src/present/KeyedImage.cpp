/*
 * Paints an image with its key-coloured pixels left out, keeping a masked copy between paintings.
 * The image arrives directly or as a path, which decodePending() turns into pixels once painting,
 * bitmap() or keyColour() needs them. Both setters end in bitmapChanged(), which drops the mask;
 * the next transparent painting rebuilds it. Code that draws into bitmap() must call
 * bitmapChanged() itself, or the old mask stays in use.
 */
#include "present/KeyedImage.h"

#include "platform/Errors.h"

#include <QMouseEvent>
#include <QPainter>

namespace kel {

KeyedImage::KeyedImage(QWidget* parent)
    : QWidget(parent)
{
    // What lies beneath shows through the key pixels: the parent paints first.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setMouseTracking(true);
}

void KeyedImage::setFit(Fit fit)
{
    if (m_fit == fit)
        return;
    // The mask is not dropped here: paintEvent() compares sizes and rebuilds it if the new fit
    // needs another one.
    m_fit = fit;
    update();
}

void KeyedImage::setTransparent(bool on)
{
    if (m_transparent == on)
        return;
    m_transparent = on;
    update();
}

bool KeyedImage::transparent() const
{
    return m_transparent;
}

void KeyedImage::setBitmapFile(const QString& path)
{
    m_pendingFile = path;
    m_bitmap = QImage();
    bitmapChanged();
}

void KeyedImage::decodePending() const
{
    if (m_pendingFile.isEmpty())
        return;
    const QImage image(m_pendingFile);
    // Cleared even when reading failed, so a bad file is tried once and leaves a null bitmap.
    m_pendingFile.clear();
    m_bitmap = image.isNull() || image.format() == QImage::Format_RGB888
        ? image
        : image.convertToFormat(QImage::Format_RGB888);
}

void KeyedImage::setBitmap(const QImage& image)
{
    // A path still waiting would otherwise be decoded later over this image.
    m_pendingFile.clear();
    m_bitmap = image.isNull() || image.format() == QImage::Format_RGB888
        ? image
        : image.convertToFormat(QImage::Format_RGB888);
    bitmapChanged();
}

QImage& KeyedImage::bitmap()
{
    // Decoding comes first, so the caller's drawing is not overwritten by a later decode.
    decodePending();
    return m_bitmap;
}

const QImage& KeyedImage::bitmap() const
{
    decodePending();
    return m_bitmap;
}

void KeyedImage::bitmapChanged()
{
    m_maskValid = false;
    m_masked = QImage();
    update();
}

// Read from the full bitmap's last row, even when the mask covers only its upper part. The alpha
// byte is stripped to match the colours built in paintEvent(); a null bitmap gives 0, the same
// value as black.
QRgb KeyedImage::keyColour() const
{
    decodePending();
    if (m_bitmap.isNull())
        return 0;
    return m_bitmap.pixel(0, m_bitmap.height() - 1) & 0x00ffffff;
}

void KeyedImage::paintEvent(QPaintEvent*)
{
    guarded([&] {
        decodePending();
        if (m_bitmap.isNull())
            return;
        const QImage* source = &m_bitmap;
        if (m_transparent) {
            // Unscaled, only the part of the bitmap inside the control is ever
            // drawn (a frame strip is far wider than its control), so only that
            // part is kept as a masked copy.
            const QSize wanted = m_fit == Fit::TopLeft ? m_bitmap.size().boundedTo(size()) : m_bitmap.size();
            // An 800x50 strip in a 100x60 control keeps a 100x50 mask; widening the control to 120
            // makes the sizes differ and rebuilds it at 120x50.
            if (!m_maskValid || m_masked.size() != wanted) {
                // Key pixels become fully transparent before any scaling, so a
                // smooth scale blends only figure pixels and leaves no fringe of
                // the key colour along the outline.
                const QRgb key = keyColour();
                const int w = wanted.width(), h = wanted.height();
                m_masked = QImage(w, h, QImage::Format_ARGB32_Premultiplied);
                for (int y = 0; y < h; ++y) {
                    const uchar* s = m_bitmap.constScanLine(y);
                    auto* d = reinterpret_cast<QRgb*>(m_masked.scanLine(y));
                    for (int x = 0; x < w; ++x, s += 3) {
                        // RGB888 stores red, green, blue in three bytes, so 255, 0, 128 becomes
                        // 0xff0080. This is why other formats are converted on arrival.
                        const QRgb rgb = (QRgb(s[0]) << 16) | (QRgb(s[1]) << 8) | s[2];
                        // Premultiplied pixels need no scaling at either extreme: 0 is fully
                        // transparent, and full alpha leaves the colour unchanged.
                        d[x] = rgb == key ? 0u : (0xff000000u | rgb);
                    }
                }
                m_maskValid = true;
            }
            source = &m_masked;
        }
        QPainter p(this);
        switch (m_fit) {
        case Fit::TopLeft:
            p.drawImage(QPoint(0, 0), *source);
            break;
        case Fit::ScaleTopLeft: {
            // A 200x100 bitmap in a 100x100 control is drawn 100x50, leaving the lower half
            // untouched.
            const QSize s = source->size().scaled(size(), Qt::KeepAspectRatio);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(QRect(QPoint(0, 0), s), *source);
            break;
        }
        case Fit::Stretch:
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(rect(), *source);
            break;
        }
    });
}

void KeyedImage::mousePressEvent(QMouseEvent* e)
{
    const auto b = e->button();
    m_clicks.press(b);
    emit pressed(b);
}

void KeyedImage::mouseReleaseEvent(QMouseEvent* e)
{
    emitClick(m_clicks, this, e);
}

void KeyedImage::mouseMoveEvent(QMouseEvent*)
{
    emit mouseMoved();
}

} // namespace kel
