/*
 * Answers simulated bus requests from a table of rules keyed by operation code, with a byte store
 * behind them. Rules registered per device type are copied into a device when it is constructed,
 * so registration has to come first. A request then passes the silence and answer-limit checks, is
 * counted, is matched against the faults, and only then reaches the rule that reads or changes the
 * memory.
 */
#include "tools/busim/sim/zanSimDevice.h"

#include <algorithm>

namespace {

std::map<quint16, std::vector<TSimRule>>& KindRules()
{
    // Built on first use, so registration works even from another file's static initialiser.
    static std::map<quint16, std::vector<TSimRule>> rules;
    return rules;
}

} // namespace

QByteArray PayloadOf(const TFrameView& request)
{
    // A short frame with three payload bytes gives end 12, so bytes 9, 10 and 11 are taken.
    const int end = request.IsLong() ? request.Size() - 2 : 9 + request.PayloadLength();
    QByteArray payload;
    for (int i = 9; i < end; ++i)
        payload.append(char(request.At(i)));
    return payload;
}

TSimDevice::TSimDevice(quint8 subNetID, quint8 deviceID, quint16 deviceType)
    : SubNetID(subNetID), DeviceID(deviceID), DeviceType(deviceType)
{
    // The order matters: AddRule overwrites by request code, so a registered rule replaces the
    // standard one for the same code.
    for (const TSimRule& rule : StandardSimRules())
        AddRule(rule);
    for (const TSimRule& rule : SimRulesForDeviceType(deviceType))
        AddRule(rule);
    // Both items must exist from the start, because Remark() and MAC() read them with at(), which
    // throws on a missing slot.
    SetRemark({});
    SetMAC(QByteArray(SimMACBytes, '\0'));
}

void TSimDevice::SetRemark(const QByteArray& remark)
{
    Memory[RemarkSlot] = remark.left(RemarkBusBytes).leftJustified(RemarkBusBytes, ' ');
}

QByteArray TSimDevice::Remark() const
{
    return Memory.at(RemarkSlot);
}

