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

void KLabel::mousePressEvent(QMouseEvent* e)
{
    m_pressed = e->button();
    const auto b = e->button();
    guarded([&] { emit pressed(b); });
}

void KLabel::mouseReleaseEvent(QMouseEvent* e)
{
    const auto b = e->button();
    const bool inside = rect().contains(e->position().toPoint());
    const bool wasPressed = m_pressed == b;
    m_pressed = Qt::NoButton;
    if (!inside || !wasPressed)
        return;
    if (b == Qt::LeftButton)
        guarded([&] { emit clicked(); });
    else if (b == Qt::RightButton)
        guarded([&] { emit rightClicked(); });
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
