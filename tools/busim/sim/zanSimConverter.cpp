#include "tools/busim/sim/zanSimConverter.h"

#include "tools/busim/sim/zanSimConverterEib.h"

#include "tools/busim/sim/zanSimDevice.h"
#include "tools/busim/sim/zanSimRuleMakers.h"

#include <optional>

namespace {

QByteArray ConverterMode(const TSimDevice& device)
{
    const auto it = device.Memory.find(SimConverterModeSlot);
    return it == device.Memory.end() ? QByteArray(1, '\0') : it->second;
}

TSimRules ConverterModeRules()
{
    return {SimPayloadRule(0xE42C, 0,
                           [](TSimDevice& d, const QByteArray&) -> std::optional<QByteArray> {
                               return char(SimDone) + ConverterMode(d);
                           }),
            SimConfirmedWrite(0xE42E, 1,
                              [](TSimDevice& d, const QByteArray& p) { d.Memory[SimConverterModeSlot] = p.left(1); })};
}

} // namespace

void RegisterSimConverterKinds()
{
    RegisterSimDeviceKind({1005, 1009, 1013, 1016}, ConverterModeRules());
    RegisterSimConverterEibKinds();
}
