/*
 * Turns a written story into a game folder, and reads a game folder back to judge it. Parsing
 * makes one pass over the text and then checks the links between scenes; building prepares the
 * texts and looks around the scenes first, then writes the folder. Reading back goes from
 * descriptors to a graph of links, which the walk, the problem list, the winning path and the map
 * share. Parsing and building stop at the first fault with kel::Error, while the checks gather
 * their findings as lines of text and go on.
 */
#include "Story.h"

#include "audio/Player.h"
#include "data/Convert.h"
#include "data/ValueList.h"
#include "game/GameFiles.h"
#include "game/GameLook.h"
#include "game/Session.h"
#include "platform/Cp1251.h"
#include "platform/Errors.h"
#include "platform/Jpeg.h"
#include "platform/Rtf.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <set>
#include <tuple>

namespace fs = std::filesystem;

namespace kel::story {

// Does not return: code after a call runs only when the test before it passed, and callers use
// values on that ground without an else branch.
void fail(const QString& what)
{
    throw kel::Error(what);
}

namespace {

// Binary mode keeps line ends as they are in the file, so the callers split or test the real bytes
// themselves.
std::string readWhole(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    if (!in)
        fail(QStringLiteral("%1: cannot be read").arg(q(p.string())));
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeWhole(const fs::path& p, const std::string& bytes)
{
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    // Closing flushes what is still buffered, so the test below also sees a write that fails only
    // at the end, as on a full disk.
    out.close();
    if (!out)
        fail(QStringLiteral("%1: cannot be written").arg(q(p.string())));
}

void copyInto(const fs::path& from, const fs::path& to)
{
    if (!fs::is_regular_file(from))
        fail(QStringLiteral("%1: missing").arg(q(from.string())));
    // With the error code a failed copy becomes a kel::Error naming both files, which the callers'
    // handlers know, and not a filesystem exception.
    std::error_code ec;
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    if (ec)
        fail(QStringLiteral("%1: cannot be copied to %2: %3")
                 .arg(q(from.string()), q(to.string()), q(ec.message())));
}

// A number in the source: plain positive decimal.
int sourceNumber(const QString& text, bool& ok)
{
    // Six digits at most, so toInt cannot overflow. "0", "007", "+3" and "1000000" all leave `ok`
    // false and give 0, which callers can therefore use as "no number".
    static const QRegularExpression re(QStringLiteral("^[1-9][0-9]{0,5}$"));
    ok = re.match(text).hasMatch();
    return ok ? text.toInt() : 0;
}

// "caption -> 12" or "3 -> 12"
bool splitArrow(const QString& value, QString& left, int& target)
{
    // The last arrow splits, so a caption may hold one itself: "Left -> right -> 12" gives the
    // caption "Left -> right" and target 12. The outputs may be partly set when the result is
    // false.
    const int at = value.lastIndexOf(QStringLiteral("->"));
    if (at < 0)
        return false;
    left = value.left(at).trimmed();
    bool ok = false;
    target = sourceNumber(value.mid(at + 2).trimmed(), ok);
    return ok && !left.isEmpty();
}

// Ends each line with CR LF, the last one too. An empty list gives an empty string, which
// buildGame takes as "not given". Characters must have passed needCp1251 before, since a failed
// conversion is not reported here.
std::string crlfJoin(const QStringList& lines)
{
    std::string out;
    for (const QString& l : lines) {
        out += toCp1251(l);
        out += "\r\n";
    }
    return out;
}

// Fails at `where` when `text` holds a character Windows-1251 has no byte for.
void needCp1251(const QString& text, const QString& where)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A character outside the basic plane takes two QChars; both are tested and named as one.
        // The loop need not step over the second half, because such a character ends in fail.
        const bool pair = c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const QString one = pair ? text.mid(i, 2) : QString(c);
        // A converted "?" is the sign that no byte exists, so a real question mark has to be let
        // through first. Surrogates are refused without asking the converter. The code is padded
        // to four digits: "é" is reported as U+00E9.
        if (c != u'?' && (c.isSurrogate() || toCp1251(one) == "?"))
            fail(where + QStringLiteral("\"%1\" (U+%2) has no Windows-1251 byte, and the game's texts are Windows-1251")
                             .arg(one)
                             .arg(QString::number(pair ? QChar::surrogateToUcs4(c, text[i + 1]) : c.unicode(), 16)
                                      .toUpper().rightJustified(4, u'0')));
    }
}

// RTF text of a marked paragraph: *bold*, ^colour^, non-ASCII as \'hh.
std::string rtfEscape(const QString& marked)
{
    // Each mark toggles its style and is itself dropped, so "a *b* c" becomes "a \b b\b0  c". The
    // space after a control word ends it and is not shown, which is why the text's own space
    // follows as a second one.
    std::string out;
    bool bold = false, colour = false;
    for (QChar c : marked) {
        if (c == u'*') {
            bold = !bold;
            out += bold ? "\\b " : "\\b0 ";
            continue;
        }
        if (c == u'^') {
            colour = !colour;
            out += colour ? "\\cf2 " : "\\cf0 ";
            continue;
        }
        const std::string b = toCp1251(QString(c));
        for (unsigned char byte : b) {
            // These three bytes steer RTF: unescaped, a brace in the story would open or close a
            // group and a backslash would start a control word.
            if (byte == '\\' || byte == '{' || byte == '}') {
                out += '\\';
                out += char(byte);
            } else if (byte >= 0x80) {
                // "п" is byte EF in Windows-1251 and comes out as \'ef. Four characters and the
                // closing zero fit the buffer.
                char hex[8];
                std::snprintf(hex, sizeof hex, "\\'%02x", byte);
                out += hex;
            } else {
                out += char(byte);
            }
        }
    }
    // parseStory requires paired marks in paragraphs but does not test titles, so a style still
    // open is ended here, before the caller adds more text.
    if (bold)
        out += "\\b0 ";
    if (colour)
        out += "\\cf0 ";
    return out;
}

// For messages: the file as named without the game folder. Parts are 1 the descriptor, 2 the
// picture, 3 the narrative and 4 the sound, here and in scenePath, which gives the file on disk.
QString sceneFile(int n, int part)
{
    return q(gamefiles::scenePath(n, gamefiles::ScenePart(part)));
}

// A scene's file in the game folder `game`.
fs::path scenePath(const fs::path& game, int n, int part)
{
    return game / gamefiles::kScriptsDir / gamefiles::sceneFileName(n, gamefiles::ScenePart(part));
}

// One of the game folder's fixed files (game/GameFiles.h), in the game folder `game`.
fs::path gamePath(const fs::path& game, const char* name)
{
    return game / fs::path(name);
}

} // namespace

