// The Debian package as a player meets it: built with CPack, unpacked into an
// empty read-only tree, its launcher started as an unprivileged user with a
// fresh home. The sound switch and a save land in that user's own game folder,
// a second start finds both, the tree stays as it was unpacked; the package
// names its dependencies, lintian finds nothing to warn of, its programs carry
// the hardening features, its menu entry and metadata pass the validators, and
// the windows carry the menu entry's icon and class.
#include "screens_xdrive.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QTemporaryDir>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace kel::xdrive;

namespace {

constexpr int kActTop[5] = {0, 352, 392, 432, 472};
QPoint actionPoint(int k) { return {9 + 400 + 20, 40 + kActTop[k] + 8}; }
const QPoint kNewGame(368 + 30, 272 + 12), kLoadGame(368 + 30, 312 + 12), kSound(368 + 30, 352 + 12),
    kExit(368 + 30, 432 + 12);

QString runAll(const QString& program, const QStringList& args, int* exitCode, int ms = 300000)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    // -1 for a program that did not start, did not end in time or crashed.
    const bool finished = p.waitForFinished(ms);
    *exitCode = finished && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromUtf8(p.readAll());
}

QByteArray readWhole(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every entry under `root` with its kind, mode, size and content digest.
QStringList snapshot(const QString& root)
{
    QStringList out;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat st {};
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
            continue;
        QString line = QStringLiteral("%1 %2 %3").arg(path.mid(root.size())).arg(st.st_mode, 0, 8).arg(qint64(st.st_size));
        if (S_ISREG(st.st_mode))
            line += QLatin1Char(' ') + QString::fromLatin1(QCryptographicHash::hash(readWhole(path), QCryptographicHash::Sha256).toHex());
        else if (S_ISLNK(st.st_mode))
            line += QStringLiteral(" -> ") + QFileInfo(path).symLinkTarget();
        out << line;
    }
    out.sort();
    return out;
}

// The launcher started as the player: `nobody` when the test runs as root,
// otherwise the user running it.
class Player {
public:
    Player(QString home, QString launcher) : m_home(std::move(home)), m_launcher(std::move(launcher)) {}
    ~Player()
    {
        for (qint64 pid : m_pids)
            if (processAlive(pid))
                ::kill(static_cast<pid_t>(pid), SIGKILL);
    }

