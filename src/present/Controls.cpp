#include "present/Controls.h"

#include "platform/Errors.h"

#include <QMouseEvent>
#include <QPainter>

namespace kel {

KLabel::KLabel(QWidget* parent)
    : QLabel(parent)
{
    setMouseTracking(true);
}

KLabel::KLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    setMouseTracking(true);
}

ClickTracker::Click ClickTracker::release(Qt::MouseButton button, bool inside)
{
    const bool wasPressed = m_pressed == button;
    m_pressed = Qt::NoButton;
    if (!inside || !wasPressed)
        return Click::None;
    if (button == Qt::LeftButton)
        return Click::Left;
    if (button == Qt::RightButton)
        return Click::Right;
    return Click::None;
}

void KLabel::mousePressEvent(QMouseEvent* e)
{
    const auto b = e->button();
    m_clicks.press(b);
    guarded([&] { emit pressed(b); });
}

void KLabel::mouseReleaseEvent(QMouseEvent* e)
{
    emitClick(m_clicks, this, e);
}

void KLabel::mouseMoveEvent(QMouseEvent*)
{
    guarded([&] { emit mouseMoved(); });
}

void KLabel::leaveEvent(QEvent*)
{
    guarded([&] { emit mouseLeft(); });
}

Bevel::Bevel(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void Bevel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QPalette& pal = palette();
    const int w = width() - 1, h = height() - 1;
    p.setPen(pal.color(QPalette::Light));
    p.drawLine(0, 0, w, 0);
    p.drawLine(0, 0, 0, h);
    p.setPen(pal.color(QPalette::Dark));
    p.drawLine(0, h, w, h);
    p.drawLine(w, 0, w, h);
}

} // namespace kel
