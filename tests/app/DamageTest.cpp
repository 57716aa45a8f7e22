// Damaged game files read through the real windows: every file the game reads,
// spoiled in each way a player's disk can spoil it, at the place the game reads
// it. The game either carries on, shows its standard error box, or takes its own
// fatal route; it never crashes or hangs, and the settings and the save slot keep
// their bytes.
#include "ShellViews.h"
#include "TestSupport.h"

#include "JpegMaker.h"
#include "app/Game.h"
#include "shell/SplashWindow.h"
#include "game/GameFiles.h"
#include "game/Session.h"
#include "data/ValueList.h"
#include "platform/App.h"
#include "platform/Errors.h"
#include "scene/InventoryWindow.h"
#include "SceneWindowView.h"
#include "shell/HelpWindow.h"
#include "shell/MenuWindow.h"
#include "shell/MessageWindow.h"
#include "WindowViews.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <random>

using namespace kel::test;
namespace fs = std::filesystem;

namespace {

const QString kNoConfig = QStringLiteral("Программа не может найти файл \"Config.ini\" и поэтому будет закрыта.");
const QString kMissingFiles =
    QStringLiteral("Программа не может найти необходимые для работы файлы и поэтому будет закрыта.");
const QString kDamaged =
    QStringLiteral("Программа некорректно работает и будет закрыта. Была нарушена целостность файлов");
const QString kNoNumber = QStringLiteral("'' is not a valid integer value.");

std::string sourceFile(const std::string& rel)
{
    std::ifstream in(std::string(KEL_SOURCE_DIR) + "/" + rel, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string picture()
{
    // Busy pixels, so most of the file is scan data and a cut lands inside it.
    return kel::test::makeJpeg(160, 120, JpegKind::Rgb, [](int x, int y) {
        return std::vector<unsigned char>{static_cast<unsigned char>(x * 7 ^ y * 3), static_cast<unsigned char>(y * 5),
                                          static_cast<unsigned char>((x * y) & 0xFF)};
    });
}

enum class Damage { Missing, Empty, Truncated, Random, Folder, Huge };

const char* damageName(Damage d)
{
    switch (d) {
    case Damage::Missing: return "Missing";
    case Damage::Empty: return "Empty";
    case Damage::Truncated: return "Truncated";
    case Damage::Random: return "RandomBytes";
    case Damage::Folder: return "Folder";
    case Damage::Huge: return "Huge";
    }
    return "?";
}

constexpr std::uintmax_t kHugeSize = 50 * 1024 * 1024;

// What the game does with the damage.
struct Outcome {
    enum Kind { Nothing, Box, Fatal } kind = Nothing;
    QString text; // Box: the start of the one standard error box; Fatal: the message box's first line
};
Outcome nothing() { return {}; }
Outcome box(const QString& prefix) { return {Outcome::Box, prefix}; }
Outcome fatal(const QString& line) { return {Outcome::Fatal, line}; }

// Where the game reads a file: the steps after the windows are created.
enum class Place {
    Menu,      // the splash hands over to the menu
    LoadGame,  // ... then "Загрузить игру": scene 2 from the slot
    Scene,     // ... then scene 2's "Дальше" action leads to scene 3
    Help,      // ... then "Помощь", closed at once
    NewGame,   // ... then "Новая игра" starts the intro
};

struct FileKind {
    const char* name;
    std::string path;
    std::function<std::string()> good;
    size_t truncateTo; // bytes kept by the truncation; 0: half of the file
    Place place;
};

struct Row {
    const FileKind* file;
    Damage damage;
    Outcome outcome;
    int itemGranted = -1; // scene files: whether scene 2's item reached the inventory (-1: not checked)
    int sceneAfter = 0;   // scene files: the scene shown at the end (0: not checked)
};

const std::string kDescriptor2 = "act1=2\r\nit=2\r\nact2=" + std::string("\xc4\xe0\xeb\xfc\xf8\xe5") + "\r\n2=3\r\n";

const FileKind kConfig{"Config", "Config.ini", [] { return std::string("Sound=1\r\nShowLnk=1\r\n"); }, 5, Place::Menu};
const FileKind kSave{"SaveSlot", "Data/02_s.dat", [] { return std::string("sg20=2\r\ns5=1\r\n"); }, 4, Place::LoadGame};
const FileKind kMenuMusic{"MenuMusic", "Data/01_s.dat", [] { return sourceFile("tests/audio/data/tune.mid"); }, 30,
                          Place::Menu};
const FileKind kCredits{"CreditsMusic", "Data/03_s.dat", [] { return sourceFile("tests/audio/data/sweep.mp3"); }, 300,
                        Place::Help};
const FileKind kIntro{"IntroMusic", "Data/04_s.dat", [] { return sourceFile("tests/audio/data/sweep.mp3"); }, 300,
                      Place::NewGame};
const FileKind kDescriptor{"Descriptor", "Scripts/2-1.scrp", [] { return kDescriptor2; }, kDescriptor2.size() - 4,
                           Place::Scene};
const FileKind kPicture{"Picture", "Scripts/2-2.scrp", picture, 0, Place::Scene};
const FileKind kNarrative{"Narrative", "Scripts/2-3.scrp",
                          [] { return std::string("{\\rtf1\\ansi \\b \xd2\xf0\xee\xef\xe0\\b0  \xe2\xe5\xe4\xb8\xf2 \xea \xec\xee\xf1\xf2\xf3.\\par}"); },
                          20, Place::Scene};
const FileKind kSound{"SceneSound", "Scripts/2-4.scrp", [] { return sourceFile("tests/audio/data/sweep.mp3"); }, 300,
                      Place::Scene};

// Answers the modal windows from inside their loops: the message box is recorded
// and dismissed with "Ok", the help window is closed with its "Ok".
class Answerer {
public:
    Answerer()
    {
        m_timer.setInterval(3);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start();
    }
    std::vector<QStringList> boxes;
    int helpShown = 0;

private:
    void poll()
    {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible()) {
            m_current = nullptr;
            return;
        }
        if (d == m_current)
            return;
        m_current = d;
        if (d == messageWindow()) {
            boxes.push_back(messageView().lines());
            QTimer::singleShot(0, d, [] { emit messageView().okLabel()->clicked(); });
        } else if (d == helpWindow()) {
            ++helpShown;
            QTimer::singleShot(0, d, [] { emit helpView().okLabel()->clicked(); });
        } else {
            ADD_FAILURE() << "unexpected modal window " << d->metaObject()->className();
            QTimer::singleShot(0, d, [d] { d->done(0); });
        }
    }
    QTimer m_timer;
    QDialog* m_current = nullptr;
};

void settle(int ms = 30)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

class DamageTest : public ::testing::TestWithParam<Row> {
protected:
    void SetUp() override { resetRecorders(); }
    void TearDown() override
    {
        if (m_windows)
            kel::test::endGame();
        resetRecorders();
    }

    void writeGame()
    {
        for (const FileKind* f : {&kConfig, &kSave, &kMenuMusic, &kCredits, &kIntro, &kDescriptor, &kPicture,
                                  &kNarrative, &kSound})
            dir.write(f->path, f->good());
        dir.write("Scripts/3-1.scrp", "act1=3\r\n");
        dir.write(kel::kProgramFile, "program");
    }

    void damage(const FileKind& f, Damage d)
    {
        const std::string good = f.good();
        switch (d) {
        case Damage::Missing:
            fs::remove(f.path);
            break;
        case Damage::Empty:
            dir.write(f.path, "");
            break;
        case Damage::Truncated:
            ASSERT_LT(f.truncateTo, good.size());
            dir.write(f.path, good.substr(0, f.truncateTo ? f.truncateTo : good.size() / 2));
            break;
        case Damage::Random: {
            std::mt19937 gen(20240611u);
            std::string bytes(4096, '\0');
            for (char& c : bytes)
                c = char(gen() & 0xFF);
            dir.write(f.path, bytes);
            break;
        }
        case Damage::Folder:
            fs::remove(f.path);
            dir.write(f.path + "/inside", "x");
            break;
        case Damage::Huge:
            // The good content, then zero bytes up to 50 MB (a sparse file).
            dir.write(f.path, good);
            fs::resize_file(f.path, kHugeSize);
            break;
        }
    }

    void start()
    {
        kel::test::makeGame({});
        m_windows = true;
        splashView().timer().stop();
        gameView().onRestart([](const QString&, const QStringList&) {});
        splashWindow()->show();
        kel::guarded([] { gameView().handOver(); });
    }

    void drive(Place place)
    {
        if ((processEnds() > 0))
            return;
        switch (place) {
        case Place::Menu:
            break;
        case Place::LoadGame:
            emit menuView().loadEntry()->clicked();
            break;
        case Place::Scene:
            emit menuView().loadEntry()->clicked();
            settle();
            if ((processEnds() > 0))
                return;
            // The picture's pixels are decoded at its first painting.
            sceneWindow()->grab();
            settle();
            m_grantedAfterLoad = session().held(2);
            if (!(processEnds() > 0) && view().actionShown(2))
                emit view().action(2)->clicked();
            break;
        case Place::Help:
            emit menuView().helpEntry()->clicked();
            break;
        case Place::NewGame:
            emit menuView().newGameEntry()->clicked();
            break;
        }
        settle();
    }

    ScratchDir dir;
    Answerer modals;
    bool m_windows = false;
    bool m_grantedAfterLoad = false;
};

std::string readAll(const std::string& path)
{
    if (fs::is_directory(path))
        return "<folder>";
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_P(DamageTest, GameGivesItsOutcomeAndKeepsSettingsAndSave)
{
    const Row& row = GetParam();
    writeGame();
    damage(*row.file, row.damage);
    const std::string configBefore = readAll("Config.ini");
    const std::string saveBefore = readAll("Data/02_s.dat");

    start();
    drive(row.file->place);

    const QStringList boxes = kel::test::apartFromNoMidiOutput(errorBoxes());
    switch (row.outcome.kind) {
    case Outcome::Nothing:
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join('\n').toStdString();
        EXPECT_TRUE(modals.boxes.empty()) << modals.boxes.front().join('|').toStdString();
        EXPECT_EQ(kel::test::processEnds(), 0);
        break;
    case Outcome::Box:
        ASSERT_EQ(boxes.size(), 1) << boxes.join('\n').toStdString();
        EXPECT_TRUE(boxes[0].startsWith(row.outcome.text)) << boxes[0].toStdString();
        EXPECT_TRUE(modals.boxes.empty());
        EXPECT_EQ(kel::test::processEnds(), 0);
        break;
    case Outcome::Fatal:
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join('\n').toStdString();
        ASSERT_EQ(modals.boxes.size(), 1u);
        EXPECT_EQ(modals.boxes[0].front(), row.outcome.text);
        EXPECT_EQ(kel::test::processEnds(), 1);
        EXPECT_FALSE(fs::exists("Temp")) << "the exit routine removes the staged files";
        break;
    }
    if (row.outcome.kind != Outcome::Fatal) {
        // The game is still there to play: the menu, the intro or a scene shows.
        EXPECT_TRUE(menuWindow()->isVisible() || sceneWindow()->isVisible());
        if (row.file->place == Place::Scene || row.file->place == Place::LoadGame)
            EXPECT_EQ(sceneWindow()->isVisible(), row.outcome.kind == Outcome::Nothing || row.file->place == Place::Scene);
    }
    if (row.sceneAfter)
        EXPECT_EQ(session().sceneNumber(), row.sceneAfter);
    if (row.itemGranted >= 0)
        EXPECT_EQ(m_grantedAfterLoad, row.itemGranted == 1);
    if (row.file->place == Place::Help && row.outcome.kind != Outcome::Fatal)
        EXPECT_EQ(modals.helpShown, 1);

    EXPECT_TRUE(readAll("Config.ini") == configBefore) << "the settings file changed";
    EXPECT_TRUE(readAll("Data/02_s.dat") == saveBefore) << "the save slot changed";
    if (row.damage == Damage::Huge) {
        // Its room given back at once, where the system lets a file the player
        // still holds open be removed (not Windows: it goes with the scratch folder).
        std::error_code ec;
        fs::remove(row.file->path, ec);
    }
}

std::vector<Row> rows()
{
    const QString jpeg = QStringLiteral("JPEG error #");
    const QString midi = QStringLiteral("The file is not a valid MIDI file");
    const QString any; // the audio library's own description of a file it cannot play
    std::vector<Row> r = {
        // The settings: read once at the hand-over to the menu.
        {&kConfig, Damage::Missing, fatal(kNoConfig)},
        {&kConfig, Damage::Empty, nothing()},
        {&kConfig, Damage::Truncated, nothing()},
        {&kConfig, Damage::Random, nothing()},
        {&kConfig, Damage::Folder, fatal(kNoConfig)},
        {&kConfig, Damage::Huge, nothing()},
        // The save slot: read when the menu shows, its number used by "load game".
        {&kSave, Damage::Missing, fatal(kMissingFiles)},
        {&kSave, Damage::Empty, box(kNoNumber)},
        {&kSave, Damage::Truncated, box(kNoNumber)},
        {&kSave, Damage::Random, box(kNoNumber)},
        {&kSave, Damage::Folder, fatal(kMissingFiles)},
        {&kSave, Damage::Huge, nothing()},
        // The menu music: staged and opened when the splash is made.
        {&kMenuMusic, Damage::Missing, nothing()},
        {&kMenuMusic, Damage::Empty, box(midi)},
        {&kMenuMusic, Damage::Truncated, box(midi)},
        {&kMenuMusic, Damage::Random, box(midi)},
        {&kMenuMusic, Damage::Folder, nothing()},
        // bytes after the last track are no MIDI file either
        {&kMenuMusic, Damage::Huge, box(midi)},
        // The credits music: staged at the hand-over, opened by "help".
        {&kCredits, Damage::Missing, nothing()},
        {&kCredits, Damage::Empty, box(any)},
        {&kCredits, Damage::Truncated, nothing()},
        {&kCredits, Damage::Random, box(any)},
        {&kCredits, Damage::Folder, nothing()},
        {&kCredits, Damage::Huge, nothing()},
        // The intro music: required at the hand-over, opened by "new game".
        {&kIntro, Damage::Missing, fatal(kMissingFiles)},
        {&kIntro, Damage::Empty, box(any)},
        {&kIntro, Damage::Truncated, nothing()},
        {&kIntro, Damage::Random, box(any)},
        {&kIntro, Damage::Folder, fatal(kMissingFiles)},
        {&kIntro, Damage::Huge, nothing()},
        // Scene 2's descriptor: read when the scene shows, its target on the click.
        {&kDescriptor, Damage::Missing, fatal(kMissingFiles)},
        {&kDescriptor, Damage::Empty, fatal(kDamaged)},
        // cut inside the target line "2=3": the action has no target and the scene stays
        {&kDescriptor, Damage::Truncated, nothing(), 1, 2},
        {&kDescriptor, Damage::Random, fatal(kDamaged)},
        {&kDescriptor, Damage::Folder, fatal(kMissingFiles)},
        {&kDescriptor, Damage::Huge, nothing(), 1, 3},
        // Scene 2's picture: its header when the scene shows, its pixels at the first painting.
        {&kPicture, Damage::Missing, nothing(), 1},
        {&kPicture, Damage::Empty, box(QStringLiteral("JPEG error #42.")), 1},
        {&kPicture, Damage::Truncated, nothing(), 1},
        {&kPicture, Damage::Random, box(jpeg), 0},
        {&kPicture, Damage::Folder, nothing(), 1},
        {&kPicture, Damage::Huge, nothing(), 1},
        // Scene 2's narrative.
        {&kNarrative, Damage::Missing, nothing(), 1},
        {&kNarrative, Damage::Empty, nothing(), 1},
        {&kNarrative, Damage::Truncated, nothing(), 1},
        // binary data reads as text up to its first NUL byte
        {&kNarrative, Damage::Random, nothing(), 1},
        {&kNarrative, Damage::Folder, nothing(), 1},
        // the zero bytes after the page end its text; the file is under the size limit
        {&kNarrative, Damage::Huge, nothing(), 1},
        // Scene 2's sound: a sound that does not open is reported, the item still comes.
        {&kSound, Damage::Missing, nothing(), 1},
        {&kSound, Damage::Empty, box(any), 1},
        {&kSound, Damage::Truncated, nothing(), 1},
        {&kSound, Damage::Random, box(any), 1},
        {&kSound, Damage::Folder, nothing(), 1},
        {&kSound, Damage::Huge, nothing(), 1},
    };
    return r;
}

INSTANTIATE_TEST_SUITE_P(Files, DamageTest, ::testing::ValuesIn(rows()), [](const auto& info) {
    return std::string(info.param.file->name) + "_" + damageName(info.param.damage);
});

} // namespace
