/*
 * Answers reads of lighting, curtain and scene entries and keeps a curtain mode per zone, all in
 * the device's Memory map. Entry writes are handled by the target-write rule, so this code
 * rebuilds the key that rule uses and looks the record up there. An entry read is checked for
 * kind, length and ranges first, then goes through SimEibNewEntry, which supplies a default for an
 * entry never written. The curtain mode has its own slot and both its read and write rules here.
 */
#include "tools/busim/sim/zanSimConverterEibNew.h"

#include "comm/frames/zanFrame.h"
#include "tools/busim/sim/zanSimBus.h"
#include "tools/busim/sim/zanSimDevice.h"
#include "tools/busim/sim/zanSimRuleMakers.h"
#include "tools/busim/sim/zanSimTargetWrites.h"

#include <optional>

namespace {

const QByteArray EibNewModeSlot = QByteArrayLiteral("eibnewmode");

constexpr quint16 EibNewType = 1040;
constexpr quint8 EibNewSceneKind = 2;
constexpr int EibNewZones = 28;
constexpr int EibNewEntries = 99;
constexpr int EibNewScenes = 12;
constexpr int EibNewShortRecord = 8;
constexpr int EibNewSceneRecord = 11;
constexpr quint8 EibNewUnusedLight = 255;
constexpr quint8 EibNewCurtainControl = 1;

// Both ends count, so number 0 is out of range for zones, entries and scenes alike.
bool EibNewInRange(int value, int top)
{
    return value >= 1 && value <= top;
}

// The key the target-write rule keeps an entry under: the written record's first four bytes.
QByteArray EibNewEntryKey(quint8 kind, quint8 zone, quint8 entryNo, quint8 sceneNo)
{
    // Must equal the first four bytes of the written record or the lookup misses. Lighting entry 2
    // of zone 1 gives 00 01 02 01, with the zone repeated; scene 1, entry 2 of zone 1 gives 02 01
    // 01 02, the scene before the entry.
    const QByteArray key = kind == EibNewSceneKind ? BytesOf({kind, zone, sceneNo, entryNo})
                                                   : BytesOf({kind, zone, entryNo, zone});
    return SimTargetWriteSlot + WordBytes(0x0156) + key;
}

QByteArray EibNewUnwrittenEntry(quint8 kind, quint8 zone, quint8 entryNo, quint8 sceneNo)
{
    // The default starts with the same four bytes as a written record, so a reader can match it to
    // its request. Outside scenes the fifth byte is 255, as a zero there would not mark the entry
    // as unused.
    if (kind == EibNewSceneKind)
        return BytesOf({kind, zone, sceneNo, entryNo}).leftJustified(EibNewSceneRecord, '\0');
    return BytesOf({kind, zone, entryNo, zone, EibNewUnusedLight}).leftJustified(
        EibNewShortRecord, '\0');
}

std::optional<QByteArray> EibNewEntryRead(TSimDevice& d, const QByteArray& p)
{
    const quint8 kind = quint8(p[0]);
    const bool scene = kind == EibNewSceneKind;
    // The rule only guarantees three bytes; a scene request needs four, so this must come before
    // p[3] is read below.
    if (kind > EibNewSceneKind || (scene && p.size() < 4))
        return std::nullopt;
    const quint8 zone = quint8(p[1]);
    // The scene number sits between zone and entry and pushes the entry to index 3. Other kinds
    // pass 0, which neither the range test nor the key uses.
    const quint8 sceneNo = scene ? quint8(p[2]) : 0;
    const quint8 entryNo = quint8(p[scene ? 3 : 2]);
    if (!EibNewInRange(zone, EibNewZones) || !EibNewInRange(entryNo, EibNewEntries) || (scene && !EibNewInRange(sceneNo, EibNewScenes)))
        return std::nullopt;
    // The record follows the status in the length it was kept, with no padding or cutting.
    return QByteArray(1, char(SimDone)) + SimEibNewEntry(d, kind, zone, entryNo, sceneNo);
}

TSimRules EibNewRules()
{
    return {SimPayloadRule(0x0154, 3, EibNewEntryRead),
            SimPayloadRule(0x0192, 1,
                           [](TSimDevice& d, const QByteArray& p) -> std::optional<QByteArray> {
                               const quint8 zone = quint8(p[0]);
                               if (!EibNewInRange(zone, EibNewZones))
                                   return std::nullopt;
                               return BytesOf({SimDone, zone, SimEibNewCurtainMode(d, zone)});
                           }),
            SimPayloadRule(0x0194, 2, [](TSimDevice& d, const QByteArray& p) -> std::optional<QByteArray> {
                const quint8 zone = quint8(p[0]);
                const quint8 mode = quint8(p[1]);
                // The ranges are tested before the refusal, so a bad zone or mode gets no answer
                // even from a device that refuses writes.
                if (!EibNewInRange(zone, EibNewZones) || mode < 1 || mode > 2)
                    return std::nullopt;
                if (d.RefuseWrites)
                    return QByteArray(1, char(SimRefused));
                SetSimEibNewCurtainMode(d, zone, mode);
                return QByteArray(1, char(SimDone));
            })};
}

} // namespace

