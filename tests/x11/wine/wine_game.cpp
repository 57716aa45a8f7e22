// The Windows edition played under Wine in a real X server, driven as the X
// tests drive the Linux program: xdotool at the places the layouts fix
// (screens_xdrive.h), windows found by size. scripts/windows.sh runs it with a
// Wine prefix of its own (WINEPREFIX) and names what to play:
//   Wine.PlayFromTheZip         KEL_WINE_GAME_DIR: the ZIP's game folder unpacked in the prefix,
//                               KEL_WINE_PROGRAM: its Kelvarra.exe as Windows names it;
//   Wine.InstallerAndLauncher   KEL_WINE_SETUP: the installer.
// Pictures of the screen land in KEL_SHOTS (or /tmp/kel-shots).
#include "screens_xdrive.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <cstdio>
#include <set>
#include <gtest/gtest.h>

using namespace kel::xdrive;

namespace {

QString env(const char* name)
{
    return QString::fromLocal8Bit(qgetenv(name));
}

void snap(const QString& name)
{
    const QString dir = env("KEL_SHOTS").isEmpty() ? QStringLiteral("/tmp/kel-shots") : env("KEL_SHOTS");
    QDir().mkpath(dir);
    grabScreen().save(dir + QStringLiteral("/wine-%1.png").arg(name));
}

// Without a window manager, Wine makes a window active on the first click in
// it and loses that click's release (a press on a title bar would start a
// drag that never ends). So each window (the one under the pointer at the
// place to click) first gets a middle-button click, which the game does not
// use, in its top left corner.
std::set<QString> g_activated;

// A menu entry's text begins 30 pixels into its line ("Выход" is short).
QPoint entryAt(int i)
{
    return menuEntry(i).topLeft() + QPoint(30, 12);
}

QMap<QString, QString> shellValues(const QStringList& args)
{
    QMap<QString, QString> out;
    for (const QString& line : run(QStringLiteral("xdotool"), args).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq > 0)
            out.insert(line.left(eq), line.mid(eq + 1).trimmed());
    }
    return out;
}

void clickAt(const Win& w, QPoint p, int button = 1)
{
    moveTo(w, p.x(), p.y());
    const QString under = shellValues({QStringLiteral("getmouselocation"), QStringLiteral("--shell")}).value(
        QStringLiteral("WINDOW"));
    if (!under.isEmpty() && g_activated.insert(under).second) {
        const auto geo = shellValues({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), under});
        Win target;
        target.x = geo.value(QStringLiteral("X")).toInt();
        target.y = geo.value(QStringLiteral("Y")).toInt();
        click(target, 20, 20, 2);
        QThread::msleep(300);
        moveTo(w, p.x(), p.y());
    }
    run(QStringLiteral("xdotool"), {QStringLiteral("click"), QString::number(button)});
    QThread::msleep(150);
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Under Wine the first windows come slowly: the program's libraries load and
// Wine's own services start with it.
constexpr int kStartMs = 60000;

// The splash, then the menu of the same process (of another than `notPid`).
// An error box before the menu is reported with its picture and answered,
// never hidden: under a Wine without any MIDI output a player gets one, for
// the menu music; a second one fails the test.
std::optional<Win> waitForMenu(qint64 notPid, const char* where)
{
    QElapsedTimer t;
    t.start();
    bool sawSplash = false;
    int boxes = 0;
    while (t.elapsed() < kStartMs) {
        for (const Win& w : visibleWindows()) {
            if (notPid && w.pid == notPid)
                continue;
            const QSize size(w.w, w.h);
            if (size == kSplash) {
                if (!sawSplash)
                    snap(QStringLiteral("%1-splash").arg(QLatin1String(where)));
                sawSplash = true;
            } else if (size == kMain) {
                EXPECT_TRUE(sawSplash || notPid) << where << ": the splash came before the menu";
                QThread::msleep(500);
                return w;
            } else if (w.w > 100 && w.h > 50) {
                ++boxes;
                const QString shotName = QStringLiteral("%1-box%2").arg(QLatin1String(where)).arg(boxes);
                snap(shotName);
                std::printf("NOTE: %s: an error box of %dx%d came up before the menu (picture wine-%s.png)\n", where,
                            w.w, w.h, qPrintable(shotName));
                std::fflush(stdout);
                EXPECT_LE(boxes, 1) << where << ": more than one error box before the menu";
                // Its one button, "OK", at the bottom right; then it goes.
                clickAt(w, QPoint(w.w - 50, w.h - 20));
                QElapsedTimer gone;
                gone.start();
                while (gone.elapsed() < 5000 && run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), w.id})
                                                    .contains(QStringLiteral("IsViewable")))
                    QThread::msleep(100);
            }
        }
        QThread::msleep(100);
    }
    snap(QStringLiteral("%1-no-menu").arg(QLatin1String(where)));
    return std::nullopt;
}

