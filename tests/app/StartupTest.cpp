// Start-up: the splash's creation and its one timer tick, the hand-over to the
// menu, and the fatal routes that end the program before the menu comes up.
#include "CoreViews.h"
#include "ShellFixture.h"
#include "ShellViews.h"

#include "app/Game.h"
#include "shell/SplashWindow.h"
#include "game/GameFiles.h"
#include "game/Session.h"
#include "audio/Player.h"
#include "platform/App.h"
#include "platform/Errors.h"
#include "present/LazyPicture.h"
#include "present/MinimiseWatch.h"
#include "present/KeyedImage.h"
#include "present/Shape.h"
#include "scene/FinalScene.h"
#include "SceneWindowView.h"
#include "shell/HelpWindow.h"
#include "shell/MenuWindow.h"
#include "shell/MessageWindow.h"
#include "WindowViews.h"
#include "scene/InventoryWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>
#include <QLabel>
#include <chrono>
#include <filesystem>

using namespace kel::test;

namespace {

const QString kNoConfig = QStringLiteral("Программа не может найти файл \"Config.ini\" и поэтому будет закрыта.");
const QString kMissingFiles =
    QStringLiteral("Программа не может найти необходимые для работы файлы и поэтому будет закрыта.");
QString renameText()
{
    return QStringLiteral("           Переименуйте файл программы в \"%1\" и запустите снова.")
        .arg(QString::fromLatin1(kel::kProgramFile));
}

struct FailedStart {
    const char* name;
    std::vector<std::string> missing; // files removed from a good game
    QString box;                      // line 1 of the one box shown
    bool splashHidden;                // the splash is hidden before the box
};

class FailedStartTest : public ShellTest, public ::testing::WithParamInterface<FailedStart> {};

} // namespace

TEST_P(FailedStartTest, ShowsOneBoxThenEndsWithoutTheMenu)
{
    const FailedStart& c = GetParam();
    writeGame();
    for (const auto& f : c.missing)
        std::remove(f.c_str());
    createWindows();
    runSplashTimer();

    ASSERT_EQ(modals->boxes.size(), 1u);
    EXPECT_EQ(modals->boxes[0], (QStringList{c.box, QString(), QString()}));
    EXPECT_TRUE(errorBoxes().isEmpty()) << errorBoxes().join('\n').toStdString();
    EXPECT_EQ(processEnds(), 1);
    EXPECT_FALSE(menuWindow()->isVisible());
    EXPECT_EQ(splashWindow()->isVisible(), !c.splashHidden);
    EXPECT_FALSE(dir.exists("Temp")) << "the exit routine cleans up";
}

