// The whole program in a real X server: a scratch game folder, the real program
// file started in it, and the mouse driven with xdotool at the places the
// windows' layouts fix. Screenshots land in /tmp/kel-<name>.png.
#include "TestSupport.h"
#include "screens_xdrive.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>
#include <optional>

using namespace kel::test;

namespace {

// A snapshot of one window as the X tools report it: position and size are in root window pixels
// and are not refreshed if the window moves later. The id stays text because it is only handed
// back to command line tools.
struct Win {
    QString id;
    int x = 0, y = 0, w = 0, h = 0;
    qint64 pid = 0;
};

// Blocks until the tool ends, for at most 10 s, and returns only its standard output. A tool that
// can't be started yields an empty string, so callers see "nothing found" rather than an error.
QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(10000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Asks xdotool for the ids of the program's windows, then xwininfo for the geometry of each.
// Nothing is cached, so every call shows the screen as it is now, at the price of several child
// processes per window.
std::vector<Win> visibleWindows()
{
    std::vector<Win> out;
    const QStringList ids = run(QStringLiteral("xdotool"),
        {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--class"), QStringLiteral("Kelvarra")})
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& id : ids) {
        Win w;
        w.id = id.trimmed();
        const QString info = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), w.id});
        // Picks one number out of xwininfo's "name: value" lines, for example 510 from "Width:
        // 510". The sign is allowed because a window can start left of or above the screen; a
        // missing line gives -1.
        auto field = [&](const char* name) {
            const QRegularExpression re(QStringLiteral("%1:\\s+(-?\\d+)").arg(QLatin1String(name)));
            const auto m = re.match(info);
            return m.hasMatch() ? m.captured(1).toInt() : -1;
        };
        // A window can close between the search and this query; its report then lacks the viewable
        // state and the window is skipped.
        if (!info.contains(QStringLiteral("IsViewable")))
            continue;
        w.x = field("Absolute upper-left X");
        w.y = field("Absolute upper-left Y");
        w.w = field("Width");
        w.h = field("Height");
        // If xdotool prints no number the conversion gives 0, which matches no real process in the
        // pid filter of waitForWindow.
        w.pid = run(QStringLiteral("xdotool"), {QStringLiteral("getwindowpid"), w.id}).trimmed().toLongLong();
        out.push_back(w);
    }
    return out;
}

// The first visible program window of that size (and of that process, or not of
// `notPid`), waiting up to `ms`.
std::optional<Win> waitForWindow(int w, int h, int ms, qint64 pid = 0, qint64 notPid = 0)
{
    QElapsedTimer t;
    t.start();
    // The loop body runs before the time is checked, so even a very short wait looks at the screen
    // once.
    do {
        for (const Win& win : visibleWindows())
            if (win.w == w && win.h == h && (!pid || win.pid == pid) && (!notPid || win.pid != notPid))
                return win;
        QThread::msleep(100);
    } while (t.elapsed() < ms);
    return std::nullopt;
}

// True as soon as no program window of that size is visible. It does not filter by process, so a
// window of the same size from a restarted program also counts as still there.
bool waitGone(int w, int h, int ms)
{
    QElapsedTimer t;
    t.start();
    do {
        bool any = false;
        for (const Win& win : visibleWindows())
            any = any || (win.w == w && win.h == h);
        if (!any)
            return true;
        QThread::msleep(100);
    } while (t.elapsed() < ms);
    return false;
}

// Takes window coordinates and adds the window's root position: with a window at 100,50, the point
// 398,284 is clicked at 498,334. Button 1 is the left one and 3 the right one. The pauses let the
// program handle the pointer's move before the press, and the press before the next step.
void click(const Win& w, int x, int y, int button = 1)
{
    run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(w.x + x),
                                    QString::number(w.y + y)});
    QThread::msleep(150);
    run(QStringLiteral("xdotool"), {QStringLiteral("click"), QString::number(button)});
    QThread::msleep(150);
}

