#include "devices/logic/backup/zanLogicDayTypeRestore.h"

#include "backup/zanBackupDatabase.h"
#include "backup/zanBackupSnapshot.h"
#include "backup/zanDownloadRows.h"
#include "backup/zanRefusalText.h"
#include "backup/zanRestoreFailure.h"
#include "devices/logic/backup/zanLogicRestoreChecks.h"
#include "devices/logic/protocol/unitReadWriteFunOfLogic.h"
#include "devices/logic/protocol/zanLogicBlockRequests.h"
#include "devices/logic/protocol/zanLogicGroupRequests.h"
#include "devices/logic/protocol/zanLogicModels.h"
#include "devices/logic/protocol/zanLogicState.h"
#include "foundation/text/zanError.h"
#include "foundation/text/zanLanguage.h"

#include <QSqlDatabase>
#include <QSqlRecord>
#include <QUuid>
#include <QVariant>
#include <algorithm>
#include <exception>

namespace {

const QStringList LogicTables{
    QStringLiteral("LogicBackUpHolidayMain"), QStringLiteral("LogicMainHolidayWeek"),
    QStringLiteral("LogicNoMainTable"),       QStringLiteral("LogicNoChildTable"),
    QStringLiteral("LogicNoChildTable1104"),  QStringLiteral("LogicGroupInfo")};

constexpr std::size_t MaxRestoreLogicNumbers = 7;

// A connection of its own on the backup: the dialog and a test may hold another on the same file.
QString ConnectionName(const QString& path)
{
    return QStringLiteral("logic-backup:%1:%2").arg(path, QUuid::createUuid().toString(QUuid::Id128));
}

// The restore reads only what LogicRestoreRefusal checked, so every number fits the byte or word it goes into.
quint8 RestoredByte(const QSqlRecord& row, const char* column)
{
    return quint8(IntOf(row, column));
}

quint16 RestoredWord(const QSqlRecord& row, const char* column)
{
    return quint16(IntOf(row, column));
}

QString RestoredText(const QSqlRecord& row, const char* column)
{
    return row.value(QLatin1String(column)).toString();
}

// The restore's steps as its failure text names them.
QString DayTypeStep()
{
    return GetLanguageText("frmDataRestore", "06010");
}

QString LogicTablesStep()
{
    return GetLanguageText("frmDataRestore", "06011");
}

QString GroupsStep()
{
    return GetLanguageText("frmDataRestore", "06012");
}

// Everything the device is asked to change; keeps the logic window's block list and model as they were.
class TDayTypeRestore {
public:
    TDayTypeRestore(const TLogicDayTypeRestoreJob& job, QSqlDatabase db)
        : job_(job), db_(db), savedList_(CurPartIndexList), savedType_(CurLogicDeviceType)
    {
        CurLogicDeviceType = job.DeviceType;
    }
    ~TDayTypeRestore()
    {
        CurPartIndexList = savedList_;
        CurLogicDeviceType = savedType_;
    }