QString itemName(int item)
{
    // The range is tested here, so the lookup below is asked only for items 1 to kItemCount.
    if (item < 1 || item > kItemCount)
        return QStringLiteral("?");
    return kel::itemName(item);
}

// For narratives in text form, which have no way to show bold or colour; the words between the
// marks stay.
QString plainParagraph(const QString& marked)
{
    QString s = marked;
    s.remove(u'*');
    s.remove(u'^');
    return s;
}

// Pads to two digits: scene 7 is 07.jpg, while scene 123 keeps its three. Scene numbers in the
// source have no leading zeros, so the two spellings differ.
QString picturePath(const QString& contentDir, int scene)
{
    return QStringLiteral("%1/media/pictures/%2.jpg").arg(contentDir).arg(scene, 2, 10, QLatin1Char('0'));
}

// ---- Source ------------------------------------------------------------------

StorySource parseStory(const QString& text, const QString& fileName)
{
    // One pass with three pieces of state: the scene being read, whether the game block is open,
    // and whether the keys have given way to text. What depends on other scenes waits until after
    // the pass, since an action may lead to a scene written further down.
    const QStringList lines = text.split(u'\n');
    StorySource story;
    std::vector<SourceScene>& scenes = story.scenes;
    SourceGame& game = story.game;
    // Points into `scenes`, whose elements may move when one is added, so it is taken anew after
    // each push_back and must not be kept across one.
    SourceScene* cur = nullptr;
    bool inGame = false;   // inside the "=== game" block
    // False while keys are read, true from the first blank line of a block on; both kinds of
    // header set it back.
    bool inBody = false;
    QString para;
    auto where = [&](int line) { return QStringLiteral("%1:%2: ").arg(fileName).arg(line); };
    // Safe to call with nothing gathered: an empty paragraph is not stored, so several blank lines
    // in a row count as one break.
    auto endPara = [&] {
        if (cur && !para.isEmpty())
            cur->paragraphs << para;
        para.clear();
    };
    static const QRegularExpression header(QStringLiteral("^===\\s*(\\S+)\\s*$"));

    for (int i = 0; i < lines.size(); ++i) {
        const int lineNo = i + 1;
        QString line = lines[i];
        // Files with Windows line ends leave a CR after the split at LF; kept, it would end up in
        // the intro lines.
        if (line.endsWith(u'\r'))
            line.chop(1);
        // Tested before all else, so a # in the first column is a remark in keys, intro and text
        // alike. It does not end a paragraph: the lines above and below it still join. An indented
        // # is ordinary text.
        if (line.startsWith(u'#'))
            continue;
        if (line.startsWith(QStringLiteral("==="))) {
            // The open paragraph belongs to the scene above the header and has to be stored before
            // `cur` moves on, or it would land in the next scene.
            endPara();
            const auto m = header.match(line);
            if (m.hasMatch() && m.captured(1) == u"game") {
                // The block's line number doubles as the sign that one was read, as it is set to
                // at least 1 below.
                if (game.line)
                    fail(where(lineNo) + QStringLiteral("a second === game block (the first is at line %1)").arg(game.line));
                if (cur)
                    fail(where(lineNo) + QStringLiteral("the === game block comes before the first scene (scene %1 is at line %2)")
                                             .arg(cur->number).arg(cur->line));
                game.line = lineNo;
                inGame = true;
                inBody = false;
                continue;
            }
            inGame = false;
            bool ok = false;
            // When the pattern does not match, as in "===" or "=== 5 b", `ok` keeps its false and
            // the general message below is given.
            const int n = m.hasMatch() ? sourceNumber(m.captured(1), ok) : 0;
            // "=== 007" gets a message of its own, ahead of the general one; a lone "0" is left to
            // the general one.
            if (!ok && m.hasMatch() && m.captured(1).size() > 1 && m.captured(1).startsWith(u'0'))
                fail(where(lineNo) + QStringLiteral("\"%1\": write the scene number without leading zeros; the game's "
                                                    "file names have none").arg(line));
            if (!ok)
                fail(where(lineNo) + QStringLiteral("a scene header needs a scene number: \"%1\"").arg(line));
            for (const SourceScene& s : scenes)
                if (s.number == n)
                    fail(where(lineNo) + QStringLiteral("scene %1 is written twice (first at line %2)").arg(n).arg(s.line));
            scenes.push_back({});
            // Taken after the push_back, which may have moved the scenes read so far.
            cur = &scenes.back();
            cur->number = n;
            cur->line = lineNo;
            inBody = false;
            continue;
        }
        if (inGame) {
            // Intro lines are kept as written, blank ones and indents included. Each gets its
            // source line number at the same index, so that later errors can point at it.
            if (inBody) {
                game.introLines << line;
                game.introLineNumbers.push_back(lineNo);
                continue;
            }
            if (line.trimmed().isEmpty()) {
                inBody = true;
                continue;
            }
            // Only the first colon splits, so "title: Night: the end" has the value "Night: the
            // end". Spaces around key and value are dropped.
            const int colon = line.indexOf(u':');
            if (colon < 0)
                fail(where(lineNo) + QStringLiteral("expected \"key: value\", found \"%1\"").arg(line));
            const QString key = line.left(colon).trimmed();
            const QString value = line.mid(colon + 1).trimmed();
            // The table ties a key to its member, so the duplicate test and the empty test below
            // serve all of them. A new key needs a row here and code in the build that uses it.
            static const std::pair<const char*, SourceKey SourceGame::*> kKeys[] = {
                {"title", &SourceGame::title},   {"author", &SourceGame::author},
                {"mail", &SourceGame::mail},     {"web", &SourceGame::web},
                {"intro-picture", &SourceGame::introPicture}, {"help", &SourceGame::help},
                {"splash", &SourceGame::splash}, {"menu", &SourceGame::menu},
                {"strip", &SourceGame::strip},
            };
            SourceKey* k = nullptr;
            for (const auto& [name, member] : kKeys)
                if (key == QLatin1String(name))
                    k = &(game.*member);
            if (!k)
                fail(where(lineNo) + QStringLiteral("unknown key \"%1\" in the === game block").arg(key));
            // A repeated key fails here, whereas in a scene a later title, picture or sound
            // replaces the earlier one and a later action is added.
            if (k->given())
                fail(where(lineNo) + QStringLiteral("%1 is written twice (first at line %2)").arg(key).arg(k->line));
            if (value.isEmpty())
                fail(where(lineNo) + QStringLiteral("%1 needs a value").arg(key));
            k->value = value;
            k->line = lineNo;
            continue;
        }
        // Above the first header only blank lines and # lines may stand.
        if (!cur) {
            if (!line.trimmed().isEmpty())
                fail(where(lineNo) + QStringLiteral("text before the first scene header"));
            continue;
        }
        if (!inBody) {
            // A blank line straight after the header ends the keys as well: a title written below
            // it becomes body text, and the scene then fails for having no title.
            if (line.trimmed().isEmpty()) {
                inBody = true;
                continue;
            }
            const int colon = line.indexOf(u':');
            if (colon < 0)
                fail(where(lineNo) + QStringLiteral("expected \"key: value\", found \"%1\"").arg(line));
            const QString key = line.left(colon).trimmed();
            const QString value = line.mid(colon + 1).trimmed();
            bool ok = true;
            if (key == u"title") {
                needCp1251(value, where(lineNo));
                cur->title = value;
            } else if (key == u"picture") {
                // buildGame finds the picture by the scene's number through picturePath, not by
                // this value; here it must only not be empty.
                cur->picture = value;
            } else if (key == u"sound") {
                // A name without its extension: buildGame looks for it among the story's sounds
                // with .mp3 added. Left empty, the scene gets no sound file.
                cur->sound = value;
            } else if (key == u"form") {
                if (value != u"rtf" && value != u"text")
                    fail(where(lineNo) + QStringLiteral("form is \"rtf\" or \"text\", not \"%1\"").arg(value));
                cur->rtf = value == u"rtf";
            } else if (key == u"gives") {
                // A bad number gives 0 with `ok` false; one such as 6 passes sourceNumber and is
                // caught by the item limit.
                cur->gives = sourceNumber(value, ok);
                if (!ok || cur->gives > kItemCount)
                    fail(where(lineNo) + QStringLiteral("gives needs an item number 1 to 5, not \"%1\"").arg(value));
            } else if (key == u"accepts") {
                QString item;
                // "3 -> 12" stores item 3 and scene 12. splitArrow vouches for the target number
                // only, so the item text is still checked below.
                if (!splitArrow(value, item, cur->acceptTarget))
                    fail(where(lineNo) + QStringLiteral("accepts needs \"<item> -> <scene>\", not \"%1\"").arg(value));
                cur->accepts = sourceNumber(item, ok);
                if (!ok || cur->accepts > kItemCount)
                    fail(where(lineNo) + QStringLiteral("accepts needs an item number 1 to 5, not \"%1\"").arg(item));
            } else if (key == u"action") {
                SourceAction a;
                if (!splitArrow(value, a.caption, a.target))
                    fail(where(lineNo) + QStringLiteral("action needs \"<caption> -> <scene>\", not \"%1\"").arg(value));
                needCp1251(a.caption, where(lineNo));
                // The fourth action is refused before it is added. descriptorBytes puts the three
                // into slots 2 to 4.
                if (cur->actions.size() == 3)
                    fail(where(lineNo) + QStringLiteral("scene %1 has more than three actions").arg(cur->number));
                cur->actions.push_back(a);
            } else {
                fail(where(lineNo) + QStringLiteral("unknown key \"%1\"").arg(key));
            }
            continue;
        }
        if (line.trimmed().isEmpty()) {
            endPara();
        } else {
            // Checked line by line before joining, while the line number is still known; a
            // finished paragraph no longer has one.
            needCp1251(line, where(lineNo));
            // Source lines of a paragraph join with a single space, so the author's wrapping does
            // not show in the game.
            if (!para.isEmpty())
                para += u' ';
            para += line.trimmed();
        }
    }
    // The last scene has no header after it to close its last paragraph.
    endPara();

    // All scene numbers are known only now, so links forward and back are tested in the same way.
    std::set<int> numbers;
    for (const SourceScene& s : scenes)
        numbers.insert(s.number);
    for (const SourceScene& s : scenes) {
        const QString at = where(s.line);
        if (s.title.isEmpty())
            fail(at + QStringLiteral("scene %1 has no title").arg(s.number));
        if (s.picture.isEmpty())
            fail(at + QStringLiteral("scene %1 has no picture").arg(s.number));
        if (s.paragraphs.isEmpty())
            fail(at + QStringLiteral("scene %1 has no text").arg(s.number));
        for (const SourceAction& a : s.actions)
            if (!numbers.count(a.target))
                fail(at + QStringLiteral("scene %1: action \"%2\" leads to scene %3, which is not written")
                              .arg(s.number).arg(a.caption).arg(a.target));
        if (s.accepts && !numbers.count(s.acceptTarget))
            fail(at + QStringLiteral("scene %1: the item leads to scene %2, which is not written")
                          .arg(s.number).arg(s.acceptTarget));
        // Marks must pair inside one paragraph, because rtfEscape starts afresh for each. An odd
        // count means one is open: "a *b" has one star and fails. There is no way to write a
        // literal star or caret.
        for (const QString& p : s.paragraphs)
            if (p.count(u'*') % 2 || p.count(u'^') % 2)
                fail(at + QStringLiteral("scene %1: an unclosed * or ^ mark in \"%2\"").arg(s.number).arg(p.left(40)));
    }
    // The walk through the game starts in scene 1 and its goal is kFinalScene, so a story without
    // either cannot be played through.
    if (!numbers.count(1))
        fail(fileName + QStringLiteral(": scene 1 (the start) is not written"));
    if (!numbers.count(kFinalScene))
        fail(fileName + QStringLiteral(": scene %1 (the ending) is not written").arg(kFinalScene));
    // Empty lines after the intro are no part of it.
    while (!game.introLines.isEmpty() && game.introLines.last().trimmed().isEmpty()) {
        // Both lists shrink together, or the line numbers would no longer match the lines.
        game.introLines.removeLast();
        game.introLineNumbers.pop_back();
    }
    // Indexes start at 0, so entry kIntroLines is the first line too many, and the error names
    // that one. Trailing blank lines are gone by now and do not count.
    if (game.introLines.size() > kIntroLines)
        fail(where(game.introLineNumbers[kIntroLines])
             + QStringLiteral("the intro has more than %1 lines; its text box shows no more").arg(kIntroLines));
    return story;
}

