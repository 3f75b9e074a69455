/*
 * Checks the answers of room-division controllers and writes what they carry into working tables,
 * or into RoomRemarks for the panel remarks of type 200. A handler finds the sender's DIndex in
 * tmpDevice, makes sure the last byte it needs is there, checks item numbers against their ranges
 * and stores; false at any of these steps leaves the answer unrecorded. Order matters between
 * reads: group mode answers use the group count that the grouping answer stored, combination
 * remarks update rows of that answer, and combination key remarks update rows the mode answer
 * inserted.
 */
#include "devices/room/division/zanRoomDivisionStore.h"

#include "devices/room/division/zanRoomDivisionRequests.h"
#include "devices/room/protocol/zanRoomState.h"
#include "foundation/catalogue/zanBusConstants.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceAreas.h"
#include "mainwindow/zanDeviceDelete.h"

#include <QStringList>
#include <algorithm>
#include <optional>

namespace {

constexpr int MaxRunSeconds = 3600;
constexpr quint8 MaxCombinationMode = 3;

quint8 GroupOfKey(int key)
{
    return key <= DivisionGroupKeys ? 1 : 2;
}

// The device type must match as well as the address, so an answer from a device listed under
// another type finds no row and is not stored.
std::optional<qint64> SenderDIndex(const TDivisionReply& r)
{
    TCachedQuery query;
    if (!RunStatement(query,
                      QStringLiteral("select DIndex from tmpDevice where SubNetID=? and DeviceID=? and DeviceType=? "
                                     "limit 1"),
                      {r.View.SourceSubNetID(), r.View.SourceDeviceID(), r.View.SourceDeviceType()})
        || !query.next() || query.value(0).isNull())
        return std::nullopt;
    return query.value(0).toLongLong();
}

int RunSeconds(const TDivisionReply& r, int high)
{
    // High byte first: 0x01 0x2C gives 300, while 0xFF 0xFF, 65535, is cut to 3600.
    return std::min(int(r.P(high)) << 8 | r.P(high + 1), MaxRunSeconds);
}

// The combination variant keeps the kinds a combination key may have (0 and 85 to 92).
quint8 CombinationKind(quint8 kind)
{
    // So 84 becomes 0, 85 and 92 stay, and 100 becomes 0.
    return (kind >= 1 && kind <= 84) || kind > 92 ? 0 : kind;
}

bool StoreCombination(qint64 dIndex, const TDivisionReply& r)
{
    // Byte 39 is the last one of panel 12, so this one test covers the whole loop below.
    if (!r.Has(DivisionCombinationGroupBytes) || !InDivisionRange(r.P(1), 1, DivisionCombinations))
        return false;
    // A count of 0 or above 2 is stored as one group; 1 and 2 stay.
    const quint8 groups = r.P(3) == 0 || r.P(3) > 2 ? 1 : r.P(3);
    QStringList columns{QStringLiteral("ID"), QStringLiteral("DIndex"), QStringLiteral("CombNumber"),
                        QStringLiteral("InputState"), QStringLiteral("GroupNumber")};
    // Same order as the columns above; the loop extends both lists together, three entries a
    // panel.
    TSqlParams values{r.P(1), dIndex, r.P(1), r.P(2), groups};
    for (int panel = 1; panel <= DivisionCombinationPanels; ++panel) {
        // Three bytes a panel from byte 4: panel 1 reads 4 to 6, panel 12 reads 37 to 39.
        const int at = 4 + (panel - 1) * 3;
        columns << QStringLiteral("Flag%1").arg(panel) << QStringLiteral("SubNetID%1").arg(panel)
                << QStringLiteral("DeviceID%1").arg(panel);
        values << r.P(at) << r.P(at + 1) << r.P(at + 2);
    }
    QStringList updates;
    // Skips ID, DIndex and CombNumber, which identify the row; Remark is not among the columns, so
    // this statement leaves it unchanged.
    for (const QString& column : columns.mid(3))
        updates << QStringLiteral("%1=excluded.%1").arg(column);
    const QString marks = QStringList(columns.size(), QStringLiteral("?")).join(',');
    return ExecSQL(QStringLiteral("insert into tmpDivisionGroupNEW (%1) values (%2) on conflict (DIndex, CombNumber) "
                                  "do update set %3")
                       .arg(columns.join(','), marks, updates.join(',')),
                   values);
}

bool StoreGroups(qint64 dIndex, const TDivisionReply& r)
{
    if (!r.Has(DivisionGroupBytes))
        return false;
    // Only groups 1 and 2 get rows: a count of 5 adds two, a count of 0 none.
    const int groups = std::min<int>(r.P(1), 2);
    // Group and panel rows are written in one transaction, so a failure half way leaves no partial
    // grouping.
    return RunInTransaction([&] {
        for (int group = 1; group <= groups; ++group)
            if (!ExecSQL(QStringLiteral("insert or ignore into tmpDivisionGroup (GroupIndex, DIndex) values (?, ?)"),
                         {group, dIndex}))
                return false;
        for (int panel = 1; panel <= DivisionGroupPanels; ++panel) {
            const int at = 2 + (panel - 1) * 3;
            // A panel naming a group above 2 is stored with group 0, as belonging to neither
            // group.
            const quint8 group = r.P(at) > 2 ? 0 : r.P(at);
            if (!ExecSQL(QStringLiteral("insert into tmpDivisionGroupDtl (GroupDtlID, GroupIndex, DIndex, SubNetID, "
                                        "DeviceID) values (?, ?, ?, ?, ?) on conflict (DIndex, GroupDtlID) do update "
                                        "set GroupIndex=excluded.GroupIndex, SubNetID=excluded.SubNetID, "
                                        "DeviceID=excluded.DeviceID"),
                         {panel, group, dIndex, r.P(at + 1), r.P(at + 2)}))
                return false;
        }
        return true;
    });
}

} // namespace

