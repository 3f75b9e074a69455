// The timer replies that store one row each: channel remark and enable, seasons, day remarks, rest days,
// holiday and over-day positions and the run status of a channel. A reply naming a channel, season, day or
// position the model does not have stores nothing; it still answers its request as the code says.
#include "devices/timer/protocol/unitRecUDPconstDeviceAreaTimer.h"
#include "devices/timer/protocol/zanTimerCalendar.h"
#include "devices/timer/protocol/zanTimerModelLimits.h"
#include "devices/timer/protocol/zanTimerReplyFrame.h"
#include "devices/timer/protocol/zanTimerState.h"
#include "devices/timer/protocol/zanTimerTables.h"
#include "foundation/database/zanDBAccess.h"

namespace {

constexpr quint8 HolidaySeasonOfOlderModels = 4;
constexpr quint8 MaxRestDayIndex = 6;
// Index 0 to 6 is stored as it is; a higher one, such as 7, becomes 255. Out-of-range indexes of
// one channel and season therefore share a single row.
constexpr quint8 AnyRestDayIndex = 255;
constexpr quint8 MaxHolidayNumber = 23;
// Holiday numbers up to 23 are stored unchanged, and 24 or more become 30.
constexpr quint8 NoHoliday = 30;

bool IsOlderHolidayModel(quint16 deviceType)
{
    return deviceType == 100 || deviceType == 101;
}

bool IsChannelOfSender(const TTimerReply& r, int at)
{
    return IsTimerChannelOf(r.SourceType(), r.P(at));
}

// Shared by the working-day, rest-day and holiday remarks, which differ in day type and in how
// they choose season and day. The caller checks the ranges before calling; nothing is checked
// here.
bool StoreDayRemark(qint64 dIndex, quint8 channel, quint8 season, quint8 dayType, quint8 day, const QString& remark)
{
    return StoreTimerRow(QStringLiteral("tmpDayDtl"),
                         {{"DIndex", dIndex}, {"ChannelIndex", channel}, {"SeasonIndex", season},
                          {"DayType", dayType}, {"DayDtl", day}},
                         {{"Remark", remark}, {"IsHadUpdatedRemark", 1}});
}

} // namespace

// The remark starts at p0 and the channel follows in p20, so a frame without p20 is dropped
// unseen. A complete frame is marked seen even if its context or channel keeps it from being
// stored.
void ShowChannelRemark(const TTimerReply& r)
{
    if (!r.Has(20))
        return;
    const auto dIndex = r.DIndex();
    if (dIndex && r.Context == TimerChannelRemarkContext && IsChannelOfSender(r, 20))
        StoreTimerRow(QStringLiteral("tmpChannel"), {{"DIndex", *dIndex}, {"ChannelIndex", r.P(20)}},
                      {{"Remark", r.Remark(0)}, {"IshadUpdatedRemark", 1}});
    r.Seen();
}

// Only a channel the working table lists takes the enable.
void ShowChannelEnable(const TTimerReply& r)
{
    if (!r.Has(1))
        return;
    if (const auto dIndex = r.DIndex(); dIndex && IsChannelOfSender(r, 1)) {
        ExecSQL(QStringLiteral("update tmpChannel set IsHadUpdatedEnable=1, IsEnable=? where DIndex=? and ChannelIndex=?"),
                {r.P(0), *dIndex, r.P(1)});
        // Set whenever the sender is known and the model has the channel, whether or not the
        // update found a row to change.
        TimerChannelEnable = r.P(0);
    }
    r.Seen();
}

void ShowSeasonInfo(const TTimerReply& r)
{
    if (!r.Has(5))
        return;
    // The season is echoed before the device, context and range are checked, so it reflects what
    // the timer sent even when no row is stored.
    TimerReplySeason = r.P(4);
    const auto dIndex = r.DIndex();
    // A month above 12 or a day above 31 is stored as 0, each field on its own: a start of month
    // 13, day 5 becomes month 0, day 5.
    if (dIndex && r.Context == TimerSeasonContext && IsChannelOfSender(r, 5) && IsTimerSeason(r.P(4)))
        StoreTimerRow(QStringLiteral("tmpSeason"),
                      {{"DIndex", *dIndex}, {"ChannelIndex", r.P(5)}, {"SeasonIndex", r.P(4)}},
                      {{"MonthFrm", ZeroAbove(r.P(0), 12)}, {"DayFrm", ZeroAbove(r.P(1), 31)},
                       {"MonthTo", ZeroAbove(r.P(2), 12)}, {"DayTo", ZeroAbove(r.P(3), 31)},
                       {"IsHadUpdatedDate", 1}});
    r.Seen();
}

