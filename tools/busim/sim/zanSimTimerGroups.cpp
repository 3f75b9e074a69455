// The simulated timers' controlled groups: the list in pages, remarks, members counted and read in chunks (the
// type 101 packs a member into four bytes), one member at a time, and the member write with its echo. Also the
// status of the 24 universal switches, which every timer answers.
#include "tools/busim/sim/zanSimTimer.h"
#include "tools/busim/sim/zanSimTimerRules.h"

#include <algorithm>

namespace {

constexpr int GroupsPerPage = 30;
constexpr int Remark = 20;
constexpr int MaxPayload = 69;   // what an ordinary frame carries
constexpr quint16 PackedMemberType = 101;
constexpr int UniversalSwitches = 24;

QByteArray GroupKey(quint16 group)
{
    return SimTimerKey(SimTimerGroupRemark, {quint8(group >> 8), quint8(group & 0xFF)});
}

QByteArray MemberKey(quint16 group, quint8 member)
{
    return SimTimerKey(SimTimerGroupMember, {quint8(group >> 8), quint8(group & 0xFF), member});
}

std::vector<quint16> GroupsOf(const TSimDevice& device)
{
    std::vector<quint16> groups;
    for (auto it = device.Memory.lower_bound(SimTimerGroupRemark);
         it != device.Memory.end() && it->first.startsWith(SimTimerGroupRemark); ++it)
        if (it->first.size() == SimTimerGroupRemark.size() + 2)
            groups.push_back(SimWord(it->first, SimTimerGroupRemark.size()));
    return groups;
}

int MemberCount(const TSimDevice& device, quint16 group)
{
    int count = 0;
    while (count < 256 && device.Memory.count(MemberKey(group, quint8(count))))
        ++count;
    return count;
}

// A member as the chunk read sends it. Kept: kind, sub-net, device, parameters, run time (16 bits).
QByteArray MemberRecord(const QByteArray& item, quint16 deviceType)
{
    const quint8 kind = SimByte(item, 0);
    if (deviceType == PackedMemberType)
        return BytesOf({SimByte(item, 1), SimByte(item, 2), quint8(kind << 6 | (SimByte(item, 3) & 0x3F)), SimByte(item, 4)});
    return item.mid(1, 4) + item.mid(5, 2) + char(kind);
}

} // namespace

std::vector<TSimRule> SimTimerGroupRules()
{
    return {
        SimTimerRule(0xD060, 0,
                     [](TSimDevice& d, const QByteArray&) { return WordBytes(quint16(GroupsOf(d).size())); }),
        // A page of group numbers: [page] -> [page, count, numbers].
        SimTimerRule(0xD062, 1,
                     [](TSimDevice& d, const QByteArray& p) {
                         const std::vector<quint16> groups = GroupsOf(d);
                         const int first = SimByte(p, 0) * GroupsPerPage;
                         const int count = std::clamp(int(groups.size()) - first, 0, GroupsPerPage);
                         QByteArray reply = BytesOf({SimByte(p, 0), quint8(count)});
                         for (int i = 0; i < count; ++i)
                             reply += WordBytes(groups[std::size_t(first + i)]);
                         return reply;
                     }),
        SimTimerWrite(0xD006, 2,
                      [](TSimDevice& d, const QByteArray& p) {
                          d.Memory.try_emplace(GroupKey(SimWord(p, 0)), QByteArray(Remark, char(0xFF)));
                      }),
        SimTimerRule(0xD082, 2,
                     [](TSimDevice& d, const QByteArray& p) {
                         return p.left(2) + SimTimerItem(d, GroupKey(SimWord(p, 0)), QByteArray(Remark, char(0xFF)));
                     }),
        SimTimerWrite(0xD080, 22,
                      [](TSimDevice& d, const QByteArray& p) { d.Memory[GroupKey(SimWord(p, 0))] = p.mid(2, Remark); }),
        // Member count: [group] -> [F8, group, count].
        SimTimerRule(0xD012, 2,
                     [](TSimDevice& d, const QByteArray& p) {
                         return BytesOf({SimDone}) + p.left(2) + char(MemberCount(d, SimWord(p, 0)));
                     }),
        // A chunk: [group, first, count] -> [F8, 0, group, first, n, records]; as many as one frame carries.
        SimTimerRule(0xD00A, 4,
                     [](TSimDevice& d, const QByteArray& p) {
                         const quint16 group = SimWord(p, 0);
                         const int first = SimByte(p, 2);
                         const int recordBytes = d.DeviceType == PackedMemberType ? 4 : 7;
                         const int fitting = (MaxPayload - 6) / recordBytes;
                         const int count = std::clamp(std::min({int(SimByte(p, 3)), MemberCount(d, group) - first, fitting}), 0, 255);
                         QByteArray reply = BytesOf({SimDone, 0}) + p.left(3) + char(count);
                         for (int k = 0; k < count; ++k)
                             reply += MemberRecord(d.Memory[MemberKey(group, quint8(first + k))], d.DeviceType);
                         return reply;
                     }),
        // One member: [group, index] -> [group, index, sub-net, device, parameters, run time, kind].
        SimTimerRule(0xD086, 3,
                     [](TSimDevice& d, const QByteArray& p) -> std::optional<QByteArray> {
                         const auto found = d.Memory.find(MemberKey(SimWord(p, 0), SimByte(p, 2)));
                         if (found == d.Memory.end())
                             return std::nullopt;
                         return p.left(3) + MemberRecord(found->second, 0);
                     }),
        // The member write: [group, index, sub-net, device, parameters, run time, kind] -> [group, index, F8].
        {.Request = 0xD084,
         .Reply = 0xD085,
         .Build = [](TSimDevice& d, const TFrameView& frame) -> std::optional<QByteArray> {
             const QByteArray p = PayloadOf(frame);
             if (p.size() < 10)
                 return std::nullopt;
             if (d.RefuseWrites)
                 return p.left(3) + char(SimRefused);
             d.Memory[MemberKey(SimWord(p, 0), SimByte(p, 2))] = p.mid(9, 1) + p.mid(3, 6);
             return p.left(3) + char(SimDone);
         }},
        // The universal switches' states, to any timer asked (also by broadcast).
        SimTimerRule(0xF12E, 0,
                     [](TSimDevice& d, const QByteArray&) {
                         return SimTimerItem(d, SimTimerSwitches, QByteArray(UniversalSwitches, '\0'));
                     }),
    };
}
