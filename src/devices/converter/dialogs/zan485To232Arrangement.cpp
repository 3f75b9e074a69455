/*
 * Holds group numbers and statuses as independent per-switch values, so the setters may be called
 * in either order. The group queries combine the two through GroupOf, which reports 0 for a switch
 * that isn't on-only. A stored group therefore survives a status change and counts again once the
 * status returns to on-only.
 */
#include "devices/converter/dialogs/zan485To232Arrangement.h"

#include <algorithm>

void T485To232Arrangement::SetGroup(int switchNo, int group)
{
    if (InRange(switchNo) && group >= 0 && group <= MaxGroups)
        group_[size_t(switchNo)] = quint8(group);
}

void T485To232Arrangement::SetSwitch(int switchNo, const QString& remark, int status)
{
    if (!InRange(switchNo))
        return;
    remark_[size_t(switchNo)] = remark;
    // Clamping must come before the narrowing: a status of 257 cast directly would become 1 and
    // pass for on-only, while here it becomes 255.
    status_[size_t(switchNo)] = quint8(std::clamp(status, 0, 255));
}

int T485To232Arrangement::GroupOf(int switchNo) const
{
    return IsGroupable(switchNo) ? group_[size_t(switchNo)] : 0;
}

QString T485To232Arrangement::RemarkOf(int switchNo) const
{
    return InRange(switchNo) ? remark_[size_t(switchNo)] : QString();
}

bool T485To232Arrangement::IsGroupable(int switchNo) const
{
    return InRange(switchNo) && status_[size_t(switchNo)] == OnOnlyStatus;
}

std::vector<int> T485To232Arrangement::SwitchesOf(int group) const
{
    std::vector<int> switches;
    // GroupOf also gives 0 for switches that can't be grouped, so the IsGroupable test is what
    // keeps them out of the list for group 0.
    for (int switchNo = 1; switchNo <= Switches; ++switchNo)
        if (IsGroupable(switchNo) && GroupOf(switchNo) == group)
            switches.push_back(switchNo);
    return switches;
}

int T485To232Arrangement::MaxGroupNo() const
{
    int highest = 0;
    for (int switchNo = 1; switchNo <= Switches; ++switchNo)
        highest = std::max(highest, GroupOf(switchNo));
    return highest;
}

int T485To232Arrangement::FirstEmptyGroup() const
{
    // With groups 1 and 3 in use the answer is 2; with nothing grouped the loop doesn't run.
    for (int group = 1; group <= MaxGroupNo(); ++group)
        if (SwitchesOf(group).empty())
            return group;
    return 0;
}

quint8 T485To232Arrangement::GroupCount() const
{
    return quint8(std::max(MaxGroupNo(), 1));
}

QByteArray T485To232Arrangement::GroupBytes() const
{
    QByteArray bytes;
    for (int switchNo = 1; switchNo <= Switches; ++switchNo)
        bytes.append(char(GroupOf(switchNo)));
    return bytes;
}
