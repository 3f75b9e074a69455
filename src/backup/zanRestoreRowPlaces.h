#pragma once
// Where a backup's rows go on the device: a table's key columns name one place each (a zone, a channel, a key of
// a page), so two rows naming the same place would write it twice, the last one winning, and a row the restore
// needs that is missing would shift or leave out what follows. The refusals say which table, row and columns.

#include "backup/zanRestoreChecks.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <set>
#include <utility>
#include <vector>

// A row named by its key columns and their values, in order.
using TBackupRowKey = std::vector<std::pair<QString, QVariant>>;

// The first place (its first row in rowid order) that two or more of the checked rows of the table name,
// other/00430; an empty text when no place has more than one row. `rows` picks the rows checked ("DIndex=?" with
// the device's key in `values`, or "1" for a backup of one device without DIndex). May throw EZanError
// (zanDownloadRows).
QString RowTwiceRefusal(QSqlDatabase backup, const QString& rows, const QVariantList& values,
                        const TBackupRowPlaces& places);

// RowTwiceRefusal of each table in turn: the first refusal, or an empty text.
QString RowsTwiceRefusal(QSqlDatabase backup, const QString& rows, const QVariantList& values,
                         const std::vector<TBackupRowPlaces>& places);

// The place ranges of the tables as fields of their key columns (FitsBackupField), checked as the other fields
// are, a table's rows named in a refusal as `fields` name them (TBackupTableRanges::RowKey).
std::vector<TBackupTableRanges> PlaceFields(const std::vector<TBackupRowPlaces>& places,
                                            const std::vector<TBackupTableRanges>& fields);

// How a refusal names a row by its key: "ZoneIndex=1, QueIndex=3".
QString BackupRowKeyName(const TBackupRowKey& key);

// other/00431: the table lacks the row, named by its key, that the restore needs to write the place its key
// columns name.
QString BackupRowMissing(const QString& table, const TBackupRowKey& row);

// The whole numbers the select's first column gives over the rows it finds: the places of a kind that the
// backup holds, to find the first one missing. May throw EZanError (zanDownloadRows).
std::set<int> BackupNumbersHeld(QSqlDatabase backup, const QString& select, const QVariantList& values);
