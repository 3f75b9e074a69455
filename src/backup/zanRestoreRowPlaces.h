#pragma once
// Where a backup's rows go on the device: a table's key columns name one place each (a zone, a channel, a key of
// a page), so two rows naming the same place would write it twice, the last one winning, and a row the restore
// needs that is missing would shift or leave out what follows. The refusals say which table, row and columns.

#include "backup/zanRestoreChecks.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <utility>
#include <vector>

// The first place (its first row in rowid order) that two or more of the device's rows of the table name,
// other/00430; an empty text when no place has more than one row. May throw EZanError (zanDownloadRows).
QString RowTwiceRefusal(QSqlDatabase backup, const QString& key, const TBackupRowPlaces& places);

// RowTwiceRefusal of each table in turn: the first refusal, or an empty text.
QString RowsTwiceRefusal(QSqlDatabase backup, const QString& key, const std::vector<TBackupRowPlaces>& places);

// The text with each placeholder character put in at once, so that nothing a value from the file holds is taken
// for a placeholder.
QString FilledText(const QString& text, const std::vector<std::pair<QChar, QString>>& values);

// How a refusal names a row by its key: "ZoneIndex=1, QueIndex=3".
QString BackupRowKeyName(const std::vector<std::pair<QString, QVariant>>& key);

// other/00431: the table lacks the row (named by its key) that the restore needs to write the place its key
// columns name.
QString BackupRowMissing(const QString& table, const QString& row, const QStringList& keyColumns);
