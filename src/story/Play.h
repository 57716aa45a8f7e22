#pragma once
// Trying a game from any scene: the program started on a folder of its own that
// links the game's files, with a save slot naming the scene and the items held,
// so that "Загрузить игру" opens that scene. The game folder is not touched.
#include <QStringList>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace kel::story {

struct PlayRequest {
    std::string game;          // the game folder; with `watch`, the story folder
    int from = 1;              // 1: a new game
    std::vector<int> items;    // 1..5
    bool watch = false;        // build the story, and again on each change
};

// Reads "GAME --from N [--items 1,3]" or "STORY --watch [--from N] [--items
// 1,3]". Fails with kel::Error in plain words.
PlayRequest parsePlayArguments(const QStringList& args);

// The save slot that resumes scene `from` with `items` held, as the program
// writes it; "sg20=1" (no saved game) for scene 1.
std::string playSlot(int from, const std::vector<int>& items);

// Refuses a scene without a descriptor in the game folder, an item outside 1..5
// and items for scene 1 (a new game starts empty-handed).
void checkPlayRequest(const PlayRequest& r);

// The program file beside the story tool: KEL_PROGRAM when set, else the build's
// (../../Kelvarra from src/story) or the install's (../lib/kelvarra/Kelvarra
// from bin). Empty when none is there.
std::filesystem::path programBesideTool(const std::filesystem::path& toolDir);

// Processes whose working directory is `dir` or inside it (from /proc; on
// Windows, which tells no process's working folder, those whose program file
// lies there).
std::vector<long> processesIn(const std::filesystem::path& dir);

// A story folder watched for changes and built into a game folder each time it
// changes. The game folder always holds a whole build: a build that fails
// leaves the last good one, and a good one replaces the changed files one by
// one, each in one step, so a game playing in it never finds a file missing.
class StoryWatch {
public:
    StoryWatch(std::filesystem::path story, std::filesystem::path game);

    // Builds now. Returns "" or the build's error (file and line).
    QString rebuild();
    // Whether story.txt or any other file of the story folder (or a file the
    // game block names outside it) was added, removed or changed since the last
    // build.
    bool changed() const;
    enum class Outcome { Unchanged, Built, Failed };
    // Rebuilds when the story changed; the error goes to `error`.
    Outcome poll(QString* error = nullptr);

private:
    using Stamp = std::map<std::string, std::pair<long long, unsigned long long>>;
    Stamp look() const;

    std::filesystem::path m_story, m_game;
    std::vector<std::filesystem::path> m_named;   // files the game block names
    Stamp m_seen;
};

// Makes the play folder under the temporary folder, runs the program there,
// waits until no process works in the folder any more (the program restarts
// itself in it), removes it and returns the first program's exit code. With
// `watch` the story is built into a game folder beside the play folder first,
// and rebuilt whenever it changes while the game runs; a build that fails is
// told on standard error and the last good build stays.
int play(const PlayRequest& r, const std::filesystem::path& program);

} // namespace kel::story
