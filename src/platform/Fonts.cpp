#include "platform/Fonts.h"

#include <QByteArray>
#include <QFile>
#include <QFontDatabase>
#include <QResource>
#include <array>

// The faces are this library's resources (qt_add_resources on its target
// brings their registration into every program that links it).

namespace kel {

namespace {

constexpr std::array kFaceFiles = {
    ":/fonts/KelvarraSans-Regular.ttf",  ":/fonts/KelvarraSans-Bold.ttf",
    ":/fonts/KelvarraSans-Italic.ttf",   ":/fonts/KelvarraSans-BoldItalic.ttf",
    ":/fonts/KelvarraSerif-Regular.ttf", ":/fonts/KelvarraSerif-Bold.ttf",
    ":/fonts/KelvarraSerif-Italic.ttf",  ":/fonts/KelvarraSerif-BoldItalic.ttf",
};

// The script suffixes Windows gave its faces' names.
constexpr std::array<QStringView, 6> kScriptSuffixes = {u" CYR", u" CE", u" Greek", u" Baltic", u" Tur", u" Western"};

constexpr std::array<QStringView, 13> kSerifNames = {
    u"Kelvarra Serif", u"Times New Roman", u"Times", u"Liberation Serif", u"Tinos", u"Georgia", u"Cambria",
    u"Garamond", u"Book Antiqua", u"Palatino Linotype", u"Bookman Old Style", u"Century Schoolbook", u"serif",
};

constexpr std::array<QStringView, 16> kSystemNames = {
    u"Courier New", u"Courier", u"Liberation Mono", u"Cousine", u"Lucida Console", u"Consolas", u"Fixedsys",
    u"Terminal", u"monospace", u"Symbol", u"Wingdings", u"Wingdings 2", u"Wingdings 3", u"Webdings",
    u"Marlett", u"MT Extra",
};

template <std::size_t N>
bool named(QStringView name, const std::array<QStringView, N>& names)
{
    for (QStringView n : names)
        if (name.compare(n, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

bool registerGameFonts()
{
    static const bool registered = [] {
        bool all = true;
        for (const char* file : kFaceFiles) {
            // The faces are stored uncompressed: the font database reads them
            // where the program file holds them, with no copy of its own, so
            // only the pages of the glyphs drawn come into memory.
            const QResource res(QString::fromLatin1(file));
            QByteArray data;
            if (res.isValid() && res.compressionAlgorithm() == QResource::NoCompression)
                data = QByteArray::fromRawData(reinterpret_cast<const char*>(res.data()), qsizetype(res.size()));
            else if (QFile f(QString::fromLatin1(file)); f.open(QIODevice::ReadOnly))
                data = f.readAll();
            all = !data.isEmpty() && QFontDatabase::addApplicationFontFromData(data) >= 0 && all;
        }
        return all;
    }();
    return registered;
}

QString gameFamily(QStringView faceName)
{
    QStringView name = faceName.trimmed();
    for (QStringView suffix : kScriptSuffixes) {
        if (name.size() > suffix.size() && name.endsWith(suffix, Qt::CaseInsensitive)) {
            name.chop(suffix.size());
            break;
        }
    }
    if (named(name, kSerifNames))
        return QString::fromLatin1(kSerifFamily);
    if (named(name, kSystemNames))
        return {};
    return QString::fromLatin1(kSansFamily);
}

} // namespace kel
