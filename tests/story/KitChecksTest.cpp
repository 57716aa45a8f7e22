// The author's kit on small stories of their own: scenes that would cost the
// player's only save, characters the game's texts cannot hold, the counts and
// notes the tool prints.
#include "Deaths.h"
#include "Plural.h"
#include "New.h"
#include "Story.h"
#include "Warnings.h"
#include "SmallStory.h"

#include "TestSupport.h"
#include "platform/Cp1251.h"
#include "platform/Errors.h"

#include <QProcess>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using namespace kel::story;

TEST(DeathScene, WarnedWhereNothingLeadsOnOnlyWhereASaveCanBeMade)
{
    kel::test::ScratchDir dir;
    // Scene 1 gives item 1, so scene 4 can use it to reach 34, and each scene can be entered: 1
    // leads to 2, 3 and 6, and 6 to 4. The game stays sound, and the missing ways on are left to
    // cause warnings.
    const std::string game = builtStory(dir, scene(1, "gives: 1\naction: Налево -> 2\naction: Направо -> 3\naction: Прямо -> 6\n")
                                                 + scene(2, "")                                    // a death: nothing at all
                                                 + scene(3, "action: Стоять на месте -> 3\n")      // only back into itself
                                                 + scene(4, "accepts: 1 -> 34\n")                  // an item leads on
                                                 + scene(6, "action: Очнуться дома -> 1\naction: К двери -> 4\n")
                                                 + scene(kFinalScene, ""));
    // Scene 34 has no way on either, but it is the ending and so is not listed.
    EXPECT_EQ(deathScenes(loadGame(game)), (std::vector<int>{2, 3}));

    const QStringList warnings = storyWarnings(game);
    ASSERT_EQ(warnings.size(), 2) << warnings.join(u'\n').toStdString();
    EXPECT_TRUE(warnings[0].startsWith(QStringLiteral("Scripts/2-1.scrp: no action leads out of scene 2")))
        << warnings[0].toStdString();
    EXPECT_TRUE(warnings[1].startsWith(QStringLiteral("Scripts/3-1.scrp: ")));
    EXPECT_TRUE(warnings[0].contains(QStringLiteral("a save here can never be played on")));
    // A warning: the verdict stands.
    EXPECT_TRUE(checkGame(game).isEmpty()) << checkGame(game).join(u'\n').toStdString();
}

// A character the game's Windows-1251 texts have no byte for would become "?"
// in the game: the source is refused at its line, naming the character.
TEST(StorySource, ACharacterWindows1251LacksIsRefusedAtItsLine)
{
    struct Case {
        const char* where;
        std::string keys, body;
        const char* expected;
    };
    const Case cases[] = {
        {"title", "title: Якорь ⚓\n", "Текст.\n", "story.txt:2: \"⚓\" (U+2693)"},
        {"caption", "title: Т\naction: Бросить ⚓ -> 34\n", "Текст.\n", "story.txt:3: \"⚓\" (U+2693)"},
        {"second body line", "title: Т\n", "Первая строка,\nвторая ⚓.\n", "story.txt:6: \"⚓\" (U+2693)"},
        {"outside the first plane", "title: Т\n", "Улыбка 😀.\n", "story.txt:5: \"😀\" (U+1F600)"},
    };
    // A story is refused without its scene 34, so each text ends with one and the character stays
    // its one mistake.
    const std::string end = "=== 34\ntitle: E\npicture: p\nform: text\n\nEnd.\n";
    for (const Case& c : cases) {
        const std::string text = "=== 1\n" + c.keys + "picture: p\n\n" + c.body + end;
        try {
            parseSource(QString::fromStdString(text));
            ADD_FAILURE() << c.where << ": accepted";
        } catch (const kel::Error& e) {
            EXPECT_TRUE(e.message().startsWith(QString::fromUtf8(c.expected)))
                << c.where << ": " << e.message().toStdString() << "\n  expected: " << c.expected;
        }
    }
    // What Windows-1251 holds passes, the question mark itself too.
    EXPECT_NO_THROW(parseSource(QString::fromStdString("=== 1\ntitle: Что? «Ёлка» — №1…\npicture: p\n\nЁж? €.\n" + end)));
}

