#pragma once
// The copies of one device's working-table rows into a backup database. Each selects the device's rows (by
// its DIndex, given as text) on the project connection and inserts them on the backup's connection, in the
// order of its table (zanBackupTables). The caller owns the backup's transaction: a failed copy is rolled back
// with the rest of the backup.
//
// Order of a backup: dimmer, relay and show-controller modules (areas 1, 6, 7) CopyDeviceToBackup,
// CopyZoneToBackup, CopyChnsToBackup, CopyQueToBackup, CopyQueBrightToBackup, CopySeriesToBackup,
// CopyStepToBackup; wall panels and wireless receivers (areas 2, 22) CopyDeviceToBackup, CopyPanelTablesToBackup.

#include <QSqlDatabase>
#include <QString>

// The device's tmpDevice row (the first). False when there is none: a device without it cannot be backed up.
bool CopyDeviceToBackup(const QString& dIndex, QSqlDatabase backup);
// The zones; IsHadSeriesForKorvex as 1 or 0. Stops at the first failed insert and fails.
bool CopyZoneToBackup(const QString& dIndex, QSqlDatabase backup);
// The channels (stopping at the first failed insert), then the wiring rows and the module's key functions
// (hotel room modules keep theirs in tmpKeyFun), each inserted on its own with a failed one skipped. True when
// every channel row went in.
bool CopyChnsToBackup(const QString& dIndex, QSqlDatabase backup);
// Scenes, their levels, the sequences in use (released ones are left out), and the steps of every sequence.
// Each stops at the first failed insert and fails.
bool CopyQueToBackup(const QString& dIndex, QSqlDatabase backup);
bool CopyQueBrightToBackup(const QString& dIndex, QSqlDatabase backup);
bool CopySeriesToBackup(const QString& dIndex, QSqlDatabase backup);
bool CopyStepToBackup(const QString& dIndex, QSqlDatabase backup);
// A panel's keys, key functions (by key and function) and HVAC objects (by type); the key's mode and remark and
// the functions are marked as read. Failed inserts are skipped; true when at least one insert went in.
bool CopyPanelTablesToBackup(const QString& dIndex, QSqlDatabase backup);
