#pragma once
// The backup and restore of the area-24 C-BUS converters (1006-1009, 1013, 1016) as INI files, for the command
// rows the backup window's range names. Section RS232Backup holds CmdNo, FrmNo and ToNo; per row n:
// - 485To232<n>, the RS232-to-bus command: Remark, StringContent (the valid byte, then the list of the string's
//   bytes [style, N bytes, count]) and Command1..Command20 (the nine bytes of each bus object: command, object,
//   kind, sub-net, device, two parameters, run time minutes and seconds);
// - 232To485<n>, the bus-to-RS232 command: DecKind, Par1, par2, Remark, and per string k RsTime<k> (its delay
//   code) and Rs232ObjStr<k> (the list of its bytes [style, N bytes, count]);
// - on the 1013 the same for its RS485 side: 485ToBUS<n> / 485Tobus<n> and BusTo485<n> / busTo485<n>, which are
//   one section each since names ignore case.
// Registered with the shared INI backup (backup/zanIniBackup.h).

#include "devices/converter/cbus/zanConverterTypes.h"

#include <QString>

struct TBackupDevice;
class TProfileIni;

inline const QString Rs232BackupSection = QStringLiteral("RS232Backup");

// The sections of one side of a row: serial-to-bus commands (table kinds 1 and 3) keep their remark and string
// under `Head` and their bus objects under `Items`; bus-to-serial ones (kinds 2 and 4) their trigger and remark
// under `Head` and their strings under `Items`.
struct TConverterBackupSections {
    TConverterTable Table;
    const char* Head;
    const char* Items;

    QString HeadOf(int commandNo) const { return QLatin1String(Head) + QString::number(commandNo); }
    QString ItemsOf(int commandNo) const { return QLatin1String(Items) + QString::number(commandNo); }
};

inline constexpr TConverterBackupSections Rs232ToBusSections{TConverterTable::Rs232ToBus, "485To232", "485To232"};
inline constexpr TConverterBackupSections BusToRs232Sections{TConverterTable::BusToRs232, "232To485", "232To485"};
inline constexpr TConverterBackupSections Rs485ToBusSections{TConverterTable::Rs485ToBus, "485ToBUS", "485Tobus"};
inline constexpr TConverterBackupSections BusToRs485Sections{TConverterTable::BusToRs485, "BusTo485", "busTo485"};

// Whether the type's backup holds its RS485 side as well (the 1013).
bool HasRs485BackupSide(quint16 deviceType);
// The last command row the window's range may name on the type: its RS232-to-bus table's (99, 200 on the 1016).
int Rs232BackupCommandLimit(quint16 deviceType);

// Reads rows device.FirstObject to LastObject of every table the type has into the converter's command tables
// (each row's records emptied and its strings sized first); true at once when the range is empty, false at the
// first unanswered request or a cancel. Steps the backup window's progress by 100 div (count + 1) a row.
bool ReadRS232ForBackup(const TBackupDevice& device);
// Writes the range and those rows from the command tables into the file; false when the file cannot be written.
bool WriteRS232BackupIni(const TBackupDevice& device, TProfileIni& ini);

// The handler of area 24 (the restore in zanConverterRs232Restore.cpp).
void RegisterConverterRs232Backup();
