/*
 * Gives tests one running game, a temporary working folder and a record of what the program would
 * have shown or ended. The game, the box list and the end counter live for the whole process, so
 * what one test leaves there the next one sees until it is reset. The hook for error boxes appends
 * to the list, and each game made here reports its end to the counter. The global accessors at the
 * bottom reach the game through its test view, so makeGame() has to run before them.
 */
#include "TestSupport.h"

#include "GameView.h"
#include "game/Session.h"
#include "platform/Cp1251.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "present/Keys.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <stdexcept>
#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace fs = std::filesystem;

namespace kel::test {

namespace {
// Null before makeGame() and after endGame(); game() dereferences it without a check.
std::unique_ptr<kel::Game> g_game;
} // namespace

void makeGame(const QStringList& args, bool allWindows)
{
    // Each game starts as a run does: no key used yet.
    kel::KeyMode::instance().reset();
    // The new game is built before the assignment destroys one still held here, so without an
    // endGame() in between two games exist for a moment.
    g_game = std::make_unique<kel::Game>(args);
    kel::Game::TestView view(*g_game);
    view.onEnd([] { ++processEnds(); });
    if (allWindows)
        view.makeAllWindows();
}

void endGame() { g_game.reset(); }


QStringList& errorBoxes()
{
    // Built on the first call, so the list is ready whenever the hook or a test first asks for it.
    static QStringList boxes;
    return boxes;
}

int& processEnds()
{
    static int ends = 0;
    return ends;
}

void installRecorders()
{
    setErrorBoxHook([](const QString& text) { errorBoxes().append(text); });
}

// Clears only the records: the hook stays installed and a running game is left alone.
void resetRecorders()
{
    errorBoxes().clear();
    processEnds() = 0;
}

ScratchDir::ScratchDir()
{
    // Taken before the move below, since the destructor needs it to go back.
    m_oldCwd = fs::current_path().string();
    // A new folder of a name nobody has: create_directory() makes it only if
    // nothing of that name is there.
    static std::mt19937 rng{std::random_device{}()};
    const fs::path tmp = fs::temp_directory_path();
    // Ends once a folder was made. A taken name and a failed creation both return false and lead
    // to another name; after attempts 0 to 99 it throws instead of looping for ever.
    for (int attempt = 0; m_path.empty(); ++attempt) {
        if (attempt == 100)
            throw std::runtime_error("no scratch folder could be made in " + tmp.string());
        char name[32];
        std::snprintf(name, sizeof name, "kel-test-%08x", unsigned(rng()));
        std::error_code ec;
        if (fs::create_directory(tmp / name, ec))
            m_path = (tmp / name).string();
    }
    fs::current_path(m_path);
}

ScratchDir::~ScratchDir()
{
    // The error_code overloads keep a failed cleanup from throwing out of the destructor. The
    // working directory is left first because Windows refuses to remove a folder that is in use as
    // one.
    std::error_code ec;
    fs::current_path(m_oldCwd, ec);
    fs::remove_all(m_path, ec);
}

void writeFile(const std::filesystem::path& p, std::string_view bytes)
{
    // A bare name such as "empty.dat" has no parent, and then there is no folder to make.
    if (p.has_parent_path())
        fs::create_directories(p.parent_path());
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), std::streamsize(bytes.size()));
}

