// The tool's command line: help and version answer on standard output, a
// command line it does not understand gets the synopsis on standard error and
// exit status 2, and neither does any work.
#include "TestSupport.h"

#include <QProcess>
#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

TEST(StoryCommandLine, AnswersAndRefusals)
{
    struct Case {
        QStringList args;
        int code;
        std::string out, err;   // what each stream says (among the toolkit's notices); "" for nothing at all
    };
    const Case cases[] = {
        {{QStringLiteral("--help")}, 0, "Usage: kelstory COMMAND ARGUMENT...\n  or:  kelstory --help | --version\n"
                                        "Build, check and try", ""},
        {{QStringLiteral("--version")}, 0, "kelstory " KEL_VERSION "\n", ""},
        {{}, 2, "", "Usage: kelstory COMMAND"},
        {{QStringLiteral("--verbose")}, 2, "", "Usage: kelstory COMMAND"},
        {{QStringLiteral("draw"), QStringLiteral("game")}, 2, "", "Usage: kelstory COMMAND"},
        {{QStringLiteral("new")}, 2, "", "Usage: kelstory COMMAND"},
        {{QStringLiteral("new"), QStringLiteral("story"), QStringLiteral("--help")}, 2, "", "Usage: kelstory COMMAND"},
        {{QStringLiteral("build"), QStringLiteral("--placeholder-pictures"), QStringLiteral("story")}, 2, "",
         "Usage: kelstory COMMAND"},
        {{QStringLiteral("build"), QStringLiteral("--placeholders"), QStringLiteral("story"), QStringLiteral("game")}, 2,
         "", "Usage: kelstory COMMAND"},
    };
    for (const Case& c : cases) {
        const std::string what = c.args.join(QLatin1Char(' ')).toStdString();
        kel::test::ScratchDir dir;
        QProcess p;
        p.setWorkingDirectory(QString::fromStdString(dir.path()));
        p.start(QStringLiteral(KEL_STORY_TOOL), c.args);
        ASSERT_TRUE(p.waitForFinished(20000)) << what;
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << what;
        EXPECT_EQ(p.exitCode(), c.code) << what;
        const std::string out = p.readAllStandardOutput().toStdString();
        const std::string err = p.readAllStandardError().toStdString();
        for (const auto& [stream, says] : {std::pair{out, c.out}, std::pair{err, c.err}}) {
            if (says.empty())
                EXPECT_EQ(stream, "") << what;
            else
                EXPECT_NE(stream.find(says), std::string::npos) << what << ": " << stream;
        }
        EXPECT_TRUE(fs::is_empty(dir.path())) << what << ": nothing written";
    }
}

} // namespace
