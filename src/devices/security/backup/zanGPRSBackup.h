#pragma once
// The backup and restore of the GPRS modules (device area 33) as INI files: section GPRS, keys GroupNo1 to
// GroupNo99, each the 871 bytes of a control group's record (its group index first); sections GPRSMSM1 to
// GPRSMSM24, keys MSM1 to MSM3, each the 598 bytes of one part of a report message. Registered with the shared
// INI backup (backup/zanIniBackup.h).

#include <QtGlobal>

struct TBackupDevice;
class TProfileIni;

// The requests of a backup or restore: 99 groups and 24 messages of 3 parts.
constexpr int GPRSBackupSteps = 171;

// Reads every control group and every report part of the module and writes them into the file; false at the
// first unanswered request or a cancel. The backup window's bar counts the 171 requests while it runs.
bool BackupGPRSToIni(const TBackupDevice& device, TProfileIni& ini);

// The handler of area 33.
void RegisterGPRSBackup();
