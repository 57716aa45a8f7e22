#include "present/Hover.h"

#include "present/Controls.h"


namespace kel {

namespace {

void setTextColour(KLabel* label, const QColor& colour)
{
    QPalette pal = label->palette();
    if (pal.color(QPalette::WindowText) == colour)
        return; // movement events come in streams: repaint only on a change
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
}

} // namespace

void addHoverColours(KLabel* label)
{
    setTextColour(label, QColor(255, 255, 255));
    // Each connection acts on its own label only: moving from one label to the
    // next leaves the first white and the second red.
    QObject::connect(label, &KLabel::mouseMoved, label,
                     [label] { setTextColour(label, QColor(255, 0, 0)); });
    QObject::connect(label, &KLabel::mouseLeft, label,
                     [label] { setTextColour(label, QColor(255, 255, 255)); });
}

void showHoverMark(KLabel* label, bool on)
{
    setTextColour(label, on ? QColor(255, 0, 0) : QColor(255, 255, 255));
}

} // namespace kel