    bool DayType()
    {
        const std::vector<QSqlRecord> days =
            BackupRows(db_, QStringLiteral("select * from LogicBackUpHolidayMain order by ID limit 1"), {});
        if (days.empty())
            return false;
        const QSqlRecord& day = days.front();
        const TLogicHolidayDates dates{
            .Valid = RestoredByte(day, "Flag"),
            .StartYear = RestoredByte(day, "StarYear"), .StartMonth = RestoredByte(day, "StarMonth"),
            .StartDay = RestoredByte(day, "StarDay"), .StartHour = RestoredByte(day, "StarHour"),
            .StartMinute = RestoredByte(day, "StarMinute"),
            .EndYear = RestoredByte(day, "EndYear"), .EndMonth = RestoredByte(day, "EndMonth"),
            .EndDay = RestoredByte(day, "EndDay"), .EndHour = RestoredByte(day, "EndHour"),
            .EndMinute = RestoredByte(day, "EndMinute")};
        if (!ModifyLogicHolidayDate(job_.SubNetID, job_.DeviceID, job_.HolidayNo, dates)
            || !ModifyLogicHolidayRemark(job_.SubNetID, job_.DeviceID, job_.HolidayNo, RestoredText(day, "Remark")))
            return false;
        for (const QSqlRecord& week :
             BackupRows(db_, QStringLiteral("select * from LogicMainHolidayWeek order by ID"), {})) {
            const quint16 logicNo = RestoredWord(week, "LogicTableNo");
            if (logicNo == 0)
                continue;
            if (!ModifyLogicHolidayMode(job_.SubNetID, job_.DeviceID, job_.HolidayNo, RestoredByte(week, "Flag"),
                                        RestoredByte(week, "WeekNo"), logicNo)
                || !ModifyLogicNORemark(job_.SubNetID, job_.DeviceID, logicNo, RestoredText(week, "LogicRemark")))
                return false;
            Step(1);
        }
        return true;
    }

    bool LogicNumber(quint16 logicNo)
    {
        struct TBlockRow {
            quint8 BlockNo, Relation, OutputNo;
            quint16 X, Y, DelayTime;
            TLogicBlockGroups Groups;
        };
        // The rows were checked: as many blocks as the model holds, each numbered once.
        std::vector<TBlockRow> blocks;
        for (const QSqlRecord& row :
             BackupRows(db_,
                        QStringLiteral("select * from LogicNoMainTable where LogicNO=? and LogicTableSize>0 "
                                       "order by ID"),
                        {logicNo}))
            blocks.push_back({RestoredByte(row, "LogicTableNo"), RestoredByte(row, "Relation"),
                              RestoredByte(row, "OutputNo"), RestoredWord(row, "X"), RestoredWord(row, "Y"),
                              RestoredWord(row, "DelayTime"),
                              {.GroupLoopNumber = RestoredByte(row, "GroupLoopNumber"),
                               .GroupNowRunNumber = RestoredByte(row, "GroupNowRunNumber"),
                               .Group1 = RestoredWord(row, "Group1"),
                               .Group2 = RestoredWord(row, "Group2"),
                               .Group3 = RestoredWord(row, "Group3"),
                               .Group4 = RestoredWord(row, "Group4")}});
        // The models that list their blocks get the list of the backup, not the one of the logic window.
        CurPartIndexList.fill(0);
        CurPartIndexList[0] = quint8(blocks.size());
        for (std::size_t k = 0; k < blocks.size() && k + 1 < CurPartIndexList.size(); ++k)
            CurPartIndexList[k + 1] = blocks[k].BlockNo;
        if (!ModifyLogicTableSize(job_.SubNetID, job_.DeviceID, logicNo, quint8(blocks.size())))
            return false;
        for (const TBlockRow& b : blocks)
            if (!ModifyLogicTablePart(job_.SubNetID, job_.DeviceID, logicNo, b.BlockNo, b.Relation, b.OutputNo, b.X,
                                      b.Y, b.DelayTime, Inputs(logicNo, b.BlockNo), job_.DeviceType, b.Groups))
                return false;
        Step(1);
        return true;
    }

