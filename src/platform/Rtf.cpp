#include "platform/Rtf.h"

#include "platform/Ascii.h"
#include "platform/Cp1251.h"

#include <QHash>
#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>

namespace kel::rtf {

// Joins without separators, because a run can end in the middle of a word where only the format
// changes.
QString Paragraph::text() const
{
    QString s;
    for (const Run& r : runs)
        s += r.text;
    return s;
}

// Input shorter than five bytes gives a shorter view and compares unequal, so empty input is
// simply not RTF.
bool looksLikeRtf(std::string_view bytes)
{
    return bytes.substr(0, 5) == std::string_view("{\\rtf");
}

namespace {

// Deeper nesting than this is not a document any writer makes: it is rejected.
constexpr std::size_t kMaxDepth = 1000;
// Longest control word name and parameter the format allows; longer ones are
// read to their end but not matched.
constexpr std::size_t kMaxWordLength = 32;
constexpr int kMaxParamDigits = 10;

// Where the current group's characters go: into runs, nowhere, into a font name, or to the colour
// table, where only the semicolons matter.
enum class Dest : std::uint8_t { Text, Skip, FontTable, ColourTable };

// Formatting as the document numbers it. character() compares whole values to decide whether a new
// run is needed, so a field added here also splits runs.
struct CharFormat {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int halfPoints = 0;   // 0: the view's own size
    int colour = 0;       // colour table index; 0: the view's default colour
    int font = -1;        // font table number; -1: the view's own font
    bool operator==(const CharFormat&) const = default;
};

// Everything a group inherits and gives back at its end. Whatever must outlast a closing brace,
// such as the font and colour tables, belongs in Reader instead.
struct State {
    CharFormat fmt;
    Align align = Align::Left;
    int uc = 1;            // fallback characters after \uN
    Dest dest = Dest::Text;
};

enum class Word : std::uint8_t {
    // text and breaks
    Par, Line, Tab, Cell, Char,
    // character formats
    Bold, Italic, Underline, UnderlineOn, UnderlineNone, Plain, FontSize, Colour, Font,
    // paragraph formats
    Pard, AlignLeft, AlignCentre, AlignRight, AlignJustify,
    // unicode
    Unicode, UnicodeSkip, Binary,
    // tables
    FontTable, ColourTable, Red, Green, Blue,
    // destinations the reader does not show
    Skip,
};

struct WordInfo {
    Word word;
    char16_t ch = 0;   // for Word::Char
};

// Built once at the first call. The keys are views of string literals, so they stay valid as long
// as the table does.
const std::unordered_map<std::string_view, WordInfo>& words()
{
    static const std::unordered_map<std::string_view, WordInfo> table = [] {
        std::unordered_map<std::string_view, WordInfo> t = {
            {"par", {Word::Par}}, {"sect", {Word::Par}}, {"page", {Word::Par}}, {"row", {Word::Par}},
            {"line", {Word::Line}}, {"tab", {Word::Tab}}, {"cell", {Word::Cell}},
            {"emdash", {Word::Char, 0x2014}}, {"endash", {Word::Char, 0x2013}},
            {"bullet", {Word::Char, 0x2022}}, {"lquote", {Word::Char, 0x2018}},
            {"rquote", {Word::Char, 0x2019}}, {"ldblquote", {Word::Char, 0x201C}},
            {"rdblquote", {Word::Char, 0x201D}}, {"emspace", {Word::Char, 0x2003}},
            {"enspace", {Word::Char, 0x2002}}, {"qmspace", {Word::Char, 0x2005}},
            {"zwj", {Word::Char, 0x200D}}, {"zwnj", {Word::Char, 0x200C}},
            {"ltrmark", {Word::Char, 0x200E}}, {"rtlmark", {Word::Char, 0x200F}},
            {"b", {Word::Bold}}, {"i", {Word::Italic}}, {"ul", {Word::Underline}},
            {"ulnone", {Word::UnderlineNone}}, {"plain", {Word::Plain}},
            {"fs", {Word::FontSize}}, {"cf", {Word::Colour}}, {"f", {Word::Font}},
            {"pard", {Word::Pard}}, {"ql", {Word::AlignLeft}}, {"qc", {Word::AlignCentre}},
            {"qr", {Word::AlignRight}}, {"qj", {Word::AlignJustify}},
            {"u", {Word::Unicode}}, {"uc", {Word::UnicodeSkip}}, {"bin", {Word::Binary}},
            {"fonttbl", {Word::FontTable}}, {"colortbl", {Word::ColourTable}},
            {"red", {Word::Red}}, {"green", {Word::Green}}, {"blue", {Word::Blue}},
        };
        // Run has a single underline flag, so these styles all become a plain underline.
        for (std::string_view w : {"uld", "uldb", "ulw", "ulth", "uldash", "uldashd", "uldashdd",
                                   "ulwave", "ulhwave", "ululdbwave", "ulthd", "ulthdash",
                                   "ulthdashd", "ulthdashdd", "ulthldash", "ulldash"})
            t.emplace(w, WordInfo{Word::UnderlineOn});
        // An unknown word is ignored and the text of its group is shown, so a destination whose
        // content must stay hidden has to be listed here unless the document marks it with \*. For
        // example, fldinst hides a field's instruction, while its result, in a group not listed,
        // is shown.
        for (std::string_view w :
             {"info", "stylesheet", "pict", "listtable", "listoverridetable", "header", "headerl",
              "headerr", "headerf", "footer", "footerl", "footerr", "footerf", "footnote",
              "fldinst", "object", "objdata", "objclass", "themedata", "colorschememapping",
              "latentstyles", "datastore", "xmlnstbl", "rsidtbl", "generator", "filetbl",
              "revtbl", "annotation", "atnid", "atnauthor", "atndate", "atnref", "bkmkstart",
              "bkmkend", "nonshppict", "shp", "shpinst", "sp", "sn", "sv", "template", "ftnsep",
              "ftnsepc", "ftncn", "aftnsep", "aftnsepc", "aftncn", "comment", "title",
              "subject", "author", "operator", "keywords", "doccomm", "company", "category",
              "manager", "hlinkbase", "pn", "xe", "tc", "txe", "rxe", "private", "falt",
              "panose", "fname", "userprops", "docvar", "pgdsctbl", "listpicture",
              "mmathPr", "oleclsid", "fontemb", "fontfile", "buptim", "creatim", "revtim",
              "printim"})
            t.emplace(w, WordInfo{Word::Skip});
        return t;
    }();
    return table;
}

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

class Reader {
public:
    Reader(std::string_view in, Document& out) : m_in(in), m_doc(out) {}