QString slot(int scene, const QString& held)
{
    return QStringLiteral("sg20=%1\r\n%2").arg(scene).arg(held);
}

// The save slot's scene, or 0.
int slotScene(const QByteArray& text)
{
    const auto m = QRegularExpression(QStringLiteral("^sg20=(\\d+)")).match(QString::fromLatin1(text));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

class WineProgram {
public:
    ~WineProgram()
    {
        // Whatever is left of this prefix's programs ends with its server.
        QProcess::execute(QStringLiteral("wineserver"), {QStringLiteral("-k")});
        m_proc.waitForFinished(5000);
    }
    bool start(const QString& dir, const QString& program, const QStringList& args = {})
    {
        m_proc.setWorkingDirectory(dir);
        m_proc.setProcessChannelMode(QProcess::ForwardedChannels);
        m_proc.start(QStringLiteral("wine"), QStringList{program} + args);
        return m_proc.waitForStarted(10000);
    }
    QProcess& process() { return m_proc; }

private:
    QProcess m_proc;
};

// The game folder's Temp: made at the start, gone at the end.
bool waitNoTemp(const QString& dir, int ms)
{
    QElapsedTimer t;
    t.start();
    while (QFileInfo::exists(dir + QStringLiteral("/Temp")) && t.elapsed() < ms)
        QThread::msleep(100);
    return !QFileInfo::exists(dir + QStringLiteral("/Temp"));
}

} // namespace

