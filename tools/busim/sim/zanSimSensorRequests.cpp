/*
 * Answers the sensor requests for light-level blocks, input targets and universal switches from
 * device.Memory. SensorRequestSimRules ties each request to a fixed answer, a stored slot or one
 * of the builder functions, and the write builders store under the same names the read builders
 * look up, so a read reflects the last write. The presets fill those entries directly, without a
 * request. A builder returns no reply when the payload is too short to use.
 */
#include "tools/busim/sim/zanSimSensorRequests.h"

#include "tools/busim/sim/zanSimItems.h"

namespace {

// One entry for the whole device, while mode and level are kept per block with the block number
// appended.
const QByteArray SensorTypeSlot = QByteArrayLiteral("sensortype");
const QByteArray BlockLevelSlot = QByteArrayLiteral("blocklevel");
const QByteArray BlockModeSlot = QByteArrayLiteral("blockmode");
// Must stay equal to the slot name of the 12-channel sensors' target read, which answers from what
// is stored here.
const QByteArray InputTargetSlot = QByteArrayLiteral("target");
const QByteArray SwitchSlot = QByteArrayLiteral("switch");
constexpr int TargetKeyBytes = 3;   // input, state, object
constexpr int BlockRecordBytes = 5; // sensor type, block, mode, start level
constexpr int FirstValidBitSwitch = 200;
constexpr int ValidBitBytes = 13;   // switches 200..303, eight a byte, the lowest bit first

// Five bytes in the order BlockWriteReply accepts, without a status byte. A block never written
// answers type 1 (unless another block set the type), mode 0 and level 0.
std::optional<QByteArray> BlockReply(TSimDevice& device, const TFrameView& request)
{
    const QByteArray payload = PayloadOf(request);
    if (payload.isEmpty())
        return std::nullopt;
    const quint8 block = quint8(payload[0]);
    return SimStoredOr(device, SensorTypeSlot, BytesOf({1})).left(1) + char(block)
           + SimStoredOr(device, BlockModeSlot + char(block), BytesOf({0})).left(1)
           + SimStoredOr(device, BlockLevelSlot + char(block), WordBytes(0)).left(2);
}

std::optional<QByteArray> InputTargetWriteReply(TSimDevice& device, const TFrameView& request)
{
    const QByteArray payload = PayloadOf(request);
    // At least one byte has to follow the key; a ten-byte payload splits into three key bytes and
    // seven target bytes.
    if (payload.size() <= TargetKeyBytes)
        return std::nullopt;
    const QByteArray key = payload.left(TargetKeyBytes);
    device.Memory[InputTargetSlot + key] = payload.mid(TargetKeyBytes);
    return QByteArray(1, char(SimDone)) + key;
}

// [sensor type, block, mode, start level]: the block read answers with what was written; the record echoed, then
// the status.
std::optional<QByteArray> BlockWriteReply(TSimDevice& device, const TFrameView& request)
{
    const QByteArray record = PayloadOf(request);
    // The length must match exactly, because the fields are cut out by fixed offsets below.
    if (record.size() != BlockRecordBytes)
        return std::nullopt;
    // Tested before anything is stored, so a refused write leaves the old block in place. The
    // status comes last here, after the echoed record.
    if (device.RefuseWrites)
        return record + char(SimRefused);
    const quint8 block = quint8(record[1]);
    // Writing any block changes the type reported for all of them. The record 02 03 01 00 64
    // stores type 02 for the device, then mode 01 and level bytes 00 64 for block 3.
    device.Memory[SensorTypeSlot] = record.left(1);
    device.Memory[BlockModeSlot + char(block)] = record.mid(2, 1);
    device.Memory[BlockLevelSlot + char(block)] = record.mid(3, 2);
    return record + char(SimDone);
}

// A switch never set reads as 0. Taking the first byte needs a non-empty entry, which holds
// because the write and the preset below both store exactly one byte.
quint8 SwitchStatus(const TSimDevice& device, int switchNo)
{
    return quint8(SimStoredOr(device, SwitchSlot + char(switchNo), BytesOf({0})).at(0));
}

std::optional<QByteArray> SwitchStatusReply(TSimDevice& device, const TFrameView& request)
{
    const QByteArray payload = PayloadOf(request);
    if (payload.isEmpty())
        return std::nullopt;
    const quint8 switchNo = quint8(payload[0]);
    return BytesOf({switchNo, SwitchStatus(device, switchNo)});
}

// [switch, status] -> [switch, status] as kept; a device that refuses writes answers [F5] alone, which confirms
// no switch.
std::optional<QByteArray> SwitchWriteReply(TSimDevice& device, const TFrameView& request)
{
    const QByteArray payload = PayloadOf(request);
    if (payload.size() < 2)
        return std::nullopt;
    if (device.RefuseWrites)
        return BytesOf({SimRefused});
    // Only the second byte is kept, and the echo is cut to two bytes, so anything after them is
    // ignored.
    device.Memory[SwitchSlot + payload[0]] = payload.mid(1, 1);
    return payload.left(2);
}

// [block] -> [block, the statuses of switches 200..303 as bits]
std::optional<QByteArray> ValidBitsReply(TSimDevice& device, const TFrameView& request)
{
    const QByteArray payload = PayloadOf(request);
    if (payload.isEmpty())
        return std::nullopt;
    // The block number is only echoed; it does not select which switches are reported. With it the
    // reply is 1 + 13 = 14 bytes.
    QByteArray reply = payload.left(1);
    for (int byte = 0; byte < ValidBitBytes; ++byte) {
        quint8 bits = 0;
        // Any status other than 0 sets the bit. Switch 203 is bit 3 of the first byte, and switch
        // 210 is bit 2 of the second, as 200 + 8 + 2.
        for (int bit = 0; bit < 8; ++bit)
            if (SwitchStatus(device, FirstValidBitSwitch + 8 * byte + bit) != 0)
                bits |= quint8(1 << bit);
        reply += char(bits);
    }
    return reply;
}

} // namespace

