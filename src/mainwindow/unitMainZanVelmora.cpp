#include "unitMainZanVelmora.h"

QString MainWindowTitle()
{
    return QStringLiteral(" Tavix Configuration Software") + QStringLiteral("V10.15.002");
}

TfrmMainZanVelmora::TfrmMainZanVelmora(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMainZanVelmora"));
    setWindowTitle(MainWindowTitle());
    resize(1024, 768);
}