// The rules of this type only read entries; the target-write kinds bring the 0x0156 write that
// stores them.
void RegisterSimConverterEibNewKinds()
{
    RegisterSimTargetWriteKinds();
    RegisterSimDeviceKind({EibNewType}, EibNewRules());
}

// Serves both the bus read and direct callers, so the two see the same default.
QByteArray SimEibNewEntry(const TSimDevice& device, quint8 kind, quint8 zone, quint8 entryNo, quint8 sceneNo)
{
    const auto it = device.Memory.find(EibNewEntryKey(kind, zone, entryNo, sceneNo));
    return it == device.Memory.end() ? EibNewUnwrittenEntry(kind, zone, entryNo, sceneNo) : it->second;
}

// Files the record under its own first four bytes, as a bus write would, and replaces an earlier
// one. It does not test ranges or length, so the caller passes a whole record.
void SetSimEibNewEntry(TSimDevice& device, const QByteArray& written)
{
    device.Memory[SimTargetWriteSlot + WordBytes(0x0156) + written.left(4)] = written;
}

// An empty value counts as unwritten, which also guards the access to its first byte.
quint8 SimEibNewCurtainMode(const TSimDevice& device, quint8 zone)
{
    const auto it = device.Memory.find(EibNewModeSlot + char(zone));
    return it == device.Memory.end() || it->second.isEmpty() ? EibNewCurtainControl : quint8(it->second[0]);
}

// Takes the mode unchecked; the limit to 1 and 2 is in the 0x0194 rule.
void SetSimEibNewCurtainMode(TSimDevice& device, quint8 zone, quint8 mode)
{
    device.Memory[EibNewModeSlot + char(zone)] = QByteArray(1, char(mode));
}

void PresetSimEibNewConverter(TSimDevice& device)
{
    // Lighting: entry 1 of zone 1 switches channel 3 of 1/10, entry 2 is not used.
    SetSimEibNewEntry(device, QByteArray::fromHex("00010101" "03010a03"));
    // The same eight bytes that a read gives for an entry never written.
    SetSimEibNewEntry(device, QByteArray::fromHex("00010201" "ff000000"));
    // Curtain: entry 1 of zone 2 moves curtain 1 of 2/20; the zone runs in scene control.
    SetSimEibNewEntry(device, QByteArray::fromHex("01020102" "01021401"));
    SetSimEibNewCurtainMode(device, 2, 2);
    // Scene 1 of zone 1: channel 3 of 1/10 at 100 in 0:05, then scene 2 of zone 1 on 1/50.
    SetSimEibNewEntry(device, QByteArray::fromHex("02010101" "04010a0364" "0005"));
    // Four key bytes and seven for the target. 0x32 is device 50, followed by zone 1 and scene 2;
    // the last two bytes are the run time, zero here and 5 seconds in the entry before.
    SetSimEibNewEntry(device, QByteArray::fromHex("02010102" "0001320102" "0000"));
}

void AddSimDemoEibNewConverter(TSimBus& bus)
{
    // The seventh byte, 0x8A, is the device number 138.
    PresetSimEibNewConverter(bus.AddDevice(1, 138, EibNewType, QByteArrayLiteral("Villa EIB gateway"),
                                           QByteArray::fromHex("5A56000000008A01")));
}
