#pragma once
// The program's own RTF reader: bytes in, a small document model out. No widgets.
#include <QColor>
#include <QString>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace kel::rtf {

enum class Align { Left, Centre, Right, Justify };

struct Run {
    QString text;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    double pointSize = 0;           // 0: the view's own size
    std::optional<QColor> colour;   // none: the view's default colour
    QString font;                   // empty: the view's own font
};

struct Paragraph {
    Align align = Align::Left;
    std::vector<Run> runs;
    QString text() const;           // the runs' text joined
};

struct Document {
    std::vector<Paragraph> paragraphs;
    bool tooLong = false;           // refused for the text it would give, not its layout
};

// The most text the reader gives from one document: characters plus one for each
// paragraph break. What the document carries besides (pictures, objects, tables
// of styles) does not count, and costs no more than a pass over its bytes.
inline constexpr std::size_t kMaxTextChars = 4u * 1024u * 1024u;

// The bytes start with "{\rtf".
bool looksLikeRtf(std::string_view bytes);
// Reads an RTF document. Returns false when the reader rejects it: the caller
// then reads the bytes as plain text, unless `tooLong` is set (the document's
// text goes past kMaxTextChars), which leaves nothing to read.
bool parse(std::string_view bytes, Document& out);

} // namespace kel::rtf
