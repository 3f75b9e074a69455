#pragma once
// The target writes the sensor family offers the control-target editor (registered by RegisterSensorFamily(),
// protocol/zanSensorTargetWrites).

#include "comm/frames/zanTargetBytes.h"
#include "comm/frames/zanTargetWriteKind.h"

#include <QtGlobal>

// One target object of a sensor block (0xD80A, 0xD98C).
struct TSensorObjectTarget {
    quint8 SensorListNo = 0;  // the sensor type of the block record
    quint8 Block = 0;
    quint8 ObjectIndex = 0;   // from 0
    TTargetBytes Target;
};

namespace TargetWrite {

// 0xD808: a sensor block's record (sensor type, block, mode byte, start level).
inline constexpr TTargetWriteKind<bool(quint8 subNetID, quint8 deviceID, quint8 sensorListNo, quint8 block,
                                       quint8 mode, quint16 value)>
    ModifySensorBlockInfo{"ModifySensorBlockInfo"};

// 0xD80A: one target of a sensor block, laid out by the sensor's device type.
inline constexpr TTargetWriteKind<bool(quint8 subNetID, quint8 deviceID, quint16 deviceType,
                                       const TSensorObjectTarget& target)>
    ModifySensorBlockObjectInfo{"ModifySensorBlockObjectInfo"};

// 0xD98C: one target of a remote-305 receiver (the new layout, without the sensor type).
inline constexpr TTargetWriteKind<bool(quint8 subNetID, quint8 deviceID, quint16 deviceType,
                                       const TSensorObjectTarget& target)>
    ModifySensorObjectInfoNew{"ModifySensorObjectInfoNew"};

// 0xE01C: the valid flag of one sensor object.
inline constexpr TTargetWriteKind<bool(quint8 subNetID, quint8 deviceID, quint8 objectNo, quint8 valid)>
    ModifyMotionSensorObjectEnable{"ModifyMotionSensorObjectEnable"};

// 0xD21E: one target of a 12-channel sensor list; type 3055 sends `extra` (its list kind) second.
inline constexpr TTargetWriteKind<bool(quint8 subNetID, quint8 deviceID, const TListTarget& target,
                                       quint16 deviceType, quint8 extra)>
    Modify12SensorObjectInfo{"Modify12SensorObjectInfo"};

} // namespace TargetWrite
