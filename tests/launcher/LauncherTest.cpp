// The installed launcher in a prefix of its own: where it finds the program and
// the game, which folder it makes for the player, how it starts the program,
// and what it says when it cannot. The program is a small script that writes
// down how it was started.
#include "TestSupport.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

void put(const fs::path& p, const std::string& bytes) { kel::test::writeFile(p, bytes); }
std::string get(const fs::path& p) { return kel::test::readFile(p); }

// Every entry below `root`, with its size and, for links, target.
std::string listing(const fs::path& root)
{
    // Folders are listed too, by path alone, so an empty folder added under `root` would also show
    // when two listings are compared.
    std::vector<std::string> lines;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        std::string l = e.path().lexically_relative(root).generic_string();
        // Links are tested first because is_regular_file() follows them, and a link to a file
        // would otherwise be listed as a file of its own.
        if (e.is_symlink())
            l += " -> " + fs::read_symlink(e.path()).string();
        else if (e.is_regular_file())
            l += " " + std::to_string(e.file_size()) + " " + get(e.path());
        lines.push_back(l);
    }
    // The iterator's order is unspecified; sorting makes two listings comparable.
    std::sort(lines.begin(), lines.end());
    std::string out;
    for (const auto& l : lines)
        out += l + "\n";
    return out;
}

struct Result {
    // Stays -1 when the launcher did not start, did not finish in time or crashed, so it cannot be
    // taken for one of the exit codes tested.
    int code = -1;
    std::string out, err;
};

class Launcher : public ::testing::Test {
protected:
    // The paths below are each built from the one above, so this order of declaration must be
    // kept.
    kel::test::ScratchDir dir;
    fs::path root = dir.path();
    fs::path prefix = root / "opt/kelvarra";
    fs::path home = root / "home/player";

