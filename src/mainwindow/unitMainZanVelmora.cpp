#include "unitMainZanVelmora.h"

QString MainWindowTitle()
{
    return QStringLiteral(" Tavix Configuration Software") + QStringLiteral("V10.15.002");
}

TfrmMainZanVelmora::TfrmMainZanVelmora(QWidget* parent)
    : TZanFormOf<QMainWindow>(parent, QStringLiteral("frmMainZanVelmora"))
{
    resize(1024, 768);
    CreateForm(false);
    setWindowTitle(MainWindowTitle());
}
