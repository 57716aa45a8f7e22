/*
 * Lays out a modal box of three text rows over an "Ok" caption and shows it until it is dismissed.
 * The owner fills the rows through setNotice and then calls showModal, which returns once the box
 * has closed. A click on "Ok" empties the rows before accepting, so text from one notice does not
 * linger into the next. The box is built once and can be shown repeatedly, its rows being the
 * state carried between showings.
 */
#include "shell/MessageWindow.h"

#include "platform/App.h"
#include "platform/Errors.h"
#include "present/Accessible.h"
#include "present/Controls.h"
#include "present/Hover.h"
#include "present/Keys.h"

#include <QKeyEvent>

namespace kel {

namespace {

QLabel* makeLine(QWidget* parent, int top)
{
    auto* l = new QLabel(parent);
    l->setFont(gameFont("MS Sans Serif", 13, FontStyle::Bold));
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(pal);
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->setWordWrap(false);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    l->move(54, top);
    // No width until setLine measures a text for it.
    l->resize(0, 16);
    return l;
}

} // namespace

MessageWindow::MessageWindow(QWidget* parent)
    : Borderless(parent, Qt::Dialog, Placing::Centred, Closing::Passes)
{
    setModal(true);
    setFixedSize(842, 191);
    access::markAlert(this);
    fillBlack(this);

    m_frame = new Bevel(this);
    m_frame->setObjectName(QStringLiteral("frame"));
    m_frame->setGeometry(5, 3, 833, 185);

    // The layout's placeholder captions; creation empties them below.
    for (int i = 0; i < int(m_lines.size()); ++i) {
        // Rows 32 pixels apart: tops at 24, 56 and 88.
        m_lines[i] = makeLine(this, 24 + 32 * i);
        m_lines[i]->setObjectName(QStringLiteral("line%1").arg(i + 1));
    }
    setLine(m_lines[0], QString(91, QLatin1Char('W')));
    setLine(m_lines[1], QStringLiteral("Msg2"));
    setLine(m_lines[2], QStringLiteral("Msg3"));

    m_ok = new KLabel(QStringLiteral("Ok"), this);
    m_ok->setObjectName(QStringLiteral("ok"));
    m_ok->setFont(gameFont("MS Sans Serif", 24, FontStyle::Bold));
    m_ok->setAttribute(Qt::WA_TranslucentBackground);
    m_ok->setCursor(Qt::PointingHandCursor);
    m_ok->setGeometry(404, 144, 34, 29);
    {
        QPalette p = m_ok->palette();
        p.setColor(QPalette::WindowText, Qt::white);
        m_ok->setPalette(p);
    }
    addHoverColours(m_ok);
    access::markButton(m_ok);
    connect(m_ok, &KLabel::clicked, this, [this] {
        guarded([&] {
            clearLines();
            accept();
        });
    });

    clearLines();
}

void MessageWindow::clearLines()
{
    for (QLabel* line : m_lines)
        setLine(line, {});
}

void MessageWindow::setLine(QLabel* line, const QString& text)
{
    line->setText(text);
    // One row, as wide as its text, 16 high; leading spaces move it right.
    const int w = text.isEmpty() ? 0 : line->fontMetrics().horizontalAdvance(text) + 2;
    // An empty text gives width 0, while the height stays 16.
    line->resize(w, 16);
}

void MessageWindow::setNotice(int line, const QString& text)
{
    // Any number other than 1 or 2 lands in the third row, so the index stays within the array.
    setLine(m_lines[line == 1 ? 0 : line == 2 ? 1 : 2], text);
}

void MessageWindow::showModal()
{
    // A reader hears the box as it comes up.
    QMetaObject::invokeMethod(this, [this] { access::announce(this); }, Qt::QueuedConnection);
    // Blocks in a nested event loop, which also delivers the announcement queued above; queued
    // after this call, it would come only when the box had closed.
    exec();
}

void MessageWindow::keyPressEvent(QKeyEvent* e)
{
    // Every key is consumed and the base class is not called: QDialog's own Escape would reject
    // the box without emptying the rows.
    e->accept();
    // Keypad Enter carries the keypad modifier, so that one is let through; Shift, Ctrl or Alt
    // with a key does nothing.
    if (e->modifiers() & ~Qt::KeypadModifier)
        return;
    if (keys::isEnter(e) || e->key() == Qt::Key_Space || e->key() == Qt::Key_Escape) {
        KeyMode::instance().keyUsed();
        m_ok->press();
    }
}

} // namespace kel
