#pragma once
// The target write the panel family offers the control-target editor (registered by RegisterPanelFamily()).

#include "comm/frames/zanKeyTargetRecord.h"
#include "comm/frames/zanTargetWriteKind.h"

namespace TargetWrite {

// 0xE002: one function of a panel key (wall panels, wireless receivers, the DMX input module).
inline constexpr TTargetWriteKind<bool(quint8 subNetID, quint8 deviceID, const TKeyTarget& target)>
    ModifyPanelKeyFunConfig{"ModifyPanelKeyFunConfig"};

} // namespace TargetWrite
