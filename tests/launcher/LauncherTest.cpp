// The installed launcher in a prefix of its own: where it finds the program and
// the game, which folder it makes for the player, how it starts the program,
// and what it says when it cannot; that it stays until the game's last process
// has ended, restarts included, passes its end signals on and ends with the
// game's status. The program is a small script that writes down how it was
// started, or plays the game's processes.
#include "TestSupport.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace fs = std::filesystem;

namespace {

void put(const fs::path& p, const std::string& bytes) { kel::test::writeFile(p, bytes); }
std::string get(const fs::path& p) { return kel::test::readFile(p); }

// Every entry below `root`, with its size and, for links, target.
// GCC 12 at -O3 takes the copies in " " + std::to_string(e.file_size()) for overlapping ones
// (-Wrestrict, a false positive of its string inlining); they are not.
#ifndef __clang__
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
// Folders are listed as well, by their bare path, so comparing two listings also shows an added or
// removed empty folder. Links are tested first because is_regular_file follows them.
std::string listing(const fs::path& root)
{
    std::vector<std::string> lines;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        std::string l = e.path().lexically_relative(root).generic_string();
        if (e.is_symlink())
            l += " -> " + fs::read_symlink(e.path()).string();
        else if (e.is_regular_file())
            l += " " + std::to_string(e.file_size()) + " " + get(e.path());
        lines.push_back(l);
    }
    // The directory iterator gives no fixed order, and two listings are compared as plain strings.
    std::sort(lines.begin(), lines.end());
    std::string out;
    for (const auto& l : lines)
        out += l + "\n";
    return out;
}
#ifndef __clang__
#pragma GCC diagnostic pop
#endif

struct Result {
    // -1 stands for a launcher that did not finish in time or was ended by a signal; no exit
    // status has this value.
    int code = -1;
    std::string out, err;
};

// Fixture with a complete small installation under a scratch prefix and an empty home. The order
// of the fields matters, since root is built from dir, and prefix and home from root. A test that
// moves the installation has to set prefix to the new place, because launch() takes the launcher
// from there.
class Launcher : public ::testing::Test {
protected:
    kel::test::ScratchDir dir;
    fs::path root = dir.path();
    fs::path prefix = root / "opt/kelvarra";
    fs::path home = root / "home/player";

