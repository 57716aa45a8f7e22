// A long run over the demo game in one process: thousands of scene changes with
// the sound on, walking the story's actions at random (seeded) and never into the
// ending or a damaged route. The resident memory settles after the warm-up, no
// staged file is left unlisted in Temp, and no error box appears.
#include "CoreViews.h"
#include "ShellViews.h"
#include "TestSupport.h"

#include "app/Game.h"
#include "shell/SplashWindow.h"
#include "game/GameFiles.h"
#include "game/Session.h"
#include "data/Convert.h"
#include "data/ValueList.h"
#include "platform/App.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "SceneWindowView.h"
#include "shell/MenuWindow.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QApplication>
#include <QProcess>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

using namespace kel::test;
namespace fs = std::filesystem;

namespace {

constexpr int kChanges = 10000;
constexpr int kWarmUp = 500;
constexpr long kAllowedGrowthKb = 2 * 1024;
constexpr int kFinalScene = 34;

long residentKb()
{
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

// The scenes an action of scene n leads to, as its descriptor names them.
std::vector<int> actionTargets(int n)
{
    kel::ValueList d;
    d.LoadFile("Scripts/" + std::to_string(n) + "-1.scrp");
    std::vector<int> out;
    for (int k = 2; k <= 4; ++k) {
        const std::string caption = d.ValueOf("act" + std::to_string(k));
        const std::string target = d.ValueOf(std::to_string(k));
        if (caption.empty() || target.empty())
            continue;
        out.push_back(kel::TextToInteger(target));
    }
    return out;
}

// A scene the walk may enter: its descriptor is there and carries its own number.
bool playable(int n)
{
    if (n <= 0 || n == kFinalScene)
        return false;
    const std::string path = "Scripts/" + std::to_string(n) + "-1.scrp";
    if (!kel::files::fileExists(path))
        return false;
    kel::ValueList d;
    d.LoadFile(path);
    return d.ValueOf("act1") == kel::IntegerToText(n);
}

TEST(Endurance, TenThousandSceneChangesWithSoundOn)
{
    // Sound goes through SDL's file output, thrown away.
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", "/dev/null");
    qputenv("SDL_DISKAUDIODELAY", "0");

    ScratchDir dir;
    const QString kelstory = QStringLiteral(KEL_BINARY_DIR "/src/story/kelstory");
    ASSERT_TRUE(QFile::exists(kelstory)) << "build the kelstory tool first: " << kelstory.toStdString();
    QProcess build;
    build.start(kelstory, {QStringLiteral("build"), QStringLiteral(KEL_SOURCE_DIR "/content"),
                           QString::fromStdString(dir.path())});
    ASSERT_TRUE(build.waitForFinished(120000));
    ASSERT_EQ(build.exitCode(), 0) << build.readAllStandardError().toStdString();
    dir.write(kel::kProgramFile, "program");
    ASSERT_EQ(dir.read("Config.ini").substr(0, 7), "Sound=1");

    // The scenes the walk knows, and where each leads.
    std::map<int, std::vector<int>> moves;
    for (int n = 1; n < 200; ++n)
        if (playable(n)) {
            std::vector<int> next;
            for (int t : actionTargets(n))
                if (playable(t))
                    next.push_back(t);
            moves[n] = next;
        }
    ASSERT_GT(moves.size(), 5u);
    std::vector<int> scenes;
    for (const auto& [n, next] : moves)
        scenes.push_back(n);

    resetRecorders();
    kel::test::makeGame({});
    splashView().timer().stop();
    gameView().onRestart([](const QString&, const QStringList&) {});
    splashWindow()->show();
    kel::guarded([] { gameView().handOver(); });
    ASSERT_TRUE(menuWindow()->isVisible());
    ASSERT_TRUE(session().soundOn());

    session().setScene(1);
    gameView().startScene();
    ASSERT_TRUE(sceneWindow()->isVisible());

    std::mt19937 random(7041u);
    long warm = 0;
    long peak = 0;
    int actionsTaken = 0;
    for (int i = 1; i <= kChanges; ++i) {
        const int here = session().sceneNumber();
        const std::vector<int>& next = moves[here];
        // Mostly the scene's own actions through their labels; a dead end, and now
        // and then any scene, is reached the way a loaded game reaches it.
        if (!next.empty() && random() % 8 != 0) {
            std::vector<int> shown;
            for (int k = 2; k <= 4; ++k)
                if (view().actionShown(k)) {
                    const std::string t = session().descriptor().targets[k];
                    if (!t.empty() && playable(kel::TextToInteger(t)))
                        shown.push_back(k);
                }
            ASSERT_FALSE(shown.empty()) << "scene " << here;
            emit view().action(shown[random() % shown.size()])->clicked();
            ++actionsTaken;
        } else {
            session().setScene(scenes[random() % scenes.size()]);
            gameView().changeScene();
        }
        // Every tenth change the scene is painted, which decodes its picture.
        if (i % 10 == 0)
            sceneWindow()->grab();
        QCoreApplication::processEvents();
        ASSERT_TRUE(errorBoxes().isEmpty()) << "after change " << i << ": " << errorBoxes().join('\n').toStdString();
        ASSERT_EQ(processEnds(), 0) << "after change " << i;
        ASSERT_EQ(QApplication::activeModalWidget(), nullptr) << "after change " << i;
        if (i == kWarmUp)
            warm = residentKb();
        if (i > kWarmUp)
            peak = std::max(peak, residentKb());
    }
    EXPECT_GT(actionsTaken, kChanges / 2);
    ASSERT_GT(warm, 0);
    EXPECT_LE(peak - warm, kAllowedGrowthKb) << "resident memory after warm-up " << warm << " kB, peak " << peak << " kB";

    // Temp holds the fixed music copies and the staged scene files, nothing else.
    std::set<std::string> allowed = {"Temp/MainMusic.mid", "Temp/Intro.mp3", "Temp/GangstersParadise.mp3"};
    for (const QString& p : sessionView(session()).stagedFiles())
        if (!p.isEmpty())
            allowed.insert(QDir::cleanPath(p).toStdString());
    for (const auto& e : fs::directory_iterator("Temp"))
        EXPECT_TRUE(allowed.count("Temp/" + e.path().filename().string())) << "left in Temp: " << e.path();

    kel::test::endGame();
    resetRecorders();
}

} // namespace
