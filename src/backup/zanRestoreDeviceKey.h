#pragma once
// The rows of a device backup belong to its one device row: the restore selects every row by that row's key
// (DIndex), so a row carrying another key would be passed over without a word, and a backup whose device row's
// key no other row carries would write an empty configuration.

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The refusal of a second device row (other/00430) or of the first row, table by table, whose DIndex is not the
// device row's `key` (other/00432 naming table, row and column); an empty text when every row of the tables
// carries the key. May throw EZanError (zanDownloadRows).
QString ForeignDeviceRowsRefusal(QSqlDatabase backup, const QString& key, const QStringList& tables);
