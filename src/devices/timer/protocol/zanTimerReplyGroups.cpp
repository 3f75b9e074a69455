// The controlled groups of a timer: pages of group numbers, group remarks, member counts and members.
#include "devices/timer/protocol/zanTimerReplyFrame.h"
#include "devices/timer/protocol/zanTimerState.h"
#include "devices/timer/protocol/zanTimerTables.h"
#include "foundation/zanDBAccess.h"

#include <algorithm>

namespace {

constexpr quint16 PackedMemberType = 101;   // four bytes a member: kind and first parameter share a byte
constexpr int PackedMemberBytes = 4;
constexpr int MemberBytes = 7;
constexpr int PackedKindOfNoTarget = 3;
constexpr quint8 MaxMemberKind = 6;
constexpr quint8 UnknownMemberKind = 3;

struct TMember {
    int Kind = 0;
    int SubNetID = 0;
    int DeviceID = 0;
    int Parameter1 = 0;
    int Parameter2 = 0;
    int RunSeconds = 0;
};

bool StoreMember(qint64 dIndex, quint16 group, int index, const TMember& m)
{
    return StoreTimerRow(QStringLiteral("tmpGroupMember"),
                         {{"DIndex", dIndex}, {"GroupName", group}, {"GroupMemberIndex", index}},
                         {{"ObjType", m.Kind},
                          {"SubNetID", m.SubNetID},
                          {"DeviceID", m.DeviceID},
                          {"FirstParameter", m.Parameter1},
                          {"SecondParameter", m.Parameter2},
                          {"RunTimeMinute", m.RunSeconds / 60},
                          {"RunTimeSecond", m.RunSeconds % 60},
                          {"IsHadUpdated", 1}});
}

// Sub-net, device, kind in the two high bits and first parameter in the six low bits, second parameter; both
// high bits set is kind 3, which has no parameters. No run time.
TMember PackedMemberAt(const TTimerReply& r, int at)
{
    TMember m{.SubNetID = r.P(at), .DeviceID = r.P(at + 1)};
    m.Kind = r.P(at + 2) >> 6;
    if (m.Kind != PackedKindOfNoTarget) {
        m.Parameter1 = r.P(at + 2) & 0x3F;
        m.Parameter2 = r.P(at + 3);
    }
    return m;
}

// Sub-net, device, two parameters, run time in seconds (16 bits), kind.
TMember MemberAt(const TTimerReply& r, int at)
{
    return {.Kind = r.P(at + 6),
            .SubNetID = r.P(at),
            .DeviceID = r.P(at + 1),
            .Parameter1 = r.P(at + 2),
            .Parameter2 = r.P(at + 3),
            .RunSeconds = r.Word(at + 4)};
}

} // namespace

// A page of group numbers: p1 of them from p2 on, as many as the frame carries.
void ShowAllGroupInfo(const TTimerReply& r)
{
    if (!r.Has(1))
        return;
    const auto dIndex = r.DIndex();
    if (!dIndex)
        return;
    const int count = std::min<int>(r.P(1), (r.PayloadLength() - 2) / 2);
    const bool stored = RunInTransaction([&] {
        for (int i = 0; i < count; ++i)
            if (!StoreTimerRow(QStringLiteral("tmpGroup"), {{"DIndex", *dIndex}, {"GroupName", r.Word(2 + 2 * i)}}, {}))
                return false;
        return true;
    });
    if (stored)
        r.Seen();
}

void ShowGroupRemark(const TTimerReply& r)
{
    if (!r.Has(21))
        return;
    const auto dIndex = r.DIndex(true);
    if (!dIndex)
        return;
    const TTimerColumns key{{"DIndex", *dIndex}, {"GroupName", r.Word(0)}};
    const TTimerColumns values{{"Remark", r.Remark(2)}, {"IsHadUpdateRemark", 1}};
    if (StoreTimerRow(QStringLiteral("tmpGroup"), key, values))
        r.Seen();
}

// A chunk of a group's members: p5 of them, the first being member p4 (counted from 0 on the bus, from 1 in
// the table), as many as the frame carries.
void ShowGroupMember(const TTimerReply& r)
{
    if (!r.Has(5))
        return;
    const auto dIndex = r.DIndex();
    if (!dIndex)
        return;
    const quint16 group = r.Word(2);
    const bool packed = r.SourceType() == PackedMemberType;
    const int size = packed ? PackedMemberBytes : MemberBytes;
    const int count = std::min<int>(r.P(5), (r.PayloadLength() - 6) / size);
    RunInTransaction([&] {
        if (!ExecSQL(QStringLiteral("update tmpGroup set IsHadUpdatedMember=1 where DIndex=? and GroupName=?"),
                     {*dIndex, group}))
            return false;
        for (int k = 0; k < count; ++k) {
            const int at = 6 + k * size;
            if (!StoreMember(*dIndex, group, r.P(4) + 1 + k, packed ? PackedMemberAt(r, at) : MemberAt(r, at)))
                return false;
        }
        return true;
    });
    r.Seen();
}

// One member of the newer models; not seen: the request waits for the echoed group and member.
void ShowGroupMemberInfo2(const TTimerReply& r)
{
    if (!r.Has(9))
        return;
    const auto dIndex = r.DIndex();
    if (!dIndex)
        return;
    TMember member = MemberAt(r, 3);
    if (member.Kind > MaxMemberKind)
        member.Kind = UnknownMemberKind;
    if (StoreMember(*dIndex, r.Word(0), r.P(2), member)) {
        TimerReplyGroupNo = r.Word(0);
        TimerReplyMemberNo = r.P(2);
    }
}

void ShowCountGroupMember(const TTimerReply& r)
{
    if (!r.Has(0))
        return;
    if (r.P(0) == TimerDone && r.Has(3)) {
        TimerGroupMemberCount = r.P(3);
        r.Seen();
    } else {
        TimerGroupMemberCount = 0;
    }
}
