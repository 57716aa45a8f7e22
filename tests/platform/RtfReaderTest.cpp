// The RTF reader on its own: the fixture documents from other writers, the
// control words a narrative uses, and broken or hostile input.
#include "TestSupport.h"

#include "platform/Rtf.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <random>

using kel::rtf::Align;
using kel::rtf::Document;
using kel::rtf::Paragraph;
using RtfRun = kel::rtf::Run;

// Failures print the text itself.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Empty paragraphs stay in the list by default, so a test can count breaks exactly: "a\par\par c"
// gives "a", "", "c". With dropEmpty the same document gives "a", "c".
QStringList paragraphTexts(const Document& d, bool dropEmpty = false)
{
    QStringList out;
    for (const Paragraph& p : d.paragraphs) {
        const QString t = p.text();
        if (!dropEmpty || !t.isEmpty())
            out << t;
    }
    return out;
}

QStringList fixtureLines()
{
    // The text file holds the expected narrative, one paragraph per line, in UTF-8. It is compared
    // with a list that has its empty paragraphs dropped, so a blank line between two paragraphs
    // would make the comparison fail.
    QStringList lines = QString::fromUtf8(kel::test::fixture("rtf/nar.txt")).split(u'\n');
    // Splitting text that ends in a newline yields a final empty string, which is no paragraph.
    // Only the end is trimmed.
    while (!lines.isEmpty() && lines.back().isEmpty())
        lines.pop_back();
    return lines;
}

// One paragraph's text with its formats: "text[format]" pieces, neighbours with
// the same format joined, so the test does not depend on where runs are split.
QString describe(const Paragraph& p)
{
    QStringList pieces;
    QString lastFormat;
    QString text;
    // Closes the piece collected so far under lastFormat, so it has to run before lastFormat takes
    // the new run's format. With no text collected it adds nothing, which covers the first run and
    // a paragraph without runs.
    auto flush = [&] {
        if (!text.isEmpty())
            pieces << (lastFormat.isEmpty() ? text : text + u'[' + lastFormat + u']');
        text.clear();
    };
    for (const RtfRun& r : p.runs) {
        QStringList f;
        if (r.bold) f << QStringLiteral("b");
        if (r.italic) f << QStringLiteral("i");
        if (r.underline) f << QStringLiteral("u");
        // A size of zero or less stands for "no size given" and is left out of the description.
        // Half sizes keep their fraction: 8.5 becomes "8.5pt" and 12 becomes "12pt".
        if (r.pointSize > 0) f << QString::number(r.pointSize) + QStringLiteral("pt");
        if (r.colour) f << r.colour->name();
        if (!r.font.isEmpty()) f << r.font;
        const QString format = f.join(u',');
        // Runs "a" and "b", both bold, come out as the single piece "ab[b]". If the second were
        // plain, the result would be "a[b]|b".
        if (format != lastFormat)
            flush();
        lastFormat = format;
        text += r.text;
    }
    // The last piece has no following format change to close it.
    flush();
    return pieces.join(u'|');
}

Document parsed(std::string_view bytes)
{
    // A refused parse is recorded as a failure but does not stop the caller, because the ASSERT
    // macros cannot be used in a function that returns a value. Callers that index into the
    // paragraphs therefore check the count first or use at(). The message shows at most the first
    // 80 bytes.
    Document d;
    EXPECT_TRUE(kel::rtf::parse(bytes, d)) << bytes.substr(0, 80);
    return d;
}

// Text of the runs with a given property, joined.
QString textWhere(const Paragraph& p, bool RtfRun::*flag)
{
    QString s;
    for (const RtfRun& r : p.runs)
        if (r.*flag)
            s += r.text;
    return s;
}

// ---------------------------------------------------------------------------
// Documents written by other programs.

struct FixtureCase {
    const char* file;
    Align headingAlign;
    double headingPoints;
    // No value means that the closing line's runs must carry no colour at all, which is different
    // from carrying black.
    std::optional<QColor> lastColour;   // colour of the closing line
};

class Fixture : public ::testing::TestWithParam<FixtureCase> {};

