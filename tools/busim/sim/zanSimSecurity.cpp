#include "tools/busim/sim/zanSimSecurity.h"

#include "tools/busim/sim/zanSimDevice.h"
#include "tools/busim/sim/zanSimRuleMakers.h"
#include "tools/busim/sim/zanSimTargetWrites.h"

#include <functional>
#include <optional>

namespace {

constexpr quint16 OlderType = 3055;
constexpr int AreaCount = 8;
constexpr int BypassEntries = 40;
constexpr int NewRecordBytes = 26;
constexpr int HistoryRecordBytes = 33;

const QByteArray RecordSlot = QByteArrayLiteral("security");
const QByteArray HistorySlot = QByteArrayLiteral("security-history");
const QByteArray PasswordSlot = QByteArrayLiteral("security-password");
const QByteArray DefaultPassword = QByteArrayLiteral("123456");

bool IsArea(quint8 area)
{
    return area >= 1 && area <= AreaCount;
}

// What a module keeps under a write code and key; zeros of `size` until written.
QByteArray WrittenRecord(const TSimDevice& d, quint16 writeOp, const QByteArray& key, int size)
{
    const auto found = d.Memory.find(RecordSlot + WordBytes(writeOp) + key);
    return found == d.Memory.end() ? QByteArray(size, '\0') : found->second.leftJustified(size, '\0', true);
}

// A write of `length` bytes kept whole under its code and its first `keyBytes`; the answer is the status and
// the area (payload byte 0). Byte 0 must be an area 1-8 (`checkArea`).
TSimRule AreaRecordWrite(quint16 op, int length, int keyBytes, bool checkArea = true)
{
    return SimPayloadRule(op, length, [=](TSimDevice& d, const QByteArray& p) -> std::optional<QByteArray> {
        const quint8 area = quint8(p[0]);
        if (d.RefuseWrites || (checkArea && !IsArea(area)))
            return BytesOf({SimRefused, area});
        d.Memory[RecordSlot + WordBytes(op) + p.left(keyBytes)] = p.left(length);
        return BytesOf({SimDone, area});
    });
}

// The byte-1 echo read of the 3055 editor: [F8, then what `answer` makes].
TSimRule DoneRead(quint16 op, int minPayload, std::function<QByteArray(TSimDevice&, const QByteArray&)> answer)
{
    return SimPayloadRule(op, minPayload, [answer](TSimDevice& d, const QByteArray& p) -> std::optional<QByteArray> {
        return char(SimDone) + answer(d, p);
    });
}

// A newer-module record read: the kept record of `writeOp` under the request's key, 26 bytes.
TSimRule NewRecordRead(quint16 op, int keyBytes, quint16 writeOp, int recordBytes)
{
    return SimPayloadRule(op, keyBytes, [=](TSimDevice& d, const QByteArray& p) -> std::optional<QByteArray> {
        QByteArray record = WrittenRecord(d, writeOp, p.left(keyBytes), recordBytes);
        record.replace(0, keyBytes, p.left(keyBytes));
        return record.leftJustified(NewRecordBytes, '\0', true);
    });
}

// A newer-module target read: the target record the control-target editor wrote with `writeOp` under the
// request's key, or the key and zeros.
TSimRule NewTargetRead(quint16 op, int keyBytes, quint16 writeOp, int recordBytes)
{
    return SimPayloadRule(op, keyBytes, [=](TSimDevice& d, const QByteArray& p) -> std::optional<QByteArray> {
        QByteArray record = SimTargetWrite(d, writeOp, p.left(keyBytes));
        if (record.isEmpty())
            record = p.left(keyBytes) + QByteArray(recordBytes - keyBytes, '\0');
        return record.left(recordBytes);
    });
}

// 0x0117 / 0xD21D: [F8, the three numbers asked, then target index, kind, sub-net, device, para1, para2, time (2)]
// of the record kept by the target write `writeOp` under the four request bytes (the number asked and zeros for a
// target never written).
TSimRule TargetRead(quint16 op, quint16 writeOp)
{
    return DoneRead(op, 4, [writeOp](TSimDevice& d, const QByteArray& p) {
        QByteArray record = SimTargetWrite(d, writeOp, p.left(4));
        if (record.isEmpty())
            record = p.left(4);   // a target never written: its number and an empty target
        record = record.leftJustified(11, '\0', true);
        return p.left(3) + record.mid(3, 8);
    });
}

QByteArray History(const TSimDevice& d, quint8 kind)
{
    const auto found = d.Memory.find(HistorySlot + char(kind));
    return found == d.Memory.end() ? QByteArray() : found->second;
}

int HistoryCount(const TSimDevice& d, quint8 kind)
{
    return int(History(d, kind).size()) / HistoryRecordBytes;
}

// [count, first, last] (two bytes each) of every record kept; no status byte.
TSimRule HistoryCountRead(quint16 op, quint8 kind)
{
    return SimPayloadRule(op, 6, [kind](TSimDevice& d, const QByteArray&) -> std::optional<QByteArray> {
        const quint16 count = quint16(HistoryCount(d, kind));
        return WordBytes(count) + WordBytes(count ? 1 : 0) + WordBytes(count);
    });
}

// Record N (from 1): [F8, the record]; nothing for a number the module does not have. The 3055 asks [N (2)];
// the newer modules ask [the period (6), its first record number (2), the place in the period from 1 (2)].
TSimRule HistoryRecordRead(quint16 op, quint8 kind)
{
    return SimPayloadRule(op, 2, [kind](TSimDevice& d, const QByteArray& p) -> std::optional<QByteArray> {
        const auto word = [&p](int at) { return quint8(p[at]) << 8 | quint8(p[at + 1]); };
        const int number = p.size() >= 10 ? word(6) + word(8) - 1 : word(0);
        if (number < 1 || number > HistoryCount(d, kind))
            return std::nullopt;
        return char(SimDone) + History(d, kind).mid((number - 1) * HistoryRecordBytes, HistoryRecordBytes);
    });
}

// Reads and writes both module kinds answer alike.
std::vector<TSimRule> SharedRules()
{
    return {
        // Clock [year - 2000, month, day, hour, minute, second, weekday] and daylight saving (5 bytes).
        DoneRead(0xDA00, 0, [](TSimDevice& d, const QByteArray&) {
            const auto found = d.Memory.find(RecordSlot + "clock");
            return found == d.Memory.end() ? BytesOf({26, 1, 1, 0, 0, 0, 4}) : found->second;
        }),
        SimPayloadRule(0xDA02, 7, [](TSimDevice& d, const QByteArray& p) -> std::optional<QByteArray> {
            if (d.RefuseWrites)
                return BytesOf({SimRefused, 0});
            d.Memory[RecordSlot + "clock"] = p.left(7);
            return BytesOf({SimDone, 0});
        }),
        DoneRead(0xDA04, 0, [](TSimDevice& d, const QByteArray&) { return WrittenRecord(d, 0xDA06, {}, 5); }),
        SimPayloadRule(0xDA06, 5, [](TSimDevice& d, const QByteArray& p) -> std::optional<QByteArray> {
            if (d.RefuseWrites)
                return BytesOf({SimRefused, 0});
            d.Memory[RecordSlot + WordBytes(0xDA06)] = p.left(5);
            return BytesOf({SimDone, 100});
        }),
        // Auto slots [area, slot, 4 bytes] and vacation slots [area, slot, 5 bytes; the newer modules 7 bytes with
        // the seconds], by area and slot.
        AreaRecordWrite(0x0110, 6, 2),
        SimPayloadRule(0x0114, 7, [](TSimDevice& d, const QByteArray& p) -> std::optional<QByteArray> {
            const quint8 area = quint8(p[0]);
            if (d.RefuseWrites || !IsArea(area))
                return BytesOf({SimRefused, area});
            d.Memory[RecordSlot + WordBytes(0x0114) + p.left(2)] = p.left(9);
            return BytesOf({SimDone, area});
        }),
        // Advanced settings of an area [area, 10 bytes].
        DoneRead(0x0120, 1, [](TSimDevice& d, const QByteArray& p) {
            return p.left(1) + WrittenRecord(d, 0x0122, p.left(1), 11).mid(1) + char(0);
        }),
        AreaRecordWrite(0x0122, 11, 1),
        // Bypass: entry 0 the auto-bypass flag, entries 1-40 four bytes each.
        SimPayloadRule(0x012E, 2, [](TSimDevice& d, const QByteArray& p) -> std::optional<QByteArray> {
            const quint8 entry = quint8(p[1]);
            if (!IsArea(quint8(p[0])) || entry > BypassEntries)
                return BytesOf({SimRefused, quint8(p[0])});
            const QByteArray kept = WrittenRecord(d, 0x0130, p.left(2), 6);
            return char(SimDone) + p.left(2) + (entry == 0 ? kept.mid(2, 1) : kept.mid(2, 4));
        }),
        // The newer modules take the switch (entry 0) as three bytes.
        SimPayloadRule(0x0130, 3, [](TSimDevice& d, const QByteArray& p) -> std::optional<QByteArray> {
            const quint8 area = quint8(p[0]);
            if (p.size() < 6 && p[1] != 0)
                return std::nullopt;
            if (d.RefuseWrites || !IsArea(area) || quint8(p[1]) > BypassEntries)
                return BytesOf({SimRefused, area});
            d.Memory[RecordSlot + WordBytes(0x0130) + p.left(2)] = p.left(6).leftJustified(6, '\0');
            return BytesOf({SimDone, area});
        }),
        // Alarm history and the second history.
        HistoryCountRead(0x0138, 0),
        HistoryCountRead(0x0174, 1),
        HistoryRecordRead(0x013A, 0),
        HistoryRecordRead(0x0176, 1),
        // History clear: [F8] on the 3055, [F8, password (6)] on the newer modules; answered with the progress.
        // A wrong password is refused and the history kept.
        SimPayloadRule(0x014A, 1, [](TSimDevice& d, const QByteArray& p) -> std::optional<QByteArray> {
            if (d.RefuseWrites || (p.size() >= 7 && p.mid(1, 6) != SimSecurityPassword(d)))
                return BytesOf({SimRefused, 0});
            d.Memory.erase(HistorySlot + char(0));
            if (p.size() < 7)
                return BytesOf({SimDone, 100});
            // The newer modules report the clear's progress until it is done.
            d.Outbox.push_back({.DelayMs = 20, .Op = 0x014B, .Payload = BytesOf({SimDone, 60})});
            d.Outbox.push_back({.DelayMs = 40, .Op = 0x014B, .Payload = BytesOf({SimDone, 100})});
            return BytesOf({SimDone, 30});
        }),
        TargetRead(0x0116, 0x0118),
        TargetRead(0xD21C, 0xD21E),
    };
}

std::vector<TSimRule> OlderRules()
{
    return {
        // Area record [area, 35 bytes] and area remark [area, 20 bytes].
        DoneRead(0x0106, 1, [](TSimDevice& d, const QByteArray& p) {
            return p.left(1) + WrittenRecord(d, 0x0108, p.left(1), 36).mid(1);
        }),
        AreaRecordWrite(0x0108, 36, 1),
        DoneRead(0x014C, 1, [](TSimDevice& d, const QByteArray& p) {
            QByteArray remark = WrittenRecord(d, 0x014E, p.left(1), 21).mid(1);
            if (remark == QByteArray(20, '\0'))
                remark = QByteArray(20, ' ');
            return p.left(1) + remark;
        }),
        AreaRecordWrite(0x014E, 21, 1),
        // Auto and vacation slots: [F8, area, slot, the kept bytes].
        DoneRead(0x010E, 2, [](TSimDevice& d, const QByteArray& p) { return p.left(2) + WrittenRecord(d, 0x0110, p.left(2), 6).mid(2); }),
        DoneRead(0x0112, 2, [](TSimDevice& d, const QByteArray& p) { return p.left(2) + WrittenRecord(d, 0x0114, p.left(2), 7).mid(2); }),
        // Dial-out record [area, 8 bytes] (0x011C).
        DoneRead(0x011A, 1, [](TSimDevice& d, const QByteArray& p) { return p.left(1) + WrittenRecord(d, 0x011C, p.left(1), 9).mid(1); }),
        AreaRecordWrite(0x011C, 9, 1),
        // The exit-delay flag of an area's mode [area, mode, flag], kept per area and mode.
        DoneRead(0x0140, 2, [](TSimDevice& d, const QByteArray& p) { return p.left(2) + WrittenRecord(d, 0x0142, p.left(2), 3).mid(2); }),
        AreaRecordWrite(0x0142, 3, 2),
        // Message times [area, alarm kind, 24 bytes], by area and kind.
        DoneRead(0x0132, 2, [](TSimDevice& d, const QByteArray& p) { return p.left(2) + WrittenRecord(d, 0x0134, p.left(2), 26).mid(2); }),
        AreaRecordWrite(0x0134, 26, 2),
    };
}

std::vector<TSimRule> NewerRules()
{
    return {
        // Auto and vacation slots without status: [area, slot, the kept bytes].
        SimPayloadRule(0x010E, 2, [](TSimDevice& d, const QByteArray& p) -> std::optional<QByteArray> {
            return p.left(2) + WrittenRecord(d, 0x0110, p.left(2), 6).mid(2);
        }),
        SimPayloadRule(0x0112, 2, [](TSimDevice& d, const QByteArray& p) -> std::optional<QByteArray> {
            return p.left(2) + WrittenRecord(d, 0x0114, p.left(2), 9).mid(2);
        }),
        AreaRecordWrite(0x024A, 22, 1),
        NewRecordRead(0x0248, 1, 0x024A, 22),
        AreaRecordWrite(0x0252, 7, 1),
        NewRecordRead(0x0250, 1, 0x0252, 7),
        AreaRecordWrite(0x0256, 3, 1),
        NewRecordRead(0x0254, 1, 0x0256, 3),
        AreaRecordWrite(0x025A, 3, 1),
        NewRecordRead(0x0258, 1, 0x025A, 3),
        AreaRecordWrite(0x025E, 26, 2),
        NewRecordRead(0x025C, 2, 0x025E, 26),
        AreaRecordWrite(0x0266, 3, 2),
        NewRecordRead(0x0264, 2, 0x0266, 3),
        NewTargetRead(0x024C, 3, 0x024E, 10),
        NewTargetRead(0x0260, 2, 0x0262, 9),
        NewTargetRead(0x0268, 3, 0x026A, 10),
        NewTargetRead(0x026C, 3, 0x026E, 10),
        NewTargetRead(0x0270, 3, 0x0272, 10),
        // Password change [F8, current (6), new (6)]: kept only when the current one is right.
        SimPayloadRule(0x0278, 13, [](TSimDevice& d, const QByteArray& p) -> std::optional<QByteArray> {
            if (d.RefuseWrites || p.mid(1, 6) != SimSecurityPassword(d))
                return BytesOf({SimRefused, 0});
            SetSimSecurityPassword(d, p.mid(7, 6));
            return BytesOf({SimDone, 0});
        }),
    };
}

} // namespace

