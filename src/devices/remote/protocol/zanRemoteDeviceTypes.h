#pragma once
// The device types of area 13 that the family's windows and requests tell apart.

#include <QtGlobal>

// The IR senders.
inline bool IsRemoteSenderType(quint16 type)
{
    return type == 302 || type == 306;
}

// The remote sensors.
inline bool IsRemoteSensorType(quint16 type)
{
    return type == 305 || type == 309;
}

// The types whose remark item is written and read whole, its 20 bytes in one frame: the remote sensors.
inline bool HasWholeRemoteRemark(quint16 type)
{
    return IsRemoteSensorType(type);
}
