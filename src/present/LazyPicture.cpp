#include "present/LazyPicture.h"

#include "present/StoredPicture.h"

#include <QPaintEvent>
#include <QPainter>

namespace kel {

namespace {
// Up to this many rectangles, a background is drawn rectangle by rectangle.
constexpr int kMostPieces = 64;
} // namespace

LazyImage::LazyImage(const QString& path, QImage::Format format)
    : m_path(path)
    , m_format(format)
{
}

const QImage& LazyImage::image() const
{
    if (!m_path.isEmpty()) {
        QImage decoded(m_path);
        m_path.clear();
        if (!decoded.isNull() && m_format != QImage::Format_Invalid && decoded.format() != m_format)
            decoded.convertTo(m_format);
        m_image = std::move(decoded);
    }
    return m_image;
}

PictureLabel::PictureLabel(const QString& path, QWidget* parent)
    : QLabel(parent)
    , m_path(path)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

const QImage& PictureLabel::picture() const
{
    if (!m_path.isEmpty()) {
        m_picture = loadPicture(m_path);
        m_path.clear();
    }
    return m_picture;
}

void PictureLabel::paintEvent(QPaintEvent* e)
{
    const QImage& picture = this->picture();
    if (picture.isNull()) {
        QLabel::paintEvent(e);
        return;
    }
    // Drawn rectangle by rectangle of the area to paint, each through a
    // rectangular clip: the picture is then copied row by row. Through an
    // irregular clip (the window's outline, the controls above) Qt would blend
    // it span by span, handing large drawings to its helper threads and waiting
    // for them, which costs more than the copy itself. The pixels are the same.
    // An area of very many small pieces is drawn at once, as each piece costs a
    // drawing of its own.
    QPainter p(this);
    const QPoint at = contentsRect().topLeft();
    if (e->region().rectCount() > kMostPieces) {
        p.drawImage(at, picture);
        return;
    }
    for (const QRect& r : e->region()) {
        p.setClipRect(r);
        p.drawImage(at, picture);
    }
}

} // namespace kel
