/*
 * Builds simulator rules, each maker resting on a simpler one: SimConfirmedWrite wraps its store
 * in SimPayloadRule, which checks the payload length before the callback runs.
 */
#include "tools/busim/sim/zanSimRuleMakers.h"

TSimRule SimBuiltRule(quint16 request, quint16 reply, TSimBuild build)
{
    return {.Request = request, .Reply = reply, .Build = std::move(build)};
}

TSimRule SimBuiltRule(quint16 request, TSimBuild build)
{
    // The sum is an int, so the cast brings it back to 16 bits: 0xD80C gives 0xD80D.
    return SimBuiltRule(request, quint16(request + 1), std::move(build));
}

TSimRule SimPayloadRule(quint16 request, int minPayload, TSimPayloadBuild build)
{
    return {.Request = request,
            .Reply = quint16(request + 1),
            .Build = [minPayload, build](TSimDevice& device, const TFrameView& frame) -> std::optional<QByteArray> {
                const QByteArray payload = PayloadOf(frame);
                if (payload.size() < minPayload)
                    return std::nullopt;
                return build(device, payload);
            }};
}

TSimRule SimConfirmedWrite(quint16 request, int minPayload, std::function<void(TSimDevice&, const QByteArray&)> store)
{
    return SimPayloadRule(request, minPayload, [store](TSimDevice& device, const QByteArray& payload) {
        // The length check has already run, so a refusing device still leaves a short payload
        // unanswered; refusing before store keeps its memory unchanged.
        if (device.RefuseWrites)
            return SimRefusedReply;
        store(device, payload);
        return SimDoneReply;
    });
}

TSimRule NamingItem(TSimRule rule, const QByteArray& slot)
{
    rule.Slot = slot;
    return rule;
}
