#include "tools/busim/sim/zanSimSensorRequests.h"

namespace {

const QByteArray SensorTypeSlot = QByteArrayLiteral("sensortype");
const QByteArray BlockLevelSlot = QByteArrayLiteral("blocklevel");
const QByteArray TargetSlot = QByteArrayLiteral("target");
const QByteArray SwitchSlot = QByteArrayLiteral("switch");
constexpr quint8 OwnEnableSwitch = 255;
constexpr quint8 FirstSwitch = 1;
constexpr int TargetKeyBytes = 3;   // input, state, object

QByteArray ItemOr(const TSimDevice& device, const QByteArray& slot, const QByteArray& fallback)
{
    const auto found = device.Memory.find(slot);
    return found == device.Memory.end() ? fallback : found->second;
}

std::optional<QByteArray> BlockReply(TSimDevice& device, const TFrameView& request)
{
    const QByteArray payload = PayloadOf(request);
    if (payload.isEmpty())
        return std::nullopt;
    const quint8 block = quint8(payload[0]);
    return ItemOr(device, SensorTypeSlot, BytesOf({1})).left(1) + char(block) + char(0)
           + ItemOr(device, BlockLevelSlot + char(block), WordBytes(0)).left(2);
}

std::optional<QByteArray> TargetWriteReply(TSimDevice& device, const TFrameView& request)
{
    const QByteArray payload = PayloadOf(request);
    if (payload.size() <= TargetKeyBytes)
        return std::nullopt;
    const QByteArray key = payload.left(TargetKeyBytes);
    device.Memory[TargetSlot + key] = payload.mid(TargetKeyBytes);
    return QByteArray(1, char(SimDone)) + key;
}

std::optional<QByteArray> SwitchStatusReply(TSimDevice& device, const TFrameView& request)
{
    const QByteArray payload = PayloadOf(request);
    if (payload.isEmpty())
        return std::nullopt;
    const quint8 switchNo = quint8(payload[0]);
    if (switchNo != OwnEnableSwitch && switchNo != FirstSwitch)
        return std::nullopt;
    return QByteArray(1, char(switchNo)) + ItemOr(device, SwitchSlot + char(switchNo), BytesOf({0})).left(1);
}

} // namespace

std::vector<TSimRule> SensorRequestSimRules()
{
    constexpr quint16 UnwrittenMaxLevel = 20000;
    return {
        {.Request = 0xD812, .Reply = 0xD813, .Build = BlockReply},
        {.Request = 0xD81A,
         .Reply = 0xD81B,
         .Kind = TSimRuleKind::Read,
         .Slot = "maxlevel",
         .Answer = WordBytes(UnwrittenMaxLevel)},
        {.Request = 0xD201, .Reply = 0xD202, .Answer = BytesOf({SimDone})},
        {.Request = 0xD21E, .Reply = 0xD21F, .Build = TargetWriteReply},
        {.Request = 0xE018, .Reply = 0xE019, .Build = SwitchStatusReply},
    };
}

void PresetSimSensorBlock(TSimDevice& device, quint8 sensorType, quint8 block, quint16 level)
{
    device.Memory[SensorTypeSlot] = BytesOf({sensorType});
    device.Memory[BlockLevelSlot + char(block)] = WordBytes(level);
}

void PresetSimSensorSwitch(TSimDevice& device, quint8 switchNo, quint8 status)
{
    device.Memory[SwitchSlot + char(switchNo)] = BytesOf({status});
}
