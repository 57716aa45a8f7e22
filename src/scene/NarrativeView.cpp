#include "scene/NarrativeView.h"

#include "present/Accessible.h"
#include "present/NarrativeDocument.h"

#include <QPalette>
#include <QScrollBar>
#include <QTextCharFormat>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTextDocument>

namespace kel {

namespace {
// Longer texts (no story page comes near) are shaped again when needed rather
// than keeping their glyphs.
constexpr int kCachedGlyphsUpTo = 64 * 1024;
} // namespace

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
    showBuilt([&](QTextDocument& doc) { loadNarrative(doc, path); });
}

void NarrativeView::loadFromBytes(const std::string& bytes)
{
    showBuilt([&](QTextDocument& doc) { buildNarrative(doc, bytes); });
}

void NarrativeView::showBuilt(const std::function<void(QTextDocument&)>& fill)
{
    // Filled while no view listens to it, so nothing is laid out or repainted
    // run by run; the view lays it out once when it takes it over.
    auto* doc = new QTextDocument(this);
    doc->setUndoRedoEnabled(false);
    doc->setDefaultTextOption(document()->defaultTextOption());
    doc->setDocumentMargin(document()->documentMargin());
    try {
        fill(*doc);
    } catch (...) {
        delete doc;
        clearText();
        throw;
    }
    // Not laid out before the view takes it over: the view lays it out at its own width.
    doc->setPageSize(QSizeF(0, 0));
    // Each paragraph keeps its shaped glyphs from its layout to its painting and
    // through a second layout (when the scroll bar comes or goes), instead of
    // shaping its text again each time.
    if (doc->characterCount() <= kCachedGlyphsUpTo)
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
            b.layout()->setCacheEnabled(true);
    // The first document belongs to the view's text control, which deletes it
    // itself when it is replaced; later ones belong to the view.
    QTextDocument* old = document();
    const bool ours = old->parent() == this;
    setDocument(doc);
    if (ours)
        delete old;
    setCurrentCharFormat(QTextCharFormat());
    toStart();
}

void NarrativeView::toStart()
{
    // A document just taken over has its cursor at the start already; moving it
    // there again would only ask for the cursor to be shown once more.
    if (textCursor().position() != 0)
        moveCursor(QTextCursor::Start);
    verticalScrollBar()->setValue(0);
    access::setReadingAt(this, 0);
}

void NarrativeView::clearText()
{
    clear();
    setCurrentCharFormat(QTextCharFormat());
    access::setReadingAt(this, 0);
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
