// The Debian package as a player meets it: built with CPack, unpacked into an
// empty read-only tree, its launcher started as an unprivileged user with a
// fresh home. The sound switch and a save land in that user's own game folder,
// a second start finds both, the tree stays as it was unpacked; the launcher
// stays until the game ends, across the return to the menu, even as the one
// command of a session bus (`dbus-run-session -- kelvarra`); the package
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

// The live children of `pid` whose command is `comm`.
std::vector<qint64> childrenOf(qint64 pid, const QString& comm)
{
    std::vector<qint64> out;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 child = entry.toLongLong(&number);
        if (!number)
            continue;
        const QByteArray stat = readWhole(QStringLiteral("/proc/%1/stat").arg(child));
        const int open = stat.indexOf('('), close = stat.lastIndexOf(')');
        if (open < 0 || close < open)
            continue;
        const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
        if (fields.size() > 1 && fields[1].toLongLong() == pid && fields[0] != "Z" &&
            QString::fromUtf8(stat.mid(open + 1, close - open - 1)) == comm)
            out.push_back(child);
    }
    return out;
}

qint64 waitForChild(qint64 pid, const QString& comm, int ms = 10000)
{
    QElapsedTimer t;
    t.start();
    do {
        const std::vector<qint64> found = childrenOf(pid, comm);
        if (found.size() == 1)
            return found.front();
        QThread::msleep(50);
    } while (t.elapsed() < ms);
    return 0;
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

    // Starts the launcher, by `wrapper` when given (a command that runs the
    // command after it), and returns the process started; the launcher runs
    // the program as its child.
    qint64 start(const QStringList& wrapper = {})
    {
        QStringList args = wrapper;
        args << m_launcher;
        if (::geteuid() == 0)
            args = QStringList{QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                               QStringLiteral("--clear-groups"), QStringLiteral("--")} + args;
        const QString program = ::geteuid() == 0 ? QStringLiteral("setpriv") : args.takeFirst();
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

    // Whether the process started has ended, with status 0, within `ms`.
    bool endsCleanly(int ms)
    {
        QProcess& p = *m_procs.back();
        return p.waitForFinished(ms) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }
    bool running() { return processAlive(m_procs.back()->processId()); }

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
                             "/share/doc/kelvarra/authoring.md", "/share/doc/kelvarra/authoring.en.md",
                             "/share/lintian/overrides/kelvarra",
                             "/share/icons/hicolor/48x48/apps/org.example.kelvarra.png",
                             "/share/icons/hicolor/128x128/apps/org.example.kelvarra.png",
                             "/share/icons/hicolor/256x256/apps/org.example.kelvarra.png",
                             "/share/icons/hicolor/scalable/apps/org.example.kelvarra.svg"})
        EXPECT_TRUE(QFileInfo::exists(usr + QLatin1String(path))) << path;
    EXPECT_EQ(QImage(usr + QStringLiteral("/share/icons/hicolor/48x48/apps/org.example.kelvarra.png")).size(), QSize(48, 48));

    // The content's and the fonts' licences are written out whole: Debian's common licences lack them.
    const QString copyright = QString::fromUtf8(readWhole(usr + QStringLiteral("/share/doc/kelvarra/copyright")));
    for (const char* words : {"Attribution 4.0 International Public License", "Section 1 -- Definitions.",
                              "Section 8 -- Interpretation.", "Creative Commons may be contacted at",
                              "SIL OPEN FONT LICENSE Version 1.1", "TERMINATION"})
        EXPECT_TRUE(copyright.contains(QLatin1String(words))) << words;

    // The manual pages keep their Russian words and name the guides.
    for (const char* page : {"/share/man/man1/kelstory.1.gz", "/share/man/man6/kelvarra.6.gz"}) {
        const QString text = runAll(QStringLiteral("zcat"), {usr + QLatin1String(page)}, &rc);
        ASSERT_EQ(rc, 0) << page;
        EXPECT_FALSE(text.contains(QStringLiteral("??"))) << page << ":\n" << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("authoring.md")) && text.contains(QStringLiteral("authoring.en.md"))
                    && text.contains(QStringLiteral("/usr/share/doc/kelvarra/"))) << page;
    }
    EXPECT_TRUE(runAll(QStringLiteral("zcat"), {usr + QStringLiteral("/share/man/man1/kelstory.1.gz")}, &rc)
                    .contains(QStringLiteral("Загрузить игру")));

    // The installed story tool points a new author at the installed guides.
    const QString newStory = runAll(usr + QStringLiteral("/bin/kelstory"),
                                    {QStringLiteral("new"), out + QStringLiteral("/story")}, &rc);
    ASSERT_EQ(rc, 0) << newStory.toStdString();
    const QString skeleton = QString::fromUtf8(readWhole(out + QStringLiteral("/story/story.txt")));
    for (const char* guide : {"/share/doc/kelvarra/authoring.md", "/share/doc/kelvarra/authoring.en.md"})
        EXPECT_TRUE(skeleton.contains(QLatin1Char(' ') + usr + QLatin1String(guide))) << guide << " in:\n"
            << skeleton.left(300).toStdString();

    // Installed under a prefix of its own, the game takes none of the package's own files.
    const QString prefix = top.path() + QStringLiteral("/prefix");
    const QString installLog = runAll(QStringLiteral(KEL_CMAKE),
        {QStringLiteral("--install"), QStringLiteral(KEL_BINARY_DIR), QStringLiteral("--prefix"), prefix}, &rc);
    ASSERT_EQ(rc, 0) << installLog.toStdString();
    EXPECT_TRUE(QFileInfo::exists(prefix + QStringLiteral("/share/doc/kelvarra/authoring.en.md")));
    EXPECT_FALSE(QFileInfo::exists(prefix + QStringLiteral("/share/lintian"))) << installLog.toStdString();

    // The package as a Debian reviewer sees it: lintian's errors and warnings,
    // pedantic ones included, are all faults here.
    const QString lintian = runAll(QStringLiteral("lintian"),
        {QStringLiteral("--pedantic"), QStringLiteral("--display-info"), deb}, &rc, 600000);
    const QStringList faults = lintian.split(QLatin1Char('\n')).filter(QRegularExpression(QStringLiteral("^[EW]: ")));
    EXPECT_EQ(rc, 0) << lintian.toStdString();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(lintian.contains(QStringLiteral("hardening-"))) << lintian.toStdString();

    // Every program built with the hardening features. hardening-check sees
    // five of them in the programs; of the other two it can tell nothing here:
    // its stack clash line knows only the probes of variable-length arrays and
    // alloca, which this code has none of ("unknown"), and its control-flow
    // line looks for a marker that Debian 12's C start-up files lack, so no
    // program linked with them has it ("no"). The build's own record of each
    // compiled unit shows that both were asked for.
    const QStringList installedPrograms = {usr + QStringLiteral("/games/kelvarra"),
        usr + QStringLiteral("/lib/kelvarra/Kelvarra"), usr + QStringLiteral("/bin/kelstory")};
    const QString hardening = runAll(QStringLiteral("hardening-check"), installedPrograms, &rc);
    for (const QString& program : installedPrograms) {
        const int at = hardening.indexOf(program + QLatin1Char(':'));
        ASSERT_GE(at, 0) << hardening.toStdString();
        const int next = hardening.indexOf(QRegularExpression(QStringLiteral("\\n\\S")), at + 1);
        const QString report = hardening.mid(at, next < 0 ? -1 : next - at);
        for (const char* line : {"Position Independent Executable: yes", "Stack protected: yes",
                                 "Fortify Source functions: yes", "Read-only relocations: yes",
                                 "Immediate binding: yes", "Stack clash protection: unknown",
                                 "Control flow integrity: no"})
            EXPECT_TRUE(report.contains(QLatin1String(line))) << line << " in:\n" << report.toStdString();
    }
    for (const QString& built : QStringLiteral(KEL_BUILT_PROGRAMS).split(QLatin1Char('|'))) {
        const QString info = runAll(QStringLiteral("readelf"), {QStringLiteral("--debug-dump=info"), built}, &rc);
        ASSERT_EQ(rc, 0) << built.toStdString();
        const QStringList units = info.split(QLatin1Char('\n')).filter(QStringLiteral("DW_AT_producer"))
                                      .filter(QStringLiteral("GNU C++"));
        ASSERT_FALSE(units.isEmpty()) << built.toStdString();
        for (const QString& unit : units)
            for (const char* flag : {"-fstack-clash-protection", "-fcf-protection"})
                ASSERT_TRUE(unit.contains(QLatin1String(flag))) << built.toStdString() << ": " << unit.toStdString();
    }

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
        const qint64 launched = player.start();
        ASSERT_NE(launched, 0);
        const qint64 pid = waitForChild(launched, QStringLiteral("Kelvarra"));
        ASSERT_NE(pid, 0) << "the program runs as the launcher's child";
        player.track(pid);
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
        click(*scene, kSaveButton.x(), kSaveButton.y());
        const auto box = waitForWindow(kMessage, 4000, pid);
        ASSERT_TRUE(box) << "the save notice";
        click(*box, 404 + 15, 144 + 14);
        EXPECT_TRUE(waitGone(kMessage, 3000));
        EXPECT_TRUE(readWhole(folder + QStringLiteral("/Data/02_s.dat")).startsWith("sg20=2\r\n"))
            << readWhole(folder + QStringLiteral("/Data/02_s.dat")).toStdString();

        // Back to the menu: the program restarts itself by its link in the player's folder.
        click(*scene, kCloseButton.x(), kCloseButton.y());
        const std::optional<Win> restarted = waitForRestart(pid);
        ASSERT_TRUE(restarted) << "the restarted program's menu; windows: " << describeWindows().toStdString();
        player.track(restarted->pid);
        EXPECT_EQ(QFileInfo(QStringLiteral("/proc/%1/cwd").arg(restarted->pid)).symLinkTarget(), folder);
        // The old process ends; the launcher stays with the new one as its child.
        EXPECT_TRUE(waitProcessEnd(pid, 8000));
        QThread::msleep(1500);
        EXPECT_TRUE(player.running()) << "the launcher stays after the return to the menu";
        EXPECT_EQ(childrenOf(launched, QStringLiteral("Kelvarra")), std::vector<qint64>{restarted->pid});
        QThread::msleep(500);
        click(*restarted, kExit.x(), kExit.y());
        EXPECT_TRUE(waitProcessEnd(restarted->pid, 8000)) << "the menu's exit ends the program";
        EXPECT_TRUE(player.endsCleanly(5000)) << "and the launcher with it";
    }

    // The player's own files; the game's files are links into the unpacked tree.
    EXPECT_TRUE(readWhole(folder + QStringLiteral("/Config.ini")).contains("Sound=0"));
    EXPECT_FALSE(QFileInfo(folder + QStringLiteral("/Config.ini")).isSymLink());
    EXPECT_EQ(QFileInfo(folder + QStringLiteral("/Data/01_s.dat")).symLinkTarget(),
              usr + QStringLiteral("/share/kelvarra/game/Data/01_s.dat"));
    EXPECT_EQ(QFileInfo(folder + QStringLiteral("/Kelvarra")).symLinkTarget(), usr + QStringLiteral("/lib/kelvarra/Kelvarra"));

    // A second start finds the sound off and the saved game; this time the
    // launcher is the one command of a session bus of its own, which ends
    // with it.
    {
        Player player(home, launcher);
        const qint64 session = player.start({QStringLiteral("dbus-run-session"), QStringLiteral("--")});
        ASSERT_NE(session, 0);
        const qint64 launched = waitForChild(session, QStringLiteral("kelvarra"));
        ASSERT_NE(launched, 0) << "the launcher runs in the session";
        player.track(launched);
        const qint64 pid = waitForChild(launched, QStringLiteral("Kelvarra"));
        ASSERT_NE(pid, 0) << "the program runs as the launcher's child";
        player.track(pid);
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
        click(*scene, kCloseButton.x(), kCloseButton.y());
        const std::optional<Win> restarted = waitForRestart(pid);
        ASSERT_TRUE(restarted) << "the restarted program's menu";
        player.track(restarted->pid);
        EXPECT_TRUE(waitProcessEnd(pid, 8000));
        QThread::msleep(1500);
        EXPECT_TRUE(player.running()) << "the session lives on after the return to the menu";
        EXPECT_TRUE(processAlive(launched));
        click(*restarted, kExit.x(), kExit.y());
        EXPECT_TRUE(waitProcessEnd(restarted->pid, 8000)) << "the menu's exit ends the program";
        EXPECT_TRUE(player.endsCleanly(5000)) << "and the launcher and the session with it";
    }
    EXPECT_TRUE(readWhole(folder + QStringLiteral("/Data/02_s.dat")).startsWith("sg20=2\r\n"));
    EXPECT_TRUE(readWhole(folder + QStringLiteral("/Config.ini")).contains("Sound=0"));
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/Temp"))) << "the exit clears the scratch folder";

    EXPECT_EQ(snapshot(root), before) << "the unpacked tree is untouched";

    // The temporary folder goes away with the test: give write access back first.
    runAll(QStringLiteral("chmod"), {QStringLiteral("-R"), QStringLiteral("u+w"), root}, &rc);
}
