#pragma once
// Test support: recorded error boxes and process ends, scratch game folders.
#include <QString>
#include <QStringList>
#include "GameView.h"
#include <filesystem>
#include <string>
#include <string_view>

namespace kel {
class Game;
class Session;
} // namespace kel

namespace kel::test {

// Every standard error box shown since the last reset, in order.
QStringList& errorBoxes();
// How many times the game ended since the last reset.
int& processEnds();
void installRecorders();
void resetRecorders();

// A file's bytes written whole (folders made as needed), and read whole ("" when
// it cannot be read).
void writeFile(const std::filesystem::path& p, std::string_view bytes);
std::string readFile(const std::filesystem::path& p);
// The same for a path given as text (UTF-8), taken as the program takes it.
void writeFile(const std::string& p, std::string_view bytes);
void writeFile(const char* p, std::string_view bytes);
std::string readFile(const std::string& p);
std::string readFile(const char* p);
// Text naming paths with every "\\" made "/" on Windows (as it is): for
// comparing what a program said of a path with the path a test built.
std::string slashes(std::string text);

// A fresh folder made the working directory for the test's life; the old
// working directory comes back afterwards.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::string& path() const { return m_path; }
    // Writes a file (folders made as needed), relative to the scratch folder.
    void write(const std::string& rel, std::string_view bytes) const;
    std::string read(const std::string& rel) const;
    bool exists(const std::string& rel) const;

private:
    std::string m_path;
    std::string m_oldCwd;
};

// The game a window test runs: the owner with its session, player and windows,
// made in the working directory (the scratch folder) and destroyed at the end.
// Its end is counted in processEnds() instead of ending the test. With
// `allWindows` every window is made at once; otherwise each group as the game
// makes it (when first needed or once the first window is painted).
void makeGame(const QStringList& args = {}, bool allWindows = true);
void endGame();

// A file at `path` (relative to the working directory) that is there but
// cannot be read, for the guard's life: a FIFO, which the program never opens
// (so nothing blocks); on Windows, which has none, a file the test holds open
// without sharing it.
class UnreadableFile {
public:
    explicit UnreadableFile(const std::string& path);
    ~UnreadableFile();
    UnreadableFile(const UnreadableFile&) = delete;
    UnreadableFile& operator=(const UnreadableFile&) = delete;
    bool made() const { return m_made; }

private:
    bool m_made = false;
    void* m_handle = nullptr;   // Windows: the file held open
};

// Whether MIDI plays on this PC. Windows plays it on the system's synthesizer,
// which takes a MIDI output (a PC or a Wine without one gets the failed open's
// box for every MIDI track); elsewhere the mixer synthesizes it: always.
bool midiOutputPresent();
// The box a MIDI track's open gives where there is no MIDI output, else empty.
QStringList noMidiOutputBoxes();
// The boxes less those: for a test about something else, where a PC without a
// MIDI output gets that box besides at every MIDI track (the tests of the
// player and of the menu see that box itself). The same boxes elsewhere.
QStringList apartFromNoMidiOutput(QStringList boxes);

// What a program wrote, as text: the line ends of Windows' text streams
// ("\r\n") read as "\n".
std::string programText(const QByteArray& written);

// A fixture file from tests/fixtures, read whole.
std::string fixture(const std::string& rel);
// Text in the program's Windows-1251 bytes, from UTF-8 source text.
std::string cp1251(const char* utf8);

} // namespace kel::test

// The running test's game owner, what tests see of it, its session, player
// and windows (a window's group is made when first asked for).
namespace kel {
class SplashWindow;
class MenuWindow;
class MessageWindow;
class Player;
class MinimiseWatch;
class SceneWindow;
class InventoryWindow;
class HelpWindow;
}
using kel::HelpWindow;
using kel::InventoryWindow;
using kel::SceneWindow;
kel::Game& game();
kel::Game::TestView gameView();
kel::Session& session();
kel::Player& gamePlayer();
kel::MinimiseWatch& minimiseWatch();
kel::SplashWindow* splashWindow();
kel::MenuWindow* menuWindow();
kel::MessageWindow* messageWindow();
SceneWindow* sceneWindow();
InventoryWindow* inventoryWindow();
HelpWindow* helpWindow();