    // Returns false for nesting that is too deep, a \bin count past the end of the input, or too
    // much text. Paragraphs finished before that are already in the document; parse() discards
    // them.
    bool run()
    {
        // The caller checked the "{\rtf" start: the first byte opens the document's group.
        while (m_pos < m_in.size() && !m_done && !m_tooLong) {
            const char c = m_in[m_pos++];
            switch (c) {
            case '{':
                if (!openGroup())
                    return false;
                break;
            case '}':
                closeGroup();
                break;
            case '\\':
                if (!control())
                    return false;
                break;
            default:
                // While fallback characters are still owed, bytes must go through byte() so that
                // they are counted off one by one.
                if (m_cur.dest == Dest::Skip && m_fallback == 0)
                    skipData();
                else
                    byte(static_cast<unsigned char>(c));
                break;
            }
        }
        // A document whose last groups are never closed keeps what it has shown.
        finishParagraph(ParagraphEnd::DocumentEnd);
        return !m_tooLong;
    }

    bool tooLong() const { return m_tooLong; }

private:
    // Inside a destination that is not shown (a picture's hex data, say): the
    // bytes up to the next group or control word are passed over in one go.
    void skipData()
    {
        while (m_pos < m_in.size()) {
            const char c = m_in[m_pos];
            if (c == '{' || c == '}' || c == '\\')
                return;
            ++m_pos;
        }
    }

    // Counts one character or paragraph break of what the document gives.
    bool roomForText()
    {
        // Text of exactly kMaxTextChars passes; the next character or break sets the flag, which
        // stops the loop in run().
        if (m_extracted >= kMaxTextChars) {
            m_tooLong = true;
            return false;
        }
        ++m_extracted;
        return true;
    }

    bool openGroup()
    {
        // The 1000th open group is accepted and the 1001st rejects the document, which bounds the
        // stack's memory.
        if (m_stack.size() >= kMaxDepth)
            return false;
        m_stack.push_back(m_cur);
        // A pending fallback does not reach across a brace in either direction; closeGroup()
        // clears it too.
        m_fallback = 0;
        return true;
    }

