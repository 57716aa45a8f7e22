#pragma once
// The game's read-only text boxes (the intro's story, the help): white lines
// centred on black, "MS Sans Serif" 13, wrapped at the box's width, no frame,
// no scroll bars, no context menu, never focused.
class QPlainTextEdit;
class QRect;
class QWidget;

namespace kel {

QPlainTextEdit* makeCentredMemo(QWidget* parent, const char* objectName, const QRect& geometry);

} // namespace kel