    void SetUp() override
    {
        fs::create_directories(prefix / "bin");
        // The launcher is run as a copy inside the prefix, so what it finds has to come from its
        // own location and not from the build folder.
        fs::copy_file(KEL_LAUNCHER, prefix / "bin/kelvarra");
        // The program writes where it runs, by which name, with which arguments, then ends.
        put(prefix / "lib/kelvarra/Kelvarra",
            "#!/bin/sh\n{ pwd; echo \"$0\"; echo \"$*\"; } > \"$HOME/started\"\n");
        // The script has to carry the execute permission to be started.
        fs::permissions(prefix / "lib/kelvarra/Kelvarra", fs::perms::owner_all | fs::perms::group_read |
                        fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
        // One file of each kind is enough: settings and a save slot, which become the player's
        // copies, and a scene file, which is linked.
        put(prefix / "share/kelvarra/game/Config.ini", "Sound=1\r\n");
        put(prefix / "share/kelvarra/game/Data/02_s.dat", "sg20=1\r\n");
        put(prefix / "share/kelvarra/game/Scripts/1-1.scrp", "act1=1\r\n");
        fs::create_directories(home);
    }

    Result launch(const QStringList& args, const std::map<QString, QString>& set = {},
                  const std::vector<QString>& unset = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // A data home set for the user who runs the tests would send the player's folder outside
        // the scratch folder.
        env.remove(QStringLiteral("XDG_DATA_HOME"));
        env.insert(QStringLiteral("HOME"), QString::fromStdString(home.string()));
        // Applied after the default HOME, so a case can replace it. Removals come last and win
        // over a value set for the same name.
        for (const auto& [k, v] : set)
            env.insert(k, v);
        for (const QString& k : unset)
            env.remove(k);
        QProcess p;
        p.setProcessEnvironment(env);
        // Relative paths used by the launcher would end up under root, where the tests can see
        // them.
        p.setWorkingDirectory(QString::fromStdString(root.string()));
        p.start(QString::fromStdString((prefix / "bin/kelvarra").string()), args);
        Result r;
        // On a timeout the result keeps code -1 and empty streams, and the destructor of p kills
        // the launcher.
        if (!p.waitForFinished(20000))
            return r;
        r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.out = p.readAllStandardOutput().toStdString();
        r.err = p.readAllStandardError().toStdString();
        return r;
    }
};

TEST_F(Launcher, StartsTheProgramByItsLinkInThePlayersFolder)
{
    // Taken before the start and compared at the end, sizes and contents included, so a write
    // anywhere in the installation shows up.
    const std::string installed = listing(prefix);
    const Result r = launch({QStringLiteral("run_from_game")});
    ASSERT_EQ(r.code, 0) << r.err;
    const fs::path folder = home / ".local/share/kelvarra";
    // The three lines are the working folder, the name the program was started by and its
    // arguments. The second shows that it was started through the link in the player's folder and
    // not by its installed path.
    EXPECT_EQ(get(home / "started"), folder.string() + "\n" + (folder / "Kelvarra").string() + "\nrun_from_game\n");
    EXPECT_EQ(fs::read_symlink(folder / "Kelvarra"), prefix / "lib/kelvarra/Kelvarra");
    EXPECT_EQ(fs::read_symlink(folder / "Scripts/1-1.scrp"), prefix / "share/kelvarra/game/Scripts/1-1.scrp");
    EXPECT_EQ(get(folder / "Config.ini"), "Sound=1\r\n");
    EXPECT_FALSE(fs::is_symlink(folder / "Config.ini"));
    EXPECT_EQ(listing(prefix), installed) << "nothing is written under the prefix";
}

TEST_F(Launcher, MovedPrefixIsFollowed)
{
    ASSERT_EQ(launch({}).code, 0);
    // Changed after the first run, to tell the player's own file from a new copy of the starting
    // settings, which say Sound=1.
    put(home / ".local/share/kelvarra/Config.ini", "Sound=0\r\n");
    const fs::path moved = root / "usr/local";
    fs::create_directories(moved.parent_path());
    fs::rename(prefix, moved);
    // launch() starts prefix / "bin/kelvarra", which is now in the new place.
    prefix = moved;

    const Result r = launch({});
    ASSERT_EQ(r.code, 0) << r.err;
    const fs::path folder = home / ".local/share/kelvarra";
    EXPECT_EQ(fs::read_symlink(folder / "Kelvarra"), moved / "lib/kelvarra/Kelvarra");
    EXPECT_EQ(fs::read_symlink(folder / "Scripts/1-1.scrp"), moved / "share/kelvarra/game/Scripts/1-1.scrp");
    EXPECT_EQ(get(folder / "Config.ini"), "Sound=0\r\n") << "the player's settings stay";
    // The last line is empty because the program was given no arguments.
    EXPECT_EQ(get(home / "started"), folder.string() + "\n" + (folder / "Kelvarra").string() + "\n\n");
}

TEST_F(Launcher, PlayersFolderFollowsTheDataHome)
{
    struct Case {
        const char* what;
        QString dataHome;     // empty: unset
        fs::path folder;
    };
    const Case cases[] = {
        {"unset", {}, home / ".local/share/kelvarra"},
        {"absolute", QString::fromStdString((root / "data").string()), root / "data/kelvarra"},
        {"relative, which the rules say to ignore", QStringLiteral("data"), home / ".local/share/kelvarra"},
    };
    for (const Case& c : cases) {
        // Each case starts without a player's folder, so one made by the case before cannot pass
        // for this one's.
        fs::remove_all(home);
        fs::remove_all(root / "data");
        fs::create_directories(home);
        std::map<QString, QString> set;
        if (!c.dataHome.isEmpty())
            set[QStringLiteral("XDG_DATA_HOME")] = c.dataHome;
        const Result r = launch({}, set);
        ASSERT_EQ(r.code, 0) << c.what << ": " << r.err;
        // Just the first line, the working folder, is compared. Its line break is included, so a
        // longer path that merely begins the same way does not match.
        EXPECT_EQ(get(home / "started").substr(0, c.folder.string().size() + 1), c.folder.string() + "\n") << c.what;
        // Skipped for the absolute case, which does use root / "data". The relative value "data"
        // would lead to the same folder, because the launcher runs in root; finding nothing there
        // shows that the value was ignored.
        if (c.dataHome != QStringLiteral("%1").arg(QString::fromStdString((root / "data").string())))
            EXPECT_FALSE(fs::exists(root / "data")) << c.what << ": nothing made anywhere else";
    }
}

TEST_F(Launcher, OwnOptionsAnswerWithoutStartingAnything)
{
    struct Case {
        QStringList args;
        int code;
        std::string outStart, errStart;   // what each stream begins with; "" for nothing at all
    };
    // Answers to the launcher's own options go to standard output with status 0, and an unknown
    // option goes to standard error with status 2. In the last case -platform and its value pass,
    // and the complaint names just the argument with two dashes.
    const Case cases[] = {
        {{QStringLiteral("--help")}, 0, "Usage: kelvarra [--help]", ""},
        {{QStringLiteral("-h")}, 0, "Usage: kelvarra [--help]", ""},
        {{QStringLiteral("--version")}, 0, "kelvarra " KEL_VERSION "\n", ""},
        {{QStringLiteral("--fullscreen")}, 2, "", "kelvarra: unknown option --fullscreen\nUsage: kelvarra [--help]"},
        {{QStringLiteral("-platform"), QStringLiteral("xcb"), QStringLiteral("--platform=xcb")}, 2, "",
         "kelvarra: unknown option --platform=xcb\nUsage: kelvarra [--help]"},
    };
    for (const Case& c : cases) {
        const std::string what = c.args.join(QLatin1Char(' ')).toStdString();
        const Result r = launch(c.args);
        EXPECT_EQ(r.code, c.code) << what;
        for (const auto& [stream, start] : {std::pair{r.out, c.outStart}, std::pair{r.err, c.errStart}}) {
            // An empty start needs a test of its own: the first zero characters of any text equal
            // "", so the comparison below would accept any output.
            if (start.empty())
                EXPECT_EQ(stream, "") << what;
            else
                EXPECT_EQ(stream.substr(0, start.size()), start) << what << ": " << stream;
        }
        EXPECT_TRUE(fs::is_empty(home)) << what << ": no folder made, no program started";
    }
}

TEST_F(Launcher, ToolkitOptionsReachTheProgram)
{
    // Options with a single dash are not the launcher's to judge. They and their values have to
    // arrive in the same order, together with the plain argument after them.
    const Result r = launch({QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("-display"),
                             QStringLiteral(":7"), QStringLiteral("run_from_game")});
    ASSERT_EQ(r.code, 0) << r.err;
    const fs::path folder = home / ".local/share/kelvarra";
    EXPECT_EQ(get(home / "started"),
              folder.string() + "\n" + (folder / "Kelvarra").string() + "\n-platform offscreen -display :7 run_from_game\n");
}

TEST_F(Launcher, FolderThatCannotBeMadeIsSaidAndNothingStarts)
{
    put(root / "home/file", "x");
    struct Case {
        const char* what;
        std::map<QString, QString> set;
        std::vector<QString> unset;
        std::string said;    // part of the one line on standard error
    };
    // The system's reason is expected after the path that could not be made. With HOME at a plain
    // file, that is the first folder below it, ".local", and not the whole path of the player's
    // folder.
    const Case cases[] = {
        {"no home", {}, {QStringLiteral("HOME")}, "HOME is not set"},
        {"empty home", {{QStringLiteral("HOME"), QString()}}, {}, "HOME is not set"},
        {"relative home", {{QStringLiteral("HOME"), QStringLiteral("home/player")}}, {}, "not an absolute path"},
        {"a file where the home is", {{QStringLiteral("HOME"), QString::fromStdString((root / "home/file").string())}}, {},
         (root / "home/file").string() + "/.local: Not a directory"},
        {"a file where the folder is", {{QStringLiteral("XDG_DATA_HOME"), QString::fromStdString((root / "home").string())}},
         {}, (root / "home/kelvarra").string() + ": Not a directory"},
    };
    // Stands where the last case, with the data home at root / "home", would put the player's
    // folder.
    put(root / "home/kelvarra", "a file of the player's");
    for (const Case& c : cases) {
        const Result r = launch({}, c.set, c.unset);
        EXPECT_EQ(r.code, 1) << c.what;
        // rfind with position 0 looks at the very start, so this checks that the message begins
        // with the launcher's name.
        EXPECT_EQ(r.err.rfind("kelvarra: ", 0), 0u) << c.what << ": " << r.err;
        // Exactly one line break: a single message, with no usage text or second error after it.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.what << ": " << r.err;
        EXPECT_NE(r.err.find(c.said), std::string::npos) << c.what << ": " << r.err;
        EXPECT_FALSE(fs::exists(home / "started")) << c.what;
    }
    EXPECT_EQ(get(root / "home/kelvarra"), "a file of the player's");
}

// A small file system of its own, mounted for the test's life (needs the
// superuser; elsewhere the test is skipped).
class FullDisk {
public:
    explicit FullDisk(const fs::path& at) : m_at(at)
    {
        fs::create_directories(at);
        int rc = -1;
        QProcess p;
        // The limit on inodes is the one that bites here: each file, folder and link takes one, so
        // no more than eight fit, however small they are.
        p.start(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                          QStringLiteral("size=64k,nr_inodes=8"), QStringLiteral("tmpfs"),
                                          QString::fromStdString(at.string())});
        // rc stays -1 when mount cannot be started or takes too long, which then counts as not
        // mounted.
        if (p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit)
            rc = p.exitCode();
        m_mounted = rc == 0;
    }
    ~FullDisk()
    {
        // In the test the disk is a local variable, so it is unmounted before the fixture's
        // scratch folder, which holds the mount point, is destroyed.
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {QString::fromStdString(m_at.string())});
    }
    bool mounted() const { return m_mounted; }