    void closeGroup()
    {
        m_fallback = 0;
        if (m_stack.empty()) {
            m_done = true;
            return;
        }
        if (m_cur.dest == Dest::FontTable && !m_fontName.isEmpty())
            commitFont();   // an entry group closed without its ";"
        // This must come before the State is restored, since finishParagraph() takes the alignment
        // from m_cur. In "{\rtf1\qc Title}" the title would otherwise lose its centring.
        if (m_stack.size() == 1)
            finishParagraph(ParagraphEnd::DocumentEnd);   // text after the last \par keeps its paragraph format
        m_cur = m_stack.back();
        m_stack.pop_back();
        if (m_stack.empty())
            m_done = true;   // the document's own group closed: what follows is not read
    }

    // After a backslash.
    bool control()
    {
        if (m_pos >= m_in.size())
            return true;
        const char c = m_in[m_pos];
        if (!isLetter(c)) {
            ++m_pos;
            symbol(c);
            return true;
        }
        const std::size_t start = m_pos;
        while (m_pos < m_in.size() && isLetter(m_in[m_pos]))
            ++m_pos;
        const std::string_view name = m_in.substr(start, m_pos - start);
        bool hasParam = false;
        bool negative = false;
        std::int64_t value = 0;
        // A minus sign belongs to the word only when a digit follows; in "\b-x" the hyphen stays
        // text.
        if (m_pos < m_in.size() && m_in[m_pos] == '-' && m_pos + 1 < m_in.size() && isDigit(m_in[m_pos + 1])) {
            negative = true;
            ++m_pos;
        }
        int digits = 0;
        while (m_pos < m_in.size() && isDigit(m_in[m_pos])) {
            hasParam = true;
            // Ten digits reach at most 9999999999, which fits 64 bits; later digits are consumed
            // but not added. The clamp below then brings the value into int range.
            if (digits++ < kMaxParamDigits)
                value = value * 10 + (m_in[m_pos] - '0');
            ++m_pos;
        }
        // One space ends the word and is swallowed; a second one is text. For \bin this leaves
        // m_pos on the first raw byte.
        if (m_pos < m_in.size() && m_in[m_pos] == ' ')
            ++m_pos;
        if (negative)
            value = -value;
        value = std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX);
        if (name.size() > kMaxWordLength)
            return true;
        return word(name, hasParam, int(value));
    }

    // Handles a backslash followed by a non-letter, with that character already consumed.
    void symbol(char c)
    {
        switch (c) {
        case '\'': {
            int v = -1;
            // Both hex digits must be present and valid: \'95 gives 9 * 16 + 5 = 149. Otherwise
            // only the \' is dropped and what follows is read normally.
            if (m_pos + 1 < m_in.size()) {
                const int hi = hexDigitValue(m_in[m_pos]);
                const int lo = hexDigitValue(m_in[m_pos + 1]);
                if (hi >= 0 && lo >= 0) {
                    v = hi * 16 + lo;
                    m_pos += 2;
                }
            }
            if (v >= 0)
                character(cp1251Char(static_cast<unsigned char>(v)), Fallback::Skips);
            break;
        }
        case '*':
            // Hides the rest of the group, even when the destination word that follows is a known
            // one, because word() returns early in Skip.
            m_cur.dest = Dest::Skip;
            break;
        case '~': character(0x00A0, Fallback::Skips); break;
        case '_': character(0x2011, Fallback::Skips); break;
        case '{':
        case '}':
        case '\\':
            character(char16_t(c), Fallback::Skips);
            break;
        case '\r':
        case '\n':
            // With a CR LF after the backslash, the CR ends the paragraph and the LF is then
            // ignored by byte(), so only one break results.
            if (m_cur.dest == Dest::Text)
                finishParagraph(ParagraphEnd::Break);
            break;
        default:   // \- (optional hyphen), \: and unknown symbols show nothing
            break;
        }
    }

