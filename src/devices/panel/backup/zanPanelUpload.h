#pragma once
// The backup read of wall panels and wireless receivers (backup/zanUpload.h says what the reads share).

struct TBackupDevice;

// A wall panel (area 2) or wireless receiver (area 22, remote addresses 0..3): key remarks, modes and
// functions, lighting and save states, the HVAC objects and options (into tmpDevice), the voice panels' levels
// and the radio's 18 keys. Clears the panel's working rows the read fills first (ClearBackupWorkingRows);
// false at the first unanswered request or on an error.
bool BackupPanel(const TBackupDevice& device);
