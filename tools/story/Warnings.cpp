/*
 * Collects warnings for each scene that has a descriptor, by measuring its captions, picture and
 * narrative against the room the scene window gives them. storyWarnings drives the work: captions
 * come from the loaded descriptor, and the narrative's bytes go first to measureNarrative and
 * then, if they are RTF, to ignoredRtf. The measurements hold only while fonts, sizes and wrapping
 * here match those of the window. A file that fails to load with kel::Error yields no warning and
 * does not stop the other scenes.
 */
#include "Warnings.h"

#include "data/ValueList.h"
#include "game/GameFiles.h"
#include "game/Scene.h"
#include "platform/App.h"
#include "platform/Cp1251.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Jpeg.h"
#include "platform/Rtf.h"
#include "present/NarrativeDocument.h"

#include <QFontMetrics>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>

namespace fs = std::filesystem;

namespace kel::story {

namespace {

// `part` is the numeric value of a ScenePart: callers pass 1 for the descriptor, 2 for the picture
// and 3 for the narrative. The path is relative to the game folder, which keeps the warnings
// short.
QString sceneFile(int n, int part)
{
    return QString::fromStdString(gamefiles::scenePath(n, gamefiles::ScenePart(part)));
}

// The action labels' font in the scene window.
QFont captionFont()
{
    // Must follow the window's label font, or the caption widths below mean nothing.
    return gameFont("MS Sans Serif", 13);
}

// Plain ASCII ranges, since RTF control words use only these letters. The library's isalpha
// depends on the locale and is undefined for negative chars, which Cyrillic bytes can be.
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

// Lays the text out with the same buildNarrative the view uses, so bytes it refuses throw from
// here too.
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
    // The height follows from where lines break, so the width has to be set before the size is
    // read.
    doc.setTextWidth(kNarrativeViewWidth);
    // Rounded up, so a part of a pixel counts as a whole one: 240.2 becomes 241.
    return {int(std::ceil(doc.size().height())), QFontMetrics(narrativeFont()).lineSpacing()};
}

// Scans the bytes once for control words, without following groups. Features come back in order of
// first appearance, each once, so a table with many rows and cells gives a single entry.
QStringList ignoredRtf(const std::string& bytes)
{
    // Keys are compared with the whole control word: cellx2000 reads as the word "cellx" and does
    // not count as "cell". Words that belong to one feature share one text, which is what merges
    // them in the result.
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
        if (!isLetter(bytes[i])) {   // a control symbol: \\, \{, \', ...
            // Skipping the symbol matters for an escaped backslash: the letters after it are text,
            // and "pict" there is no picture.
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
            // Capped at every step, so a long run of digits cannot overflow: the largest product
            // is ten times 2^40, far below the limit of long long.
            param = std::min<long long>(param * 10 + (bytes[i] - '0'), 1LL << 40);
            ++i;
        }
        // One space after a control word belongs to the word. For bin, the data is counted from
        // behind it.
        if (i < bytes.size() && bytes[i] == ' ')
            ++i;
        // With "bin3 abc" the scan goes on after "abc". The count is cut to the bytes left, so `i`
        // cannot pass the end; unskipped data could hold a backslash and look like control words.
        if (word == "bin" && !neg)   // raw bytes follow; they are no RTF
            i += size_t(std::min<long long>(param, (long long)(bytes.size() - i)));
        const auto k = kinds.find(word);
        if (k != kinds.end() && !found.contains(k->second))
            found << k->second;
    }
    return found;
}

// Without a scripts folder there is nothing to warn about, and the list is empty.
QStringList storyWarnings(const std::string& gameDir)
{
    QStringList out;
    const fs::path game(gameDir);
    std::error_code ec;
    if (!fs::is_directory(game / gamefiles::kScriptsDir, ec))
        return out;
    // A set, because directory order is unspecified: warnings come out by rising scene number.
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
        const kel::Scene scene = kel::readScene(v);
        for (int k = kel::kFirstAction; k <= kel::kLastAction; ++k) {
            // Captions are stored as Cp1251 bytes and must become Unicode before the font can
            // measure them.
            const QString caption = fromCp1251(scene.captions[k]);
            const int width = captions.horizontalAdvance(caption);
            // A caption of exactly 305 px still fits; 306 px is reported. An empty one is 0 px
            // wide and passes.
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
                // One differing side is enough: 703 x 297 is reported.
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
        if (n != kel::kFinalScene && fs::is_regular_file(nar, ec)) {   // the ending hides its narrative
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
                // Leaves the whole scene, not just this test, so a check added further down would
                // be skipped as well.
                continue;   // the check names a narrative that does not load
            }
            rtf::Document doc;
            // Plain text may contain a backslash that means nothing, so only bytes that parse as
            // RTF are searched.
            if (rtf::looksLikeRtf(bytes) && rtf::parse(bytes, doc)) {
                const QStringList ignored = ignoredRtf(bytes);
                if (!ignored.isEmpty())
                    out << QStringLiteral("%1: the narrative view does not show the RTF's %2")
                               .arg(sceneFile(n, 3), ignored.join(QStringLiteral(", ")));
            }
        }
    }
    return out;
}

} // namespace kel::story