std::vector<SourceScene> parseSource(const QString& text, const QString& fileName)
{
    // The whole source is still parsed and checked, so a fault in the game block fails here too,
    // although only the scenes are returned.
    return parseStory(text, fileName).scenes;
}

// Writes a line such as "Title=Night" for each key given. With none given the result is empty, and
// buildGame then removes the file.
std::string gameInfoBytes(const SourceGame& g, const QString& fileName)
{
    QStringList lines;
    const std::pair<const char*, const SourceKey*> keys[] = {
        {"Title", &g.title}, {"Author", &g.author}, {"Mail", &g.mail}, {"Web", &g.web}};
    for (const auto& [name, key] : keys)
        if (key->given()) {
            needCp1251(key->value, QStringLiteral("%1:%2: ").arg(fileName).arg(key->line));
            lines << QString::fromLatin1(name) + u'=' + key->value;
        }
    return crlfJoin(lines);
}

std::string introBytes(const SourceGame& g, const QString& fileName)
{
    // Each line is tested under its own source number before anything is converted, so an error
    // points into the story file.
    for (int i = 0; i < g.introLines.size(); ++i)
        needCp1251(g.introLines[i], QStringLiteral("%1:%2: ").arg(fileName).arg(g.introLineNumbers[size_t(i)]));
    return crlfJoin(g.introLines);
}

