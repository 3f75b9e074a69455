/*
 * Builds the request rules of the converter types and fills their demo tables. An item lies in the
 * device's Memory under a key of slot name, table number and command (for strings also object)
 * bytes, so a write and its read meet through that key and must agree on slot and size. Numbers
 * outside a table return no payload, while a device refusing writes returns SimRefused and keeps
 * the old item. Bus objects differ: they are looked up by the code of the request that writes
 * them.
 */
#include "tools/busim/sim/zanSimConverter.h"

#include "tools/busim/sim/zanSimConverterEib.h"
#include "tools/busim/sim/zanSimConverterEibNew.h"
#include "tools/busim/sim/zanSimConverterRs485.h"
#include "tools/busim/sim/zanSimDevice.h"
#include "tools/busim/sim/zanSimRuleMakers.h"
#include "tools/busim/sim/zanSimTargetWrites.h"

#include <optional>

namespace {

constexpr quint16 SamsungType = 1005;
constexpr quint16 RS232ToBusOnlyType = 1006;
constexpr quint16 LongTableType = 1016;
constexpr int ConvRemarkBytes = 20;
constexpr int ConvStringBytes = 26;              // style, 24 string bytes, count
constexpr int ConvSamsungConfigBytes = 7;        // attribute, three values, mode, two spare bytes
constexpr int ConvCommandBytes = 1 + ConvStringBytes;   // valid, then the string
constexpr int ConvTriggerBytes = 3;              // kind, first, second
constexpr int ConvSerialStringBytes = 1 + ConvStringBytes;   // delay, then the string
constexpr int ConvPortBytes = 2;

// Separate slot names keep the command, remark, trigger and strings of the same command number
// apart.
const QByteArray ConvCommandSlot = QByteArrayLiteral("convcommand");
const QByteArray ConvRemarkSlot = QByteArrayLiteral("convremark");
const QByteArray ConvTriggerSlot = QByteArrayLiteral("convtrigger");
const QByteArray ConvStringSlot = QByteArrayLiteral("convstring");

// The converter's tables: 0 the Samsung commands, 1..4 the C-BUS table kinds.
enum SimConverterTable : char { Samsung = 0, Rs232ToBus = 1, BusToRs232 = 2, Rs485ToBus = 3, BusToRs485 = 4 };

// The RS232 tables of a 1016 run to command 200; the other combinations end at 99.
int ConvLastCommand(const TSimDevice& d, SimConverterTable table)
{
    const bool rs232 = table == Rs232ToBus || table == BusToRs232;
    return rs232 && d.DeviceType == LongTableType ? 200 : 99;
}

int ConvLastObject(const TSimDevice& d)
{
    return d.DeviceType == SamsungType ? 48 : 20;
}

// Reads p[0] unchecked, so a rule using it must demand at least one payload byte. The quint8 cast
// matters for the long table: command 200 as a signed char would be -56 and fail the test.
bool ConvCommandInRange(const TSimDevice& d, SimConverterTable table, const QByteArray& p)
{
    const int command = quint8(p[0]);
    return command >= 1 && command <= ConvLastCommand(d, table);
}

// Needs two payload bytes, command then object; both numbers start at 1, so a zero in either is
// out of range.
bool ConvObjectInRange(const TSimDevice& d, SimConverterTable table, const QByteArray& p)
{
    const int object = quint8(p[1]);
    return ConvCommandInRange(d, table, p) && object >= 1 && object <= ConvLastObject(d);
}

// The kept bytes of an item, `size` long: zeros (or `blank` bytes) until written.
QByteArray ConvKept(const TSimDevice& d, const QByteArray& key, int size, char blank = '\0')
{
    // `size` shapes the default alone: a stored item comes back at its own length, so whoever
    // stores one must store it in full.
    const auto it = d.Memory.find(key);
    return it == d.Memory.end() ? QByteArray(size, blank) : it->second;
}

// The table goes in as one byte: the remark of command 5 in the RS232-to-bus table is kept under
// "convremark" 01 05. Strings add the object as a second number.
QByteArray ConvKey(const QByteArray& slot, SimConverterTable table, const QByteArray& numbers)
{
    return slot + char(table) + numbers;
}

QByteArray ConvDone(const QByteArray& bytes)
{
    return char(SimDone) + bytes;
}

// A read of one command's item: [command] -> [F8, command, item].
TSimRule ConvCommandRead(quint16 request, SimConverterTable table, const QByteArray& slot, int size, char blank = '\0')
{
    // Captures by value, since the rule outlives this call and its arguments.
    return SimPayloadRule(request, 1, [=](TSimDevice& d, const QByteArray& p) -> std::optional<QByteArray> {
        if (!ConvCommandInRange(d, table, p))
            return std::nullopt;
        return ConvDone(p.left(1) + ConvKept(d, ConvKey(slot, table, p.left(1)), size, blank));
    });
}

// A write of one command's item: [command, item] kept (cut or padded to `size`), confirmed [F8, command].
TSimRule ConvCommandWrite(quint16 request, SimConverterTable table, const QByteArray& slot, int size, int minimum)
{
    // `minimum` may be less than `size`, which lets a sender leave off the tail of an item.
    return SimPayloadRule(request, 1 + minimum, [=](TSimDevice& d, const QByteArray& p) -> std::optional<QByteArray> {
        if (!ConvCommandInRange(d, table, p))
            return std::nullopt;
        // Checked after the range, so a number outside the table is not even refused.
        if (d.RefuseWrites)
            return char(SimRefused) + p.left(1);
        // For a C-BUS command of 27 bytes, the payload 05 01 00 keeps 01 00 and 25 zeros for
        // command 5; bytes beyond the size are dropped.
        d.Memory[ConvKey(slot, table, p.left(1))] = p.mid(1, size).leftJustified(size, '\0', true);
        return ConvDone(p.left(1));
    });
}

// A read of one object's item: [command, object] -> [F8, command, object, item].
TSimRule ConvObjectRead(quint16 request, SimConverterTable table, std::function<QByteArray(const TSimDevice&, const QByteArray&)> item)
{
    return SimPayloadRule(request, 2, [=](TSimDevice& d, const QByteArray& p) -> std::optional<QByteArray> {
        if (!ConvObjectInRange(d, table, p))
            return std::nullopt;
        // The item function gets just the two number bytes, the same ones that go into the key.
        return ConvDone(p.left(2) + item(d, p.left(2)));
    });
}

// The bus object the target write `writeOp` keeps: [kind, sub-net, device, first, second, run time (2)].
TSimRule BusObjectRead(quint16 request, SimConverterTable table, quint16 writeOp)
{
    return ConvObjectRead(request, table, [writeOp](const TSimDevice& d, const QByteArray& numbers) {
        // Padding or cutting to 7 bytes makes the reply 10 bytes long, F8, command, object and
        // item, even for an object not yet written.
        const QByteArray kept = SimConverterObject(d, writeOp, quint8(numbers[0]), quint8(numbers[1]));
        return kept.leftJustified(7, '\0', true);
    });
}

// The shortest write is command, object and delay; the missing string bytes become zeros. The item
// is kept per command and object, but the confirmation repeats the command alone, unlike the
// read's reply.
TSimRule SerialStringWrite(quint16 request, SimConverterTable table)
{
    return SimPayloadRule(request, 3, [=](TSimDevice& d, const QByteArray& p) -> std::optional<QByteArray> {
        if (!ConvObjectInRange(d, table, p))
            return std::nullopt;
        if (d.RefuseWrites)
            return char(SimRefused) + p.left(1);
        d.Memory[ConvKey(ConvStringSlot, table, p.left(2))] = p.mid(2, ConvSerialStringBytes).leftJustified(ConvSerialStringBytes, '\0', true);
        return ConvDone(p.left(1));
    });
}

TSimRule SerialStringRead(quint16 request, SimConverterTable table)
{
    return ConvObjectRead(request, table, [table](const TSimDevice& d, const QByteArray& numbers) {
        // Must use the same slot, table and two number bytes as SerialStringWrite; an unwritten
        // string reads as 27 zeros.
        return ConvKept(d, ConvKey(ConvStringSlot, table, numbers), ConvSerialStringBytes);
    });
}

// Port settings belong to a whole port and not to a command, so the request carries no number and
// the captured port (0 for RS232, 1 for RS485) picks the slot. Unwritten settings read as two zero
// bytes.
TSimRules ConvPortRules(quint16 read, quint16 write, char port)
{
    return {SimPayloadRule(read, 0,
                           [port](TSimDevice& d, const QByteArray&) -> std::optional<QByteArray> {
                               return ConvDone(ConvKept(d, SimConverterPortSlot(quint8(port)), ConvPortBytes));
                           }),
            SimConfirmedWrite(write, ConvPortBytes,
                              [port](TSimDevice& d, const QByteArray& p) { d.Memory[SimConverterPortSlot(quint8(port))] = p.left(ConvPortBytes); })};
}

// The mode is a single byte for the whole device, hence one slot without table or command; it
// reads as 0 until written.
TSimRules ConvModeRules()
{
    return {SimPayloadRule(0xE42C, 0,
                           [](TSimDevice& d, const QByteArray&) -> std::optional<QByteArray> {
                               return ConvDone(ConvKept(d, SimConverterModeSlot, 1));
                           }),
            SimConfirmedWrite(0xE42E, 1,
                              [](TSimDevice& d, const QByteArray& p) { d.Memory[SimConverterModeSlot] = p.left(1); })};
}

TSimRules ConvRemarkRules(quint16 read, quint16 write, SimConverterTable table)
{
    // An unwritten remark reads as 20 bytes of 0xFF, where the other items read as zeros. The
    // write's minimum equals its size, so a remark has to come whole.
    return {ConvCommandRead(read, table, ConvRemarkSlot, ConvRemarkBytes, '\xFF'),
            ConvCommandWrite(write, table, ConvRemarkSlot, ConvRemarkBytes, ConvRemarkBytes)};
}

TSimRules ConvSamsungRules()
{
    // The last code given to BusObjectRead, 0xE407, is the write whose object it looks up; no rule
    // for 0xE407 itself is made here.
    TSimRules rules{ConvCommandRead(0xE401, Samsung, ConvCommandSlot, ConvSamsungConfigBytes),
                    ConvCommandWrite(0xE403, Samsung, ConvCommandSlot, ConvSamsungConfigBytes, ConvSamsungConfigBytes),
                    BusObjectRead(0xE405, Samsung, 0xE407)};
    const TSimRules remarks = ConvRemarkRules(0xE409, 0xE40B, Samsung);
    rules.insert(rules.end(), remarks.begin(), remarks.end());
    return rules;
}

// The C-BUS tables of one side: RS232 (kinds 1 and 2, codes 0xE4..) or RS485 (kinds 3 and 4, codes 0xDA..).
struct TSideCodes {
    // The two sides below are filled in by position, so a field added or moved here must move in
    // both of them; two swapped codes would still compile.
    SimConverterTable ToBus, FromBus;
    // ObjectWrite is used as the lookup code of the bus objects, the other codes here each get a
    // rule.
    quint16 CommandRead, CommandWrite, ObjectRead, ObjectWrite, RemarkRead, RemarkWrite;
    quint16 TriggerRead, TriggerWrite, StringRead, StringWrite, FromBusRemarkRead, FromBusRemarkWrite;
    quint16 PortRead, PortWrite;
    // Chooses the port slot that ConvPortRules reads and writes, and must match the number
    // PresetSimConverter uses.
    char Port;
};

constexpr TSideCodes Rs232Side{Rs232ToBus, BusToRs232, 0xE410, 0xE412, 0xE414, 0xE416, 0xE418, 0xE41A,
                               0xE420,     0xE422,     0xE424, 0xE426, 0xE428, 0xE42A, 0xE41C, 0xE41E, 0};
// The low byte of each code is the RS232 one plus 0x41, for example 0x10 and 0x51, which helps
// when comparing the two lists.
constexpr TSideCodes Rs485Side{Rs485ToBus, BusToRs485, 0xDA51, 0xDA53, 0xDA55, 0xDA57, 0xDA59, 0xDA5B,
                               0xDA61,     0xDA63,     0xDA65, 0xDA67, 0xDA69, 0xDA6B, 0xDA5D, 0xDA5F, 1};

// The serial-to-bus table of one side: commands, their bus objects and remarks.
TSimRules ConvToBusRules(const TSideCodes& c)
{
    // A command write carries the valid byte and at least the style byte of its string.
    TSimRules rules{ConvCommandRead(c.CommandRead, c.ToBus, ConvCommandSlot, ConvCommandBytes),
                    ConvCommandWrite(c.CommandWrite, c.ToBus, ConvCommandSlot, ConvCommandBytes, 2),
                    BusObjectRead(c.ObjectRead, c.ToBus, c.ObjectWrite)};
    const TSimRules remarks = ConvRemarkRules(c.RemarkRead, c.RemarkWrite, c.ToBus);
    rules.insert(rules.end(), remarks.begin(), remarks.end());
    return rules;
}

TSimRules ConvSideRules(const TSideCodes& c)
{
    // A side is both directions together: the to-bus table with commands and objects, then the
    // from-bus table with triggers and serial strings, its remarks and the port settings. The 1006
    // gets the first part alone, which is why that has a function of its own.
    TSimRules rules = ConvToBusRules(c);
    for (const TSimRules& more :
         {TSimRules{ConvCommandRead(c.TriggerRead, c.FromBus, ConvTriggerSlot, ConvTriggerBytes),
                    ConvCommandWrite(c.TriggerWrite, c.FromBus, ConvTriggerSlot, ConvTriggerBytes, ConvTriggerBytes),
                    SerialStringRead(c.StringRead, c.FromBus), SerialStringWrite(c.StringWrite, c.FromBus)},
          ConvRemarkRules(c.FromBusRemarkRead, c.FromBusRemarkWrite, c.FromBus),
          ConvPortRules(c.PortRead, c.PortWrite, c.Port)})
        rules.insert(rules.end(), more.begin(), more.end());
    return rules;
}

QByteArray SimRemark(const char* text)
{
    // Padded with spaces and cut to 20 bytes, the full length a read of a stored remark has to
    // return.
    return QByteArray(text).leftJustified(ConvRemarkBytes, ' ', true);
}

// A serial string as the converter keeps it: [style, 24 bytes, count].
QByteArray SimString(bool hex, const QByteArray& bytes)
{
    // The count is the length before padding: "PLAY" becomes 00, the four letters, 20 zeros and
    // 04. Text over 24 bytes would be cut while the count kept the full length, so callers stay
    // within 24.
    return char(hex ? 1 : 0) + bytes.leftJustified(ConvStringBytes - 2, '\0', true) + char(bytes.size());
}

// Stores the item directly, without the range check and padding of a write rule, so the caller
// must give valid numbers and an item of full size.
void ConvKeep(TSimDevice& d, const QByteArray& slot, SimConverterTable table, const QByteArray& numbers,
          const QByteArray& item)
{
    d.Memory[ConvKey(slot, table, numbers)] = item;
}

} // namespace

