/*
 * Counts, adds, changes and deletes the timer's rows through static methods that keep no state
 * between calls. The additions of modes, points, groups and members first compare a fresh count
 * with the limit, then go through InsertNumberedRows, which numbers the rows inside a transaction.
 * Saves check their values before the update, and deletions of several rows stop at the first
 * statement that fails. Failure comes back as false or as an empty optional.
 */
#include "touchscreen/timer/zanTimerStore.h"

#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/text/zanMessage.h"
#include "touchscreen/design/zanDesignerRows.h"

namespace {

// A limit's text followed by the limit.
void ShowTimerLimit(const QString& text, int limit)
{
    ShowMessageBox(text + ' ' + QString::number(limit));
}

// The rows `existing` leaves room for under `limit`; nothing, after the limit's message, when it leaves none.
std::optional<int> TimerRoomLeft(std::optional<qint64> existing, int limit)
{
    // An empty count means that the read failed, which is not a full table, so no limit message is
    // shown here.
    if (!existing)
        return std::nullopt;
    // With a limit of 100, 97 rows leave room for 3 and 100 rows leave none. A table already above
    // its limit is refused as well, so the room returned is at least 1.
    if (*existing >= limit) {
        ShowTimerLimit(GetLanguageText("TouchScreen", "00001"), limit);
        return std::nullopt;
    }
    return int(limit - *existing);
}

// True when `count` more rows fit beside `existing` under `limit`; else the limit's or the range's message.
bool FitsTimerLimit(std::optional<qint64> existing, int limit, int count)
{
    const std::optional<int> room = TimerRoomLeft(existing, limit);
    // The room is read only after the test that there is one. With 97 rows under a limit of 100
    // the count is checked against the range 1 to 3.
    return room && IsNumericOrNA(QString::number(count), true, 1, *room, true);
}

// Keeps points and members from being added to a mode or group that has no row. A failed count is
// treated like a missing row and gets the same message.
bool TimerRowExists(const QString& table, const QString& column, int number)
{
    // A column name cannot be bound as a parameter, so it goes into the text and has to be a fixed
    // name from this code; the number is bound.
    const std::optional<qint64> rows = CountDesignerRows(table, QStringLiteral(" where %1=?").arg(column), {number});
    if (rows && *rows > 0)
        return true;
    ShowMessageBox(GetLanguageText("TouchScreenModel", "00005"));
    return false;
}

// Inserts `count` rows numbered on from the largest `column` among the rows the owner condition picks; the
// insert binds the new number first and then the owner values.
bool InsertNumberedRows(const QString& table, const QString& column, const QString& where, const TSqlParams& owner,
                        const QString& insert, int count)
{
    return RunInTransaction([&] {
        // The next number is read in the same transaction as the inserts that use it. If the
        // largest number is 7 and three rows are asked for, they get 8, 9 and 10.
        const std::optional<qint64> first = NextDesignerNumber(table, column, where, owner);
        if (!first)
            return false;
        // The values are joined by position: point 8 of mode 4 binds 8 and then 4, so an insert
        // must name its own number column before the owner column.
        for (int i = 0; i < count; ++i)
            if (!ExecSQL(insert, TSqlParams{*first + i} + owner))
                return false;
        return true;
    });
}

// The text is checked as typed; the save methods strip quote characters only afterwards, so the
// check still sees them.
bool IsTimerRemarkUsable(const QString& remark)
{
    return zanIsValidString(remark, TTimerStore::MaxRemarkBytes, true, LanguageType);
}

bool InRange(int value, int minimum, int maximum)
{
    return value >= minimum && value <= maximum;
}

// Runs the statements in order in one transaction, each with the one bound number.
bool DeleteInOrder(std::initializer_list<const char*> statements, int number)
{
    // Each statement needs exactly one placeholder, as the same number is bound to every one of
    // them. The first failure ends the run with false.
    return RunInTransaction([&] {
        for (const char* sql : statements)
            if (!ExecSQL(QLatin1String(sql), {number}))
                return false;
        return true;
    });
}

} // namespace

std::optional<int> TTimerStore::RoomForModes()
{
    return TimerRoomLeft(CountDesignerRows(QStringLiteral("tblNormalInfoTS")), MaxModes);
}

std::optional<int> TTimerStore::RoomForPoints(int normalID)
{
    return TimerRoomLeft(CountDesignerRows(QStringLiteral("tblNormalDtlTS"), QStringLiteral(" where NormalID=?"),
                                           {normalID}),
                         MaxPointsOfMode);
}

std::optional<int> TTimerStore::RoomForGroups()
{
    // Groups have a second limit, on the number itself. Numbering goes on from the largest and
    // does not fill gaps, so once group 65535 exists no room is reported, however few groups there
    // are.
    const std::optional<qint64> next = NextDesignerNumber(QStringLiteral("tblGraphicsGroup"),
                                                          QStringLiteral("GroupID"));
    if (!next)
        return std::nullopt;
    if (*next > MaxGroupID) {
        ShowTimerLimit(GetLanguageText("TouchScreen", "00000"), MaxGroupID);
        return std::nullopt;
    }
    return TimerRoomLeft(CountDesignerRows(QStringLiteral("tblGraphicsGroup")), MaxGroups);
}

