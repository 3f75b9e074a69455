/*
 * Answers the reads and writes of four converter types from a device's Memory map, so a record
 * written over the bus or by a preset comes back in a later read. Each type has a function that
 * builds its rules, and registration hands these lists to the simulator. A rule joins a slot name
 * with the record's number bytes to form a key, then reads or replaces the bytes there, so a read
 * and its write must form the same key. The presets and accessors at the end touch the same slots
 * directly, past the refusal and check byte tests of the bus writes.
 */
#include "tools/busim/sim/zanSimConverterEib.h"

#include "tools/busim/sim/zanSimBus.h"
#include "tools/busim/sim/zanSimDevice.h"
#include "tools/busim/sim/zanSimRuleMakers.h"
#include "tools/busim/sim/zanSimTargetWrites.h"

#include <optional>

namespace {

// Both EIB types share the entry slot: a device has one type, so its entries have one record
// length. The address and addend slots hold a single record and get no number appended.
const QByteArray EntrySlot = QByteArrayLiteral("eibentry");
const QByteArray AddressSlot = QByteArrayLiteral("eibaddress");
const QByteArray AddendSlot = QByteArrayLiteral("eibaddend");
const QByteArray HaiButtonsSlot = QByteArrayLiteral("haibuttons");
const QByteArray HaiRemarkSlot = QByteArrayLiteral("hairemark");
const QByteArray CMSettingsSlot = QByteArrayLiteral("cmsettings");
const QByteArray CMRemarkSlot = QByteArrayLiteral("cmremark");

constexpr quint16 Eib60Type = 1000;
constexpr quint16 Eib254Type = 1001;
constexpr quint16 HaiType = 1030;
constexpr quint16 CMType = 1035;
constexpr int Eib60Entries = 60;
constexpr int Eib254Entries = 254;
constexpr int Eib60RecordBytes = 6;
constexpr int Eib254RecordBytes = 10;
constexpr int SimRemarkBytes = 20;
constexpr int HaiButtonBytes = 50;      // ten records of five bytes
constexpr int HaiTargetBytes = 10;      // [category, number, 0, type, sub-net, device, parameters (2), run time (2)]
constexpr int CMSettingsBytes = 13;     // after the number
// Bounds the preset alone; the CM rules take the number byte as it comes and keep a record under
// it.
constexpr int CMUnits = 16;

// Gives exactly `size` bytes whatever is kept: zeros for a slot never written, a short record
// filled up with zeros, a long one cut. The answers built from it therefore have a fixed length.
QByteArray KeptConverterBytes(const TSimDevice& device, const QByteArray& slot, int size)
{
    const auto it = device.Memory.find(slot);
    return it == device.Memory.end() ? QByteArray(size, '\0') : it->second.leftJustified(size, '\0', true);
}

// A write of at least `minPayload` bytes: 0xF5 in the status place from a refusing device, else `store` keeps it
// and gives the answer.
using TSimWriteAnswer = std::function<QByteArray(quint8 status, const QByteArray& payload)>;

// The refusal is tested before `store` runs, so a refusing device's memory stays as it was.
// `answer` gets the payload as well as the status because some confirmations repeat a byte of the
// request.
TSimRule SimWrite(quint16 request, int minPayload, const TSimWriteAnswer& answer,
                  const std::function<void(TSimDevice&, const QByteArray&)>& store)
{
    return SimPayloadRule(request, minPayload,
                          [answer, store](TSimDevice& d, const QByteArray& p) -> std::optional<QByteArray> {
                              if (d.RefuseWrites)
                                  return answer(SimRefused, p);
                              store(d, p);
                              return answer(SimDone, p);
                          });
}

QByteArray StatusOnly(quint8 status, const QByteArray&)
{
    return QByteArray(1, char(status));
}

// XOR of the six record bytes, leaving out the entry number at index 0, plus the addend modulo
// 256. For the record 08 01 01 0A 00 83 the XOR is 0x81; with an addend of 5 the check byte is
// 0x86. The payload must have at least seven bytes, which the calling rule's minimum of eight
// ensures.
quint8 Check(const QByteArray& payload, quint8 addend)
{
    quint8 check = 0;
    for (int i = 1; i <= 6; ++i)
        check ^= quint8(payload[i]);
    return quint8(check + addend);
}

// Common to both EIB types, which start their rule lists with these two. The read needs no
// payload; the write keeps the first two bytes and drops what follows.
TSimRules PhysicalAddressRules()
{
    return {SimPayloadRule(0xF255, 0,
                           [](TSimDevice& d, const QByteArray&) -> std::optional<QByteArray> {
                               return KeptConverterBytes(d, AddressSlot, 2);
                           }),
            SimWrite(0xF257, 2, StatusOnly,
                     [](TSimDevice& d, const QByteArray& p) { d.Memory[AddressSlot] = p.left(2); })};
}

TSimRules Eib60Rules()
{
    TSimRules rules = PhysicalAddressRules();
    rules.push_back(SimPayloadRule(0xF250, 1, [](TSimDevice& d, const QByteArray& p) -> std::optional<QByteArray> {
        // Entries count from 0, so 59 is the last one answered here.
        if (quint8(p[0]) >= Eib60Entries)
            return std::nullopt;
        return p.left(1) + KeptConverterBytes(d, EntrySlot + p.left(1), Eib60RecordBytes);
    }));
    // Not built with SimWrite, since the status here depends on the check byte too, and a `store`
    // function has no way to refuse. The entry number comes before the status in this answer.
    rules.push_back(SimPayloadRule(0xF252, 8, [](TSimDevice& d, const QByteArray& p) -> std::optional<QByteArray> {
        if (quint8(p[0]) >= Eib60Entries)
            return std::nullopt;
        // Read anew at each write, so a changed addend counts from the next request on. Until one
        // is set it is 0 and the plain XOR is expected.
        const quint8 addend = quint8(KeptConverterBytes(d, AddendSlot, 1)[0]);
        if (d.RefuseWrites || quint8(p[7]) != Check(p, addend))
            return p.left(1) + char(SimRefused);
        // Keeps the six record bytes only; the entry number is already in the key and the check
        // byte is not stored.
        d.Memory[EntrySlot + p.left(1)] = p.mid(1, Eib60RecordBytes);
        return p.left(1) + char(SimDone);
    }));
    return rules;
}

TSimRules Eib254Rules()
{
    TSimRules rules = PhysicalAddressRules();
    rules.push_back(SimPayloadRule(0xC080, 1, [](TSimDevice& d, const QByteArray& p) -> std::optional<QByteArray> {
        // The table ends at entry 253, so of the values a byte can hold only 254 and 255 go
        // unanswered.
        if (quint8(p[0]) >= Eib254Entries)
            return std::nullopt;
        return p.left(1) + KeptConverterBytes(d, EntrySlot + p.left(1), Eib254RecordBytes);
    }));
    rules.push_back(SimPayloadRule(0xC082, 11, [](TSimDevice& d, const QByteArray& p) -> std::optional<QByteArray> {
        if (quint8(p[0]) >= Eib254Entries)
            return std::nullopt;
        // Here the status precedes the entry number, the reverse of the 60-entry type's answer,
        // and the record carries no check byte.
        if (d.RefuseWrites)
            return char(SimRefused) + p.left(1);
        d.Memory[EntrySlot + p.left(1)] = p.mid(1, Eib254RecordBytes);
        return char(SimDone) + p.left(1);
    }));
    return rules;
}

// The last target record written for a unit or scene (category, number), as the target-write rule keeps them.
QByteArray LastHaiTarget(const TSimDevice& d, quint8 category, quint8 number)
{
    // Walks the numbered records from 0 and lets each later match replace the earlier one, so the
    // highest index wins. The walk ends at the first missing index, so the numbering must have no
    // gaps.
    QByteArray found;
    for (int i = 0; d.Memory.count(SimHaiObjectSlot + char(i)); ++i) {
        const QByteArray& record = d.Memory.at(SimHaiObjectSlot + char(i));
        if (quint8(record[0]) == category && quint8(record[1]) == number)
            found = record;
    }
    // With no match the answer still names what was asked for: category 1, number 5 gives 01 05
    // and eight zeros.
    return found.isEmpty() ? (QByteArray(1, char(category)) + char(number)).leftJustified(HaiTargetBytes, '\0')
                           : found.leftJustified(HaiTargetBytes, '\0', true);
}

// The remark key: category and number, and for a button its number too.
QByteArray HaiRemarkKey(const QByteArray& p)
{
    // Reads and writes both take their key from here, so they meet at the same record. Without the
    // third byte all buttons of a unit would share one remark.
    return p.left(quint8(p[0]) == 3 ? 3 : 2);
}

TSimRules HaiRules()
{
    return {SimPayloadRule(0x0238, 2,
                           [](TSimDevice& d, const QByteArray& p) -> std::optional<QByteArray> {
                               // A unit's buttons: [3, unit, ten records]; a unit's or scene's target.
                               if (quint8(p[0]) == 3)
                                   return p.left(2)
                                          + KeptConverterBytes(d, HaiButtonsSlot + p.mid(1, 1), HaiButtonBytes);
                               return LastHaiTarget(d, quint8(p[0]), quint8(p[1]));
                           }),
            SimWrite(0x023A, 10, StatusOnly,
                     [](TSimDevice& d, const QByteArray& p) {
                         // Category 3 is a unit's button set, the others go to the record list
                         // that LastHaiTarget searches. The rule's minimum of ten bytes is that of
                         // a target record, so the 52 bytes of a button set (category, unit, fifty
                         // bytes) are tested for here.
                         if (quint8(p[0]) != 3)
                             KeepSimHaiObject(d, p);
                         else if (p.size() >= 2 + HaiButtonBytes)
                             d.Memory[HaiButtonsSlot + p.mid(1, 1)] = p.mid(2, HaiButtonBytes);
                     }),
            SimPayloadRule(0x023C, 2,
                           [](TSimDevice& d, const QByteArray& p) -> std::optional<QByteArray> {
                               const QByteArray key = HaiRemarkKey(p);
                               // The answer repeats the key, so the remark starts at byte 3 for a
                               // button and at byte 2 otherwise.
                               return key + KeptConverterBytes(d, HaiRemarkSlot + key, SimRemarkBytes);
                           }),
            SimWrite(
                0x023E, 22, [](quint8 status, const QByteArray& p) { return QByteArray(1, char(status)) + p.left(1); },
                [](TSimDevice& d, const QByteArray& p) {
                    const QByteArray key = HaiRemarkKey(p);
                    // The remark begins right after the key. A button write of the minimum 22
                    // bytes thus brings 19 remark bytes, and the read fills the last one with a
                    // zero.
                    d.Memory[HaiRemarkSlot + key] = p.mid(key.size(), SimRemarkBytes);
                })};
}

// Two read and write pairs keyed by the one number byte. Reads repeat the number before the
// record; writes answer the status alone, and bytes beyond the record are dropped.
TSimRules CMRules()
{
    return {SimPayloadRule(0x0240, 1,
                           [](TSimDevice& d, const QByteArray& p) -> std::optional<QByteArray> {
                               return p.left(1) + KeptConverterBytes(d, CMSettingsSlot + p.left(1), CMSettingsBytes);
                           }),
            SimWrite(0x0242, 1 + CMSettingsBytes, StatusOnly,
                     [](TSimDevice& d, const QByteArray& p) {
                         d.Memory[CMSettingsSlot + p.left(1)] = p.mid(1, CMSettingsBytes);
                     }),
            SimPayloadRule(0x0244, 1,
                           [](TSimDevice& d, const QByteArray& p) -> std::optional<QByteArray> {
                               return p.left(1) + KeptConverterBytes(d, CMRemarkSlot + p.left(1), SimRemarkBytes);
                           }),
            SimWrite(0x0246, 1 + SimRemarkBytes, StatusOnly, [](TSimDevice& d, const QByteArray& p) {
                d.Memory[CMRemarkSlot + p.left(1)] = p.mid(1, SimRemarkBytes);
            })};
}

// Pads with spaces and cuts at 20 bytes, so a preset remark differs from one never written, which
// reads as zeros.
QByteArray ConverterRemark(const QByteArray& text)
{
    return text.leftJustified(SimRemarkBytes, ' ', true);
}

} // namespace

