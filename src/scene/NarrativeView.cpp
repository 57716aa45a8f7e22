#include "scene/NarrativeView.h"

#include "present/NarrativeDocument.h"

#include <QPalette>
#include <QScrollBar>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace kel {

NarrativeView::NarrativeView(QWidget* parent)
    : QTextEdit(parent)
{
    setReadOnly(true);
    setUndoRedoEnabled(false);
    // A read-only page with no menu of its own, like the intro and help texts.
    setContextMenuPolicy(Qt::NoContextMenu);
    viewport()->setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptRichText(false);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setFont(narrativeFont());
    QPalette p = palette();
    p.setColor(QPalette::Base, Qt::black);
    p.setColor(QPalette::Window, Qt::black);
    p.setColor(QPalette::Text, Qt::white);
    setPalette(p);
    viewport()->setAutoFillBackground(true);
}

void NarrativeView::loadFromFile(const std::string& path)
{
    clearText();
    loadNarrative(*document(), path);
    toStart();
}

void NarrativeView::loadFromBytes(const std::string& bytes)
{
    clearText();
    buildNarrative(*document(), bytes);
    toStart();
}

void NarrativeView::toStart()
{
    moveCursor(QTextCursor::Start);
    verticalScrollBar()->setValue(0);
}

void NarrativeView::clearText()
{
    clear();
    setCurrentCharFormat(QTextCharFormat());
}

void NarrativeView::setDefaultColour(const QColor& c)
{
    QPalette p = palette();
    p.setColor(QPalette::Text, c);
    setPalette(p);
}

QColor NarrativeView::defaultColour() const
{
    return palette().color(QPalette::Text);
}

} // namespace kel
