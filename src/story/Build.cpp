// Writing a game folder from a story folder: the scenes' files in the game's
// forms, the game around them, and the media copied in.
#include "Story.h"
#include "StoryFiles.h"
#include "New.h"

#include "data/ValueList.h"
#include "game/GameFiles.h"
#include "game/GameLook.h"
#include "game/Session.h"
#include "platform/Cp1251.h"
#include "platform/Errors.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace kel::story {

namespace {

std::string crlfJoin(const QStringList& lines)
{
    std::string out;
    for (const QString& l : lines) {
        out += toCp1251(l);
        out += "\r\n";
    }
    return out;
}

// RTF text of a marked paragraph: *bold*, ^colour^, non-ASCII as \'hh.
std::string rtfEscape(const QString& marked)
{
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
            if (byte == '\\' || byte == '{' || byte == '}') {
                out += '\\';
                out += char(byte);
            } else if (byte >= 0x80) {
                char hex[8];
                std::snprintf(hex, sizeof hex, "\\'%02x", byte);
                out += hex;
            } else {
                out += char(byte);
            }
        }
    }
    if (bold)
        out += "\\b0 ";
    if (colour)
        out += "\\cf0 ";
    return out;
}
} // namespace

std::string gameInfoBytes(const SourceGame& g, const QString& fileName)
{
    QStringList lines;
    const std::pair<const char*, const SourceKey*> keys[] = {
        {"Title", &g.title}, {"Author", &g.author}, {"Mail", &g.mail}, {"Web", &g.web},
        {"Tool", &g.tool},   {"Place", &g.place},   {"Year", &g.year}};
    for (const auto& [name, key] : keys)
        if (key->given()) {
            needCp1251(key->value, QStringLiteral("%1:%2: ").arg(fileName).arg(key->line));
            lines << QString::fromLatin1(name) + u'=' + key->value;
        }
    return crlfJoin(lines);
}

std::string introBytes(const SourceGame& g, const QString& fileName)
{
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
    const auto size = fs::file_size(file, ec);
    if (ec || size == 0)
        fail(QStringLiteral("%1: empty; the help needs a text").arg(name));
    if (size > std::uintmax_t(kLookTextLimit))
        fail(QStringLiteral("%1: %2 bytes; the game reads a help text of at most %3 bytes")
                 .arg(name).arg(qulonglong(size)).arg(kLookTextLimit));
    std::string bytes = readWhole(file);
    if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0)
        bytes.erase(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    if (utf8.hasError() || text.contains(QChar(0)))
        fail(QStringLiteral("%1: not UTF-8 text").arg(name));
    QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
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
    for (size_t i = 0; i < s.actions.size(); ++i) {
        d.captions[i + 2] = toCp1251(s.actions[i].caption);
        d.targets[i + 2] = std::to_string(s.actions[i].target);
    }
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
    r += "{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang1049"
         "{\\fonttbl{\\f0\\fswiss\\fcharset204 MS Sans Serif;}}\r\n"
         "{\\colortbl ;\\red236\\green190\\blue96;\\red214\\green52\\blue44;}\r\n"
         "\\viewkind4\\uc1\\pard\\qc\\b\\cf1\\fs24 ";
    r += rtfEscape(s.title);
    r += "\\plain\\par\r\n";
    for (const QString& p : s.paragraphs) {
        r += gap;
        r += "\\pard\\plain ";
        r += rtfEscape(p);
        r += "\\par\r\n";
    }
    r += "}\r\n";
    return r;
}

