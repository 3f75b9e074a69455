#pragma once
// A remote control as the switch-number dialog shows it: its buttons three to a row, each with the number of its
// row in the dialog's grid and the function's name.

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

// The columns (0 to 2) that hold a button, row by row from the top; the functions fill them in order.
using TRemoteRows = QList<QList<int>>;

// The remote with the title over its buttons; the rows must hold as many buttons as there are names.
QImage DrawRemotePicture(const QString& title, const QStringList& functionNames, const TRemoteRows& rows);
