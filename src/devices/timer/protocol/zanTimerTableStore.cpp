/*
 * Answers questions about one device with single select statements on the timer working tables,
 * keyed by the DIndex handed to the constructor. Two paths lead to the database: read tests go
 * through IsExsitData, directly or by HasExactly, while lookups go through FirstRow, either
 * directly or by FirstField. The condition texts and the parameter builders belong together,
 * because their placeholders are matched by position. No result is kept in the object, so a call
 * sees the tables as they stand. A lookup's 0 or empty text can also mean that nothing was found;
 * where that matters, ask the matching read test first.
 */
#include "devices/timer/protocol/zanTimerTableStore.h"

#include "devices/timer/protocol/zanTimerReplyDayMode.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/state/zanProgramState.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanWorkTable.h"

#include <QSqlRecord>
#include <QStringList>
#include <exception>
#include <utility>

namespace {

// The row counts that make a day or a table complete. The tests compare for equality, so a wrong
// number here would leave the value "not read" for good.
constexpr int ModesPerDay = 12;
constexpr int FeastTablePositions = 80;
constexpr int OverDayTablePositions = 64;
constexpr int NoWeekday = 255;
constexpr quint8 InvalidNoteID = 0;

// The order of the five placeholders is the order in which DayParams lists its values; change both
// together. ModeWhere is built from this text at program start, so it has to stay defined after
// it.
const QString DayWhere = QStringLiteral("DIndex=? and ChannelIndex=? and SeasonIndex=? and DayType=? and DayDtl=?");
const QString ModeWhere = DayWhere + QStringLiteral(" and Mode=?");

// The first row's fields, quietly: nothing when no row matches, the statement fails or the program is closing.
std::optional<QVariantList> FirstRow(const QString& sql, const TSqlParams& params)
{
    if (IsAppClosing)
        return std::nullopt;
    // Any std::exception from the database layer ends here as "nothing", which lets the lookups
    // run without a message; other thrown types would pass through.
    try {
        TCachedQuery query;
        if (!RunStatement(query, sql, params) || !query.next())
            return std::nullopt;
        // The whole row is copied out, so the caller's values outlive the query. A null column is
        // kept as a null QVariant, which keeps the positions equal to those of the select list.
        QVariantList row;
        for (int i = 0; i < query.record().count(); ++i)
            row << query.value(i);
        return row;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// A missing row, a failed statement and a stored null all come back as a null QVariant. Callers
// that convert at once therefore get 0 or an empty text in all three cases.
QVariant FirstField(const QString& sql, const TSqlParams& params)
{
    const std::optional<QVariantList> row = FirstRow(sql, params);
    return row && !row->isEmpty() ? row->first() : QVariant();
}

// Keeps the low eight bits: 255 stays 255, 256 becomes 0, and null or text that is no number gives
// 0.
quint8 ByteOf(const QVariant& value)
{
    return quint8(value.toInt());
}

TSqlParams DayParams(const QVariant& dIndex, const TTimerDayKey& day)
{
    return {dIndex, day.Channel, day.Season, day.DayType, day.Day};
}

// Appends the mode as the sixth value, matching the "Mode=?" that ModeWhere adds at its end.
// Statements with one more placeholder append their value after this in the same way.
TSqlParams ModeParams(const QVariant& dIndex, const TTimerDayKey& day, quint8 mode)
{
    return DayParams(dIndex, day) << mode;
}

// A count test: a row comes back only when the count is exactly `count`, so that a database error, like a
// missing row, answers "not read".
bool HasExactly(int count, const QString& table, const QString& where, const TSqlParams& params)
{
    // The comparison is done inside the database: with 11 flagged rows and a count of 12 the outer
    // select yields no row, with 12 it yields one. The number is code-chosen and goes into the
    // text; the keys stay bound.
    return IsExsitData(QStringLiteral("select 1 where (select count(*) from %1 where %2)=%3").arg(table, where).arg(count),
                       params);
}

} // namespace

TTimerTableStore::TTimerTableStore(QString dIndex) : dIndex_(std::move(dIndex)) {}

bool TTimerTableStore::IsChannelRemarkRead(quint8 channel) const
{
    return IsExsitData(
        QStringLiteral("select DIndex from tmpChannel where DIndex=? and ChannelIndex=? and IshadUpdatedRemark=1"),
        {DIndexParam(dIndex_), channel});
}

// Enable and remark share one tmpChannel row but have a flag each, because they can be read
// separately; a known remark says nothing about the enable value.
bool TTimerTableStore::IsChannelEnableRead(quint8 channel) const
{
    return IsExsitData(
        QStringLiteral("select DIndex from tmpChannel where DIndex=? and ChannelIndex=? and IsHadUpdatedEnable=1"),
        {DIndexParam(dIndex_), channel});
}

bool TTimerTableStore::IsDayRemarkRead(const TTimerDayKey& day) const
{
    return IsExsitData(QStringLiteral("select DIndex from tmpDayDtl where %1 and IsHadUpdatedRemark=1").arg(DayWhere),
                       DayParams(DIndexParam(dIndex_), day));
}

// The modes count only while their enable flag is set, so a day with 12 rows of which one was
// stored for its remark alone is still not read.
bool TTimerTableStore::IsAllModeEnableRead(const TTimerDayKey& day) const
{
    return HasExactly(ModesPerDay, QStringLiteral("tmpDayMode"), DayWhere + QStringLiteral(" and IsHadUpdateEnable=1"),
                      DayParams(DIndexParam(dIndex_), day));
}

bool TTimerTableStore::IsModeRemarkRead(const TTimerDayKey& day, quint8 mode) const
{
    return IsExsitData(QStringLiteral("select DIndex from tmpDayMode where %1 and IsHadUpdatedRemark=1").arg(ModeWhere),
                       ModeParams(DIndexParam(dIndex_), day, mode));
}

bool TTimerTableStore::IsModeContentRead(const TTimerDayKey& day, quint8 mode) const
{
    return IsExsitData(
        QStringLiteral("select DIndex from tmpDayMode where %1 and IsHadUpdateRelayStart=1").arg(ModeWhere),
        ModeParams(DIndexParam(dIndex_), day, mode));
}

// The sensor group is the last placeholder of the statement, so its value has to be appended after
// the mode.
bool TTimerTableStore::IsSensorGroupRead(const TTimerDayKey& day, quint8 mode, quint8 sensorGroup) const
{
    return IsExsitData(
        QStringLiteral("select DIndex from tmpSensorGroup where %1 and SensorGroupIndex=? and IsHadUpdated=1").arg(ModeWhere),
        ModeParams(DIndexParam(dIndex_), day, mode) << sensorGroup);
}

bool TTimerTableStore::IsGroupMemberRead(quint16 group, quint8 member) const
{
    return IsExsitData(QStringLiteral("select DIndex from tmpGroupMember where DIndex=? and GroupName=? and "
                                      "GroupMemberIndex=? and IsHadUpdated=1"),
                       {DIndexParam(dIndex_), group, member});
}

bool TTimerTableStore::IsRestDaySetupRead(quint8 channel, quint8 season, quint8 restDay) const
{
    return IsExsitData(QStringLiteral("select DIndex from tmpRestDayTable where DIndex=? and ChannelIndex=? and "
                                      "SeasonIndex=? and RestDayIndex=? and IsHadUpdated=1"),
                       {DIndexParam(dIndex_), channel, season, restDay});
}

bool TTimerTableStore::IsFeastTableRead(quint8 channel) const
{
    return HasExactly(FeastTablePositions, QStringLiteral("tmpFeastTable"),
                      QStringLiteral("DIndex=? and ChannelIndex=? and IsHadUpdated=1"), {DIndexParam(dIndex_), channel});
}

bool TTimerTableStore::IsOverDayTableRead(quint8 channel) const
{
    return HasExactly(OverDayTablePositions, QStringLiteral("tmpOverDayTable"),
                      QStringLiteral("DIndex=? and ChannelIndex=? and IsHadUpdated=1"), {DIndexParam(dIndex_), channel});
}

// The flag is part of the condition, so an enable value not yet read counts as 0 even when the row
// holds 1. Any stored value other than 0 becomes 1.
quint8 TTimerTableStore::GetChannelEnable(quint8 channel) const
{
    const QVariant enable = FirstField(
        QStringLiteral("select IsEnable from tmpChannel where DIndex=? and ChannelIndex=? and IsHadUpdatedEnable=1"),
        {DIndexParam(dIndex_), channel});
    return enable.toInt() != 0 ? 1 : 0;
}

QString TTimerTableStore::GetDayRemark(const TTimerDayKey& day) const
{
    return FirstField(QStringLiteral("select Remark from tmpDayDtl where %1 and IsHadUpdatedRemark=1").arg(DayWhere),
                      DayParams(DIndexParam(dIndex_), day))
        .toString();
}

QString TTimerTableStore::GetRestDayWeekText(quint8 channel, quint8 season, quint8 restDay) const
{
    const QVariant week = FirstField(QStringLiteral("select WeekID from tmpRestDayTable where DIndex=? and "
                                                    "ChannelIndex=? and SeasonIndex=? and RestDayIndex=?"),
                                     {DIndexParam(dIndex_), channel, season, restDay});
    // This test has to come before the conversions below: a null would turn into 0 and be looked
    // up as a weekday of that number.
    if (week.isNull())
        return QString();
    // 255 marks a rest day without a weekday and has no weekday text of its own, so the caption
    // comes from the defValid table. The text starts empty and stays so if the lookup leaves it
    // untouched.
    if (week.toInt() == NoWeekday) {
        QString invalid;
        GetNoteFrmIDInTable(QStringLiteral("defValid"), InvalidNoteID, invalid);
        return invalid;
    }
    return GetWeekNoteFrmWeekID(ByteOf(week));
}

// Unlike GetChannelEnable, the update flag is not tested, so a value stored without its flag is
// returned too. A missing row gives 0, the same as a disabled mode.
quint8 TTimerTableStore::GetModeEnable(const TTimerDayKey& day, quint8 mode) const
{
    const QVariant enable = FirstField(QStringLiteral("select IsEnable from tmpDayMode where %1").arg(ModeWhere),
                                       ModeParams(DIndexParam(dIndex_), day, mode));
    return enable.toInt() != 0 ? 1 : 0;
}

QString TTimerTableStore::GetModeRemark(const TTimerDayKey& day, quint8 mode) const
{
    return FirstField(QStringLiteral("select Remark from tmpDayMode where %1 and IsHadUpdatedRemark=1").arg(ModeWhere),
                      ModeParams(DIndexParam(dIndex_), day, mode))
        .toString();
}

// Works without the update flag as well. A group without a row answers 0, so only
// IsSensorGroupRead can tell that from a stored 0.
quint8 TTimerTableStore::GetSensorGroupValid(const TTimerDayKey& day, quint8 mode, quint8 sensorGroup) const
{
    return ByteOf(FirstField(
        QStringLiteral("select SensorValid from tmpSensorGroup where %1 and SensorGroupIndex=?").arg(ModeWhere),
        ModeParams(DIndexParam(dIndex_), day, mode) << sensorGroup));
}

QString TTimerTableStore::GetModeRelayStartText(const TTimerDayKey& day, quint8 mode) const
{
    const QVariant start = FirstField(
        QStringLiteral("select RelayStart from tmpDayMode where %1 and IsHadUpdateRelayStart=1").arg(ModeWhere),
        ModeParams(DIndexParam(dIndex_), day, mode));
    // Separates "not read" from a start at zero: the first gives an empty text, the second
    // "0:0(mm:ss)".
    if (start.isNull())
        return QString();
    const int seconds = start.toInt();
    // The parts are not padded: 125 seconds give "2:5(mm:ss)". Minutes are cut to a byte and wrap
    // at 256, so 15360 seconds show as minute 0.
    return QStringLiteral("%1:%2(mm:ss)").arg(quint8(seconds / 60)).arg(quint8(seconds % 60));
}

QString TTimerTableStore::GetModeConditionText(const TTimerDayKey& day, quint8 mode) const
{
    // The column list is generated in token order, and the loop over the row below relies on that
    // order to put the condition together.
    QStringList columns;
    for (int i = 1; i <= TimerConditionTokens; ++i)
        columns << QStringLiteral("Condition%1").arg(i);
    const std::optional<QVariantList> row =
        FirstRow(QStringLiteral("select %1 from tmpCondition where %2 and IsHadUpdated=1")
                     .arg(columns.join(QLatin1Char(',')), ModeWhere),
                 ModeParams(DIndexParam(dIndex_), day, mode));
    if (!row)
        return QString();
    QStringList tokens;
    // Gaps are dropped, not kept as blanks: the tokens "A", "" and "B" give "A B". The place of a
    // token in the text is therefore not its column number.
    for (const QVariant& token : *row)
        if (!token.toString().isEmpty())
            tokens << token.toString();
    return tokens.join(QLatin1Char(' '));
}

std::optional<TTimerGroupSlot> TTimerTableStore::GetGroupSlot(const TTimerDayKey& day, quint8 mode, quint8 slot) const
{
    // The left join keeps a slot whose group has no tmpGroup row yet; an inner join would make it
    // look like a missing slot. DIndex and GroupName exist in both tables, so the condition is
    // written out with prefixes, in the placeholder order of ModeParams followed by the slot.
    const std::optional<QVariantList> row = FirstRow(
        QStringLiteral("select s.GroupName, g.Remark, g.IsHadUpdateRemark from tmpGroupInDayMode s left join tmpGroup g "
                       "on g.DIndex=s.DIndex and g.GroupName=s.GroupName where s.DIndex=? and s.ChannelIndex=? and "
                       "s.SeasonIndex=? and s.DayType=? and s.DayDtl=? and s.Mode=? and s.GroupIndex=?"),
        ModeParams(DIndexParam(dIndex_), day, mode) << slot);
    if (!row || row->size() < 3)
        return std::nullopt;
    TTimerGroupSlot found;
    found.GroupNumber = quint16(row->at(0).toUInt());
    // Without a joined group the flag is null and converts to 0, so Remark stays unset. A remark
    // that was read but is empty is set to an empty text, which tells the page not to ask again.
    if (row->at(2).toInt() != 0)
        found.Remark = row->at(1).toString();
    return found;
}

// The optional separates a remark read as empty from one not read, which a plain QString could not
// do.
std::optional<QString> TTimerTableStore::GetGroupRemark(quint16 group) const
{
    const std::optional<QVariantList> row =
        FirstRow(QStringLiteral("select Remark from tmpGroup where DIndex=? and GroupName=? and IsHadUpdateRemark=1"),
                 {DIndexParam(dIndex_), group});
    if (!row || row->isEmpty())
        return std::nullopt;
    return row->at(0).toString();
}
