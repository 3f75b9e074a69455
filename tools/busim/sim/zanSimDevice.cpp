#include "zanSimDevice.h"

#include <QByteArrayView>

namespace {

const QByteArray RemarkSlot = QByteArrayLiteral("remark");
const QByteArray MACSlot = QByteArrayLiteral("mac");
constexpr int RemarkBytes = 20;
constexpr int MACBytes = 8;

std::map<quint16, std::vector<TSimRule>>& KindRules()
{
    static std::map<quint16, std::vector<TSimRule>> rules;
    return rules;
}

QByteArray PayloadOf(const TFrameView& request)
{
    QByteArray payload;
    for (int i = 0; i < request.PayloadLength(); ++i)
        payload.append(char(request.Payload(i)));
    return payload;
}

} // namespace

TSimDevice::TSimDevice(quint8 subNetID, quint8 deviceID, quint16 deviceType)
    : SubNetID(subNetID), DeviceID(deviceID), DeviceType(deviceType)
{
    for (const TSimRule& rule : StandardSimRules())
        AddRule(rule);
    for (const TSimRule& rule : SimRulesForDeviceType(deviceType))
        AddRule(rule);
    SetRemark({});
    SetMAC(QByteArray(MACBytes, '\0'));
}

void TSimDevice::SetRemark(const QByteArray& remark)
{
    Memory[RemarkSlot] = remark.left(RemarkBytes).leftJustified(RemarkBytes, ' ');
}

QByteArray TSimDevice::Remark() const
{
    return Memory.at(RemarkSlot);
}

void TSimDevice::SetMAC(const QByteArray& mac)
{
    Memory[MACSlot] = mac.left(MACBytes).leftJustified(MACBytes, '\0');
}

QByteArray TSimDevice::MAC() const
{
    return Memory.at(MACSlot);
}

void TSimDevice::AddRule(const TSimRule& rule)
{
    rules_[rule.Request] = rule;
}

const TSimRule* TSimDevice::RuleFor(quint16 request) const
{
    const auto found = rules_.find(request);
    return found == rules_.end() ? nullptr : &found->second;
}

bool TSimDevice::IsAddressedBy(quint8 targetSubNetID, quint8 targetDeviceID) const
{
    return (targetSubNetID == SubNetID || targetSubNetID == 255)
           && (targetDeviceID == DeviceID || targetDeviceID == 255);
}

std::optional<std::pair<quint16, QByteArray>> TSimDevice::Answer(const TFrameView& request)
{
    const TSimRule* rule = RuleFor(request.OperationCode());
    if (Silent || !rule)
        return std::nullopt;
    const QByteArray payload = PayloadOf(request);
    const QByteArray key = payload.left(rule->KeyBytes);
    if (rule->Build)
        return std::pair{rule->Reply, rule->Build(*this, request)};
    switch (rule->Kind) {
    case TSimRuleKind::Answer:
        return std::pair{rule->Reply, rule->Answer};
    case TSimRuleKind::Read: {
        const auto stored = Memory.find(rule->Slot + key);
        return std::pair{rule->Reply, key + (stored == Memory.end() ? rule->Answer : stored->second)};
    }
    case TSimRuleKind::Write:
        Memory[rule->Slot + key] = payload.mid(rule->KeyBytes);
        return std::pair{rule->Reply, key + (rule->Answer.isEmpty() ? QByteArray(1, char(0xF8)) : rule->Answer)};
    }
    return std::nullopt;
}

std::vector<TSimRule> StandardSimRules()
{
    const TSimRule search{.Request = 0x000E,
                          .Reply = 0x000F,
                          .Build = [](const TSimDevice& device, const TFrameView&) {
                              return device.Remark() + char(device.SwitchID) + char(device.SwitchPort);
                          }};
    const TSimRule remarkWrite{.Request = 0x0010, .Reply = 0x0011, .Kind = TSimRuleKind::Write, .Slot = RemarkSlot};
    const TSimRule macRead{.Request = 0xF003, .Reply = 0xF004, .Kind = TSimRuleKind::Read, .Slot = MACSlot};
    return {search, remarkWrite, macRead};
}

void RegisterSimDeviceKind(std::initializer_list<quint16> deviceTypes, const std::vector<TSimRule>& rules)
{
    for (quint16 type : deviceTypes)
        KindRules()[type] = rules;
}

std::vector<TSimRule> SimRulesForDeviceType(quint16 deviceType)
{
    const auto found = KindRules().find(deviceType);
    return found == KindRules().end() ? std::vector<TSimRule>{} : found->second;
}
