/*
 * Copies one device's rows, table by table, into an open backup database. Every function hands a
 * table description to CopyBackupRows and differs in how it judges the count that comes back.
 * Strict copies stop at the first failed insert, tolerant ones skip it. Nothing here commits or
 * rolls back.
 */
#include "backup/zanBackupCopy.h"

#include "backup/zanBackupTables.h"

namespace {

// A copy whose every row must go in: it ends at the first failed insert.
bool CopyAll(const TBackupTable& table, const QString& dIndex, QSqlDatabase backup)
{
    // A device with no rows in the table counts as success, because only failures are looked at.
    return CopyBackupRows(table, dIndex, backup, TOnFailedInsert::Stop).Failed == 0;
}

// A copy that keeps what it can: the rows that went in.
int CopyWhatGoesIn(const TBackupTable& table, const QString& dIndex, QSqlDatabase backup)
{
    return CopyBackupRows(table, dIndex, backup, TOnFailedInsert::Skip).Inserted;
}

} // namespace

bool CopyDeviceToBackup(const QString& dIndex, QSqlDatabase backup)
{
    const TBackupCopyCount count = CopyBackupRows(BackupTable::Device(), dIndex, backup, TOnFailedInsert::Stop);
    // Exactly one row is required, so a missing device row, with 0 inserted and 0 failed, is a
    // failure here although CopyAll would accept it.
    return count.Inserted == 1 && count.Failed == 0;
}

bool CopyZoneToBackup(const QString& dIndex, QSqlDatabase backup)
{
    return CopyAll(BackupTable::Zone(), dIndex, backup);
}

bool CopyChnsToBackup(const QString& dIndex, QSqlDatabase backup)
{
    // The result is kept rather than returned at once, so the wiring and key functions are still
    // copied after a channel failure. Their own counts do not affect the answer.
    const bool channels = CopyAll(BackupTable::Channels(), dIndex, backup);
    CopyWhatGoesIn(BackupTable::Wiring(), dIndex, backup);
    CopyWhatGoesIn(BackupTable::DimmerKeyFunctions(), dIndex, backup);
    return channels;
}

bool CopyQueToBackup(const QString& dIndex, QSqlDatabase backup)
{
    return CopyAll(BackupTable::Scenes(), dIndex, backup);
}

bool CopyQueBrightToBackup(const QString& dIndex, QSqlDatabase backup)
{
    return CopyAll(BackupTable::SceneLevels(), dIndex, backup);
}

bool CopySeriesToBackup(const QString& dIndex, QSqlDatabase backup)
{
    return CopyAll(BackupTable::Sequences(), dIndex, backup);
}

bool CopyStepToBackup(const QString& dIndex, QSqlDatabase backup)
{
    return CopyAll(BackupTable::Steps(), dIndex, backup);
}

bool CopyPanelTablesToBackup(const QString& dIndex, QSqlDatabase backup)
{
    // Each copy runs in its own statement, so an empty table does not keep the next from being
    // copied. Counts of 0, 3 and 0 give true; a panel with no row inserted gives false.
    const int keys = CopyWhatGoesIn(BackupTable::Keys(), dIndex, backup);
    const int functions = CopyWhatGoesIn(BackupTable::PanelKeyFunctions(), dIndex, backup);
    const int objects = CopyWhatGoesIn(BackupTable::AirObjects(), dIndex, backup);
    return keys + functions + objects > 0;
}
