/*
 * Builds the answer rules for meter types 898 and 899 and keeps what a meter remembers in its
 * device's Memory map, under keys that begin with MeterSlot. A write stores payload bytes under a
 * name, and the matching read fetches them through MeterItem, which fills in a start value when
 * nothing has been written yet. The 899 is registered twice, so it gets the common rules plus its
 * own, and one of those reads slots that the target writes fill. The write rules look at
 * RefuseWrites before they change a slot. The public readers look into the same slots without
 * creating them.
 */
#include "tools/busim/sim/zanSimAmmeter.h"

#include "tools/busim/sim/zanSimDevice.h"
#include "tools/busim/sim/zanSimRuleMakers.h"
#include "tools/busim/sim/zanSimTargetWrites.h"

#include <functional>
#include <optional>

namespace {

constexpr quint16 MeterType = 898;
constexpr quint16 VoltageMonitorType = 899;
constexpr quint8 Periods = 12;
constexpr quint8 Phases = 3;
constexpr quint8 Conditions = 6;
constexpr quint8 AlarmTargets = 10;
// With 3200 counts to a kWh, 320 counts are 0.1 kWh.
constexpr qint32 CountStep = 320;   // a tenth of a kWh per read

const QByteArray MeterSlot = QByteArrayLiteral("ammeter-");

// Returns a reference into Memory, so a caller can read the item or assign to it. `start` matters
// only while the slot is missing; it is then stored, so even a plain read creates the slot.
QByteArray& MeterItem(TSimDevice& d, const QByteArray& name, const QByteArray& start)
{
    const auto found = d.Memory.find(MeterSlot + name);
    if (found != d.Memory.end())
        return found->second;
    return d.Memory[MeterSlot + name] = start;
}

// High byte first: 38400 is 0x9600 and becomes 00 00 96 00. The cast to unsigned keeps the shifts
// well defined.
QByteArray Count32(qint32 value)
{
    const auto v = quint32(value);
    return BytesOf({quint8(v >> 24), quint8(v >> 16), quint8(v >> 8), quint8(v)});
}

TSimRule FixedAnswer(quint16 request, const char* hex)
{
    // The hex text is decoded once, when the rule is built, and the rule then holds its own copy
    // of the bytes.
    return SimPayloadRule(request, 0, [answer = QByteArray::fromHex(hex)](TSimDevice&, const QByteArray&) { return answer; });
}

// A write kept under `name` (the payload's first `length` bytes); answered with `echo` bytes of it and 0xF8.
TSimRule MeterItemWrite(quint16 request, int length, std::function<QByteArray(const QByteArray&)> name, int echo = 0,
                        std::function<bool(const QByteArray&)> valid = {})
{
    // Captured by value, because the rule runs long after this function has returned and its
    // parameters are gone.
    return SimPayloadRule(request, length, [=](TSimDevice& d, const QByteArray& p) -> std::optional<QByteArray> {
        // An empty `valid` accepts the payload. The check comes before RefuseWrites, so a payload
        // that is out of range gets no answer value even from a meter that refuses writes.
        if (valid && !valid(p))
            return std::nullopt;
        if (d.RefuseWrites)
            return p.left(echo) + char(SimRefused);
        // `name` sees the whole payload, so one request can fill several slots, such as one for
        // each period or phase.
        d.Memory[MeterSlot + name(p)] = p.left(length);
        return p.left(echo) + char(SimDone);
    });
}

// The request goes in as hex text and the phase as a raw byte, so 0xD910 with phase 1 gives
// "calibrationd910" followed by the byte 1. Calibration and SimAmmeterCalibration both build their
// key here and so must agree.
QByteArray CalibrationName(quint16 request, quint8 phase)
{
    return QByteArrayLiteral("calibration") + QByteArray::number(request, 16) + char(phase);
}

// A calibration request [H, M, L, phase]: a code other than 0, 0, 0 is kept for its phase; every request is
// answered with what the meter measures now (or the register's result). A meter that refuses writes answers the
// status alone and keeps its codes.
TSimRule Calibration(quint16 request, std::function<QByteArray(const QByteArray&)> answer)
{
    return SimPayloadRule(request, 4, [=](TSimDevice& d, const QByteArray& p) -> std::optional<QByteArray> {
        if (d.RefuseWrites)
            return BytesOf({SimRefused});
        // The code 0, 0, 0 is a plain query and leaves a kept code as it was, so such a request
        // can't be used to clear one.
        if (p[0] != 0 || p[1] != 0 || p[2] != 0)
            d.Memory[MeterSlot + CalibrationName(request, quint8(p[3]))] = p.left(3);
        return answer(p);
    });
}

QByteArray PeriodName(quint8 period)
{
    return QByteArrayLiteral("period") + char(period);
}

QByteArray PeriodEnergyName(quint8 period)
{
    return QByteArrayLiteral("period-energy") + char(period);
}

// Accepts 0 to 11. It reads the first byte, so the payload must not be empty.
bool IsPeriod(const QByteArray& p)
{
    return quint8(p[0]) < Periods;
}

std::vector<TSimRule> MeterRules()
{
    return {
        // Voltages 220.50, 221.07, 219.99; power factors -0.985, 1, 0.990, 0.980; currents 1.234 A, 0.5, 2.0.
        FixedAnswer(0xD902, "00DC050000DD000700DB0909"),
        FixedAnswer(0xD904, "80090805810000000009090000090800"),
        FixedAnswer(0xD908, "01020304000500000200000000000000"),
        // Powers: active 1000, 500, 250, 1750 W before the rate; reactive and apparent half and double.
        FixedAnswer(0xD90A, "03E801F400FA06D601F400FA007D036B07D003E801F40DAC"),
        FixedAnswer(0xD90E, "00320000"),
        Calibration(0xD910, [](const QByteArray& p) { return QByteArray::fromHex("00DC0500") + p[3]; }),
        Calibration(0xD912, [](const QByteArray& p) { return QByteArray::fromHex("01020304") + p[3]; }),
        Calibration(0xD914, [](const QByteArray& p) { return BytesOf({0x12, quint8(p[2])}); }),
        Calibration(0xD918, [](const QByteArray& p) { return BytesOf({0x34, quint8(p[2])}); }),
        SimPayloadRule(0xD91A, 0, [](TSimDevice& d, const QByteArray&) -> std::optional<QByteArray> {
            // The count is read before it is advanced, so the answer carries the old value. The
            // first read reports 38400 and leaves 38720 for the next.
            const qint32 count = SimAmmeterCount(d);
            MeterItem(d, "count", {}) = Count32(count + CountStep);
            // Three phases at full, half and quarter count, then their sum: 38400, 19200, 9600 and
            // 67200. The sum is made from the already rounded parts, so it matches them exactly.
            const QByteArray active = Count32(count) + Count32(count / 2) + Count32(count / 4) +
                                      Count32(count + count / 2 + count / 4);
            // The same pattern at a tenth of the count: 3840, 1920, 960 and 6720 for a count of
            // 38400.
            const QByteArray reactive = Count32(count / 10) + Count32(count / 20) + Count32(count / 40) +
                                        Count32(count / 10 + count / 20 + count / 40);
            return active + reactive;
        }),
        SimPayloadRule(0xD91C, 0, [](TSimDevice& d, const QByteArray&) -> std::optional<QByteArray> {
            // A zero is stored instead of erasing the slot, because SimAmmeterCount takes a
            // missing slot for the start value of 38400.
            if (!d.RefuseWrites)
                MeterItem(d, "count", {}) = Count32(0);
            return BytesOf({d.RefuseWrites ? SimRefused : SimDone});
        }),
        MeterItemWrite(0xD91E, 2, [](const QByteArray&) { return QByteArrayLiteral("rate"); }),
        SimPayloadRule(0xD920, 0, [](TSimDevice& d, const QByteArray&) { return MeterItem(d, "rate", WordBytes(1)); }),
        MeterItemWrite(0xD994, 7, [](const QByteArray& p) { return PeriodName(quint8(p[0])); }, 0, IsPeriod),
        SimPayloadRule(0xD996, 1, [](TSimDevice& d, const QByteArray& p) -> std::optional<QByteArray> {
            if (!IsPeriod(p))
                return std::nullopt;
            // A period that was not written answers its own number and six zero bytes, the same
            // seven bytes that 0xD994 keeps.
            return MeterItem(d, PeriodName(quint8(p[0])), p.left(1) + QByteArray(6, '\0'));
        }),
        MeterItemWrite(0xD998, 2, [](const QByteArray&) { return QByteArrayLiteral("timer"); }, 0),
        SimPayloadRule(0xD99A, 0, [](TSimDevice& d, const QByteArray&) { return MeterItem(d, "timer", BytesOf({0, 0})); }),
        MeterItemWrite(0xD99C, 7, [](const QByteArray&) { return QByteArrayLiteral("clock"); }),
        SimPayloadRule(0xD99E, 0, [](TSimDevice& d, const QByteArray&) {
            // Seven bytes are kept, as the clock write delivers them, but the answer stops after
            // the sixth.
            return MeterItem(d, "clock", BytesOf({26, 1, 1, 0, 0, 0, 4})).left(6);
        }),
        SimPayloadRule(0xDB02, 1, [](TSimDevice& d, const QByteArray& p) -> std::optional<QByteArray> {
            if (!IsPeriod(p))
                return std::nullopt;
            if (d.RefuseWrites)
                return BytesOf({SimRefused});
            // Stored as zero, not erased; otherwise the next 0xDB04 would put the start energy
            // back.
            d.Memory[MeterSlot + PeriodEnergyName(quint8(p[0]))] = Count32(0);
            return BytesOf({SimDone});
        }),
        SimPayloadRule(0xDB04, 1, [](TSimDevice& d, const QByteArray& p) -> std::optional<QByteArray> {
            if (!IsPeriod(p))
                return std::nullopt;
            const quint8 period = quint8(p[0]);
            // The start energies differ so that periods can be told apart: period 0 begins at 3200
            // (1 kWh), period 11 at 38400 (12 kWh).
            return p.left(1) + MeterItem(d, PeriodEnergyName(period), Count32(3200 * (period + 1)));
        }),
    };
}

std::vector<TSimRule> VoltageMonitorRules()
{
    // Accepts 0 to 2. The rules below copy it, since they outlive this function.
    const auto isPhase = [](const QByteArray& p) { return quint8(p[0]) < Phases; };
    return {
        MeterItemWrite(0xD956, 6, [](const QByteArray& p) { return QByteArrayLiteral("range") + p[0]; }, 1, isPhase),
        SimPayloadRule(0xD954, 1, [isPhase](TSimDevice& d, const QByteArray& p) -> std::optional<QByteArray> {
            if (!isPhase(p))
                return std::nullopt;
            // Until written: supervision on, 200 to 250 V.
            return MeterItem(d, QByteArrayLiteral("range") + p[0], p.left(1) + QByteArray::fromHex("0100C800FA"));
        }),
        SimPayloadRule(0xD814, 3, [](TSimDevice& d, const QByteArray& p) -> std::optional<QByteArray> {
            if (quint8(p[1]) >= Conditions || quint8(p[2]) >= AlarmTargets)
                return std::nullopt;
            // The key has to match the one the target writes use: their slot prefix, the write
            // request 0xD80A and the first three payload bytes.
            const auto kept = d.Memory.find(SimTargetWriteSlot + BytesOf({0xD8, 0x0A}) + p.left(3));
            const QByteArray record = kept == d.Memory.end() ? p.left(3) + QByteArray(7, '\0') : kept->second.left(10);
            // Pads or cuts the record to ten bytes, so the answer has eleven with the status,
            // whatever length was kept.
            return record.leftJustified(10, '\0', true) + char(SimDone);
        }),
    };
}

} // namespace

