#pragma once
// The restore of an IR module's backup file (zanIRModuleIni.h) into a module of the same kind. The whole file is
// read and checked before the first frame: a file without the IRModule section, a value that is no number in its
// range, a code line that is not 16 hexadecimal values, a target that is not nine values, a remark beyond its 20
// bytes or a missing key refuse it with other/00397 or 00409 naming the section and key (00433 for a key named
// twice), the sections of another kind of module (receiver keys for a sender, logic functions for a receiver) with
// other/00408 naming the section and the target's model, and nothing is sent.

#include "backup/zanIniBackup.h"

// The writes of a checked file: the keys with their codes and remarks, the receiver keys' remarks, modes and
// targets (303 to 309), then the sensitivity (the byte as the module keeps it), depart time and logic functions
// with their remarks, settings and targets (305, 309). Pauses run on the wait clock.
std::optional<TIniRestoreWrites> PlanIRModuleRestore(const TProfileIni& ini, const TBackupDevice& target,
                                                     QString& refusal);

// The numbers of the file that name places on a module of the type, as its restore reads them: each key's number,
// once, among the 255 keys a module's key count holds (0 to 254); a target line's receiver key (0 to 7, on the 303
// to 309) or logic function (0 to 31, on the 305 and 309) and object (0 to 9), the ones its section and key name.
std::vector<TIniBackupPlace> IRModulePlaces(quint16 deviceType);