void ShowWorkingDayRemark(const TTimerReply& r)
{
    if (!r.Has(21))
        return;
    if (const auto dIndex = r.DIndex(); dIndex && IsTimerSeason(r.P(20)) && IsChannelOfSender(r, 21)) {
        const quint8 season = r.P(20);
        const quint8 channel = r.P(21);
        // No values are given, as this row just has to exist for the working day; the remark
        // itself goes into tmpDayDtl below. The working day has no number of its own, so its
        // remark is filed as day 0.
        StoreTimerRow(QStringLiteral("tmpDay"),
                      {{"DIndex", *dIndex}, {"ChannelIndex", channel}, {"SeasonIndex", season},
                       {"DayType", TimerDayType::WorkingDay}},
                      {});
        StoreDayRemark(*dIndex, channel, season, TimerDayType::WorkingDay, 0, r.Remark(0));
    }
    r.Seen();
}

void ShowRestDayRemark(const TTimerReply& r)
{
    if (!r.Has(22))
        return;
    const auto dIndex = r.DIndex();
    // Season, channel and day follow the remark in p20, p21 and p22, and each must be one the
    // model has before the row is written.
    if (dIndex && IsTimerSeason(r.P(20)) && IsChannelOfSender(r, 21) && IsTimerDayOf(r.SourceType(), r.P(22)))
        StoreDayRemark(*dIndex, r.P(21), r.P(20), TimerDayType::RestDay, r.P(22), r.Remark(0));
    r.Seen();
}

// The older models file holidays under the holiday season 4, the newer ones under 0.
void ShowFeastRemark(const TTimerReply& r)
{
    if (!r.Has(21))
        return;
    if (const auto dIndex = r.DIndex(); dIndex && IsTimerDayOf(r.SourceType(), r.P(20)) && IsChannelOfSender(r, 21)) {
        // This frame has the holiday in p20, where the working-day and rest-day remarks have the
        // season. It brings no season, so the one in the key is derived from the sender's type.
        const quint8 season = IsOlderHolidayModel(r.SourceType()) ? HolidaySeasonOfOlderModels : 0;
        StoreDayRemark(*dIndex, r.P(21), season, TimerDayType::Holiday, r.P(20), r.Remark(0));
    }
    r.Seen();
}

// Stored, and seen, only for the mode-remark read's context.
void ShowDayModeRemark(const TTimerReply& r)
{
    if (!r.Has(24) || r.Context != TimerModeRemarkContext)
        return;
    const auto dIndex = r.DIndex();
    if (!dIndex)
        return;
    const quint8 dayType = r.P(20);
    // Season and day change places for a holiday. With p22 = 1 and p23 = 0 a holiday is season 0,
    // day 1, while another day type is season 1, day 0. Swapping them wrongly would file the
    // remark under another day's key.
    const quint8 season = dayType == TimerDayType::Holiday ? r.P(23) : r.P(22);
    const quint8 day = dayType == TimerDayType::Holiday ? r.P(22) : r.P(23);
    // Unlike the other remark replies, one that fails these checks returns without being marked
    // seen, and so does one whose row cannot be stored.
    if (!IsTimerDayType(dayType) || !IsChannelOfSender(r, 21) || !IsTimerSeason(season)
        || !IsTimerDayOf(r.SourceType(), day) || !IsTimerMode(r.P(24)))
        return;
    if (StoreTimerRow(QStringLiteral("tmpDayMode"),
                      {{"DIndex", *dIndex}, {"ChannelIndex", r.P(21)}, {"SeasonIndex", season}, {"DayType", dayType},
                       {"DayDtl", day}, {"Mode", r.P(24)}},
                      {{"Remark", r.Remark(0)}, {"IsHadUpdatedRemark", 1}}))
        r.Seen();
}