bool TDivisionReply::IsCombination() const
{
    return View.SourceDeviceType() == DivisionCombinationType;
}

QString TDivisionReply::Remark(int offset) const
{
    QByteArray bytes;
    for (int i = 0; i < RemarkBusBytes; ++i)
        bytes.append(char(P(offset + i)));
    // A field of nothing but 0xFF gives an empty remark instead of 20 converted characters.
    if (bytes == QByteArray(RemarkBusBytes, char(0xFF)))
        return {};
    // A zero byte ends the text early; without one, all 20 bytes are converted.
    const int end = bytes.indexOf('\0');
    return BusBytesToText(end < 0 ? bytes : bytes.left(end)).trimmed();
}

bool ShowDivisionGroupInfo(const TDivisionReply& r)
{
    const std::optional<qint64> dIndex = SenderDIndex(r);
    // The delete for this device has to succeed before the new grouping is stored; a false from it
    // leaves the answer unrecorded.
    if (!dIndex || !DeleteQueData(DeviceArea::Division, false, QString::number(*dIndex), true))
        return false;
    return r.IsCombination() ? StoreCombination(*dIndex, r) : StoreGroups(*dIndex, r);
}

bool ShowDivisionGroupDtl(const TDivisionReply& r)
{
    const std::optional<qint64> dIndex = SenderDIndex(r);
    if (!dIndex || !r.Has(1 + RemarkBusBytes))
        return false;
    // Status and item number take bytes 0 and 1; the 20 remark bytes follow up to byte 21, which
    // the test above asked for.
    const QString remark = r.Remark(2);
    if (r.IsCombination())
        return InDivisionRange(r.P(1), 1, DivisionCombinations)
               && ExecSQL(QStringLiteral("update tmpDivisionGroupNEW set Remark=? where DIndex=? and CombNumber=?"),
                          {remark, *dIndex, r.P(1)});
    return InDivisionRange(r.P(1), 1, DivisionGroupPanels)
           && ExecSQL(QStringLiteral("update tmpDivisionGroupDtl set Remark=?, IsHadUpdatedRemark=1 "
                                     "where DIndex=? and GroupDtlID=?"),
                      {remark, *dIndex, r.P(1)});
}

bool ShowDivisionCombRemark(const TDivisionReply& r)
{
    const std::optional<qint64> dIndex = SenderDIndex(r);
    if (!dIndex || !r.Has(1 + RemarkBusBytes) || !InDivisionRange(r.P(1), 1, DivisionCombinations))
        return false;
    return ExecSQL(QStringLiteral("update tmpDivisionGroupNEW set Remark=? where DIndex=? and CombNumber=?"),
                   {r.Remark(2), *dIndex, r.P(1)});
}

