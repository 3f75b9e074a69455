// The simulated timers' controlled groups: the list in pages, groups added, renumbered (with their members) and
// deleted, remarks, members counted and read in chunks (the type 101 packs a member into four bytes), one member
// at a time, appended, replaced (0xD084 with its echo, 0xD01E with old and new values) and deleted. A group holds
// up to 26 members (25 on the 101, 14 on the 100 and 108); a write beyond that is refused with 0xF5, and so is
// one that names a group or member the timer does not have. Also the status of the 24 universal switches, which
// every timer answers.
#include "tools/busim/sim/zanSimTimer.h"
#include "tools/busim/sim/zanSimTimerRules.h"

#include <algorithm>

namespace {

constexpr int GroupsPerPage = 30;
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

bool HasGroup(const TSimDevice& device, quint16 group)
{
    return device.Memory.count(GroupKey(group)) != 0;
}

int MemberCapacity(quint16 deviceType)
{
    if (deviceType == 100 || deviceType == 108)
        return 14;
    return deviceType == PackedMemberType ? 25 : 26;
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

// A kept member (kind, sub-net, device, parameters, run time) from the member as a write sends it, in the
// model's form.
QByteArray KeptMember(const QByteArray& p, int at, quint16 deviceType)
{
    if (deviceType == PackedMemberType) {
        const quint8 packed = SimByte(p, at + 2);
        return BytesOf({quint8(packed >> 6), SimByte(p, at), SimByte(p, at + 1), quint8(packed & 0x3F),
                        SimByte(p, at + 3), 0, 0});
    }
    return p.mid(at + 6, 1) + p.mid(at, 6);
}

// A group write: F8 when `change` took it, F5 when it did not (or the timer refuses writes).
TSimRule GroupWrite(quint16 request, int minPayload, std::function<bool(TSimDevice&, const QByteArray&)> change)
{
    return SimPayloadRule(request, minPayload, [change](TSimDevice& d, const QByteArray& p) {
        return BytesOf({!d.RefuseWrites && change(d, p) ? SimDone : SimRefused});
    });
}

// Deletes the member at `index`; the later ones move one place down, so that the members stay without gaps.
void DeleteMember(TSimDevice& d, quint16 group, int index)
{
    for (int i = index; i < 255; ++i) {
        const auto next = d.Memory.find(MemberKey(group, quint8(i + 1)));
        if (next == d.Memory.end()) {
            d.Memory.erase(MemberKey(group, quint8(i)));
            return;
        }
        d.Memory[MemberKey(group, quint8(i))] = next->second;
    }
}

std::vector<TSimRule> MemberWriteRules()
{
    return {
        // Appended: [group, 0, 0, 1, 0] -> kind 0, address 0/0, parameters 1 and 0.
        GroupWrite(0xD008, 6,
                   [](TSimDevice& d, const QByteArray& p) {
                       const quint16 group = SimWord(p, 0);
                       const int count = MemberCount(d, group);
                       if (!HasGroup(d, group) || count >= MemberCapacity(d.DeviceType))
                           return false;
                       d.Memory[MemberKey(group, quint8(count))] = BytesOf({0, SimByte(p, 2), SimByte(p, 3),
                                                                            SimByte(p, 4), SimByte(p, 5), 0, 0});
                       return true;
                   }),
        // Renumbered: [old group, new group]; the members go along.
        GroupWrite(0xD018, 4,
                   [](TSimDevice& d, const QByteArray& p) {
                       const quint16 from = SimWord(p, 0);
                       const quint16 to = SimWord(p, 2);
                       if (!HasGroup(d, from) || HasGroup(d, to))
                           return false;
                       d.Memory[GroupKey(to)] = d.Memory[GroupKey(from)];
                       d.Memory.erase(GroupKey(from));
                       const int count = MemberCount(d, from);
                       for (int i = 0; i < count; ++i) {
                           d.Memory[MemberKey(to, quint8(i))] = d.Memory[MemberKey(from, quint8(i))];
                           d.Memory.erase(MemberKey(from, quint8(i)));
                       }
                       return true;
                   }),
        // Deleted with its members: [group].
        GroupWrite(0xF71E, 2,
                   [](TSimDevice& d, const QByteArray& p) {
                       const quint16 group = SimWord(p, 0);
                       if (!HasGroup(d, group))
                           return false;
                       const int count = MemberCount(d, group);
                       for (int i = 0; i < count; ++i)
                           d.Memory.erase(MemberKey(group, quint8(i)));
                       d.Memory.erase(GroupKey(group));
                       return true;
                   }),
        // A member deleted: [group, index, the member (4 bytes on the 101, else 7)]; the later ones move up.
        GroupWrite(0xD01C, 7,
                   [](TSimDevice& d, const QByteArray& p) {
                       const quint16 group = SimWord(p, 0);
                       const int index = SimByte(p, 2);
                       if (index >= MemberCount(d, group))
                           return false;
                       DeleteMember(d, group, index);
                       return true;
                   }),
        // A member replaced: [group, index, old member, new member] (4-byte members and five zeros on the 101,
        // 7-byte ones on the others). The index may name the next free place, not one beyond it.
        GroupWrite(0xD01E, 16,
                   [](TSimDevice& d, const QByteArray& p) {
                       const quint16 group = SimWord(p, 0);
                       const int index = SimByte(p, 2);
                       const bool packed = d.DeviceType == PackedMemberType;
                       if ((!packed && p.size() < 17) || index >= MemberCapacity(d.DeviceType)
                           || index > MemberCount(d, group))
                           return false;
                       d.Memory[MemberKey(group, quint8(index))] = KeptMember(p, packed ? 7 : 10, d.DeviceType);
                       return true;
                   }),
    };
}

} // namespace

std::vector<TSimRule> SimTimerGroupRules()
{
    std::vector<TSimRule> rules{
        SimPayloadRule(0xD060, 0,
                       [](TSimDevice& d, const QByteArray&) { return WordBytes(quint16(GroupsOf(d).size())); }),
        // A page of group numbers: [page] -> [page, count, numbers].
        SimPayloadRule(0xD062, 1,
                       [](TSimDevice& d, const QByteArray& p) {
                           const std::vector<quint16> groups = GroupsOf(d);
                           const int first = SimByte(p, 0) * GroupsPerPage;
                           const int count = std::clamp(int(groups.size()) - first, 0, GroupsPerPage);
                           QByteArray reply = BytesOf({SimByte(p, 0), quint8(count)});
                           for (int i = 0; i < count; ++i)
                               reply += WordBytes(groups[std::size_t(first + i)]);
                           return reply;
                       }),
        SimConfirmedWrite(0xD006, 2,
                          [](TSimDevice& d, const QByteArray& p) {
                              d.Memory.try_emplace(GroupKey(SimWord(p, 0)), QByteArray(RemarkBusBytes, char(0xFF)));
                          }),
        SimPayloadRule(0xD082, 2,
                       [](TSimDevice& d, const QByteArray& p) {
                           return p.left(2) + SimTimerItem(d, GroupKey(SimWord(p, 0)), QByteArray(RemarkBusBytes, char(0xFF)));
                       }),
        SimConfirmedWrite(0xD080, 22,
                          [](TSimDevice& d, const QByteArray& p) { d.Memory[GroupKey(SimWord(p, 0))] = p.mid(2, RemarkBusBytes); }),
        // Member count: [group] -> [F8, group, count].
        SimPayloadRule(0xD012, 2,
                       [](TSimDevice& d, const QByteArray& p) {
                           return BytesOf({SimDone}) + p.left(2) + char(MemberCount(d, SimWord(p, 0)));
                       }),
        // A chunk: [group, first, count] -> [F8, 0, group, first, n, records]; as many as one frame carries.
        SimPayloadRule(0xD00A, 4,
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
        SimPayloadRule(0xD086, 3,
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
             if (d.RefuseWrites || SimByte(p, 2) >= MemberCapacity(d.DeviceType)
                 || SimByte(p, 2) > MemberCount(d, SimWord(p, 0)))
                 return p.left(3) + char(SimRefused);
             d.Memory[MemberKey(SimWord(p, 0), SimByte(p, 2))] = p.mid(9, 1) + p.mid(3, 6);
             return p.left(3) + char(SimDone);
         }},
        // The universal switches' states, to any timer asked (also by broadcast).
        SimPayloadRule(0xF12E, 0,
                       [](TSimDevice& d, const QByteArray&) {
                           return SimTimerItem(d, SimTimerSwitches, QByteArray(UniversalSwitches, '\0'));
                       }),
    };
    for (const TSimRule& rule : MemberWriteRules())
        rules.push_back(rule);
    return rules;
}
