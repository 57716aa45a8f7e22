#include "present/LazyPicture.h"

#include "present/StoredPicture.h"

#include <QPainter>

namespace kel {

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
    QPainter p(this);
    p.drawImage(contentsRect().topLeft(), picture);
}

} // namespace kel