private:
    fs::path m_at;
    bool m_mounted = false;
};

TEST_F(Launcher, FullDiskIsSaidAndNothingIsHalfWritten)
{
    // Checked before anything is mounted, so an ordinary user gets a skipped test and not a
    // failure.
    if (geteuid() != 0)
        GTEST_SKIP() << "mounting a small file system needs the superuser";
    const fs::path full = root / "full";
    FullDisk disk(full);
    if (!disk.mounted())
        GTEST_SKIP() << "no file system could be mounted here";
    // Room for a few entries only: the folders and some links fit, not all.
    for (int i = 0; i < 6; ++i)
        put(prefix / "share/kelvarra/game/Scripts" / (std::to_string(i + 2) + "-1.scrp"), "act1=1\r\n");
    // The player's folder goes onto the small file system while home stays on the normal one, so a
    // program started by mistake could still write its "started" file. With seven scene links, two
    // copies, the program link and three folders, thirteen entries would be needed where at most
    // eight fit.
    const std::map<QString, QString> set{{QStringLiteral("XDG_DATA_HOME"), QString::fromStdString(full.string())}};
    const Result r = launch({}, set);
    EXPECT_EQ(r.code, 1);
    // Running out of inodes gives the same system message as running out of bytes.
    EXPECT_NE(r.err.find("No space left on device"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(home / "started"));
    // Whatever was made is whole: no half-written settings or save slot.
    for (const char* own : {"Config.ini", "Data/02_s.dat"}) {
        const fs::path p = full / "kelvarra" / own;
        // A copy may be missing altogether, since the disk may fill up before its turn. What must
        // not exist is one with other contents than the installed file.
        if (fs::exists(p))
            EXPECT_EQ(get(p), get(prefix / "share/kelvarra/game" / own)) << own;
    }
}

// The program as the launcher sees the game: its first word says what it does.
//   exit N       ends with status N
//   kill SIG     is killed by SIG
//   stay         waits for $HOME/go, then ends with 4
//   restart N    starts itself detached, in a session of its own, as the return
//                to the menu does, and ends at once with 0; the new process
//                waits for $HOME/go, then ends with N
// Each process writes its signal masks as it starts, and its id; a waiting one that gets an
// end signal writes the signal's name to $HOME/got and ends with 9.
constexpr const char* kGameScript = R"(#!/bin/sh
h="$HOME"
# Read by the shell itself before it starts anything: it blocks signals of its own while it waits for a command.
while read -r k v; do case "$k" in SigBlk:|SigIgn:) echo "$k $v" ;; esac; done < /proc/$$/status > "$h/$1.signals"
case "$1" in stay|restarted) for s in TERM INT HUP QUIT; do trap "echo $s > '$h/got'; exit 9" $s; done ;; esac
echo $$ > "$h/$1.pid"
# A failed case leaves no process behind for long.
waitForGo() { n=0; while [ ! -e "$h/go" ] && [ $n -lt 400 ]; do sleep 0.05; n=$((n + 1)); done; }
case "$1" in
    exit) exit "$2" ;;
    kill) kill -s "$2" $$; sleep 5; exit 1 ;;
    stay) waitForGo; exit 4 ;;
    restart) setsid -f "$0" restarted "$2"; exit 0 ;;
    restarted) waitForGo; exit "$2" ;;
