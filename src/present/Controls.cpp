/*
 * Turns mouse events into signals for clickable controls, and paints plain captions, a bevel frame
 * and a black fill. KLabel passes its press, release and move events to ClickTracker, which calls
 * release() to judge a click and then emits the label's own signals. Painting tries paintCaption()
 * first; it either draws the whole caption from a kept layout or gives up before drawing anything,
 * so QLabel can paint instead.
 */
#include "present/Controls.h"

#include "platform/Errors.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>

namespace kel {

KLabel::KLabel(QWidget* parent)
    : QLabel(parent)
{
    // Without tracking, Qt reports movement only while a button is held, and mouseMoved() would
    // miss plain hovering.
    setMouseTracking(true);
}

KLabel::KLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    setMouseTracking(true);
}

KLabel::~KLabel() = default;

void KLabel::press()
{
    if (m_pressIsRight)
        emit rightClicked();
    else
        emit clicked();
}

void KLabel::paintEvent(QPaintEvent* e)
{
    if (!paintCaption())
        QLabel::paintEvent(e);
}

// Paints a one-line plain caption as the label's own painting does (its style
// draws the text in the foreground colour, laid out on one line of unlimited
// width, placed by the alignment in the contents rectangle, clipped to it when
// it does not fit), from a layout kept while the text and font stay the same.
// Returns false for anything else (a style sheet, say), which the label paints
// itself.
bool KLabel::paintCaption()
{
    const QString caption = text();
    // A negative indent with no frame means QLabel adds no offset of its own, so the contents
    // rectangle alone places the text. Labels left at Qt's default AutoText fail the format test
    // and never come this way.
    if (caption.isEmpty() || textFormat() != Qt::PlainText || wordWrap() || margin() != 0 || indent() >= 0
        || frameWidth() != 0 || !isEnabled() || layoutDirection() != Qt::LeftToRight || buddy() || hasSelectedText()
        || textInteractionFlags() != Qt::LinksAccessibleByMouse || !pixmap().isNull() || movie()
        || (alignment() & Qt::AlignJustify) || testAttribute(Qt::WA_StyleSheet) || graphicsEffect()
        || style()->inherits("QStyleSheetStyle"))
        return false;
    // These characters would break the line, need tab stops or run right to left; half of a
    // surrogate pair cannot be judged alone.
    for (const QChar c : caption)
        if (c == u'\n' || c == u'\r' || c == u'\t' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator
            || c.isSurrogate() || c.direction() == QChar::DirR || c.direction() == QChar::DirAL)
            return false;

    QPainter p(this);
    const QFont font = p.font();
    // Colour is not part of the comparison, so a hover change repaints from the same layout.
    if (!m_caption || m_caption->text() != caption || m_caption->font() != font) {
        auto layout = std::make_unique<QTextLayout>(caption, font);
        QTextOption option;
        option.setTextDirection(Qt::LeftToRight);
        option.setAlignment(Qt::AlignLeft);
        layout->setTextOption(option);
        layout->setCacheEnabled(true);
        layout->beginLayout();
        QTextLine line = layout->createLine();
        // A line this wide never wraps, but its own alignment would then be useless, hence left
        // alignment here and the offsets computed below.
        line.setLineWidth(0x01000000);
        line.setPosition(QPointF(0, 0));
        layout->endLayout();
        if (layout->lineCount() != 1)
            return false;
        m_caption = std::move(layout);
    }
    const QTextLine line = m_caption->lineAt(0);
    const QRectF r = contentsRect();
    const Qt::Alignment align = QStyle::visualAlignment(Qt::LeftToRight, alignment());
    const qreal height = line.ascent() + line.descent();
    qreal yoff = 0;
    // In a rectangle 20 high, a line of 14 starts at 6 for bottom, 3 for centre and 0 for top.
    if (align & Qt::AlignBottom)
        yoff = r.height() - height;
    else if (align & Qt::AlignVCenter)
        yoff = (r.height() - height) / 2;
    // Where a run `width` wide starts across the contents rectangle.
    const auto across = [&](qreal width) -> qreal {
        if (align & Qt::AlignRight)
            return r.width() - width;
        if (align & Qt::AlignHCenter)
            return (r.width() - width) / 2;
        return 0;
    };
    const qreal width = line.naturalTextWidth();
    // An oversized caption gets a negative start: 120 wide, centred in 100, it begins at -10 and
    // is cut on both sides.
    if (!r.contains(QRectF(r.x() + across(width), r.y() + yoff, width, height)))
        p.setClipRect(r, Qt::IntersectClip);
    const qreal xoff = across(line.horizontalAdvance());
    p.setPen(QPen(palette().brush(foregroundRole()), p.pen().widthF()));
    line.draw(&p, QPointF(r.x() + xoff, r.y() + yoff));
    return true;
}

// The remembered button is forgotten whatever the outcome, so one press gives at most one click. A
// second press replaces the first: after left then right go down, releasing right clicks and the
// later left release gives None.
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

void KLabel::mousePressEvent(QMouseEvent* e) { m_clicks.pressOn(this, e); }

void KLabel::mouseReleaseEvent(QMouseEvent* e) { m_clicks.releaseOn(this, e); }

void KLabel::mouseMoveEvent(QMouseEvent*) { ClickTracker::moveOn(this); }

void KLabel::leaveEvent(QEvent*)
{
    emit mouseLeft();
}

void fillBlack(QWidget* widget)
{
    widget->setAutoFillBackground(true);
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, Qt::black);
    widget->setPalette(pal);
}

Bevel::Bevel(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Keeps the inside of the frame unfilled, so what lies beneath stays visible.
    setAttribute(Qt::WA_NoSystemBackground);
}

void Bevel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QPalette& pal = palette();
    // Line ends are inclusive: a widget 100 wide has its last column at 99.
    const int w = width() - 1, h = height() - 1;
    p.setPen(pal.color(QPalette::Light));
    p.drawLine(0, 0, w, 0);
    p.drawLine(0, 0, 0, h);
    // Drawn second, the dark lines own the top-right and bottom-left corners.
    p.setPen(pal.color(QPalette::Dark));
    p.drawLine(0, h, w, h);
    p.drawLine(w, 0, w, h);
}

} // namespace kel
