#include "StoryFiles.h"

#include "game/GameFiles.h"
#include "platform/Cp1251.h"
#include "platform/Errors.h"

#include <fstream>

namespace fs = std::filesystem;

namespace kel::story {

void fail(const QString& what)
{
    throw kel::Error(what);
}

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
    out.close();
    if (!out)
        fail(QStringLiteral("%1: cannot be written").arg(q(p.string())));
}

void copyInto(const fs::path& from, const fs::path& to)
{
    if (!fs::is_regular_file(from))
        fail(QStringLiteral("%1: missing").arg(q(from.string())));
    // Removed first: a copy over an existing file is refused by some runtimes
    // (GCC 12's for Windows: "File exists").
    std::error_code ec;
    fs::remove(to, ec);
    fs::copy_file(from, to, ec);
    if (ec)
        fail(QStringLiteral("%1: cannot be copied to %2: %3")
                 .arg(q(from.string()), q(to.string()), q(ec.message())));
}

// Fails at `where` when `text` holds a character Windows-1251 has no byte for.
void needCp1251(const QString& text, const QString& where)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool pair = c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const QString one = pair ? text.mid(i, 2) : QString(c);
        if (c != u'?' && (c.isSurrogate() || toCp1251(one) == "?"))
            fail(where + QStringLiteral("\"%1\" (U+%2) has no Windows-1251 byte, and the game's texts are Windows-1251")
                             .arg(one)
                             .arg(QString::number(pair ? QChar::surrogateToUcs4(c, text[i + 1]) : c.unicode(), 16)
                                      .toUpper().rightJustified(4, u'0')));
    }
}

// RTF text of a marked paragraph: *bold*, ^colour^, non-ASCII as \'hh.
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
QString itemName(int item)
{
    if (item < 1 || item > kItemCount)
        return QStringLiteral("?");
    return kel::itemName(item);
}

QString plainParagraph(const QString& marked)
{
    QString s = marked;
    s.remove(u'*');
    s.remove(u'^');
    return s;
}

QString picturePath(const QString& contentDir, int scene)
{
    return QStringLiteral("%1/media/pictures/%2.jpg").arg(contentDir).arg(scene, 2, 10, QLatin1Char('0'));
}

} // namespace kel::story
