#pragma once
// A switch or motion sensor's target as the switch sensor editor's target grid shows it: columns 1 to 7 (target
// number, sub-net, device, kind, first and second parameter, run time). A parameter with a unit reads
// value + "(" + unit + ")"; "--" is a kind without run time, "N/A" a panel control without a value.

#include <QStringList>

// One row of tmpSensorObjectInfo.
struct TSwitchSensorTarget {
    int ObjectID = 0;          // from 0: the grid shows ObjectID + 1
    int SubNetID = 0;
    int DeviceID = 0;
    int Kind = 0;              // defGroupMemberType
    int FirstParameter = 0;
    int SecondParameter = 0;
    int RunTimeMinute = 0;
    int RunTimeSecond = 0;
};

// The seven cells, column 1 first.
QStringList SwitchSensorTargetCells(const TSwitchSensorTarget& target);

// Column 6 of a panel control (kind 14) by its control type (the ID of the first parameter's note in
// tmpAirControlTypeForPanelControl) and second parameter.
QString SwitchSensorPanelControlText(int controlType, int second);
