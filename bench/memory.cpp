// Peak resident memory over a whole playthrough of the demo game, in one process:
// the splash with the menu music, the menu, a new game, every scene of the
// shortest winning way (scene sounds on; actions and item uses as a player makes
// them, each scene painted), the final scene's animation and a few seconds of
// the credits. Offscreen platform; SDL's dummy output unless SDL_AUDIODRIVER
// says otherwise. Reads VmHWM from /proc/self/status. Target: under 80 MB.
// The way is asked of the story tool ("kelstory path") on a copy of the staged game.
#include "BenchSupport.h"
#include "GameView.h"
#include "app/Start.h"
#include "shell/SplashWindow.h"
#include "audio/Player.h"
#include "game/GameFiles.h"
#include "game/Session.h"
#include "platform/App.h"
#include "platform/Errors.h"
#include "scene/InventoryWindow.h"
#include "present/Controls.h"
#include "scene/SceneWindow.h"
#include "shell/MenuWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

// The game the run plays: its owner, windows and session.
namespace {
std::unique_ptr<kel::Game> g_game;
kel::Game::TestView owner() { return kel::Game::TestView(*g_game); }
kel::Session& session() { return owner().session(); }
bool g_ended = false;   // the game's exit routine ran
} // namespace

namespace {

long statusKb(const char* field) { return kel::bench::statusKb("self", field); }

fs::path g_dir;   // the private copy of the game folder

double mb(long kb) { return double(kb) / 1024.0; }

// Runs the event loop for the given time, or until the condition holds.
bool pump(int ms, const std::function<bool()>& until = {})
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        if (until && until())
            return true;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ::usleep(2000);
    }
    return until && until();
}

struct Step {
    int from = 0, to = 0, item = 0;
};

std::vector<Step> winningWay(const QString& gameDir)
{
    QProcess p;
    p.start(QStringLiteral(KEL_BINARY_DIR "/src/story/kelstory"), {QStringLiteral("path"), gameDir});
    p.waitForFinished(60000);
    std::vector<Step> way;
    static const QRegularExpression re(QStringLiteral("^(\\d+) -> (\\d+)\\s+(?:\\[item (\\d)\\])?"));
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n')) {
        const auto m = re.match(line);
        if (m.hasMatch())
            way.push_back({m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()});
    }
    return way;
}

void report(const char* when)
{
    std::printf("%-34s VmRSS %6.1f MB, VmHWM %6.1f MB\n", when, mb(statusKb("VmRSS")), mb(statusKb("VmHWM")));
    std::fflush(stdout);
}

[[noreturn]] void finish(int errors)
{
    report("end of the playthrough:");
    const double peak = mb(statusKb("VmHWM"));
    std::printf("peak resident memory over the playthrough = %.1f MB (target: under 60, aim 50)\n", peak);
    if (errors)
        std::printf("%d error boxes were shown: the playthrough did not go as planned\n", errors);
    std::fflush(stdout);
    // The windows and the player stay as they are: the process ends here, as the
    // game's own exit does.
    std::error_code ec;
    fs::current_path(fs::temp_directory_path(), ec);
    fs::remove_all(g_dir, ec);
    ::_exit(errors ? 1 : 0);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");

    const fs::path game = fs::path(KEL_BINARY_DIR) / "game";
    if (!fs::exists(game / "Kelvarra")) {
        std::fprintf(stderr, "no staged game in %s: build the stage_game target first\n", game.c_str());
        return 1;
    }
    const fs::path dir = fs::temp_directory_path() / ("kel-memory-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::copy(game, dir, fs::copy_options::recursive);
    fs::current_path(dir);
    g_dir = dir;
    std::ofstream("Config.ini", std::ios::binary) << "Sound=1\r\nShowLnk=1\r\n";

    // As the program's main: one heap, the synthesizer loads beside the start-up.
    kel::beginProcess();
    QApplication app(argc, argv);
    kel::initApplication();
    static int errors = 0;
    kel::setErrorBoxHook([](const QString& text) {
        ++errors;
        std::fprintf(stderr, "error box: %s\n", text.toUtf8().constData());
    });

    const std::vector<Step> way = winningWay(QString::fromStdString(dir.string()));
    if (way.empty() || way.back().to != 34) {
        std::fprintf(stderr, "kelstory found no winning way in %s\n", dir.c_str());
        finish(1);
    }
    report("before the windows:");

    // The splash plays the menu music and hands over to the menu after 2.2 s.
    g_game = std::make_unique<kel::Game>(QStringList());
    owner().onEnd([] {
        g_ended = true;
        std::fprintf(stderr, "the exit routine ended the program\n");
    });
    g_game->showSplash();
    if (!pump(5000, [] { return owner().menuMade() && owner().menu()->isVisible(); })) {
        std::fprintf(stderr, "the menu did not appear\n");
        finish(errors + 1);
    }
    report("menu shown:");

    // A new game, then the winning way, one player's move at a time.
    session().setScene(1);
    owner().startScene();
    for (const Step& s : way) {
        pump(250);
        if (g_ended || session().sceneNumber() != s.from) {
            std::fprintf(stderr, "lost the way at scene %d (expected %d)\n", session().sceneNumber(), s.from);
            finish(errors + 1);
        }
        if (s.item) {
            emit owner().inventory()->itemChosen(s.item);
        } else {
            session().setScene(s.to);
            owner().changeScene();
        }
    }
    report("final scene shown:");

    // The final scene's animation, then its button and the credits.
    // The closing label, found by its control name as a screen reader finds it.
    auto* closing = owner().sceneWindow()->findChild<kel::KLabel*>(QStringLiteral("closing"));
    if (!pump(30000, [closing] { return closing->isVisible(); })) {
        std::fprintf(stderr, "the final scene's button did not appear\n");
        finish(errors + 1);
    }
    report("final scene animated:");
    QTimer::singleShot(5000, [] { finish(errors); });
    QTimer::singleShot(0, [closing] { emit closing->clicked(); });
    pump(60000, [] { return g_ended; });
    finish(errors);
}
