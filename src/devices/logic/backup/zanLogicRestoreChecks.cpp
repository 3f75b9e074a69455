#include "devices/logic/backup/zanLogicRestoreChecks.h"

#include "backup/zanDownload.h"
#include "backup/zanDownloadRows.h"
#include "devices/logic/protocol/zanLogicBlockCodec.h"
#include "devices/logic/protocol/zanLogicModels.h"
#include "devices/logic/protocol/zanLogicRecords.h"
#include "foundation/text/zanLanguage.h"

#include <QSqlDatabase>
#include <QStringList>
#include <algorithm>

namespace {

// The table the model's block inputs are read from, and their columns after PartNO.
struct TLogicInputTable {
    const char* Table;
    std::vector<const char*> Columns;
};

TLogicInputTable LogicInputTableOf(const TLogicModel& model)
{
    if (model.InputBytes == 8)
        return {"LogicNoChildTable1104", {"InputType", "Para2", "Para3", "Para4", "Para5", "Para6", "Para7",
                                          "bytActionTime"}};
    return {"LogicNoChildTable", {"InputType", "Para2", "Para3", "Para4", "Para5", "Para6"}};
}

// The places the controller has: a weekday, a logic number's block (the short row of a logic number without
// blocks has none), a block's input and a group's member.
std::vector<TBackupRowPlaces> LogicRowPlaces(const TLogicModel& model, const char* inputTable)
{
    const TBackupColumnRange logicNo = BackupPlaces("LogicNO", 1, model.HighestLogicNo);
    TBackupColumnRange block = BackupPlaces("LogicTableNo", 1, model.MaxBlocks);
    block.Null = TBackupNull::Allowed;
    return {{"LogicMainHolidayWeek", {"WeekNo"}, {BackupPlaces("WeekNo", 0, LogicWeekdays - 1)}},
            {"LogicNoMainTable", {"LogicNO", "LogicTableNo"}, {logicNo, block}},
            {inputTable,
             {"LogicNO", "LogicMapIndex", "PartNO"},
             {logicNo, BackupPlaces("LogicMapIndex", 1, model.MaxBlocks),
              BackupPlaces("PartNO", 0, LogicBlockInputs - 1)}},
            {"LogicGroupInfo",
             {"GroupNo", "ObjectNo"},
             {BackupPlaces("GroupNo", 1, model.MaxGroupNo), BackupPlaces("ObjectNo", 1, LogicGroupMemberSlots)}}};
}

// The rows of a block link that name a block: where the input is of the link kind, and the value no mark of none.
QString LinkRows(const TLogicBlockField& field)
{
    QStringList marks;
    for (const int mark : field.NoBlock)
        if (mark >= 0)
            marks << QString::number(mark);
    QString rows = QStringLiteral("%1 not in (%2)").arg(QLatin1String(field.Name), marks.join(QLatin1Char(',')));
    if (field.KindOffset >= 0)
        rows = QStringLiteral("InputType=%1 and ").arg(field.Kind) + rows;
    return rows;
}

// The ranges the controller keeps: a block's values by the one block rule (LogicBlockHeldFields), which holds
// the INI restore's blocks too; the last byte of an input is its action time.
TRestoreChecks LogicRestoreRanges(const TLogicModel& model)
{
    constexpr TBackupNull blockOnly = TBackupNull::Allowed;
    // A logic number without blocks has one short row: its block columns are checked on block rows only
    // (BlockRowLacksValue).
    TBackupTableRanges blocks{"LogicNoMainTable",
                              {{"OutputNo", 0, BackupByteMax, blockOnly}, {"X", 0, BackupWordMax, blockOnly},
                               {"Y", 0, BackupWordMax, blockOnly}, {"DelayTime", 0, BackupWordMax, blockOnly},
                               {"LogicTableSize", 0, double(model.MaxBlocks)}},
                              {"LogicNO", "LogicTableNo"}};
    double actionTime = BackupByteMax;
    std::vector<TBackupColumnRange> inputLinks;
    for (const TLogicBlockField& field : LogicBlockHeldFields(model)) {
        const bool link = field.NoBlock.front() >= 0;
        const QString rows = link ? LinkRows(field) : QString();
        if (field.Input == 0)
            blocks.Ranges.push_back({field.Name, field.First, double(field.Last), blockOnly, rows});
        else if (link && field.Input == 1)   // the same rule for each input's row
            inputLinks.push_back({field.Name, field.First, double(field.Last), TBackupNull::Refused, rows});
        else if (!link)
            actionTime = field.Last;
    }
    TRestoreChecks checks;
    checks.Ranges = {
        {"LogicBackUpHolidayMain",
         {{"Flag", 0, 1}, {"StarYear", 0, BackupByteMax}, {"StarMonth", 0, 12}, {"StarDay", 0, 31},
          {"StarHour", 0, 23}, {"StarMinute", 0, 59}, {"EndYear", 0, BackupByteMax}, {"EndMonth", 0, 12},
          {"EndDay", 0, 31}, {"EndHour", 0, 23}, {"EndMinute", 0, 59}, BackupTextColumn("Remark")},
         {"DayTpyeIndex"}},
        {"LogicMainHolidayWeek",
         {{"Flag", 0, 1}, {"LogicTableNo", 0, double(model.HighestLogicNo)}, BackupTextColumn("LogicRemark")},
         {"WeekNo"}},
        blocks,
        {"LogicGroupInfo",
         {{"Kind", 0, BackupByteMax},
          {"SubNetID", 0, BackupByteMax}, {"DeviceID", 0, BackupByteMax}, {"Para1", 0, BackupByteMax},
          {"Para2", 0, BackupByteMax}, {"BuckUpMinute", 0, BackupByteMax}, {"BuckUpSecond", 0, BackupByteMax}},
         {"GroupNo", "ObjectNo"}}};
    const TLogicInputTable inputs = LogicInputTableOf(model);
    TBackupTableRanges inputRanges{inputs.Table, {}, {"LogicNO", "LogicMapIndex", "PartNO"}};
    for (const char* column : inputs.Columns)
        inputRanges.Ranges.push_back({column, 0, column == inputs.Columns.back() ? actionTime : double(BackupByteMax)});
    inputRanges.Ranges.insert(inputRanges.Ranges.end(), inputLinks.begin(), inputLinks.end());
    checks.Ranges.push_back(inputRanges);
    checks.Places = LogicRowPlaces(model, inputs.Table);
    return checks;
}

QString LacksRow(const QString& table, const QString& row)
{
    return GetLanguageText(QStringLiteral("frmBackData"), QStringLiteral("00033"))
        .replace(QLatin1Char('%'), table)
        .replace(QLatin1Char('&'), row);
}

QString RowsDisagree(const QString& table, const QString& rows)
{
    return GetLanguageText(QStringLiteral("frmBackData"), QStringLiteral("00034"))
        .replace(QLatin1Char('%'), table)
        .replace(QLatin1Char('&'), rows);
}

std::vector<int> CheckedNumbers(QSqlDatabase backup, const QString& sql, const QVariantList& values)
{
    std::vector<int> numbers;
    for (const QSqlRecord& row : BackupRows(backup, sql, values))
        numbers.push_back(IntOf(row, "N"));
    return numbers;
}

// The day type's row and exactly one row for each weekday.
QString DayTypeRowsRefusal(QSqlDatabase backup)
{
    if (CheckedNumbers(backup, QStringLiteral("select count(*) as N from LogicBackUpHolidayMain"), {}).front() == 0)
        return LacksRow(QStringLiteral("LogicBackUpHolidayMain"), QStringLiteral("ID=1"));
    const std::vector<int> weekdays = CheckedNumbers(
        backup, QStringLiteral("select WeekNo as N from LogicMainHolidayWeek where WeekNo is not null"), {});
    for (int w = 0; w < LogicWeekdays; ++w) {
        const auto count = std::count(weekdays.begin(), weekdays.end(), w);
        const QString row = QStringLiteral("WeekNo=%1").arg(w);
        if (count == 0)
            return LacksRow(QStringLiteral("LogicMainHolidayWeek"), row);
        if (count > 1)
            return RowsDisagree(QStringLiteral("LogicMainHolidayWeek"), row);
    }
    return {};
}

// Each block's four inputs, PartNO 0 to 3 once each.
QString InputRowsRefusal(QSqlDatabase backup, const TLogicModel& model, quint16 logicNo, int blockNo)
{
    const QString table = QString::fromLatin1(LogicInputTableOf(model).Table);
    const std::vector<int> parts =
        CheckedNumbers(backup,
                QStringLiteral("select PartNO as N from %1 where LogicNO=? and LogicMapIndex=? order by PartNO")
                    .arg(table),
                {logicNo, blockNo});
    const QString rows = QStringLiteral("LogicNO=%1, LogicMapIndex=%2").arg(logicNo).arg(blockNo);
    for (int part = 0; part < LogicBlockInputs; ++part)
        if (std::find(parts.begin(), parts.end(), part) == parts.end())
            return LacksRow(table, rows + QStringLiteral(", PartNO=%1").arg(part));
    if (parts.size() != std::size_t(LogicBlockInputs))
        return RowsDisagree(table, rows);
    return {};
}

// A value in every block column of the logic number's block rows: the restore sends each of them.
QString BlockRowLacksValue(QSqlDatabase backup, quint16 logicNo)
{
    for (const char* column : {"LogicTableNo", "Relation", "OutputNo", "X", "Y", "DelayTime", "Group1", "Group2",
                               "Group3", "Group4", "GroupLoopNumber", "GroupNowRunNumber"}) {
        const auto rows = BackupRows(backup,
                                     QStringLiteral("select LogicTableNo from LogicNoMainTable where LogicNO=? and "
                                                    "LogicTableSize>0 and %1 is null order by ID limit 1")
                                         .arg(QLatin1String(column)),
                                     {logicNo});
        if (!rows.empty())
            return BackupLacksValue(QStringLiteral("LogicNoMainTable"), QLatin1String(column),
                                    QStringLiteral("LogicNO=%1, LogicTableNo=%2")
                                        .arg(logicNo)
                                        .arg(rows.front().value(0).toString()));
    }
    return {};
}

// A logic number's row (its short row when it has no blocks), its blocks numbered once each and as many as each
// block row says, on the models that number blocks from 1 the numbers 1 to the count, each with a value in every
// block column, then their inputs.
QString LogicNumberRowsRefusal(QSqlDatabase backup, const TLogicModel& model, quint16 logicNo)
{
    const QString table = QStringLiteral("LogicNoMainTable");
    const std::vector<QSqlRecord> rows =
        BackupRows(backup, QStringLiteral("select LogicTableNo, LogicTableSize from LogicNoMainTable where LogicNO=? "
                                          "order by ID"),
                   {logicNo});
    const QString logic = QStringLiteral("LogicNO=%1").arg(logicNo);
    if (rows.empty())
        return LacksRow(table, logic);
    std::vector<int> blocks;
    for (const QSqlRecord& row : rows)
        if (IntOf(row, "LogicTableSize") > 0)
            blocks.push_back(IntOf(row, "LogicTableNo"));
    for (const QSqlRecord& row : rows)
        if (const int size = IntOf(row, "LogicTableSize"); size > 0 && size != int(blocks.size()))
            return RowsDisagree(table, logic + QStringLiteral(", LogicTableSize=%1").arg(size));
    for (const int blockNo : blocks) {
        const bool numbered = blockNo >= 1 && (model.ListsBlocksInPartList || blockNo <= int(blocks.size()));
        if (!numbered || std::count(blocks.begin(), blocks.end(), blockNo) > 1)
            return RowsDisagree(table, logic + QStringLiteral(", LogicTableNo=%1").arg(blockNo));
    }
    if (QString refusal = BlockRowLacksValue(backup, logicNo); !refusal.isEmpty())
        return refusal;
    for (const int blockNo : blocks)
        if (QString refusal = InputRowsRefusal(backup, model, logicNo, blockNo); !refusal.isEmpty())
            return refusal;
    return {};
}

} // namespace

TRestoreChecks LogicDayTypeRestoreChecks(quint16 deviceType)
{
    return LogicRestoreRanges(LogicModelOfReply(deviceType));
}

QString LogicRestoreRefusal(QSqlDatabase backup, quint16 deviceType, const std::vector<quint16>& logicNumbers)
{
    if (QString damage = BackupFileDamage(backup); !damage.isEmpty())
        return damage;
    const TLogicModel& model = LogicModelOfReply(deviceType);
    TRestoreChecks checks = LogicDayTypeRestoreChecks(deviceType);
    checks.OwnRefusal = [&model, &logicNumbers](QSqlDatabase db, const QString&, quint16) {
        if (QString refusal = DayTypeRowsRefusal(db); !refusal.isEmpty())
            return refusal;
        for (const quint16 logicNo : logicNumbers)
            if (QString refusal = LogicNumberRowsRefusal(db, model, logicNo); !refusal.isEmpty())
                return refusal;
        return QString();
    };
    return WholeBackupRefusal(backup, checks, deviceType);
}