void RegisterSimAmmeterKinds()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    // Type 899 appears in both calls: the first gives it the common meter rules, the second its
    // voltage range and alarm target rules.
    RegisterSimDeviceKind({MeterType, VoltageMonitorType}, MeterRules());
    RegisterSimDeviceKind({VoltageMonitorType}, VoltageMonitorRules());
}

qint32 SimAmmeterCount(const TSimDevice& device)
{
    const auto found = device.Memory.find(MeterSlot + "count");
    // A meter not read or cleared so far starts at 38400, which is 12 kWh. Nothing is stored here,
    // since the device is const.
    if (found == device.Memory.end() || found->second.size() < 4)
        return 3200 * 12;
    const QByteArray& b = found->second;
    // Each byte passes through quint8 first; where char is signed, a byte such as 0x96 would
    // otherwise be sign-extended and spoil the higher bytes.
    return qint32(quint32(quint8(b[0])) << 24 | quint32(quint8(b[1])) << 16 | quint32(quint8(b[2])) << 8 |
                  quint32(quint8(b[3])));
}

void AddSimDemoAmmeters(TSimBus& bus)
{
    bus.AddDevice(1, 113, MeterType, QByteArrayLiteral("Main energy meter"), QByteArray::fromHex("5A56000000007101"));
    bus.AddDevice(1, 114, VoltageMonitorType, QByteArrayLiteral("Voltage monitor"),
                  QByteArray::fromHex("5A56000000007201"));
}

// Takes the same request and phase as the write and gives back the three code bytes without the
// phase.
QByteArray SimAmmeterCalibration(const TSimDevice& device, quint16 request, quint8 phase)
{
    const auto kept = device.Memory.find(MeterSlot + CalibrationName(request, phase));
    return kept == device.Memory.end() ? QByteArray() : kept->second;
}
