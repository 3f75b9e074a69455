#pragma once
// The tables a device backup copies, each with the columns its insert writes, the rows it selects and their
// order. Names are code constants; every value travels as a bound parameter.

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <vector>

struct TBackupColumn {
    enum class TKind {
        Value,    // the source column's value as it is
        Flag,     // the source column as 1 or 0 (an empty value is 0)
        Constant, // `Constant` instead of a source column
    };
    QString Name;
    TKind Kind = TKind::Value;
    int Constant = 0;
};

struct TBackupTable {
    QString Table;
    std::vector<TBackupColumn> Columns;
    QString Condition; // more of the where clause after "DIndex=?", starting with " and", or empty
    QString Order;     // the order by list, or empty
    bool FirstRowOnly = false;
};

namespace BackupTable {
const TBackupTable& Device();
// Dimmer and relay modules.
const TBackupTable& Zone();
const TBackupTable& Channels();
const TBackupTable& Wiring();
const TBackupTable& DimmerKeyFunctions();
const TBackupTable& Scenes();
const TBackupTable& SceneLevels();
const TBackupTable& Sequences();
const TBackupTable& Steps();
// Wall panels and wireless receivers.
const TBackupTable& Keys();
const TBackupTable& PanelKeyFunctions();
const TBackupTable& AirObjects();
} // namespace BackupTable

enum class TOnFailedInsert { Stop, Skip };

struct TBackupCopyCount {
    int Inserted = 0;
    int Failed = 0; // inserts that failed, or 1 when the selection itself failed
};

// Selects the device's rows of the table on the project connection and inserts each into the same table of
// `backup`. Stops at the first failed insert or skips it, as told.
TBackupCopyCount CopyBackupRows(const TBackupTable& table, const QString& dIndex, QSqlDatabase backup,
                                TOnFailedInsert onFailure);
