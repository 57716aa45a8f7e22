// The narrative view: RTF and plain text from files, the load failures, the
// default colour and the scroll bar.
#include "TestSupport.h"

#include "platform/Errors.h"
#include "platform/Rtf.h"
#include "present/NarrativeDocument.h"
#include "scene/NarrativeView.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QEventLoop>
#include <QImage>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTimer>
#include <gtest/gtest.h>
#include <filesystem>
#include <random>

using namespace std::string_literals;

using kel::NarrativeView;

// Failures print the text itself.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// The text of each paragraph as the player reads it: the invisible break chances
// the view puts into overlong words are left out.
QStringList blockTexts(const NarrativeView& v, bool dropEmpty = false)
{
    QStringList out;
    // A document with no text still holds one block, so a cleared or empty view gives {""} here
    // rather than an empty list, unless dropEmpty is set.
    for (QTextBlock b = v.document()->begin(); b.isValid(); b = b.next()) {
        // text() returns a copy, so removing the zero-width spaces here leaves the document as the
        // view built it.
        const QString t = b.text().remove(QChar(0x200B));
        if (!dropEmpty || !t.isEmpty())
            out << t;
    }
    return out;
}

// The message of the error a call throws; empty when it throws none.
template <class F>
QString errorOf(F&& f)
{
    // Only kel::Error is turned into a message. An exception of another type passes through and
    // fails the test that called this.
    try {
        f();
    } catch (const kel::Error& e) {
        return e.message();
    }
    return {};
}

// The first fragment holding `text`.
QTextFragment fragmentWith(const NarrativeView& v, const QString& text)
{
    // A fragment is a run of one character format, so the text sought must lie within a single
    // run. A phrase that turns bold halfway is not found, nor is one with a break chance inside
    // it.
    for (QTextBlock b = v.document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().text().contains(text))
                return it.fragment();
    // No match gives an invalid fragment with an empty format, whose pixel size property reads 0.
    return {};
}

TEST(NarrativeFile, EveryFixtureShowsTheNarrativeParagraphs)
{
    // A final newline makes split() return one empty string more: "a\nb\n" gives "a", "b", "".
    // Those are dropped from the end only, while the view's empty paragraphs are dropped
    // everywhere, so the fixture text must have no blank lines in between.
    QStringList lines = QString::fromUtf8(kel::test::fixture("rtf/nar.txt")).split(u'\n');
    while (!lines.isEmpty() && lines.back().isEmpty())
        lines.pop_back();
    kel::test::ScratchDir dir;
    // One view and one file name serve all the fixtures, so each load has to replace the previous
    // text completely and read the file afresh.
    NarrativeView view;
    for (const char* name : {"richedit-cp1251.rtf", "libreoffice-writer.rtf", "abiword.rtf", "pandoc.rtf"}) {
        dir.write("Scripts/1-3.scrp", kel::test::fixture(std::string("rtf/") + name));
        EXPECT_EQ(errorOf([&] { view.loadFromFile("Scripts/1-3.scrp"); }), QString()) << name;
        EXPECT_EQ(blockTexts(view, true), lines) << name;
    }
}

