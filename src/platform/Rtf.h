#pragma once
// The program's own RTF reader: bytes in, a small document model out. No widgets.
#include <QColor>
#include <QString>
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
};

// The bytes start with "{\rtf".
bool looksLikeRtf(std::string_view bytes);
// Reads an RTF document. Returns false when the reader rejects it (the caller
// then reads the bytes as plain text).
bool parse(std::string_view bytes, Document& out);

} // namespace kel::rtf
