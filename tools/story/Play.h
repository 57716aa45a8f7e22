#pragma once
// Trying a game from any scene: the program started on a folder of its own that
// links the game's files, with a save slot naming the scene and the items held,
// so that "Загрузить игру" opens that scene. The game folder is not touched.
#include <QStringList>
#include <filesystem>
#include <string>
#include <vector>

namespace kel::story {

struct PlayRequest {
    std::string game;          // the game folder
    int from = 1;              // 1: a new game
    std::vector<int> items;    // 1..5
};

// Reads "GAME --from N [--items 1,3]". Fails with kel::Error in plain words.
PlayRequest parsePlayArguments(const QStringList& args);

// The save slot that resumes scene `from` with `items` held, as the program
// writes it; "sg20=1" (no saved game) for scene 1.
std::string playSlot(int from, const std::vector<int>& items);

// Refuses a scene without a descriptor in the game folder, an item outside 1..5
// and items for scene 1 (a new game starts empty-handed).
void checkPlayRequest(const PlayRequest& r);

// The program file beside the story tool: KEL_PROGRAM when set, else the build's
// (../../Kelvarra from tools/story) or the install's (../lib/kelvarra/Kelvarra
// from bin). Empty when none is there.
std::filesystem::path programBesideTool(const std::filesystem::path& toolDir);

// Processes whose working directory is `dir` or inside it (from /proc).
std::vector<long> processesIn(const std::filesystem::path& dir);

// Makes the play folder under the temporary folder, runs the program there,
// waits until no process works in the folder any more (the program restarts
// itself in it), removes it and returns the first program's exit code.
int play(const PlayRequest& r, const std::filesystem::path& program);

} // namespace kel::story