    void SetUp() override
    {
        fs::create_directories(prefix / "bin");
        // The launcher is copied into the prefix because it looks for the program and the game
        // relative to where it stands; run from the build folder it would not find this tree.
        fs::copy_file(KEL_LAUNCHER, prefix / "bin/kelvarra");
        // The program writes where it runs, by which name, with which arguments, then ends.
        put(prefix / "lib/kelvarra/Kelvarra",
            "#!/bin/sh\n{ pwd; echo \"$0\"; echo \"$*\"; } > \"$HOME/started\"\n");
        // The script is written as a plain file and needs the execute permission before it can be
        // started.
        fs::permissions(prefix / "lib/kelvarra/Kelvarra", fs::perms::owner_all | fs::perms::group_read |
                        fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
        // The smallest game that shows both kinds of entry: a settings file and a save slot, which
        // are copied, and a scene file, which is linked.
        put(prefix / "share/kelvarra/game/Config.ini", "Sound=1\r\n");
        put(prefix / "share/kelvarra/game/Data/02_s.dat", "sg20=1\r\n");
        put(prefix / "share/kelvarra/game/Scripts/1-1.scrp", "act1=1\r\n");
        fs::create_directories(home);
    }

    Result launch(const QStringList& args, const std::map<QString, QString>& set = {},
                  const std::vector<QString>& unset = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The variable may be set where the tests run and would send the player's folder out of
        // the scratch folder. It is removed before `set` is applied, so a test can still give its
        // own value.
        env.remove(QStringLiteral("XDG_DATA_HOME"));
        env.insert(QStringLiteral("HOME"), QString::fromStdString(home.string()));
        for (const auto& [k, v] : set)
            env.insert(k, v);
        // Applied after the insertions, so a name in `unset` ends up unset even though HOME was
        // inserted above.
        for (const QString& k : unset)
            env.remove(k);
        QProcess p;
        p.setProcessEnvironment(env);
        // Relative paths in the environment would resolve here: "home/player" would reach the real
        // test home, and "data" would become root/data. The tests can thus tell whether such a
        // path was used or turned down.
        p.setWorkingDirectory(QString::fromStdString(root.string()));
        p.start(QString::fromStdString((prefix / "bin/kelvarra").string()), args);
        Result r;
        // After 20 seconds the default result with code -1 is returned, and QProcess kills the
        // child when it is destroyed.
        if (!p.waitForFinished(20000))
            return r;
        // exitCode() means something only after a normal exit.
        r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.out = p.readAllStandardOutput().toStdString();
        r.err = p.readAllStandardError().toStdString();
        return r;
    }
};

TEST_F(Launcher, StartsTheProgramByItsLinkInThePlayersFolder)
{
    // Taken before the launch, to be compared with the prefix afterwards.
    const std::string installed = listing(prefix);
    const Result r = launch({QStringLiteral("run_from_game")});
    ASSERT_EQ(r.code, 0) << r.err;
    const fs::path folder = home / ".local/share/kelvarra";
    // The script's three lines: the working folder, the name it was started by and its arguments.
    // The name must be the link in the player's folder, not the file it points to.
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
    // Changed from the game's Sound=1, so that the second run shows whether the player's file is
    // kept or copied afresh.
    put(home / ".local/share/kelvarra/Config.ini", "Sound=0\r\n");
    const fs::path moved = root / "usr/local";
    // Only the parent is made: the rename needs it, and the last folder comes from the move
    // itself.
    fs::create_directories(moved.parent_path());
    fs::rename(prefix, moved);
    // launch() builds the launcher's path from this member, so it has to follow the move.
    prefix = moved;

    const Result r = launch({});
    ASSERT_EQ(r.code, 0) << r.err;
    const fs::path folder = home / ".local/share/kelvarra";
    EXPECT_EQ(fs::read_symlink(folder / "Kelvarra"), moved / "lib/kelvarra/Kelvarra");
    EXPECT_EQ(fs::read_symlink(folder / "Scripts/1-1.scrp"), moved / "share/kelvarra/game/Scripts/1-1.scrp");
    EXPECT_EQ(get(folder / "Config.ini"), "Sound=0\r\n") << "the player's settings stay";
    // Started without arguments, the script's last echo writes an empty line, hence the two line
    // breaks at the end.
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
        // Both places are cleared so that a row cannot pass on a folder or a `started` file left
        // by the row before.
        fs::remove_all(home);
        fs::remove_all(root / "data");
        fs::create_directories(home);
        std::map<QString, QString> set;
        if (!c.dataHome.isEmpty())
            set[QStringLiteral("XDG_DATA_HOME")] = c.dataHome;
        const Result r = launch({}, set);
        ASSERT_EQ(r.code, 0) << c.what << ": " << r.err;
        // Only the working folder, the first line, is compared. The extra character is its line
        // break, so a longer path that merely begins the same does not pass.
        EXPECT_EQ(get(home / "started").substr(0, c.folder.string().size() + 1), c.folder.string() + "\n") << c.what;
        // True for the unset and the relative row. For "data" this shows that the value was
        // ignored and not resolved against the working folder, which is `root`.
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
    // Help and version end with 0, an unknown option with 2, apart from the 1 used for failures.
    // In the last row -platform takes "xcb" as its value and is let through; only --platform=xcb
    // is named.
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
            // An empty start needs a check of its own: a prefix of length zero would match
            // whatever the stream holds.
            if (start.empty())
                EXPECT_EQ(stream, "") << what;
            else
                EXPECT_EQ(stream.substr(0, start.size()), start) << what << ": " << stream;
        }
        // The player's folder and the script's `started` file would both appear here, so one check
        // covers both.
        EXPECT_TRUE(fs::is_empty(home)) << what << ": no folder made, no program started";
    }
}

