#pragma once
// A receiver key's target as the IR editor's target grid shows it: columns 1 to 7 (object number, sub-net,
// device, kind, first and second parameter, run time or a third value). A parameter with a unit reads
// value + "(" + unit + ")"; a kind without a third value shows "N/A" in column 7.

#include <QStringList>

// One row of tmpSensorObjectInfo with the kind's note in the current language.
struct TReceiverTarget {
    int ObjectID = 0;          // from 0: the grid shows ObjectID + 1
    int SubNetID = 0;
    int DeviceID = 0;
    int Kind = 0;              // defGroupMemberType
    QString KindNote;
    int FirstParameter = 0;
    int SecondParameter = 0;
    int RunTimeMinute = 0;
    int RunTimeSecond = 0;
};

// The seven cells, column 1 first.
QStringList ReceiverTargetCells(const TReceiverTarget& target);

// Column 6 of a panel control (kind 14) by its control type (the ID of the first parameter's note in
// tmpAirControlTypeForPanelControl) and the second parameter; empty for a type the page does not know.
QString ReceiverPanelControlText(int controlType, int second);
