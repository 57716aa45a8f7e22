#pragma once
// The narrative as the scene window shows it, built without a widget, so that
// the story tool can measure it with exactly what the game lays out: RTF
// through the program's own reader, or plain text (CR, LF and CR LF each one
// line break), in the view's font, white "MS Sans Serif" 13. The faces an RTF
// page names are drawn in the program's own faces (platform/Fonts.h: gameFamily).
// Runs without a colour of their own carry none: they are drawn in the view's
// text colour.
#include <QFont>
#include <string>

class QTextDocument;

namespace kel {

// The narrative view's size in the scene window, in pixels.
inline constexpr int kNarrativeViewWidth = 369;
inline constexpr int kNarrativeViewHeight = 209;

// The view's font for text that names none.
QFont narrativeFont();

// Empties `doc`, then fills it from a narrative's bytes: RTF, or else plain text
// up to its first NUL byte. Fails with "Failed to Load Stream" when the text
// would be longer than rtf::kMaxTextChars or the bytes pass 64 MiB; `doc` is
// left empty then.
void buildNarrative(QTextDocument& doc, const std::string& bytes);

// The same from a file: fails with the open error, or as above. A huge file is
// refused before it is read.
void loadNarrative(QTextDocument& doc, const std::string& path);

} // namespace kel
