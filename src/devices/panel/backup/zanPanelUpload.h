#pragma once
// The backup read of wall panels and wireless receivers (backup/zanUpload.h says what the reads share).

#include <QtGlobal>

struct TBackupDevice;

// A wall panel (area 2) or wireless receiver (area 22, remote addresses 0..3): key remarks, modes and
// functions, lighting and save states, the HVAC objects and options (into tmpDevice), the voice panels' levels
// and the radio's 18 keys. Clears the panel's working rows the read fills first (ClearBackupWorkingRows);
// false at the first unanswered request or on an error.
bool BackupPanel(const TBackupDevice& device);

// The keys of one page (remote address) that the backup of a panel of the type reads: the remarks of the capacity's
// keys (four times that on the paged types, twice on a wireless receiver's address) or the key-mode list, whichever
// is longer; the voice panel 274 its 18 radio stations; none on the HVAC voice panel 83.
int PanelBackupKeyCount(quint8 deviceArea, quint16 deviceType, int capacity);