std::string helpBytes(const fs::path& file)
{
    const QString name = q(file.string());
    std::error_code ec;
    if (!fs::is_regular_file(file, ec))
        fail(QStringLiteral("%1: missing (the help text)").arg(name));
    // On an error the size is meaningless, so the error code is tested first. The limit is applied
    // before reading, so an overlong file is not loaded.
    const auto size = fs::file_size(file, ec);
    if (ec || size == 0)
        fail(QStringLiteral("%1: empty; the help needs a text").arg(name));
    if (size > std::uintmax_t(kLookTextLimit))
        fail(QStringLiteral("%1: %2 bytes; the game reads a help text of at most %3 bytes")
                 .arg(name).arg(qulonglong(size)).arg(kLookTextLimit));
    std::string bytes = readWhole(file);
    // The UTF-8 byte order mark is a file's signature and no text; kept, it would count as a
    // character of the first line.
    if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0)
        bytes.erase(0, 3);
    // Stateless makes a sequence cut off at the end of the file an error; otherwise the decoder
    // would hold it back, waiting for more bytes.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    if (utf8.hasError() || text.contains(QChar(0)))
        fail(QStringLiteral("%1: not UTF-8 text").arg(name));
    // CR LF stands first in the pattern, so it counts as one break and not two, which keeps the
    // line numbers in errors right.
    QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    // A file of blank lines passes the size test above, so emptiness is tested again once they are
    // stripped.
    if (lines.isEmpty())
        fail(QStringLiteral("%1: holds no text").arg(name));
    for (int i = 0; i < lines.size(); ++i)
        needCp1251(lines[i], QStringLiteral("%1:%2: ").arg(name).arg(i + 1));
    return crlfJoin(lines);
}

std::string descriptorBytes(const SourceScene& s)
{
    kel::Scene d;
    d.self = std::to_string(s.number);
    // The first action goes to slot 2, the third to slot 4, caption and target at the same index.
    // loadGame takes them back from the slots kFirstAction to kLastAction.
    for (size_t i = 0; i < s.actions.size(); ++i) {
        d.captions[i + 2] = toCp1251(s.actions[i].caption);
        d.targets[i + 2] = std::to_string(s.actions[i].target);
    }
    // Without an item the fields stay empty, which loadGame reads as "none"; writing 0 would be
    // reported as a bad item number.
    if (s.gives)
        d.item = std::to_string(s.gives);
    if (s.accepts) {
        d.usedItem = std::to_string(s.accepts);
        d.useTarget = std::to_string(s.acceptTarget);
    }
    return ValueList::serialize(kel::sceneLines(d));
}

// Every scene reads as one page of the same book. The heading is centred, bold,
// amber and a little larger than the text; the body takes the view's own font,
// size and colour (no size, face or colour of its own, so the final scene can
// turn it yellow); a narrow gap line stands between the heading and the text and
// between paragraphs. A plain-text narrative cannot style its heading: it shows
// the title in capitals on a line of its own, the way the help text marks its
// sections.
std::string narrativeBytes(const SourceScene& s)
{
    // Plain form: title, blank line, then the paragraphs with one blank line between them and none
    // after the last.
    if (!s.rtf) {
        QStringList lines;
        lines << s.title.toUpper() << QString();
        for (int i = 0; i < s.paragraphs.size(); ++i) {
            if (i)
                lines << QString();
            lines << plainParagraph(s.paragraphs[i]);
        }
        return crlfJoin(lines);
    }
    // The gap: a paragraph holding one no-break space at 6 pt, about half a text
    // line high.
    static const char* const gap = "\\pard\\fs12\\~\\plain\\par\r\n";
    std::string r;
    // The colour table begins with an empty entry, the default colour, so amber is \cf1 and red
    // \cf2. The heading uses the first and rtfEscape the second for ^ marks, returning with \cf0;
    // a new colour belongs at the end.
    r += "{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang1049"
         "{\\fonttbl{\\f0\\fswiss\\fcharset204 MS Sans Serif;}}\r\n"
         "{\\colortbl ;\\red236\\green190\\blue96;\\red214\\green52\\blue44;}\r\n"
         "\\viewkind4\\uc1\\pard\\qc\\b\\cf1\\fs24 ";
    r += rtfEscape(s.title);
    // \plain comes before \par, so bold, amber and size end with the heading and do not run on.
    r += "\\plain\\par\r\n";
    for (const QString& p : s.paragraphs) {
        // A gap before each paragraph serves both places: the first one parts the heading from the
        // text, the later ones part the paragraphs.
        r += gap;
        // \pard drops the paragraph settings, so the heading's centring cannot carry over into the
        // body.
        r += "\\pard\\plain ";
        r += rtfEscape(p);
        r += "\\par\r\n";
    }
    r += "}\r\n";
    return r;
}

