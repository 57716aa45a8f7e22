// Reading story.txt: the scenes and the "=== game" block.
#include "Story.h"
#include "StoryFiles.h"

#include <QRegularExpression>
#include <set>

namespace kel::story {

namespace {

// A number in the source: plain positive decimal.
int sourceNumber(const QString& text, bool& ok)
{
    // One to six digits without a leading zero, so 1 to 999999: "0", "007" and "+5" are refused.
    // On failure the result is 0, which no valid number can be.
    static const QRegularExpression re(QStringLiteral("^[1-9][0-9]{0,5}$"));
    ok = re.match(text).hasMatch();
    return ok ? text.toInt() : 0;
}

// "caption -> 12" or "3 -> 12"
bool splitArrow(const QString& value, QString& left, int& target)
{
    // The last arrow counts, so a caption may hold one itself: "A -> B -> 12" gives the caption "A
    // -> B" and the target 12.
    const int at = value.lastIndexOf(QStringLiteral("->"));
    if (at < 0)
        return false;
    left = value.left(at).trimmed();
    bool ok = false;
    target = sourceNumber(value.mid(at + 2).trimmed(), ok);
    return ok && !left.isEmpty();
}

} // namespace

// Works in two stages. The loop reads line by line, with `cur`, inGame and inBody telling what a
// line belongs to; the checks after it need the whole story, since an action may lead to a scene
// written further down. The first error ends the reading through fail().
StorySource parseStory(const QString& text, const QString& fileName)
{
    const QStringList lines = text.split(u'\n');
    StorySource story;
    std::vector<SourceScene>& scenes = story.scenes;
    SourceGame& game = story.game;
    // Points into `scenes`, whose elements may move when it grows, so it is set anew after each
    // push_back. Null means that no scene header has been read yet.
    SourceScene* cur = nullptr;
    bool inGame = false;   // inside the "=== game" block
    // False while "key: value" lines are read; the first blank line makes it true, and each header
    // sets it back. Scenes and the game block share it.
    bool inBody = false;
    QString para;
    auto where = [&](int line) { return QStringLiteral("%1:%2: ").arg(fileName).arg(line); };
    auto endPara = [&] {
        if (cur && !para.isEmpty())
            cur->paragraphs << para;
        para.clear();
    };
    // "key: value", both trimmed.
    auto keyAndValue = [&](const QString& line, int lineNo) {
        // Only the first colon separates, so a value may contain more: "title: Day 1: Morning"
        // gives the title "Day 1: Morning".
        const qsizetype colon = line.indexOf(u':');
        if (colon < 0)
            fail(where(lineNo) + QStringLiteral("expected \"key: value\", found \"%1\"").arg(line));
        return std::pair{line.left(colon).trimmed(), line.mid(colon + 1).trimmed()};
    };
    static const QRegularExpression header(QStringLiteral("^===\\s*(\\S+)\\s*$"));

    for (int i = 0; i < lines.size(); ++i) {
        const int lineNo = i + 1;
        QString line = lines[i];
        // Files with Windows line ends leave a carriage return after the split; it would otherwise
        // end up in the intro lines, which are stored untrimmed.
        if (line.endsWith(u'\r'))
            line.chop(1);
        // Tested before anything else, so a comment line is dropped in the body as well. It is not
        // a blank line: it neither ends a paragraph nor closes the keys.
        if (line.startsWith(u'#'))
            continue;
        if (line.startsWith(QStringLiteral("==="))) {
            // A header may follow the text without a blank line; the open paragraph must be stored
            // while `cur` is still the old scene.
            endPara();
            const auto m = header.match(line);
            if (m.hasMatch() && m.captured(1) == u"game") {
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
            const int n = m.hasMatch() ? sourceNumber(m.captured(1), ok) : 0;
            // "007" gets this more helpful message; a lone "0" has just one character and falls
            // through to the general one.
            if (!ok && m.hasMatch() && m.captured(1).size() > 1 && m.captured(1).startsWith(u'0'))
                fail(where(lineNo) + QStringLiteral("\"%1\": write the scene number without leading zeros; the game's "
                                                    "file names have none").arg(line));
            if (!ok)
                fail(where(lineNo) + QStringLiteral("a scene header needs a scene number: \"%1\"").arg(line));
            for (const SourceScene& s : scenes)
                if (s.number == n)
                    fail(where(lineNo) + QStringLiteral("scene %1 is written twice (first at line %2)").arg(n).arg(s.line));
            scenes.push_back({});
            cur = &scenes.back();
            cur->number = n;
            cur->line = lineNo;
            inBody = false;
            continue;
        }
        if (inGame) {
            if (inBody) {
                // Kept as written, with indents and blank lines, unlike scene text, which is
                // trimmed and joined. The line numbers are stored alongside because dropped
                // comment lines leave gaps, so they could not be counted back later.
                game.introLines << line;
                game.introLineNumbers.push_back(lineNo);
                continue;
            }
            if (line.trimmed().isEmpty()) {
                inBody = true;
                continue;
            }
            const auto [key, value] = keyAndValue(line, lineNo);
            // Ties each key to its field through a member pointer, so the checks below for
            // unknown, repeated and empty keys are written once. A new key needs an entry here and
            // a SourceKey field in SourceGame.
            static const std::pair<const char*, SourceKey SourceGame::*> kKeys[] = {
                {"title", &SourceGame::title},   {"author", &SourceGame::author},
                {"mail", &SourceGame::mail},     {"web", &SourceGame::web},
                {"tool", &SourceGame::tool},     {"place", &SourceGame::place},
                {"year", &SourceGame::year},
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
            if (k->given())
                fail(where(lineNo) + QStringLiteral("%1 is written twice (first at line %2)").arg(key).arg(k->line));
            if (value.isEmpty())
                fail(where(lineNo) + QStringLiteral("%1 needs a value").arg(key));
            k->value = value;
            k->line = lineNo;
            continue;
        }
        if (!cur) {
            if (!line.trimmed().isEmpty())
                fail(where(lineNo) + QStringLiteral("text before the first scene header"));
            continue;
        }
        if (!inBody) {
            if (line.trimmed().isEmpty()) {
                inBody = true;
                continue;
            }
            const auto [key, value] = keyAndValue(line, lineNo);
            bool ok = true;
            if (key == u"title") {
                needCp1251(value, where(lineNo));
                cur->title = value;
            } else if (key == u"picture") {
                cur->picture = value;
                cur->pictureLine = lineNo;
            } else if (key == u"sound") {
                cur->sound = value;
                cur->soundLine = lineNo;
            } else if (key == u"form") {
                if (value != u"rtf" && value != u"text")
                    fail(where(lineNo) + QStringLiteral("form is \"rtf\" or \"text\", not \"%1\"").arg(value));
                cur->rtf = value == u"rtf";
            } else if (key == u"gives") {
                cur->gives = sourceNumber(value, ok);
                cur->givesLine = lineNo;
                // The pattern already excludes 0 and signs, so only the upper limit is left to
                // test.
                if (!ok || cur->gives > kItemCount)
                    fail(where(lineNo) + QStringLiteral("gives needs an item number 1 to 5, not \"%1\"").arg(value));
            } else if (key == u"accepts") {
                QString item;
                cur->acceptsLine = lineNo;
                // Taken apart in two steps: "3 -> 12" first gives the text "3" and the target 12,
                // then the text is read as the item number. "9 -> 12" passes the first step and
                // fails the second.
                if (!splitArrow(value, item, cur->acceptTarget))
                    fail(where(lineNo) + QStringLiteral("accepts needs \"<item> -> <scene>\", not \"%1\"").arg(value));
                cur->accepts = sourceNumber(item, ok);
                if (!ok || cur->accepts > kItemCount)
                    fail(where(lineNo) + QStringLiteral("accepts needs an item number 1 to 5, not \"%1\"").arg(item));
            } else if (key == u"action") {
                SourceAction a;
                a.line = lineNo;
                if (!splitArrow(value, a.caption, a.target))
                    fail(where(lineNo) + QStringLiteral("action needs \"<caption> -> <scene>\", not \"%1\"").arg(value));
                needCp1251(a.caption, where(lineNo));
                // Tested before adding, so the third action is accepted and the fourth refused.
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
            needCp1251(line, where(lineNo));
            // Keeps the line of the first text only; later lines find it set.
            if (!cur->textLine)
                cur->textLine = lineNo;
            // Source lines of one paragraph are joined by a single space, so the writer may wrap
            // text freely; only a blank line or a header starts a new paragraph.
            if (!para.isEmpty())
                para += u' ';
            para += line.trimmed();
        }
    }
    // The last scene has no header after it, and the text may end without a blank line; its final
    // paragraph would be lost without this call.
    endPara();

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
        for (size_t k = 0; k < s.actions.size(); ++k)
            if (!numbers.count(s.actions[k].target))
                fail(where(s.actions[k].line)
                     + QStringLiteral("scene %1: action %2 \"%3\" leads to scene %4, which is not written")
                           .arg(s.number).arg(k + 1).arg(s.actions[k].caption).arg(s.actions[k].target));
        // An `accepts` of 0 stands for no item, and its target is then not looked at.
        if (s.accepts && !numbers.count(s.acceptTarget))
            fail(where(s.acceptsLine) + QStringLiteral("scene %1: the item leads to scene %2, which is not written")
                          .arg(s.number).arg(s.acceptTarget));
        // Counted for each paragraph on its own, so a mark cannot be opened in one and closed in
        // the next: "a *b* c*" has three stars and is refused. Only the start of the paragraph is
        // quoted, to keep the message short.
        for (const QString& p : s.paragraphs)
            if (p.count(u'*') % 2 || p.count(u'^') % 2)
                fail(at + QStringLiteral("scene %1: an unclosed * or ^ mark in \"%2\"").arg(s.number).arg(p.left(40)));
    }
    if (!numbers.count(1))
        fail(fileName + QStringLiteral(": scene 1 (the start) is not written"));
    if (!numbers.count(kFinalScene))
        fail(fileName + QStringLiteral(": scene %1 (the ending) is not written").arg(kFinalScene));
    // Empty lines after the intro are no part of it.
    while (!game.introLines.isEmpty() && game.introLines.last().trimmed().isEmpty()) {
        // Both lists shrink together, so that an index into one still fits the other in the check
        // below.
        game.introLines.removeLast();
        game.introLineNumbers.pop_back();
    }
    // Indexes start at 0, so the entry at kIntroLines is the first line beyond the limit, and the
    // message points there.
    if (game.introLines.size() > kIntroLines)
        fail(where(game.introLineNumbers[kIntroLines])
             + QStringLiteral("the intro has more than %1 lines; its text box shows no more").arg(kIntroLines));
    return story;
}

// For callers that need the scenes alone. The whole text is still parsed, so an error in the game
// block fails here too.
std::vector<SourceScene> parseSource(const QString& text, const QString& fileName)
{
    return parseStory(text, fileName).scenes;
}

} // namespace kel::story