QStringList buildGame(const std::string& contentDir, const std::string& gameDir, MissingPictures missing)
{
    const fs::path content = fsPath(contentDir), game = fsPath(gameDir);
    const fs::path source = content / "story.txt";
    const std::string text = readWhole(source);
    const QString sourceName = q(source.string());
    const StorySource story = parseStory(QString::fromUtf8(text.data(), qsizetype(text.size())), sourceName);
    const auto& scenes = story.scenes;

    // The game around the scenes, made whole before the folder is touched.
    const SourceGame& look = story.game;
    struct Optional {
        const char* target;      // in the game folder
        std::string bytes;       // a text's bytes, or
        fs::path picture;        // a picture to copy; neither: not given, removed
    };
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
    // Everything missing or wrong in the media is told at once, before the game folder is touched.
    QStringList problems;
    if (look.help.given()) {
        try {
            optional[2].bytes = helpBytes(content / fsPath(look.help.value));
        } catch (const kel::Error& e) {
            problems << at(look.help) + QStringLiteral("help: ") + e.message();
        }
    }
    // A picture must be there and be of its kind, told by its first bytes.
    auto picture = [&](size_t slot, const SourceKey& k, const char* key, const std::string& magic, const char* kind) {
        if (!k.given())
            return;
        const fs::path file = content / fsPath(k.value);
        std::error_code fec;
        if (!fs::is_regular_file(file, fec)) {
            problems << at(k) + QStringLiteral("%1: %2: missing").arg(q(key), q(file.string()));
            return;
        }
        std::ifstream in(file, std::ios::binary);
        std::string head(magic.size(), '\0');
        in.read(head.data(), std::streamsize(head.size()));
        if (!in || head != magic)
            problems << at(k) + QStringLiteral("%1: %2: not a %3 picture").arg(q(key), q(file.string()), q(kind));
        optional[slot].picture = file;
    };
    const std::string jpeg("\xFF\xD8\xFF", 3), png("\x89PNG\r\n\x1A\n", 8);
    picture(3, look.introPicture, "intro-picture", jpeg, "JPEG");
    picture(4, look.splash, "splash", png, "PNG");
    picture(5, look.menu, "menu", png, "PNG");
    picture(6, look.strip, "strip", png, "PNG");

    // The scenes' pictures and sounds, and the music. A scene without a picture
    // gets a placeholder when asked for, drawn into the story's own media.
    std::vector<std::pair<fs::path, const SourceScene*>> toDraw;
    for (const SourceScene& s : scenes) {
        const QString where = QStringLiteral("%1:%2: ").arg(sourceName);
        const fs::path pic = fsPath(picturePath(q(contentDir), s.number));
        std::error_code pec;
        if (!fs::is_regular_file(pic, pec)) {
            if (missing == MissingPictures::DrawPlaceholders) {
                toDraw.push_back({pic, &s});
            } else {
                problems << where.arg(s.pictureLine)
                                + QStringLiteral("%1: missing (the picture of scene %2)").arg(q(pic.string())).arg(s.number);
            }
        }
        const fs::path snd = content / "media" / "sounds" / fsPath(s.sound + QStringLiteral(".mp3"));
        if (!s.sound.isEmpty() && !fs::is_regular_file(snd, pec))
            problems << where.arg(s.soundLine)
                            + QStringLiteral("%1: missing (the sound of scene %2)").arg(q(snd.string())).arg(s.number);
    }
    for (const char* music : {"menu.mid", "intro.mp3", "credits.mp3"}) {
        const fs::path file = content / "media" / "music" / music;
        std::error_code mec;
        if (!fs::is_regular_file(file, mec))
            problems << QStringLiteral("%1: missing (the game's music)").arg(q(file.string()));
    }
    if (!problems.isEmpty())
        fail(problems.join(u'\n'));
    // Drawn only once the rest is whole: a build that fails leaves the story as it was.
    QStringList drawn;
    int hue = 30;
    for (const auto& [pic, s] : toDraw) {
        std::error_code dec;
        fs::create_directories(pic.parent_path(), dec);
        drawPlaceholderPicture(pic, *s, hue);
        hue = (hue + 95) % 360;
        drawn << q(pic.string());
    }

    std::error_code ec;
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
        copyInto(fsPath(picturePath(q(contentDir), s.number)), scenePath(game, s.number, 2));
        writeWhole(scenePath(game, s.number, 3), narrativeBytes(s));
        if (!s.sound.isEmpty())
            copyInto(content / "media" / "sounds" / fsPath(s.sound + QStringLiteral(".mp3")), scenePath(game, s.number, 4));
    }
    // Settings and the save slot of an earlier build are the player's: kept.
    if (!fs::exists(gamePath(game, gamefiles::kConfig)))
        writeWhole(gamePath(game, gamefiles::kConfig), Session::newSettingsBytes());
    if (!fs::exists(gamePath(game, gamefiles::kSaveSlot)))
        writeWhole(gamePath(game, gamefiles::kSaveSlot), Session::emptySlotBytes());
    copyInto(content / "media" / "music" / "menu.mid", gamePath(game, gamefiles::kMenuMusicSource));
    copyInto(content / "media" / "music" / "credits.mp3", gamePath(game, gamefiles::kCreditsMusicSource));
    copyInto(content / "media" / "music" / "intro.mp3", gamePath(game, gamefiles::kIntroMusicSource));
    // What the story no longer gives goes, so that the built-in one comes back.
    for (const Optional& o : optional) {
        const fs::path target = gamePath(game, o.target);
        if (!o.picture.empty())
            copyInto(o.picture, target);
        else if (!o.bytes.empty())
            writeWhole(target, o.bytes);
        else if (fs::exists(fs::symlink_status(target, ec)) && !fs::remove(target, ec))
            fail(QStringLiteral("%1: cannot be removed: %2").arg(q(target.string()), q(ec.message())));
    }
    return drawn;
}

} // namespace kel::story
