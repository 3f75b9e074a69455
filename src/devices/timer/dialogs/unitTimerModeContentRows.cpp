/*
 * Builds the bytes sent for one day mode and keeps that mode's records in tmpDayMode, tmpCondition
 * and tmpGroupInDayMode. The same six key parts find the records in all three tables: KeyWhere
 * with KeyParams for most reads, KeyColumns for writes. Conditions, enable and start delay are
 * handed out only when their read flags are set. Storing sets those flags too, so content that was
 * stored counts as read from then on.
 */
#include "devices/timer/dialogs/unitTimerModeContentRows.h"

#include "devices/timer/dialogs/unitConditionSlots.h"
#include "devices/timer/protocol/zanTimerTables.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanWorkTable.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

// The order of the question marks must match KeyParams. The leading space is needed because the
// text is appended straight to a table name.
const QString KeyWhere = QStringLiteral(" where DIndex=? and ChannelIndex=? and SeasonIndex=? and DayType=? and "
                                        "DayDtl=? and Mode=?");

TSqlParams KeyParams(const TTimerModeContentKey& key)
{
    return {DIndexParam(key.DIndex), key.Day.Channel, key.Day.Season, key.Day.DayType, key.Day.Day, key.Mode};
}

TTimerColumns KeyColumns(const TTimerModeContentKey& key)
{
    // A timer index that is not a number becomes 0 here, since toLongLong() returns 0 when it
    // fails.
    return {{"DIndex", key.DIndex.toLongLong()}, {"ChannelIndex", key.Day.Channel}, {"SeasonIndex", key.Day.Season},
            {"DayType", key.Day.DayType},        {"DayDtl", key.Day.Day},           {"Mode", key.Mode}};
}

// High byte first: 300 (0x012C) is appended as 01 2C.
void AppendWord(QByteArray& bytes, quint16 value)
{
    bytes.append(char(value >> 8));
    bytes.append(char(value & 0xFF));
}

} // namespace

QByteArray TimerModeContentBlock(const QStringList& conditionTexts, bool enabled, const QList<quint16>& groups,
                                 quint16 delaySeconds)
{
    // After the condition bytes, enabled with groups 1 and 300 and a delay of 10 gives 01, 00 01,
    // 01 2C, 00 0A. No group count is written, so the length of `groups` alone decides where the
    // delay lands; the caller has to pass as many groups as the receiver expects.
    QByteArray block = ConditionBlock(conditionTexts);
    block.append(char(enabled ? 1 : 0));
    for (const quint16 group : groups)
        AppendWord(block, group);
    AppendWord(block, delaySeconds);
    return block;
}

bool IsTimerModeConditionRead(const TTimerModeContentKey& key)
{
    // The key parts stand in a different order here than in KeyWhere, so KeyParams cannot be used
    // for this statement.
    return IsExsitData(QStringLiteral("select DIndex from tmpCondition where Mode=? and DayDtl=? and DayType=? and "
                                      "SeasonIndex=? and ChannelIndex=? and DIndex=? and IsHadUpdated=1 limit 1"),
                       {key.Mode, key.Day.Day, key.Day.DayType, key.Day.Season, key.Day.Channel,
                        DIndexParam(key.DIndex)});
}

std::optional<QStringList> TimerModeConditionTexts(const TTimerModeContentKey& key)
{
    QString columns;
    // Builds "Condition1, Condition2, ..." up to ConditionSlots. The columns are named from 1 but
    // read from 0, so value(0) below is Condition1.
    for (int i = 1; i <= ConditionSlots; ++i)
        columns += (i > 1 ? QStringLiteral(", Condition") : QStringLiteral("Condition")) + QString::number(i);
    QSqlQuery condition(PublicConnection);
    // No value means the condition was not read or the query failed; a condition that was read but
    // is blank comes back as a list of empty texts instead.
    if (!RunStatement(condition, QStringLiteral("select ") + columns + QStringLiteral(" from tmpCondition") + KeyWhere
                                     + QStringLiteral(" and IsHadUpdated=1 limit 1"),
                      KeyParams(key))
        || !condition.next())
        return std::nullopt;
    QStringList texts;
    for (int i = 0; i < ConditionSlots; ++i)
        texts << condition.value(i).toString();
    return texts;
}

TTimerModeSettings TimerModeSettings(const TTimerModeContentKey& key)
{
    TTimerModeSettings settings;
    QSqlQuery mode(PublicConnection);
    if (!RunStatement(mode, QStringLiteral("select IsEnable, IsHadUpdateEnable, RelayStart, IsHadUpdateRelayStart from "
                                           "tmpDayMode") + KeyWhere,
                      KeyParams(key))
        || !mode.next())
        return settings;
    // Each setting has its own flag, so one can be known while the other stays empty. An unset
    // flag leaves the optional empty rather than false, which keeps "not read" apart from
    // "disabled".
    if (mode.value(1).toInt() != 0)
        settings.Enabled = mode.value(0).toInt() != 0;
    if (mode.value(3).toInt() != 0)
        settings.RelayStart = mode.value(2);
    return settings;
}

std::vector<std::pair<int, uint>> TimerModeGroupSlots(const TTimerModeContentKey& key)
{
    std::vector<std::pair<int, uint>> groupSlots;
    QSqlQuery rows(PublicConnection);
    if (RunStatement(rows, QStringLiteral("select GroupIndex, GroupName from tmpGroupInDayMode") + KeyWhere
                               + QStringLiteral(" order by GroupIndex"),
                     KeyParams(key)))
        while (rows.next())
            groupSlots.emplace_back(rows.value(0).toInt(), rows.value(1).toUInt());
    return groupSlots;
}

bool StoreTimerModeContent(const TTimerModeContentKey& key, const QStringList& conditionTexts, bool enabled,
                           int relayStart, const QList<quint16>& groups)
{
    const TTimerColumns keyColumns = KeyColumns(key);
    // A false from any step ends the work and is handed to RunInTransaction, so that a mode is not
    // left with new settings beside old conditions or groups.
    return RunInTransaction([&] {
        if (!StoreTimerRow(QStringLiteral("tmpDayMode"), keyColumns,
                           {{"RelayStart", relayStart}, {"IsHadUpdateRelayStart", 1},
                            {"IsEnable", enabled ? 1 : 0}, {"IsHadUpdateEnable", 1}}))
            return false;
        TTimerColumns tokens;
        // value(i) gives an empty text past the end of the list, so a shorter condition overwrites
        // the remaining slots and no old tokens stay behind it.
        for (int i = 0; i < ConditionSlots; ++i)
            tokens.push_back({QStringLiteral("Condition%1").arg(i + 1), conditionTexts.value(i)});
        tokens.push_back({"IsHadUpdated", 1});
        TTimerColumns conditionKey = keyColumns;
        conditionKey.push_back({"ConditionIndex", 0});
        if (!StoreTimerRow(QStringLiteral("tmpCondition"), conditionKey, tokens))
            return false;
        // Only slots from 0 up to the list's length are written: two groups set slots 0 and 1 and
        // leave slot 2 as it was. To clear a slot the caller has to pass a value for it.
        for (int slot = 0; slot < groups.size(); ++slot) {
            TTimerColumns slotKey = keyColumns;
            slotKey.push_back({"GroupIndex", slot});
            if (!StoreTimerRow(QStringLiteral("tmpGroupInDayMode"), slotKey, {{"GroupName", groups[slot]}}))
                return false;
        }
        return true;
    });
}