void buildGame(const std::string& contentDir, const std::string& gameDir)
{
    const fs::path content(contentDir), game(gameDir);
    const fs::path source = content / "story.txt";
    // The story is read and parsed before anything is written, so a source that fails to parse
    // leaves the game folder as it was.
    const std::string text = readWhole(source);
    const QString sourceName = q(source.string());
    const StorySource story = parseStory(QString::fromUtf8(text.data(), qsizetype(text.size())), sourceName);
    const auto& scenes = story.scenes;

    // The game around the scenes, made whole before the folder is touched.
    const SourceGame& look = story.game;
    // One file that a story may or may not give. Entries are filled first and acted on at the end:
    // a picture is copied, bytes are written, and an entry with neither has its file removed.
    struct Optional {
        const char* target;      // in the game folder
        std::string bytes;       // a text's bytes, or
        fs::path picture;        // a picture to copy; neither: not given, removed
    };
    // The order matters: the code below reaches the help text as entry 2 and the pictures as
    // entries 3 to 6.
    std::vector<Optional> optional = {
        {gamefiles::kGameInfo, gameInfoBytes(look, sourceName), {}},
        {gamefiles::kIntroText, introBytes(look, sourceName), {}},
        {gamefiles::kHelpText, {}, {}},
        {gamefiles::kIntroPicture, {}, {}},
        {gamefiles::kSplashPicture, {}, {}},
        {gamefiles::kMenuPicture, {}, {}},
        {gamefiles::kFinalStrip, {}, {}},
    };
    auto at = [&](const SourceKey& k) { return QStringLiteral("%1:%2: ").arg(sourceName).arg(k.line); };
    if (look.help.given()) {
        // helpBytes names the help file and, where it can, the line in it; the story's own line
        // with the key is put in front here.
        try {
            optional[2].bytes = helpBytes(content / look.help.value.toStdString());
        } catch (const kel::Error& e) {
            fail(at(look.help) + QStringLiteral("help: ") + e.message());
        }
    }
    // A picture must be there and be of its kind, told by its first bytes.
    auto picture = [&](size_t slot, const SourceKey& k, const char* key, const std::string& magic, const char* kind) {
        if (!k.given())
            return;
        // A relative name starts at the story folder. An absolute one replaces that folder, as
        // joining paths does, so a file elsewhere can be named.
        const fs::path file = content / k.value.toStdString();
        std::error_code fec;
        if (!fs::is_regular_file(file, fec))
            fail(at(k) + QStringLiteral("%1: %2: missing").arg(q(key), q(file.string())));
        std::ifstream in(file, std::ios::binary);
        std::string head(magic.size(), '\0');
        in.read(head.data(), std::streamsize(head.size()));
        // A file shorter than the signature makes the read fail, and so counts as the wrong kind
        // too.
        if (!in || head != magic)
            fail(at(k) + QStringLiteral("%1: %2: not a %3 picture").arg(q(key), q(file.string()), q(kind)));
        // Only the path is noted; the copy waits until the folder exists and the scenes are
        // written.
        optional[slot].picture = file;
    };
    // JPEG files open with the start marker and the first byte of the next one, PNG files with a
    // fixed signature of eight bytes. The lengths are given to match.
    const std::string jpeg("\xFF\xD8\xFF", 3), png("\x89PNG\r\n\x1A\n", 8);
    picture(3, look.introPicture, "intro-picture", jpeg, "JPEG");
    picture(4, look.splash, "splash", png, "PNG");
    picture(5, look.menu, "menu", png, "PNG");
    picture(6, look.strip, "strip", png, "PNG");

    std::error_code ec;
    // These errors are passed over on purpose: what counts is whether both folders are there
    // afterwards, made now or earlier.
    fs::create_directories(game / gamefiles::kScriptsDir, ec);
    fs::create_directories(game / gamefiles::kDataDir, ec);
    if (!fs::is_directory(game / gamefiles::kScriptsDir) || !fs::is_directory(game / gamefiles::kDataDir))
        fail(QStringLiteral("%1: the game folder cannot be made").arg(q(gameDir)));
    // Scene files of an earlier build would stay in the game otherwise.
    for (const auto& e : fs::directory_iterator(game / gamefiles::kScriptsDir))
        if (e.path().extension() == gamefiles::kSceneFileExtension)
            fs::remove(e.path(), ec);

    for (const SourceScene& s : scenes) {
        writeWhole(scenePath(game, s.number, 1), descriptorBytes(s));
        copyInto(picturePath(q(contentDir), s.number).toStdString(), scenePath(game, s.number, 2));
        // The narrative's name is the same for both forms; readers tell RTF from plain text by the
        // content.
        writeWhole(scenePath(game, s.number, 3), narrativeBytes(s));
        if (!s.sound.isEmpty())
            copyInto(content / "media" / "sounds" / (s.sound.toStdString() + ".mp3"), scenePath(game, s.number, 4));
    }
    // Settings and the save slot of an earlier build are the player's: kept.
    if (!fs::exists(gamePath(game, gamefiles::kConfig)))
        writeWhole(gamePath(game, gamefiles::kConfig), Session::newSettingsBytes());
    if (!fs::exists(gamePath(game, gamefiles::kSaveSlot)))
        writeWhole(gamePath(game, gamefiles::kSaveSlot), Session::emptySlotBytes());
    // These three pieces are no options: copyInto fails the build when one is missing from the
    // story folder.
    copyInto(content / "media" / "music" / "menu.mid", gamePath(game, gamefiles::kMenuMusicSource));
    copyInto(content / "media" / "music" / "credits.mp3", gamePath(game, gamefiles::kCreditsMusicSource));
    copyInto(content / "media" / "music" / "intro.mp3", gamePath(game, gamefiles::kIntroMusicSource));
    // What the story no longer gives goes, so that the built-in one comes back.
    for (const Optional& o : optional) {
        // The status is asked of the link itself, so a link whose target is gone is still found
        // and removed. A story without intro lines has empty bytes, so an intro text left by an
        // earlier build goes here.
        const fs::path target = gamePath(game, o.target);
        if (!o.picture.empty())
            copyInto(o.picture, target);
        else if (!o.bytes.empty())
            writeWhole(target, o.bytes);
        else if (fs::exists(fs::symlink_status(target, ec)) && !fs::remove(target, ec))
            fail(QStringLiteral("%1: cannot be removed: %2").arg(q(target.string()), q(ec.message())));
    }
}

// ---- Game folder ---------------------------------------------------------------

namespace {

// The first paragraph or line that is not blank, trimmed. A missing or unreadable file gives an
// empty title and no problem, since the title only labels the scene. Text narratives built here
// give it in capitals.
QString narrativeTitle(const fs::path& file)
{
    if (!fs::is_regular_file(file))
        return {};
    std::string bytes;
    try {
        bytes = readWhole(file);
    } catch (const kel::Error&) {
        return {};
    }
    QString first;
    if (rtf::looksLikeRtf(bytes)) {
        rtf::Document doc;
        // An RTF text the reader rejects leaves the title empty; checkGame is where that gets
        // reported.
        if (rtf::parse(bytes, doc))
            for (const auto& p : doc.paragraphs)
                if (!p.text().trimmed().isEmpty()) {
                    first = p.text().trimmed();
                    break;
                }
    } else {
        const QString t = fromCp1251(bytes);
        for (const QString& l : t.split(QRegularExpression(QStringLiteral("\r\n|\r|\n"))))
            if (!l.trimmed().isEmpty()) {
                first = l.trimmed();
                break;
            }
    }
    // 40 characters stay whole; 41 or more are cut to 38 and an ellipsis, 39 in all.
    if (first.size() > 40)
        first = first.left(38) + QStringLiteral("…");
    return first;
}


} // namespace

