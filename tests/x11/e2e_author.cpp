// The author's kit with the real program file: a new story built by the story
// tool and played to its end, once through a death that offers a way back, and "kelstory play --from" opening a scene with
// items held in a folder of its own that outlives the program's restart and
// goes afterwards, the game folder keeping every byte.
#include "screens_xdrive.h"

#include <QDateTime>
#include <QPainter>
#include <QProcessEnvironment>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

using namespace kel::test;
using namespace kel::xdrive;
namespace fs = std::filesystem;

namespace {

QDateTime justNow() { return QDateTime::currentDateTime().addMSecs(-20); }

void useItem(const Win& scene, int item, qint64 pid = 0)
{
    click(scene, actionPoint(1).x(), actionPoint(1).y());
    const auto items = waitForWindow(kItems, 4000, pid);
    ASSERT_TRUE(items) << "the inventory opens";
    QThread::msleep(300);
    click(*items, itemPlace(item).center().x(), itemPlace(item).center().y());
    ASSERT_TRUE(waitGone(kItems, 4000)) << "a used item closes the inventory";
}

// The ending: the figure, the label, the credits; closing them ends the process.
void finishTheEnding(const Win& scene, qint64 pid)
{
    QThread::msleep(5500);
    click(scene, kClosingButton.x(), kClosingButton.y());
    const auto help = waitForWindow(kHelp, 4000, pid);
    ASSERT_TRUE(help) << "the credits open";
    QThread::msleep(1500);
    click(*help, 3 + 218 + 15, 3 + 408 + 14);
    EXPECT_TRUE(waitProcessEnd(pid, 10000)) << "the program ends when the credits close";
}

// "Новая игра" in the program `pid` playing in `here`, its intro ended: the
// window of scene 1, once its picture is staged.
std::optional<Win> beginNewGame(const QString& here, qint64 pid)
{
    const auto menu = waitForWindow(kMain, 10000, pid);
    if (!menu || !waitGone(kSplash, 3000)) {
        ADD_FAILURE() << "the menu comes up";
        return std::nullopt;
    }
    QThread::msleep(300);
    click(*menu, 368 + 30, 272 + 12);   // "Новая игра", then a right click ends the intro
    QThread::msleep(1500);
    const QDateTime since = justNow();
    click(*menu, 300, 150, 3);
    const auto scene = waitForWindow(kMain, 5000, pid);
    if (!scene || !waitStagedPicture(here, 1, since)) {
        ADD_FAILURE() << "scene 1 comes up";
        return std::nullopt;
    }
    return scene;
}

struct Step {
    int action;   // 0: use the key
    int to;
};

// The steps from the scene window `scene` of the program `pid` playing in
// `here`, each scene's picture staged in turn, then the ending to its close.
void playToTheEnd(Win scene, const QString& here, qint64 pid, const std::vector<Step>& steps)
{
    for (const Step& s : steps) {
        SCOPED_TRACE(s.to);
        QThread::msleep(400);
        const QDateTime since = justNow();
        if (s.action)
            click(scene, actionPoint(s.action).x(), actionPoint(s.action).y());
        else
            useItem(scene, 3, pid);
        if (::testing::Test::HasFatalFailure())
            return;
        ASSERT_TRUE(waitStagedPicture(here, s.to, since)) << "scene " << s.to << " is loaded";
        const auto now = waitForWindow(kMain, 3000, pid);
        ASSERT_TRUE(now);
        scene = *now;
        if (s.to != 34)
            ASSERT_EQ(visibleWindows().size(), 1u) << "no error box: " << describeWindows().toStdString();
    }
    finishTheEnding(scene, pid);
}

std::map<std::string, std::string> snapshot(const std::string& dir)
{
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file()) {
            std::ifstream in(e.path(), std::ios::binary);
            out[fs::relative(e.path(), dir).string()] = std::string(std::istreambuf_iterator<char>(in), {});
        }
    return out;
}

