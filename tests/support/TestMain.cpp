// Test entry: a QApplication on the offscreen platform (or the one QT_QPA_PLATFORM names: an X display's suites),
// the built shipped files, a fresh user data folder of this run (never the user's real one) that also holds Qt's own
// settings, and the recording message sink so that no test ever blocks on a modal box.
#include "tests/support/TestEnvironment.h"
#include "foundation/program/zanProgramDir.h"
#include "foundation/text/zanQuestion.h"
#include "ui/forms/zanInstallUiLinks.h"

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Should anything still ask for the standard folders, it gets the test ones, not the user's.
    QStandardPaths::setTestModeEnabled(true);
    SetShippedDir(QStringLiteral(TAVIX_TEST_PROGRAM_DIR));
    const QTemporaryDir userDir;
    if (!userDir.isValid())
        return 1;
    SetUserDir(userDir.path());
    // Qt's own settings (a file dialog keeps its last folder and sizes) go into the run's folder too: in test mode
    // they would go to ~/.qttest/config in the user's home, which no test may write.
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, userDir.filePath(QStringLiteral("qt-settings")));
    InstallUiLinks();
    SetMessageSink(&TestMessages());
    // Three-way questions fall back to the recording sink's Yes/No; a test that needs Cancel installs an asker.
    SetYesNoCancelAsker({});
    SetYesToAllAsker({});
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
