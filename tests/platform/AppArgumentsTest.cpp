// The command line the application is made with: on Windows the windows
// platform with FreeType as its font engine is asked for, ahead of the game's
// own arguments, unless the command line or QT_QPA_PLATFORM already names a
// platform; on other systems the command line is the program's own.
#include "platform/App.h"

#include <QByteArray>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Case {
    const char* name;
    std::vector<std::string> given;
    const char* environment;   // QT_QPA_PLATFORM, empty: unset
    bool platformAdded;        // on Windows
};

TEST(ApplicationArguments, WindowsGetsTheFreeTypeEngineUnlessAPlatformIsNamed)
{
    const Case cases[] = {
        {"the program alone", {"Kelvarra.exe"}, "", true},
        {"the restart's argument kept after it", {"Kelvarra.exe", "run_from_game"}, "", true},
        {"a platform on the command line", {"Kelvarra.exe", "-platform", "windows"}, "", false},
        {"the same with two dashes", {"Kelvarra.exe", "--platform", "offscreen", "run_from_game"}, "", false},
        {"a platform in the environment", {"Kelvarra.exe", "run_from_game"}, "offscreen", false},
    };
    const QByteArray before = qgetenv("QT_QPA_PLATFORM");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (*c.environment)
            qputenv("QT_QPA_PLATFORM", c.environment);
        else
            qunsetenv("QT_QPA_PLATFORM");
        std::vector<std::string> storage = c.given;
        std::vector<char*> argv;
        for (std::string& s : storage)
            argv.push_back(s.data());
        argv.push_back(nullptr);
        int argc = int(c.given.size());
        char** made = kel::applicationArguments(argc, argv.data());

        std::vector<std::string> expected = c.given;
#ifdef Q_OS_WIN
        if (c.platformAdded)
            expected.insert(expected.begin() + 1, {"-platform", "windows:fontengine=freetype"});
#endif
        std::vector<std::string> got;
        for (int i = 0; i < argc; ++i)
            got.emplace_back(made[i]);
        EXPECT_EQ(got, expected);
        EXPECT_EQ(made[argc], nullptr) << "the list ends as a command line's does";
    }
    qputenv("QT_QPA_PLATFORM", before);
}

} // namespace