void RegisterSimConverterEibKinds()
{
    RegisterSimDeviceKind({Eib60Type}, Eib60Rules());
    RegisterSimDeviceKind({Eib254Type}, Eib254Rules());
    RegisterSimDeviceKind({HaiType}, HaiRules());
    RegisterSimDeviceKind({CMType}, CMRules());
}

// Kept in the device's own memory, so two simulated converters can expect different addends.
void SetSimEIBCheckAddend(TSimDevice& device, quint8 addend)
{
    device.Memory[AddendSlot] = QByteArray(1, char(addend));
}

// Returns the record unpadded, so a caller can tell an entry never written (empty) from one
// written as zeros; the bus read answers zeros for both.
QByteArray SimEIBEntry(const TSimDevice& device, quint8 entryNo)
{
    const auto it = device.Memory.find(EntrySlot + char(entryNo));
    return it == device.Memory.end() ? QByteArray() : it->second;
}

// Tests neither the entry number nor the length. The caller passes 6 or 10 bytes to suit the type;
// the bus read would pad or cut another length, SimEIBEntry would not.
void SetSimEIBEntry(TSimDevice& device, quint8 entryNo, const QByteArray& record)
{
    device.Memory[EntrySlot + char(entryNo)] = record;
}

QByteArray SimEIBPhysicalAddress(const TSimDevice& device)
{
    return KeptConverterBytes(device, AddressSlot, 2);
}

