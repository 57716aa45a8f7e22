#pragma once
// The scene picture: a JPEG scaled to the largest size that fits the control
// with its proportions kept (enlarged as well as reduced), centred both ways.
#include "platform/Jpeg.h"

#include <QImage>
#include <QRect>
#include <QWidget>
#include <exception>

namespace kel {

class PictureView : public QWidget {
    Q_OBJECT
public:
    explicit PictureView(QWidget* parent = nullptr);

    // Loads the picture's header now; the pixels are decoded at the first painting.
    // Throws the open error or "JPEG error #%d"; the view is then empty.
    void loadFromFile(const std::string& path);
    void clear();
    bool hasPicture() const;
    void setTransparent(bool on);   // a transparent control lets its parent paint beneath it
    bool transparent() const;
    // Decodes now if not yet done (what the first painting does). Returns false if
    // decoding failed; the error is reported once, through a queued call.
    bool ensureDecoded();

    // Where a picture of the given size is drawn in a control of the given size:
    // the largest rectangle with the picture's proportions that fits, centred.
    static QRect fitRect(QSize picture, QSize box);
    // Where the current picture is drawn (empty without a picture).
    QRect pictureRect() const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    JpegPicture m_jpeg;
    QImage m_decoded;
    QImage m_scaled;
    QImage m_spare;   // the last decoded picture's memory, for the next one
    bool m_failed = false;
    bool m_transparent = false;

    void reportLater(std::exception_ptr error);
};

} // namespace kel