    bool Groups()
    {
        std::vector<quint16> groups;
        for (const QSqlRecord& row :
             BackupRows(db_, QStringLiteral("select GroupNo from LogicGroupInfo order by ID"), {})) {
            const quint16 group = RestoredWord(row, "GroupNo");
            if (group != 0 && std::find(groups.begin(), groups.end(), group) == groups.end())
                groups.push_back(group);
        }
        for (const quint16 group : groups) {
            for (const QSqlRecord& member :
                 BackupRows(db_, QStringLiteral("select * from LogicGroupInfo where GroupNo=? order by ID"), {group})) {
                // The member write sends minutes x 60 + seconds (two bytes as they are for kinds 12 and 16).
                const TTargetBytes target{.Kind = RestoredByte(member, "Kind"),
                                          .SubNetID = RestoredByte(member, "SubNetID"),
                                          .DeviceID = RestoredByte(member, "DeviceID"),
                                          .First = RestoredByte(member, "Para1"),
                                          .Second = RestoredByte(member, "Para2"),
                                          .Third = RestoredByte(member, "BuckUpMinute"),
                                          .Fourth = RestoredByte(member, "BuckUpSecond")};
                if (!ModifyLogicControlledMember(job_.SubNetID, job_.DeviceID, group, RestoredByte(member, "ObjectNo"),
                                                 target))
                    return false;
            }
            Step(1);
        }
        return true;
    }

private:
    void Step(int amount) const
    {
        if (job_.Step)
            job_.Step(amount);
    }

    // A block's inputs in PartNO order, as many bytes each as the model's block write carries.
    QByteArray Inputs(quint16 logicNo, quint8 blockNo) const
    {
        const int width = int(LogicBlockInputBytes(TLogicImageFor1102{}, job_.DeviceType).size() / 4);
        const bool wide = width == 8;
        static const char* const narrowColumns[] = {"InputType", "Para2", "Para3", "Para4", "Para5", "Para6"};
        static const char* const wideColumns[] = {"InputType", "Para2", "Para3", "Para4",
                                                  "Para5",     "Para6", "Para7", "bytActionTime"};
        const std::vector<QSqlRecord> rows =
            BackupRows(db_,
                       wide ? QStringLiteral("select * from LogicNoChildTable1104 where LogicNO=? and "
                                             "LogicMapIndex=? order by PartNO")
                            : QStringLiteral("select * from LogicNoChildTable where LogicNO=? and "
                                             "LogicMapIndex=? order by PartNO"),
                       {logicNo, blockNo});
        QByteArray inputs(width * 4, '\0');
        for (std::size_t part = 0; part < 4 && part < rows.size(); ++part)
            for (int b = 0; b < width; ++b)
                inputs[int(part) * width + b] =
                    char(RestoredByte(rows[part], wide ? wideColumns[b] : narrowColumns[b]));
        return inputs;
    }

    const TLogicDayTypeRestoreJob& job_;
    QSqlDatabase db_;
    TLogicPartIndexList savedList_;
    quint16 savedType_;
};

// Whether the restore's copy of a file is a sound backup database holding the logic tables; the reason in *error
// otherwise, naming the file as the installer chose it.
bool HoldsLogicBackup(const TBackupSnapshot& snapshot, QString* error)
{
    const QString& path = snapshot.Chosen();
    if (!snapshot.IsSound())
        return FailWithReason(error, snapshot.NotSoundReason());
    TBackupConnection backup(snapshot.Path(), ConnectionName(path), TBackupAccess::ReadOnly);
    if (!backup.Open(error))
        return false;
    if (!HoldsDeviceBackupTables(backup.Database()))
        return FailWithReason(error, QStringLiteral("%1 is not a device backup").arg(path));
    const QStringList tables = backup.Database().tables(QSql::Tables);
    for (const QString& table : LogicTables)
        if (!tables.contains(table, Qt::CaseInsensitive))
            return FailWithReason(error,
                                  QStringLiteral("%1 holds no logic backup: table %2 is missing").arg(path, table));
    return true;
}

} // namespace

const QStringList& LogicDayTypeBackupTables()
{
    return LogicTables;
}

bool IsLogicBackupDatabase(const QString& path, QString* error)
{
    const TBackupSnapshot snapshot(path);
    return HoldsLogicBackup(snapshot, error);
}

