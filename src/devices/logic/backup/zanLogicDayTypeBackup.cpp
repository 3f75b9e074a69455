/*
 * Copies one day type of a logic controller into a backup database: dates and week entries come
 * from the in-memory HolidayModes, while blocks and group members are read from the device.
 * RunLogicDayTypeBackup checks the job and hands BuildBackupDatabase a callback that fills the
 * tables in one transaction. Device reads leave their answers in shared state (the block count,
 * LogicImages, LogicGroupMembers), so rows are inserted before a later read can replace them.
 * Blocks come before groups, because the blocks name the groups to fetch. A failed read or insert
 * returns false up the chain and ends in a rollback.
 */
#include "devices/logic/backup/zanLogicDayTypeBackup.h"

#include "backup/zanBackupBuildingFile.h"
#include "backup/zanBackupDatabase.h"
#include "devices/logic/protocol/zanLogicBlockRequests.h"
#include "devices/logic/protocol/zanLogicGroupRequests.h"
#include "devices/logic/protocol/zanLogicModels.h"
#include "devices/logic/protocol/zanLogicRawReply.h"
#include "devices/logic/protocol/zanLogicState.h"
#include "devices/logic/protocol/zanLogicWorkData.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>

namespace {

// Limit on the group values gathered from the blocks; zeros and repeats count towards it, since
// they are removed only afterwards.
constexpr std::size_t MaxGroupValues = 500;

// A job may leave Step unset, and calling an empty std::function throws, hence the test.
void StepDayTypeProgress(const TLogicDayTypeBackupJob& job, int amount)
{
    if (job.Step)
        job.Step(amount);
}

// Values are bound by position, so their order and number must match the question marks in text.
bool Insert(QSqlDatabase db, const QString& text, const QVariantList& values)
{
    QSqlQuery query(db);
    if (!query.prepare(text))
        return false;
    for (const QVariant& value : values)
        query.addBindValue(value);
    return query.exec();
}

// Takes the day type from memory without a device read, so HolidayModes must already hold it. The
// index relies on RunLogicDayTypeBackup having limited HolidayNo to 1 to LogicHolidayModes.
bool InsertDayType(const TLogicDayTypeBackupJob& job, QSqlDatabase db)
{
    const THolidayModeFor1102& day = HolidayModes[job.HolidayNo];
    if (!Insert(db,
                QStringLiteral("insert into LogicBackUpHolidayMain (ID, DayTpyeIndex, Flag, StarYear, StarMonth, "
                               "StarDay, StarHour, StarMinute, EndYear, EndMonth, EndDay, EndHour, EndMinute, Remark) "
                               "values (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {job.HolidayNo, day.Flag, day.StarYear, day.StarMonth, day.StarDay, day.StarHour, day.StarMinute,
                 day.EndYear, day.EndMonth, day.EndDay, day.EndHour, day.EndMinute, day.Remark}))
        return false;
    StepDayTypeProgress(job, 1);
    // Weekdays without a logic number are stored as well; the restore skips rows whose
    // LogicTableNo is 0. ID counts from 1 while WeekNo keeps the zero-based index, so the first
    // row has ID 1 and WeekNo 0.
    for (int w = 0; w < LogicWeekdays; ++w) {
        const TarayWeekTypeFor1102& week = day.Weeks[std::size_t(w)];
        if (!Insert(db,
                    QStringLiteral("insert into LogicMainHolidayWeek (ID, HolidayNo, WeekNo, Flag, LogicTableNo, "
                                   "LogicRemark) values (?, ?, ?, ?, ?, ?)"),
                    {w + 1, job.HolidayNo, w, week.Flag, week.LogicTableNo, week.LogicRemark}))
            return false;
        StepDayTypeProgress(job, 1);
    }
    return true;
}

bool InsertInputs(const TLogicDayTypeBackupJob& job, QSqlDatabase db, quint16 logicNo, quint8 blockNo,
                  const TLogicImageFor1102& block)
{
    // The inputs as the block write sends them, so a restore sends back exactly what was read (on the models of
    // six bytes per input the action time is the sixth).
    const QByteArray inputs = LogicBlockInputBytes(block, job.DeviceType);
    // The bytes cover four inputs: 32 bytes give a width of 8 and the 1104 table, 24 give 6 and
    // the narrow one. The restore derives its width the same way, so this rule and its counterpart
    // there must change together.
    const int width = int(inputs.size() / 4);
    const bool wide = width == 8;
    const QString text = wide ? QStringLiteral("insert into LogicNoChildTable1104 (LogicNO, LogicMapIndex, PartNO, "
                                               "InputType, Para2, Para3, Para4, Para5, Para6, Para7, bytActionTime) "
                                               "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                              : QStringLiteral("insert into LogicNoChildTable (LogicNO, LogicMapIndex, PartNO, "
                                               "InputType, Para2, Para3, Para4, Para5, Para6) "
                                               "values (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (int part = 0; part < 4; ++part) {
        // Three key values come first, then the input's own bytes: 3 + 8 fill the eleven marks of
        // the wide statement, 3 + 6 the nine of the narrow one. At width 6, part 2 starts at byte
        // 12.
        QVariantList values{logicNo, blockNo, part};
        for (int b = 0; b < width; ++b)
            values << quint8(inputs[part * width + b]);
        if (!Insert(db, text, values))
            return false;
        StepDayTypeProgress(job, 1);
    }
    return true;
}

bool BackUpLogicNumber(const TLogicDayTypeBackupJob& job, QSqlDatabase db, quint16 logicNo,
                       std::vector<quint16>& groups)
{
    if (!zanReadLogicTableTotalSize(job.SubNetID, job.DeviceID, logicNo))
        return false;
    // Uses the count left by the size read just above, so no other size read may come between.
    const std::vector<quint8> blocks = LogicBlocksOfLastSize(job.DeviceType);
    // A logic number without blocks still gets a row, with size 0. The restore loads only rows
    // with a size above 0, so it finds no blocks and writes a block count of zero.
    if (blocks.empty())
        return Insert(db, QStringLiteral("insert into LogicNoMainTable (LogicNO, LogicTableSize) values (?, 0)"),
                      {logicNo});
    for (const quint8 blockNo : blocks) {
        if (!zanReadLogicTablePart(job.SubNetID, job.DeviceID, logicNo, blockNo, 1))
            return false;
        // Refers to the shared image, not a copy: the row, the groups and the inputs are all taken
        // from it before the next block is read.
        const TLogicImageFor1102& block = LogicImages[blockNo];
        if (!Insert(db,
                    QStringLiteral("insert into LogicNoMainTable (LogicNO, LogicTableNo, Relation, OutputNo, X, Y, "
                                   "DelayTime, Group1, Group2, Group3, Group4, GroupLoopNumber, GroupNowRunNumber, "
                                   "LogicTableSize) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    {logicNo, blockNo, block.Relation, block.OutputNo, block.X, block.Y, block.DelayTime, block.Group1,
                     block.Group2, block.Group3, block.Group4, block.GroupLoopNumber, block.GroupNowRunNumber,
                     int(blocks.size())}))
            return false;
        for (const quint16 group : {block.Group1, block.Group2, block.Group3, block.Group4})
            if (groups.size() < MaxGroupValues)
                groups.push_back(group);
        if (!InsertInputs(job, db, logicNo, blockNo, block))
            return false;
    }
    return true;
}

// Stores every slot of the group, whatever it holds, since no slot is tested for being empty.
// Progress moves once per group, after its last member.
bool BackUpGroup(const TLogicDayTypeBackupJob& job, QSqlDatabase db, quint16 groupNo)
{
    for (quint8 memberNo = 1; memberNo <= LogicGroupMemberSlots; ++memberNo) {
        // Raw: the member as the device keeps it, not the editor's view of it.
        if (!zanReadLogicControlledGroupMember(job.SubNetID, job.DeviceID, groupNo, memberNo, 1))
            return false;
        const TLogicGroupMember& m = LogicGroupMembers[memberNo];
        const TMemberTimeColumns time = MemberTimeColumns(m.Kind, m.ObjMinute, m.ObjSecond);
        if (!Insert(db,
                    QStringLiteral("insert into LogicGroupInfo (GroupNo, ObjectNo, Kind, SubNetID, DeviceID, Para1, "
                                   "Para2, BuckUpMinute, BuckUpSecond) values (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    {groupNo, memberNo, m.Kind, m.SubNetID, m.DeviceID, m.Para1, m.Para2, time.Minute, time.Second}))
            return false;
    }
    StepDayTypeProgress(job, 1);
    return true;
}

// A group driven by several blocks is read and stored once, because the list is made distinct
// after the last logic number. Each logic number reports 5 progress steps on top of the 4 that
// every block reports for its inputs.
bool FillBackup(const TLogicDayTypeBackupJob& job, QSqlDatabase db)
{
    if (!InsertDayType(job, db))
        return false;
    std::vector<quint16> groups;
    for (const quint16 logicNo : job.LogicNumbers) {
        if (!BackUpLogicNumber(job, db, logicNo, groups))
            return false;
        StepDayTypeProgress(job, 5);
    }
    for (const quint16 group : DistinctGroups(groups))
        if (!BackUpGroup(job, db, group))
            return false;
    return true;
}

} // namespace

// Weekdays sharing a logic number yield it once. A day type with none yields an empty list, and
// RunLogicDayTypeBackup turns down a job without logic numbers.
std::vector<quint16> LogicNumbersOfDayType(const THolidayModeFor1102& dayType)
{
    std::vector<quint16> numbers;
    for (const TarayWeekTypeFor1102& week : dayType.Weeks)
        numbers.push_back(quint16(week.LogicTableNo));
    return DistinctGroups(numbers);
}

std::vector<quint16> DistinctGroups(std::vector<quint16> values)
{
    // Sorting has to precede unique, which drops only adjacent equals: 5, 0, 3, 5 becomes 5, 3, 5,
    // then 3, 5, 5 and finally 3, 5.
    std::erase(values, quint16(0));
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}

QString LogicBackupFileName(const QString& chosen)
{
    // "plan" becomes "plan.db", while "plan.DB" stays as it is because case is ignored.
    return chosen.endsWith(QStringLiteral(".db"), Qt::CaseInsensitive) ? chosen : chosen + QStringLiteral(".db");
}

std::vector<quint8> LogicBlocksOfLastSize(quint16 deviceType)
{
    const TLogicModel* model = FindLogicModel(deviceType);
    std::vector<quint8> blocks;
    // The count belongs to whichever logic number had its size read last, which is why none is
    // passed in. A device type without a known model is numbered 1 to the count.
    for (int k = 1; k <= LogicBlockCountOf(); ++k)
        blocks.push_back(model && model->ListsBlocksInPartList ? LogicListedBlock(k) : quint8(k));
    return blocks;
}

TMemberTimeColumns MemberTimeColumns(quint8 kind, quint8 highByte, quint8 lowByte)
{
    if (LogicMemberHasTwoTimeBytes(kind))
        return {highByte, lowByte};
    // The two bytes form one number of seconds, high byte first: 1 and 44 give 300, stored as 5
    // minutes 0 seconds. The largest, 65535, gives 1092 minutes 15 seconds.
    const int seconds = highByte * 256 + lowByte;
    return {seconds / 60, seconds % 60};
}

bool RunLogicDayTypeBackup(const TLogicDayTypeBackupJob& job, QString* why)
{
    // Turned down before any device read or file work, with *why left untouched.
    if (job.HolidayNo < 1 || job.HolidayNo > LogicHolidayModes || job.LogicNumbers.empty())
        return false;
    // However the reads end, no later read of the logic window finds its replies taken raw.
    const TLogicRawReplyScope notRaw(0);
    return BuildBackupDatabase(
        job.Path,
        [&job, why](QSqlDatabase db) {
            if (!db.transaction())
                return false;
            if (FillBackup(job, db))
                return CommitBackup(db, job.Path, why);
            // Drops the rows inserted so far. A failed read or insert sets no text in why here.
            db.rollback();
            return false;
        },
        why);
}
