#pragma once
// Bus values that the editors of several sensor kinds check and send alike.

#include <QtGlobal>

// The highest sub-net or device ID an address typed into an editor may take.
inline constexpr int LastDeviceAddress = 254;
// The areas of a security module, numbered from 1.
inline constexpr int SecurityModuleAreas = 8;
// The state byte of a universal switch that is on (off is 0).
inline constexpr quint8 UniversalSwitchOn = 255;
// The kind (defGroupMemberType) of a target that is not set.
inline constexpr quint8 InvalidTargetKind = 3;
