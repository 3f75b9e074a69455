#pragma once
// A controlled group's members as the working table tmpGroupMember holds them, and the texts the views show of
// a member: the newer models' channel page and group overview show the same; the older models' groups window
// adds each value's unit in brackets (the target editor reads the number before the bracket back).

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

struct TTimerMemberRow {
    int Index = 0;   // GroupMemberIndex, from 0
    QString SubNetID;
    QString DeviceID;
    quint8 Kind = 0;
    quint8 First = 0;
    quint8 Second = 0;
    quint8 Minutes = 0;
    quint8 Seconds = 0;
};

// The device's rows of the group in member order; empty when there are none or the database fails.
QList<TTimerMemberRow> ListTimerGroupMembers(const QString& dIndex, quint16 group);

// Index + 1, sub-net, device, the kind's text, then by kind: kind 2 the switch state's text as the second value,
// kinds 4 and 6 the run time "minutes:seconds", kind 5 the text public/99919 and kind 6 public/99920 as the
// first value; every other kind both numbers and "N/A".
QStringList NewerTimerMemberTexts(const TTimerMemberRow& member);

// The member as the older models' groups window shows it: index, sub-net, device, the kind's text, then by kind
// the first and second value with their units in brackets and the run time ("N/A" where the kind has none):
// kind 5 and 6 name all zones or all channels as the first value, kind 2 the switch state and kind 7 the curtain
// state as the second; an unknown kind both bare numbers.
QStringList OlderTimerMemberTexts(const TTimerMemberRow& member);