esac
exit 1
)";

// The condition is tested before the clock, so one that already holds returns at once. It is
// called about every 20 ms and has to be cheap and repeatable.
bool waitUntil(const std::function<bool()>& done, int ms = 10000)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms)
            return false;
        QThread::msleep(20);
    }
    return true;
}

// The process's parent and state from /proc/<pid>/stat; state 0 when it is gone.
std::pair<long, char> parentAndState(long pid)
{
    const std::string stat = get(fs::path("/proc") / std::to_string(pid) / "stat");
    // The program's name stands in parentheses before the state and may itself contain spaces or
    // parentheses, so the fields are counted from the last closing one.
    const size_t close = stat.rfind(')');
    if (stat.empty() || close == std::string::npos)
        return {0, 0};
    // From "812 (sh) S 790 ..." this leaves " S 790 ...", which reads as state S and parent 790.
    std::istringstream in(stat.substr(close + 1));
    char state = 0;
    long ppid = 0;
    in >> state >> ppid;
    return {ppid, state};
}

bool ended(long pid)
{
    const char state = parentAndState(pid).second;
    // A process in state Z has exited and just waits for its parent to collect its status, so it
    // counts as ended although /proc still shows it.
    return state == 0 || state == 'Z';
}

// Adds a launcher that runs beside the test. A case calls start(), uses waitingProcess() to learn
// when the game is ready, lets the game go on or sends a signal, and ends with finish(). The one
// QProcess is used again by each case of a test, so finish() has to come before the next start().
class LauncherWithGame : public Launcher {
protected:
    QProcess launcher;

