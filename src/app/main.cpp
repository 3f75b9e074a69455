#include "unitMainZanVelmora.h"
#include "zanDBAccess.h"
#include "zanFamilies.h"
#include "zanMessage.h"
#include "zanPublicVariant.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    UserLevel = 3;
    RegisterAllFamilies();

    QString error;
    if (!OpenPublicConnection(EnvironmentDatabasePath(), &error)) {
        ShowErrorBox(error, QStringLiteral("(TfrmMain.FormCreate)"));
        return 1;
    }
    TfrmMainZanVelmora mainWindow;
    mainWindow.show();
    const int result = app.exec();
    IsAppClosing = true;
    CloseDatabase();
    return result;
}
