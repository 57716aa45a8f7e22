#include "present/NarrativeDocument.h"

#include "platform/App.h"
#include "platform/Cp1251.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Fonts.h"
#include "platform/Rtf.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <filesystem>
#include <fstream>

namespace kel {

namespace {

// Larger files are refused before they are read: no story page comes near this,
// pictures embedded in an RTF page included, and a stray huge file must fail at
// once instead of exhausting memory. What a page may show is bounded apart, by
// the text it gives (rtf::kMaxTextChars, for plain text as for RTF).
constexpr std::size_t kMaxNarrativeBytes = 64u * 1024u * 1024u;

Error loadFailed() { return Error(QStringLiteral("Failed to Load Stream")); }

Qt::Alignment qtAlign(rtf::Align a)
{
    switch (a) {
    case rtf::Align::Centre: return Qt::AlignHCenter;
    case rtf::Align::Right: return Qt::AlignRight;
    case rtf::Align::Justify: return Qt::AlignJustify;
    case rtf::Align::Left: break;
    }
    return Qt::AlignLeft;
}

QTextCharFormat charFormat(const rtf::Run& run)
{
    QTextCharFormat f;
    if (run.bold)
        f.setFontWeight(QFont::Bold);
    if (run.italic)
        f.setFontItalic(true);
    if (run.underline)
        f.setFontUnderline(true);
    if (run.pointSize > 0) {
        // Points shown at 96 pixels per inch.
        const int px = std::max(1, qRound(run.pointSize * 96.0 / 72.0));
        f.setProperty(QTextFormat::FontPixelSize, px);
    }
    // A face the page names is drawn in the program's own face for it
    // (platform/Fonts.h), so the page fits the same on every machine; only a
    // monospaced or symbol face is left to the system.
    if (!run.font.isEmpty()) {
        const QString family = gameFamily(run.font);
        f.setFontFamilies(QStringList{family.isEmpty() ? run.font : family});
    }
    // A run without a colour carries no foreground: it is drawn in the view's
    // text colour, so a later change of that colour reaches it too.
    if (run.colour)
        f.setForeground(*run.colour);
    return f;
}

// Text layout looks for a word boundary before it breaks a word anywhere, which
// costs time growing with the square of a word's length. No story has words this
// long, but a stray file may: such a word gets an invisible break chance (a zero
// width space) every so many characters. `sinceBreak` carries over between runs.
constexpr int kLongWord = 256;

QString withBreakChances(const QString& text, int& sinceBreak)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c.isSpace() || c == u'-' || c.unicode() == 0x200B) {
            sinceBreak = 0;
        } else if (++sinceBreak > kLongWord) {
            out.append(QChar(0x200B));
            sinceBreak = 1;
        }
        out.append(c);
    }
    return out;
}

// CR, LF and CR LF each end a line.
QString plainLines(const std::string& bytes)
{
    const QString text = fromCp1251(bytes);
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r') {
            out.append(u'\n');
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        } else {
            out.append(c);
        }
    }
    return out;
}

} // namespace

QFont narrativeFont()
{
    return gameFont("MS Sans Serif", 13);
}

void loadNarrative(QTextDocument& doc, const std::string& path)
{
    // Whatever happens, the earlier narrative does not stay. A huge file is refused
    // before it is read; one that cannot be opened fails with the open error.
    doc.clear();
    // (The size is known only for a regular file.)
    std::error_code ec;
    const std::filesystem::path file = files::fsPath(path);
    const auto size = std::filesystem::file_size(file, ec);
    if (!ec && size > kMaxNarrativeBytes && std::ifstream(file, std::ios::binary).is_open())
        throw loadFailed();
    buildNarrative(doc, files::readFile(path));
}

void buildNarrative(QTextDocument& doc, const std::string& bytes)
{
    doc.clear();
    doc.setDefaultFont(narrativeFont());
    if (bytes.size() > kMaxNarrativeBytes)
        throw loadFailed();

    if (rtf::looksLikeRtf(bytes)) {
        rtf::Document parsed;
        const bool accepted = rtf::parse(bytes, parsed);
        if (parsed.tooLong)
            throw loadFailed();
        if (accepted) {
            QTextCursor c(&doc);
            c.beginEditBlock();
            bool first = true;
            for (const rtf::Paragraph& para : parsed.paragraphs) {
                QTextBlockFormat bf;
                bf.setAlignment(qtAlign(para.align));
                if (first)
                    c.setBlockFormat(bf);
                else
                    c.insertBlock(bf, QTextCharFormat());
                first = false;
                int sinceBreak = 0;
                for (const rtf::Run& run : para.runs)
                    c.insertText(withBreakChances(run.text, sinceBreak), charFormat(run));
            }
            c.endEditBlock();
            return;
        }
    }

    // Plain text ends at its first NUL byte, as the key-value files do.
    const std::string text = bytes.substr(0, bytes.find('\0'));
    if (text.size() > rtf::kMaxTextChars)
        throw loadFailed();
    QTextCursor c(&doc);
    int sinceBreak = 0;
    c.insertText(withBreakChances(plainLines(text), sinceBreak), QTextCharFormat());
}

} // namespace kel
