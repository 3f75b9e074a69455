#include "mainwindow/unitMainZanVelmora.h"
#include "app/families/zanFamilies.h"
#include "app/zanCommandLine.h"
#include "mainwindow/zanMainStartUp.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/program/zanProgramDir.h"
#include "foundation/state/zanUserState.h"
#include "ui/forms/zanInstallUiLinks.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // The name decides the user's data folder (~/.local/share/tavix); start-up later shows the product's name.
    QCoreApplication::setApplicationName(QStringLiteral("tavix"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TAVIX_VERSION));
    AnswerHelpOrVersion(argc, argv);
    QApplication app(argc, argv);
    InstallUiLinks();
    const QString dataDir = DataDirFromCommandLine();
    if (dataDir.isEmpty())
        SetUserDir(UserDir());   // taken now, under the name above
    else
        UseDataDir(dataDir);

    UserLevel = 3;   // the login dialog offers the default account
    // The main window is built in the chosen language's fonts: built in the other language's first, it would
    // load and measure fonts that start-up then throws away.
    LanguageType = ReadLanguageChoice();
    RegisterAllFamilies();

    TfrmMainZanVelmora mainWindow;
    // Closing the main window ends the program, whatever other windows are open.
    QObject::connect(&mainWindow, &TfrmMainZanVelmora::ProgramClosed, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    if (!mainWindow.FormCreate())
        return 0;    // no login: the program has shut down
    mainWindow.ShowStarted();
    const int result = app.exec();
    mainWindow.FormCloseQuery();
    return result;
}
