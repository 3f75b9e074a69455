/*
 * Turns item descriptions into read and write rules that share the device's memory, so that a read
 * returns what was last written. Both rules cut the key from the front of the request and append
 * it to the item's slot, which gives each key its own entry.
 */
#include "tools/busim/sim/zanSimItems.h"

namespace {

TSimRule ReadRule(const TSimItem& item)
{
    // The item is captured by copy, so the rule does not depend on the caller's list.
    return {.Request = item.Read,
            .Reply = quint16(item.Read + 1),
            .Build = [item](TSimDevice& device, const TFrameView& request) -> std::optional<QByteArray> {
                const QByteArray key = SimFitted(PayloadOf(request), item.KeyBytes, '\0');
                // A whole-payload item holds its key as part of the data, so an unwritten one
                // still answers with the key, then the fill.
                const QByteArray unwritten = item.WholePayload ? key : QByteArray();
                const QByteArray data = SimStoredOr(device, item.Slot + key, unwritten);
                return (item.NoStatus ? QByteArray() : SimDoneReply) + (item.EchoKey ? key : QByteArray())
                       + SimFitted(data, item.DataBytes, item.Fill);
            }};
}

TSimRule WriteRule(const TSimItem& item)
{
    return {.Request = item.Write,
            .Reply = quint16(item.Write + 1),
            .Build = [item](TSimDevice& device, const TFrameView& request) -> std::optional<QByteArray> {
                // Checked before anything is stored, so a refused write leaves the old value.
                if (device.RefuseWrites)
                    return QByteArray(1, char(SimRefused));
                const QByteArray payload = PayloadOf(request);
                const QByteArray key = SimFitted(payload, item.KeyBytes, '\0');
                // With a one-byte key, payload 3, 9, 9 is stored under key 3 as 9, 9, or as 3, 9,
                // 9 for a whole-payload item.
                device.Memory[item.Slot + key] = item.WholePayload ? payload : payload.mid(item.KeyBytes);
                return SimDoneReply;
            }};
}

} // namespace

void AddSimItems(std::vector<TSimRule>& rules, const std::vector<TSimItem>& items)
{
    for (const TSimItem& item : items) {
        // A code of 0 means the item has no such request.
        if (item.Read)
            rules.push_back(ReadRule(item));
        if (item.Write)
            rules.push_back(WriteRule(item));
    }
}

QByteArray SimStoredOr(const TSimDevice& device, const QByteArray& slot, const QByteArray& fallback)
{
    const auto found = device.Memory.find(slot);
    return found == device.Memory.end() ? fallback : found->second;
}

QByteArray SimFitted(const QByteArray& bytes, int count, char fill)
{
    // The cut comes first because leftJustified only pads here and would leave longer bytes as
    // they are.
    return bytes.left(count).leftJustified(count, fill);
}

// Gives the name the rules use, provided that there are as many numbers as the item has key bytes.
QByteArray SimItemKey(const QByteArray& slot, std::initializer_list<quint8> numbers)
{
    return slot + BytesOf(numbers);
}