// The ZIP's game as a player unpacks and starts it: splash, menu, a new game
// with the intro skipped, an action, save, "x" (the program starts itself
// anew: its menu, another process), load into the saved scene, "Выход".
TEST(Wine, PlayFromTheZip)
{
    const QString dir = env("KEL_WINE_GAME_DIR"), program = env("KEL_WINE_PROGRAM");
    if (dir.isEmpty() || program.isEmpty())
        GTEST_SKIP() << "KEL_WINE_GAME_DIR and KEL_WINE_PROGRAM name the game (scripts/windows.sh)";
    ASSERT_TRUE(QFileInfo::exists(dir + QStringLiteral("/Kelvarra.exe"))) << dir.toStdString();
    const QByteArray config = readFile(dir + QStringLiteral("/Config.ini"));
    ASSERT_FALSE(config.isEmpty());
    ASSERT_EQ(slotScene(readFile(dir + QStringLiteral("/Data/02_s.dat"))), 1) << "no saved game yet";

    WineProgram game;
    ASSERT_TRUE(game.start(dir, program));
    const auto menu = waitForMenu(0, "zip");
    ASSERT_TRUE(menu) << "the menu follows the splash; windows: " << describeWindows().toStdString();
    const qint64 pid1 = menu->pid;
    ASSERT_GT(pid1, 0);
    EXPECT_TRUE(QFileInfo::exists(dir + QStringLiteral("/Temp"))) << "Temp is made at the start";
    snap(QStringLiteral("menu"));

    // New game: the intro, skipped with the right button, then scene 1.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-2);
    clickAt(*menu, entryAt(0));
    QThread::msleep(3000);
    snap(QStringLiteral("intro"));
    // The intro's picture (a JPEG read by the toolkit's image plugin) over its black.
    const QImage intro = grabScreen().copy(menu->x, menu->y, menu->w, menu->h);
    EXPECT_LT(shareNear(intro, QRect(100, 30, 500, 250), Qt::black, 6), 0.5) << "the intro's picture is shown";
    clickAt(*menu, QPoint(300, 150), 3);
    ASSERT_TRUE(waitStagedPicture(dir, 1, before, 20000)) << "scene 1 is shown";
    auto scene = waitForWindow(kMain, 5000, pid1);
    ASSERT_TRUE(scene);
    QThread::msleep(2000);
    snap(QStringLiteral("scene1"));

    // The first of the author's actions, then save: the slot names the new scene.
    clickAt(*scene, actionLine(1));
    QThread::msleep(2000);
    snap(QStringLiteral("action"));
    clickAt(*scene, kSaveButton);
    const auto box = waitForWindow(kMessage, 10000, pid1);
    ASSERT_TRUE(box) << "the save notice";
    snap(QStringLiteral("saved"));
    clickAt(*box, kMessageOk);
    EXPECT_TRUE(waitGone(kMessage, 5000));
    const QByteArray saved = readFile(dir + QStringLiteral("/Data/02_s.dat"));
    const int savedScene = slotScene(saved);
    ASSERT_GT(savedScene, 1) << "the action led on and the save slot names its scene: " << saved.toStdString();
    EXPECT_TRUE(QDir(dir + QStringLiteral("/Data")).entryList({QStringLiteral("*~*")}, QDir::Files).isEmpty())
        << "no temporary beside the save slot";

    // "x": another process's menu, the old one ends.
    clickAt(*scene, kCloseButton);
    const auto menu2 = waitForMenu(pid1, "restart");
    ASSERT_TRUE(menu2) << "the restarted program's menu; windows: " << describeWindows().toStdString();
    const qint64 pid2 = menu2->pid;
    EXPECT_NE(pid2, pid1);
    EXPECT_TRUE(waitProcessEnd(pid1, 15000)) << "the first process ends";
    snap(QStringLiteral("menu2"));

    // Load: the saved scene again.
    const QDateTime beforeLoad = QDateTime::currentDateTime().addSecs(-2);
    clickAt(*menu2, entryAt(1));
    EXPECT_TRUE(waitStagedPicture(dir, savedScene, beforeLoad, 20000)) << "scene " << savedScene << " is loaded";
    scene = waitForWindow(kMain, 5000, pid2);
    ASSERT_TRUE(scene);
    QThread::msleep(1000);
    snap(QStringLiteral("loaded"));

    // Back to the menu once more, and "Выход": the program ends and takes Temp with it.
    clickAt(*scene, kCloseButton);
    const auto menu3 = waitForMenu(pid2, "restart2");
    ASSERT_TRUE(menu3);
    EXPECT_TRUE(waitProcessEnd(pid2, 15000));
    clickAt(*menu3, entryAt(4));
    EXPECT_TRUE(waitProcessEnd(menu3->pid, 20000)) << "\"Выход\" ends the program";
    EXPECT_TRUE(waitNoTemp(dir, 10000)) << "Temp is removed at the end";
    EXPECT_EQ(readFile(dir + QStringLiteral("/Data/02_s.dat")), saved) << "the save slot is kept";
    EXPECT_EQ(readFile(dir + QStringLiteral("/Config.ini")), config);
}

