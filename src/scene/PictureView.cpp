#include "scene/PictureView.h"

#include "platform/Errors.h"

#include <QMetaObject>
#include <QPainter>
#include <QRegion>

namespace kel {

PictureView::PictureView(QWidget* parent)
    : QWidget(parent)
{
    resize(703, 296);
    // Opaque until a scene says otherwise: the parent is not painted beneath.
    setAttribute(Qt::WA_OpaquePaintEvent, true);
}

void PictureView::loadFromFile(const std::string& path)
{
    clear();
    try {
        m_jpeg.loadFile(path);
    } catch (...) {
        clear();
        throw;
    }
    update();
}

void PictureView::clear()
{
    m_jpeg.clear();
    m_scaled = QImage();
    // The next picture of the same size is decoded into the same memory.
    if (m_decoded.isDetached())
        m_spare = std::move(m_decoded);
    m_decoded = QImage();
    m_failed = false;
    update();
}

bool PictureView::hasPicture() const { return !m_jpeg.empty(); }

void PictureView::setTransparent(bool on)
{
    if (m_transparent == on)
        return;
    m_transparent = on;
    setAttribute(Qt::WA_OpaquePaintEvent, !on);
    update();
}

bool PictureView::transparent() const { return m_transparent; }

bool PictureView::ensureDecoded()
{
    if (m_failed)
        return false;
    if (m_jpeg.empty() || !m_decoded.isNull())
        return true;
    try {
        // 32-bit pixels straight from the decoder: every painting is then a plain
        // copy, with no conversion (which Qt would hand to its thread pool).
        m_decoded = m_jpeg.decodeForScreen(std::move(m_spare));
        m_spare = QImage();
    } catch (...) {
        m_failed = true;
        m_decoded = QImage();
        reportLater(std::current_exception());
        return false;
    }
    return true;
}

// The box must not open inside a painting: it is posted and shown once the
// event loop runs again, with the same text an escaped error would get.
void PictureView::reportLater(std::exception_ptr error)
{
    QMetaObject::invokeMethod(
        this, [error] { guarded([&] { std::rethrow_exception(error); }); }, Qt::QueuedConnection);
}

QRect PictureView::fitRect(QSize picture, QSize box)
{
    const qint64 pw = picture.width(), ph = picture.height();
    const qint64 bw = box.width(), bh = box.height();
    if (pw <= 0 || ph <= 0 || bw <= 0 || bh <= 0)
        return {};
    qint64 w, h;
    if (pw * bh >= bw * ph) {   // wider than the box (or the same shape): full width
        w = bw;
        h = std::max<qint64>(1, ph * bw / pw);
    } else {                    // taller: full height
        h = bh;
        w = std::max<qint64>(1, pw * bh / ph);
    }
    return QRect(int((bw - w) / 2), int((bh - h) / 2), int(w), int(h));
}

QRect PictureView::pictureRect() const
{
    if (m_jpeg.empty())
        return {};
    return fitRect(QSize(m_jpeg.width(), m_jpeg.height()), size());
}

void PictureView::paintEvent(QPaintEvent*)
{
    guarded([&] {
        QPainter p(this);
        const bool picture = !m_jpeg.empty() && ensureDecoded();
        const QRect target = picture ? fitRect(m_decoded.size(), size()) : QRect();
        // Black where the picture does not cover the control: a picture that fills
        // it is not painted over a black fill first (a large fill is costly).
        if (!m_transparent) {
            if (target.isEmpty())
                p.fillRect(rect(), Qt::black);
            else
                for (const QRect& r : QRegion(rect()).subtracted(target))
                    p.fillRect(r, Qt::black);
        }
        if (target.isEmpty())
            return;
        if (target.size() == m_decoded.size())
            m_scaled = m_decoded;
        else if (m_scaled.size() != target.size())
            m_scaled = m_decoded.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        p.drawImage(target.topLeft(), m_scaled);
    });
}

} // namespace kel
