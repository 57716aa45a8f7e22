// A game folder as the program sees it: every scene's descriptor read.
#include "Story.h"
#include "StoryFiles.h"

#include "data/Convert.h"
#include "data/ValueList.h"
#include "game/GameFiles.h"
#include "platform/Cp1251.h"
#include "platform/Errors.h"
#include "platform/Rtf.h"

#include <QRegularExpression>
#include <set>

namespace fs = std::filesystem;

namespace kel::story {

namespace {

// The title is the first paragraph or line that is not blank. A missing or unreadable file gives
// an empty title and no finding, because a scene loads without one.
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
    // Parsing keeps RTF control words out of the title. When the parse fails the title stays
    // empty; the raw bytes are not tried as plain text.
    if (rtf::looksLikeRtf(bytes)) {
        rtf::Document doc;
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
    // Exactly 40 characters stay whole; 41 are cut to 38 plus the ellipsis, 39 in all.
    if (first.size() > 40)
        first = first.left(38) + QStringLiteral("…");
    return first;
}


} // namespace

// Works in two passes: the folder listing tells which scene numbers have a descriptor, then each
// descriptor is read into a GameScene. What is wrong with a scene goes into g.problems and the
// loading goes on, so one broken scene does not hide the findings about the others.
Game loadGame(const std::string& gameDir)
{
    Game g;
    const fs::path game = fsPath(gameDir);
    const fs::path scripts = game / gamefiles::kScriptsDir;
    if (!fs::is_directory(scripts)) {
        g.problems << QStringLiteral("%1: the folder is missing").arg(q(gamefiles::kScriptsDir));
        return g;
    }
    // A directory listing has no set order; these containers sort by scene number, so scenes are
    // read and reported in ascending order.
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
    // Such a scene is reported once for each of its files and gets no entry in g.scenes.
    for (const auto& [n, files] : others)
        if (!descriptors.count(n))
            for (const QString& f : files)
                g.problems << QStringLiteral("%1/%2: scene %3 has no descriptor %4")
                                  .arg(q(gamefiles::kScriptsDir), f).arg(n).arg(sceneFile(n, 1));

    using namespace kel::scenekeys;
    for (int n : descriptors) {
        const QString file = sceneFile(n, 1);
        ValueList v;
        try {
            v.LoadFile(scenePath(game, n, 1).string());
        } catch (const kel::Error& e) {
            // The scene stays out of g.scenes, so the map draws a link to it as missing.
            g.problems << QStringLiteral("%1: the descriptor does not load: %2").arg(file, e.message());
            continue;
        }
        const kel::Scene d = kel::readScene(v);
        // Compared as text. A mismatch is reported, yet the scene is still stored under the number
        // from its file name.
        if (d.self != IntegerToText(n))
            g.problems << QStringLiteral("%1: %2 is \"%3\" but the scene number is %4")
                              .arg(file, q(kSelf), fromCp1251(d.self)).arg(n);
        GameScene s;
        s.number = n;
        for (int k = kel::kFirstAction; k <= kel::kLastAction; ++k) {
            // The caption decides whether an action exists; without one its target is not looked
            // at.
            if (d.captions[k].empty())
                continue;
            Link l;
            l.from = n;
            l.caption = fromCp1251(d.captions[k]);
            l.targetText = fromCp1251(d.targets[k]);
            try {
                l.target = TextToInteger(d.targets[k]);
            } catch (const kel::Error&) {
                // 0 stands for a target that is no number. Deaths.cpp counts it as no way out, and
                // targetText keeps the author's words for the map to show.
                l.target = 0;
            }
            s.links.push_back(l);
        }
        s.gives = d.grantedItem();
        if (!d.item.empty() && !s.gives)
            g.problems << QStringLiteral("%1: %2 is \"%3\", not an item number 1 to 5")
                              .arg(file, q(kItem), fromCp1251(d.item));
        s.accepts = kel::itemNumber(d.usedItem);
        if (!d.usedItem.empty() && !s.accepts)
            g.problems << QStringLiteral("%1: %2 is \"%3\", not an item number 1 to 5")
                              .arg(file, q(kUsedItem), fromCp1251(d.usedItem));
        // The item use becomes a link like the actions, so code that walks the links follows it
        // too. A nonzero item tells the two apart; the map draws these dashed.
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

} // namespace kel::story
