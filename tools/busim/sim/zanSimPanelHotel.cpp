/*
 * Answers the door and hotel panels' requests out of a simulated device's memory. Two small rule
 * makers cover the plain cases: a read that falls back to a default until something is stored, and
 * a write that keeps its bytes under the same slot, so that the next read returns them. The card
 * frames work on one history byte string, which SimCardHistory and SetSimCardHistory also open to
 * callers outside the rules. RegisterSimPanelHotelKinds hands the tables to the simulator by
 * device type.
 */
#include "tools/busim/sim/zanSimPanelHotel.h"

#include "tools/busim/sim/zanSimDevice.h"
#include "tools/busim/sim/zanSimItems.h"
#include "tools/busim/sim/zanSimRuleMakers.h"

#include <vector>

namespace {

constexpr int HistoryEntryBytes = 10;
constexpr int ReplyBytes = 12;   // the history and clock answers: status, then twelve bytes

// Keys into the device's Memory. The linkage slot is extended by the first two payload bytes, so
// it holds one value per pair; the others hold one value per device.
const QByteArray DoorFlagsSlot = QByteArrayLiteral("doorflags");
const QByteArray DoorTimeSlot = QByteArrayLiteral("doortime");
const QByteArray IdentitySlot = QByteArrayLiteral("hotelidentity");
const QByteArray LinkageSlot = QByteArrayLiteral("ledlinkage");
const QByteArray SensitivitySlot = QByteArrayLiteral("sensitivity");
const QByteArray CardHistorySlot = QByteArrayLiteral("cardhistory");
const QByteArray ClockSlot = QByteArrayLiteral("clock");

// The prefix is put in front of the answer only and is not stored, so a status byte belongs there
// and not in the fallback.
TSimRule StoredRead(quint16 request, const QByteArray& slot, const QByteArray& fallback, const QByteArray& prefix = {})
{
    return SimBuiltRule(request, [slot, fallback, prefix](TSimDevice& device, const TFrameView&) -> std::optional<QByteArray> {
        return prefix + SimStoredOr(device, slot, fallback);
    });
}

// A write of `bytes` bytes kept in `slot` (under the first `keyBytes` of them), confirmed with 0xF8 (or 0xF5).
TSimRule StoredWrite(quint16 request, int bytes, const QByteArray& slot, int keyBytes = 0)
{
    return SimBuiltRule(request, [bytes, slot, keyBytes](TSimDevice& device, const TFrameView& frame) -> std::optional<QByteArray> {
        const QByteArray payload = PayloadOf(frame);
        // The length is checked before the refusal, so a write that is too short gets no answer at
        // all, even from a device that refuses writes.
        if (payload.size() < bytes)
            return std::nullopt;
        if (device.RefuseWrites)
            return SimOneByte(SimRefused);
        // For 0x201A (8 bytes, 2 of them key) bytes 0-1 extend the slot and bytes 2-7 are stored.
        // Bytes beyond the expected length are dropped.
        device.Memory[slot + payload.left(keyBytes)] = payload.left(bytes).mid(keyBytes);
        return SimOneByte(SimDone);
    });
}

// "Sunrise", building 01, floor 02, room 0105.
QByteArray DefaultIdentity()
{
    return QByteArrayLiteral("Sunrise").leftJustified(8, '\0') + QByteArray::fromHex("01020105");
}

TSimRules DoorbellRules()
{
    return {
        StoredRead(0xDA49, DoorFlagsSlot, QByteArray::fromHex("010001")),
        StoredWrite(0xDA4B, 3, DoorFlagsSlot),
        StoredRead(0xDA4D, DoorTimeSlot, QByteArray::fromHex("001e")),
        StoredWrite(0xDA4F, 2, DoorTimeSlot),
    };
}

// The identity with the card check at `check` (-1: none); the stored record is the type's own.
TSimRules IdentityRules(quint16 read, quint16 write, int check)
{
    // The default also sets the length a write must have: 12 bytes alone, 13 with a card check. A
    // positive `check` appends whatever its value; the 12 passed for type 3064 is the index where
    // that byte lands.
    QByteArray fallback = DefaultIdentity();
    if (check == 0)
        fallback.prepend(SimOneByte(1));
    else if (check > 0)
        fallback.append(SimOneByte(0));
    return {StoredRead(read, IdentitySlot, fallback), StoredWrite(write, int(fallback.size()), IdentitySlot)};
}

QByteArray DefaultHistory()
{
    return QByteArray::fromHex("001aff1203050907" "0201") + QByteArray::fromHex("00abcd1203051830" "0400")
           + QByteArray::fromHex("12f0a11203060815" "0601");
}

// Longer input is cut as well as shorter input filled, so the answer is 13 bytes with its status.
QByteArray Padded(const QByteArray& bytes)
{
    return SimOneByte(SimDone) + bytes.leftJustified(ReplyBytes, '\0', true);
}

TSimRules HotelCardRules()
{
    return {
        SimBuiltRule(0x2018, [](TSimDevice& device, const TFrameView& frame) -> std::optional<QByteArray> {
            const QByteArray payload = PayloadOf(frame);
            if (payload.size() < 2)
                return std::nullopt;
            return payload.left(2) + SimOneByte(0) + SimStoredOr(device, LinkageSlot + payload.left(2), QByteArray(6, '\0'));
        }),
        StoredWrite(0x201A, 8, LinkageSlot, 2),
        StoredRead(0x2010, SensitivitySlot, SimOneByte(68), SimOneByte(SimDone)),
        StoredWrite(0x2012, 1, SensitivitySlot),
        SimBuiltRule(0x2004, [](TSimDevice& device, const TFrameView& frame) -> std::optional<QByteArray> {
            const QByteArray query = PayloadOf(frame);
            if (query.size() < 10)
                return std::nullopt;
            const QByteArray history = SimCardHistory(device);
            const int count = int(history.size() / HistoryEntryBytes);
            // Ten zero bytes ask for the total, answered as the count plus one: 4 for the three
            // default records. A longer query of zeros does not compare equal and is handled as a
            // date range.
            if (query == QByteArray(10, '\0'))
                return Padded(WordBytes(count + 1) + WordBytes(0));
            // BCD dates keep their order as bytes.
            int first = 0;
            int last = 0;
            for (int r = 1; r <= count; ++r) {
                const QByteArray date = history.mid((r - 1) * HistoryEntryBytes + 3, 3);
                // Query bytes 0-2 are the first date and bytes 5-7 the last, both included. Asking
                // for 12 03 05 to 12 03 05 finds default records 1 and 2.
                if (date >= query.left(3) && date <= query.mid(5, 3)) {
                    // Records count from 1, so 0 stands for no match. Only the two ends are
                    // reported, so the entries must be in date order for the range to hold nothing
                    // but matches.
                    first = first ? first : r;
                    last = r;
                }
            }
            return Padded(WordBytes(0) + WordBytes(first) + WordBytes(last));
        }),
        SimBuiltRule(0x2006, [](TSimDevice& device, const TFrameView& frame) -> std::optional<QByteArray> {
            const QByteArray payload = PayloadOf(frame);
            if (payload.size() < 2)
                return std::nullopt;
            const int record = quint8(payload[0]) << 8 | quint8(payload[1]);
            const QByteArray history = SimCardHistory(device);
            // Here 0xF5 means that there is no such record, whatever RefuseWrites says: with 30
            // bytes of history, record 4 would need 40.
            if (record < 1 || record * HistoryEntryBytes > history.size())
                return SimOneByte(SimRefused);
            return Padded(WordBytes(0) + history.mid((record - 1) * HistoryEntryBytes, HistoryEntryBytes));
        }),
        SimBuiltRule(0x2008, [](TSimDevice& device, const TFrameView&) -> std::optional<QByteArray> {
            if (device.RefuseWrites)
                return SimOneByte(SimRefused);
            // An empty history is stored instead of removing the slot, which would bring the
            // default records back.
            SetSimCardHistory(device, QByteArray());
            return SimOneByte(SimDone);
        }),
        SimBuiltRule(0x200A, [](TSimDevice& device, const TFrameView&) -> std::optional<QByteArray> {
            // Plain binary values, unlike the BCD dates of the history: 0x0c is hour 12.
            return Padded(SimStoredOr(device, ClockSlot, QByteArray::fromHex("0f060f0c0000")));
        }),
        StoredWrite(0x200C, 6, ClockSlot),
    };
}

} // namespace

QByteArray SimCardHistory(const TSimDevice& device)
{
    return SimStoredOr(device, CardHistorySlot, DefaultHistory());
}

void SetSimCardHistory(TSimDevice& device, const QByteArray& entries)
{
    device.Memory[CardHistorySlot] = entries;
}

// Type 3061 takes three tables, which add up. There is no guard against a second call here;
// RegisterSimPanelKinds provides it.
void RegisterSimPanelHotelKinds()
{
    RegisterSimDeviceKind({3054, 3056, 3061}, DoorbellRules());
    RegisterSimDeviceKind({3060}, IdentityRules(0xDA6F, 0xDA71, 0));
    RegisterSimDeviceKind({3061}, IdentityRules(0x2000, 0x2002, -1));
    RegisterSimDeviceKind({3064}, IdentityRules(0x2014, 0x2016, 12));
    RegisterSimDeviceKind({3061}, HotelCardRules());
}