TEST_P(Fixture, GivesTheNarrativeParagraphsWithTheirFormats)
{
    const FixtureCase& c = GetParam();
    const Document d = parsed(kel::test::fixture(std::string("rtf/") + c.file));

    // Writers differ in whether they put empty paragraphs between the filled ones, so these are
    // dropped before the texts are compared.
    EXPECT_EQ(paragraphTexts(d, true), fixtureLines());

    // The pointers refer into d.paragraphs and stay valid because d is const and outlives them.
    // Indices count filled paragraphs only, and the check for four protects the accesses to 0, 1
    // and 3 below.
    std::vector<const Paragraph*> paras;
    for (const Paragraph& p : d.paragraphs)
        if (!p.text().isEmpty())
            paras.push_back(&p);
    ASSERT_EQ(paras.size(), 4u);

    const Paragraph& heading = *paras[0];
    EXPECT_EQ(heading.align, c.headingAlign);
    // The bold text equals the whole text only if no part of the heading is left unbold, however
    // the reader splits it into runs.
    EXPECT_EQ(textWhere(heading, &RtfRun::bold), heading.text());
    for (const RtfRun& r : heading.runs)
        EXPECT_DOUBLE_EQ(r.pointSize, c.headingPoints) << r.text.toStdString();

    const Paragraph& body = *paras[1];
    EXPECT_EQ(body.align, Align::Left);
    EXPECT_EQ(textWhere(body, &RtfRun::bold), QStringLiteral("старой мельнице"));
    EXPECT_EQ(textWhere(body, &RtfRun::italic), QStringLiteral("холодом"));

    for (const RtfRun& r : paras[3]->runs)
        EXPECT_EQ(r.colour, c.lastColour) << r.text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Writers, Fixture, ::testing::Values(
    FixtureCase{"richedit-cp1251.rtf", Align::Centre, 12, QColor(255, 0, 0)},
    FixtureCase{"libreoffice-writer.rtf", Align::Left, 24, std::nullopt},
    FixtureCase{"abiword.rtf", Align::Left, 24, std::nullopt},
    FixtureCase{"pandoc.rtf", Align::Left, 18, std::nullopt}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in a parameter name, so the
        // extension and the dashes go: "richedit-cp1251.rtf" becomes "richeditcp1251".
        std::string n = info.param.file;
        n = n.substr(0, n.find('.'));
        std::erase(n, '-');
        return n;
    });

TEST(FixtureDetail, RichEditColoursFontsAndSizes)
{
    const Document d = parsed(kel::test::fixture("rtf/richedit-cp1251.rtf"));
    // Paragraphs 0 to 2 are read by index below, so the test has to stop here if there are fewer.
    ASSERT_GE(d.paragraphs.size(), 3u);
    // Heading: yellow "Arial CYR" 12 pt, bold; the \fname inside the font table is not the name.
    EXPECT_EQ(describe(d.paragraphs[0]), QStringLiteral("Старая мельница[b,12pt,#ffff00,Arial CYR]"));
    // Body: white "MS Sans Serif" 8.5 pt; bold and italic switch on and off inside it.
    EXPECT_EQ(describe(d.paragraphs[1]),
              QStringLiteral("Вы подходите к [8.5pt,#ffffff,MS Sans Serif]"
                             "|старой мельнице[b,8.5pt,#ffffff,MS Sans Serif]"
                             "|. Её крылья давно не вращаются, а из чёрных окон тянет сыростью и "
                             "[8.5pt,#ffffff,MS Sans Serif]"
                             "|холодом[i,8.5pt,#ffffff,MS Sans Serif]"
                             "|.[8.5pt,#ffffff,MS Sans Serif]"));
    // The empty paragraph between the body and the next one is kept.
    EXPECT_EQ(d.paragraphs[2].text(), QString());
}

// ---------------------------------------------------------------------------
// Text, symbols and destinations.

struct TextCase {
    const char* name;
    // A std::string rather than a C string, because some inputs contain a zero byte. Those are
    // built with an explicit length of 14; without it the string would end at the zero.
    std::string rtf;
    QStringList paragraphs;
};

class Text : public ::testing::TestWithParam<TextCase> {};

TEST_P(Text, GivesParagraphs)
{
    EXPECT_EQ(paragraphTexts(parsed(GetParam().rtf)), GetParam().paragraphs);
}

