#pragma once
// The controlled groups a timer model keeps: the older models (100, 101, 108) number their groups 0-9999 and
// hold 25 members in a group on the 101, 14 on the others; the newer models number them 0-3000 and hold 26.
// A reply that names a group or member outside these is not the model's and is not stored.

#include <QtGlobal>

inline bool IsOlderTimerGroupModel(quint16 deviceType)
{
    return deviceType == 100 || deviceType == 101 || deviceType == 108;
}

inline int TimerHighestGroup(quint16 deviceType)
{
    return IsOlderTimerGroupModel(deviceType) ? 9999 : 3000;
}

inline int TimerGroupMemberCapacity(quint16 deviceType)
{
    if (deviceType == 101)
        return 25;
    return IsOlderTimerGroupModel(deviceType) ? 14 : 26;
}
