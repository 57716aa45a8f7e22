// The test programs' main: one QApplication for the whole run (offscreen unless
// the environment says otherwise), error boxes recorded instead of shown, and
// the end of the process recorded instead of carried out. Started with
// "--kel-wait <seconds>" a test program only waits that long: a program of the
// test's own for a test that needs one running from a folder of its choice.
#include "TestSupport.h"

#include "platform/App.h"
#include "platform/Errors.h"

#include <QApplication>
#include <QThread>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--kel-wait") == 0) {
        QThread::sleep(static_cast<unsigned long>(std::atoi(argv[2])));
        return 0;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    kel::initApplication();
    kel::test::installRecorders();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
