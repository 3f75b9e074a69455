#include "mainwindow/unitMainZanVelmora.h"
#include "app/families/zanFamilies.h"
#include "mainwindow/zanMainWindowHooks.h"
#include "foundation/zanPublicVariant.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    UserLevel = 3;   // the login dialog offers the default account
    RegisterAllFamilies();

    TfrmMainZanVelmora mainWindow;
    // Closing the main window ends the program, whatever other windows are open.
    QObject::connect(&mainWindow, &TfrmMainZanVelmora::ProgramClosed, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    if (!mainWindow.FormCreate())
        return 0;    // no login: the program has shut down
    if (MainWindowHooks().CreateDesignerData)
        MainWindowHooks().CreateDesignerData();
    mainWindow.show();
    const int result = app.exec();
    mainWindow.FormCloseQuery();
    return result;
}
