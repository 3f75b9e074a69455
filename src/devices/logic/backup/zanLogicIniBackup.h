#pragma once
// The backup and restore of the logic controllers (device area 51) as INI files, for the logic numbers the
// backup window's range names: section LogicModule (FrmNo, ToNo, Enable); per logic number n a section Logic<n>
// (Remark, TotalTables: the block count, then the block numbers in 20 places), per block t a section
// Logic<n>Table<t> (Content: the block's 54 bytes as its read answers them, Remark) and its controlled group
// ControllGroup<(n - 1) x 20 + t> (CMDNo1 to CMDNo20: group, member, kind, sub-net, device, two parameters,
// minutes, seconds). Registered with the shared INI backup (backup/zanIniBackup.h).

#include <QString>
#include <QtGlobal>

struct TBackupDevice;
class TProfileIni;

inline const QString LogicModuleSection = QStringLiteral("LogicModule");
// The names of the numbered sections and keys, "%1" and "%2" standing for their numbers in turn.
inline const QString LogicNumberSectionName = QStringLiteral("Logic%1");
inline const QString LogicTableSectionName = QStringLiteral("Logic%1Table%2");
inline const QString LogicGroupSectionName = QStringLiteral("ControllGroup%1");
inline const QString LogicMemberKeyName = QStringLiteral("CMDNo%1");

// The logic numbers that keep a remark on the device, 1 to 24: the file holds one for every number of its range.
inline constexpr int LogicRemarkedNumbers = 24;

// The highest logic number a backup of the device type holds: one the model keeps that keeps a remark (24, the
// 1105 to 1107's 12). A number's blocks are the model's only where their controlled groups, numbered
// (n - 1) x 20 + block, are groups of the device (the restore refuses the member lines of any other), so a 1104's
// numbers 16 to 24 come back without blocks only.
int LogicBackupNumberLimit(quint16 deviceType);
// The controlled group of block t of logic number n, as the file numbers it.
int LogicBackupGroupNo(int logicNo, int blockNo);

// Section and keys of the file.
QString LogicNumberSection(int logicNo);
QString LogicTableSection(int logicNo, int blockNo);
QString LogicGroupSection(int groupNo);
QString LogicMemberKey(int memberNo);

// Writes the range (device.FirstObject to LastObject) and the enable value, then per logic number its remark,
// block list, blocks with their remarks and the members of their groups (blocks and members read raw, one
// request at a time); false at the first unanswered request or a cancel. Steps the backup window's progress by
// 100 div (count + 1) a logic number. A range whose last number lies before its first writes the range and the
// enable value alone.
bool BackupLogicToIni(const TBackupDevice& device, TProfileIni& ini);

// The handler of area 51 (the restore in zanLogicIniRestore.cpp).
void RegisterLogicIniBackup();