Game loadGame(const std::string& gameDir)
{
    Game g;
    const fs::path game(gameDir);
    const fs::path scripts = game / gamefiles::kScriptsDir;
    // Without the folder the result holds this one problem and no scenes. The functions working on
    // the graph accept that.
    if (!fs::is_directory(scripts)) {
        g.problems << QStringLiteral("%1: the folder is missing").arg(q(gamefiles::kScriptsDir));
        return g;
    }
    // Descriptors are gathered first and read afterwards in number order, because a directory
    // gives its entries in no fixed order.
    std::set<int> descriptors;
    std::map<int, QStringList> others;
    for (const auto& e : fs::directory_iterator(scripts)) {
        const std::string name = e.path().filename().string();
        int n = 0;
        gamefiles::ScenePart part;
        if (!gamefiles::parseSceneFileName(name, n, part))
            continue;
        if (part == gamefiles::ScenePart::Descriptor)
            descriptors.insert(n);
        else
            others[n] << q(name);
    }
    // A picture, narrative or sound alone makes no scene; each such file is listed with the
    // descriptor it lacks.
    for (const auto& [n, files] : others)
        if (!descriptors.count(n))
            for (const QString& f : files)
                g.problems << QStringLiteral("%1/%2: scene %3 has no descriptor %4")
                                  .arg(q(gamefiles::kScriptsDir), f).arg(n).arg(sceneFile(n, 1));

    using namespace kel::scenekeys;
    for (int n : descriptors) {
        const QString file = sceneFile(n, 1);
        ValueList v;
        // A descriptor that does not load is noted and its scene left out of the graph, so links
        // leading there are reported as well.
        try {
            v.LoadFile(scenePath(game, n, 1).string());
        } catch (const kel::Error& e) {
            g.problems << QStringLiteral("%1: the descriptor does not load: %2").arg(file, e.message());
            continue;
        }
        const kel::Scene d = kel::readScene(v);
        // The number inside must agree with the one in the file name. A mismatch is only noted:
        // the scene is still loaded, under the number of its file name.
        if (d.self != IntegerToText(n))
            g.problems << QStringLiteral("%1: %2 is \"%3\" but the scene number is %4")
                              .arg(file, q(kSelf), fromCp1251(d.self)).arg(n);
        GameScene s;
        s.number = n;
        for (int k = kel::kFirstAction; k <= kel::kLastAction; ++k) {
            // An empty caption means the slot holds no action, whatever its target says.
            if (d.captions[k].empty())
                continue;
            Link l;
            l.from = n;
            l.caption = fromCp1251(d.captions[k]);
            l.targetText = fromCp1251(d.targets[k]);
            // A target that is no number becomes 0, and the walk finds no way along it. The text
            // is kept beside it, so graphProblems can quote what was written.
            try {
                l.target = TextToInteger(d.targets[k]);
            } catch (const kel::Error&) {
                l.target = 0;
            }
            s.links.push_back(l);
        }
        s.gives = d.grantedItem();
        // Text in the field with no item as result means a bad value; it is reported, and the
        // scene counts as giving nothing.
        if (!d.item.empty() && !s.gives)
            g.problems << QStringLiteral("%1: %2 is \"%3\", not an item number 1 to 5")
                              .arg(file, q(kItem), fromCp1251(d.item));
        s.accepts = kel::itemNumber(d.usedItem);
        if (!d.usedItem.empty() && !s.accepts)
            g.problems << QStringLiteral("%1: %2 is \"%3\", not an item number 1 to 5")
                              .arg(file, q(kUsedItem), fromCp1251(d.usedItem));
        // Using an item is one more link of the scene. Its `item` is set, and by that the walk,
        // the messages and the map tell it from an action.
        if (s.accepts) {
            Link l;
            l.from = n;
            l.item = s.accepts;
            l.caption = itemName(s.accepts);
            l.targetText = fromCp1251(d.useTarget);
            try {
                l.target = TextToInteger(d.useTarget);
            } catch (const kel::Error&) {
                l.target = 0;
            }
            s.links.push_back(l);
        }
        s.title = narrativeTitle(scenePath(game, n, 3));
        g.scenes[n] = s;
    }
    return g;
}

// ---- Walks ------------------------------------------------------------------------

namespace {

// The scene alone is not enough, since links may depend on what the player carries. Items are
// bits: item 1 is 1, item 3 is 4, so holding both is 5. `used` keeps the items spent on the way.
struct State {
    int scene, held, used;
    bool operator<(const State& o) const
    {
        return std::tie(scene, held, used) < std::tie(o.scene, o.held, o.used);
    }
};

// `order` holds the states nearest first, and following `parent` backwards from one of them leads
// to the start.
struct Walk {
    std::map<State, std::pair<State, Step>> parent;   // how each state was first reached
    std::vector<State> order;
};

// Every state reachable from scene 1; entering a scene grants its item.
Walk walk(const Game& g)
{
    Walk w;
    if (!g.scenes.count(1))
        return w;
    // The scene must be in the graph, which both callers make sure of. Being granted an item
    // already held changes nothing.
    auto enter = [&](int scene, int held, int used) {
        const GameScene& s = g.scenes.at(scene);
        if (s.gives)
            held |= 1 << (s.gives - 1);
        return State{scene, held, used};
    };
    std::deque<State> queue;
    const State start = enter(1, 0, 0);
    // The start is its own parent with an empty step; winningPath knows by that step's zero `from`
    // that it has arrived.
    w.parent.emplace(start, std::make_pair(start, Step{}));
    queue.push_back(start);
    while (!queue.empty()) {
        const State st = queue.front();
        queue.pop_front();
        w.order.push_back(st);
        for (const Link& l : g.scenes.at(st.scene).links) {
            if (!g.scenes.count(l.target))
                continue;
            int held = st.held, used = st.used;
            // An item link is open only while the item is held, and it spends it. With 5 held,
            // using item 3 (bit 4) leaves 1 held and adds 4 to `used`.
            if (l.item) {
                const int bit = 1 << (l.item - 1);
                if (!(held & bit))
                    continue;
                held &= ~bit;
                used |= bit;
            }
            // Granting comes after spending, so a scene that gives the very item just used puts it
            // back in the player's hands.
            const State next = enter(l.target, held, used);
            // A state is taken once, by the way that found it first. That ends loops between
            // scenes, as there are finitely many states, and keeps the recorded ways shortest.
            if (w.parent.count(next))
                continue;
            w.parent.emplace(next, std::make_pair(st, Step{st.scene, l.target, l.item, l.caption}));
            queue.push_back(next);
        }
    }
    return w;
}

} // namespace

Reach reach(const Game& g)
{
    Reach r;
    std::set<int> finals;
    for (const State& st : walk(g).order) {
        // A union over all states in the scene: a bit says that some way brings the item there,
        // not that every way does, nor that two items can be held together. The entry is made even
        // for 0, so its presence means "reachable".
        r.heldAt[st.scene] |= st.held;
        if (st.scene == kFinalScene) {
            r.finalReachable = true;
            // The set drops repeats, so each combination of used items is listed once, in rising
            // order.
            finals.insert(st.used);
        }
    }
    r.usedAtFinal.assign(finals.begin(), finals.end());
    return r;
}

