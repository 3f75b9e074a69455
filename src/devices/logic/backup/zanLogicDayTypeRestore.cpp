#include "devices/logic/backup/zanLogicDayTypeRestore.h"

#include "backup/zanBackupDatabase.h"
#include "devices/logic/protocol/unitReadWriteFunOfLogic.h"
#include "devices/logic/protocol/zanLogicBlockRequests.h"
#include "devices/logic/protocol/zanLogicGroupRequests.h"
#include "devices/logic/protocol/zanLogicModels.h"
#include "devices/logic/protocol/zanLogicState.h"
#include "foundation/zanError.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>
#include <QVariant>
#include <algorithm>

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

QSqlQuery Select(QSqlDatabase db, const QString& text, const QVariantList& values = {})
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (query.prepare(text)) {
        for (const QVariant& value : values)
            query.addBindValue(value);
        query.exec();
    }
    return query;
}

quint8 Byte(const QSqlQuery& row, const char* column)
{
    return quint8(row.value(QLatin1String(column)).toUInt());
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
        QSqlQuery day = Select(db_, QStringLiteral("select * from LogicBackUpHolidayMain order by ID limit 1"));
        if (!day.next())
            return false;
        const TLogicHolidayDates dates{
            .Valid = Byte(day, "Flag"),
            .StartYear = Byte(day, "StarYear"), .StartMonth = Byte(day, "StarMonth"), .StartDay = Byte(day, "StarDay"),
            .StartHour = Byte(day, "StarHour"), .StartMinute = Byte(day, "StarMinute"),
            .EndYear = Byte(day, "EndYear"), .EndMonth = Byte(day, "EndMonth"), .EndDay = Byte(day, "EndDay"),
            .EndHour = Byte(day, "EndHour"), .EndMinute = Byte(day, "EndMinute")};
        if (!ModifyLogicHolidayDate(job_.SubNetID, job_.DeviceID, job_.HolidayNo, dates)
            || !ModifyLogicHolidayRemark(job_.SubNetID, job_.DeviceID, job_.HolidayNo,
                                         day.value(QStringLiteral("Remark")).toString()))
            return false;
        QSqlQuery weeks = Select(db_, QStringLiteral("select * from LogicMainHolidayWeek order by ID"));
        while (weeks.next()) {
            const quint16 logicNo = quint16(weeks.value(QStringLiteral("LogicTableNo")).toUInt());
            if (logicNo == 0)
                continue;
            if (!ModifyLogicHolidayMode(job_.SubNetID, job_.DeviceID, job_.HolidayNo, Byte(weeks, "Flag"),
                                        Byte(weeks, "WeekNo"), logicNo)
                || !ModifyLogicNORemark(job_.SubNetID, job_.DeviceID, logicNo,
                                        weeks.value(QStringLiteral("LogicRemark")).toString()))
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
        std::vector<TBlockRow> blocks;
        QSqlQuery rows = Select(db_,
                                QStringLiteral("select * from LogicNoMainTable where LogicNO=? and LogicTableSize>0 "
                                               "order by ID"),
                                {logicNo});
        while (rows.next() && blocks.size() < std::size_t(LogicPartListSize - 1))
            blocks.push_back({Byte(rows, "LogicTableNo"), Byte(rows, "Relation"), Byte(rows, "OutputNo"),
                              quint16(rows.value(QStringLiteral("X")).toUInt()),
                              quint16(rows.value(QStringLiteral("Y")).toUInt()),
                              quint16(rows.value(QStringLiteral("DelayTime")).toUInt()),
                              {.GroupLoopNumber = Byte(rows, "GroupLoopNumber"),
                               .GroupNowRunNumber = Byte(rows, "GroupNowRunNumber"),
                               .Group1 = quint16(rows.value(QStringLiteral("Group1")).toUInt()),
                               .Group2 = quint16(rows.value(QStringLiteral("Group2")).toUInt()),
                               .Group3 = quint16(rows.value(QStringLiteral("Group3")).toUInt()),
                               .Group4 = quint16(rows.value(QStringLiteral("Group4")).toUInt())}});
        // The models that list their blocks get the list of the backup, not the one of the logic window.
        CurPartIndexList.fill(0);
        CurPartIndexList[0] = quint8(blocks.size());
        for (std::size_t k = 0; k < blocks.size(); ++k)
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
        QSqlQuery numbers = Select(db_, QStringLiteral("select GroupNo from LogicGroupInfo order by ID"));
        while (numbers.next()) {
            const quint16 group = quint16(numbers.value(0).toUInt());
            if (group != 0 && std::find(groups.begin(), groups.end(), group) == groups.end())
                groups.push_back(group);
        }
        for (const quint16 group : groups) {
            QSqlQuery members =
                Select(db_, QStringLiteral("select * from LogicGroupInfo where GroupNo=? order by ID"), {group});
            while (members.next()) {
                // The member write sends minutes x 60 + seconds (two bytes as they are for kinds 12 and 16).
                const TTargetBytes target{.Kind = Byte(members, "Kind"),
                                          .SubNetID = Byte(members, "SubNetID"),
                                          .DeviceID = Byte(members, "DeviceID"),
                                          .First = Byte(members, "Para1"),
                                          .Second = Byte(members, "Para2"),
                                          .Third = quint8(std::min(members.value(QStringLiteral("BuckUpMinute")).toUInt(), 255u)),
                                          .Fourth = Byte(members, "BuckUpSecond")};
                if (!ModifyLogicControlledMember(job_.SubNetID, job_.DeviceID, group, Byte(members, "ObjectNo"),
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
        QSqlQuery rows = Select(db_,
                                wide ? QStringLiteral("select * from LogicNoChildTable1104 where LogicNO=? and "
                                                      "LogicMapIndex=? order by PartNO")
                                     : QStringLiteral("select * from LogicNoChildTable where LogicNO=? and "
                                                      "LogicMapIndex=? order by PartNO"),
                                {logicNo, blockNo});
        QByteArray inputs(width * 4, '\0');
        for (int part = 0; part < 4 && rows.next(); ++part)
            for (int b = 0; b < width; ++b)
                inputs[part * width + b] = char(Byte(rows, wide ? wideColumns[b] : narrowColumns[b]));
        return inputs;
    }

    const TLogicDayTypeRestoreJob& job_;
    QSqlDatabase db_;
    TLogicPartIndexList savedList_;
    quint16 savedType_;
};

} // namespace

const QStringList& LogicDayTypeBackupTables()
{
    return LogicTables;
}

bool IsLogicBackupDatabase(const QString& path, QString* error)
{
    if (!IsDeviceBackupDatabase(path, error))
        return false;
    TBackupConnection backup(path, ConnectionName(path));
    if (!backup.Open(error))
        return false;
    const QStringList tables = backup.Database().tables(QSql::Tables);
    for (const QString& table : LogicDayTypeBackupTables())
        if (!tables.contains(table, Qt::CaseInsensitive))
            return FailWithReason(error, QStringLiteral("%1 holds no logic backup").arg(path));
    return true;
}

bool ReadLogicBackupContents(const QString& path, TLogicBackupContents& contents, QString* error)
{
    if (!IsLogicBackupDatabase(path, error))
        return false;
    TBackupConnection backup(path, ConnectionName(path));
    if (!backup.Open(error))
        return false;
    contents = {};
    {
        QSqlQuery day = Select(backup.Database(),
                               QStringLiteral("select DayTpyeIndex from LogicBackUpHolidayMain order by ID limit 1"));
        if (day.next())
            contents.DayTypeIndex = day.value(0).toInt();
        QSqlQuery numbers = Select(backup.Database(), QStringLiteral("select LogicNO from LogicNoMainTable order by ID"));
        while (numbers.next() && contents.LogicNumbers.size() < MaxRestoreLogicNumbers) {
            const quint16 logicNo = quint16(numbers.value(0).toUInt());
            if (std::find(contents.LogicNumbers.begin(), contents.LogicNumbers.end(), logicNo)
                == contents.LogicNumbers.end())
                contents.LogicNumbers.push_back(logicNo);
        }
    }
    return true;
}

int LogicDayTypeCount(quint16 deviceType)
{
    return deviceType == 1104 ? 12 : LogicHolidayModes;
}

TLogicRestoreResult RunLogicDayTypeRestore(const TLogicDayTypeRestoreJob& job)
{
    if (!IsLogicBackupDatabase(job.Path))
        return TLogicRestoreResult::NotALogicBackup;
    if (job.HolidayNo < 1 || job.HolidayNo > LogicDayTypeCount(job.DeviceType))
        return TLogicRestoreResult::Failed;
    TBackupConnection backup(job.Path, ConnectionName(job.Path));
    if (!backup.Open())
        return TLogicRestoreResult::Failed;
    bool dayTypeDone = false;
    bool logicDone = true;
    {
        // The day type and the logic numbers are separate parts: a failure in the first still sends the second.
        TDayTypeRestore restore(job, backup.Database());
        dayTypeDone = restore.DayType();
        for (const quint16 logicNo : job.LogicNumbers)
            logicDone = logicDone && restore.LogicNumber(logicNo);
        logicDone = logicDone && restore.Groups();
    }
    return dayTypeDone && logicDone ? TLogicRestoreResult::Succeeded : TLogicRestoreResult::Failed;
}
