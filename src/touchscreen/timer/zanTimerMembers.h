#pragma once
// The members of a controlled group (tblGraphicsMember) as the timer window's member grid shows them. A new member
// holds only its number until the control-target editor fills its target fields, so each field may be empty.

#include <QList>
#include <QStringList>
#include <optional>

struct TTimerMember {
    int MemberID = 0;
    std::optional<int> SubNetID;
    std::optional<int> DeviceID;
    std::optional<int> KindID;
    std::optional<int> FirstParameter;
    std::optional<int> SecondParameter;
    std::optional<int> RunTimeMinute;
    std::optional<int> RunTimeSecond;
};

// The group's members by MemberID; empty when there are none or the read fails.
QList<TTimerMember> ListTimerMembers(int groupID);

// Columns 1 to 7 of the member grid: number, sub-net, device, the kind's text, the first and second parameter
// with their units, and the run time (or, for the panel controls 15 to 18, the valid text), else "<NULL>".
// A member without a kind shows its number and address only.
QStringList TimerMemberCells(const TTimerMember& member);