    void SetUp() override
    {
        Launcher::SetUp();
        // The base SetUp has to come first: it makes the prefix and gives the program its execute
        // permission, which is not set again here.
        put(prefix / "lib/kelvarra/Kelvarra", kGameScript);
    }
    void TearDown() override
    {
        // A process left by a failed case must not outlive the test.
        for (const char* mode : {"stay", "restarted"})
            if (const long pid = pidOf(mode); pid > 0 && parentAndState(pid).first == launcher.processId())
                ::kill(static_cast<pid_t>(pid), SIGKILL);
    }

    // A file that has been created but not filled yet reads as 0, which callers take for "no
    // process yet".
    long pidOf(const char* mode) { return std::atol(get(home / (std::string(mode) + ".pid")).c_str()); }

    void start(const QStringList& args)
    {
        // Cases of one test share the home. A "go" left over would release the next game at once,
        // and an old process id would pass for the new game's.
        for (const char* f : {"go", "got", "stay.pid", "restart.pid", "restarted.pid"})
            fs::remove(home / f);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("XDG_DATA_HOME"));
        env.insert(QStringLiteral("HOME"), QString::fromStdString(home.string()));
        launcher.setProcessEnvironment(env);
        launcher.start(QString::fromStdString((prefix / "bin/kelvarra").string()), args);
        ASSERT_TRUE(launcher.waitForStarted(5000));
    }

    // The game's waiting process once it is the only one left: the launcher's child.
    long waitingProcess(const char* mode)
    {
        long pid = 0;
        // The script writes its process id after setting its traps, so once the id can be read, a
        // signal will be caught and not simply kill the script. For a restarted game the first
        // process has to be gone too, as the second is to be found on its own.
        const bool ready = waitUntil([&] {
            pid = pidOf(mode);
            return pid > 0 && fs::exists(home / (std::string(mode) + ".signals")) &&
                   (std::string(mode) != "restarted" || ended(pidOf("restart")));
        });
        EXPECT_TRUE(ready) << mode << ": " << launcher.readAllStandardError().toStdString();
        if (!ready)
            return 0;
        // The restarted game was started detached by a process that has ended. Its parent is now
        // whichever process takes over such orphans, and this has to be the launcher, or it could
        // not wait for the game and learn its status.
        EXPECT_EQ(parentAndState(pid).first, launcher.processId()) << mode << " is the launcher's child";
        return pid;
    }

    // How the launcher itself ended, as QProcess reports it.
    struct End {
        bool crashed;
        int code;    // the exit status, or the signal that ended the launcher
    };
    End finish()
    {
        const bool done = launcher.waitForFinished(10000);
        EXPECT_TRUE(done) << "the launcher ends";
        if (!done) {
            // A launcher that hangs has already failed the check above. It is killed so that the
            // QProcess is free for the next case.
            launcher.kill();
            launcher.waitForFinished(5000);
        }
        return {launcher.exitStatus() == QProcess::CrashExit, launcher.exitCode()};
    }
};