TEST(NarrativeFile, RtfFormatsReachTheDocument)
{
    NarrativeView view;
    view.loadFromBytes(kel::test::fixture("rtf/richedit-cp1251.rtf"));
    const QTextBlock heading = view.document()->begin();
    // The alignment value can also carry vertical flags, so only its horizontal part is compared.
    // A paragraph with no alignment set reads as AlignLeft.
    EXPECT_EQ(heading.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(heading.next().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);

    const QTextCharFormat head = fragmentWith(view, QStringLiteral("Старая")).charFormat();
    EXPECT_EQ(head.fontWeight(), QFont::Bold);
    EXPECT_EQ(head.foreground().color(), QColor(255, 255, 0));
    // The size is stored in pixels, so it is read as a raw property; 12 * 96 / 72 = 16.
    EXPECT_EQ(head.intProperty(QTextFormat::FontPixelSize), 16);   // 12 pt at 96 dpi

    const QTextCharFormat bold = fragmentWith(view, QStringLiteral("старой мельнице")).charFormat();
    EXPECT_EQ(bold.fontWeight(), QFont::Bold);
    // 8.5 * 96 / 72 = 11.33, which is stored as the whole number 11.
    EXPECT_EQ(bold.intProperty(QTextFormat::FontPixelSize), 11);   // 8.5 pt
    EXPECT_TRUE(fragmentWith(view, QStringLiteral("холодом")).charFormat().fontItalic());
    EXPECT_FALSE(fragmentWith(view, QStringLiteral("Вы подходите")).charFormat().fontItalic());
    EXPECT_EQ(fragmentWith(view, QStringLiteral("шепчет")).charFormat().foreground().color(), QColor(255, 0, 0));
}

struct PlainCase {
    // Becomes the end of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    // A std::string because the bytes may hold NULs. Such cases need the s suffix on the literal;
    // without it the string would stop at the first NUL and the case would no longer test anything
    // past it.
    std::string bytes;
    // One entry per paragraph, so n line ends give n + 1 entries and a text that ends in a break
    // ends with "".
    QStringList blocks;
};

class PlainText : public ::testing::TestWithParam<PlainCase> {};

// Empty paragraphs are kept in this comparison, because a CR LF pair counted twice would show up
// only as an extra "".
TEST_P(PlainText, EachLineEndIsOneBreak)
{
    NarrativeView view;
    view.loadFromBytes(GetParam().bytes);
    EXPECT_EQ(blockTexts(view), GetParam().blocks);
}

// In "a\rb\nc\r\nd" the lone CR, the lone LF and the CR LF pair each count once, giving four
// paragraphs. In the reverse order, LF CR, they are two breaks. Input that opens like RTF but is
// rejected is shown as plain text, source and all: \bin99 announces 99 bytes where four are left,
// so the text is everything before the first NUL, including the space after 99. A leading space is
// enough to make the input plain text from the start.
INSTANTIATE_TEST_SUITE_P(Narrative, PlainText, ::testing::Values(
    PlainCase{"mixedEnds", "a\rb\nc\r\nd", {"a", "b", "c", "d"}},
    PlainCase{"crLfCrLf", "a\r\n\r\nb", {"a", "", "b"}},
    PlainCase{"lfCrIsTwo", "a\n\rb", {"a", "", "b"}},
    PlainCase{"crCr", "a\r\rb", {"a", "", "b"}},
    PlainCase{"finalBreak", "a\r\n", {"a", ""}},
    PlainCase{"empty", "", {""}},
    PlainCase{"cp1251", kel::test::cp1251("Старая мельница\r\n«ёЁ» — №"), {"Старая мельница", "«ёЁ» — №"}},
    PlainCase{"notQuiteRtf", " {\\rtf1 \\b x}", {" {\\rtf1 \\b x}"}},
    // Plain text ends at its first NUL byte, whatever follows.
    PlainCase{"endsAtFirstNul", "a\r\nb\0c\r\nd\0"s, {"a", "b"}},
    PlainCase{"binaryUpToItsNul", "\xFF\xD8\xFF\xE0\0\x10JFIF\0"s, {"яШяа"}},
    PlainCase{"nulFirst", "\0text"s, {""}},
    PlainCase{"rejectedRtfUpToItsNul", "{\\rtf1{\\pict\\bin99 \0\0}}"s, {"{\\rtf1{\\pict\\bin99 "}},
    PlainCase{"rtfTooDeep", "{\\rtf1" + std::string(5000, '{') + "x", {"{\\rtf1" + QString(5000, u'{') + "x"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NarrativeFile, PlainTextTakesTheViewFont)
{
    NarrativeView view;
    view.loadFromBytes("plain");
    // Plain text carries no colour of its own. That is what lets it follow a later
    // setDefaultColour() without being loaded again.
    EXPECT_FALSE(fragmentWith(view, QStringLiteral("plain")).charFormat().hasProperty(QTextFormat::ForegroundBrush));
    EXPECT_EQ(view.document()->defaultFont().pixelSize(), 13);
    EXPECT_EQ(view.font().family(), QStringLiteral("Kelvarra Sans"));   // the game's own face for "MS Sans Serif"
    EXPECT_EQ(view.font().pixelSize(), 13);
    EXPECT_EQ(view.defaultColour(), QColor(Qt::white));
}

// A file larger than this is refused before it is read.
constexpr std::size_t kRawLimit = 64u * 1024u * 1024u;

// A sparse file: `head`, then zero bytes up to `size`.
void writeSparse(const kel::test::ScratchDir& dir, const char* path, const std::string& head, std::size_t size)
{
    dir.write(path, head);
    std::filesystem::resize_file(path, size);
}

TEST(NarrativeFile, FailuresLeaveTheViewEmpty)
{
    kel::test::ScratchDir dir;
    const std::size_t textLimit = kel::rtf::kMaxTextChars;
    // With the NUL rule this file's text would be just "a", so only the limit on the raw size can
    // refuse it.
    writeSparse(dir, "huge.txt", "a", kRawLimit + 1);
    dir.write("longText.txt", std::string(textLimit + 1, 'a'));
    // Here the limit applies to the characters the RTF yields, so the run of letters alone is one
    // over it, whatever the markup adds.
    dir.write("longText.rtf", "{\\rtf1 " + std::string(textLimit + 1, 'a') + "}");
    // A path that exists but is no file must report the same error as a missing one.
    std::filesystem::create_directory("folder");

    const QString cannotOpen = QStringLiteral("Cannot open file");
    struct { const char* path; QString error; } cases[] = {
        {"huge.txt", "Failed to Load Stream"},
        {"longText.txt", "Failed to Load Stream"},
        {"longText.rtf", "Failed to Load Stream"},
        {"missing.scrp", cannotOpen},
        {"folder", cannotOpen},
    };
    NarrativeView view;
    for (const auto& c : cases) {
        // Each case starts from a filled view, so an empty view afterwards proves that the failed
        // load removed the old text, even when the file could not be opened at all.
        view.loadFromBytes("earlier narrative");
        const QString err = errorOf([&] { view.loadFromFile(c.path); });
        // Only the start of the message is compared, so it may go on after the words listed in the
        // table.
        EXPECT_TRUE(err.startsWith(c.error)) << c.path << ": " << err.toStdString();
        EXPECT_EQ(view.toPlainText(), QString()) << c.path;
    }
    // The same limits hold for bytes handed over directly.
    EXPECT_EQ(errorOf([&] { view.loadFromBytes(std::string(textLimit + 1, 'a')); }),
              QStringLiteral("Failed to Load Stream"));
    // All NULs would give an empty text, well under the text limit, so this too can fail only on
    // the raw size.
    EXPECT_EQ(errorOf([&] { view.loadFromBytes(std::string(kRawLimit + 1, '\0')); }),
              QStringLiteral("Failed to Load Stream"));
}

// What counts is the text a narrative gives, not the size of its file: a large
// embedded picture, or bytes after the text's NUL, load like any page.
TEST(NarrativeFile, LargeFilesWithShortTextLoad)
{
    kel::test::ScratchDir dir;
    // Becomes 12 * 1024 * 1024 / 64 = 196608 lines of 64 hex digits, each followed by CR LF.
    std::string hex;
    hex.reserve(12u * 1024u * 1024u + 12u * 1024u / 64u * 2u);
    for (std::size_t i = 0; i < 12u * 1024u * 1024u / 64u; ++i)
        hex += std::string(64, "0123456789abcdef"[i % 16]) + "\r\n";
    // The last \par closes "after" and opens no further paragraph, so two blocks are expected. The
    // CR LF at the end of padded.txt, being plain text, does leave an empty one.
    dir.write("picture.rtf", "{\\rtf1\\ansi before\\par{\\pict\\pngblip\\picw64\\pich64 " + hex + "}after\\par}");
    // 50 MiB stays below the raw limit of 64 MiB, so the file is read, and the text ends where the
    // zero padding begins.
    writeSparse(dir, "padded.txt", "text before the padding\r\n", 50u * 1024u * 1024u);
    // The part after the NUL is twice the text limit on its own. The load succeeds only if the
    // text is cut at the NUL before its length is checked.
    dir.write("nulThenLong.txt", "short\0"s + std::string(kel::rtf::kMaxTextChars * 2, 'a'));

    struct { const char* path; QStringList blocks; } cases[] = {
        {"picture.rtf", {"before", "after"}},
        {"padded.txt", {"text before the padding", ""}},
        {"nulThenLong.txt", {"short"}},
    };
    NarrativeView view;
    for (const auto& c : cases) {
        EXPECT_EQ(errorOf([&] { view.loadFromFile(c.path); }), QString()) << c.path;
        EXPECT_EQ(blockTexts(view), c.blocks) << c.path;
    }
}

TEST(NarrativeFile, RandomBytesAfterTheRtfOpeningLoadOrFailCleanly)
{
    // The fixed seed makes the same bytes on every run, so a failure can be repeated. Either
    // outcome is accepted; a crash, another message or another type of exception is not.
    std::mt19937 rng(7);
    NarrativeView view;
    for (int i = 0; i < 6; ++i) {
        std::string s = "{\\rtf1 ";
        for (int k = 0; k < 20000; ++k)
            s.push_back(char(rng()));
        const QString err = errorOf([&] { view.loadFromBytes(s); });
        EXPECT_TRUE(err.isEmpty() || err == QStringLiteral("Failed to Load Stream")) << err.toStdString();
    }
}

TEST(NarrativeFile, ANarrativeShownAfterOthersLooksAsIfShownFirstAndOldOnesGo)
{
    // An overlong word, a colour of its own and colourless text, long enough to scroll.
    std::string last = "{\\rtf1{\\colortbl ;\\red255\\green0\\blue0;}\\cf1 red\\cf0  plain "
                       + std::string(120, 'w') + "\\par ";
    for (int i = 0; i < 40; ++i)
        last += "line " + std::to_string(i) + "\\par ";
    last += "}";
    // Paints the view into an image of its own size, so two views can be compared pixel by pixel
    // only if they were resized alike.
    const auto shot = [](NarrativeView& v) {
        QImage img(v.size(), QImage::Format_RGB32);
        v.render(&img);
        return img;
    };
    NarrativeView fresh;
    fresh.resize(kel::kNarrativeViewWidth, kel::kNarrativeViewHeight);
    fresh.loadFromBytes(last);

    NarrativeView used;
    used.resize(fresh.size());
    used.loadFromBytes(kel::test::fixture("rtf/pandoc.rtf"));
    // Leaves the view scrolled down, so that a scroll position carried over to a later narrative
    // would show.
    used.verticalScrollBar()->setValue(used.verticalScrollBar()->maximum());
    for (int i = 0; i < 5; ++i)
        used.loadFromBytes("plain text number " + std::to_string(i));
    used.clearText();
    used.loadFromBytes(last);
    EXPECT_EQ(blockTexts(used), blockTexts(fresh));
    EXPECT_EQ(used.verticalScrollBar()->value(), 0);
    EXPECT_EQ(used.verticalScrollBar()->maximum(), fresh.verticalScrollBar()->maximum());
    // Without this the test could pass on a page too short to scroll, where a position of 0 proves
    // nothing.
    EXPECT_GT(fresh.verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(shot(used), shot(fresh));
    // A new QTextDocument starts with undo enabled, so a document that replaces another needs it
    // switched off again.
    EXPECT_FALSE(used.document()->isUndoRedoEnabled());
    EXPECT_EQ(used.document()->defaultTextOption().wrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Only the shown document is kept.
    EXPECT_LE(used.findChildren<QTextDocument*>().size(), 1);
}

// The view lays a new narrative out once, at its own width, and keeps the shaped
// text for painting. What it shows must be what the toolkit's own hand-over of
// the same document shows: short and long pages (the long ones get the scroll
// bar, so they are laid out again narrower), bold and coloured runs, an overlong
// word, scrolled to the end, and in the final scene's yellow.
TEST(NarrativeLook, ShownAsTheToolkitShowsTheSameDocument)
{
    // Every third word is bold, every fourth has a red run before it, and every fifth ends the
    // paragraph. Word 0 gets all three; word 1 gets none. The 80 words make 16 paragraph ends,
    // after words 0, 5 and so on up to 75.
    std::string rich = "{\\rtf1{\\colortbl ;\\red255\\green0\\blue0;}";
    for (int i = 0; i < 80; ++i)
        rich += std::string(i % 3 ? "" : "\\b ") + "\\'cd\\'ee\\'f7\\'fc " + (i % 3 ? "" : "\\b0 ")
                + (i % 4 ? "" : "{\\cf1 red} ") + "word" + std::to_string(i) + (i % 5 ? " " : "\\par ");
    rich += "}";
    std::string plain = std::string(300, 'w') + "\r\n";
    for (int i = 0; i < 25; ++i)
        plain += "line " + std::to_string(i) + " of a page that wraps once or twice in the view\r\n";
    const struct {
        const char* name;
        std::string bytes;
        bool scrolls;
    } cases[] = {
        {"short", "A short page.", false},
        {"rich", rich, true},
        {"plain", plain, true},
    };
    const auto shot = [](QTextEdit& v) {
        QImage img(v.size(), QImage::Format_RGB32);
        v.render(&img);
        return img;
    };
    for (const auto& c : cases) {
        NarrativeView view;
        view.resize(kel::kNarrativeViewWidth, kel::kNarrativeViewHeight);
        // Makes the load under test a replacement of a shown page, not the first load of a new
        // view.
        view.loadFromBytes("an earlier page");
        view.loadFromBytes(c.bytes);

        NarrativeView reference;
        reference.resize(view.size());
        // The view owns this document as its parent, so it goes away with the reference view.
        auto* doc = new QTextDocument(&reference);
        // The wrap option and margin are copied from the view's current document, so this must
        // come before setDocument() replaces it. With other values the lines would break elsewhere
        // and the images would differ for no reason of interest.
        doc->setDefaultTextOption(reference.document()->defaultTextOption());
        doc->setDocumentMargin(reference.document()->documentMargin());
        kel::buildNarrative(*doc, c.bytes);
        // setDocument() is not virtual, so the cast makes this call QTextEdit's own version.
        static_cast<QTextEdit&>(reference).setDocument(doc);

        EXPECT_EQ(view.verticalScrollBar()->maximum() > 0, c.scrolls) << c.name;
        EXPECT_EQ(view.verticalScrollBar()->maximum(), reference.verticalScrollBar()->maximum()) << c.name;
        EXPECT_TRUE(shot(view) == shot(reference)) << c.name;
        view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
        reference.verticalScrollBar()->setValue(reference.verticalScrollBar()->maximum());
        EXPECT_TRUE(shot(view) == shot(reference)) << c.name << ", scrolled to the end";
        // Both views change colour after they were laid out, so this also checks that text kept
        // for painting takes the new colour without a reload.
        view.setDefaultColour(Qt::yellow);
        reference.setDefaultColour(Qt::yellow);
        EXPECT_TRUE(shot(view) == shot(reference)) << c.name << ", yellow";
    }
}

// A right-click on the narrative opens no menu (no Copy, no Select All).
TEST(NarrativeFile, RightClickOpensNoMenu)
{
    NarrativeView view;
    view.resize(369, 209);
    view.loadFromBytes("A page the player reads.");
    view.show();
    // Only compared with null at the end, and not to be dereferenced there: the widget has been
    // closed and may be gone.
    QWidget* popup = nullptr;
    QTimer closer;
    // A menu run with exec() would block sendEvent() in its own event loop. The timer still fires
    // there and closes the menu, so the test fails instead of hanging.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* w = QApplication::activePopupWidget()) {
            popup = w;
            w->close();
        }
    });
    closer.start(20);
    // A context menu event can reach the view itself or its viewport, so both are tried, each with
    // its own global position.
    for (QWidget* target : {static_cast<QWidget*>(&view), view.viewport()}) {
        const QPoint at(20, 10);
        QContextMenuEvent e(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
        QApplication::sendEvent(target, &e);
    }
    // A menu opened without blocking would appear only as events are processed. 150 ms leaves room
    // for about seven ticks of the 20 ms timer to find it.
    QEventLoop settle;
    QTimer::singleShot(150, &settle, &QEventLoop::quit);
    settle.exec();
    EXPECT_EQ(popup, nullptr) << "a context menu opened";
}

TEST(NarrativeFile, ClearTextEmptiesIt)
{
    NarrativeView view;
    view.loadFromBytes(kel::test::fixture("rtf/pandoc.rtf"));
    // Stops the test here if nothing was loaded, since clearing an empty view would prove nothing.
    ASSERT_FALSE(view.toPlainText().isEmpty());
    view.clearText();
    EXPECT_EQ(view.toPlainText(), QString());
}

// ---------------------------------------------------------------------------
// What the view draws.

int countPixels(const QImage& img, bool (*match)(QColor))
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += match(img.pixelColor(x, y));
    return n;
}

// The limits leave room for smoothed glyph edges, yet no pixel matches two of white, yellow and
// red: white needs blue above 200 and yellow blue below 60, while red needs green below 60.
bool isWhite(QColor c) { return c.red() > 200 && c.green() > 200 && c.blue() > 200; }
bool isYellow(QColor c) { return c.red() > 200 && c.green() > 200 && c.blue() < 60; }
bool isRed(QColor c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; }
// Much looser than the others, to catch faint remains: (20, 20, 20) sums to 60 and still counts as
// dark, (21, 20, 20) does not.
bool isLight(QColor c) { return c.red() + c.green() + c.blue() > 60; }

TEST(NarrativeLook, DefaultColourChangeReachesOnlyColourlessText)
{
    NarrativeView view;
    view.resize(369, 209);
    // The empty entry before the first semicolon is colour 0, so \cf1 is the red one. The first
    // line names no colour and takes the default. \fs40 is in half points, so 20 pt, big enough
    // for plenty of fully coloured pixels.
    view.loadFromBytes(R"({\rtf1{\colortbl;\red255\green0\blue0;}\fs40 MMMM\par{\cf1 MMMM}})");

    QImage before = view.grab().toImage();
    EXPECT_GT(countPixels(before, isWhite), 50);
    EXPECT_GT(countPixels(before, isRed), 50);
    EXPECT_EQ(countPixels(before, isYellow), 0);

    view.setDefaultColour(Qt::yellow);
    EXPECT_EQ(view.defaultColour(), QColor(Qt::yellow));
    QImage after = view.grab().toImage();
    // Zero white pixels shows that no part of the colourless line kept the old colour; the red
    // count below shows that the explicit colour was left alone.
    EXPECT_EQ(countPixels(after, isWhite), 0);
    EXPECT_GT(countPixels(after, isYellow), 50);
    EXPECT_GT(countPixels(after, isRed), 50);

    // Text loaded later takes the new colour as well.
    view.loadFromBytes("MMMM\r\nMMMM");
    QImage plain = view.grab().toImage();
    EXPECT_GT(countPixels(plain, isYellow), 50);
    EXPECT_EQ(countPixels(plain, isWhite), 0);
}

TEST(NarrativeLook, BlackWithoutFrameAndEmptyWhenCleared)
{
    NarrativeView view;
    view.resize(369, 209);
    view.loadFromBytes("MMMM");
    const QImage img = view.grab().toImage();
    // Opposite corners of the whole widget, where a frame would be drawn if there were one.
    EXPECT_EQ(img.pixelColor(0, 0), QColor(Qt::black));
    EXPECT_EQ(img.pixelColor(img.width() - 1, img.height() - 1), QColor(Qt::black));
    view.clearText();
    EXPECT_EQ(countPixels(view.grab().toImage(), isLight), 0);
}

TEST(NarrativeLook, VerticalBarOnlyWhileTheTextIsTaller)
{
    NarrativeView view;
    view.resize(369, 209);
    // isVisible() is false for a child of a hidden widget, so the checks on the bars need the view
    // to be shown.
    view.show();
    view.loadFromBytes("one short line");
    QApplication::processEvents();
    EXPECT_FALSE(view.verticalScrollBar()->isVisible());

    std::string many;
    for (int i = 0; i < 60; ++i)
        many += "line\r\n";
    many += std::string(3000, 'w');   // one long word: wrapped, never a horizontal bar
    view.loadFromBytes(many);
    // Lets pending layout and show events run before the bars are looked at.
    QApplication::processEvents();
    EXPECT_TRUE(view.verticalScrollBar()->isVisible());
    EXPECT_FALSE(view.horizontalScrollBar()->isVisible());
    EXPECT_EQ(view.verticalScrollBar()->value(), 0);   // a new narrative starts at its top

    view.clearText();
    QApplication::processEvents();
    // The bar must also go when the text does, not just be absent at the start.
    EXPECT_FALSE(view.verticalScrollBar()->isVisible());
}

} // namespace
