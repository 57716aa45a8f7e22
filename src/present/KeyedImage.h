#pragma once
// An image control with keyed transparency: pixels of its bitmap's bottom-left
// colour are left out when it paints, and what lies beneath shows through. The
// key is taken afresh after every change of the bitmap.
#include "present/Controls.h"

#include <QImage>
#include <QWidget>

namespace kel {

class KeyedImage : public QWidget {
    Q_OBJECT
public:
    enum class Fit {
        TopLeft,      // unscaled, top-left at the control's top-left, clipped
        ScaleTopLeft, // largest size that fits with proportions kept, at the top-left
        Stretch,      // stretched to the control
    };
    explicit KeyedImage(QWidget* parent = nullptr);

    void setFit(Fit fit);
    void setTransparent(bool on);      // off: every pixel is drawn
    bool transparent() const;

    void setBitmap(const QImage& image); // kept as 24-bit RGB
    // The bitmap from a picture file, decoded when it is first needed (its
    // first painting, or the first call below), not now.
    void setBitmapFile(const QString& path);
    QImage& bitmap();                    // draw into it, then call bitmapChanged()
    const QImage& bitmap() const;
    void bitmapChanged();                // re-takes the key colour and repaints once
    QRgb keyColour() const;              // the bitmap's bottom-left colour

    // What a key or a screen reader's press does: a left click.
    void press() { emit clicked(); }

signals:
    void clicked();
    void rightClicked();
    void pressed(Qt::MouseButton button);
    void mouseMoved();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void decodePending() const;

    mutable QImage m_bitmap;
    mutable QString m_pendingFile;   // decoded into m_bitmap at first need
    QImage m_masked; // the bitmap with key pixels fully transparent, made on demand
    bool m_maskValid = false;
    bool m_transparent = true;
    Fit m_fit = Fit::TopLeft;
    ClickTracker m_clicks;
};

} // namespace kel