TEST_F(LauncherWithGame, StaysUntilTheRestartedGameEndsAndEndsWithItsStatus)
{
    // The first process ends with 0 and the restarted one with 5, so the status at the end tells
    // which of the two the launcher followed.
    start({QStringLiteral("restart"), QStringLiteral("5")});
    const long game = waitingProcess("restarted");
    ASSERT_NE(game, 0);
    EXPECT_FALSE(launcher.waitForFinished(500)) << "the first process has ended; the restarted game goes on";
    // waitForFinished also returns false for a process that has already finished, so the check
    // above needs this one to show that the launcher is really still running.
    EXPECT_EQ(launcher.state(), QProcess::Running);
    // The restarted script looks for this file in its waiting loop and ends with its own status
    // once it is there.
    put(home / "go", "");
    const End end = finish();
    EXPECT_FALSE(end.crashed);
    EXPECT_EQ(end.code, 5) << "the restarted game's status";
    EXPECT_TRUE(ended(game));
}

TEST_F(LauncherWithGame, EndSignalsReachTheLiveGame)
{
    struct Case {
        const char* mode;
        int sig;
        const char* name;
    };
    // Four signals are tried on a restarted game, and one on a game that is still the process the
    // launcher started.
    const Case cases[] = {
        {"restarted", SIGTERM, "TERM"}, {"restarted", SIGINT, "INT"}, {"restarted", SIGHUP, "HUP"},
        {"restarted", SIGQUIT, "QUIT"}, {"stay", SIGTERM, "TERM"},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.mode) + " " + c.name;
        // The restarted process is reached by asking for "restart"; "restarted" is the mode the
        // script gives to its second self. In the "stay" mode the 5 is not used.
        start({QString::fromLatin1(c.mode == std::string("stay") ? "stay" : "restart"), QStringLiteral("5")});
        ASSERT_NE(waitingProcess(c.mode), 0) << what;
        // The signal goes to the launcher's process alone, not to a group, so the game can learn
        // of it just by the launcher passing it on.
        ASSERT_EQ(::kill(static_cast<pid_t>(launcher.processId()), c.sig), 0);
        const End end = finish();
        EXPECT_EQ(get(home / "got"), std::string(c.name) + "\n") << what;
        EXPECT_FALSE(end.crashed) << what;
        // 9 comes from the script's trap. A game that ended by itself would give 4 or 5, so the
        // status also shows that the signal was what ended it.
        EXPECT_EQ(end.code, 9) << what << ": the game's status after the signal";
    }
}