void RegisterSimConverterKinds()
{
    RegisterSimDeviceKind({SamsungType}, ConvSamsungRules());
    // The 1006 has the RS232-to-bus table alone, without serial settings or modes.
    RegisterSimDeviceKind({RS232ToBusOnlyType}, ConvToBusRules(Rs232Side));
    const TSimRules rs232 = ConvSideRules(Rs232Side);
    // These types share the RS232 side and the modes; the 1013 is given the RS485 side as well.
    RegisterSimDeviceKind({1009, 1013, LongTableType}, rs232);
    RegisterSimDeviceKind({1009, 1013, LongTableType}, ConvModeRules());
    RegisterSimDeviceKind({1013}, ConvSideRules(Rs485Side));
    RegisterSimRs485ConverterKinds();
    RegisterSimConverterEibKinds();
    RegisterSimConverterEibNewKinds();
}

void PresetSimConverter(TSimDevice& d)
{
    // One-byte command numbers for the keys, the form p.left(1) has in the read rules.
    const QByteArray one(1, '\1');
    const QByteArray two(1, '\2');
    if (d.DeviceType == SamsungType) {
        ConvKeep(d, ConvCommandSlot, Samsung, one, QByteArray::fromHex("01102030000000"));
        ConvKeep(d, ConvRemarkSlot, Samsung, one, SimRemark("Lights on"));
        ConvKeep(d, ConvCommandSlot, Samsung, two, QByteArray::fromHex("02405060010000"));
        ConvKeep(d, ConvRemarkSlot, Samsung, two, SimRemark("Curtains open"));
        // Channel 1 of 1/10 to 100 % in 5 s.
        d.Memory[SimConverterObjectSlot + QByteArray::fromHex("e4070101")] = QByteArray::fromHex("59010a01640005");
        return;
    }
    // The leading 1 is the valid byte; with the 26 bytes of SimString it makes up the 27 of
    // ConvCommandBytes.
    ConvKeep(d, ConvCommandSlot, Rs232ToBus, one, '\1' + SimString(false, "PLAY"));
    ConvKeep(d, ConvRemarkSlot, Rs232ToBus, one, SimRemark("Music play"));
    // The key is the write code 0xE416, high byte first, then command 1 and object 1, as
    // BusObjectRead asks for them. The item is kind 0x59, device 1/11, channel 1, 100 % and a run
    // time of 3 s.
    d.Memory[SimConverterObjectSlot + QByteArray::fromHex("e4160101")] = QByteArray::fromHex("59010b01640003");
    // The 1006 has no rules for the tables that follow.
    if (d.DeviceType == RS232ToBusOnlyType)
        return;
    // Kind 0x58, first 1, second 0xFF: the same kind and values as the universal switch preset
    // further down.
    ConvKeep(d, ConvTriggerSlot, BusToRs232, one, QByteArray::fromHex("5801ff"));
    ConvKeep(d, ConvRemarkSlot, BusToRs232, one, SimRemark("Projector on"));
    // Keyed by command 1 and object 1. The 2 in front is the delay, followed by style 1, the three
    // bytes padded to 24, and the count 3.
    ConvKeep(d, ConvStringSlot, BusToRs232, QByteArray::fromHex("0101"), '\2' + SimString(true, QByteArray::fromHex("aa0155")));
    d.Memory[SimConverterPortSlot(0)] = QByteArray::fromHex("0301");
    d.Memory[SimConverterModeSlot] = QByteArray(1, '\0');
    // The remaining items belong to the RS485 side, which among these types the 1013 alone has.
    if (d.DeviceType != 1013)
        return;
    ConvKeep(d, ConvCommandSlot, Rs485ToBus, one, '\1' + SimString(false, "SCENE1"));
    ConvKeep(d, ConvRemarkSlot, Rs485ToBus, one, SimRemark("Scene one"));
    // Universal switch 1 of 1/12 on.
    d.Memory[SimConverterObjectSlot + QByteArray::fromHex("da570101")] = QByteArray::fromHex("58010c01ff0000");
    ConvKeep(d, ConvTriggerSlot, BusToRs485, one, QByteArray::fromHex("580200"));
    ConvKeep(d, ConvRemarkSlot, BusToRs485, one, SimRemark("Screen down"));
    // Delay 0, then a text string, so style 0 and a count of 4.
    ConvKeep(d, ConvStringSlot, BusToRs485, QByteArray::fromHex("0101"), '\0' + SimString(false, "DOWN"));
    d.Memory[SimConverterPortSlot(1)] = QByteArray::fromHex("0502");
}

void AddSimDemoConverters(TSimBus& bus)
{
    // AddDevice returns a reference to the device on the bus, so the preset fills that one and not
    // a copy. The MAC carries the device ID in its seventh byte, 0x83 for 131, which keeps the two
    // demo MACs different.
    PresetSimConverter(bus.AddDevice(1, 131, SamsungType, QByteArrayLiteral("Lobby touch screen"),
                                     QByteArray::fromHex("5A56000000008301")));
    // A 1013 shows both C-BUS sides, RS232 and RS485, in one device.
    PresetSimConverter(bus.AddDevice(1, 132, 1013, QByteArrayLiteral("Hall C-BUS gateway"),
                                     QByteArray::fromHex("5A56000000008401")));
}
