#pragma once
// The backup engine: reads one on-line dimmer, relay, show-controller (device areas 1, 6, 7) or wall-panel
// device (areas 2, 22) over the bus into the working tables, so that the backup window can copy the device's
// rows into a backup database (zanBackupCopy). It owns no request of its own: it calls the families' requests,
// whose replies the families store, or passes RecBuf to their decoders itself. Everything runs on the GUI
// thread inside the backup window's handler; every wait processes events, so the window's cancel button stays
// live. Each routine returns false at the first unanswered request (the request has shown its message) and on
// an error; the scene and sequence readers also at a set cancel flag.

#include "backup/zanBackupDevice.h"

#include <QString>

// The context of the engine's reads: the decoders store what they are given and show nothing.
constexpr quint16 BackupReadContext = 310;

// Progress of the open backup window "frmDataBackup" by `step`, when `fromBackup`.
void StepBackupProgress(bool fromBackup, int step);
// other/00043 with the caption "zanUpload" (Yes/No, No the default): true on Yes.
bool AskContinueBackup();

// SeriesStatus and QtyTotalStep of the sequence's tmpSeries row; 0 when there is no row or no value.
int GetTmpSeriesStatus(const QString& dIndex, int zone, int sequence);
int GetTmpSeriesTotalStep(const QString& dIndex, int zone, int sequence);
// The device's zones in tmpZone.
int BackupZoneCount(const QString& dIndex);

// Deletes the device's rows of the working tables the engine fills (its device row stays), in one transaction,
// so that nothing of an earlier read (scenes outside the choice, rows of another device that had the same
// DIndex) reaches the backup. BackupZones and BackupPanel run it first.
bool ClearBackupWorkingRows(const TBackupDevice& device);

// The zone configuration (tmpZone, tmpChns), the zone remarks, the zone that holds the sequences of the types
// that keep them in one zone, and the power-on restore kinds and scenes (unanswered: AskContinueBackup).
bool BackupZones(const TBackupDevice& device);
// Channel remarks, load types, limits and maximum levels (not on relays, area 6), delays (delay flag), the hotel
// module's curtain values and fire items (tmpKeyFun rows 0..3), change attributes (area 7) and the wiring.
bool BackupChannels(const TBackupDevice& device, int zoneCount);
// Scenes 0..GetMaxQueNum of every zone, remark and levels; when `selective`, only the scenes ticked for the
// device in tmpNeedBKQue. The cancel flag is checked before each scene.
bool BackupScenes(const TBackupDevice& device, int zoneCount, bool selective);
// The sequences in use with their remarks and steps (relays: sequences 1 and 2 of every zone); the cancel flag
// is checked before each sequence and step.
bool BackupSequences(const TBackupDevice& device, int zoneCount);
// A wall panel (area 2) or wireless receiver (area 22, remote addresses 0..3): key remarks, modes and
// functions, lighting and save states, the HVAC objects and options (into tmpDevice), the voice panels' levels
// and the radio's 18 keys.
bool BackupPanel(const TBackupDevice& device);