    bool word(std::string_view name, bool hasParam, int param)
    {
        const auto& table = words();
        const auto it = table.find(name);
        if (it == table.end()) {
            m_fallback = 0;
            return true;
        }
        const Word w = it->second.word;
        // Handled before the Skip test because raw data usually sits in a hidden group, and a
        // brace or backslash among its bytes would upset the group structure.
        if (w == Word::Binary) {
            // Raw bytes follow; they belong to a picture or object this reader does not show.
            const std::size_t n = hasParam && param > 0 ? std::size_t(param) : 0;
            // Compared with the bytes left rather than by adding to m_pos, so a huge count cannot
            // overflow.
            if (n > m_in.size() - m_pos)
                return false;
            m_pos += n;
            return true;
        }
        if (m_cur.dest == Dest::Skip)
            return true;
        // Any other known word ends the fallback early; unicode() sets its own count.
        if (w != Word::Unicode)
            m_fallback = 0;
        switch (w) {
        case Word::FontTable:
            m_cur.dest = Dest::FontTable;
            m_fontName.clear();
            return true;
        case Word::ColourTable:
            m_cur.dest = Dest::ColourTable;
            m_colourSet = false;
            m_red = m_green = m_blue = 0;
            return true;
        case Word::Skip:
            m_cur.dest = Dest::Skip;
            return true;
        case Word::UnicodeSkip:
            m_cur.uc = std::clamp(param, 0, 1000);
            return true;
        default:
            break;
        }
        // Inside the tables, formatting words must not touch m_cur.fmt, so both branches return
        // before the format switch.
        if (m_cur.dest == Dest::FontTable) {
            if (w == Word::Font) {
                m_fontNumber = param;
                m_fontName.clear();
            }
            else if (w == Word::Unicode)
                unicode(param);
            return true;
        }
        if (m_cur.dest == Dest::ColourTable) {
            const int v = std::clamp(param, 0, 255);
            if (w == Word::Red) { m_red = v; m_colourSet = true; }
            else if (w == Word::Green) { m_green = v; m_colourSet = true; }
            else if (w == Word::Blue) { m_blue = v; m_colourSet = true; }
            return true;
        }
        CharFormat& f = m_cur.fmt;
        // A toggle without a parameter or with a nonzero one switches on: \b and \b1 are bold, \b0
        // is not.
        const bool on = !hasParam || param != 0;
        switch (w) {
        case Word::Par: finishParagraph(ParagraphEnd::Break); break;
        case Word::Line: character(0x2028, Fallback::Never); break;
        case Word::Tab:
        case Word::Cell: character(u'\t', Fallback::Never); break;
        case Word::Char: character(it->second.ch, Fallback::Never); break;
        case Word::Bold: f.bold = on; break;
        case Word::Italic: f.italic = on; break;
        case Word::Underline: f.underline = on; break;
        case Word::UnderlineOn: f.underline = true; break;
        case Word::UnderlineNone: f.underline = false; break;
        case Word::Plain: f = CharFormat{}; break;
        // The unit is half points, so \fs23 is 11.5 points and a bare \fs means 12.
        case Word::FontSize: f.halfPoints = hasParam ? std::clamp(param, 0, 3276) : 24; break;
        case Word::Colour: f.colour = std::max(param, 0); break;
        case Word::Font: f.font = hasParam ? param : -1; break;
        case Word::Pard: m_cur.align = Align::Left; break;
        case Word::AlignLeft: m_cur.align = Align::Left; break;
        case Word::AlignCentre: m_cur.align = Align::Centre; break;
        case Word::AlignRight: m_cur.align = Align::Right; break;
        case Word::AlignJustify: m_cur.align = Align::Justify; break;
        case Word::Unicode: unicode(param); break;
        default: break;
        }
        return true;
    }

    void unicode(int param)
    {
        int v = param < 0 ? param + 65536 : param;
        m_fallback = 0;
        if (v >= 0 && v <= 0xFFFF)
            character(char16_t(v), Fallback::Never);
        m_fallback = m_cur.uc;
    }

    // A byte outside control words.
    void byte(unsigned char b)
    {
        // Raw line ends only wrap the source. They return before character() and so do not use up
        // a fallback count.
        if (b == '\r' || b == '\n')
            return;
        if (b < 0x20 && b != '\t')
            return;
        character(cp1251Char(b), Fallback::Skips);
    }

    // Whether a character of text is one the fallback after \uN skips (the
    // text's own bytes and symbols) or never is (\uN itself, \line, \tab, ...).
    enum class Fallback { Skips, Never };

