// The tool's command line: help and version answer on standard output, each
// command's --help its own usage, a command line it does not understand gets
// the synopsis on standard error and exit status 2, and none of them does any
// work (a word that looks like an option is never taken for a folder).
#include "TestSupport.h"

#include <QProcess>
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Runs the real tool as a separate process and judges it by exit status, standard output and
// standard error. The first test goes through a table of command lines that must end in help,
// version or refusal, each in an empty working directory that has to stay empty. The second makes,
// checks and builds a story under four settings of the runtime folder and expects nothing on
// standard error. Both pass the streams through programText before comparing them.
TEST(StoryCommandLine, AnswersAndRefusals)
{
    // One command line and its outcome. A stream's text is a fragment to be found somewhere in it,
    // except that an empty one demands an empty stream.
    struct Case {
        QStringList args;
        int code;
        std::string out, err;   // what each stream says; "" for nothing at all
    };
    // Help wins over a command line that is otherwise incomplete, as with --from lacking its
    // scene. A missing argument gets the general synopsis, while an unknown option is named
    // together with its command. The space after the option's name in the expected text makes sure
    // the whole word is reported and not just its beginning. The loop below adds twelve more
    // cases, six commands by two spellings.
    std::vector<Case> cases = {
        {{QStringLiteral("--help")}, 0, "Usage: kelstory COMMAND ARGUMENT...\n  or:  kelstory --help | --version\n"
                                        "Build, check and try", ""},
        {{QStringLiteral("--version")}, 0, "kelstory " KEL_VERSION "\n", ""},
        {{}, 2, "", "Usage: kelstory COMMAND"},
        {{QStringLiteral("--verbose")}, 2, "", "Usage: kelstory COMMAND"},
        {{QStringLiteral("draw"), QStringLiteral("game")}, 2, "", "Usage: kelstory COMMAND"},
        {{QStringLiteral("new")}, 2, "", "Usage: kelstory COMMAND"},
        {{QStringLiteral("new"), QStringLiteral("story"), QStringLiteral("--help")}, 0, "Usage: kelstory new <dir>\n", ""},
        {{QStringLiteral("play"), QStringLiteral("game"), QStringLiteral("--from"), QStringLiteral("--help")}, 0,
         "Usage: kelstory play <game-dir> --from <scene>", ""},
        {{QStringLiteral("build"), QStringLiteral("--placeholder-pictures"), QStringLiteral("story")}, 2, "",
         "Usage: kelstory COMMAND"},
        {{QStringLiteral("build"), QStringLiteral("--placeholders"), QStringLiteral("story"), QStringLiteral("game")}, 2,
         "", "kelstory: build: unknown option --placeholders "},
        {{QStringLiteral("new"), QStringLiteral("-x")}, 2, "", "kelstory: new: unknown option -x "},
        {{QStringLiteral("check"), QStringLiteral("--verbose"), QStringLiteral("game")}, 2, "",
         "Try 'kelstory check --help' for more."},
        {{QStringLiteral("map"), QStringLiteral("-"), QStringLiteral("out.dot")}, 2, "", "kelstory: map: unknown option - "},
        {{QStringLiteral("path"), QStringLiteral("-h1")}, 2, "", "kelstory: path: unknown option -h1 "},
        {{QStringLiteral("play"), QStringLiteral("game"), QStringLiteral("--from"), QStringLiteral("3"),
          QStringLiteral("--fast")}, 2, "", "kelstory: play: unknown option --fast "},
    };
    // Every command answers both spellings with its own usage, before it looks at anything else.
    for (const char* command : {"build", "check", "map", "path", "new", "play"})
        for (const char* help : {"--help", "-h"})
            cases.push_back({{QString::fromLatin1(command), QStringLiteral("story"), QString::fromLatin1(help)}, 0,
                             std::string("Usage: kelstory ") + command + " ", ""});
    for (const Case& c : cases) {
        const std::string what = c.args.join(QLatin1Char(' ')).toStdString();
        // A new directory for each case, so that something written by one cannot be blamed on
        // another.
        kel::test::ScratchDir dir;
        QProcess p;
        // Words such as story and game are relative paths; a command that wrongly acted on them
        // would leave its files here, where the last check looks.
        p.setWorkingDirectory(QString::fromStdString(dir.path()));
        p.start(QStringLiteral(KEL_STORY_TOOL), c.args);
        // Also false when the tool could not be started, in which case the checks that follow
        // would mean nothing.
        ASSERT_TRUE(p.waitForFinished(20000)) << what;
        // An exit code is only meaningful after a normal exit, so a crash is told apart first.
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << what;
        EXPECT_EQ(p.exitCode(), c.code) << what;
        const std::string out = kel::test::programText(p.readAllStandardOutput());
        const std::string err = kel::test::programText(p.readAllStandardError());
        // For the empty command line, for example, standard output must be exactly empty and
        // standard error must contain the synopsis.
        for (const auto& [stream, says] : {std::pair{out, c.out}, std::pair{err, c.err}}) {
            if (says.empty())
                EXPECT_EQ(stream, "") << what;
            else
                EXPECT_NE(stream.find(says), std::string::npos) << what << ": " << stream;
        }
        // More than one word leaves out the plain --help and --version, which also exit with 0 but
        // are not a command's usage.
        if (c.code == 0 && c.args.size() > 1)   // a command's usage ends with its options, this one's among them
            EXPECT_NE(out.find("\nOptions:\n"), std::string::npos) << what << ": " << out;
        if (c.code == 0 && c.args.size() > 1)
            EXPECT_NE(out.find("  -h, --help "), std::string::npos) << what << ": " << out;
        EXPECT_TRUE(fs::is_empty(dir.path())) << what << ": nothing written";
    }
}

} // namespace

