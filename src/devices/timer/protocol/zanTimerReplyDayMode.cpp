// 0xD045: the content of a day mode (condition, enable, group slots, start) in the three-group layout of the
// older models or the sixteen-group layout of the newer ones, or one sensor group of a mode. The request's
// context chooses the layout; a reply in any other context, or naming a mode the model does not have, is neither
// stored nor seen.
#include "devices/timer/protocol/zanTimerReplyDayMode.h"

#include "devices/timer/protocol/unitRecUDPconstDeviceAreaTimer.h"
#include "devices/timer/protocol/zanTimerCalendar.h"
#include "devices/timer/protocol/zanTimerModelLimits.h"
#include "devices/timer/protocol/zanTimerReplyFrame.h"
#include "devices/timer/protocol/zanTimerTables.h"
#include "foundation/database/zanDBAccess.h"

#include <algorithm>

namespace {

constexpr quint16 MaxStart = 3600;
constexpr int SensorsInGroup = 5;

// Where the fields of a content layout lie, and how its slots mark an unused group.
struct TContentLayout {
    int GroupSlots;
    quint16 LastGroup;     // a larger number is stored as EmptyGroup
    quint16 EmptyGroup;
    quint8 HolidaySeason;  // the season a holiday's mode is filed under
    int StartAt() const { return 22 + 2 * GroupSlots; }
    int DayTypeAt() const { return StartAt() + 2; }
    int LastByte() const { return DayTypeAt() + 4; }
};
constexpr TContentLayout LayoutA{3, 9999, 10000, 4};
constexpr TContentLayout LayoutB{16, 3000, 65535, 0};

struct TModeKey {
    quint8 Channel = 0;
    quint8 Season = 0;
    quint8 DayType = 0;
    quint8 Day = 0;
    quint8 Mode = 0;
};

TTimerColumns ModeKeyColumns(qint64 dIndex, const TModeKey& key)
{
    return {{"DIndex", dIndex}, {"ChannelIndex", key.Channel}, {"SeasonIndex", key.Season},
            {"DayType", key.DayType}, {"DayDtl", key.Day}, {"Mode", key.Mode}};
}

// Day type, channel, then season and day (a holiday: its day, and the layout's holiday season), then the mode.
TModeKey ModeKeyAt(const TTimerReply& r, int dayTypeAt, quint8 holidaySeason)
{
    TModeKey key;
    key.DayType = r.P(dayTypeAt);
    key.Channel = r.P(dayTypeAt + 1);
    if (key.DayType == TimerDayType::Holiday) {
        key.Day = r.P(dayTypeAt + 2);
        key.Season = holidaySeason;
    } else {
        key.Season = r.P(dayTypeAt + 2);
        key.Day = r.P(dayTypeAt + 3);
    }
    key.Mode = r.P(dayTypeAt + 4);
    return key;
}

bool IsModeOf(const TTimerReply& r, const TModeKey& key)
{
    return IsTimerDayType(key.DayType) && IsTimerChannelOf(r.SourceType(), key.Channel) && IsTimerSeason(key.Season)
           && IsTimerDayOf(r.SourceType(), key.Day) && IsTimerMode(key.Mode);
}

bool StoreModeContent(const TTimerReply& r, const TContentLayout& layout, qint64 dIndex)
{
    const TModeKey key = ModeKeyAt(r, layout.DayTypeAt(), layout.HolidaySeason);
    if (!IsModeOf(r, key))
        return false;
    const int tokenCount = std::min<int>(r.P(0), TimerConditionTokens);
    const quint16 start = std::min(r.Word(layout.StartAt()), MaxStart);
    const int enable = r.P(21) == 1 ? 1 : 0;
    return RunInTransaction([&] {
        if (!StoreTimerRow(QStringLiteral("tmpDayMode"), ModeKeyColumns(dIndex, key),
                           {{"RelayStart", start}, {"IsEnable", enable}, {"IsHadUpdateRelayStart", 1},
                            {"IsHadUpdateEnable", 1}}))
            return false;
        for (int slot = 0; slot < layout.GroupSlots; ++slot) {
            const quint16 group = r.Word(22 + 2 * slot);
            TTimerColumns slotKey = ModeKeyColumns(dIndex, key);
            slotKey.push_back({"GroupIndex", slot});
            if (!StoreTimerRow(QStringLiteral("tmpGroupInDayMode"), slotKey,
                               {{"GroupName", group > layout.LastGroup ? layout.EmptyGroup : group},
                                {"IsHadUpdated", 1}}))
                return false;
        }
        if (tokenCount == 0)
            return true;
        // All twenty positions, whatever the count: the rest reads as empty.
        TTimerColumns tokens;
        for (int i = 1; i <= TimerConditionTokens; ++i)
            tokens.push_back({QStringLiteral("Condition%1").arg(i), TimerConditionTokenText(r.P(i))});
        tokens.push_back({"IsHadUpdated", 1});
        TTimerColumns conditionKey = ModeKeyColumns(dIndex, key);
        conditionKey.push_back({"ConditionIndex", 0});
        return StoreTimerRow(QStringLiteral("tmpCondition"), conditionKey, tokens);
    });
}

bool IsRelation(quint8 code)
{
    return code == 42 || code == 43 || code == 44;
}

// Limits of switch and numeric sensors are values; those of time points and segments hour and minute.
int LimitInReply(const TTimerReply& r, int at, int groupType)
{
    if (groupType == 5 || groupType == 6)
        return r.Word(at);
    return r.P(at) * 60 + r.P(at + 1);
}

bool StoreSensorGroup(const TTimerReply& r, qint64 dIndex)
{
    const quint16 type = r.SourceType();
    const quint8 holidaySeason = type == 103 || type == 104 ? 0 : 4;
    const TModeKey key = ModeKeyAt(r, 18, holidaySeason);
    if (!IsModeOf(r, key) || !IsTimerSensorGroup(r.P(23)))
        return false;
    const int groupType = (r.P(0) >> 4) > 6 ? 0 : r.P(0) >> 4;
    TTimerColumns columns{{"SensorGroupType", groupType},
                          {"SensorGroupSubType", r.P(0) & 0x0F},
                          {"SensorValid", r.P(1) == 1 ? 1 : 0},
                          {"QtyCount", std::min<int>(r.P(2), SensorsInGroup)}};
    for (int i = 0; i < SensorsInGroup; ++i) {
        columns.push_back({QStringLiteral("SubNetID%1").arg(i + 1), r.P(3 + 2 * i)});
        columns.push_back({QStringLiteral("DeviceID%1").arg(i + 1), r.P(4 + 2 * i)});
    }
    columns.push_back({"Relation", IsRelation(r.P(13)) ? r.P(13) : 0});
    columns.push_back({"LowLimit", LimitInReply(r, 14, groupType)});
    columns.push_back({"HighLimit", LimitInReply(r, 16, groupType)});
    columns.push_back({"IsHadUpdated", 1});
    TTimerColumns groupKey = ModeKeyColumns(dIndex, key);
    groupKey.push_back({"SensorGroupIndex", r.P(23)});
    return StoreTimerRow(QStringLiteral("tmpSensorGroup"), groupKey, columns);
}

} // namespace

QString TimerConditionTokenText(quint8 code)
{
    static const char* const texts[] = {"(", ")", "AND", "OR", "AVERAGE", "S1", "S2", "S3", "S4"};
    if (code < 40 || code > 48)
        return QStringLiteral("");   // stored as an empty text, not as NULL
    return QString::fromLatin1(texts[code - 40]);
}

void ShowDayModeContent(const TTimerReply& r)
{
    const TContentLayout* layout = r.Context == TimerContentContextA   ? &LayoutA
                                   : r.Context == TimerContentContextB ? &LayoutB
                                                                       : nullptr;
    const int lastByte = layout ? layout->LastByte() : 23;
    if ((!layout && r.Context != TimerSensorGroupContext) || !r.Has(lastByte))
        return;
    const auto dIndex = r.DIndex();
    if (!dIndex)
        return;
    if (layout ? StoreModeContent(r, *layout, *dIndex) : StoreSensorGroup(r, *dIndex))
        r.Seen();
}