TEST(Plural, CountsTakeTheNounsFormInEnglishAndRussian)
{
    struct Case {
        long long n;
        const char* en;
        const char* ru;
    };
    // In Russian the last digit picks the form: 1 the first, 2 to 4 the second, the others the
    // third, except that last two digits of 11 to 14 take the third. So 1022 goes by 22 and gets
    // the second form, while 112 goes by 12 and gets the third. English has its singular for 1
    // alone.
    const Case cases[] = {
        {0, "0 warnings", "0 предупреждений"},     {1, "1 warning", "1 предупреждение"},
        {2, "2 warnings", "2 предупреждения"},     {4, "4 warnings", "4 предупреждения"},
        {5, "5 warnings", "5 предупреждений"},     {11, "11 warnings", "11 предупреждений"},
        {12, "12 warnings", "12 предупреждений"},  {14, "14 warnings", "14 предупреждений"},
        {21, "21 warnings", "21 предупреждение"},  {22, "22 warnings", "22 предупреждения"},
        {101, "101 warnings", "101 предупреждение"}, {111, "111 warnings", "111 предупреждений"},
        {112, "112 warnings", "112 предупреждений"}, {1022, "1022 warnings", "1022 предупреждения"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(countOf(c.n, QStringLiteral("warning"), QStringLiteral("warnings")), QString::fromUtf8(c.en));
        EXPECT_EQ(countOfRu(c.n, QStringLiteral("предупреждение"), QStringLiteral("предупреждения"),
                            QStringLiteral("предупреждений")),
                  QString::fromUtf8(c.ru));
    }
}


TEST(StoryCheckCount, TheWarningsAreCountedInTheRightForm)
{
    struct Case {
        std::string story;
        const char* count;
    };
    // Each story keeps an action from scene 1 to the ending, so the verdict holds and the exit
    // code is 0. Each scene without actions before the ending adds one warning: scene 2 in the
    // first story, 2 and 3 in the second.
    const Case cases[] = {
        {scene(1, "action: Вниз -> 2\naction: Вперёд -> 34\n") + scene(2, "") + scene(kFinalScene, ""), "(1 warning)\n"},
        {scene(1, "action: Вниз -> 2\naction: Вверх -> 3\naction: Вперёд -> 34\n") + scene(2, "") + scene(3, "")
             + scene(kFinalScene, ""),
         "(2 warnings)\n"},
    };
    for (const Case& c : cases) {
        kel::test::ScratchDir dir;
        const std::string game = builtStory(dir, c.story);
        const ToolRun r = runTool({QStringLiteral("check"), QString::fromStdString(game)});
        EXPECT_EQ(r.code, 0) << r.out << r.err;
        EXPECT_NE(r.out.find(game + ": the game is sound " + c.count), std::string::npos) << r.out;
    }
}

// The note on the five items belongs to a story that has five.
TEST(StoryPath, NoNoteOfFiveItemsInAStoryWithOne)
{
    kel::test::ScratchDir dir;
    const std::string game = dir.path() + "/game";
    newStory(dir.path() + "/story");
    buildGame(dir.path() + "/story", game);
    const ToolRun r = runTool({QStringLiteral("path"), QString::fromStdString(game)});
    EXPECT_EQ(r.code, 0) << r.err;
    // Notes are looked for in the error stream, and the way itself in the standard output.
    EXPECT_EQ(r.err.find("five items"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("no way"), std::string::npos) << r.err;
    EXPECT_NE(r.out.find("-> 34  [item 3]"), std::string::npos) << r.out;   // the way uses the story's one item
}

// A hand-written descriptor's key with a space or tab beside it is another key
// to the game; the check names the line, the key as written and the key meant.
TEST(StrayKeySpace, TheLineIsToldWithTheKeyAsWrittenAndTheKeyItLooksLike)
{
    struct Case {
        const char* line;      // in place of line 2 of Scripts/4-1.scrp, "act2=Назад"
        const char* warning;   // "" for none of this kind
    };
    const Case cases[] = {
        {"act2 =Назад", "Scripts/4-1.scrp: line 2: the key \"act2 \" looks like act2, but"},
        {" act2=Назад", "Scripts/4-1.scrp: line 2: the key \" act2\" looks like act2, but"},
        {"ACT2\t=Назад", "Scripts/4-1.scrp: line 2: the key \"ACT2\\t\" looks like act2, but"},
        {"2 =1", "Scripts/4-1.scrp: line 2: the key \"2 \" looks like 2, but"},
        {"usit =1", "Scripts/4-1.scrp: line 2: the key \"usit \" looks like usit, but"},
        {"transp_pc =1", "Scripts/4-1.scrp: line 2: the key \"transp_pc \" looks like transp_pc, but"},
        {"Act2=Назад", ""},         // letter case is the same key to the game
        {"act 2=Назад", ""},        // a space inside: no key of the descriptor's
        {"act5 =Назад", ""},        // no key of the descriptor's either
        {"act2 Назад", ""},         // no "=": no key at all
    };
    for (const Case& c : cases) {
        kel::test::ScratchDir dir;
        const std::string game = builtStory(dir, scene(1, "action: Вниз -> 4\naction: Вперёд -> 34\n")
                                                     + scene(4, "action: Назад -> 1\n") + scene(kFinalScene, ""));
        const std::string file = game + "/Scripts/4-1.scrp";
        const std::string written = kel::test::readFile(file);
        ASSERT_EQ(written.rfind("act1=4\r\nact2=", 0), 0u) << written;
        const size_t second = written.find("\r\n") + 2;
        kel::test::writeFile(file, written.substr(0, second) + kel::toCp1251(QString::fromUtf8(c.line))
                                       + written.substr(written.find("\r\n", second)));
        QStringList told;
        for (const QString& w : storyWarnings(game))
            if (w.contains(QStringLiteral(" looks like ")))
                told << w;
        if (!*c.warning) {
            EXPECT_TRUE(told.isEmpty()) << c.line << ": " << told.join(u'\n').toStdString();
            continue;
        }
        ASSERT_EQ(told.size(), 1) << c.line << ": " << told.join(u'\n').toStdString();
        EXPECT_TRUE(told[0].startsWith(QString::fromUtf8(c.warning))) << told[0].toStdString();
    }

    // As the check prints it, beside what the stray space leads to.
    kel::test::ScratchDir dir;
    const std::string game = builtStory(dir, scene(1, "action: Вниз -> 4\naction: Вперёд -> 34\n")
                                                 + scene(4, "action: Назад -> 1\n") + scene(kFinalScene, ""));
    kel::test::writeFile(game + "/Scripts/4-1.scrp", kel::toCp1251(QStringLiteral("act1=4\r\nact2 =Назад\r\n2=1\r\n")));
    const ToolRun r = runTool({QStringLiteral("check"), QString::fromStdString(game)});
    EXPECT_NE(r.out.find("warning: Scripts/4-1.scrp: line 2: the key \"act2 \" looks like act2, but to the game a space "
                         "or tab beside a key makes another key, so this line gives no act2\n"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("no action leads out of scene 4"), std::string::npos) << r.out;
}