std::string readFile(const std::filesystem::path& p)
{
    // Binary mode keeps "\r\n" as two bytes on Windows. A missing file and an empty one both give
    // "", so a test that must tell them apart asks exists() as well.
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// The const char* forms are needed beside the string ones: a literal converts equally well to a
// path and to a string, so the call would be ambiguous.
void writeFile(const std::string& p, std::string_view bytes) { writeFile(files::fsPath(p), bytes); }
void writeFile(const char* p, std::string_view bytes) { writeFile(files::fsPath(p), bytes); }
std::string readFile(const std::string& p) { return readFile(files::fsPath(p)); }
std::string readFile(const char* p) { return readFile(files::fsPath(p)); }

std::string slashes(std::string text)
{
#ifdef _WIN32
    std::replace(text.begin(), text.end(), '\\', '/');
#endif
    return text;
}

void ScratchDir::write(const std::string& rel, std::string_view bytes) const
{
    writeFile(files::fsPath(m_path) / files::fsPath(rel), bytes);
}

std::string ScratchDir::read(const std::string& rel) const
{
    return readFile(files::fsPath(m_path) / files::fsPath(rel));
}

bool ScratchDir::exists(const std::string& rel) const { return fs::exists(files::fsPath(m_path) / files::fsPath(rel)); }

std::string fixture(const std::string& rel)
{
    // Unlike readFile(), a file that cannot be opened throws here, so a test never goes on with
    // empty data.
    std::ifstream f(fs::path(KEL_FIXTURES_DIR) / rel, std::ios::binary);
    if (!f)
        throw std::runtime_error("missing fixture " + rel);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

UnreadableFile::UnreadableFile(const std::string& path)
{
    std::error_code ec;
    // Both mkfifo and CREATE_NEW fail when something already has the name, so an old file goes
    // first.
    fs::remove(path, ec);
#ifndef _WIN32
    m_made = ::mkfifo(path.c_str(), 0600) == 0;
#else
    // The share mode 0 makes other opens fail until the destructor closes the handle. Declare the
    // guard after the ScratchDir, so that it is destroyed first and the folder can be removed.
    const HANDLE h = ::CreateFileW(fs::path(path).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                   FILE_ATTRIBUTE_NORMAL, nullptr);
    m_made = h != INVALID_HANDLE_VALUE;
    m_handle = m_made ? h : nullptr;
#endif
}

UnreadableFile::~UnreadableFile()
{
#ifdef _WIN32
    if (m_handle)
        ::CloseHandle(static_cast<HANDLE>(m_handle));
#endif
}

std::string programText(const QByteArray& written)
{
    QByteArray text = written;
    // Only the pair is replaced; a lone "\r" stays in the text.
    text.replace("\r\n", "\n");
    return text.toStdString();
}

bool midiOutputPresent()
{
#ifdef _WIN32
    using NumDevs = UINT(WINAPI*)();
    const HMODULE winmm = ::LoadLibraryW(L"winmm.dll");
    const auto count = winmm ? reinterpret_cast<NumDevs>(reinterpret_cast<void*>(::GetProcAddress(winmm, "midiOutGetNumDevs")))
                             : nullptr;
    // A library or function that was not found counts as no output, the same as a device count of
    // 0.
    return count && count() > 0;
#else
    return true;
#endif
}

QStringList noMidiOutputBoxes()
{
    if (midiOutputPresent())
        return {};
    return {QStringLiteral("No MIDI output device found for MIDI playback.")};
}

QStringList apartFromNoMidiOutput(QStringList boxes)
{
    // Where a MIDI output is present this list is empty and the boxes come back unchanged.
    for (const QString& box : noMidiOutputBoxes())
        boxes.removeAll(box);
    return boxes;
}

std::string cp1251(const char* utf8) { return toCp1251(QString::fromUtf8(utf8)); }

} // namespace kel::test

kel::Game& game() { return *kel::test::g_game; }
kel::Game::TestView gameView() { return kel::Game::TestView(game()); }
kel::Session& session() { return gameView().session(); }
kel::Player& gamePlayer() { return gameView().player(); }
kel::MinimiseWatch& minimiseWatch() { return gameView().minimiseWatch(); }
kel::SplashWindow* splashWindow() { return gameView().splash(); }
kel::MenuWindow* menuWindow() { return gameView().menu(); }
kel::MessageWindow* messageWindow() { return gameView().messageBox(); }
SceneWindow* sceneWindow() { return gameView().sceneWindow(); }
InventoryWindow* inventoryWindow() { return gameView().inventory(); }
HelpWindow* helpWindow() { return gameView().help(); }
