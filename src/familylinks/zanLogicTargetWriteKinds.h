#pragma once
// The target writes the logic controller family offers the control-target editor (registered by
// RegisterLogicFamily()).

#include "comm/frames/zanTargetBytes.h"
#include "comm/frames/zanTargetWriteKind.h"

#include <QString>
#include <QtGlobal>

namespace TargetWrite {

// 0xDA32: the remark of a logic controller's controlled group (and the family's remark cache).
inline constexpr TTargetWriteKind<bool(quint8 subNetID, quint8 deviceID, quint16 groupNo, const QString& remark)>
    ModifyLogicGroupRemark{"ModifyLogicGroupRemark"};

// 0xDA1E: one member (1..20) of a logic controller's controlled group.
inline constexpr TTargetWriteKind<bool(quint8 subNetID, quint8 deviceID, quint16 groupNo, quint8 memberNo,
                                       const TTargetBytes& target)>
    ModifyLogicControlledMember{"ModifyLogicControlledMember"};

} // namespace TargetWrite