TEST_F(LauncherWithGame, ProgramsEndPassesThrough)
{
    struct Case {
        QStringList args;
        End end;
    };
    // A plain status passes through up to 255, the highest there is. When the game is killed by a
    // signal, the launcher has to end by the same signal itself and not with an ordinary status,
    // so whoever started it sees the same end.
    const Case cases[] = {
        {{QStringLiteral("exit"), QStringLiteral("0")}, {false, 0}},
        {{QStringLiteral("exit"), QStringLiteral("3")}, {false, 3}},
        {{QStringLiteral("exit"), QStringLiteral("255")}, {false, 255}},
        {{QStringLiteral("kill"), QStringLiteral("KILL")}, {true, SIGKILL}},
        {{QStringLiteral("kill"), QStringLiteral("TERM")}, {true, SIGTERM}},
    };
    for (const Case& c : cases) {
        const std::string what = c.args.join(QLatin1Char(' ')).toStdString();
        start(c.args);
        const End end = finish();
        EXPECT_EQ(end.crashed, c.end.crashed) << what;
        EXPECT_EQ(end.code, c.end.code) << what;
        // The launcher adds no message of its own about how the game ended, even when a signal
        // killed it.
        EXPECT_EQ(launcher.readAllStandardError().toStdString(), "") << what;
    }
}

// The launcher waits for its signals with them blocked: the game gets none of
// that, neither blocked signals nor ignored ones.
TEST_F(LauncherWithGame, GameStartsWithNoSignalBlockedOrIgnored)
{
    start({QStringLiteral("restart"), QStringLiteral("0")});
    ASSERT_NE(waitingProcess("restarted"), 0);
    put(home / "go", "");
    finish();
    // Both processes are checked, since the restarted one inherits its signal state from the
    // first.
    for (const char* mode : {"restart", "restarted"}) {
        std::istringstream lines(get(home / (std::string(mode) + ".signals")));
        std::string name, mask;
        std::map<std::string, unsigned long long> masks;
        // Reads pairs such as "SigBlk: 0000000000004000"; the mask is hexadecimal without a
        // prefix.
        while (lines >> name >> mask)
            masks[name] = std::stoull(mask, nullptr, 16);
        // Looking up a missing name in the map would give 0 and pass the checks below, so both
        // masks must have been read.
        ASSERT_EQ(masks.size(), 2u) << mode;
        for (int sig : {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGCHLD}) {
            // Signal n is bit n - 1 of the mask: SIGTERM, 15 on Linux, is bit 14, or 0x4000.
            const unsigned long long bit = 1ull << (sig - 1);
            EXPECT_EQ(masks["SigBlk:"] & bit, 0u) << mode << ": signal " << sig << " blocked";
            EXPECT_EQ(masks["SigIgn:"] & bit, 0u) << mode << ": signal " << sig << " ignored";
        }
    }
}

TEST_F(Launcher, BrokenInstallationIsSaid)
{
    // The rest of the installation stays whole, so the message has to name the program file as the
    // missing part.
    fs::remove(prefix / "lib/kelvarra/Kelvarra");
    const Result r = launch({});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find((prefix / "lib/kelvarra/Kelvarra").string()), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(home / "started"));
}

} // namespace
