#pragma once
// The backup and restore of wall panels and wireless receivers (device areas 2, 22), registered with the shared
// backup (backup/zanBackupHandlers.h).

#include "backup/zanRestoreChecks.h"

// What a panel's backup must hold before the restore writes: one-byte values 0..255 (two-byte ones 0..65535),
// remote addresses 0..3, the change value as it is sent, key mode texts "a.b" of the voice panel (type 274), and
// a value wherever the restore sends one to a panel of this type.
TRestoreChecks PanelRestoreChecks(int channelCount, quint16 deviceType);

void RegisterPanelBackup();