// The installer run silently, then the installed game started by its
// launcher: the per-user copy is made and refreshed (a file the installed game
// does not have goes, the player's settings and save stay), the game plays
// there, and the launcher ends with it.
TEST(Wine, InstallerAndLauncher)
{
    const QString setup = env("KEL_WINE_SETUP"), prefix = env("WINEPREFIX");
    if (setup.isEmpty() || prefix.isEmpty())
        GTEST_SKIP() << "KEL_WINE_SETUP and WINEPREFIX name the installer and the Wine prefix (scripts/windows.sh)";
    const QString installed = prefix + QStringLiteral("/drive_c/Program Files/Kelvarra");

    int rc = -1;
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedChannels);
        p.start(QStringLiteral("wine"), {setup, QStringLiteral("/S")});
        ASSERT_TRUE(p.waitForFinished(180000));
        rc = p.exitCode();
        QProcess::execute(QStringLiteral("wineserver"), {QStringLiteral("-w")});
    }
    ASSERT_EQ(rc, 0) << "the silent installer";
    for (const char* f : {"kelvarra-launcher.exe", "uninstall.exe", "game/Kelvarra.exe", "game/Qt6Core.dll",
                          "game/platforms/qwindows.dll", "game/Data/01_s.dat", "game/Config.ini"})
        EXPECT_TRUE(QFileInfo::exists(installed + QLatin1Char('/') + QLatin1String(f))) << f;
    EXPECT_TRUE(QFileInfo::exists(
        prefix + QStringLiteral("/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Kelvarra.lnk")))
        << "the Start-menu entry";

    // The player's copy as an earlier version left it: their own settings and
    // save, and a scene file the installed game no longer has.
    const QStringList users = QDir(prefix + QStringLiteral("/drive_c/users"))
                                  .entryList({QStringLiteral("*")}, QDir::Dirs | QDir::NoDotAndDotDot);
    QString user;
    for (const QString& u : users)
        if (u != QStringLiteral("Public"))
            user = prefix + QStringLiteral("/drive_c/users/") + u + QStringLiteral("/AppData/Local/Kelvarra");
    ASSERT_FALSE(user.isEmpty());
    QDir(user).removeRecursively();
    const QByteArray players = "Sound=0\r\nShowLnk=0\r\n";
    const QByteArray save = slot(7, QStringLiteral("s1=\r\ns2=1\r\ns3=\r\ns4=\r\ns5=\r\n")).toLatin1();
    ASSERT_TRUE(writeFile(user + QStringLiteral("/Config.ini"), players));
    ASSERT_TRUE(writeFile(user + QStringLiteral("/Data/02_s.dat"), save));
    ASSERT_TRUE(writeFile(user + QStringLiteral("/Scripts/999-1.scrp"), "act1=999\r\n"));
    ASSERT_TRUE(writeFile(user + QStringLiteral("/Kelvarra.exe"), "an older program"));

    WineProgram launcher;
    ASSERT_TRUE(launcher.start(prefix + QStringLiteral("/drive_c"),
                               QStringLiteral("C:\\Program Files\\Kelvarra\\kelvarra-launcher.exe")));
    const auto menu = waitForMenu(0, "installed");
    ASSERT_TRUE(menu) << "the installed game's menu; windows: " << describeWindows().toStdString();
    snap(QStringLiteral("installed-menu"));
    EXPECT_TRUE(QFileInfo::exists(user + QStringLiteral("/Temp"))) << "the game plays in the per-user copy";
    EXPECT_FALSE(QFileInfo::exists(installed + QStringLiteral("/game/Temp"))) << "nothing is written where it is installed";
    EXPECT_EQ(readFile(user + QStringLiteral("/Kelvarra.exe")), readFile(installed + QStringLiteral("/game/Kelvarra.exe")))
        << "a changed file is copied anew";
    EXPECT_TRUE(QFileInfo::exists(user + QStringLiteral("/platforms/qwindows.dll")));
    EXPECT_FALSE(QFileInfo::exists(user + QStringLiteral("/Scripts/999-1.scrp")))
        << "a file the installed game no longer has is removed";
    EXPECT_TRUE(QFileInfo::exists(user + QStringLiteral("/Scripts/1-1.scrp")));

    // Load: the player's own save, kept.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-2);
    clickAt(*menu, entryAt(1));
    EXPECT_TRUE(waitStagedPicture(user, 7, before, 20000)) << "the player's saved scene is loaded";
    auto scene = waitForWindow(kMain, 5000, menu->pid);
    ASSERT_TRUE(scene);
    QThread::msleep(1000);
    snap(QStringLiteral("installed-loaded"));

    // "x" restarts the game inside the launcher's job; "Выход" ends both.
    clickAt(*scene, kCloseButton);
    const auto menu2 = waitForMenu(menu->pid, "installed-restart");
    ASSERT_TRUE(menu2);
    EXPECT_TRUE(waitProcessEnd(menu->pid, 15000));
    EXPECT_EQ(launcher.process().state(), QProcess::Running) << "the launcher waits for the restarted game";
    snap(QStringLiteral("installed-menu2"));
    clickAt(*menu2, entryAt(4));
    ASSERT_TRUE(launcher.process().waitForFinished(30000)) << "the launcher ends with the game";
    EXPECT_EQ(launcher.process().exitCode(), 0);
    EXPECT_TRUE(waitNoTemp(user, 10000));
    EXPECT_EQ(readFile(user + QStringLiteral("/Config.ini")), players) << "the player's settings stay";
    EXPECT_EQ(readFile(user + QStringLiteral("/Data/02_s.dat")), save) << "the player's save stays";
}
