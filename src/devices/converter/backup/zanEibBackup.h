#pragma once
// The backup and restore of the EIB converters (device area 25) as INI files: section EIB, key GroupNo<n> for
// table entry n - 1, a list of ten values: the entry's nine bytes as its read answers them (entry number, group
// byte, sub group, direction, sub-net, device, kind, the two parameter bytes - model 1000's bytes A and B as it
// holds them, its direction 0 and the data type of its byte A as the kind) and the entry's run time in seconds
// (0 on model 1000, which keeps none). The restore writes the bytes back as they are, so the converter gets back
// every bit it held. Model 1000 holds 60 entries, the others 254; a file of the other model's table is refused.
// Registered with the shared INI backup (backup/zanIniBackup.h).

#include <QString>

struct TBackupDevice;
class TProfileIni;

inline const QString EibBackupSection = QStringLiteral("EIB");
QString EibBackupKey(int entryNo);

// Reads every entry of the converter and writes its line; false at the first unanswered entry or a cancel. While
// it runs the backup window's bar counts the entries.
bool BackupEIBToIni(const TBackupDevice& device, TProfileIni& ini);

// The handler of area 25.
void RegisterEibBackup();
