#pragma once
// The backup read of dimmer, relay and show-controller modules (device areas 1, 6, 7): reads one on-line module
// over the bus into the working tables (backup/zanUpload.h says what the reads share). Each routine returns false
// at the first unanswered request and on an error; the scene and sequence readers also at a set cancel flag.

#include <QString>

struct TBackupDevice;

// SeriesStatus and QtyTotalStep of the sequence's tmpSeries row; 0 when there is no row or no value.
int GetTmpSeriesStatus(const QString& dIndex, int zone, int sequence);
int GetTmpSeriesTotalStep(const QString& dIndex, int zone, int sequence);
// The device's zones in tmpZone.
int BackupZoneCount(const QString& dIndex);

// The zone configuration (tmpZone, tmpChns), the zone remarks, the zone that holds the sequences of the types
// that keep them in one zone, and the power-on restore kinds and scenes (unanswered: AskContinueBackup). Clears
// the module's working rows the read fills first (ClearBackupWorkingRows).
bool BackupZones(const TBackupDevice& device);
// Channel remarks, load types, limits and maximum levels (not on relays, area 6), delays (delay flag), the hotel
// module's curtain values and fire items (tmpKeyFun rows 0..3), change attributes (area 7) and the wiring.
bool BackupChannels(const TBackupDevice& device, int zoneCount);
// Scenes 0..GetMaxQueNum of every zone, remark and levels; when `selective`, only the scenes ticked for the
// device in tmpNeedBKQue, and false when scenes are ticked but none lies in a zone the module has (nothing of
// the choice would be backed up). The cancel flag is checked before each scene.
bool BackupScenes(const TBackupDevice& device, int zoneCount, bool selective);
// The sequences in use with their remarks and steps (relays: sequences 1 and 2 of every zone); the cancel flag
// is checked before each sequence and step.
bool BackupSequences(const TBackupDevice& device, int zoneCount);