namespace {

// Without a desktop session the runtime folder is unset or unusable; the
// commands that use the toolkit's fonts still say only their own lines.
TEST(StoryCommandLine, NothingOfTheRuntimeFolderWithoutASession)
{
    kel::test::ScratchDir dir;
    fs::create_directories(dir.path() + "/open");
    // Set explicitly because the mode of a newly created directory depends on the umask; 0755 lets
    // group and others read it, while a runtime folder is meant for its owner alone.
    fs::permissions(dir.path() + "/open", fs::perms(0755));
    kel::test::writeFile(dir.path() + "/file", "x");
    // An empty path stands for removing the variable, not for setting it to an empty value.
    const std::pair<const char*, std::string> runtimes[] = {
        {"unset", ""}, {"a folder others can read", dir.path() + "/open"}, {"a file", dir.path() + "/file"},
        {"a folder not there", dir.path() + "/none/run"}};
    int k = 0;
    for (const auto& [what, runtime] : runtimes) {
        // Starts from the caller's environment, so the tool still finds whatever else it needs,
        // and changes two variables only.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // SDL's dummy driver needs no sound device, so a machine without one adds no messages of
        // its own.
        env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
        if (runtime.empty())
            env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        else
            env.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString(runtime));
        // The counter gives each setting its own folders, story0 to story3, so new never meets a
        // story left by the round before.
        const QString story = QString::fromStdString(dir.path() + "/story" + std::to_string(k++));
        const QString game = story + QStringLiteral("-game");
        // The order matters: new creates the folder that check and build then read.
        const std::pair<QStringList, std::string> runs[] = {
            {{QStringLiteral("new"), story}, story.toStdString() + ": a new story; build it with: kelstory build "},
            {{QStringLiteral("check"), story}, story.toStdString() + ": the game is sound"},
            {{QStringLiteral("build"), story, game}, ""},
        };
        for (const auto& [args, says] : runs) {
            QProcess p;
            p.setProcessEnvironment(env);
            p.start(QStringLiteral(KEL_STORY_TOOL), args);
            ASSERT_TRUE(p.waitForFinished(60000)) << what;
            const std::string out = kel::test::programText(p.readAllStandardOutput());
            EXPECT_EQ(p.exitCode(), 0) << what << ": " << args.join(u' ').toStdString() << "\n" << out;
            // Searching backwards from position 0 can match only at the very start, so this asks
            // whether the output begins with the text; the empty text given for build matches any
            // output.
            EXPECT_EQ(out.rfind(says, 0), 0u) << what << ": " << out;
            // The point of the test: a single complaint about the runtime folder, from the tool or
            // a library it uses, would show up here.
            EXPECT_EQ(kel::test::programText(p.readAllStandardError()), "") << what << ": " << args.join(u' ').toStdString();
        }
    }
}

} // namespace
