#pragma once
// The target write the room family offers the control-target editor (registered by RegisterRoomFamily()).

#include "comm/frames/zanTargetWriteKind.h"

#include <QtGlobal>

// One target of a room-division key (ModifyDivisionKeyMember).
struct TDivisionKeyMember {
    quint8 Key = 0;          // 1..32: keys of group 2 are 17..32
    quint8 ObjectNo = 0;     // target number 1..99
    quint8 Kind = 0;         // defKeyFunType code as sent
    quint8 SubNetID = 0;
    quint8 DeviceID = 0;
    quint8 First = 0;
    quint8 Second = 0;
    quint8 Minutes = 0;
    quint8 Seconds = 0;
    quint16 DeviceType = 0;  // 200: the combination variant, which sends the selector first
    quint8 Selector = 0;     // combination (type 200)
};

namespace TargetWrite {

// 0xE21A / 0xE46A: one target of a room-division key.
inline constexpr TTargetWriteKind<bool(quint8 subNetID, quint8 deviceID, const TDivisionKeyMember& member)>
    ModifyDivisionKeyMember{"ModifyDivisionKeyMember"};

} // namespace TargetWrite