TEST_F(Launcher, ToolkitOptionsReachTheProgram)
{
    // An option with a separate value must be passed on with that value and in the given order, as
    // the script's joined arguments show.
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
    // HOME counts as not set both when it is absent and when it is empty. For the two files in the
    // way the message names the path that failed: .local below the home file, and the player's
    // folder itself.
    const Case cases[] = {
        {"no home", {}, {QStringLiteral("HOME")}, "HOME is not set"},
        {"empty home", {{QStringLiteral("HOME"), QString()}}, {}, "HOME is not set"},
        {"relative home", {{QStringLiteral("HOME"), QStringLiteral("home/player")}}, {}, "not an absolute path"},
        {"a file where the home is", {{QStringLiteral("HOME"), QString::fromStdString((root / "home/file").string())}}, {},
         (root / "home/file").string() + "/.local: Not a directory"},
        {"a file where the folder is", {{QStringLiteral("XDG_DATA_HOME"), QString::fromStdString((root / "home").string())}},
         {}, (root / "home/kelvarra").string() + ": Not a directory"},
    };
    // Stands where the folder belongs when XDG_DATA_HOME is root/home, so it has to be there
    // before the loop reaches the last row.
    put(root / "home/kelvarra", "a file of the player's");
    for (const Case& c : cases) {
        const Result r = launch({}, c.set, c.unset);
        EXPECT_EQ(r.code, 1) << c.what;
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the message begins with the program's name.
        EXPECT_EQ(r.err.rfind("kelvarra: ", 0), 0u) << c.what << ": " << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.what << ": " << r.err;
        EXPECT_NE(r.err.find(c.said), std::string::npos) << c.what << ": " << r.err;
        EXPECT_FALSE(fs::exists(home / "started")) << c.what;
    }
    // The file in the way is neither removed nor replaced by a folder.
    EXPECT_EQ(get(root / "home/kelvarra"), "a file of the player's");
}

// A small file system of its own, mounted for the test's life (needs the
// superuser; elsewhere the test is skipped).
class FullDisk {
public:
    // A mount that fails does not throw; the caller has to ask mounted() before using the folder.
    explicit FullDisk(const fs::path& at) : m_at(at)
    {
        fs::create_directories(at);
        // Stays -1 if `mount` cannot be run, takes over ten seconds or crashes, all of which then
        // count as not mounted.
        int rc = -1;
        QProcess p;
        // The limit that bites is the eight inodes. The player's folder needs thirteen entries:
        // itself, two subfolders, two copies, the program link and seven scene links.
        p.start(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                          QStringLiteral("size=64k,nr_inodes=8"), QStringLiteral("tmpfs"),
                                          QString::fromStdString(at.string())});
        if (p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit)
            rc = p.exitCode();
        m_mounted = rc == 0;
    }
    ~FullDisk()
    {
        // Run only after a successful mount; otherwise there is nothing of this object's to
        // unmount.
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
    if (geteuid() != 0)
        GTEST_SKIP() << "mounting a small file system needs the superuser";
    const fs::path full = root / "full";
    // Local to the test body, so it is unmounted before the fixture removes the scratch folder
    // that holds the mount point.
    FullDisk disk(full);
    if (!disk.mounted())
        GTEST_SKIP() << "no file system could be mounted here";
    // Room for a few entries only: the folders and some links fit, not all.
    for (int i = 0; i < 6; ++i)
        put(prefix / "share/kelvarra/game/Scripts" / (std::to_string(i + 2) + "-1.scrp"), "act1=1\r\n");
    // Only the player's folder is on the small disk. HOME stays on the ordinary one, where a
    // started program could write its `started` file, so its absence means something.
    const std::map<QString, QString> set{{QStringLiteral("XDG_DATA_HOME"), QString::fromStdString(full.string())}};
    const Result r = launch({}, set);
    EXPECT_EQ(r.code, 1);
    // The system gives this same text when the inodes run out, even with bytes still free.
    EXPECT_NE(r.err.find("No space left on device"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(home / "started"));
    // Whatever was made is whole: no half-written settings or save slot.
    for (const char* own : {"Config.ini", "Data/02_s.dat"}) {
        const fs::path p = full / "kelvarra" / own;
        // Either file may be missing, since the room can run out before its turn; one that is
        // there must have all its bytes.
        if (fs::exists(p))
            EXPECT_EQ(get(p), get(prefix / "share/kelvarra/game" / own)) << own;
    }
}

TEST_F(Launcher, BrokenInstallationIsSaid)
{
    // The rest of the prefix stays in place, so the missing program is the only cause of the
    // failure.
    fs::remove(prefix / "lib/kelvarra/Kelvarra");
    const Result r = launch({});
    EXPECT_EQ(r.code, 1);
    // The message must give the full path, so the player can see which file is missing.
    EXPECT_NE(r.err.find((prefix / "lib/kelvarra/Kelvarra").string()), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(home / "started"));
}

} // namespace
