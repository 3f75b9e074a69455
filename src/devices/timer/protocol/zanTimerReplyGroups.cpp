// The controlled groups of a timer: pages of group numbers, group remarks, member counts and members. Only
// the group numbers the model takes are stored (IsTimerGroupOf).
#include "devices/timer/protocol/zanTimerMemberRecord.h"
#include "devices/timer/protocol/zanTimerModelLimits.h"
#include "devices/timer/protocol/zanTimerReplyFrame.h"
#include "devices/timer/protocol/zanTimerState.h"
#include "devices/timer/protocol/zanTimerTables.h"
#include "foundation/catalogue/zanTargetRunTime.h"
#include "foundation/database/zanDBAccess.h"

#include <algorithm>

namespace {

constexpr quint8 MaxMemberKind = 6;
constexpr quint8 UnknownMemberKind = 3;

// False, storing nothing, for a member whose run time no target holds.
bool StoreMember(qint64 dIndex, quint16 group, int index, const TTimerMemberFields& m)
{
    const std::optional<TTargetRunTime> runTime = TargetRunTimeOfSeconds(m.RunSeconds);
    return runTime
           && StoreTimerRow(QStringLiteral("tmpGroupMember"),
                            {{"DIndex", dIndex}, {"GroupName", group}, {"GroupMemberIndex", index}},
                            {{"ObjType", m.Kind},
                             {"SubNetID", m.SubNetID},
                             {"DeviceID", m.DeviceID},
                             {"FirstParameter", m.Parameter1},
                             {"SecondParameter", m.Parameter2},
                             {"RunTimeMinute", runTime->Minutes},
                             {"RunTimeSecond", runTime->Seconds},
                             {"IsHadUpdated", 1}});
}

// The payload from byte `at` on, for the member codec.
QByteArray PayloadFrom(const TTimerReply& r, int at)
{
    QByteArray bytes;
    for (int i = at; i < r.PayloadLength(); ++i)
        bytes += char(r.P(i));
    return bytes;
}

} // namespace

// A page of group numbers: p1 of them from p2 on, as many as the frame carries; a number the model cannot have
// is left out.
void ShowAllGroupInfo(const TTimerReply& r)
{
    if (!r.Has(1))
        return;
    const auto dIndex = r.DIndex();
    if (!dIndex)
        return;
    const int count = std::min<int>(r.P(1), (r.PayloadLength() - 2) / 2);
    const bool stored = RunInTransaction([&] {
        for (int i = 0; i < count; ++i) {
            const quint16 group = r.Word(2 + 2 * i);
            if (IsTimerGroupOf(r.SourceType(), group)
                && !StoreTimerRow(QStringLiteral("tmpGroup"), {{"DIndex", *dIndex}, {"GroupName", group}}, {}))
                return false;
        }
        return true;
    });
    if (stored)
        r.Seen();
}

void ShowGroupRemark(const TTimerReply& r)
{
    if (!r.Has(21) || !IsTimerGroupOf(r.SourceType(), r.Word(0)))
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
    const bool packed = IsPackedMemberType(r.SourceType());
    const int size = packed ? PackedMemberBytes : FullMemberBytes;
    const int count = std::min<int>(r.P(5), (r.PayloadLength() - 6) / size);
    const QByteArray records = PayloadFrom(r, 6);
    RunInTransaction([&] {
        if (!IsTimerGroupOf(r.SourceType(), group))
            return false;
        if (!ExecSQL(QStringLiteral("update tmpGroup set IsHadUpdatedMember=1 where DIndex=? and GroupName=?"),
                     {*dIndex, group}))
            return false;
        for (int k = 0; k < count; ++k) {
            if (!StoreMember(*dIndex, group, r.P(4) + 1 + k, TimerMemberFrom(records, k * size, packed)))
                return false;
        }
        return true;
    });
    r.Seen();
}

// One member of the newer models; not seen: the request waits for the echoed group and member.
void ShowGroupMemberInfo2(const TTimerReply& r)
{
    if (!r.Has(9) || !IsTimerGroupOf(r.SourceType(), r.Word(0)))
        return;
    const auto dIndex = r.DIndex();
    if (!dIndex)
        return;
    TTimerMemberFields member = TimerMemberFrom(PayloadFrom(r, 3), 0, false);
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