void TSimDevice::SetMAC(const QByteArray& mac)
{
    Memory[MACSlot] = mac.left(SimMACBytes).leftJustified(SimMACBytes, '\0');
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

std::vector<quint16> TSimDevice::RuleCodes() const
{
    std::vector<quint16> codes;
    for (const auto& [code, rule] : rules_)
        codes.push_back(code);
    return codes;
}

bool TSimDevice::IsAddressedBy(quint8 targetSubNetID, quint8 targetDeviceID) const
{
    return (targetSubNetID == SubNetID || targetSubNetID == 255)
           && (targetDeviceID == DeviceID || targetDeviceID == 255);
}

bool TSimDevice::TakesRequest(const TFrameView& request) const
{
    if (IsAddressedBy(request.TargetSubNetID(), request.TargetDeviceID()))
        return true;
    const TSimRule* rule = RuleFor(request.OperationCode());
    return rule && rule->AnyTarget;
}

std::optional<TSimAnswer> TSimDevice::Answer(const TFrameView& request)
{
    const TSimRule* rule = RuleFor(request.OperationCode());
    // Requests dropped here are neither counted for the faults nor taken off AnswersLeft. The
    // default of -1 passes both this test and the next.
    if (Silent || !rule || AnswersLeft == 0)
        return std::nullopt;
    if (AnswersLeft > 0)
        --AnswersLeft;
    // Key and item offsets count from after the skipped bytes; Build and BuildAnswer still get the
    // whole frame.
    const QByteArray payload = PayloadOf(request).mid(rule->SkipBytes);
    // Counted before the comparison, so the first request is number 1. FromNth 3 with Times 2 hits
    // requests 3 and 4; the first matching entry in Faults decides.
    const int nth = ++RequestCounts[request.OperationCode()];
    const auto fault = std::find_if(Faults.begin(), Faults.end(), [&](const TSimFault& f) {
        return f.Request == request.OperationCode() && nth >= f.FromNth && (f.Times == 0 || nth < f.FromNth + f.Times);
    });
    if (fault == Faults.end())
        return RuleAnswer(*rule, request, payload);
    if (!fault->Refuse && !fault->Confirm)
        return std::nullopt;
    // An explicit EchoBytes fixes the length: a shorter request is padded with zeros.
    const QByteArray echo = fault->EchoBytes < 0 ? payload.left(rule->KeyBytes)
                                                 : payload.left(fault->EchoBytes).leftJustified(fault->EchoBytes, '\0');
    const QByteArray after = payload.left(fault->EchoAfterStatus).leftJustified(fault->EchoAfterStatus, '\0');
    if (fault->Refuse)
        return TSimAnswer{rule->Reply, echo + char(SimRefused) + after, rule->LongReply};
    // The rule runs first, so a write still reaches the memory; only the payload of its reply is
    // replaced. A rule that gives no answer stays unanswered.
    std::optional<TSimAnswer> done = RuleAnswer(*rule, request, payload);
    if (done)
        done->Payload = echo + char(SimDone) + after;
    return done;
}

std::optional<TSimAnswer> TSimDevice::RuleAnswer(const TSimRule& rule, const TFrameView& request,
                                                 const QByteArray& payload)
{
    const QByteArray key = payload.left(rule.KeyBytes);
    const auto reply = [&rule](const QByteArray& bytes) { return TSimAnswer{rule.Reply, bytes, rule.LongReply}; };
    // BuildAnswer goes before Build, and either one bypasses Kind. RefuseWrites is tested only in
    // the Write case below, so a builder has to look at it itself.
    if (rule.BuildAnswer) {
        std::optional<TSimAnswer> built = rule.BuildAnswer(*this, request);
        if (built && built->Op == 0)
            built->Op = rule.Reply;
        return built;
    }
    if (rule.Build) {
        const std::optional<QByteArray> built = rule.Build(*this, request);
        return built ? std::optional(reply(*built)) : std::nullopt;
    }
    const QByteArray echo = rule.EchoKey ? key : QByteArray();
    switch (rule.Kind) {
    case TSimRuleKind::Answer:
        return reply(rule.Answer);
    case TSimRuleKind::Read: {
        // Slot "r485remark" with key byte 5 looks up that name plus the byte 0x05. Using find
        // keeps a read from creating an empty item, which would hide the default answer.
        const auto stored = Memory.find(rule.Slot + key);
        return reply(echo + (stored == Memory.end() ? rule.Answer : stored->second));
    }
    case TSimRuleKind::Write:
        if (RefuseWrites)
            return reply(echo + char(SimRefused));
        // Replaces the whole item, including its length; a request with nothing after the key
        // stores an empty one.
        Memory[rule.Slot + key] = payload.mid(rule.KeyBytes);
        return reply(echo + (rule.Answer.isEmpty() ? QByteArray(1, char(SimDone)) : rule.Answer));
    }
    return std::nullopt;
}

void TSimDevice::FailFrom(quint16 request, int nth, bool refuse)
{
    Faults.push_back({.Request = request, .FromNth = nth, .Refuse = refuse});
}

void RegisterSimDeviceKind(std::initializer_list<quint16> deviceTypes, const std::vector<TSimRule>& rules)
{
    for (quint16 type : deviceTypes) {
        std::vector<TSimRule>& known = KindRules()[type];
        // Appends without removing duplicates, since the later entry wins when a device adds them
        // in order. Devices that already exist keep their own copies.
        known.insert(known.end(), rules.begin(), rules.end());
    }
}

std::vector<TSimRule> SimRulesForDeviceType(quint16 deviceType)
{
    const auto found = KindRules().find(deviceType);
    return found == KindRules().end() ? std::vector<TSimRule>{} : found->second;
}

std::vector<quint16> SimRegisteredDeviceTypes()
{
    std::vector<quint16> types;
    for (const auto& [type, rules] : KindRules())
        types.push_back(type);
    return types;
}
