#include "tools/busim/sim/zanSimPanelHotel.h"

#include "tools/busim/sim/zanSimDevice.h"

#include <vector>

namespace {

using TRules = std::vector<TSimRule>;
using TBuild = std::function<std::optional<QByteArray>(TSimDevice&, const TFrameView&)>;

constexpr int EntryBytes = 10;
constexpr int ReplyBytes = 12;   // the history and clock answers: status, then twelve bytes

const QByteArray DoorFlagsSlot = QByteArrayLiteral("doorflags");
const QByteArray DoorTimeSlot = QByteArrayLiteral("doortime");
const QByteArray IdentitySlot = QByteArrayLiteral("hotelidentity");
const QByteArray LinkageSlot = QByteArrayLiteral("ledlinkage");
const QByteArray SensitivitySlot = QByteArrayLiteral("sensitivity");
const QByteArray HistorySlot = QByteArrayLiteral("cardhistory");
const QByteArray ClockSlot = QByteArrayLiteral("clock");

QByteArray Byte(int value)
{
    return QByteArray(1, char(value));
}

QByteArray StoredOr(const TSimDevice& device, const QByteArray& slot, const QByteArray& fallback)
{
    const auto found = device.Memory.find(slot);
    return found == device.Memory.end() ? fallback : found->second;
}

TSimRule Rule(quint16 request, TBuild build)
{
    return {.Request = request, .Reply = quint16(request + 1), .Build = std::move(build)};
}

TSimRule Read(quint16 request, const QByteArray& slot, const QByteArray& fallback, const QByteArray& prefix = {})
{
    return Rule(request, [slot, fallback, prefix](TSimDevice& device, const TFrameView&) -> std::optional<QByteArray> {
        return prefix + StoredOr(device, slot, fallback);
    });
}

// A write of `bytes` bytes kept in `slot` (under the first `keyBytes` of them), confirmed with 0xF8 (or 0xF5).
TSimRule Write(quint16 request, int bytes, const QByteArray& slot, int keyBytes = 0)
{
    return Rule(request, [bytes, slot, keyBytes](TSimDevice& device, const TFrameView& frame) -> std::optional<QByteArray> {
        const QByteArray payload = PayloadOf(frame);
        if (payload.size() < bytes)
            return std::nullopt;
        if (device.RefuseWrites)
            return Byte(SimRefused);
        device.Memory[slot + payload.left(keyBytes)] = payload.left(bytes).mid(keyBytes);
        return Byte(SimDone);
    });
}

// "Sunrise", building 01, floor 02, room 0105.
QByteArray DefaultIdentity()
{
    return QByteArrayLiteral("Sunrise").leftJustified(8, '\0') + QByteArray::fromHex("01020105");
}

TRules DoorbellRules()
{
    return {
        Read(0xDA49, DoorFlagsSlot, QByteArray::fromHex("010001")),
        Write(0xDA4B, 3, DoorFlagsSlot),
        Read(0xDA4D, DoorTimeSlot, QByteArray::fromHex("001e")),
        Write(0xDA4F, 2, DoorTimeSlot),
    };
}

// The identity with the card check at `check` (-1: none); the stored record is the type's own.
TRules IdentityRules(quint16 read, quint16 write, int check)
{
    QByteArray fallback = DefaultIdentity();
    if (check == 0)
        fallback.prepend(Byte(1));
    else if (check > 0)
        fallback.append(Byte(0));
    return {Read(read, IdentitySlot, fallback), Write(write, int(fallback.size()), IdentitySlot)};
}

QByteArray DefaultHistory()
{
    return QByteArray::fromHex("001aff1203050907" "0201") + QByteArray::fromHex("00abcd1203051830" "0400")
           + QByteArray::fromHex("12f0a11203060815" "0601");
}

QByteArray Padded(const QByteArray& bytes)
{
    return Byte(SimDone) + bytes.leftJustified(ReplyBytes, '\0', true);
}

QByteArray Word(int value)
{
    return Byte(value >> 8) + Byte(value & 0xFF);
}

TRules HotelCardRules()
{
    return {
        Rule(0x2018, [](TSimDevice& device, const TFrameView& frame) -> std::optional<QByteArray> {
            const QByteArray payload = PayloadOf(frame);
            if (payload.size() < 2)
                return std::nullopt;
            return payload.left(2) + Byte(0) + StoredOr(device, LinkageSlot + payload.left(2), QByteArray(6, '\0'));
        }),
        Write(0x201A, 8, LinkageSlot, 2),
        Read(0x2010, SensitivitySlot, Byte(68), Byte(SimDone)),
        Write(0x2012, 1, SensitivitySlot),
        Rule(0x2004, [](TSimDevice& device, const TFrameView& frame) -> std::optional<QByteArray> {
            const QByteArray query = PayloadOf(frame);
            if (query.size() < 10)
                return std::nullopt;
            const QByteArray history = SimCardHistory(device);
            const int count = int(history.size() / EntryBytes);
            if (query == QByteArray(10, '\0'))
                return Padded(Word(count + 1) + Word(0));
            // BCD dates keep their order as bytes.
            int first = 0;
            int last = 0;
            for (int r = 1; r <= count; ++r) {
                const QByteArray date = history.mid((r - 1) * EntryBytes + 3, 3);
                if (date >= query.left(3) && date <= query.mid(5, 3)) {
                    first = first ? first : r;
                    last = r;
                }
            }
            return Padded(Word(0) + Word(first) + Word(last));
        }),
        Rule(0x2006, [](TSimDevice& device, const TFrameView& frame) -> std::optional<QByteArray> {
            const QByteArray payload = PayloadOf(frame);
            if (payload.size() < 2)
                return std::nullopt;
            const int record = quint8(payload[0]) << 8 | quint8(payload[1]);
            const QByteArray history = SimCardHistory(device);
            if (record < 1 || record * EntryBytes > history.size())
                return Byte(SimRefused);
            return Padded(Word(0) + history.mid((record - 1) * EntryBytes, EntryBytes));
        }),
        Rule(0x2008, [](TSimDevice& device, const TFrameView&) -> std::optional<QByteArray> {
            if (device.RefuseWrites)
                return Byte(SimRefused);
            SetSimCardHistory(device, QByteArray());
            return Byte(SimDone);
        }),
        Rule(0x200A, [](TSimDevice& device, const TFrameView&) -> std::optional<QByteArray> {
            return Padded(StoredOr(device, ClockSlot, QByteArray::fromHex("0f060f0c0000")));
        }),
        Write(0x200C, 6, ClockSlot),
    };
}

} // namespace

QByteArray SimCardHistory(const TSimDevice& device)
{
    return StoredOr(device, HistorySlot, DefaultHistory());
}

void SetSimCardHistory(TSimDevice& device, const QByteArray& entries)
{
    device.Memory[HistorySlot] = entries;
}

void RegisterSimPanelHotelKinds()
{
    RegisterSimDeviceKind({3054, 3056, 3061}, DoorbellRules());
    RegisterSimDeviceKind({3060}, IdentityRules(0xDA6F, 0xDA71, 0));
    RegisterSimDeviceKind({3061}, IdentityRules(0x2000, 0x2002, -1));
    RegisterSimDeviceKind({3064}, IdentityRules(0x2014, 0x2016, 12));
    RegisterSimDeviceKind({3061}, HotelCardRules());
}