// `mustUse` has one bit per item, as in State; 0 asks for any way to the ending. The result is
// empty-handed (nullopt) when no way fits or scene 1 is missing.
std::optional<std::vector<Step>> winningPath(const Game& g, int mustUse)
{
    const Walk w = walk(g);
    for (const State& st : w.order) {   // breadth-first order: the first hit is a shortest way
        // All wanted bits must be there, others may be: with `mustUse` 5, a way that used 7 fits
        // and one that used 4 does not.
        if (st.scene != kFinalScene || (st.used & mustUse) != mustUse)
            continue;
        std::vector<Step> steps;
        State at = st;
        while (true) {
            const auto& [prev, step] = w.parent.at(at);
            if (!step.from)
                break;
            // The way is followed from the ending back, so each step goes in front and the result
            // reads from scene 1 on.
            steps.insert(steps.begin(), step);
            at = prev;
        }
        return steps;
    }
    return std::nullopt;
}

QStringList graphProblems(const Game& g)
{
    QStringList out;
    for (const auto& [n, s] : g.scenes)
        for (const Link& l : s.links) {
            const QString what = l.item ? QStringLiteral("the use of item %1 (%2)").arg(l.item).arg(l.caption)
                                        : QStringLiteral("action \"%1\"").arg(l.caption);
            // loadGame sets 0 for a target that is no number, so such links are told apart from
            // links to a scene that is absent.
            if (l.target <= 0)
                out << QStringLiteral("%1: %2 leads to \"%3\", which is not a scene number")
                           .arg(sceneFile(n, 1), what, l.targetText);
            else if (!g.scenes.count(l.target))
                out << QStringLiteral("%1: %2 leads to scene %3, which has no descriptor %4")
                           .arg(sceneFile(n, 1), what).arg(l.target).arg(sceneFile(l.target, 1));
        }
    // Without a start each scene would be called unreachable, so the one real cause is given and
    // the rest is skipped.
    if (!g.scenes.count(1)) {
        out << QStringLiteral("%1: missing: every game starts in scene 1").arg(sceneFile(1, 1));
        return out;
    }
    const Reach r = reach(g);
    for (const auto& [n, s] : g.scenes) {
        if (!r.heldAt.count(n)) {
            out << QStringLiteral("%1: scene %2 cannot be reached from scene 1").arg(sceneFile(n, 1)).arg(n);
            continue;
        }
        // Entering a scene grants its item before its links are tried, so an item the scene itself
        // gives counts as held here.
        if (s.accepts && !(r.heldAt.at(n) & (1 << (s.accepts - 1))))
            out << QStringLiteral("%1: accepts item %2 (%3), but no scene on any way from scene 1 grants it before")
                       .arg(sceneFile(n, 1)).arg(s.accepts).arg(itemName(s.accepts));
    }
    if (!g.scenes.count(kFinalScene))
        out << QStringLiteral("%1: missing: scene %2 is the ending").arg(sceneFile(kFinalScene, 1)).arg(kFinalScene);
    else if (!r.finalReachable)
        out << QStringLiteral("%1: no way leads from scene 1 to the ending, scene %2")
                   .arg(sceneFile(kFinalScene, 1)).arg(kFinalScene);
    return out;
}

// ---- Whole check -----------------------------------------------------------------

