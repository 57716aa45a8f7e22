// The test programs' main: one QApplication for the whole run (offscreen unless
// the environment says otherwise), error boxes recorded instead of shown, and
// the end of the process recorded instead of carried out.
#include "TestSupport.h"

#include "platform/App.h"
#include "platform/Errors.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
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
