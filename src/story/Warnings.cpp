#include "Warnings.h"

#include "Deaths.h"
#include "Story.h"

#include "data/ValueList.h"
#include "game/GameFiles.h"
#include "game/GameLook.h"
#include "game/Scene.h"
#include "platform/App.h"
#include "platform/Cp1251.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Jpeg.h"
#include "platform/Rtf.h"
#include "present/Controls.h"
#include "present/NarrativeDocument.h"
#include "present/Shape.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImageReader>
#include <QLabel>
#include <QPlainTextEdit>
#include "present/Memo.h"
#include <QTextBlock>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string_view>

namespace fs = std::filesystem;

namespace kel::story {

namespace {

QString sceneFile(int n, int part)
{
    return QString::fromStdString(gamefiles::scenePath(n, gamefiles::ScenePart(part)));
}

// The action labels' font in the scene window.
QFont captionFont()
{
    return gameFont("MS Sans Serif", 13);
}

// Every key a descriptor has, as the program spells them.
std::vector<std::string> descriptorKeys()
{
    namespace k = kel::scenekeys;
    std::vector<std::string> keys = {k::kSelf};
    for (int a = kel::kFirstAction; a <= kel::kLastAction; ++a) {
        // Each action has two keys: its number behind the caption prefix, and the bare number.
        keys.push_back(k::kCaption + std::to_string(a));
        keys.push_back(std::to_string(a));
    }
    for (const char* key : {k::kItem, k::kUsedItem, k::kUseTarget, k::kTransparent})
        keys.push_back(key);
    return keys;
}

// The descriptor's lines whose key is one of its own but for a space or a tab
// before or after it: the game takes that for another key and reads nothing
// from the line. Each is told by its line, the key as written and the key it
// looks like.
QStringList strayKeySpaces(const QString& file, const ValueList& descriptor)
{
    static const std::vector<std::string> keys = descriptorKeys();
    QStringList out;
    const std::vector<std::string>& lines = descriptor.lines();
    for (size_t i = 0; i < lines.size(); ++i) {
        // The key is what stands before the first '='; later ones belong to the value. A line
        // without one holds no key and is passed over.
        const size_t eq = lines[i].find('=');
        if (eq == std::string::npos)
            continue;
        const std::string written = lines[i].substr(0, eq);
        const size_t first = written.find_first_not_of(" \t");
        if (first == std::string::npos)
            continue;
        const std::string bare = written.substr(first, written.find_last_not_of(" \t") - first + 1);
        // Trimming changed nothing, so there is no stray space and nothing to report, whether or
        // not the key is known. For "usit =2" the written key is "usit " and the bare one "usit",
        // so that line goes on to the comparison.
        if (bare == written)
            continue;
        for (const std::string& key : keys)
            if (ValueList::namesEqual(bare, key)) {
                QString shown = fromCp1251(written);
                // A tab would look like a space or like nothing in the message, so it is spelled
                // out.
                shown.replace(u'\t', QStringLiteral("\\t"));
                out << QStringLiteral("%1: line %2: the key \"%3\" looks like %4, but to the game a space or tab "
                                      "beside a key makes another key, so this line gives no %4")
                           .arg(file).arg(i + 1).arg(shown, q(key));
                break;
            }
    }
    return out;
}

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

// Lays the narrative out without a window and returns its height with the height of one line,
// which the caller uses to judge how much room is left. The height is rounded up, so that a part
// of a pixel over the edge still counts.
NarrativeHeight measureNarrative(const std::string& bytes)
{
    QTextDocument doc;
    buildNarrative(doc, bytes);
    // As the view sets it up: its whole width (no frame; the scroll bar only
    // comes once the text is taller than the view anyway), word wrap that
    // breaks an over-long word anywhere.
    QTextOption opt = doc.defaultTextOption();
    opt.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    doc.setDefaultTextOption(opt);
    // The width must be set before the size is asked for, since the wrapping and with it the
    // height follow from it.
    doc.setTextWidth(kNarrativeViewWidth);
    return {int(std::ceil(doc.size().height())), QFontMetrics(narrativeFont()).lineSpacing()};
}

// Scans the bytes for control words instead of using the parsed document. Several words share one
// description, so a table with many cells is named once, and the descriptions come in order of
// first appearance.
QStringList ignoredRtf(const std::string& bytes)
{
    static const std::map<std::string, QString> kinds = {
        {"pict", QStringLiteral("embedded picture (\\pict)")},
        {"shppict", QStringLiteral("embedded picture (\\pict)")},
        {"nonshppict", QStringLiteral("embedded picture (\\pict)")},
        {"object", QStringLiteral("embedded object (\\object)")},
        {"trowd", QStringLiteral("table (\\trowd, \\cell)")},
        {"cell", QStringLiteral("table (\\trowd, \\cell)")},
        {"intbl", QStringLiteral("table (\\trowd, \\cell)")},
        {"footnote", QStringLiteral("footnote (\\footnote)")},
        {"header", QStringLiteral("page header or footer")},
        {"footer", QStringLiteral("page header or footer")},
    };
    QStringList found;
    size_t i = 0;
    while (i < bytes.size()) {
        if (bytes[i] != '\\') {
            ++i;
            continue;
        }
        ++i;
        if (i >= bytes.size())
            break;
        // The character after the backslash is skipped with it. In "\\\\pict", an escaped
        // backslash followed by plain letters, the second backslash would otherwise start a
        // control word and report a picture that is not there.
        if (!isLetter(bytes[i])) {   // a control symbol: \\, \{, \', ...
            ++i;
            continue;
        }
        const size_t start = i;
        while (i < bytes.size() && isLetter(bytes[i]))
            ++i;
        const std::string word = bytes.substr(start, i - start);
        long long param = 0;
        bool neg = false;
        if (i < bytes.size() && bytes[i] == '-') {
            neg = true;
            ++i;
        }
        while (i < bytes.size() && isDigit(bytes[i])) {
            // The cap keeps a long run of digits from overflowing; it is far beyond the size of a
            // narrative, and ten times it still fits the type.
            param = std::min<long long>(param * 10 + (bytes[i] - '0'), 1LL << 40);
            ++i;
        }
        // One space after a control word belongs to the word. It has to be passed before \bin is
        // handled, because the raw bytes are counted from behind it.
        if (i < bytes.size() && bytes[i] == ' ')
            ++i;
        // After "\bin4 " the next four bytes are skipped, so a backslash among them is not taken
        // for a control word. The count is held to what remains, which keeps i from passing the
        // end.
        if (word == "bin" && !neg)   // raw bytes follow; they are no RTF
            i += size_t(std::min<long long>(param, (long long)(bytes.size() - i)));
        const auto k = kinds.find(word);
        if (k != kinds.end() && !found.contains(k->second))
            found << k->second;
    }
    return found;
}

namespace {

// A read-only memo made as the menu's intro and the help window make theirs,
// laid out at its width off screen.
std::unique_ptr<QPlainTextEdit> gameMemo(int width, int height, const QString& text)
{
    std::unique_ptr<QPlainTextEdit> memo(makeCentredMemo(nullptr, "measure", QRect(0, 0, width, height)));
    memo->setAttribute(Qt::WA_DontShowOnScreen);
    memo->setPlainText(text);
    memo->show();   // lays the text out at the memo's width
    QCoreApplication::processEvents();
    return memo;
}

// A text file of the game folder as the game reads it: "" when missing, empty
// or too big (the game leaves it aside then).
QString lookText(const fs::path& file)
{
    std::error_code ec;
    if (!fs::is_regular_file(file, ec))
        return {};
    const auto size = fs::file_size(file, ec);
    // A file of exactly the limit is still read; one byte more and it counts as absent.
    if (ec || size == 0 || size > std::uintmax_t(kLookTextLimit))
        return {};
    try {
        return fromCp1251(files::readFile(file.string()));
    } catch (const kel::Error&) {
        return {};
    }
}

// Only blank lines at the end are dropped. Those at the start or in between stay, so an index plus
// one is still the line's number in the file. "a\r\n\r\n" gives one line, and an empty text gives
// an empty list.
QStringList textLines(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QStringList lines = text.split(u'\n');
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    return lines;
}

// Returns a null image when the file is missing or cannot be decoded; callers test for that before
// using the size.
QImage readPicture(const fs::path& file)
{
    std::error_code ec;
    if (!fs::is_regular_file(file, ec))
        return {};
    QImageReader reader(q(file));
    return reader.read();
}

} // namespace

// Gives the number of rows each line takes in the intro's box: 1 when it fits, more when it wraps.
// Joining with line feeds makes one text block per line, so the counts stand in the order of the
// lines.
std::vector<int> introLineCounts(const QStringList& lines)
{
    const auto memo = gameMemo(kIntroTextWidth, 329, lines.join(u'\n'));
    std::vector<int> counts;
    auto* layout = memo->document()->documentLayout();
    for (QTextBlock b = memo->document()->begin(); b.isValid(); b = b.next()) {
        // The memo's layout works block by block when asked, so lineCount() is only meaningful
        // after this call.
        layout->blockBoundingRect(b);   // lays the block out
        counts.push_back(b.layout()->lineCount());
    }
    return counts;
}

// Adds up the blocks because a plain text document's own size gives its height in lines, not in
// pixels.
int helpHeight(const QString& text)
{
    const auto memo = gameMemo(kHelpWidth, kHelpHeight, text);
    auto* layout = memo->document()->documentLayout();
    // The margin above the first line is counted once, before the blocks.
    qreal height = memo->document()->documentMargin();
    for (QTextBlock b = memo->document()->begin(); b.isValid(); b = b.next())
        height += layout->blockBoundingRect(b).height();
    return int(std::ceil(height));
}

// Lists the menu's parts that lie wholly or partly outside the picture's visible outline, with
// their position and size. The entries below must keep the texts, font and positions of the real
// menu, or the result is about another layout.
QStringList menuOutsideOutline(const QImage& menu)
{
    const QRegion outline = outlineRegion(menu);
    QStringList out;
    auto need = [&](const QRect& r, const QString& what) {
        // What is left after taking the outline away is the hidden part, so a single pixel outside
        // is enough to list the rectangle.
        if (!QRegion(r).subtracted(outline).isEmpty())
            out << QStringLiteral("%1 (%2, %3, %4 x %5)").arg(what).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    // The entries as the menu lays them out; the sound entry shows either text.
    const std::pair<QString, int> entries[] = {
        {QStringLiteral("Новая игра"), 272},    {QStringLiteral("Загрузить игру"), 312},
        {QStringLiteral("Выключить звук"), 352}, {QStringLiteral("Включить звук"), 352},
        {QStringLiteral("Помощь"), 392},        {QStringLiteral("Выход"), 432},
    };
    for (const auto& [text, y] : entries) {
        KLabel label(text);
        label.setFont(gameFont("MS Sans Serif", 24, FontStyle::Bold));
        // The label takes its text's size before its geometry is read; until then the rectangle
        // would not match what is drawn.
        label.adjustSize();
        label.move(368, y);
        need(label.geometry(), QStringLiteral("the entry \"%1\"").arg(text));
    }
    need(QRect(8, 8, 705, 2), QStringLiteral("the upper frame line"));
    need(QRect(8, 544, 705, 2), QStringLiteral("the lower frame line"));
    return out;
}

// Checks the files that belong to the game as a whole: credits, intro, help and the large
// pictures. A file that is absent gives no warning.
QStringList lookWarnings(const std::string& gameDir)
{
    QStringList out;
    const fs::path game = fsPath(gameDir);
    auto path = [&](const char* name) { return game / fs::path(name); };

    // The links the credits open, and the lines too wide for them.
    const QString info = lookText(path(gamefiles::kGameInfo));
    if (!info.isEmpty()) {
        ValueList values;
        // The value list works on Windows-1251 bytes, so the decoded text is encoded again here
        // and each value decoded when it is used.
        values.setLines(ValueList::parse(toCp1251(info)));
        // Each line in its font in the credits; the title stands there in capitals between quotes.
        const struct {
            const char* key;
            int px;
            FontStyle style;
        } lines[] = {{"Title", 16, FontStyle::Bold},
                     {"Author", 19, FontStyle::Bold},
                     {"Tool", 16, FontStyle::Regular},
                     {"Place", 16, FontStyle::Regular},
                     {"Year", 16, FontStyle::Regular}};
        for (const auto& l : lines) {
            const QString text = fromCp1251(values.ValueOf(l.key)).trimmed();
            if (text.isEmpty())
                continue;
            // Capitals and quotes widen the title, so measuring it as written would let through
            // titles that are cut off. The string_view makes this a comparison of text, not of
            // addresses.
            QLabel label(l.key == std::string_view("Title") ? u'"' + text.toUpper() + u'"' : text);
            label.setFont(gameFont("Times New Roman", l.px, l.style));
            label.adjustSize();
            if (label.width() > kCreditsLineWidth)
                out << QStringLiteral("%1: %2 \"%3\" is %4 px wide in the credits' font, wider than the %5 px "
                                      "they show; both its ends are cut off")
                           .arg(q(gamefiles::kGameInfo), q(l.key), text).arg(label.width()).arg(kCreditsLineWidth);
        }
        const QString mail = fromCp1251(values.ValueOf("Mail")).trimmed();
        const QString web = fromCp1251(values.ValueOf("Web")).trimmed();
        // An empty link from mailLinkOf() means the address was refused. An empty value is not
        // reported, since there is nothing to leave out.
        if (!mail.isEmpty() && mailLinkOf(mail).isEmpty())
            out << QStringLiteral("%1: Mail \"%2\" is no mail address the game opens (name@host or mailto:name@host); "
                                  "the credits leave it out")
                       .arg(q(gamefiles::kGameInfo), mail);
        if (!web.isEmpty() && webLinkOf(web).isEmpty())
            out << QStringLiteral("%1: Web \"%2\" is no address the game opens (https: only); the credits leave it out")
                       .arg(q(gamefiles::kGameInfo), web);
    }

    // The intro's lines in its text box.
    const QStringList intro = textLines(lookText(path(gamefiles::kIntroText)));
    if (intro.size() > kIntroLines)
        out << QStringLiteral("%1: %2 lines; the intro's text box shows %3, the rest scrolls by unseen")
                   .arg(q(gamefiles::kIntroText)).arg(intro.size()).arg(kIntroLines);
    if (!intro.isEmpty()) {
        const std::vector<int> counts = introLineCounts(intro);
        // Bounded by both lists, so a difference between blocks and lines cannot read past either.
        // The number shown is i + 1, which inSourceTerms() turns back into a line of story.txt.
        for (size_t i = 0; i < counts.size() && i < size_t(intro.size()); ++i)
            if (counts[i] > 1)
                out << QStringLiteral("%1: line %2 \"%3\" is wider than the intro's text box (%4 px) in its font and "
                                      "takes %5 lines there")
                           .arg(q(gamefiles::kIntroText)).arg(i + 1).arg(intro[int(i)]).arg(kIntroTextWidth).arg(counts[i]);
    }

    // The help in its memo.
    const QStringList help = textLines(lookText(path(gamefiles::kHelpText)));
    if (!help.isEmpty()) {
        const int height = helpHeight(help.join(u'\n'));
        // A text exactly as tall as the memo still fits and is not reported.
        if (height > kHelpHeight)
            out << QStringLiteral("%1: the help text is %2 px tall in its memo; the memo shows %3 px, the rest is cut off")
                       .arg(q(gamefiles::kHelpText)).arg(height).arg(kHelpHeight);
    }

    // The pictures' sizes (one that does not read is the check's error).
    std::error_code ec;
    if (fs::is_regular_file(path(gamefiles::kIntroPicture), ec)) {
        try {
            JpegPicture p;
            p.loadFile(path(gamefiles::kIntroPicture).string());
            if (p.width() != kIntroPictureWidth || p.height() != kIntroPictureHeight)
                out << QStringLiteral("%1: the picture is %2 x %3, not %4 x %5; it will be scaled to fit 561 x 305 "
                                      "with its proportions kept")
                           .arg(q(gamefiles::kIntroPicture)).arg(p.width()).arg(p.height())
                           .arg(kIntroPictureWidth).arg(kIntroPictureHeight);
        } catch (const kel::Error&) {
        }
    }
    // A picture with the size it should have; laidOut is the reason that size matters and ends the
    // message.
    struct Shaped {
        const char* file;
        int width, height;
        const char* laidOut;
    };
    const Shaped shaped[] = {
        {gamefiles::kSplashPicture, kSplashWidth, kSplashHeight, "the splash window takes the picture's size"},
        {gamefiles::kMenuPicture, kMenuWidth, kMenuHeight, "the menu's entries and frame are laid out for that size"},
        {gamefiles::kFinalStrip, kStripWidth, kStripHeight, "the final animation cuts eleven frames 199 px apart from it"},
    };
    for (const Shaped& s : shaped) {
        const QImage img = readPicture(path(s.file));
        if (img.isNull())
            continue;
        if (img.width() != s.width || img.height() != s.height)
            out << QStringLiteral("%1: the picture is %2 x %3, not %4 x %5; %6")
                       .arg(q(s.file)).arg(img.width()).arg(img.height()).arg(s.width).arg(s.height).arg(q(s.laidOut));
        // This compares addresses, not text. It holds because the table was filled from the same
        // constant, and would fail if s.file were copied from elsewhere.
        if (s.file == gamefiles::kSplashPicture && outlineRegion(img).isEmpty())
            out << QStringLiteral("%1: every pixel is the see-through colour (that of the top-left pixel): "
                                  "the splash shows nothing")
                       .arg(q(s.file));
        // Done even when the size is wrong: the entries stay at their fixed places, so a smaller
        // picture leaves some of them outside.
        if (s.file == gamefiles::kMenuPicture) {
            const QStringList outside = menuOutsideOutline(img);
            if (!outside.isEmpty())
                out << QStringLiteral("%1: on the see-through colour (that of the top-left pixel), so not shown: %2")
                           .arg(q(s.file), outside.join(QStringLiteral(", ")));
        }
    }
    return out;
}

// Scenes are visited in ascending order and the deaths come last. Without a scripts folder only
// the warnings about the game-wide files are returned.
QStringList storyWarnings(const std::string& gameDir)
{
    QStringList out = lookWarnings(gameDir);
    const fs::path game = fsPath(gameDir);
    std::error_code ec;
    if (!fs::is_directory(game / gamefiles::kScriptsDir, ec))
        return out;
    // A set, because the order in which a directory is listed is not fixed. Only descriptors make
    // a scene: a picture or narrative without one is not looked at.
    std::set<int> scenes;
    for (const auto& e : fs::directory_iterator(game / gamefiles::kScriptsDir, ec)) {
        int n = 0;
        gamefiles::ScenePart part;
        if (gamefiles::parseSceneFileName(e.path().filename().string(), n, part)
            && part == gamefiles::ScenePart::Descriptor)
            scenes.insert(n);
    }
    const QFontMetrics captions(captionFont());
    for (int n : scenes) {
        auto file = [&](gamefiles::ScenePart part) { return (game / gamefiles::scenePath(n, part)).string(); };
        ValueList v;
        try {
            v.LoadFile(file(gamefiles::ScenePart::Descriptor));
        } catch (const kel::Error&) {
            continue;   // the check names it
        }
        // Looks at the raw lines, because a key with a stray space is lost once readScene() has
        // taken the values it knows.
        out << strayKeySpaces(sceneFile(n, 1), v);
        const kel::Scene scene = kel::readScene(v);
        for (int k = kel::kFirstAction; k <= kel::kLastAction; ++k) {
            // Captions are indexed by the game's own action numbers, starting at kFirstAction. An
            // action without a caption has width 0 and passes.
            const QString caption = fromCp1251(scene.captions[k]);
            const int width = captions.horizontalAdvance(caption);
            if (width > kCaptionRoom)
                out << QStringLiteral("%1: action %2 \"%3\" is %4 px wide in its font; %5 px fit before the "
                                      "scene panel's edge, the rest is cut off")
                           .arg(sceneFile(n, 1)).arg(k).arg(caption).arg(width).arg(kCaptionRoom);
        }

        const std::string pic = file(gamefiles::ScenePart::Picture);
        if (fs::is_regular_file(pic, ec)) {
            try {
                JpegPicture p;
                p.loadFile(pic);
                if (p.width() != kPictureWidth || p.height() != kPictureHeight)
                    out << QStringLiteral("%1: the picture is %2 x %3, not %4 x %5; it will be fitted into the "
                                          "picture area with black beside it")
                               .arg(sceneFile(n, 2)).arg(p.width()).arg(p.height())
                               .arg(kPictureWidth).arg(kPictureHeight);
            } catch (const kel::Error&) {
                // The check names a picture that does not load.
            }
        }

        const std::string nar = file(gamefiles::ScenePart::Narrative);
        if (fs::is_regular_file(nar, ec)) {   // the ending's too: it is revealed once the final animation ends
            std::string bytes;
            try {
                bytes = files::readFile(nar);
                const NarrativeHeight h = measureNarrative(bytes);
                if (h.height > kNarrativeViewHeight - h.line)
                    out << QStringLiteral("%1: the narrative is %2 px tall as the scene window lays it out; "
                                          "its view shows %3 px, so the player %4")
                               .arg(sceneFile(n, 3)).arg(h.height).arg(kNarrativeViewHeight)
                               .arg(h.height > kNarrativeViewHeight
                                        ? QStringLiteral("must scroll")
                                        : QStringLiteral("sees less than one line to spare"));
            } catch (const kel::Error&) {
                continue;   // the check names a narrative that does not load
            }
            rtf::Document doc;
            // Plain text may hold backslashes that mean nothing, so only bytes that look like RTF
            // and parse as such are scanned for control words.
            if (rtf::looksLikeRtf(bytes) && rtf::parse(bytes, doc)) {
                const QStringList ignored = ignoredRtf(bytes);
                if (!ignored.isEmpty())
                    out << QStringLiteral("%1: the narrative view does not show the RTF's %2")
                               .arg(sceneFile(n, 3), ignored.join(QStringLiteral(", ")));
            }
        }
    }
    // The folder is loaded again as a graph, because the loop above reads each descriptor alone
    // and keeps no links between scenes.
    out << deathWarnings(loadGame(gameDir));
    return out;
}

} // namespace kel::story