void RegisterSimSecurityKinds()
{
    RegisterSimDeviceKind({3055, 3048, 3049}, SharedRules());
    RegisterSimDeviceKind({3055}, OlderRules());
    RegisterSimDeviceKind({3048, 3049}, NewerRules());
}

void PresetSimSecurityHistory(TSimDevice& device, quint8 kind, const std::vector<TSimSecurityHistoryRecord>& records)
{
    QByteArray bytes;
    quint16 number = 0;
    for (const TSimSecurityHistoryRecord& r : records) {
        bytes += WordBytes(++number);
        bytes += BytesOf({0, r.Year, r.Month, r.Day, r.Hour, r.Minute, r.Second, r.SubNetID, r.DeviceID, r.Type,
                          r.Channel});
        bytes += r.Remark.leftJustified(20, ' ', true);
    }
    device.Memory[HistorySlot + char(kind)] = bytes;
}

void SetSimSecurityPassword(TSimDevice& device, const QByteArray& password)
{
    device.Memory[PasswordSlot] = password;
}

QByteArray SimSecurityPassword(const TSimDevice& device)
{
    const auto found = device.Memory.find(PasswordSlot);
    return found == device.Memory.end() ? DefaultPassword : found->second;
}

void AddSimDemoSecurity(TSimBus& bus)
{
    const std::vector<TSimSecurityHistoryRecord> alarms{
        {26, 3, 14, 22, 5, 0, 1, 30, 8, 1, QByteArrayLiteral("Front door")},
        {26, 3, 15, 7, 30, 12, 1, 31, 2, 2, QByteArrayLiteral("Hall window")}};
    TSimDevice& older = bus.AddDevice(1, 110, OlderType, QByteArrayLiteral("Front door security"),
                                      QByteArray::fromHex("5A56000000006E01"));
    PresetSimSecurityHistory(older, 0, alarms);
    TSimDevice& newer = bus.AddDevice(1, 111, 3049, QByteArrayLiteral("Office security"),
                                      QByteArray::fromHex("5A56000000006F01"));
    PresetSimSecurityHistory(newer, 0, alarms);
    PresetSimSecurityHistory(newer, 1, {{26, 3, 16, 9, 0, 0, 1, 32, 5, 3, QByteArrayLiteral("Office door")}});
    bus.AddDevice(4, 1, 3048, QByteArrayLiteral("Store security"), QByteArray::fromHex("5A56000000000401"));
}