bool ShowDivisionKey(const TDivisionReply& r)
{
    const std::optional<qint64> dIndex = SenderDIndex(r);
    if (!dIndex)
        return false;
    if (r.IsCombination()) {
        const quint8 combination = r.P(1);
        const quint8 panel = r.P(2);
        if (!r.Has(2 + RemarkBusBytes) || !InDivisionRange(combination, 1, DivisionCombinations)
            || !InDivisionRange(panel, 1, DivisionCombinationPanels))
            return false;
        // When another device answers, the remarks held are emptied first, so its panels do not
        // mix with those of the device before.
        if (RoomRemarksDIndex != *dIndex) {
            RoomRemarks = {};
            RoomRemarksDIndex = *dIndex;
        }
        TRoomRemarkNew& remarks = RoomRemarks[combination];
        remarks.Remarks[panel] = r.Remark(3);
        // Panel 12 alone sets this mark and each other panel clears it, so it stands for a full
        // set only when the panels are read in rising order.
        remarks.Tail[0] = panel == DivisionCombinationPanels ? 1 : 0;   // IsAllRead
        return true;
    }
    const quint8 key = r.P(1);
    if (!r.Has(1 + RemarkBusBytes) || !InDivisionRange(key, 1, DivisionKeys))
        return false;
    // On an existing row only the remark and its flag change, so a mode stored earlier for the key
    // stays.
    return ExecSQL(QStringLiteral("insert into tmpDivisionKey (KeyIndex, GroupIndex, DIndex, Remark, IsHadUpdatedRemark) "
                                  "values (?, ?, ?, ?, 1) on conflict (DIndex, GroupIndex, KeyIndex) do update set "
                                  "Remark=excluded.Remark, IsHadUpdatedRemark=1"),
                   {key, GroupOfKey(key), *dIndex, r.Remark(2)});
}

bool ShowDivisionKeyRemarkNew(const TDivisionReply& r)
{
    const std::optional<qint64> dIndex = SenderDIndex(r);
    if (!dIndex || !r.Has(2 + RemarkBusBytes) || !InDivisionRange(r.P(1), 1, DivisionCombinations)
        || !InDivisionRange(r.P(2), 1, DivisionKeys))
        return false;
    // The rows are inserted by ShowDivisionGroupMode with an empty remark; without them this
    // update has nothing to fill.
    return ExecSQL(QStringLiteral("update tmpDivisionGroupModeNew set Remark=? where DIndex=? and combNumber=? and ID=?"),
                   {r.Remark(3), *dIndex, r.P(1), r.P(2)});
}

bool ShowDivisionGroupMode(const TDivisionReply& r)
{
    const std::optional<qint64> dIndex = SenderDIndex(r);
    if (!dIndex)
        return false;
    if (r.IsCombination()) {
        const quint8 combination = r.P(1);
        if (!r.Has(1 + DivisionKeys) || !InDivisionRange(combination, 1, DivisionCombinations))
            return false;
        return RunInTransaction([&] {
            // Clears the modes of the device's other combinations too, so the table holds those of
            // the combination read last.
            if (!ExecSQL(QStringLiteral("delete from tmpDivisionGroupModeNew where DIndex=?"), {*dIndex}))
                return false;
            for (int key = 1; key <= DivisionKeys; ++key) {
                // Modes 0 to 3 are kept; 4 and above become 0.
                const quint8 mode = r.P(1 + key) > MaxCombinationMode ? 0 : r.P(1 + key);
                if (!ExecSQL(QStringLiteral("insert into tmpDivisionGroupModeNew (ID, DIndex, GroupIndex, combNumber, "
                                            "Mode, Remark) values (?, ?, ?, ?, ?, '')"),
                             {key, *dIndex, GroupOfKey(key), combination, mode}))
                    return false;
            }
            return true;
        });
    }
    TCachedQuery groups;
    if (!RunStatement(groups, QStringLiteral("select count(*) from tmpDivisionGroup where DIndex=?"), {*dIndex})
        || !groups.next())
        return false;
    // Two groups mean 32 modes; any other count, even 0 before a grouping was stored, means 16.
    const int keys = groups.value(0).toInt() == 2 ? DivisionKeys : DivisionGroupKeys;
    if (!r.Has(keys))
        return false;
    return RunInTransaction([&] {
        for (int key = 1; key <= keys; ++key)
            if (!ExecSQL(QStringLiteral("insert into tmpDivisionKey (KeyIndex, GroupIndex, DIndex, Mode, IsHadUpdatedMode) "
                                        "values (?, ?, ?, ?, 1) on conflict (DIndex, GroupIndex, KeyIndex) do update "
                                        "set Mode=excluded.Mode, IsHadUpdatedMode=1"),
                         {key, GroupOfKey(key), *dIndex, r.P(key)}))
                return false;
        return true;
    });
}

