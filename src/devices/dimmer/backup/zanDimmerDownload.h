#pragma once
// The restore of dimmer, relay and show-controller modules (device areas 1, 6, 7): writes what a device backup
// holds back into a module of the same type, one request at a time. It only reads the backup (opened by the
// caller on its own connection) and never touches the project database. Every function returns true when each
// write that decides its result was confirmed; the first failed one ends it with false and leaves on the device
// what was already written. The request that failed has shown its own message.
//
// The caller code 2 is the restore window: only then do the functions advance its progress bar and honour its
// cancel request (backup/zanDownloadProgress.h). Order of a restore: zanDownloadZone, zanDownloadChns,
// zanDownloadQue, then DownloadSeriesOfZone when the type has sequences (RestoreZoneCount as the zone count),
// each only after the one before succeeded.
//
// `key` is the backup device's DIndex (the backup's first tmpDevice row), as text; every select is limited to
// its rows. `channelCount` is the MaxValue of the target's model.

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>
#include <QtGlobal>

// The channel-to-zone table (the compact table on area 7 with 240 channels), then each zone's remark, then the
// zones' power-on restore kinds and scenes. Only the table decides the result: a refused or unanswered remark
// (the remarks after it are not tried) or power-on write has shown its message and the restore goes on. Sets
// RestoreZoneCount.
bool zanDownloadZone(QSqlDatabase backup, const QString& key, quint8 subNetID, quint8 deviceID, int channelCount,
                     quint8 caller, bool area7);

// The compact channel-to-zone table of the 240-channel show controller: length, sub-net, device, zone count Z,
// the first and last position of each zone in the channel list, then the list (zone 1's channels in order,
// then zone 2's ...), L = 5 + 2 Z + 240 bytes. Without zones, one zone of no channel (as the zone editor sends).
QByteArray BuildCompactZoneTable(quint8 subNetID, quint8 deviceID, const QByteArray& zoneOfChannel, int zoneCount,
                                 int channelCount);

// Channel remarks (a cancel is honoured before each), then load types, limits and maximum levels (not on area
// 6), turn-on and power-on delays (types that have them), the hotel curtain and fire targets, the change
// properties (area 7), and the wiring table. The fire targets and the change properties do not decide the
// result: a refused or unanswered one has shown its message and the restore goes on.
bool zanDownloadChns(QSqlDatabase backup, const QString& key, quint8 subNetID, quint8 deviceID, quint8 deviceArea,
                     quint8 caller, int channelCount, quint16 deviceType);

// Every scene of every zone: its remark, then its levels with its run time (a cancel is honoured before each).
bool zanDownloadQue(QSqlDatabase backup, const QString& key, quint8 subNetID, quint8 deviceID, int channelCount,
                    bool area7, quint8 caller);
// One scene's levels: one byte a level row in channel order, the k-th row as the k-th byte whatever its channel
// (the old layout fills up to the channel count with 0, the new layout sends the rows alone); nothing is written
// for a scene without level rows; scene 0 is all zeros.
bool zanDownloadCurQueBright(QSqlDatabase backup, const QString& key, quint8 subNetID, quint8 deviceID,
                             int channelCount, bool area7, quint8 zone, quint16 scene, quint8 minutes,
                             quint8 seconds, quint8 tenths);

// The sequences of every zone: the module's old ones deleted (last first, those in use released first),
// sequences 1..S created, the ones the backup lacks released again, then remark, header and steps of each.
// Relays 423..437 are written without clearing; types whose sequences sit in one zone name that zone first.
bool DownloadSeriesOfZone(QSqlDatabase backup, const QString& key, quint8 deviceArea, quint16 deviceType,
                          quint8 subNetID, quint8 deviceID, int channelCount, int zoneCount, bool area7,
                          quint8 caller);
bool ClearSeriesOfZone(quint8 subNetID, quint8 deviceID, quint8 zone);
int GetLastSeriesOfZone(QSqlDatabase backup, const QString& key, quint8 zone);
bool IsSeriesInBackup(QSqlDatabase backup, const QString& key, quint8 zone, quint8 sequence);
bool DownloadSeriesOfOneZone(QSqlDatabase backup, const QString& key, quint8 subNetID, quint8 deviceID, quint8 zone,
                             bool area7, quint8 caller);
bool zanDownloadStep(QSqlDatabase backup, const QString& key, quint8 subNetID, quint8 deviceID, quint8 zone,
                     quint8 sequence, bool area7);
// The status bit of a sequence place that holds a sequence in use (the module's sequence status reply).
inline constexpr quint8 SeriesPlaceInUse = 1;
