// Test entry: a QApplication on the offscreen platform, the built program folder as data folder, and the
// recording message sink so that no test ever blocks on a modal box.
#include "tests/support/TestEnvironment.h"
#include "foundation/zanProgramDir.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetProgramDir(QStringLiteral(TAVIX_TEST_PROGRAM_DIR));
    SetMessageSink(&TestMessages());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