INSTANTIATE_TEST_SUITE_P(Reader, Text, ::testing::Values(
    // \uN and its fallback
    TextCase{"ucDefaultSkipsOne", R"({\rtf1 \u1055?x})", {"Пx"}},
    TextCase{"ucTwoSkipsTwoHexBytes", R"({\rtf1\uc2 \u1055\'3f\'3fx})", {"Пx"}},
    TextCase{"ucZeroSkipsNothing", R"({\rtf1\uc0 \u1055 x})", {"Пx"}},
    TextCase{"ucIsGroupScoped", R"({\rtf1 {\uc2 \u1055ab}\u1055ab})", {"ППb"}},
    TextCase{"fallbackEndsWithGroup", R"({\rtf1 {\uc3 \u1055a}bc})", {"Пbc"}},
    TextCase{"fallbackEndsAtControlWord", R"({\rtf1\uc3 \u1055\b x})", {"Пx"}},
    TextCase{"skippedHexCountsAsOne", R"({\rtf1 \u1055\'e0\'e1})", {"Пб"}},
    TextCase{"lineBreaksDoNotCount", "{\\rtf1 \\u1055\r\n?x}", {"Пx"}},
    TextCase{"negativeIsPlus65536", R"({\rtf1 \u-200?\u-3913?})", {"\uFF38\uF0B7"}},
    TextCase{"surrogatePair", R"({\rtf1 \u-10179?\u-8704?})", {QString::fromUtf8("\xF0\x9F\x98\x80")}},
    // Windows-1251 bytes and \'hh
    TextCase{"hexCp1251", R"({\rtf1\ansi\ansicpg1251 \'c0\'e1\'e2 \'b8\'a8 \'97 \'b9})", {"Абв ёЁ — №"}},
    TextCase{"rawCp1251Bytes", "{\\rtf1 \xc4\xe0 \xff}", {"Да я"}},
    TextCase{"hexUpperCase", R"({\rtf1 \'C0\'Ff})", {"Ая"}},
    TextCase{"badHexShowsTheRest", R"({\rtf1 a\'g1b})", {"ag1b"}},
    TextCase{"hexCutAtEnd", R"({\rtf1 a\'e)", {"ae"}},
    // symbols and special words
    TextCase{"escapedBraces", R"({\rtf1 \{a\}\\})", {"{a}\\"}},
    TextCase{"nbspHyphens", R"({\rtf1 a\~b\-c\_d})", {"a\u00A0bc\u2011d"}},
    TextCase{"tabAndLine", R"({\rtf1 a\tab b\line c})", {"a\tb\u2028c"}},
    TextCase{"namedPunctuation", R"({\rtf1 \lquote a\rquote \ldblquote b\rdblquote \emdash\endash\bullet})",
             {"\u2018a\u2019\u201Cb\u201D\u2014\u2013\u2022"}},
    TextCase{"sourceLineBreaksIgnored", "{\\rtf1 ab\r\ncd\ref\ngh}", {"abcdefgh"}},
    TextCase{"backslashNewlineIsPar", "{\\rtf1 a\\\r\nb}", {"a", "b"}},
    TextCase{"delimiterSpaceEaten", R"({\rtf1 a\b  b\b0 c})", {"a bc"}},
    TextCase{"digitsEndWord", R"({\rtf1 \fs20x\b0-y})", {"x-y"}},
    TextCase{"unknownWordsIgnored", R"({\rtf1 a\foo b\bar12 c\blah-3 d})", {"abcd"}},
    TextCase{"parSplits", R"({\rtf1 a\par b\par\par c})", {"a", "b", "", "c"}},
    TextCase{"trailingEmptyDropped", R"({\rtf1 a\par})", {"a"}},
    TextCase{"emptyDocument", R"({\rtf1})", {}},
    // destinations that show nothing
    TextCase{"starDestination", R"({\rtf1 a{\*\foo hidden{x}}b})", {"ab"}},
    TextCase{"infoStylesheet", R"({\rtf1{\info{\title T}}{\stylesheet{\s1 Heading;}}a})", {"a"}},
    TextCase{"fontAndColourTables", R"({\rtf1{\fonttbl{\f0 Arial;}}{\colortbl;\red1\green2\blue3;}a})", {"a"}},
    TextCase{"pictWithBinary", "{\\rtf1 a{\\pict\\bin4 }}{{}b}", {"ab"}},
    TextCase{"headerFooter", R"({\rtf1{\header H}{\footer F}a})", {"a"}},
    TextCase{"fieldResultShown", R"({\rtf1{\field{\*\fldinst HYPERLINK "x"}{\fldrslt link}}})", {"link"}},
    // broken structure read leniently
    TextCase{"missingClosingBraces", R"({\rtf1 a{\b b)", {"ab"}},
    TextCase{"textAfterDocumentIgnored", std::string("{\\rtf1 a}b}c\0d", 14), {"a"}},
    TextCase{"controlBytesDropped", std::string("{\\rtf1 a\0\x01\x1f\tb}", 14), {"a\tb"}},
    TextCase{"backslashAtEnd", "{\\rtf1 a\\", {"a"}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Character and paragraph formats.

TEST(Formats, SwitchOnAndOffByWordGroupAndPlain)
{
    // Colour entries are numbered from zero by their semicolons: 0 is empty, 1 red, 2 empty, 3
    // blue. Both \cf2 (an empty entry) and \cf9 (past the table) give no colour, so l and m join
    // into one piece. Font sizes count half points, so \fs17 is 8.5 pt, and \fs without a number
    // falls back to 12 pt. The unknown font \f7 clears the name but leaves the size alone.
    const Document d = parsed(
        R"({\rtf1{\fonttbl{\f1\fnil\fcharset204 Courier{\*\falt Mono};}{\f2 Times;}})"
        R"({\colortbl;\red255\green0\blue0;;\red0\green0\blue255;})"
        R"(a{\b b\i c}d\b\i\ul e\b0\i0\ul0 f\ul g\ulnone h\uldb i\plain j)"
        R"(\cf1 k\cf2 l\cf9 m\cf3 n\cf0 o\f1 p\f2\fs17 q\f7 r\fs s\plain t})");
    ASSERT_EQ(d.paragraphs.size(), 1u);
    EXPECT_EQ(describe(d.paragraphs[0]),
              QStringLiteral("a|b[b]|c[b,i]|d|e[b,i,u]|f|g[u]|h|i[u]|j|k[#ff0000]|lm|n[#0000ff]|o"
                             "|p[Courier]|q[8.5pt,Times]|r[8.5pt]|s[12pt]|t"));
}

TEST(Formats, ColourIndexZeroIsNoColourEvenWhenTheTableFillsIt)
{
    // Here the table has no leading semicolon, so black lands in entry 0 and green in entry 1. The
    // text under \cf0 must still come out without a colour.
    const Document d = parsed(R"({\rtf1{\colortbl\red0\green0\blue0;\red0\green255\blue0;}\cf0 a\cf1 b})");
    EXPECT_EQ(describe(d.paragraphs.at(0)), QStringLiteral("a|b[#00ff00]"));
}

TEST(Formats, FontEntriesWithoutGroups)
{
    // With no braces around the entries, the semicolon alone ends a font name and the next \f
    // number starts another entry.
    const Document d = parsed(R"({\rtf1{\fonttbl\f0\fswiss Arial;\f1\froman Times;}\f1 a\f0 b})");
    EXPECT_EQ(describe(d.paragraphs.at(0)), QStringLiteral("a[Times]|b[Arial]"));
}

TEST(Formats, ParagraphAlignmentIsTakenAtTheBreakAndScopedByGroups)
{
    // Alignment carries over \par, so b is centred like a until \pard resets it for c. Paragraph g
    // ends inside its group and is centred; closing the group brings back left for h. The last
    // paragraph has no \par and takes the alignment in force at the end of the document.
    const Document d = parsed(
        R"({\rtf1\qc a\par b\par\pard c\par\qr d\par\qj e\par\ql f\par{\qc g\par}h\par\qr i})");
    std::vector<Align> aligns;
    for (const Paragraph& p : d.paragraphs)
        aligns.push_back(p.align);
    EXPECT_EQ(paragraphTexts(d), QStringList({"a", "b", "c", "d", "e", "f", "g", "h", "i"}));
    EXPECT_EQ(aligns, (std::vector<Align>{Align::Centre, Align::Centre, Align::Left, Align::Right,
                                          Align::Justify, Align::Left, Align::Centre, Align::Left,
                                          Align::Right}));
}

// ---------------------------------------------------------------------------
// Deciding what is RTF, and what is rejected.

TEST(Detect, OnlyTheRtfOpeningCounts)
{
    // The opening must stand at the very first byte and in lower case: a leading space or a byte
    // order mark already disqualifies it. The version digit and the closing brace are not needed,
    // so "{\rtf" alone counts.
    struct { const char* bytes; bool rtf; } cases[] = {
        {"{\\rtf1\\ansi x}", true}, {"{\\rtf", true}, {" {\\rtf1", false}, {"{\\RTF1", false},
        {"{\\rt", false}, {"", false}, {"\xEF\xBB\xBF{\\rtf1", false}, {"rtf1", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kel::rtf::looksLikeRtf(c.bytes), c.rtf) << c.bytes;
        Document d;
        // parse has to agree with looksLikeRtf on all of these inputs, so a caller gets the same
        // verdict from either.
        EXPECT_EQ(kel::rtf::parse(c.bytes, d), c.rtf) << c.bytes;
    }
}

// The brace before \rtf1 is the first group, hence one fewer is added: nested(3) gives
// "{\rtf1{{x}}}". groups must be at least 1, since a negative count would turn into a huge size.
std::string nested(int groups, const std::string& inner = "x")
{
    return "{\\rtf1" + std::string(std::size_t(groups - 1), '{') + inner + std::string(std::size_t(groups), '}');
}

TEST(Reject, NestingDeeperThanAThousandGroups)
{
    Document d;
    // Exactly 1000 open groups are still accepted and one more is refused, which pins the limit
    // from both sides.
    ASSERT_TRUE(kel::rtf::parse(nested(1000), d));
    EXPECT_EQ(paragraphTexts(d), QStringList{"x"});

    d.paragraphs.push_back(Paragraph{});   // a rejected parse leaves nothing behind
    EXPECT_FALSE(kel::rtf::parse(nested(1001), d));
    EXPECT_TRUE(d.paragraphs.empty());
    EXPECT_FALSE(kel::rtf::parse(nested(200000), d));
}

TEST(Reject, BinaryRunPastTheEnd)
{
    Document d;
    // The count is larger than what is left of the input, so the whole document is refused instead
    // of being cut short. The second input uses the largest 32-bit signed number, where adding the
    // count to a position in that type would overflow, and it stands outside a picture.
    EXPECT_FALSE(kel::rtf::parse("{\\rtf1 a{\\pict\\bin100 abc}}", d));
    EXPECT_FALSE(kel::rtf::parse("{\\rtf1 a\\bin2147483647 ", d));
    // A negative or missing count skips nothing.
    EXPECT_TRUE(kel::rtf::parse("{\\rtf1 a\\bin-5 b\\bin c}", d));
    EXPECT_EQ(paragraphTexts(d), QStringList{"abc"});
}

// The text a document gives is bounded (characters and paragraph breaks alike);
// what it carries besides, a picture say, is not.
TEST(Reject, TextPastTheLimitButNotPictures)
{
    const std::size_t limit = kel::rtf::kMaxTextChars;
    Document d;
    // A text of exactly the limit passes whole; the next input is one character longer and must
    // fail with tooLong set and no partial text.
    ASSERT_TRUE(kel::rtf::parse("{\\rtf1 " + std::string(limit, 'a') + "}", d));
    EXPECT_FALSE(d.tooLong);
    ASSERT_EQ(d.paragraphs.size(), 1u);
    EXPECT_EQ(d.paragraphs[0].text().size(), qsizetype(limit));

    EXPECT_FALSE(kel::rtf::parse("{\\rtf1 " + std::string(limit + 1, 'a') + "}", d));
    EXPECT_TRUE(d.tooLong);
    EXPECT_TRUE(d.paragraphs.empty());

    // One letter and as many breaks as the limit make limit + 1 in total. Neither count exceeds
    // the limit alone, so this fails only if breaks and characters share one budget.
    std::string breaks = "{\\rtf1 a";
    for (std::size_t i = 0; i < limit; ++i)
        breaks += "\\par";
    EXPECT_FALSE(kel::rtf::parse(breaks, d));
    EXPECT_TRUE(d.tooLong);

    // A font name is not shown, yet it is bounded too: the visible text here is a single letter.
    EXPECT_FALSE(kel::rtf::parse("{\\rtf1{\\fonttbl{\\f0 " + std::string(limit + 1, 'F') + ";}}a}", d));
    EXPECT_TRUE(d.tooLong);

    // Each line holds 32 hex digits, so limit / 16 lines carry about twice the limit. The second
    // picture is just as large and sits inside a starred destination, to cover both ways of
    // skipping one.
    std::string picture = "{\\rtf1 a{\\pict\\pngblip ";
    for (std::size_t i = 0; i < limit / 16; ++i)
        picture += "89504e470d0a1a0a0000000d49484452\r\n";
    picture += "}b\\par{\\*\\shppict{\\pict " + std::string(limit * 2, 'f') + "}}c}";
    // The same Document was last marked tooLong, so this also shows that a new parse resets the
    // mark.
    ASSERT_TRUE(kel::rtf::parse(picture, d));
    EXPECT_FALSE(d.tooLong);
    EXPECT_EQ(paragraphTexts(d), QStringList({"ab", "c"}));

    // A rejection for another cause is no overflow: the caller reads the bytes as text.
    EXPECT_FALSE(kel::rtf::parse(nested(1001), d));
    EXPECT_FALSE(d.tooLong);
}

// Hostile input: each must finish, and what it gives holds no control characters.
TEST(Hostile, ReadsToTheEndWithoutStrayCharacters)
{
    std::vector<std::pair<std::string, std::string>> inputs;
    // The fixed seed makes the inputs the same on each run, so a failure can be repeated. Adding
    // or reordering draws from rng changes the inputs generated after them.
    std::mt19937 rng(20240601);
    for (int i = 0; i < 8; ++i) {
        std::string s = "{\\rtf1 ";
        const std::size_t n = 1 + rng() % 200000;
        for (std::size_t k = 0; k < n; ++k)
            s.push_back(char(rng()));
        inputs.emplace_back("random" + std::to_string(i), s);
    }
    // Random control words, braces and escapes, the bytes a reader branches on.
    {
        // Joined at random, the pieces also form constructs that are not listed: a lone backslash
        // followed by "a" becomes a control word, and "\'" followed by a brace is a broken hex
        // escape.
        const char* atoms[] = {"{", "}", "\\", "\\u-5", "\\uc3", "\\'", "\\'e0", "\\bin1 ", "\\*", "\\par",
                               "\\fonttbl", "\\colortbl", ";", "\\f1", "\\cf2", "\\red9", "a", " ", "\r\n"};
        std::string s = "{\\rtf1 ";
        for (int k = 0; k < 300000; ++k)
            s += atoms[rng() % std::size(atoms)];
        inputs.emplace_back("atoms", s);
    }
    inputs.emplace_back("manyUnicode", "{\\rtf1 " + [] { std::string s; for (int i = 0; i < 300000; ++i) s += "\\u65535"; return s; }());
    inputs.emplace_back("longWord", "{\\rtf1 \\" + std::string(1000000, 'a') + " x}");
    inputs.emplace_back("longNumber", "{\\rtf1 \\fs" + std::string(1000000, '9') + " x\\uc" + std::string(50, '9') + " \\u1 x}");
    // A million semicolons delimit entries 0 to 999999, so \cf999999 asks for the very last one.
    inputs.emplace_back("hugeColourTable", "{\\rtf1{\\colortbl" + std::string(1000000, ';') + "}\\cf999999 x}");
    inputs.emplace_back("manyParagraphs", "{\\rtf1 " + [] { std::string s; for (int i = 0; i < 300000; ++i) s += "\\par"; return s; }());

    for (const auto& [name, bytes] : inputs) {
        Document d;
        const bool accepted = kel::rtf::parse(bytes, d);
        // Either verdict is fine for these inputs. A refusal must leave no paragraphs, and only
        // accepted documents go on to the character check.
        if (!accepted) {
            EXPECT_TRUE(d.paragraphs.empty()) << name;
            continue;
        }
        // Tab is the one character below U+0020 that may appear; the line separator U+2028 from
        // \line lies above that range and passes. The assertion ends the test at the first bad
        // character, so one broken input does not print thousands of failures.
        for (const Paragraph& p : d.paragraphs)
            for (const RtfRun& r : p.runs)
                for (QChar c : r.text)
                    ASSERT_TRUE(c.unicode() >= 0x20 || c == u'\t') << name << " gave U+" << int(c.unicode());
    }
}

} // namespace
