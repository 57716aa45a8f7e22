#include "scene/PictureView.h"

#include "platform/Errors.h"

#include <QMetaObject>
#include <QPainter>

namespace kel {

namespace {

// The decoder gives 24-bit RGB; painting wants 32-bit pixels. Converting once,
// right after decoding and on this thread, keeps every later painting a plain
// copy. (Qt's own conversion of a picture this size hands slices to its thread
// pool and waits for them, which costs more than it saves on a busy machine.)
QImage toScreenFormat(const QImage& rgb)
{
    if (rgb.format() != QImage::Format_RGB888)
        return rgb.convertToFormat(QImage::Format_RGB32);
    QImage out(rgb.size(), QImage::Format_RGB32);
    if (out.isNull())
        return rgb;
    const int w = rgb.width();
    for (int y = 0; y < rgb.height(); ++y) {
        const uchar* src = rgb.constScanLine(y);
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x, src += 3)
            dst[x] = 0xFF000000u | (QRgb(src[0]) << 16) | (QRgb(src[1]) << 8) | QRgb(src[2]);
    }
    return out;
}

} // namespace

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
    m_decoded = QImage();
    m_scaled = QImage();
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
        m_decoded = toScreenFormat(m_jpeg.decode());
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
        if (!m_transparent)
            p.fillRect(rect(), Qt::black);
        if (m_jpeg.empty() || !ensureDecoded())
            return;
        const QRect target = fitRect(m_decoded.size(), size());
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