std::string slurp(const QString& path)
{
    std::ifstream in(path.toStdString(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct Reaper {
    std::vector<qint64> pids;
    ~Reaper()
    {
        for (qint64 p : pids)
            if (p && processAlive(p))
                ::kill(static_cast<pid_t>(p), SIGKILL);
    }
};

} // namespace

namespace {

// A new story in "story" of the scratch folder, changed by `edit` (its story.txt
// text), built into the working directory with placeholders for the pictures it
// lacks, found sound without a warning by the check of `checked` ("story" or
// the game folder), and played from "Новая игра" through `steps` to its end.
void playNewStory(const ScratchDir& dir, const std::function<void(std::string&)>& edit, const QString& checked,
                  const std::vector<Step>& steps)
{
    const QString tool = storyTool();
    const QString story = QString::fromStdString(dir.path() + "/story");
    const QString here = QDir::currentPath();
    int rc = -1;
    run(tool, {QStringLiteral("new"), story}, &rc);
    ASSERT_EQ(rc, 0) << "kelstory new";
    std::string source = slurp(story + QStringLiteral("/story.txt"));
    edit(source);
    if (::testing::Test::HasFatalFailure())
        return;
    dir.write("story/story.txt", source);
    const QString built = run(tool, {QStringLiteral("build"), QStringLiteral("--placeholder-pictures"), story, here}, &rc);
    ASSERT_EQ(rc, 0) << built.toStdString();
    const QString verdict = run(tool, {QStringLiteral("check"), checked == u"story" ? story : here}, &rc);
    ASSERT_EQ(rc, 0) << verdict.toStdString();
    EXPECT_FALSE(verdict.contains(QStringLiteral("warning"))) << verdict.toStdString();
    ASSERT_TRUE(QFile::copy(QString::fromLocal8Bit(qgetenv("KEL_PROGRAM")), QStringLiteral("Kelvarra")));
    QFile::setPermissions(QStringLiteral("Kelvarra"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    Program game;
    ASSERT_TRUE(game.start());
    const qint64 pid = game.pid();
    const auto scene = beginNewGame(here, pid);
    ASSERT_TRUE(scene);
    playToTheEnd(*scene, here, pid, steps);
    if (::testing::Test::HasFatalFailure())
        return;
    EXPECT_TRUE(game.process().waitForFinished(3000));
    EXPECT_EQ(game.process().exitCode(), 0);
}

} // namespace

TEST(NewStory, BuildsChecksAndPlaysToItsEnd)
{
    ScratchDir dir;
    // To the river and back, to the house, the key into its lock, the ending.
    playNewStory(dir, [](std::string&) {}, QStringLiteral("game"), {{3, 3}, {2, 1}, {2, 2}, {0, 34}});
}

// A death that offers a way back: the check of the story sees no scene that
// would cost the save, and the player who dies wakes at the crossroads and
// plays on to the end. The new scene has no picture: the build draws one.
TEST(NewStory, ADeathWithAWayBackIsPlayedOn)
{
    ScratchDir dir;
    const auto death = [](std::string& source) {
        const std::string river = "action: Вернуться к перекрёстку -> 1\n\nРека быстрая";
        const auto at = source.find(river);
        ASSERT_NE(at, std::string::npos) << "the skeleton's river scene";
        source.insert(at + river.find("\n\n") + 1, "action: Войти в воду -> 4\n");
        source += "\n=== 4\ntitle: Холодная вода\npicture: river\nform: text\naction: Очнуться на перекрёстке -> 1\n\n"
                  "Течение уносит вас. Вы приходите в себя на перекрёстке.\n";
    };
    // To the river, into the water, awake at the crossroads, to the house, the key, the ending.
    playNewStory(dir, death, QStringLiteral("story"), {{3, 3}, {3, 4}, {2, 1}, {2, 2}, {0, 34}});
}

TEST(PlayFrom, OpensTheSceneWithTheItemsAndLeavesTheGameFolderAlone)
{
    ScratchDir dir;
    const QString tool = storyTool();
    const QString game = QString::fromStdString(dir.path() + "/game");
    int rc = -1;
    run(tool, {QStringLiteral("new"), QString::fromStdString(dir.path() + "/story")}, &rc);
    ASSERT_EQ(rc, 0);
    run(tool, {QStringLiteral("build"), QString::fromStdString(dir.path() + "/story"), game}, &rc);
    ASSERT_EQ(rc, 0);
    dir.write("game/Config.ini", "Sound=0\r\nShowLnk=1\r\n");
    const auto before = snapshot(game.toStdString());
    fs::create_directories(dir.path() + "/tmp");

    // The program file is found beside the story tool, in the build.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("KEL_PROGRAM"));
    env.insert(QStringLiteral("TMPDIR"), QString::fromStdString(dir.path() + "/tmp"));
    QProcess play;
    play.setProcessEnvironment(env);
    play.setProcessChannelMode(QProcess::ForwardedChannels);
    play.start(tool, {QStringLiteral("play"), game, QStringLiteral("--from"), QStringLiteral("3"),
                      QStringLiteral("--items"), QStringLiteral("1,3")});
    ASSERT_TRUE(play.waitForStarted());
    Reaper reaper;

    const auto menu = waitForWindow(kMain, 10000);
    ASSERT_TRUE(menu) << "the menu comes up";
    reaper.pids.push_back(menu->pid);
    QStringList folders = QDir(QString::fromStdString(dir.path() + "/tmp")).entryList({QStringLiteral("kelstory-play-*")}, QDir::Dirs);
    ASSERT_EQ(folders.size(), 1) << "one play folder under TMPDIR";
    const QString folder = QString::fromStdString(dir.path() + "/tmp/") + folders[0];
    EXPECT_TRUE(QFileInfo(folder + QStringLiteral("/Scripts/3-2.scrp")).isSymLink()) << "media are linked";
    EXPECT_EQ(slurp(folder + QStringLiteral("/Data/02_s.dat")), "sg20=3\r\ns1=1\r\ns2=\r\ns3=1\r\ns4=\r\ns5=\r\n");

    // "Загрузить игру" opens scene 3; back to 1, on to 2, where a save shows the cross and key still held.
    ASSERT_TRUE(waitGone(kSplash, 3000));
    QThread::msleep(300);
    QDateTime since = justNow();
    click(*menu, 368 + 30, 312 + 12);
    ASSERT_TRUE(waitStagedPicture(folder, 3, since)) << "scene 3 opens";
    auto scene = waitForWindow(kMain, 3000, menu->pid);
    ASSERT_TRUE(scene);
    for (int to : {1, 2}) {
        QThread::msleep(400);
        since = justNow();
        click(*scene, actionPoint(2).x(), actionPoint(2).y());
        ASSERT_TRUE(waitStagedPicture(folder, to, since)) << "scene " << to;
    }
    QThread::msleep(300);
    click(*scene, kSaveButton.x(), kSaveButton.y());
    const auto box = waitForWindow(kMessage, 4000, menu->pid);
    ASSERT_TRUE(box) << "the save notice";
    EXPECT_EQ(slurp(folder + QStringLiteral("/Data/02_s.dat")), "sg20=2\r\ns1=1\r\ns2=\r\ns3=1\r\ns4=\r\ns5=\r\n");
    click(*box, 404 + 15, 144 + 14);
    ASSERT_TRUE(waitGone(kMessage, 3000));

    // "x" restarts the program in the play folder: the folder stays while it runs.
    click(*scene, kCloseButton.x(), kCloseButton.y());
    ASSERT_TRUE(waitProcessEnd(menu->pid, 10000));
    const auto menu2 = waitForWindow(kMain, 10000);
    ASSERT_TRUE(menu2) << "the restarted program's menu";
    reaper.pids.push_back(menu2->pid);
    EXPECT_NE(menu2->pid, menu->pid);
    EXPECT_TRUE(QFileInfo::exists(folder)) << "the play folder outlives the first program";
    EXPECT_EQ(play.state(), QProcess::Running) << "kelstory waits for the restarted program";

    // The saved game, the key into the lock, the ending.
    QThread::msleep(500);
    since = justNow();
    click(*menu2, 368 + 30, 312 + 12);
    ASSERT_TRUE(waitStagedPicture(folder, 2, since)) << "the saved scene 2 opens";
    scene = waitForWindow(kMain, 3000, menu2->pid);
    ASSERT_TRUE(scene);
    QThread::msleep(400);
    since = justNow();
    useItem(*scene, 3, menu2->pid);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(waitStagedPicture(folder, 34, since)) << "the key opens the ending";
    finishTheEnding(*scene, menu2->pid);

    ASSERT_TRUE(play.waitForFinished(15000)) << "kelstory ends after the program";
    EXPECT_FALSE(QFileInfo::exists(folder)) << "the play folder is gone";
    EXPECT_EQ(snapshot(game.toStdString()), before) << "the game folder keeps every byte";
}

namespace {

// A shaped background: magenta (the key) around a plate of `plate` inset by
// `inset` pixels, in PNG.
void writeShaped(const QString& path, QSize size, int inset, const QColor& plate)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 255));
    QPainter p(&image);
    p.setPen(Qt::NoPen);
    p.setBrush(plate);
    p.drawRoundedRect(QRect(QPoint(inset, inset), size - QSize(2 * inset, 2 * inset)), 4, 4);
    p.end();
    ASSERT_TRUE(image.save(path, "PNG"));
}

// The final strip: eleven frames 199 pixels apart over a white key.
void writeStrip(const QString& path)
{
    QImage image(2193, 171, QImage::Format_RGB888);
    image.fill(Qt::white);
    QPainter p(&image);
    for (int f = 0; f < 11; ++f)
        p.fillRect(f * 199 + 30, 30, 140, 110, QColor(200, 20 * f, 40));
    p.end();
    ASSERT_TRUE(image.save(path, "PNG"));
}

const char* const kGameBlock = R"(=== game
title: Маяк
author: Анна Северова
mail: anna@example.org
web: https://lighthouse.example.org/
help: help.txt
splash: splash.png
menu: menu.png
strip: strip.png

Шторм третий день не стихает.
Фонарь на мысу погас,
и смотритель не отвечает на стук.
Вы поднимаетесь по мокрым ступеням.

)";

// The program's title as the window manager shows it.
QString windowName(const Win& w)
{
    return run(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), w.id}).trimmed();
}

