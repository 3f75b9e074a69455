#pragma once
// The restore of a logic day-type backup (zanLogicDayTypeBackup.h) into a day type of a logic controller,
// possibly another one than it was taken from: the dates, remark and week entries with their logic numbers'
// remarks, then per chosen logic number its blocks as the backup holds them (on the models that list their blocks,
// the list of the backup), then every backed-up group's members. The backup file is only read, and checked whole
// before anything is sent.

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <vector>

// What a restore offers from a backup file.
struct TLogicBackupContents {
    int DayTypeIndex = 0;                 // the day type it was taken from
    std::vector<quint16> LogicNumbers;    // in the order they were backed up, at most 7
};

// The tables of a logic backup: the backup's own, with no working table of the project behind them.
const QStringList& LogicDayTypeBackupTables();
// True when `path` is a backup database that holds the logic tables; else false with the reason in *error.
bool IsLogicBackupDatabase(const QString& path, QString* error = nullptr);
// The contents of a logic backup; false when the file cannot be read as one.
bool ReadLogicBackupContents(const QString& path, TLogicBackupContents& contents, QString* error = nullptr);
// The day types a model offers: 12 on 1104, 40 on the others.
int LogicDayTypeCount(quint16 deviceType);

struct TLogicDayTypeRestoreJob {
    QString Path;
    quint8 SubNetID = 0;
    quint8 DeviceID = 0;
    quint16 DeviceType = 0;
    quint8 HolidayNo = 0;                 // the day type written, 1 to LogicDayTypeCount
    std::vector<quint16> LogicNumbers;    // the chosen logic numbers of the backup
    std::function<void(int)> Step;
};

enum class TLogicRestoreResult {
    Succeeded,
    NotALogicBackup,   // nothing sent
    Refused,           // the file failed its check (zanLogicRestoreChecks.h): nothing sent
    Failed             // a write failed; the device keeps what was sent before it
};

// Checks the whole backup first and sends nothing unless it passes. The reason for NotALogicBackup and Refused
// goes to *refusal, worded for the installer; for Failed, once frames went out, the step the failure stopped (or,
// past the day type's own writes, the requests of it the device refused or left unanswered), else nothing.
TLogicRestoreResult RunLogicDayTypeRestore(const TLogicDayTypeRestoreJob& job, QString* refusal = nullptr);