    // One character of text.
    void character(char16_t ch, Fallback fallback)
    {
        if (fallback == Fallback::Skips && m_fallback > 0) {
            --m_fallback;
            return;
        }
        if (ch < 0x20 && ch != u'\t')
            return;
        switch (m_cur.dest) {
        case Dest::Skip:
            return;
        case Dest::FontTable:
            if (ch == u';')
                commitFont();
            else if (roomForText())
                m_fontName.append(QChar(ch));
            return;
        case Dest::ColourTable:
            // Each semicolon closes one entry, and one without components means the default
            // colour. ";\red255;" gives entry 0 with no colour and entry 1 as red, so \cf1 is red.
            if (ch == u';') {
                if (m_colourSet)
                    m_colours.push_back(QColor(m_red, m_green, m_blue));
                else
                    m_colours.push_back(std::nullopt);
                m_colourSet = false;
                m_red = m_green = m_blue = 0;
            }
            return;
        case Dest::Text:
            break;
        }
        // Asked only after the destination is known, so hidden content does not use up the limit.
        if (!roomForText())
            return;
        // The test for no runs is needed because m_runFormat still holds the previous paragraph's
        // format. A format switched on and off with no text between makes no run.
        if (m_para.runs.empty() || !(m_runFormat == m_cur.fmt)) {
            m_para.runs.push_back(makeRun(m_cur.fmt));
            m_runFormat = m_cur.fmt;
        }
        m_para.runs.back().text.append(QChar(ch));
    }

    Run makeRun(const CharFormat& f) const
    {
        Run r;
        r.bold = f.bold;
        r.italic = f.italic;
        r.underline = f.underline;
        r.pointSize = f.halfPoints / 2.0;
        // Index 0, an index past the table and an entry without components all leave the view's
        // default colour.
        if (f.colour > 0 && std::size_t(f.colour) < m_colours.size())
            r.colour = m_colours[std::size_t(f.colour)];
        if (f.font >= 0)
            r.font = m_fonts.value(f.font);
        return r;
    }

    void commitFont()
    {
        const QString name = m_fontName.trimmed();
        // The first name given for a font number wins; blank names are not stored.
        if (!name.isEmpty() && !m_fonts.contains(m_fontNumber))
            m_fonts.insert(m_fontNumber, name);
        m_fontName.clear();
    }

    // How a paragraph ends: a break the document writes (\par, a raw line
    // end after a backslash), or the document's end, which drops an empty
    // last paragraph.
    enum class ParagraphEnd { Break, DocumentEnd };

    void finishParagraph(ParagraphEnd end)
    {
        // A break keeps an empty paragraph, which is how blank lines survive.
        if (end == ParagraphEnd::DocumentEnd && m_para.runs.empty())
            return;
        if (end == ParagraphEnd::Break && !roomForText())
            return;
        // The alignment in force at the end counts for the whole paragraph. It carries on into the
        // next one until \pard or another alignment word.
        m_para.align = m_cur.align;
        m_doc.paragraphs.push_back(std::move(m_para));
        m_para = Paragraph{};
    }

    // Only a view, so the caller's bytes must outlive the reader.
    std::string_view m_in;
    std::size_t m_pos = 0;
    bool m_done = false;
    bool m_tooLong = false;
    std::size_t m_extracted = 0;
    Document& m_doc;

    std::vector<State> m_stack;
    State m_cur;
    int m_fallback = 0;

    Paragraph m_para;
    // Format of the newest run; meaningful only while m_para has runs.
    CharFormat m_runFormat;

    QHash<int, QString> m_fonts;
    int m_fontNumber = 0;
    QString m_fontName;

    std::vector<std::optional<QColor>> m_colours;
    // Tells an entry that names black from one that names no colour, as both leave the components
    // at 0.
    bool m_colourSet = false;
    int m_red = 0, m_green = 0, m_blue = 0;
};

} // namespace

bool parse(std::string_view bytes, Document& out)
{
    // Cleared before the signature test, so input that is not RTF leaves an empty document with
    // tooLong false.
    out = Document{};
    if (!looksLikeRtf(bytes))
        return false;
    Reader reader(bytes, out);
    if (!reader.run()) {
        // Half-read paragraphs are dropped, but the reason is kept so the caller can tell an
        // oversized text from a broken layout.
        out = Document{};
        out.tooLong = reader.tooLong();
        return false;
    }
    return true;
}

} // namespace kel::rtf