bool ReadLogicBackupContents(const QString& path, TLogicBackupContents& contents, QString* error)
{
    const TBackupSnapshot snapshot(path);
    if (!HoldsLogicBackup(snapshot, error))
        return false;
    TBackupConnection backup(snapshot.Path(), ConnectionName(path), TBackupAccess::ReadOnly);
    if (!backup.Open(error))
        return false;
    contents = {};
    try {
        const std::vector<QSqlRecord> days =
            BackupRows(backup.Database(),
                       QStringLiteral("select DayTpyeIndex from LogicBackUpHolidayMain order by ID limit 1"), {});
        if (!days.empty())
            contents.DayTypeIndex = IntOf(days.front(), "DayTpyeIndex");
        for (const QSqlRecord& row :
             BackupRows(backup.Database(), QStringLiteral("select LogicNO from LogicNoMainTable order by ID"), {})) {
            if (contents.LogicNumbers.size() == MaxRestoreLogicNumbers)
                break;
            const quint16 logicNo = RestoredWord(row, "LogicNO");
            if (std::find(contents.LogicNumbers.begin(), contents.LogicNumbers.end(), logicNo)
                == contents.LogicNumbers.end())
                contents.LogicNumbers.push_back(logicNo);
        }
    } catch (const std::exception& failure) {
        return FailWithReason(error, ExceptionMessage(failure));
    }
    return true;
}

int LogicDayTypeCount(quint16 deviceType)
{
    return deviceType == 1104 ? 12 : LogicHolidayModes;
}

TLogicRestoreResult RunLogicDayTypeRestore(const TLogicDayTypeRestoreJob& job, QString* refusal)
{
    const auto refuse = [refusal](const QString& why) {
        if (refusal)
            *refusal = why;
        return TLogicRestoreResult::Refused;
    };
    // The restore's own copy, checked whole: a backup cut short, with a damaged page or holding code of its own
    // begins as an SQLite file, and the refusal says what is wrong with it.
    const TBackupSnapshot snapshot(job.Path);
    if (!snapshot.Refusal().isEmpty())
        return refuse(snapshot.Refusal());
    if (QString notLogic; !HoldsLogicBackup(snapshot, &notLogic)) {
        if (refusal)
            *refusal = notLogic;
        return TLogicRestoreResult::NotALogicBackup;
    }
    if (job.HolidayNo < 1 || job.HolidayNo > LogicDayTypeCount(job.DeviceType))
        return TLogicRestoreResult::Failed;
    TBackupConnection backup(snapshot.Path(), ConnectionName(job.Path), TBackupAccess::ReadOnly);
    if (QString why; !backup.Open(&why))
        return refuse(UnreadableBackupText(why));
    // The whole file is checked before the first frame: a restore either starts with everything it will send or
    // sends nothing.
    if (const QString why = LogicRestoreRefusal(backup.Database(), job.DeviceType, job.LogicNumbers); !why.isEmpty())
        return refuse(why);
    // The report counts the frames sent and names the step a failure stopped, and the day type's requests the device
    // refused or left unanswered, which do not stop the logic numbers.
    TRestoreFailureReport report(job.SubNetID, job.DeviceID, DayTypeStep());
    const auto failed = [refusal](const QString& why) {
        if (refusal)
            *refusal = why;
        return TLogicRestoreResult::Failed;
    };
    bool dayTypeDone = false;
    bool logicDone = true;
    try {
        // The day type and the logic numbers are separate parts: a failure in the first still sends the second.
        TDayTypeRestore restore(job, backup.Database());
        {
            const TGoOnPastFailure goOn;
            dayTypeDone = restore.DayType();
        }
        report.EnterStep(LogicTablesStep());
        for (const quint16 logicNo : job.LogicNumbers)
            logicDone = logicDone && restore.LogicNumber(logicNo);
        if (logicDone) {
            report.EnterStep(GroupsStep());
            logicDone = restore.Groups();
        }
    } catch (const std::exception&) {
        // A read of the checked copy that failed all the same: what was sent stays sent.
        return failed(report.FailureText(false));
    }
    if (!logicDone)
        return failed(report.FailureText(false));
    if (!dayTypeDone)
        return failed(report.PassedOverText(true));
    return TLogicRestoreResult::Succeeded;
}
