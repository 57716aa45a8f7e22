/*
 * Sets up a text edit as a pure display surface, with mouse, focus and menus turned off; its
 * parent owns it and deletes it.
 */
#include "present/Memo.h"

#include "platform/App.h"

#include <QPlainTextEdit>
#include <QTextOption>

namespace kel {

QPlainTextEdit* makeCentredMemo(QWidget* parent, const char* objectName, const QRect& geometry)
{
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(QLatin1String(objectName));
    memo->setGeometry(geometry);
    memo->setReadOnly(true);
    memo->setTextInteractionFlags(Qt::NoTextInteraction);
    memo->setFrameShape(QFrame::NoFrame);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setContextMenuPolicy(Qt::NoContextMenu);
    // The viewport is a separate widget with its own menu policy, so it is set as well as the
    // frame's.
    memo->viewport()->setContextMenuPolicy(Qt::NoContextMenu);
    memo->setFocusPolicy(Qt::NoFocus);
    memo->setFont(gameFont("MS Sans Serif", 13));
    memo->setStyleSheet(QStringLiteral("QPlainTextEdit { color: white; background: black; border: none; }"));
    // The option is read as a copy, so changes count only once set back. As the document's
    // default, it also centres text inserted later.
    QTextOption opt = memo->document()->defaultTextOption();
    opt.setAlignment(Qt::AlignHCenter);
    opt.setWrapMode(QTextOption::WordWrap);
    memo->document()->setDefaultTextOption(opt);
    return memo;
}

} // namespace kel