// The intro's text area, a second and a half after "Новая игра", in a game
// built from `story` in the working directory; the program ended afterwards.
QImage introText(const QString& story, QString* title)
{
    int rc = -1;
    const QString tool = storyTool();
    const QString out = run(tool, {QStringLiteral("build"), story, QDir::currentPath()}, &rc);
    EXPECT_EQ(rc, 0) << out.toStdString();
    Program game;
    if (!game.start())
        return {};
    const auto menu = waitForWindow(kMain, 10000, game.pid());
    if (!menu || !waitGone(kSplash, 3000))
        return {};
    *title = windowName(*menu);
    QThread::msleep(300);
    click(*menu, 368 + 30, 272 + 12);
    QThread::msleep(1500);
    const QImage text = grabScreen().copy(menu->x + 8, menu->y + 320, 697, 185);
    ::kill(static_cast<pid_t>(game.pid()), SIGTERM);
    EXPECT_TRUE(waitProcessEnd(game.pid(), 5000));
    return text;
}

} // namespace

// A story that gives its own title, intro, help, author line, splash, menu and
// strip: checked without a warning, and the program shows them, not the demo's.
TEST(OwnGame, TheWindowsShowTheAuthorsGame)
{
    ScratchDir dir;
    const QString tool = storyTool();
    const QString story = QString::fromStdString(dir.path() + "/story");
    int rc = -1;
    run(tool, {QStringLiteral("new"), story}, &rc);
    ASSERT_EQ(rc, 0);
    ASSERT_TRUE(QFile::copy(QString::fromLocal8Bit(qgetenv("KEL_PROGRAM")), QStringLiteral("Kelvarra")));
    QFile::setPermissions(QStringLiteral("Kelvarra"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    dir.write("Config.ini", "Sound=0\r\nShowLnk=1\r\n");

    // The skeleton as it comes: the built-in intro.
    QString builtInTitle;
    const QImage builtIn = introText(story, &builtInTitle);
    ASSERT_FALSE(builtIn.isNull());
    EXPECT_EQ(builtInTitle, QStringLiteral("Kelvarra"));

    // The author's own game around the same scenes.
    // The skeleton's game block, all of it commented out, gives way to the author's.
    std::string source = slurp(story + QStringLiteral("/story.txt"));
    const auto block = source.find("=== game\n"), scenes = source.find("=== 1\n");
    ASSERT_TRUE(block != std::string::npos && scenes != std::string::npos && block < scenes);
    source.replace(block, scenes - block, kGameBlock);
    dir.write("story/story.txt", source);
    dir.write("story/help.txt", "Как играть\n\nЧитайте и выбирайте.\n");
    writeShaped(story + QStringLiteral("/splash.png"), {508, 200}, 30, QColor(20, 40, 120));
    writeShaped(story + QStringLiteral("/menu.png"), {724, 571}, 2, QColor(20, 90, 40));
    writeStrip(story + QStringLiteral("/strip.png"));
    if (HasFatalFailure())
        return;
    const QString built = run(tool, {QStringLiteral("build"), story, QDir::currentPath()}, &rc);
    ASSERT_EQ(rc, 0) << built.toStdString();
    const QString verdict = run(tool, {QStringLiteral("check"), QDir::currentPath()}, &rc);
    ASSERT_EQ(rc, 0) << verdict.toStdString();
    EXPECT_FALSE(verdict.contains(QStringLiteral("warning"))) << verdict.toStdString();

    QString title;
    const QImage own = introText(story, &title);
    ASSERT_FALSE(own.isNull());
    EXPECT_EQ(title, QStringLiteral("Маяк"));
    EXPECT_GT(differingShare(builtIn, own), 0.01) << "the intro shows the author's lines";

    // The menu over the author's picture, the scene window under the author's title.
    Program game;
    ASSERT_TRUE(game.start());
    const auto menu = waitForWindow(kMain, 10000, game.pid());
    ASSERT_TRUE(menu);
    ASSERT_TRUE(waitGone(kSplash, 3000));
    QThread::msleep(300);
    const QImage menuShot = shot(*menu, QStringLiteral("own-game-menu"));
    EXPECT_GT(shareNear(menuShot, QRect(40, 40, 200, 200), QColor(20, 90, 40)), 0.95);
    click(*menu, 368 + 30, 272 + 12);
    QThread::msleep(800);
    const QString here = QDir::currentPath();
    const QDateTime since = justNow();
    click(*menu, 300, 150, 3);
    ASSERT_TRUE(waitStagedPicture(here, 1, since));
    const auto scene = waitForWindow(kMain, 3000, game.pid());
    ASSERT_TRUE(scene);
    EXPECT_EQ(windowName(*scene), QStringLiteral("Маяк"));
    ::kill(static_cast<pid_t>(game.pid()), SIGTERM);
    EXPECT_TRUE(waitProcessEnd(game.pid(), 5000));
}

// "kelstory play STORY --watch": an edit of a scene's text, saved while the game
// runs, shows the next time that scene is shown.
TEST(Watch, AnEditedNarrativeShowsAtTheNextSceneChange)
{
    ScratchDir dir;
    const QString tool = storyTool();
    const QString story = QString::fromStdString(dir.path() + "/story");
    int rc = -1;
    run(tool, {QStringLiteral("new"), story}, &rc);
    ASSERT_EQ(rc, 0);
    fs::create_directories(dir.path() + "/tmp");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("KEL_PROGRAM"));
    env.insert(QStringLiteral("TMPDIR"), QString::fromStdString(dir.path() + "/tmp"));
    QProcess play;
    play.setProcessEnvironment(env);
    play.setProcessChannelMode(QProcess::ForwardedChannels);
    play.start(tool, {QStringLiteral("play"), story, QStringLiteral("--watch")});
    ASSERT_TRUE(play.waitForStarted());
    Reaper reaper;

    const auto menu = waitForWindow(kMain, 15000);
    ASSERT_TRUE(menu) << "the menu comes up";
    reaper.pids.push_back(menu->pid);
    const QStringList folders =
        QDir(QString::fromStdString(dir.path() + "/tmp")).entryList({QStringLiteral("kelstory-play-*")}, QDir::Dirs);
    ASSERT_EQ(folders.size(), 1) << "one play folder under TMPDIR";
    // The game plays in "play", beside the story's build it links to.
    const QString folder = QString::fromStdString(dir.path() + "/tmp/") + folders[0] + QStringLiteral("/play");
    ASSERT_TRUE(QFileInfo(folder).isDir());

    // Into the game and on to the river (scene 3).
    ASSERT_TRUE(waitGone(kSplash, 3000));
    QThread::msleep(300);
    click(*menu, 368 + 30, 272 + 12);
    QThread::msleep(800);
    QDateTime since = justNow();
    click(*menu, 300, 150, 3);
    ASSERT_TRUE(waitStagedPicture(folder, 1, since));
    auto scene = waitForWindow(kMain, 3000, menu->pid);
    ASSERT_TRUE(scene);
    auto go = [&](int action, int to) {
        QThread::msleep(400);
        since = justNow();
        click(*scene, actionPoint(action).x(), actionPoint(action).y());
        ASSERT_TRUE(waitStagedPicture(folder, to, since)) << "scene " << to;
        QThread::msleep(400);
    };
    const QRect narrative = kNarrativeArea.translated(scene->x, scene->y);
    go(3, 3);
    if (HasFatalFailure())
        return;
    const QImage before = grabScreen().copy(narrative);
    go(2, 1);
    if (HasFatalFailure())
        return;

    // The river's text rewritten while the game runs; the play folder follows.
    const std::string narrativeFile = (folder + QStringLiteral("/Scripts/3-3.scrp")).toStdString();
    const std::string oldNarrative = slurp(QString::fromStdString(narrativeFile));
    std::string source = slurp(story + QStringLiteral("/story.txt"));
    const std::string oldText = "Река быстрая и холодная. Здесь нечего делать, кроме как смотреть на воду.";
    const auto at = source.find(oldText);
    ASSERT_NE(at, std::string::npos);
    source.replace(at, oldText.size(),
                   "Лёд сковал реку от берега до берега.\n\nНа льду видны следы: кто-то прошёл здесь ночью, "
                   "и следы ведут к старой мельнице на том берегу. Ветер заметает их на глазах.\n\n"
                   "Если идти, то сейчас.");
    dir.write("story/story.txt", source);
    QElapsedTimer t;
    t.start();
    while (slurp(QString::fromStdString(narrativeFile)) == oldNarrative && t.elapsed() < 10000)
        QThread::msleep(100);
    ASSERT_NE(slurp(QString::fromStdString(narrativeFile)), oldNarrative) << "the play folder is rebuilt";

    go(3, 3);
    if (HasFatalFailure())
        return;
    const QImage after = grabScreen().copy(narrative);
    EXPECT_GT(differingShare(before, after), 0.02) << "the river shows its new text";

    ::kill(static_cast<pid_t>(menu->pid), SIGTERM);
    EXPECT_TRUE(waitProcessEnd(menu->pid, 5000));
    EXPECT_TRUE(play.waitForFinished(15000)) << "kelstory ends after the program";
}