// Chooses by the device's type and leaves other types untouched. Slots it does not mention keep
// their contents.
void PresetSimEibConverter(TSimDevice& device)
{
    switch (device.DeviceType) {
    case Eib60Type:
        // 1/1/20; a switch (type 0) on channel 3 of 1/10 and a scene (type 2, zone 2, scene 5) of 1/50, valid.
        device.Memory[AddressSlot] = QByteArray::fromHex("1114");
        // In the last byte 0x83 is 0x80 for valid plus channel 3. In the next entry 0x42 is type 2
        // times 0x20 plus zone 2, and 0x85 is valid plus scene 5.
        SetSimEIBEntry(device, 0, QByteArray::fromHex("080101" "0a0083"));
        SetSimEIBEntry(device, 1, QByteArray::fromHex("090201" "324285"));
        break;
    case Eib254Type:
        // 1/2/21; bus to EIB: scene 3 of zone 1 on 1/20; EIB to bus: channel 4 of 1/10 at 100 % in 1:30.
        device.Memory[AddressSlot] = QByteArray::fromHex("1215");
        SetSimEIBEntry(device, 0, QByteArray::fromHex("0801010114" "0001030000"));
        // The last two bytes are the run time in seconds, high byte first: 0x005A is 90, or 1:30.
        // 0x64 is the level 100.
        SetSimEIBEntry(device, 1, QByteArray::fromHex("090202010a" "040464005a"));
        break;
    case HaiType:
        // These keys must match what HaiRemarkKey makes of a request: category and number, and for
        // the button also its own number as a third byte.
        device.Memory[HaiRemarkSlot + QByteArray::fromHex("0101")] = ConverterRemark("Hall lights");
        device.Memory[HaiRemarkSlot + QByteArray::fromHex("0201")] = ConverterRemark("Evening scene");
        device.Memory[HaiRemarkSlot + QByteArray::fromHex("030101")] = ConverterRemark("Door button");
        break;
    case CMType:
        // Unit 5 gets the settings 01 00 05 and ten zeros. The '\0' is added as a char and so
        // counts as a byte; in a string literal it would end the text.
        for (int unit = 1; unit <= CMUnits; ++unit) {
            const QByteArray number(1, char(unit));
            device.Memory[CMRemarkSlot + number] = ConverterRemark("AC " + QByteArray::number(unit));
            // Enabled, gateway address 0/unit, no options.
            device.Memory[CMSettingsSlot + number] =
                (QByteArray(1, '\1') + '\0' + number).leftJustified(CMSettingsBytes, '\0');
        }
        break;
    default:
        break;
    }
}

// AddDevice returns the new device, which is preset in place. The seventh of the eight bytes
// repeats the device number (0x86 is 134), which keeps the four values distinct.
void AddSimDemoEibConverters(TSimBus& bus)
{
    PresetSimEibConverter(bus.AddDevice(1, 134, Eib60Type, QByteArrayLiteral("Hall EIB gateway"),
                                     QByteArray::fromHex("5A56000000008601")));
    PresetSimEibConverter(bus.AddDevice(1, 135, Eib254Type, QByteArrayLiteral("Office EIB gateway"),
                                     QByteArray::fromHex("5A56000000008701")));
    PresetSimEibConverter(bus.AddDevice(1, 136, HaiType, QByteArrayLiteral("Home controller link"),
                                     QByteArray::fromHex("5A56000000008801")));
    PresetSimEibConverter(bus.AddDevice(1, 137, CMType, QByteArrayLiteral("AC gateway"),
                                     QByteArray::fromHex("5A56000000008901")));
}