void ShowRestDaySetupInfo(const TTimerReply& r)
{
    if (!r.Has(3))
        return;
    if (const auto dIndex = r.DIndex(); dIndex && IsChannelOfSender(r, 1) && IsTimerSeason(r.P(2))) {
        // The index is part of the row's key, so it must be brought into range before the row is
        // written.
        const quint8 index = r.P(3) > MaxRestDayIndex ? AnyRestDayIndex : r.P(3);
        StoreTimerRow(QStringLiteral("tmpRestDayTable"),
                      {{"DIndex", *dIndex}, {"ChannelIndex", r.P(1)}, {"SeasonIndex", r.P(2)}, {"RestDayIndex", index}},
                      {{"WeekID", r.P(0)}, {"IsHadUpdated", 1}});
    }
    r.Seen();
}

// Not seen: the request waits for the echoed position or channel. A month or day out of the calendar reads
// as 0, a date not set, as in the over-day table.
void ShowFeastTable(const TTimerReply& r)
{
    if (!r.Has(4))
        return;
    const auto dIndex = r.DIndex();
    if (!dIndex)
        return;
    // The echoes are set before the position and channel are checked, so a waiting request gets
    // its answer even when the values are not stored. A sender without a device index sets
    // neither.
    TimerReplyPosition = r.P(3);
    TimerReplyChannel = r.P(4);
    if (!IsTimerFeastPosition(r.P(3)) || !IsChannelOfSender(r, 4))
        return;
    // The holiday is a value, not part of the key, so an unknown number does not reject the row:
    // its date is still stored, with the holiday replaced.
    const quint8 holiday = r.P(2) > MaxHolidayNumber ? NoHoliday : r.P(2);
    StoreTimerRow(QStringLiteral("tmpFeastTable"), {{"DIndex", *dIndex}, {"ChannelIndex", r.P(4)}, {"PositionIndex", r.P(3)}},
                  {{"QtyMonth", ZeroAbove(r.P(0), 12)}, {"QtyDay", ZeroAbove(r.P(1), 31)}, {"FeastIndex", holiday},
                   {"IshadUpdated", 1}});
}

// Not seen: the request waits for the echoed channel or position.
void ShowOverDayTable(const TTimerReply& r)
{
    if (!r.Has(5))
        return;
    const auto dIndex = r.DIndex(true);
    if (!dIndex)
        return;
    // A channel or position the model lacks skips the row but not the echoes below.
    if (IsChannelOfSender(r, 0) && IsTimerOverDayPosition(r.P(1)))
        StoreTimerRow(QStringLiteral("tmpOverDayTable"),
                      {{"DIndex", *dIndex}, {"ChannelIndex", r.P(0)}, {"PositionIndex", r.P(1)}},
                      {{"QtyMonth", ZeroAbove(r.P(2), 12)}, {"QtyDay", ZeroAbove(r.P(3), 31)},
                       {"QtyHour", ZeroAbove(r.P(4), 23)}, {"QtyMinute", ZeroAbove(r.P(5), 60)}, {"IshadUpdated", 1}});
    // Set after the row has been written, so whoever sees the echo can already read the table.
    TimerReplyChannel = r.P(0);
    TimerReplyPosition = r.P(1);
}

// Filed under the channel the run-status request asked for.
void ShowCurChannelRunningStatus(const TTimerReply& r)
{
    if (!r.Has(3))
        return;
    if (const auto dIndex = r.DIndex()) {
        // Kept apart from the row because the monitor's root text for the rail timer reads the
        // season from here. It is updated even if the requested channel is not one the model has.
        TimerRunStatusSeason = r.P(1);
        // The channel comes from the shared variable and not from the frame, so it must still hold
        // the requested channel when the reply arrives. If it changes in between, the status is
        // filed under the wrong channel.
        if (IsTimerChannelOf(r.SourceType(), TimerRunStatusChannel))
            StoreTimerRow(QStringLiteral("tmpCurChannelRuningStatus"),
                          {{"DIndex", *dIndex}, {"ChannelIndex", TimerRunStatusChannel}},
                          {{"DayType", r.P(0)}, {"SeasonIndex", r.P(1)}, {"FeastID", r.P(2)}, {"WeekID", r.P(3)},
                           {"IsHadUpdated", 1}});
    }
    // Reached for an unknown sender as well: the request ends, with nothing stored.
    r.Seen();
}