std::optional<int> TTimerStore::RoomForMembers(int groupID)
{
    return TimerRoomLeft(CountDesignerRows(QStringLiteral("tblGraphicsMember"), QStringLiteral(" where GroupID=?"),
                                           {groupID}),
                         MaxMembersOfGroup);
}

bool TTimerStore::AddModes(int count)
{
    return FitsTimerLimit(CountDesignerRows(QStringLiteral("tblNormalInfoTS")), MaxModes, count)
           && InsertNumberedRows(QStringLiteral("tblNormalInfoTS"), QStringLiteral("NormalID"), {}, {},
                                 QStringLiteral("insert into tblNormalInfoTS(NormalID) values(?)"), count);
}

bool TTimerStore::AddPoints(int normalID, int count)
{
    const QString where = QStringLiteral(" where NormalID=?");
    // The order matters: the mode must exist, then the count must fit, and only then are rows
    // written. The same condition serves the count and the numbering, so both the limit and
    // NormalDtlID run separately for each mode.
    return TimerRowExists(QStringLiteral("tblNormalInfoTS"), QStringLiteral("NormalID"), normalID)
           && FitsTimerLimit(CountDesignerRows(QStringLiteral("tblNormalDtlTS"), where, {normalID}), MaxPointsOfMode,
                             count)
           && InsertNumberedRows(QStringLiteral("tblNormalDtlTS"), QStringLiteral("NormalDtlID"), where, {normalID},
                                 QStringLiteral("insert into tblNormalDtlTS(NormalDtlID,NormalID) values(?,?)"), count);
}

bool TTimerStore::AddGroups(int count)
{
    // The row limit comes first, so its message wins when the numbers would run out too.
    if (!FitsTimerLimit(CountDesignerRows(QStringLiteral("tblGraphicsGroup")), MaxGroups, count))
        return false;
    const std::optional<qint64> next = NextDesignerNumber(QStringLiteral("tblGraphicsGroup"),
                                                          QStringLiteral("GroupID"));
    if (!next)
        return false;
    // The last number of the run is tested, not the first: from 65534 on, two groups end at 65535
    // and are accepted, while three would end at 65536 and are refused before any insert.
    if (*next + count - 1 > MaxGroupID) {
        ShowTimerLimit(GetLanguageText("TouchScreen", "00000"), MaxGroupID);
        return false;
    }
    return InsertNumberedRows(QStringLiteral("tblGraphicsGroup"), QStringLiteral("GroupID"), {}, {},
                              QStringLiteral("insert into tblGraphicsGroup(GroupID) values(?)"), count);
}

bool TTimerStore::AddMembers(int groupID, int count)
{
    const QString where = QStringLiteral(" where GroupID=?");
    // MemberID is numbered within its group, so two groups can hold the same MemberID and a member
    // is identified only by both numbers.
    return TimerRowExists(QStringLiteral("tblGraphicsGroup"), QStringLiteral("GroupID"), groupID)
           && FitsTimerLimit(CountDesignerRows(QStringLiteral("tblGraphicsMember"), where, {groupID}),
                             MaxMembersOfGroup, count)
           && InsertNumberedRows(QStringLiteral("tblGraphicsMember"), QStringLiteral("MemberID"), where, {groupID},
                                 QStringLiteral("insert into tblGraphicsMember(MemberID,GroupID) values(?,?)"), count);
}

bool TTimerStore::AddRestDay()
{
    const std::optional<qint64> restDays = CountDesignerRows(QStringLiteral("tblRestDayTS"));
    if (!restDays)
        return false;
    // This limit has a message of its own, in whose text the '%' gives way to the limit, 3.
    if (*restDays >= MaxRestDays) {
        ShowMessageBox(GetLanguageText("frmEditTouchScreen", "05545")
                           .replace('%', QString::number(MaxRestDays)));
        return false;
    }
    return InsertNumberedRows(QStringLiteral("tblRestDayTS"), QStringLiteral("ID"), {}, {},
                              QStringLiteral("insert into tblRestDayTS(ID) values(?)"), 1);
}

bool TTimerStore::AddHoliday()
{
    // Holidays have no limit on their rows, so the insert runs without a count.
    return InsertNumberedRows(QStringLiteral("tblFeastDayTS"), QStringLiteral("DateID"), {}, {},
                              QStringLiteral("insert into tblFeastDayTS(DateID) values(?)"), 1);
}

