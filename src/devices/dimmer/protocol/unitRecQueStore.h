#pragma once
// How the dimmer decoders write the working tables: every value from a reply is bound, single items are
// upserted on the table's key, and multi-row writes run inside RunInTransaction (rolled back on the first
// statement that fails). While the program is closing nothing is read or written.

#include "foundation/database/zanDBAccess.h"

#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <vector>

struct TQueColumn {
    const char* Name; // a column name of the code
    QVariant Value;
};
using TQueColumns = std::vector<TQueColumn>;

// Inserts the row, or updates `values` of the row that has the same key (the table's primary or unique key).
// `insertOnly` columns are written only into a new row. False when the statement failed.
bool UpsertQueRow(const char* table, const TQueColumns& key, const TQueColumns& values,
                  const TQueColumns& insertOnly = {});
// The same for several rows whose columns are named alike (a scene's channel levels), in as few statements as the
// database takes. False when a statement failed: the caller's transaction undoes the others.
struct TQueRow {
    TQueColumns Key;
    TQueColumns Values;
};
bool UpsertQueRows(const char* table, const std::vector<TQueRow>& rows);

// The rows of a select, each as its values in column order (or as a record, read by column name). Throws
// EZanError when the select fails; nothing while the program is closing.
std::vector<QVariantList> ReadQueRows(const QString& sql, const TSqlParams& params);
std::vector<QSqlRecord> ReadQueRecords(const QString& sql, const TSqlParams& params);

// The device's DIndex in tmpDevice (by address, and by model when one is given), bound as a number; null when
// the device has no row.
QVariant TmpDeviceIndex(const QString& subNetID, const QString& deviceID, const QString& model = QString());
QVariant TmpDeviceIndex(quint8 subNetID, quint8 deviceID, const QString& model = QString());

// The channels of a zone in tmpChns, in ChnsIndex order (throws as ReadQueRows).
std::vector<int> ZoneChannels(const QVariant& device, int zone);
