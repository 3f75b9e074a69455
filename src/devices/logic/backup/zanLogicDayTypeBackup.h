#pragma once
// The backup of one day type of a logic controller (device area 51) into a backup database: the day type's dates
// and week entries as the logic window holds them, then per chosen logic number its blocks and their inputs read
// from the device, then the members 1-20 of every controlled group those blocks drive. The file is built beside
// the target inside one transaction and put in the target's place only when every step succeeded; the template
// is never written.

#include <QString>
#include <QtGlobal>
#include <functional>
#include <vector>

struct THolidayModeFor1102;

struct TLogicDayTypeBackupJob {
    quint8 SubNetID = 0;
    quint8 DeviceID = 0;
    quint16 DeviceType = 0;
    quint8 HolidayNo = 0;                 // the day type, 1-40
    std::vector<quint16> LogicNumbers;    // the chosen logic numbers
    QString Path;                         // the target; an existing file is replaced when the backup completes
    std::function<void(int)> Step;        // progress steps
};

// The logic numbers a day type runs on its weekdays: zeros and repeats left out, ascending.
std::vector<quint16> LogicNumbersOfDayType(const THolidayModeFor1102& dayType);
// The groups of `values` without zeros and repeats, ascending.
std::vector<quint16> DistinctGroups(std::vector<quint16> values);
// The file name of a backup chosen as `chosen`: ".db" added unless it already ends so.
QString LogicBackupFileName(const QString& chosen);

// A member's run time as the backup keeps it: minutes and seconds of the device's seconds, except kinds 12 and 16,
// whose two time bytes are kept as they came.
// The block numbers of the logic number whose size was read last: the listed ones on the models that list them
// (1105-1107), else 1 to the count.
std::vector<quint8> LogicBlocksOfLastSize(quint16 deviceType);

struct TMemberTimeColumns {
    int Minute = 0;
    int Second = 0;
};
TMemberTimeColumns MemberTimeColumns(quint8 kind, quint8 highByte, quint8 lowByte);

// False when a read failed or the file could not be written; the target is then as it was. When a file could not be
// written (a full disk, say), why, naming it, in *why.
bool RunLogicDayTypeBackup(const TLogicDayTypeBackupJob& job, QString* why = nullptr);
