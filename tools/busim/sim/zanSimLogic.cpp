#include "tools/busim/sim/zanSimLogic.h"

#include "tools/busim/sim/zanSimDevice.h"

namespace {

// What the logic controllers answer beyond the standard rules; none of the logic requests is built yet.
std::vector<TSimRule> LogicSimRules()
{
    return {};
}

} // namespace

const std::vector<quint16>& SimLogicTypes()
{
    static const std::vector<quint16> types{1102, 1104, 1106};
    return types;
}

void RegisterSimLogicKinds()
{
    // Rules registered again would only pile up behind the first ones.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    for (quint16 type : SimLogicTypes())
        RegisterSimDeviceKind({type}, LogicSimRules());
}

void AddSimDemoLogics(TSimBus& bus)
{
    bus.AddDevice(1, 90, 1102, QByteArrayLiteral("Lobby logic"), QByteArray::fromHex("5A56000000005A01"));
    bus.AddDevice(1, 91, 1104, QByteArrayLiteral("Garden logic"), QByteArray::fromHex("5A56000000005B01"));
    bus.AddDevice(1, 92, 1106, QByteArrayLiteral("Prayer hall logic"), QByteArray::fromHex("5A56000000005C01"));
}
