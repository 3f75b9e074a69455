#pragma once
// The demo installation's devices as the backup and restore phases take them, and their INI backups.

#include "backup/zanBackupDevice.h"

#include <QString>

inline constexpr quint8 DemoEibID = 135;   // the demo's EIB converter of 254 entries, type 1001
inline constexpr quint16 DemoEibType = 1001;
inline constexpr quint8 DemoLogicID = 90;   // the demo's logic controller, type 1102
inline constexpr quint16 DemoLogicType = 1102;

// The device listed in the on-line list's working table, as the backup and restore windows hand it on.
TBackupDevice BenchListedDevice(quint8 subNetID, quint8 deviceID, quint16 deviceType);
// The INI backup of a device whose kind keeps one, of the device's range as the job gives it; the file, or empty
// when the backup failed.
QString BenchIniBackup(const TBackupDevice& device, const QString& path);
// The file's size for a figure's name: "374 kB", "51.7 MB".
QString BenchFileSize(const QString& path);
