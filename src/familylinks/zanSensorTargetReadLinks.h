#pragma once
// The switch sensors' target valid flags as the logic family's target grid reaches them without linking the
// sensor family: each target's flag is a universal switch of the sensor (201..220 for block 2, 221..240 for
// block 3). RegisterSensorFamily() fills the slots; until then a read fails and sends nothing.

#include <QtGlobal>
#include <functional>
#include <utility>

struct TSensorTargetReads {
    // 0xE018: one universal switch's status; the sensor reply unit keeps it.
    std::function<bool(quint8 subNetID, quint8 deviceID, quint8 switchNo, quint16 contextCode)> ReadSwitchStatus{};
    // The status the last read of the switch kept (0 when none was read).
    std::function<quint8(quint8 switchNo)> KeptSwitchStatus{};
    // The valid flag of target `index` (0..19) of the open block, as the sensor pages keep it.
    std::function<void(int index, quint8 valid)> KeepTargetValid{};
};

namespace SensorTargetReadLinks {

inline TSensorTargetReads& Registered()
{
    static TSensorTargetReads reads;
    return reads;
}

} // namespace SensorTargetReadLinks

inline void RegisterSensorTargetReads(TSensorTargetReads reads)
{
    SensorTargetReadLinks::Registered() = std::move(reads);
}

inline bool ReadSensorSwitchStatus(quint8 subNetID, quint8 deviceID, quint8 switchNo, quint16 contextCode)
{
    const auto& read = SensorTargetReadLinks::Registered().ReadSwitchStatus;
    return read && read(subNetID, deviceID, switchNo, contextCode);
}

inline quint8 KeptSensorSwitchStatus(quint8 switchNo)
{
    const auto& kept = SensorTargetReadLinks::Registered().KeptSwitchStatus;
    return kept ? kept(switchNo) : 0;
}

inline void KeepSensorTargetValid(int index, quint8 valid)
{
    if (const auto& keep = SensorTargetReadLinks::Registered().KeepTargetValid)
        keep(index, valid);
}
