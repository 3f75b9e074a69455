/*
 * Connects the control-target editor's generic write kinds to the sensor requests that carry them
 * out. Each registered function takes the editor's plain target record, turns it into the
 * arguments its request expects and passes the request's result back. A kind can only be served
 * once RegisterSensorTargetWrites has run.
 */
#include "devices/sensor/protocol/zanSensorTargetWrites.h"

#include "devices/sensor/protocol/zanSensorState.h"
#include "devices/sensor/switch/unitUDPSentconstDeviceAreaSwitchSensor.h"
#include "devices/sensor/protocol/zanSensorRequests.h"
#include "familylinks/zanSensorTargetWriteKinds.h"
#include "familylinks/zanTargetWriters.h"

namespace {

// Two addresses meet in these writes: this record's SubNetID and DeviceID name the controlled
// device, while the sensor itself is passed beside it. Third and Fourth travel as Minutes and
// Seconds.
TSensorTargetWrite SensorTargetOf(const TSensorObjectTarget& o)
{
    const TTargetBytes& t = o.Target;
    return {.SensorType = o.SensorListNo, .Block = o.Block, .ObjectID = o.ObjectIndex, .SubNetID = t.SubNetID,
            .DeviceID = t.DeviceID, .Kind = t.Kind, .FirstParameter = t.First, .SecondParameter = t.Second,
            .Minutes = t.Third, .Seconds = t.Fourth};
}

} // namespace

void RegisterSensorTargetWrites()
{
    RegisterTargetWriter(TargetWrite::ModifySensorBlockInfo, ModifySensorBlockInfo);
    RegisterTargetWriter(TargetWrite::ModifySensorBlockObjectInfo, [](quint8 subNetID, quint8 deviceID,
                                                                      quint16 deviceType,
                                                                      const TSensorObjectTarget& target) {
        return ModifySensorBlockObjectInfo(subNetID, deviceID, deviceType, SensorTargetOf(target));
    });
    RegisterTargetWriter(TargetWrite::ModifySensorObjectInfoNew, [](quint8 subNetID, quint8 deviceID,
                                                                    quint16 deviceType,
                                                                    const TSensorObjectTarget& target) {
        // The receiver's targets have the new layout for this one write; the flag never outlives it.
        IsObjectNewLayout = true;
        // The result waits in a local so that the layout flag can be cleared before returning.
        const bool written = ModifySensorObjectInfoNew(subNetID, deviceID, deviceType, SensorTargetOf(target));
        IsObjectNewLayout = false;
        return written;
    });
    RegisterTargetWriter(TargetWrite::ModifyMotionSensorObjectEnable, ModifyMotionSensorObjectEnable);
    RegisterTargetWriter(TargetWrite::Modify12SensorObjectInfo, [](quint8 subNetID, quint8 deviceID,
                                                                   const TListTarget& l, quint16 deviceType,
                                                                   quint8 extra) {
        const TTargetBytes& t = l.Target;
        // The record is passed by position, so the order matters: the sensor's address comes
        // first, the controlled device's after ObjectIndex, and the device type follows the four
        // parameters.
        return Modify12SensorObjectInfo(subNetID, deviceID, l.ListNo, l.Status, l.ObjectIndex, t.SubNetID,
                                        t.DeviceID, t.Kind, t.First, t.Second, t.Third, t.Fourth, deviceType, extra);
    });
}
