#pragma once
// The restore of the sensors (device areas 8, 15, 16): writes what a device backup holds back into a sensor of
// the same type, one request at a time. Each only reads the backup (opened by the caller on its own connection),
// never touches the project database, and returns true when every write was confirmed; the first failed write
// (which has shown its own message) or a cancel of the restore window ends it with false and leaves on the
// device what was already written. Only the caller code 2, the restore window, moves its progress bar and sees
// its cancel (backup/zanDownloadProgress.h).
//
// `key` is the backup device's DIndex (the backup's first tmpDevice row), as text; every select is limited to
// its rows. A target is sent with its own run time, and a broadcast scene (kind 5) with the first parameter 255.

#include <QSqlDatabase>
#include <QString>
#include <QtGlobal>

// The sensor type of the backup's blocks (its lowest block's), which the blocks and targets go out under; 0 for a
// sensor without blocks.
quint8 BackupSensorTypeOfBlocks(QSqlDatabase backup, const QString& key);

// Enable (universal switch 255), sensitivity and re-trigger as the type has them, both delays, the targets of
// blocks 0 and 1.
bool DownloadSwitchSensor(QSqlDatabase backup, const QString& key, quint8 subNetID, quint8 deviceID, quint8 caller,
                          quint16 deviceType);
// Enable (universal switch 1), the maximum level of types 81 and 91, the blocks read from the device, the
// targets of blocks 0-7, change value and jumpiness.
bool DownloadLinearitySensor(QSqlDatabase backup, const QString& key, quint8 subNetID, quint8 deviceID,
                             quint8 caller, quint16 deviceType);
// Remarks of every input state, the analog inputs' enable and limits (94, 116), switch types, modes, the key
// enables and re-triggers of type 115 (bit b of the masks for key b + 1), then the targets of inputs 0 to
// channelCount - 1 (14 on 94 and 116; on 93 input 3 - i).
bool Download12ChnsSensor(QSqlDatabase backup, const QString& key, quint8 subNetID, quint8 deviceID, quint8 caller,
                          quint16 deviceType, int channelCount);
