#pragma once
// The target writes the timer family offers the control-target editor (registered by RegisterTimerFamily()).

#include "comm/frames/zanTargetBytes.h"
#include "comm/frames/zanTargetWriteKind.h"

#include <QtGlobal>

// One member of a timer group before and after an edit (0xD01E).
struct TTimerMemberChange {
    quint16 Group = 0;
    quint8 MemberIndex = 0;   // from 0
    TTargetBytes Old;
    TTargetBytes New;
};

namespace TargetWrite {

// 0xD01E: a timer group's member replaced; 16 bytes (type 101, no run times) ...
inline constexpr TTargetWriteKind<bool(quint8 subNetID, quint8 deviceID, const TTimerMemberChange& change)>
    ModifyTimerGroupMember{"ModifyTimerGroupMember"};
// ... or 17 bytes (the other timers).
inline constexpr TTargetWriteKind<bool(quint8 subNetID, quint8 deviceID, const TTimerMemberChange& change)>
    ModifyTimerGroupMemberNewVersion{"ModifyTimerGroupMemberNewVersion"};

// 0xD084: one target of a timer group (the newer timers), member index from 0.
inline constexpr TTargetWriteKind<bool(quint8 subNetID, quint8 deviceID, quint16 group, quint8 memberIndex,
                                       const TTargetBytes& target)>
    ModifySensorObjectInfo{"ModifySensorObjectInfo"};

} // namespace TargetWrite
