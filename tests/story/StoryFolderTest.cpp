// check, map and path on a story folder: what they find is told by story.txt's
// lines and the author's action numbers, and the folder is left as it was.
#include "SmallStory.h"

#include "TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace fs = std::filesystem;
using namespace kel::story;

namespace {

// The 1-based line of `text` that first holds `needle`.
int lineOf(const std::string& text, const std::string& needle)
{
    const size_t at = text.find(needle);
    return at == std::string::npos ? 0 : 1 + int(std::count(text.begin(), text.begin() + long(at), '\n'));
}

// Every file of the folder with its size and time, to see that nothing was written.
std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> filesOf(const std::string& dir)
{
    std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> out;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        out[e.path().string()] = {e.is_regular_file() ? e.file_size() : 0, e.last_write_time()};
    return out;
}

} // namespace

TEST(StoryFolderCheck, FindingsAreToldByTheSourcesLinesAndTheAuthorsActionNumbers)
{
    const std::string text =
        "=== game\nplace: деревня Большие Верхние Березники Заречного сельского поселения\n\n"
        + scene(1, "sound: bell\naction: Вперёд -> 34\naction: Вниз по долгой-долгой лестнице в самый тёмный подвал -> 2\n")
        + scene(2, "") + scene(5, "action: Назад -> 1\n") + scene(kFinalScene, "");
    kel::test::ScratchDir dir;
    const std::string story = storyFolder(dir, text);
    // A picture of the wrong size on scene 5.
    ASSERT_TRUE(QImage(400, 300, QImage::Format_RGB32).save(QString::fromStdString(story + "/media/pictures/05.jpg")));
    // Text where the scene's sound and the intro music belong.
    kel::test::writeFile(story + "/media/sounds/bell.mp3", std::string(4000, 'x'));
    kel::test::writeFile(story + "/media/music/intro.mp3", std::string(4000, 'x'));
    const auto before = filesOf(story);

    const ToolRun r = runTool({QStringLiteral("check"), QString::fromStdString(story)});
    EXPECT_EQ(r.code, 1) << r.out << r.err;   // scene 5 cannot be reached
    const std::string src = story + "/story.txt:";
    struct Case {
        const char* what;
        int line;
        std::string says;
    };
    const Case cases[] = {
        {"the long caption, at its action line as the second action",
         lineOf(text, "action: Вниз"), "warning: " + src + "%1: scene 1: action 2 \"Вниз"},
        {"the unreachable scene, at its header", lineOf(text, "=== 5"), src + "%1: scene 5 cannot be reached"},
        {"the death, at its header", lineOf(text, "=== 2"), "warning: " + src + "%1: no action leads out of scene 2"},
        {"the picture, at its key, by its file", lineOf(text, "=== 5") + 2,
         "warning: " + src + "%1: media/pictures/05.jpg: the picture is 400 x 300"},
        {"the sound, at its key, by its file", lineOf(text, "sound: bell"),
         src + "%1: media/sounds/bell.mp3: not an MP3 sound"},
        {"the credits line too wide, at its key", lineOf(text, "place: "),
         "warning: " + src + "%1: Place \"деревня"},
        {"the music, by its file", 0, story + "/story.txt: media/music/intro.mp3: not an MP3 sound"},
    };
    for (const Case& c : cases) {
        const std::string says = c.line ? QString::fromStdString(c.says).arg(c.line).toStdString() : c.says;
        EXPECT_NE(kel::test::slashes(r.out).find(kel::test::slashes(says)), std::string::npos)
            << c.what << ": " << says << "\n" << r.out;
    }
    EXPECT_EQ(r.out.find("Scripts/"), std::string::npos) << r.out;
    EXPECT_EQ(filesOf(story), before) << "the story folder was written";

    // map and path work from the story too.
    const ToolRun path = runTool({QStringLiteral("path"), QString::fromStdString(story)});
    EXPECT_EQ(path.code, 0) << path.err;
    EXPECT_EQ(path.out, "1 -> 34  Вперёд\n");
    const std::string dot = dir.path() + "/map.dot";
    const ToolRun map = runTool({QStringLiteral("map"), QString::fromStdString(story), QString::fromStdString(dot)});
    EXPECT_EQ(map.code, 0) << map.err;
    const std::string drawn = kel::test::readFile(dot);
    EXPECT_NE(drawn.find("s1 -> s2 [label=\"Вниз"), std::string::npos) << drawn;
    EXPECT_NE(drawn.find("s5 [label=\"5. Сцена 5\""), std::string::npos) << drawn;
    EXPECT_EQ(filesOf(story), before) << "the story folder was written";
}