// Takes the whole root window, so overlapping windows appear as they are stacked. A later call
// with the same name overwrites the picture, and windowOf then cuts from the new one.
void screenshot(const char* name)
{
    run(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"),
                                   QStringLiteral("/tmp/kel-%1.png").arg(QLatin1String(name))});
}

// The window's part of the last screenshot of that name.
QImage windowOf(const char* name, const Win& w)
{
    return QImage(QStringLiteral("/tmp/kel-%1.png").arg(QLatin1String(name))).convertToFormat(QImage::Format_RGB32)
        .copy(w.x, w.y, w.w, w.h);
}

// Signal 0 delivers nothing and only tests that the process exists. A process that has ended but
// has not been reaped still answers it, hence the second look at its state in /proc.
bool processAlive(qint64 pid)
{
    if (::kill(static_cast<pid_t>(pid), 0) != 0)
        return false;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray s = stat.readAll();
    // The state letter follows the program name, which stands in parentheses and may itself
    // contain some, so the last one is searched. In "123 (Kelvarra) Z 1" it is at index 13 and the
    // state at 15; Z means ended but not reaped.
    const int close = s.lastIndexOf(')');
    return close < 0 || s.mid(close + 2, 1) != "Z";
}

// Makes a 600 x 300 scene picture in memory. The seed shifts the gradient's colours so that scenes
// differ: seed 1 starts at red 15, seed 9 at red 55. Seeds from 0 to 49 keep the colour values
// within 255.
std::string jpeg(int seed)
{
    QImage img(600, 300, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, 300);
    g.setColorAt(0, QColor(10 + seed * 5, 20, 60));
    g.setColorAt(1, QColor(60, 40 + seed * 3, 30));
    p.fillRect(img.rect(), g);
    p.setBrush(QColor(230, 220, 160));
    p.drawEllipse(QPoint(450, 80), 40, 40);
    // The painter must let go of the image before it is encoded below.
    p.end();
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "JPG", 85);
    return bytes.toStdString();
}

// Reads a file of the source tree by its relative path; an unreadable file gives an empty string,
// which the caller has to expect.
std::string sourceFile(const char* rel)
{
    QFile f(QStringLiteral(KEL_SOURCE_DIR "/") + QString::fromLatin1(rel));
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

} // namespace