bool TTimerStore::SetWorkingDayMode(int normalID)
{
    // The key is fixed at 1: the first call inserts the row, and later calls meet the conflict and
    // change its NormalID to the one offered by the insert. The conflict clause needs WorkingDayID
    // to be unique in the table.
    return TimerRowExists(QStringLiteral("tblNormalInfoTS"), QStringLiteral("NormalID"), normalID)
           && ExecSQL(QStringLiteral("insert into tblWorkingDayTS(WorkingDayID,NormalID) values(1,?) "
                                     "on conflict(WorkingDayID) do update set NormalID=excluded.NormalID"),
                      {normalID});
}

bool TTimerStore::SavePoint(const TTimerPoint& point)
{
    const std::optional<TStoredPointTime> time = EncodePointTime(point.Time);
    // The time is tested for a value here because the update below reads it. For the group only
    // the range is checked, not that it exists, which agrees with points keeping the number of a
    // deleted group.
    if (!time || !InRange(point.GroupID, 0, MaxGroupID) || !InRange(point.Status, 0, 1)) {
        ShowMessageBox(GetLanguageText("TouchScreenModel", "00006"));
        return false;
    }
    // The parameters follow the placeholders by position: five new values, then the two keys. Both
    // keys are needed, since NormalDtlID is numbered within its mode.
    return IsTimerRemarkUsable(point.Remark)
           && ExecSQL(QStringLiteral("update tblNormalDtlTS set HourPart=?,MinutePart=?,GroupID=?,Remark=?,Status=? "
                                     "where NormalID=? and NormalDtlID=?"),
                      {time->HourPart, time->MinutePart, point.GroupID, StripQuoteChars(point.Remark), point.Status,
                       point.NormalID, point.NormalDtlID});
}

bool TTimerStore::SaveModeRemark(int normalID, const QString& remark)
{
    // A remark that fails the check stops the chain, so the stored one stays as it was.
    return IsTimerRemarkUsable(remark)
           && ExecSQL(QStringLiteral("update tblNormalInfoTS set Remark=? where NormalID=?"),
                      {StripQuoteChars(remark), normalID});
}

bool TTimerStore::SaveGroupRemark(int groupID, const QString& remark)
{
    return IsTimerRemarkUsable(remark)
           && ExecSQL(QStringLiteral("update tblGraphicsGroup set Remark=? where GroupID=?"),
                      {StripQuoteChars(remark), groupID});
}

bool TTimerStore::SavePosition(const TTimerPosition& p)
{
    const std::optional<QString> zone = EncodeTimeZone(p.Zone);
    // All bounds are inclusive, so 90 degrees and 59 minutes pass and 60 minutes do not. One bad
    // value refuses the whole record.
    if (!zone || !InRange(p.Latitude, -90, 90) || !InRange(p.LatitudeMinute, 0, 59) || !InRange(p.Longitude, -180, 180)
        || !InRange(p.LongitudeMinute, 0, 59)) {
        ShowMessageBox(GetLanguageText("TouchScreenModel", "00006"));
        return false;
    }
    // The sign has its own column because a whole number has no negative zero: minus 0 degrees 30
    // minutes would lose its sign in the degrees alone.
    const auto sign = [](bool negative) { return negative ? QStringLiteral("-") : QStringLiteral("+"); };
    // There is no where clause, as the table is meant to hold one row. The update also empties
    // TimeZoneNote.
    return ExecSQL(QStringLiteral("update tblGraphicsTimeZone set LatitudeSign=?,Latitude=?,LatitudeMinute=?,"
                                  "LongitudeSign=?,Longitude=?,LongitudeMinute=?,TimeZone=?,TimeZoneNote=''"),
                   {sign(p.LatitudeNegative), p.Latitude, p.LatitudeMinute, sign(p.LongitudeNegative), p.Longitude,
                    p.LongitudeMinute, *zone});
}

bool TTimerStore::DeleteMode(int normalID)
{
    // The rows that refer to the mode go first and the mode itself last, so no step leaves a row
    // pointing at a mode already deleted.
    return DeleteInOrder({"delete from tblFeastDayTS where NormalID=?", "delete from tblWorkingDayTS where NormalID=?",
                          "delete from tblRestDayTS where NormalID=?", "delete from tblNormalDtlTS where NormalID=?",
                          "delete from tblNormalInfoTS where NormalID=?"},
                         normalID);
}

bool TTimerStore::DeleteGroup(int groupID)
{
    return DeleteInOrder({"delete from tblGraphicsMember where GroupID=?",
                          "delete from tblGraphicsGroup where GroupID=?"},
                         groupID);
}

bool TTimerStore::DeleteMembers(int groupID, const QList<int>& memberIDs)
{
    // Both numbers are bound because a MemberID alone may also occur in another group. An empty
    // list runs no statement and counts as success.
    return RunInTransaction([&] {
        for (int memberID : memberIDs)
            if (!ExecSQL(QStringLiteral("delete from tblGraphicsMember where GroupID=? and MemberID=?"),
                         {groupID, memberID}))
                return false;
        return true;
    });
}