    // Starts the launcher; the program replaces it in the same process.
    qint64 start()
    {
        QStringList args;
        QString program = m_launcher;
        if (::geteuid() == 0) {
            program = QStringLiteral("setpriv");
            args << QStringLiteral("--reuid=nobody") << QStringLiteral("--regid=nogroup") << QStringLiteral("--clear-groups")
                 << QStringLiteral("--") << m_launcher;
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_home);
        env.remove(QStringLiteral("XDG_DATA_HOME"));
        env.remove(QStringLiteral("XDG_CONFIG_HOME"));
        env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        env.insert(QStringLiteral("XAUTHORITY"), m_home + QStringLiteral("/.Xauthority"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
        auto* p = new QProcess;
        m_procs.emplace_back(p);
        p->setProcessEnvironment(env);
        p->setWorkingDirectory(QStringLiteral("/"));
        p->setProcessChannelMode(QProcess::ForwardedChannels);
        p->start(program, args);
        if (!p->waitForStarted(5000))
            return 0;
        m_pids.push_back(p->processId());
        return p->processId();
    }

    void track(qint64 pid) { m_pids.push_back(pid); }

private:
    QString m_home, m_launcher;
    std::vector<std::unique_ptr<QProcess>> m_procs;
    std::vector<qint64> m_pids;
};

bool waitForFile(const QString& path, const QByteArray& part, int ms)
{
    QElapsedTimer t;
    t.start();
    do {
        if (readWhole(path).contains(part))
            return true;
        QThread::msleep(100);
    } while (t.elapsed() < ms);
    return false;
}

// A visible window of that size other than `not` (the menu and the scene
// window share their size), of process `pid` when given.
std::optional<Win> waitForOther(QSize size, const QString& notId, int ms, qint64 pid = 0)
{
    QElapsedTimer t;
    t.start();
    do {
        for (const Win& w : visibleWindows())
            if (w.w == size.width() && w.h == size.height() && w.id != notId && (!pid || w.pid == pid))
                return w;
        QThread::msleep(100);
    } while (t.elapsed() < ms);
    return std::nullopt;
}

// The menu of the process that the return to the menu started in place of `pid`.
std::optional<Win> waitForRestart(qint64 pid)
{
    QElapsedTimer t;
    t.start();
    do {
        for (const Win& w : visibleWindows())
            if (w.w == kMain.width() && w.h == kMain.height() && w.pid != pid)
                return w;
        QThread::msleep(100);
    } while (t.elapsed() < 10000);
    return std::nullopt;
}

} // namespace

TEST(Package, InstalledGamePlayedByAnUnprivilegedUser)
{
    // A folder of the test's own that the player's user can enter.
    QTemporaryDir top(QDir::tempPath() + QStringLiteral("/kel-package-XXXXXX"));
    ASSERT_TRUE(top.isValid());
    ::chmod(QFile::encodeName(top.path()).constData(), 0755);
    const QString root = top.path() + QStringLiteral("/root");
    const QString home = top.path() + QStringLiteral("/home");
    const QString out = top.path() + QStringLiteral("/out");
    ASSERT_TRUE(QDir().mkpath(root) && QDir().mkpath(home) && QDir().mkpath(out));

    // The package, built from this build folder.
    int rc = -1;
    const QString cpackLog = runAll(QStringLiteral(KEL_CPACK),
        {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("-B"), out,
         QStringLiteral("--config"), QStringLiteral(KEL_BINARY_DIR "/CPackConfig.cmake")}, &rc);
    ASSERT_EQ(rc, 0) << cpackLog.toStdString();
    const QStringList debs = QDir(out).entryList({QStringLiteral("*.deb")}, QDir::Files);
    ASSERT_EQ(debs.size(), 1) << cpackLog.toStdString();
    const QString deb = out + QLatin1Char('/') + debs.first();

    // Its control data names the libraries it was linked with and the run-time data it reads.
    const QString info = runAll(QStringLiteral("dpkg-deb"), {QStringLiteral("-I"), deb}, &rc);
    ASSERT_EQ(rc, 0) << info.toStdString();
    const QRegularExpression dependsLine(QStringLiteral("^ Depends: (.*)$"), QRegularExpression::MultilineOption);
    const QString depends = dependsLine.match(info).captured(1);
    for (const char* need : {"libqt6widgets6", "libqt6core6", "libsdl2-mixer-2.0-0", "libjpeg62-turbo", "libc6",
                             "timgm6mb-soundfont"})
        EXPECT_TRUE(depends.contains(QLatin1String(need))) << need << " in: " << depends.toStdString();
    // The fonts are the program's own: no font package is needed.
    EXPECT_FALSE(depends.contains(QLatin1String("fonts-"))) << depends.toStdString();

    // Unpacked, not installed; then nothing in it can be written.
    const QString unpack = runAll(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), deb, root}, &rc);
    ASSERT_EQ(rc, 0) << unpack.toStdString();
    runAll(QStringLiteral("chmod"), {QStringLiteral("-R"), QStringLiteral("a-w,a+rX"), root}, &rc);
    ASSERT_EQ(rc, 0);
    const QStringList before = snapshot(root);
    const QString usr = root + QStringLiteral("/usr");
    for (const char* path : {"/games/kelvarra", "/bin/kelstory", "/lib/kelvarra/Kelvarra",
                             "/share/man/man6/kelvarra.6.gz", "/share/man/man1/kelstory.1.gz",
                             "/share/doc/kelvarra/changelog.gz",
                             "/share/kelvarra/game/Config.ini", "/share/kelvarra/game/Data/02_s.dat",
                             "/share/doc/kelvarra/copyright", "/share/doc/kelvarra/LICENSE-content",
                             "/share/icons/hicolor/48x48/apps/org.example.kelvarra.png",
                             "/share/icons/hicolor/128x128/apps/org.example.kelvarra.png",
                             "/share/icons/hicolor/256x256/apps/org.example.kelvarra.png",
                             "/share/icons/hicolor/scalable/apps/org.example.kelvarra.svg"})
        EXPECT_TRUE(QFileInfo::exists(usr + QLatin1String(path))) << path;
    EXPECT_EQ(QImage(usr + QStringLiteral("/share/icons/hicolor/48x48/apps/org.example.kelvarra.png")).size(), QSize(48, 48));

    // The package as a Debian reviewer sees it: lintian's errors and warnings,
    // pedantic ones included, are all faults here.
    const QString lintian = runAll(QStringLiteral("lintian"),
        {QStringLiteral("--pedantic"), QStringLiteral("--display-info"), deb}, &rc, 600000);
    const QStringList faults = lintian.split(QLatin1Char('\n')).filter(QRegularExpression(QStringLiteral("^[EW]: ")));
    EXPECT_EQ(rc, 0) << lintian.toStdString();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(lintian.contains(QStringLiteral("hardening-"))) << lintian.toStdString();

    // Every program built with the hardening features. Control flow protection
    // is left out: Debian 12's C start-up files lack it, so no program linked
    // with them can have it.
    const QString hardening = runAll(QStringLiteral("hardening-check"),
        {QStringLiteral("--nocfprotection"), usr + QStringLiteral("/games/kelvarra"),
         usr + QStringLiteral("/lib/kelvarra/Kelvarra"), usr + QStringLiteral("/bin/kelstory")}, &rc);
    EXPECT_EQ(rc, 0) << hardening.toStdString();

    // The menu entry starts the launcher by its absolute path, wherever PATH points.
    const QString entryFile = usr + QStringLiteral("/share/applications/org.example.kelvarra.desktop");
    const QString desktop = runAll(QStringLiteral("desktop-file-validate"), {entryFile}, &rc);
    EXPECT_EQ(rc, 0) << desktop.toStdString();
    EXPECT_EQ(desktop.trimmed(), QString()) << "no hints either";
    const QString entry = QString::fromUtf8(readWhole(entryFile));
    auto entryKey = [&entry](const char* key) {
        const QRegularExpression re(QStringLiteral("^%1=(.*)$").arg(QLatin1String(key)), QRegularExpression::MultilineOption);
        return re.match(entry).captured(1);
    };
    EXPECT_EQ(entryKey("Exec"), QStringLiteral("/usr/games/kelvarra"));
    const QString wmClass = entryKey("StartupWMClass");
    EXPECT_FALSE(wmClass.isEmpty()) << entry.toStdString();
    const QString meta = runAll(QStringLiteral("appstreamcli"),
        {QStringLiteral("validate"), QStringLiteral("--no-net"), QStringLiteral("--pedantic"),
         usr + QStringLiteral("/share/metainfo/org.example.kelvarra.metainfo.xml")}, &rc);
    EXPECT_EQ(rc, 0) << meta.toStdString();

    // The player's fresh home, theirs alone, with the key to this X display.
    const QByteArray xauth = readWhole(QString::fromLocal8Bit(qgetenv("XAUTHORITY")));
    {
        QFile f(home + QStringLiteral("/.Xauthority"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(xauth);
    }
    if (::geteuid() == 0) {
        const passwd* pw = ::getpwnam("nobody");
        const group* gr = ::getgrnam("nogroup");
        ASSERT_TRUE(pw && gr);
        for (const QString& p : {home, home + QStringLiteral("/.Xauthority")})
            ASSERT_EQ(::chown(QFile::encodeName(p).constData(), pw->pw_uid, gr->gr_gid), 0);
    }
    ::chmod(QFile::encodeName(home + QStringLiteral("/.Xauthority")).constData(), 0600);
    const QString folder = home + QStringLiteral("/.local/share/kelvarra");
    const QString launcher = usr + QStringLiteral("/games/kelvarra");

    {
        Player player(home, launcher);
        const qint64 pid = player.start();
        ASSERT_NE(pid, 0);
        const auto menu = waitForWindow(kMain, 15000, pid);
        ASSERT_TRUE(menu) << "the menu appears; windows: " << describeWindows().toStdString();
        QThread::msleep(500);

        // The window belongs to the menu entry: its class is the entry's, and it
        // carries the game's icon (xprop draws it; the sizes head each drawing).
        const QString classProp = runAll(QStringLiteral("xprop"),
            {QStringLiteral("-id"), menu->id, QStringLiteral("WM_CLASS")}, &rc);
        const QRegularExpression classLine(QStringLiteral("^WM_CLASS\\(STRING\\) = \"[^\"]*\", \"([^\"]*)\"$"),
                                           QRegularExpression::MultilineOption);
        EXPECT_EQ(classLine.match(classProp).captured(1).toStdString(), wmClass.toStdString()) << classProp.toStdString();
        const QString iconProp = runAll(QStringLiteral("xprop"),
            {QStringLiteral("-id"), menu->id, QStringLiteral("_NET_WM_ICON")}, &rc);
        const QStringList iconSizes = iconProp.split(QLatin1Char('\n')).filter(QStringLiteral("Icon ("));
        EXPECT_TRUE(iconProp.startsWith(QStringLiteral("_NET_WM_ICON(CARDINAL) = ")))
            << iconProp.left(200).toStdString();
        EXPECT_TRUE(iconSizes.join(QLatin1Char(' ')).contains(QStringLiteral("Icon (48 x 48)")))
            << iconSizes.join(QLatin1Char(' ')).toStdString();

        click(*menu, kSound.x(), kSound.y());
        EXPECT_TRUE(waitForFile(folder + QStringLiteral("/Config.ini"), "Sound=0", 3000))
            << readWhole(folder + QStringLiteral("/Config.ini")).toStdString();

        // A new game; scene 1 cannot be saved, so one step on, then save.
        click(*menu, kNewGame.x(), kNewGame.y());
        QThread::msleep(1500);
        click(*menu, 300, 150, 3);
        auto scene = waitForOther(kMain, menu->id, 5000, pid);
        ASSERT_TRUE(scene) << "scene 1 opens";
        QThread::msleep(700);
        click(*scene, actionPoint(2).x(), actionPoint(2).y());
        QThread::msleep(1000);
        click(*scene, 536 + 25, 8 + 8);
        const auto box = waitForWindow(kMessage, 4000, pid);
        ASSERT_TRUE(box) << "the save notice";
        click(*box, 404 + 15, 144 + 14);
        EXPECT_TRUE(waitGone(kMessage, 3000));
        EXPECT_TRUE(readWhole(folder + QStringLiteral("/Data/02_s.dat")).startsWith("sg20=2\r\n"))
            << readWhole(folder + QStringLiteral("/Data/02_s.dat")).toStdString();

        // Back to the menu: the program restarts itself by its link in the player's folder.
        click(*scene, 697 + 7, 3 + 13);
        const std::optional<Win> restarted = waitForRestart(pid);
        ASSERT_TRUE(restarted) << "the restarted program's menu; windows: " << describeWindows().toStdString();
        player.track(restarted->pid);
        EXPECT_EQ(QFileInfo(QStringLiteral("/proc/%1/cwd").arg(restarted->pid)).symLinkTarget(), folder);
        QThread::msleep(500);
        click(*restarted, kExit.x(), kExit.y());
        EXPECT_TRUE(waitProcessEnd(restarted->pid, 8000)) << "the menu's exit ends the program";
    }

    // The player's own files; the game's files are links into the unpacked tree.
    EXPECT_TRUE(readWhole(folder + QStringLiteral("/Config.ini")).contains("Sound=0"));
    EXPECT_FALSE(QFileInfo(folder + QStringLiteral("/Config.ini")).isSymLink());
    EXPECT_EQ(QFileInfo(folder + QStringLiteral("/Data/01_s.dat")).symLinkTarget(),
              usr + QStringLiteral("/share/kelvarra/game/Data/01_s.dat"));
    EXPECT_EQ(QFileInfo(folder + QStringLiteral("/Kelvarra")).symLinkTarget(), usr + QStringLiteral("/lib/kelvarra/Kelvarra"));

    // A second start finds the sound off and the saved game.
    {
        Player player(home, launcher);
        const qint64 pid = player.start();
        ASSERT_NE(pid, 0);
        const auto menu = waitForWindow(kMain, 15000, pid);
        ASSERT_TRUE(menu) << "the menu appears again";
        QThread::msleep(500);
        // The program read the sound as off: the switch now turns it on, and back off.
        click(*menu, kSound.x(), kSound.y());
        EXPECT_TRUE(waitForFile(folder + QStringLiteral("/Config.ini"), "Sound=1", 3000))
            << readWhole(folder + QStringLiteral("/Config.ini")).toStdString();
        click(*menu, kSound.x(), kSound.y());
        EXPECT_TRUE(waitForFile(folder + QStringLiteral("/Config.ini"), "Sound=0", 3000));
        click(*menu, kLoadGame.x(), kLoadGame.y());
        const auto scene = waitForOther(kMain, menu->id, 5000, pid);
        ASSERT_TRUE(scene) << "the saved game loads";
        QThread::msleep(700);
        // "x" back to the menu, then the menu's exit.
        click(*scene, 697 + 7, 3 + 13);
        const std::optional<Win> restarted = waitForRestart(pid);
        ASSERT_TRUE(restarted) << "the restarted program's menu";
        player.track(restarted->pid);
        QThread::msleep(500);
        click(*restarted, kExit.x(), kExit.y());
        EXPECT_TRUE(waitProcessEnd(restarted->pid, 8000)) << "the menu's exit ends the program";
    }
    EXPECT_TRUE(readWhole(folder + QStringLiteral("/Data/02_s.dat")).startsWith("sg20=2\r\n"));
    EXPECT_TRUE(readWhole(folder + QStringLiteral("/Config.ini")).contains("Sound=0"));
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/Temp"))) << "the exit clears the scratch folder";

    EXPECT_EQ(snapshot(root), before) << "the unpacked tree is untouched";

    // The temporary folder goes away with the test: give write access back first.
    runAll(QStringLiteral("chmod"), {QStringLiteral("-R"), QStringLiteral("u+w"), root}, &rc);
}