QStringList checkGame(const std::string& gameDir)
{
    const fs::path game(gameDir);
    // The graph is read once and serves all checks below. Each check adds its lines and goes on,
    // so one run shows the faults together.
    const Game g = loadGame(gameDir);
    QStringList out = g.problems;
    out << graphProblems(g);

    // Settings and save slot.
    const QString config = q(gamefiles::kConfig), slot = q(gamefiles::kSaveSlot);
    if (!fs::is_regular_file(gamePath(game, gamefiles::kConfig)))
        out << QStringLiteral("%1: missing; the program needs it at start").arg(config);
    if (!fs::is_regular_file(gamePath(game, gamefiles::kSaveSlot))) {
        out << QStringLiteral("%1: missing; the menu needs the save slot").arg(slot);
    } else {
        ValueList save;
        try {
            save.LoadFile(gamePath(game, gamefiles::kSaveSlot).string());
            // The value for "no saved game" is fine as it stands. Other text must name a loaded
            // scene; if it is no number, `n` stays 0 and goes through the same lookup.
            const std::string sg = save.ValueOf(Session::kSavedSceneKey);
            if (sg != Session::kNoSavedScene) {
                int n = 0;
                try {
                    n = TextToInteger(sg);
                } catch (const kel::Error&) {
                }
                if (!g.scenes.count(n))
                    out << QStringLiteral("%1: %2 is \"%3\", which names no scene with a descriptor")
                               .arg(slot, q(Session::kSavedSceneKey), fromCp1251(sg));
            }
        } catch (const kel::Error& e) {
            out << QStringLiteral("%1: does not load: %2").arg(slot, e.message());
        }
    }

    // Pictures and narratives.
    for (const auto& [n, s] : g.scenes) {
        const fs::path pic = scenePath(game, n, 2);
        // A scene file that is absent is passed over here, as it is for narratives and sounds
        // below; only files present are tried.
        if (fs::exists(pic)) {
            try {
                JpegPicture p;
                p.loadFile(pic.string());
                // Reading can fail in two ways, by an exception or by an empty image, and each has
                // its own message.
                const QImage img = p.decode();
                if (img.isNull())
                    out << QStringLiteral("%1: the picture decodes to nothing").arg(sceneFile(n, 2));
            } catch (const kel::Error& e) {
                out << QStringLiteral("%1: libjpeg cannot read the picture: %2").arg(sceneFile(n, 2), e.message());
            }
        }
        const fs::path nar = scenePath(game, n, 3);
        if (fs::exists(nar)) {
            try {
                const std::string bytes = readWhole(nar);
                rtf::Document doc;
                // Only a text that opens like RTF can be rejected; anything else is taken as plain
                // text.
                if (rtf::looksLikeRtf(bytes) && !rtf::parse(bytes, doc))
                    out << QStringLiteral("%1: looks like RTF, but the RTF reader rejects it").arg(sceneFile(n, 3));
            } catch (const kel::Error& e) {
                out << QStringLiteral("%1: %2").arg(sceneFile(n, 3), e.message());
            }
        }
    }

    // The game's own pictures an author gave: each must read, or the built-in
    // one's place stays empty.
    {
        const fs::path intro = gamePath(game, gamefiles::kIntroPicture);
        std::error_code ec;
        // Asked of the link itself, so one that leads nowhere counts as given and gets reported
        // when it fails to read.
        if (fs::exists(fs::symlink_status(intro, ec))) {
            try {
                JpegPicture p;
                p.loadFile(intro.string());
                if (p.decode().isNull())
                    out << QStringLiteral("%1: the picture decodes to nothing").arg(q(gamefiles::kIntroPicture));
            } catch (const kel::Error& e) {
                out << QStringLiteral("%1: libjpeg cannot read the picture: %2").arg(q(gamefiles::kIntroPicture), e.message());
            }
        }
        for (const char* name : {gamefiles::kSplashPicture, gamefiles::kMenuPicture, gamefiles::kFinalStrip}) {
            const fs::path file = gamePath(game, name);
            if (!fs::exists(fs::symlink_status(file, ec)))
                continue;
            QImageReader reader(q(file.string()), "png");
            if (reader.read().isNull())
                out << QStringLiteral("%1: not a PNG picture that reads: %2").arg(q(name), reader.errorString());
        }
    }

    // Sounds and music: opened as the player opens them, from a copy whose
    // extension chooses the decoder, on a silent output.
    qputenv("SDL_AUDIODRIVER", "dummy");
    QTemporaryDir tmp;
    // Made at the first sound and used again for the later ones, so a folder without sounds starts
    // no audio at all.
    std::unique_ptr<AudioBackend> audio;
    auto tryOpen = [&](const fs::path& file, const QString& shown, const char* ext) {
        if (!tmp.isValid()) {
            out << QStringLiteral("%1: no temporary folder to try the sound in").arg(shown);
            return;
        }
        // The same name serves each file with that extension, so a copy replaces the one before;
        // the temporary folder goes when the function ends.
        const std::string staged = (fs::path(tmp.path().toStdString()) / (std::string("try") + ext)).string();
        std::error_code ec;
        fs::copy_file(file, staged, fs::copy_options::overwrite_existing, ec);
        if (ec) {
            out << QStringLiteral("%1: cannot be read: %2").arg(shown, q(ec.message()));
            return;
        }
        if (!audio)
            audio = makeDefaultBackend();
        QString error;
        if (!audio->open(staged, error))
            out << QStringLiteral("%1: the sound does not open: %2")
                       .arg(shown, error.isEmpty() ? QStringLiteral("Unknown error code") : error);
        else
            audio->close();
    };
    for (const auto& [n, s] : g.scenes) {
        const fs::path snd = scenePath(game, n, 4);
        if (fs::exists(snd))
            tryOpen(snd, sceneFile(n, 4), ".mp3");
    }
    const fs::path menuMusic = gamePath(game, gamefiles::kMenuMusicSource);
    const fs::path creditsMusic = gamePath(game, gamefiles::kCreditsMusicSource);
    const fs::path introMusic = gamePath(game, gamefiles::kIntroMusicSource);
    if (fs::exists(menuMusic)) {
        // The MIDI back end opens any bytes and then plays silence: look at the header too.
        std::string head;
        // A file that cannot be read leaves `head` empty and falls into the "not MIDI" message
        // below.
        try {
            head = readWhole(menuMusic).substr(0, 4);
        } catch (const kel::Error&) {
        }
        if (head != "MThd")
            out << QStringLiteral("%1: not a standard MIDI file (it does not start with MThd)")
                       .arg(q(gamefiles::kMenuMusicSource));
        else
            tryOpen(menuMusic, q(gamefiles::kMenuMusicSource), ".mid");
    }
    if (fs::exists(creditsMusic))
        tryOpen(creditsMusic, q(gamefiles::kCreditsMusicSource), ".mp3");
    // The intro music is the one piece whose absence is reported; menu and credits music are tried
    // only when there.
    if (fs::exists(introMusic))
        tryOpen(introMusic, q(gamefiles::kIntroMusicSource), ".mp3");
    else
        out << QStringLiteral("%1: missing; the program needs the intro music at start").arg(q(gamefiles::kIntroMusicSource));
    return out;
}

// ---- Map ----------------------------------------------------------------------------

QString mapDot(const Game& g)
{
    auto esc = [](QString s) {
        // Backslashes go first. The other way round, the backslash put before a quote would be
        // doubled, and the quote would end the label early.
        s.replace(u'\\', QStringLiteral("\\\\"));
        s.replace(u'"', QStringLiteral("\\\""));
        return s;
    };
    const Reach r = g.scenes.count(1) ? reach(g) : Reach{};
    QString d;
    d += QStringLiteral("digraph story {\n  rankdir=LR;\n"
                        "  node [shape=box, style=\"rounded,filled\", fillcolor=\"#f4efe4\", fontname=\"Liberation Sans\"];\n"
                        "  edge [fontname=\"Liberation Sans\", fontsize=10];\n");
    for (const auto& [n, s] : g.scenes) {
        QString label = esc(QStringLiteral("%1. %2").arg(n).arg(s.title));
        // The line break is added after escaping, because Graphviz must receive a backslash and n;
        // escaped, they would show as text.
        if (s.gives)
            label += QStringLiteral("\\n+ %1").arg(esc(itemName(s.gives)));
        // The first case that fits wins: start, ending, dead end, unreachable. A scene that cannot
        // be reached and has no links is therefore coloured as a dead end.
        QString fill = QStringLiteral("#f4efe4");
        if (n == 1)
            fill = QStringLiteral("#cfe3ff");
        else if (n == kFinalScene)
            fill = QStringLiteral("#c8f0c0");
        else if (s.links.empty())
            fill = QStringLiteral("#f3c4c0");   // a dead end: only a saved game helps
        else if (!r.heldAt.count(n))
            fill = QStringLiteral("#d0d0d0");
        // Label and colour are filled in by one call, so a title that happens to hold "%3" is not
        // mistaken for a place to fill.
        d += QStringLiteral("  s%1 [label=\"%2\", fillcolor=\"%3\"];\n").arg(n).arg(label, fill);
    }
    for (const auto& [n, s] : g.scenes)
        for (const Link& l : s.links) {
            const QString to = g.scenes.count(l.target) ? QStringLiteral("s%1").arg(l.target)
                                                        : QStringLiteral("missing_%1").arg(n);
            if (!g.scenes.count(l.target))
                d += QStringLiteral("  %1 [label=\"? %2\", shape=octagon, fillcolor=\"#ff8080\"];\n")
                         .arg(to, esc(l.targetText));
            // Dashed blue lines are uses of an item, plain ones are actions.
            if (l.item)
                d += QStringLiteral("  s%1 -> %2 [label=\"%3\", style=dashed, color=\"#2050c0\", fontcolor=\"#2050c0\"];\n")
                         .arg(n).arg(to, esc(l.caption));
            else
                d += QStringLiteral("  s%1 -> %2 [label=\"%3\"];\n").arg(n).arg(to, esc(l.caption));
        }
    d += QStringLiteral("}\n");
    return d;
}

} // namespace kel::story