INSTANTIATE_TEST_SUITE_P(Splash, FailedStartTest,
    ::testing::Values(
        FailedStart{"NoConfig", {"Config.ini"}, kNoConfig, true},
        FailedStart{"NoConfigNoIntroMusic", {"Config.ini", "Data/04_s.dat"}, kNoConfig, true},
        FailedStart{"NoConfigNoSaveNoProgram", {"Config.ini", "Data/02_s.dat", kel::kProgramFile}, kNoConfig, true},
        FailedStart{"NoIntroMusic", {"Data/04_s.dat"}, kMissingFiles, false},
        FailedStart{"NoIntroMusicNoProgram", {"Data/04_s.dat", kel::kProgramFile}, kMissingFiles, false},
        FailedStart{"ProgramMisnamed", {kel::kProgramFile}, renameText(), false},
        FailedStart{"ProgramMisnamedNoSave", {kel::kProgramFile, "Data/02_s.dat"}, renameText(), false},
        FailedStart{"NoSaveSlot", {"Data/02_s.dat"}, kMissingFiles, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShellTest, SettingsThatCannotBeReadReportTheOpenFailureAndEnd)
{
    writeGame();
    const kel::test::UnreadableFile unreadable("Config.ini");
    ASSERT_TRUE(unreadable.made());
    createWindows();
    runSplashTimer();

    ASSERT_EQ(errorBoxes().size(), 1);
    EXPECT_TRUE(errorBoxes()[0].startsWith(QStringLiteral("Cannot open file \""))) << errorBoxes()[0].toStdString();
    EXPECT_TRUE(modals->boxes.empty());
    EXPECT_EQ(processEnds(), 1);
    EXPECT_FALSE(menuWindow()->isVisible());
}

namespace {
struct GoodStart {
    const char* name;
    std::string config;
    bool soundOn;
    QString soundCaption;
    bool links;
};
class GoodStartTest : public ShellTest, public ::testing::WithParamInterface<GoodStart> {};
} // namespace

TEST_P(GoodStartTest, HandsOverToTheMenuWithTheSettingsApplied)
{
    const GoodStart& c = GetParam();
    writeGame(c.config);
    dir.write("Data/03_s.dat", "credits music");
    createWindows();
    ASSERT_TRUE(dir.exists("Temp"));
    runSplashTimer();

    EXPECT_TRUE(modals->boxes.empty());
    EXPECT_TRUE(errorBoxes().isEmpty()) << errorBoxes().join('\n').toStdString();
    EXPECT_EQ(processEnds(), 0);
    EXPECT_TRUE(menuWindow()->isVisible());
    EXPECT_FALSE(splashWindow()->isVisible());
    EXPECT_EQ(session().soundOn(), c.soundOn);
    EXPECT_EQ(menuView().soundEntry()->text(), c.soundCaption);
    EXPECT_EQ(helpView().linksCaptionShown(), c.links);
    EXPECT_EQ(helpView().webAddressShown(), c.links);
    EXPECT_EQ(dir.read("Temp/Intro.mp3"), "intro music");
    EXPECT_EQ(dir.read("Temp/GangstersParadise.mp3"), "credits music");
    EXPECT_EQ(sessionView(session()).saveSlot().ValueOf("sg20"), "1");
}

INSTANTIATE_TEST_SUITE_P(Splash, GoodStartTest,
    ::testing::Values(
        GoodStart{"SoundOn", "Sound=1\r\n", true, QStringLiteral("Выключить звук"), false},
        GoodStart{"SoundLowerCaseName", "sound=1\r\nShowLnk=1\r\n", true, QStringLiteral("Выключить звук"), true},
        GoodStart{"SoundWithTrailingSpace", "Sound=1 \r\nShowLnk=1 \r\n", false, QStringLiteral("Включить звук"), false},
        GoodStart{"NoSoundLine", "ShowLnk=1\r\n", false, QStringLiteral("Включить звук"), true},
        GoodStart{"EmptyFile", "", false, QStringLiteral("Включить звук"), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShellTest, SplashIsShapedAndSelfRestartHandsOverAfterTenMilliseconds)
{
    writeGame();
    kel::test::makeGame({QStringLiteral("run_from_game")});
    windows = true;
    EXPECT_EQ(splashWindow()->size(), QSize(510, 201));
    EXPECT_EQ(splashView().timer().interval(), 10);
    EXPECT_TRUE(splashView().timer().isActive());
    EXPECT_TRUE(splashWindow()->isHidden());
    // The mask leaves out the key-coloured corners and the extra column.
    EXPECT_FALSE(splashWindow()->mask().contains(QPoint(0, 0)));
    EXPECT_TRUE(splashWindow()->mask().contains(QPoint(254, 100)));
    EXPECT_FALSE(splashWindow()->mask().contains(QPoint(509, 100)));
    splashWindow()->show(); // the message loop shows the main form

    // Wait for the 10 ms timer by the clock: with a time limit, processEvents()
    // does not wait for events, so a count of rounds could end before it fires.
    for (QDeadlineTimer deadline(5000); !menuWindow()->isVisible() && !deadline.hasExpired();) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    EXPECT_TRUE(menuWindow()->isVisible());
    EXPECT_FALSE(splashWindow()->isVisible());
    EXPECT_FALSE(splashView().timer().isActive());
}

namespace {

bool menuMade() { return gameView().menuMade(); }
bool sceneWindowsMade() { return gameView().sceneWindowsMade(); }

// Runs the event loop by the clock until `done` or five seconds.
template <class F>
void waitFor(F done)
{
    for (QDeadlineTimer deadline(5000); !done() && !deadline.hasExpired();) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
}

} // namespace

// The program makes the splash alone; the other windows come once it has been
// painted, while it stands, and the long interval is not disturbed. Minimising
// the splash pauses the menu music before any other window exists.
TEST_F(ShellTest, TheProgramMakesTheOtherWindowsOnceTheSplashIsPainted)
{
    writeGame();
    dir.write("Data/01_s.dat", kel::test::readFile(KEL_SOURCE_DIR "/tests/audio/data/tune.mid"));   // the menu music
    kel::test::makeGame({}, false);
    windows = true;
    EXPECT_FALSE(menuMade());
    EXPECT_FALSE(sceneWindowsMade());
    kel::Player& player = gamePlayer();
    // A PC without a MIDI output has the menu music's failed open instead: its
    // box, and nothing to pause.
    const bool midi = kel::test::midiOutputPresent();
    EXPECT_EQ(errorBoxes(), kel::test::noMidiOutputBoxes());
    ASSERT_EQ(player.mode(), midi ? kel::PlayerMode::Playing : kel::PlayerMode::NoTrack);

    splashWindow()->showMinimized();
    QCoreApplication::processEvents();
    EXPECT_TRUE(minimiseWatch().minimised());
    EXPECT_EQ(player.mode(), midi ? kel::PlayerMode::Paused : kel::PlayerMode::NoTrack);
    EXPECT_FALSE(menuMade()) << "nothing painted yet";
    splashWindow()->showNormal();
    EXPECT_EQ(player.mode(), midi ? kel::PlayerMode::Playing : kel::PlayerMode::NoTrack);

    waitFor(menuMade);
    ASSERT_TRUE(menuMade());
    const QWidget* made[] = {menuWindow(), messageWindow(), sceneWindow(), inventoryWindow(), helpWindow()};
    for (const QWidget* w : made) {
        ASSERT_NE(w, nullptr);
        EXPECT_FALSE(w->isVisible());
    }
    EXPECT_TRUE(splashWindow()->isVisible());
    EXPECT_TRUE(splashView().timer().isActive());
    EXPECT_EQ(splashView().timer().interval(), 2200);
    splashView().timer().stop();
}

// After a self-restart the menu is made at once (the splash hides after 10 ms)
// and the splash's time hands over to it. The scene window, the inventory and
// help are made once the menu has been painted, with the links the settings ask for.
TEST_F(ShellTest, ARestartPaintsTheMenuBeforeMakingTheSceneWindows)
{
    writeGame("Sound=0\r\nShowLnk=1\r\n");
    kel::test::makeGame({QStringLiteral("run_from_game")}, false);
    windows = true;
    EXPECT_TRUE(menuMade());
    EXPECT_FALSE(sceneWindowsMade());

    // Whether the scene window existed when the menu was first painted.
    struct MenuPaint : QObject {
        bool painted = false, sceneWindowMade = false;
        bool eventFilter(QObject* obj, QEvent* ev) override
        {
            if (!painted && ev->type() == QEvent::Paint && obj->isWidgetType()
                && static_cast<QWidget*>(obj)->window() == menuWindow()) {
                painted = true;
                sceneWindowMade = sceneWindowsMade();
            }
            return false;
        }
    } menuPaint;
    qApp->installEventFilter(&menuPaint);
    waitFor(sceneWindowsMade);
    qApp->removeEventFilter(&menuPaint);

    ASSERT_TRUE(menuMade());
    EXPECT_TRUE(menuWindow()->isVisible());
    EXPECT_TRUE(menuPaint.painted);
    EXPECT_FALSE(menuPaint.sceneWindowMade);
    ASSERT_TRUE(sceneWindowsMade());
    EXPECT_TRUE(helpView().linksCaptionShown());
    EXPECT_TRUE(helpView().webAddressShown());
    // The menu hands over to the scene window made later.
    scene(1);
    session().setScene(1);
    gameView().startScene();
    EXPECT_TRUE(sceneWindow()->isVisible());
    EXPECT_FALSE(menuWindow()->isVisible());
    EXPECT_EQ(processEnds(), 0);
    EXPECT_TRUE(errorBoxes().isEmpty()) << errorBoxes().join('\n').toStdString();
}

// Before that, a player's choice that needs the scene window or the credits
// makes them at once; the inventory shows what a saved game loaded first holds.
TEST_F(ShellTest, TheMenuMakesTheSceneWindowWhenAChoiceNeedsIt)
{
    writeGame();
    dir.write("Data/02_s.dat", "sg20=12\r\ns1=\r\ns2=1\r\ns3=\r\ns4=\r\ns5=1\r\n");
    scene(12);
    kel::test::makeGame({QStringLiteral("run_from_game")}, false);
    windows = true;
    splashView().timer().stop();
    gameView().showMenu();
    ASSERT_FALSE(sceneWindowsMade());

    emit menuView().loadEntry()->clicked();
    ASSERT_TRUE(sceneWindowsMade());
    EXPECT_TRUE(sceneWindow()->isVisible());
    EXPECT_FALSE(menuWindow()->isVisible());
    EXPECT_EQ(sceneWindow()->pos(), menuWindow()->pos());
    EXPECT_EQ(session().sceneNumber(), 12);
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(inventoryView().itemShown(k), k == 2 || k == 5) << "item " << k;
    EXPECT_TRUE(errorBoxes().isEmpty()) << errorBoxes().join('\n').toStdString();
}

TEST_F(ShellTest, TheCreditsAreMadeWhenTheMenuAsksForThemFirst)
{
    writeGame();
    kel::test::makeGame({QStringLiteral("run_from_game")}, false);
    windows = true;
    splashView().timer().stop();
    ASSERT_FALSE(sceneWindowsMade());
    bool shown = false;
    modals->queueForNext([&](QDialog* d) {
        shown = sceneWindowsMade() && d == helpWindow() && helpWindow()->isVisible();
        d->close();
    });
    emit menuView().helpEntry()->clicked();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(errorBoxes().isEmpty()) << errorBoxes().join('\n').toStdString();
}

// The program, as it starts, removes the temporaries a save or a sound switch
// cut short left beside the settings and the slot, once they are a minute old.
TEST_F(ShellTest, TheProgramRemovesStaleTemporariesOfTheSettingsAndTheSlotAtStart)
{
    writeGame();
    const struct {
        const char* name;
        bool stale;
        bool removed;
    } entries[] = {
        {"Config.ini.~0badf00d", true, true},
        {"Data/02_s.dat.~9e3779b9", true, true},
        {"Config.ini.~89abcdef", false, false},      // another running copy may be writing it
        {"Data/02_s.dat.~1234567", true, false},     // not a name the program makes
        {"Data/01_s.dat.~12345678", true, false},    // the program never writes the menu music
    };
    for (const auto& e : entries) {
        dir.write(e.name, "half a save");
        if (e.stale)
            std::filesystem::last_write_time(e.name, std::filesystem::file_time_type::clock::now() - std::chrono::minutes(2));
    }
    kel::test::makeGame({}, false);
    windows = true;
    splashView().timer().stop();

    for (const auto& e : entries)
        EXPECT_EQ(dir.exists(e.name), !e.removed) << e.name;
    EXPECT_EQ(dir.read("Config.ini"), "Sound=0\r\n");
    EXPECT_EQ(dir.read("Data/02_s.dat"), "sg20=1\r\n");
}

TEST_F(ShellTest, NormalStartWaitsForTheLongInterval)
{
    writeGame();
    kel::test::makeGame({});
    windows = true;
    EXPECT_EQ(splashView().timer().interval(), 2200);
    EXPECT_TRUE(splashView().timer().isActive());
    EXPECT_TRUE(dir.exists("Temp"));
    splashView().timer().stop();
}

TEST_F(ShellTest, SplashAndMenuIgnoreOrObeyTheWindowManagersClose)
{
    writeGame();
    createWindows();
    runSplashTimer();
    ASSERT_TRUE(menuWindow()->isVisible());

    splashWindow()->show();
    EXPECT_FALSE(splashWindow()->close());
    EXPECT_TRUE(splashWindow()->isVisible());
    EXPECT_EQ(processEnds(), 0);

    menuWindow()->close();
    EXPECT_EQ(processEnds(), 1) << "closing the menu is its exit";
    EXPECT_FALSE(dir.exists("Temp"));
}

// The windows are cut from the outlines stored with their backgrounds, the same
// pixel sets the pictures give, and the big backgrounds are decoded only when
// a window is first painted.
TEST_F(ShellTest, WindowsAreCutToTheirBackgroundsBeforeDecodingThem)
{
    writeGame();
    kel::test::makeGame({});
    windows = true;
    const struct {
        QWidget* window;
        QLabel* background;
        const char* picture;
    } cases[] = {
        {splashWindow(), splashView().background(), ":/assets/splash.png"},
        {menuWindow(), menuView().background(), ":/assets/menu.png"},
        {sceneWindow(), view().background(), ":/assets/scene.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        auto* label = qobject_cast<kel::PictureLabel*>(c.background);
        ASSERT_NE(label, nullptr);
        EXPECT_FALSE(label->decoded()) << "decoded at creation";
        const QImage picture{QString::fromLatin1(c.picture)};
        ASSERT_FALSE(picture.isNull());
        EXPECT_TRUE(c.window->mask().xored(kel::outlineRegionPerPixel(picture)).isEmpty());
        // Painting the window decodes it; the label shows the picture itself.
        c.window->grab();
        EXPECT_TRUE(label->decoded());
        const QImage shot = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage want = picture.convertToFormat(QImage::Format_RGB32);
        int mismatches = 0;
        for (int y = 0; y < want.height(); ++y)
            for (int x = 0; x < want.width(); ++x)
                mismatches += shot.pixel(x, y) != want.pixel(x, y);
        EXPECT_EQ(mismatches, 0);
    }
    EXPECT_FALSE(menuView().figureStrip().decoded()) << "the figure's strip is decoded before the intro";
    EXPECT_FALSE(view().spriteStrip().decoded()) << "the final scene's strip is decoded before that scene";
}