// Plays a three-scene game in a scratch folder across two processes: the first saves and restarts
// itself, the second loads that save and goes on to the credits. The steps share one slot file and
// build on each other, so a missing window ends the test at once.
TEST(EndToEnd, NewGameSaveRestartLoadAndTheEnd)
{
    const QByteArray program = qgetenv("KEL_PROGRAM");
    ASSERT_FALSE(program.isEmpty()) << "KEL_PROGRAM names the built program";
    ScratchDir dir;
    ASSERT_TRUE(QFile::copy(QString::fromLocal8Bit(program), QStringLiteral("Kelvarra")));
    QFile::setPermissions(QStringLiteral("Kelvarra"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // Kept in a variable because the file is compared with it byte for byte at the end: a whole
    // game must leave the settings alone.
    const std::string config = "Sound=0\r\nShowLnk=1\r\n";
    dir.write("Config.ini", config);
    dir.write("Data/02_s.dat", "sg20=1\r\n");
    const std::string mp3 = sourceFile("tests/audio/data/sweep.mp3");
    const std::string mid = sourceFile("tests/audio/data/tune.mid");
    if (!mid.empty())
        dir.write("Data/01_s.dat", mid);
    dir.write("Data/03_s.dat", mp3);
    dir.write("Data/04_s.dat", mp3);
    // The scenes form a chain: the second action of scene 1 leads to 5 ("2=5"), and that of scene
    // 5 leads to 34, the final scene. "it=2" in scene 5 grants item 2, which the save check below
    // relies on.
    dir.write("Scripts/1-1.scrp", "act1=1\r\nact2=" + cp1251("Идти к замку") + "\r\n2=5\r\n");
    dir.write("Scripts/1-2.scrp", jpeg(1));
    dir.write("Scripts/1-3.scrp", cp1251("Дорога уходит в туман. Впереди чернеет замок."));
    dir.write("Scripts/5-1.scrp", "act1=5\r\nact2=" + cp1251("Войти в ворота") + "\r\n2=34\r\nit=2\r\n");
    dir.write("Scripts/5-2.scrp", jpeg(5));
    dir.write("Scripts/5-3.scrp", cp1251("У ворот лежит старая фляга. Вы берёте её с собой."));
    dir.write("Scripts/34-1.scrp", "act1=34\r\n");
    dir.write("Scripts/34-2.scrp", jpeg(9));
    dir.write("Scripts/34-3.scrp", cp1251("Проклятие снято. Над деревней встаёт солнце."));

    QProcess first;
    first.setWorkingDirectory(QDir::currentPath());
    first.start(QDir::current().absoluteFilePath(QStringLiteral("Kelvarra")), {});
    ASSERT_TRUE(first.waitForStarted(5000));
    // The pid tells this process's windows from those of the restarted program, whose menu has the
    // same size.
    const qint64 pid1 = first.processId();

    // The splash: an ellipse of 510 x 201, then the menu after about 2.2 s.
    const auto splash = waitForWindow(510, 201, 3000, pid1);
    ASSERT_TRUE(splash) << "the splash comes up";
    QThread::msleep(300);
    screenshot("splash");
    const auto menu = waitForWindow(725, 572, 6000, pid1);
    ASSERT_TRUE(menu) << "the menu follows the splash";
    EXPECT_TRUE(waitGone(510, 201, 2000)) << "the splash hides";
    QThread::msleep(300);
    screenshot("menu");
    // A mouse player sees no key marks: no entry chosen, no action framed.
    kel::xdrive::expectNoMenuMark(windowOf("menu", *menu), "the menu");

    // New game: the intro, then a right-click on the picture starts scene 1.
    click(*menu, 368 + 30, 272 + 12);
    QThread::msleep(1500);
    screenshot("intro");
    click(*menu, 300, 150, 3);
    // Menu and scene window have the same size, so this wait can't tell one from the other; the
    // pause after it gives scene 1 time to appear before the screenshot.
    auto sceneWin = waitForWindow(725, 572, 3000, pid1);
    ASSERT_TRUE(sceneWin);
    QThread::msleep(500);
    screenshot("scene1");
    kel::xdrive::expectNoActionFrame(windowOf("scene1", *sceneWin), "scene 1");

    // An action: scene 5, which grants item 2; then save.
    click(*sceneWin, kel::xdrive::actionPoint(2).x(), kel::xdrive::actionPoint(2).y());
    // Scene 5 has to be loaded before the save button is clicked, or the slot would name another
    // scene.
    QThread::msleep(700);
    click(*sceneWin, kel::xdrive::kSaveButton.x(), kel::xdrive::kSaveButton.y());
    const auto box = waitForWindow(842, 191, 3000, pid1);
    ASSERT_TRUE(box) << "the save notice";
    screenshot("saved");
    click(*box, 404 + 15, 144 + 14);
    ASSERT_TRUE(waitGone(842, 191, 2000));
    // The slot names the current scene in sg20 and has one line per item: only s2 is set, since
    // scene 5 granted item 2.
    EXPECT_EQ(dir.read("Data/02_s.dat"), "sg20=5\r\ns1=\r\ns2=1\r\ns3=\r\ns4=\r\ns5=\r\n");

    // "x": the please-wait panel, then a new process whose menu opens at once.
    click(*sceneWin, kel::xdrive::kCloseButton.x(), kel::xdrive::kCloseButton.y());
    // The new process's pid is not known yet, so any process except the old one is accepted, and
    // the pid is then read from the window found.
    const auto menu2 = waitForWindow(725, 572, 6000, 0, pid1);
    ASSERT_TRUE(menu2) << "the restarted program's menu";
    const qint64 pid2 = menu2->pid;
    EXPECT_TRUE(first.waitForFinished(8000)) << "the old process ends";
    EXPECT_EQ(first.exitCode(), 0);

    // Load game: scene 5 with the flask in the inventory.
    QThread::msleep(500);
    click(*menu2, 368 + 30, 312 + 12);
    sceneWin = waitForWindow(725, 572, 3000, pid2);
    ASSERT_TRUE(sceneWin);
    QThread::msleep(700);
    screenshot("loaded");
    kel::xdrive::expectNoActionFrame(windowOf("loaded", *sceneWin), "the loaded scene");
    click(*sceneWin, kel::xdrive::actionPoint(1).x(), kel::xdrive::actionPoint(1).y());
    const auto items = waitForWindow(kel::xdrive::kItems.width(), kel::xdrive::kItems.height(), 3000, pid2);
    ASSERT_TRUE(items) << "the inventory opens";
    QThread::msleep(300);
    screenshot("inventory");
    // Cancel leaves the inventory without using the flask; the scene's second action is then
    // clicked in the window behind it.
    click(*items, kel::xdrive::kCancelButton.x(), kel::xdrive::kCancelButton.y());
    ASSERT_TRUE(waitGone(kel::xdrive::kItems.width(), kel::xdrive::kItems.height(), 2000));

    // Onward to the end: the animation, then the blinking label.
    click(*sceneWin, kel::xdrive::actionPoint(2).x(), kel::xdrive::actionPoint(2).y());
    // The first picture is taken 1.5 s after the click, while the animation runs, and the second
    // 3.8 s later, when the label should be up.
    QThread::msleep(1500);
    screenshot("final-animation");
    QThread::msleep(3800);
    screenshot("final-scene");
    click(*sceneWin, kel::xdrive::kClosingButton.x(), kel::xdrive::kClosingButton.y());
    const auto help = waitForWindow(478, 462, 3000, pid2);
    ASSERT_TRUE(help) << "the credits open";
    // The credits are left alone for 3 s to show that the program doesn't end by itself while they
    // are open.
    QThread::msleep(3000);
    screenshot("help");
    EXPECT_TRUE(processAlive(pid2)) << "the program waits for the credits";
    click(*help, 3 + 218 + 15, 3 + 408 + 14);

    QElapsedTimer t;
    t.start();
    // The restarted program was not started by this test's QProcess, so its end can only be polled
    // by pid.
    while (processAlive(pid2) && t.elapsed() < 8000)
        QThread::msleep(100);
    EXPECT_FALSE(processAlive(pid2)) << "the program ends when the credits close";
    EXPECT_FALSE(dir.exists("Temp"));
    EXPECT_EQ(dir.read("Config.ini"), config);
    // Nothing was saved after the restart, so the slot must still read as the first process left
    // it.
    EXPECT_EQ(dir.read("Data/02_s.dat"), "sg20=5\r\ns1=\r\ns2=1\r\ns3=\r\ns4=\r\ns5=\r\n");
    // A program that outlived the wait would keep its windows up and could satisfy the size checks
    // of later tests.
    if (processAlive(pid2))
        ::kill(static_cast<pid_t>(pid2), SIGKILL);
}

// Ctrl+C, kill and a closed terminal end the game through the exit routine:
// the process goes within seconds and takes its staged music and Temp with it,
// at the menu and with a modal box open in a scene alike. Started without a
// desktop session, the game has nothing to say on standard error all the while.
struct EndSignal {
    int sig;
    // Also becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores.
    const char* name;
    bool modalBox;    // send it while the scene's save notice is on screen
};

class EndSignals : public ::testing::TestWithParam<EndSignal> {};

// Runs once per signal: brings the game to the menu, or on to an open save notice, sends the
// signal, then checks how the process ended and what it left in the folder.
TEST_P(EndSignals, EndTheGameAndRemoveTemp)
{
    const EndSignal& c = GetParam();
    SCOPED_TRACE(c.name);
    const QByteArray program = qgetenv("KEL_PROGRAM");
    ASSERT_FALSE(program.isEmpty()) << "KEL_PROGRAM names the built program";
    ScratchDir dir;
    ASSERT_TRUE(QFile::copy(QString::fromLocal8Bit(program), QStringLiteral("Kelvarra")));
    QFile::setPermissions(QStringLiteral("Kelvarra"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Sound is on here, unlike in the test above, so that there is staged music for the exit
    // routine to remove.
    const std::string config = "Sound=1\r\nShowLnk=1\r\n";
    dir.write("Config.ini", config);
    dir.write("Data/02_s.dat", "sg20=1\r\n");
    dir.write("Data/01_s.dat", sourceFile("tests/audio/data/tune.mid"));
    dir.write("Data/03_s.dat", sourceFile("tests/audio/data/sweep.mp3"));
    dir.write("Data/04_s.dat", sourceFile("tests/audio/data/sweep.mp3"));
    dir.write("Scripts/1-1.scrp", "act1=1\r\n");
    dir.write("Scripts/1-2.scrp", jpeg(1));
    dir.write("Scripts/1-3.scrp", cp1251("Дорога уходит в туман."));

    QProcess game;
    game.setWorkingDirectory(QDir::currentPath());
    // As root or without a desktop session: no runtime folder named.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    game.setProcessEnvironment(env);
    game.start(QDir::current().absoluteFilePath(QStringLiteral("Kelvarra")), {});
    ASSERT_TRUE(game.waitForStarted(5000));
    const qint64 pid = game.processId();
    const auto menu = waitForWindow(725, 572, 10000, pid);
    // The failed assertion below leaves the test at once, so the screen is pictured before it.
    if (!menu)
        screenshot("signals-no-menu");
    ASSERT_TRUE(menu) << "the menu follows the splash";
    // Without this check, the later test that Temp is gone would also pass if it had never been
    // created.
    ASSERT_TRUE(dir.exists("Temp/MainMusic.mid")) << "the menu music is staged";
    QThread::msleep(300);

    if (c.modalBox) {
        click(*menu, 368 + 30, 272 + 12);
        QThread::msleep(1500);
        click(*menu, 300, 150, 3);
        const auto scene = waitForWindow(725, 572, 3000, pid);
        ASSERT_TRUE(scene);
        QThread::msleep(500);
        click(*scene, kel::xdrive::kSaveButton.x(), kel::xdrive::kSaveButton.y());
        ASSERT_TRUE(waitForWindow(842, 191, 3000, pid)) << "the save notice is open";
    }

    ::kill(static_cast<pid_t>(pid), c.sig);
    EXPECT_TRUE(game.waitForFinished(3000)) << "the game ends";
    // QProcess reports a crash exit for a process that dies of the signal itself, so a normal exit
    // shows that the program caught it and ended on its own.
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit) << "through the exit routine, not killed";
    EXPECT_EQ(game.readAllStandardError().toStdString(), "") << "a run that goes well says nothing";
    EXPECT_FALSE(dir.exists("Temp")) << "staged files and Temp removed";
    // A restart would need a moment to bring up its window, so the check waits first; it looks at
    // every process, not just the one that ended.
    QThread::msleep(500);
    EXPECT_TRUE(waitGone(725, 572, 1000)) << "no restarted program";
    EXPECT_EQ(dir.read("Config.ini"), config);
    if (processAlive(pid))
        ::kill(static_cast<pid_t>(pid), SIGKILL);
}

// The generator makes names such as Signals/EndSignals.EndTheGameAndRemoveTemp/SIGTERM. Only
// SIGTERM is sent with the save notice open; the other two arrive at the menu.
INSTANTIATE_TEST_SUITE_P(Signals, EndSignals,
                         ::testing::Values(EndSignal{SIGINT, "SIGINT", false}, EndSignal{SIGTERM, "SIGTERM", true},
                                           EndSignal{SIGHUP, "SIGHUP", false}),
                         [](const auto& info) { return std::string(info.param.name); });
