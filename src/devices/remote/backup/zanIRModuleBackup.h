#pragma once
// The backup and restore of the IR senders, receivers and remote sensors (device area 13) as INI files
// (zanIRModuleIni.h), registered with the shared INI backup (backup/zanIniBackup.h).

struct TBackupDevice;
class TProfileIni;

// Reads the module's keys (their remarks; each named key's code from the PC's IR code library), the receiver
// keys of 303 to 309 with their targets, and the sensitivity, depart time and logic functions of 305 and 309,
// and writes them into the file. False at the first unanswered request, at a named key whose code the library
// lacks, at a failed write or a cancel.
bool BackupIRToIni(const TBackupDevice& device, TProfileIni& ini);

// The handler of area 13.
void RegisterIRModuleBackup();
