/*
 * Works on one controlled group at a time, whose members sit in the shared LogicGroupMembers array
 * with the group number in slot 1. ReadLogicGroupMembers requests them from the device,
 * LogicGroupMembersInWork hands out a copy and KeepWrittenLogicGroupMember puts a written member
 * back. Flag marks a slot whose values are taken from memory; for an unmarked one the copy falls
 * back on a database table.
 */
#include "devices/logic/pages/zanLogicControlledGroups.h"

#include "devices/logic/protocol/zanLogicGroupRequests.h"
#include "devices/logic/protocol/zanLogicState.h"
#include "foundation/database/zanPublicConnection.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

TLogicGroupMemberRecord RecordOf(const TLogicGroupMember& member, quint8 memberNo)
{
    return {.MemberNo = memberNo, .Kind = member.Kind, .SubNetID = member.SubNetID, .DeviceID = member.DeviceID,
            .First = member.Para1, .Second = member.Para2, .Minutes = member.ObjMinute, .Seconds = member.ObjSecond};
}

// The member as the reply unit stored it; nullopt when no row holds it.
std::optional<TLogicGroupMemberRecord> StoredMember(quint16 groupNo, quint8 memberNo)
{
    QSqlQuery query(PublicConnection);
    query.prepare(QStringLiteral("select Kind, SubNetID, DeviceID, Para1, Para2, ObjMinute, ObjSecond "
                                 "from tmpLogicGroupFor1102 where GroupNo=? and ObjectNo=?"));
    query.addBindValue(groupNo);
    query.addBindValue(memberNo);
    if (!query.exec() || !query.next())
        return std::nullopt;
    const auto byte = [&](int column) { return quint8(query.value(column).toUInt()); };
    return TLogicGroupMemberRecord{.MemberNo = memberNo, .Kind = byte(0), .SubNetID = byte(1), .DeviceID = byte(2),
                                   .First = byte(3), .Second = byte(4), .Minutes = byte(5), .Seconds = byte(6)};
}

} // namespace

bool ReadLogicGroupMembers(quint16 groupNo)
{
    try {
        // Another group's members would keep their Flag and be skipped below, so the whole array
        // is emptied first.
        if (LogicGroupMembers[1].GroupNo != groupNo)
            for (TLogicGroupMember& member : LogicGroupMembers)
                member = TLogicGroupMember{};
        for (quint8 i = 1; i <= LogicGroupMemberSlots; ++i) {
            TLogicGroupMember& member = LogicGroupMembers[i];
            // Set before the request, so after a failure a second call for the same group keeps
            // the flagged members and asks only for the rest.
            member.GroupNo = groupNo;
            if (!member.Flag && !zanReadLogicControlledGroupMember(CurLogicSubNetID, CurLogicDeviceID, groupNo, i, 0))
                return false;
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

TLogicGroupMembers LogicGroupMembersInWork()
{
    TLogicGroupMembers members{};
    const quint16 groupNo = LogicGroupMembers[1].GroupNo;
    for (quint8 i = 1; i <= LogicGroupMemberSlots; ++i) {
        const TLogicGroupMember& kept = LogicGroupMembers[i];
        // Slots count from 1 and the result from 0. A member found neither in memory nor in the
        // table gives an empty record with just its number.
        TLogicGroupMemberRecord& out = members[std::size_t(i - 1)];
        if (kept.Flag)
            out = RecordOf(kept, i);
        else if (const auto stored = StoredMember(groupNo, i))
            out = *stored;
        else
            out.MemberNo = i;
    }
    return members;
}

void KeepWrittenLogicGroupMember(const TLogicGroupMemberRecord& member)
{
    if (member.MemberNo < 1 || member.MemberNo > LogicGroupMemberSlots)
        return;
    TLogicGroupMember& kept = LogicGroupMembers[member.MemberNo];
    // The new value is built before it is assigned, so writing member 1 keeps its own GroupNo.
    // Flag 1 makes this copy win over the stored row and spares it a later request.
    kept = TLogicGroupMember{.GroupNo = LogicGroupMembers[1].GroupNo,
                             .ObjectNo = member.MemberNo,
                             .Kind = member.Kind,
                             .SubNetID = member.SubNetID,
                             .DeviceID = member.DeviceID,
                             .Para1 = member.First,
                             .Para2 = member.Second,
                             .ObjMinute = member.Minutes,
                             .ObjSecond = member.Seconds,
                             .Flag = 1};
}

QString ReadLogicGroupRemarkText(quint8 subNetID, quint8 deviceID, quint16 groupNo)
{
    try {
        // Cleared so that the text of an earlier reply cannot be returned. Group 0 gives an empty
        // text without a request, and a failed read gives the same.
        LogicReplyText.clear();
        if (groupNo == 0 || !zanReadLogicGroupRemark(subNetID, deviceID, groupNo))
            return {};
        return LogicReplyText;
    } catch (const std::exception&) {
        return {};
    }
}