bool ShowDivisionObject(const TDivisionReply& r)
{
    const std::optional<qint64> dIndex = SenderDIndex(r);
    if (!dIndex)
        return false;
    if (r.IsCombination()) {
        if (!r.Has(10) || !InDivisionRange(r.P(1), 1, DivisionCombinations) || !InDivisionRange(r.P(2), 1, DivisionKeys)
            || !InDivisionRange(r.P(3), 1, DivisionKeyTargets))
            return false;
        // The leading combination byte moves the run time to bytes 9 and 10; on the group variant
        // it is at 8 and 9.
        const int seconds = RunSeconds(r, 9);
        // The target number alone decides the conflict, so target 5 read for another key takes the
        // place of the target 5 stored before.
        return ExecSQL(QStringLiteral("insert into tmpDivisionObjectNew (ObjectID, DIndex, CombIndex, KeyIndex, Type, "
                                      "SubNetID, DeviceID, FirstParameter, SecondParameter, RunTimeMinute, RunTimeSecond) "
                                      "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) on conflict (ObjectID) do update set "
                                      "DIndex=excluded.DIndex, CombIndex=excluded.CombIndex, KeyIndex=excluded.KeyIndex, "
                                      "Type=excluded.Type, SubNetID=excluded.SubNetID, DeviceID=excluded.DeviceID, "
                                      "FirstParameter=excluded.FirstParameter, SecondParameter=excluded.SecondParameter, "
                                      "RunTimeMinute=excluded.RunTimeMinute, RunTimeSecond=excluded.RunTimeSecond"),
                       {r.P(3), *dIndex, r.P(1), r.P(2), CombinationKind(r.P(4)), r.P(5), r.P(6), r.P(7), r.P(8),
                        seconds / 60, seconds % 60});
    }
    if (!r.Has(9) || !InDivisionRange(r.P(1), 1, DivisionKeys) || !InDivisionRange(r.P(2), 1, DivisionKeyTargets))
        return false;
    const int seconds = RunSeconds(r, 8);
    // Here device, group, key and target together identify a row, so the targets of several keys
    // stand side by side; key 20 goes into group 2. The kind is stored as received. A run time of
    // 125 seconds becomes 2 minutes 5 seconds, and the cap of 3600 becomes 60 minutes 0 seconds.
    return ExecSQL(QStringLiteral("insert into tmpDivisionObject (ObjectID, KeyIndex, GroupIndex, DIndex, Type, SubNetID, "
                                  "DeviceID, FirstParameter, SecondParameter, RunTimeMinute, RunTimeSecond, IsHadUpdated) "
                                  "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1) on conflict (DIndex, GroupIndex, KeyIndex, "
                                  "ObjectID) do update set Type=excluded.Type, SubNetID=excluded.SubNetID, "
                                  "DeviceID=excluded.DeviceID, FirstParameter=excluded.FirstParameter, "
                                  "SecondParameter=excluded.SecondParameter, RunTimeMinute=excluded.RunTimeMinute, "
                                  "RunTimeSecond=excluded.RunTimeSecond, IsHadUpdated=1"),
                   {r.P(2), r.P(1), GroupOfKey(r.P(1)), *dIndex, r.P(3), r.P(4), r.P(5), r.P(6), r.P(7), seconds / 60,
                    seconds % 60});
}