TEST(StoryFolderCheck, AStoryThatDoesNotBuildIsFoundAtTheActionsLine)
{
    const std::string text = scene(1, "action: Вперёд -> 34\naction: Вбок -> 7\n") + scene(kFinalScene, "");
    kel::test::ScratchDir dir;
    const std::string story = storyFolder(dir, scene(1, "action: Вперёд -> 34\n") + scene(kFinalScene, ""));
    kel::test::writeFile(story + "/story.txt", text);
    const ToolRun r = runTool({QStringLiteral("check"), QString::fromStdString(story)});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(kel::test::slashes(r.out).find(kel::test::slashes(
                  story + "/story.txt:" + std::to_string(lineOf(text, "Вбок"))
                  + ": scene 1: action 2 \"Вбок\" leads to scene 7, which is not written")),
              std::string::npos)
        << r.out << r.err;
}

TEST(StoryFolderCheck, NeitherAStoryNorAGameFolderIsRefused)
{
    kel::test::ScratchDir dir;
    dir.write("empty/.keep", "");
    dir.write("file.txt", "x");
    struct Case {
        std::string folder, says;
    };
    const Case cases[] = {
        {dir.path() + "/empty", "neither a story folder (no story.txt in it) nor a game folder"},
        {dir.path() + "/file.txt", "not a folder"},
        {dir.path() + "/none", "no such folder"},
    };
    for (const Case& c : cases)
        for (const char* command : {"check", "path", "map"}) {
            QStringList args{QString::fromLatin1(command), QString::fromStdString(c.folder)};
            if (std::string(command) == "map")
                args << QString::fromStdString(dir.path() + "/out.dot");
            const ToolRun r = runTool(args);
            EXPECT_NE(r.code, 0) << command << " " << c.folder;
            EXPECT_NE(r.err.find(c.folder + ": " + c.says), std::string::npos) << command << ": " << r.err;
        }
    EXPECT_FALSE(dir.exists("out.dot"));
}

namespace {

// Folders named in Cyrillic letters, given on the command line: the story is
// made, built, checked and mapped there, and every folder and file has the name
// it was given (Windows reads a path given as UTF-8 bytes one byte to a letter
// unless the tool takes its UTF-16 form).
TEST(StoryFolderCheck, FoldersNamedInCyrillicAreTheFoldersUsed)
{
    kel::test::ScratchDir dir;
    const QString root = QString::fromStdString(dir.path());
    const QString story = root + QStringLiteral("/Истории/Сказка");
    const QString game = root + QStringLiteral("/Сборка");
    const QString map = root + QStringLiteral("/Карта.dot");
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/Истории")));
    for (const QStringList& args : {QStringList{QStringLiteral("new"), story},
                                    QStringList{QStringLiteral("build"), story, game},
                                    QStringList{QStringLiteral("check"), game},
                                    QStringList{QStringLiteral("map"), story, map}}) {
        const ToolRun r = runTool(args);
        EXPECT_EQ(r.code, 0) << args.join(u' ').toStdString() << "\n" << r.out << r.err;
    }
    EXPECT_TRUE(QFileInfo(story + QStringLiteral("/story.txt")).isFile());
    EXPECT_TRUE(QFileInfo(game + QStringLiteral("/Scripts/1-1.scrp")).isFile());
    EXPECT_TRUE(QFileInfo(map).isFile());
    // Nothing else was made beside them, under a garbled name (the map's
    // picture comes where Graphviz is installed).
    QStringList made = QDir(root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    made.removeOne(QStringLiteral("Карта.svg"));
    EXPECT_EQ(made, (QStringList{QStringLiteral("Истории"), QStringLiteral("Карта.dot"), QStringLiteral("Сборка")}));
}

} // namespace
