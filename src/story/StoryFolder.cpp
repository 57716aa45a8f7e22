/*
 * Tells a story folder from a game folder, and lets a story folder be examined as the game would
 * see it. The constructor builds the story into a temporary folder and then parses story.txt
 * again, so that the source's line numbers are at hand next to the built files. load() reads the
 * built folder, and inSourceTerms() turns a finding about a built file back into one about
 * story.txt or a medium. That translation works on the wording of the findings, so a changed
 * message in the checks or warnings may need a matching change here.
 */
#include "StoryFolder.h"

#include "StoryFiles.h"

#include "game/GameFiles.h"
#include "game/Scene.h"

#include <QRegularExpression>
#include <filesystem>

namespace fs = std::filesystem;

namespace kel::story {

// The order of the tests decides: a folder holding both story.txt and a scripts folder counts as a
// story. The tests take an error code instead of throwing, so a path that cannot be examined ends
// in one of the plain messages.
FolderKind folderKind(const std::string& dir)
{
    const fs::path d = fsPath(dir);
    std::error_code ec;
    const QString both = QStringLiteral("give a story folder (holding story.txt) or a game folder (holding %1/)")
                             .arg(q(gamefiles::kScriptsDir));
    if (!fs::exists(d, ec))
        fail(QStringLiteral("%1: no such folder; %2").arg(q(dir), both));
    if (!fs::is_directory(d, ec))
        fail(QStringLiteral("%1: not a folder; %2").arg(q(dir), both));
    if (fs::is_regular_file(d / "story.txt", ec))
        return FolderKind::Story;
    if (fs::is_directory(d / gamefiles::kScriptsDir, ec))
        return FolderKind::Game;
    fail(QStringLiteral("%1: neither a story folder (no story.txt in it) nor a game folder (no %2 folder in it)")
             .arg(q(dir), q(gamefiles::kScriptsDir)));
}

// The game goes into a subfolder of the temporary one. QTemporaryDir deletes its folder when it is
// destroyed, so the path from gameDir() is good only while this object lives.
StoryFolder::StoryFolder(const std::string& dir)
    : m_tmp(std::make_unique<QTemporaryDir>())
{
    if (!m_tmp->isValid())
        fail(QStringLiteral("no temporary folder to build the story in: %1").arg(m_tmp->errorString()));
    const fs::path source = fsPath(dir) / "story.txt";
    m_sourceName = q(source.string());
    m_game = kel::files::utf8Path(fsPath(m_tmp->path()) / "game");
    buildGame(dir, m_game);
    const std::string text = readWhole(source);
    m_source = parseStory(QString::fromUtf8(text.data(), qsizetype(text.size())), m_sourceName);
}

Game StoryFolder::load() const
{
    Game g = loadGame(m_game);
    // Titles are set only on scenes that loaded. Without the count() test, operator[] would add an
    // empty scene for a number whose descriptor failed, and the graph checks would take it for a
    // real one.
    for (const SourceScene& s : m_source.scenes)
        if (g.scenes.count(s.number))
            g.scenes[s.number].title = s.title;
    return g;
}

QString StoryFolder::inSourceTerms(const QString& finding) const
{
    // Splits at the first ": " only, so later colons stay in the message. A finding without one
    // names no file and is returned unchanged.
    const qsizetype colon = finding.indexOf(QStringLiteral(": "));
    if (colon < 0)
        return finding;
    const QString file = finding.left(colon);
    QString what = finding.mid(colon + 2);
    auto at = [&](int line) {
        return line ? QStringLiteral("%1:%2: ").arg(m_sourceName).arg(line) : m_sourceName + QStringLiteral(": ");
    };
    const SourceGame& look = m_source.game;

    const QString scripts = q(gamefiles::kScriptsDir) + u'/';
    int n = 0;
    gamefiles::ScenePart part {};
    if (file.startsWith(scripts) && gamefiles::parseSceneFileName(file.mid(scripts.size()).toStdString(), n, part)) {
        const SourceScene* s = nullptr;
        for (const SourceScene& c : m_source.scenes)
            if (c.number == n)
                s = &c;
        if (!s)
            return finding;
        // "scene 3: " unless the finding names the scene itself.
        const QString sceneTag = QRegularExpression(QStringLiteral("\\bscene %1\\b").arg(n)).match(what).hasMatch()
                                     ? QString()
                                     : QStringLiteral("scene %1: ").arg(n);
        switch (part) {
        case gamefiles::ScenePart::Descriptor: {
            // The scene's header line is the fallback when no action or item key can be singled
            // out below.
            int line = s->line;
            // The game counts a scene's actions from 2; the author from 1.
            static const QRegularExpression numbered(QStringLiteral("\\baction ([2-4]) \""));
            static const QRegularExpression named(QStringLiteral("\\baction \"([^\"]*)\""));
            const auto byNumber = numbered.match(what);
            const auto byCaption = named.match(what);
            if (byNumber.hasMatch()) {
                // With the first action numbered 2, "action 3" gives k = 1, the author's second
                // action, and the text is changed to "action 2". The pattern admits one digit, so
                // replacing one character is enough.
                const size_t k = size_t(byNumber.captured(1).toInt() - kel::kFirstAction);
                if (k < s->actions.size()) {
                    line = s->actions[k].line;
                    what.replace(byNumber.capturedStart(1), 1, QString::number(k + 1));
                }
            } else if (byCaption.hasMatch()) {
                // Findings from the graph walk quote the caption without a number. The first
                // action with that caption is taken, so of two alike the earlier one is named.
                for (size_t k = 0; k < s->actions.size(); ++k)
                    if (s->actions[k].caption == byCaption.captured(1)) {
                        line = s->actions[k].line;
                        // 7 is the length of "action " with its space, so the author's number
                        // lands just before the opening quote: action "Run" becomes action 2
                        // "Run".
                        what.insert(byCaption.capturedStart(0) + 7, QStringLiteral("%1 ").arg(k + 1));
                        break;
                    }
            } else if (s->acceptsLine && (what.contains(QStringLiteral("accepts item"))
                                          || what.contains(QStringLiteral("the use of item")))) {
                // Both phrases are the wording graphProblems() uses for item uses; they lead to
                // the line of the scene's accepting key.
                line = s->acceptsLine;
            }
            return at(line) + sceneTag + what;
        }
        case gamefiles::ScenePart::Picture:
            return at(s->pictureLine) + QStringLiteral("media/pictures/%1.jpg: ").arg(n, 2, 10, QLatin1Char('0')) + what;
        case gamefiles::ScenePart::Narrative:
            return at(s->textLine ? s->textLine : s->line) + sceneTag + what;
        case gamefiles::ScenePart::Sound:
            return at(s->soundLine) + QStringLiteral("media/sounds/%1.mp3: ").arg(s->sound) + what;
        }
        return finding;
    }

    // The game's own files: the media they are copied from, or the keys of
    // the "=== game" block that give them.
    static const std::pair<const char*, const char*> music[] = {
        {gamefiles::kMenuMusicSource, "media/music/menu.mid"},
        {gamefiles::kCreditsMusicSource, "media/music/credits.mp3"},
        {gamefiles::kIntroMusicSource, "media/music/intro.mp3"},
    };
    // No key in the source gives the music, so these findings carry the source's name without a
    // line.
    for (const auto& [game, media] : music)
        if (file == q(game))
            return at(0) + q(media) + QStringLiteral(": ") + what;
    const std::pair<const char*, const SourceKey*> pictures[] = {
        {gamefiles::kIntroPicture, &look.introPicture}, {gamefiles::kSplashPicture, &look.splash},
        {gamefiles::kMenuPicture, &look.menu},          {gamefiles::kFinalStrip, &look.strip},
        {gamefiles::kHelpText, &look.help},
    };
    // A key that was not given has no line or value to point to; the finding then falls through
    // and is returned as it came.
    for (const auto& [game, key] : pictures)
        if (file == q(game) && key->given())
            return at(key->line) + key->value + QStringLiteral(": ") + what;
    if (file == q(gamefiles::kGameInfo)) {
        // The warning starts with the game.ini key it is about.
        const std::pair<const char*, const SourceKey*> keys[] = {
            {"Title ", &look.title}, {"Author ", &look.author}, {"Mail ", &look.mail}, {"Web ", &look.web},
            {"Tool ", &look.tool},   {"Place ", &look.place},   {"Year ", &look.year}};
        const SourceKey* key = nullptr;
        for (const auto& [name, k] : keys)
            if (what.startsWith(QLatin1String(name)))
                key = k;
        return at(key && key->given() ? key->line : look.line) + what;
    }
    if (file == q(gamefiles::kIntroText)) {
        static const QRegularExpression numbered(QStringLiteral("^line ([0-9]+) "));
        const auto m = numbered.match(what);
        const size_t k = m.hasMatch() ? size_t(m.captured(1).toInt() - 1) : look.introLineNumbers.size();
        if (k < look.introLineNumbers.size())
            return at(look.introLineNumbers[k]) + QStringLiteral("the intro's line ") + what.mid(m.capturedEnd(0));
        return at(look.line) + QStringLiteral("the intro: ") + what;
    }
    return finding;
}

} // namespace kel::story
