#pragma once
// Small stories of a test's own: a story folder with the skeleton's media (its
// first picture stands in for every scene's), the game folder built from it,
// and the tool run on them.
#include "New.h"
#include "Story.h"

#include "TestSupport.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

// "story" in the scratch folder, holding `story` (UTF-8 story.txt text).
inline std::string storyFolder(const kel::test::ScratchDir& scratch, const std::string& story)
{
    namespace fs = std::filesystem;
    using namespace kel::story;
    const std::string content = scratch.path() + "/story";
    newStory(content);
    std::ofstream(content + "/story.txt", std::ios::binary | std::ios::trunc) << story;
    for (const SourceScene& s : parseSource(QString::fromStdString(story))) {
        const std::string pic = picturePath(QString::fromStdString(content), s.number).toStdString();
        if (!fs::exists(pic))
            fs::copy_file(picturePath(QString::fromStdString(content), 1).toStdString(), pic);
    }
    return content;
}

// The same built into "game" of the scratch folder.
inline std::string builtStory(const kel::test::ScratchDir& scratch, const std::string& story)
{
    const std::string content = storyFolder(scratch, story);
    const std::string game = scratch.path() + "/game";
    kel::story::buildGame(content, game);
    return game;
}

// A scene with a title, a picture and one line of text; `keys` come after the form.
inline std::string scene(int n, const std::string& keys)
{
    return "=== " + std::to_string(n) + "\ntitle: Сцена " + std::to_string(n) + "\npicture: p\nform: text\n" + keys
           + "\nТекст.\n";
}

struct ToolRun {
    int code;
    std::string out, err;
};

inline ToolRun runTool(const QStringList& args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(KEL_STORY_TOOL), args);
    if (!p.waitForFinished(60000))
        return {-1, {}, "did not finish"};
    return {p.exitCode(), kel::test::programText(p.readAllStandardOutput()),
            kel::test::programText(p.readAllStandardError())};
}

// A second of silence as 16-bit mono PCM.
inline std::string wavBytes()
{
    const std::uint32_t rate = 22050, data = rate * 2;
    std::string h = "RIFF";
    auto put = [&](std::uint32_t v, int n) {
        for (int i = 0; i < n; ++i)
            h += char((v >> (8 * i)) & 0xFF);
    };
    put(36 + data, 4);
    h += "WAVEfmt ";
    put(16, 4), put(1, 2), put(1, 2), put(rate, 4), put(rate * 2, 4), put(2, 2), put(16, 2);
    h += "data";
    put(data, 4);
    return h + std::string(data, '\0');
}
