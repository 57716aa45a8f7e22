/*
 * Gathers the title, credits, texts and picture paths a game folder supplies into one GameLook
 * value. Texts are checked for size, read whole and decoded from Windows-1251, then split into key
 * values or lines; pictures are only checked and passed on as paths. Each part is read on its own,
 * so a file that cannot be read leaves its fields at their defaults and the rest still load.
 */
#include "game/GameLook.h"

#include "data/ValueList.h"
#include "game/GameFiles.h"
#include "platform/Cp1251.h"
#include "platform/Files.h"

#include <QRegularExpression>
#include <QUrl>

#include <filesystem>
#include <system_error>

namespace kel {

namespace {

using namespace gamefiles;

// A file the look may use: there, a regular file, not empty, within the limit.
bool usable(const char* path)
{
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::is_regular_file(status))
        return false;
    const auto size = std::filesystem::file_size(path, ec);
    return !ec && size > 0;
}

// A text file's text, or nothing when it is not usable or cannot be read.
bool readText(const char* path, QString& text)
{
    std::error_code ec;
    // A failed file_size returns the largest uintmax_t, which is above the limit, so the error
    // needs no test of its own. A file of exactly 262144 bytes is still read.
    if (!usable(path) || std::filesystem::file_size(path, ec) > std::uintmax_t(kLookTextLimit))
        return false;
    try {
        text = fromCp1251(files::readFile(path));
    } catch (...) {
        return false;
    }
    return true;
}

QString pictureIfThere(const char* path) { return usable(path) ? QString::fromLatin1(path) : QString(); }

QStringList linesOf(const QString& text)
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QStringList lines = t.split(QLatin1Char('\n'));
    // Blank lines go only at the end: "a\r\n\r\nb\r\n" gives "a", "" and "b".
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

QString mailLinkOf(const QString& address)
{
    QString a = address.trimmed();
    if (a.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
        a = a.mid(7);
    // Refusing ? and # keeps a subject or other field out of the link; a domain without a dot is
    // refused too.
    static const QRegularExpression mail(QStringLiteral("^[^\\s@:/?#]+@[^\\s@:/?#]+\\.[^\\s@:/?#]+$"));
    return mail.match(a).hasMatch() ? QStringLiteral("mailto:") + a : QString();
}

QString webLinkOf(const QString& address)
{
    const QString a = address.trimmed();
    const QUrl url(a, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0 || url.host().isEmpty())
        return {};
    return a;
}

GameLook readGameLook()
{
    GameLook look;
    QString info;
    if (readText(kGameInfo, info)) {
        look.info = true;
        ValueList values;
        // ValueList works on Windows-1251 bytes, so the decoded text is encoded again here and
        // each value decoded on its way out.
        values.setLines(ValueList::parse(toCp1251(info)));
        auto value = [&](const char* key) { return fromCp1251(values.ValueOf(key)).trimmed(); };
        look.title = value("Title");
        look.author = value("Author");
        look.mailLink = mailLinkOf(value("Mail"));
        look.webLink = webLinkOf(value("Web"));
        look.tool = value("Tool");
        look.place = value("Place");
        look.year = value("Year");
    }
    QString intro;
    if (readText(kIntroText, intro))
        look.introLines = linesOf(intro);
    QString help;
    if (readText(kHelpText, help))
        look.helpText = linesOf(help).join(QLatin1Char('\n'));
    look.introPicture = pictureIfThere(kIntroPicture);
    look.splashPicture = pictureIfThere(kSplashPicture);
    look.menuPicture = pictureIfThere(kMenuPicture);
    look.finalStrip = pictureIfThere(kFinalStrip);
    return look;
}

} // namespace kel