std::vector<TSimRule> SensorRequestSimRules()
{
    // Given as the answer of the "maxlevel" read; no rule in this table writes that slot.
    constexpr quint16 UnwrittenMaxLevel = 20000;
    return {
        {.Request = 0xD812, .Reply = 0xD813, .Build = BlockReply},
        {.Request = 0xD81A,
         .Reply = 0xD81B,
         .Kind = TSimRuleKind::Read,
         .Slot = "maxlevel",
         .Answer = WordBytes(UnwrittenMaxLevel)},
        {.Request = 0xD201, .Reply = 0xD202, .Answer = BytesOf({SimDone})},
        {.Request = 0xD21E, .Reply = 0xD21F, .Build = InputTargetWriteReply},
        {.Request = 0xE018, .Reply = 0xE019, .Build = SwitchStatusReply},
        {.Request = 0xE01C, .Reply = 0xE01D, .Build = SwitchWriteReply},
        {.Request = 0xD808, .Reply = 0xD809, .Build = BlockWriteReply},
        {.Request = 0xD93E, .Reply = 0xD93F, .Build = ValidBitsReply},
    };
}

// Leaves the block's mode alone, so it reads as 0 unless one was stored earlier. With several
// blocks preset, the last sensor type counts for all.
void PresetSimSensorBlock(TSimDevice& device, quint8 sensorType, quint8 block, quint16 level)
{
    device.Memory[SensorTypeSlot] = BytesOf({sensorType});
    device.Memory[BlockLevelSlot + char(block)] = WordBytes(level);
}

// Takes effect even on a device that refuses writes, since RefuseWrites is tested only in the
// request builders.
void PresetSimSensorSwitch(TSimDevice& device, quint8 switchNo, quint8 status)
{
    device.Memory[SwitchSlot + char(switchNo)] = BytesOf({status});
}
