/*
 * Answers requests that list, read and write a simulated device's memory ranges, with all state
 * held in the device's own Memory map. A range has one entry holding its full contents, and an
 * open write transfer has another holding its number. Reads and block writes go through the same
 * bounds check and fetch bytes through SimMemoryBytes, so a read after a write sees the new data.
 * A block write is accepted between step 1 and step 2, under the number step 1 gave.
 */
#include "tools/busim/sim/zanSimMemory.h"

#include "comm/frames/zanFrame.h"
#include "tools/busim/sim/zanSimDevice.h"
#include "tools/busim/sim/zanSimItems.h"
#include "tools/busim/sim/zanSimRuleMakers.h"

#include <optional>

namespace {

constexpr quint16 SimMemoryDeviceType = 7;
// The presence of this entry is what marks a transfer as open; its value is the two number bytes
// as sent.
const QByteArray SimMemoryTransferSlot = QByteArrayLiteral("memtransfer");

QByteArray SimMemoryRangeSlot(int range)
{
    return QByteArrayLiteral("memory") + QByteArray::number(range);
}

// Three bytes give at most 0xFFFFFF, so adding a one-byte length to the address cannot overflow an
// int.
int SimMemoryAddressAt(const QByteArray& bytes, int i)
{
    return SimByte(bytes, i) << 16 | SimByte(bytes, i + 1) << 8 | SimByte(bytes, i + 2);
}

QByteArray SimMemoryAddressBytes(int address)
{
    return BytesOf({quint8(address >> 16), quint8(address >> 8), quint8(address)});
}

// The range r (1-based) when the block [address, address + length) lies inside it.
std::optional<TSimMemoryRange> SimMemoryRangeHolding(int range, int address, int length)
{
    if (range < 1 || range > SimMemoryRanges || length < 1)
        return std::nullopt;
    const TSimMemoryRange& held = SimMemoryRange[range - 1];
    // End is exclusive. Range 1 ends at 0x13E8, so its last block at 0x13C0 may have 40 bytes
    // (ending exactly at End), while 60 are refused.
    if (address < held.Start || address + length > held.End)
        return std::nullopt;
    return held;
}

QByteArray SimMemoryRefusal()
{
    return QByteArray(1, char(SimRefused));
}

QByteArray SimMemoryRangeList()
{
    QByteArray reply = QByteArray(1, char(SimDone)) + char(1) + char(SimMemoryBlockSize) + char(SimMemoryRanges);
    for (const TSimMemoryRange& range : SimMemoryRange)
        reply += SimMemoryAddressBytes(range.Start) + SimMemoryAddressBytes(range.End);
    return reply;
}

QByteArray SimMemoryReadBlock(const TSimDevice& device, const QByteArray& payload)
{
    const int range = SimByte(payload, 1);
    const int address = SimMemoryAddressAt(payload, 2);
    const int length = SimByte(payload, 5);
    const std::optional<TSimMemoryRange> held = SimMemoryRangeHolding(range, address, length);
    // A short payload can be parsed before this check because SimByte yields 0 past the end;
    // `held` must be set before it is dereferenced below.
    if (payload.size() < 6 || !held)
        return SimMemoryRefusal();
    return QByteArray(1, char(SimDone)) + char(0) + char(range) + SimMemoryAddressBytes(address) + char(length + 1) +
           SimMemoryBytes(device, range).mid(address - held->Start, length);
}

QByteArray SimMemoryWriteStep(TSimDevice& device, const QByteArray& payload)
{
    const quint8 step = SimByte(payload, 0);
    const QByteArray number = payload.mid(1, 2);
    // Looked up before the switch, since steps 1 and 2 change this entry.
    const auto open = device.Memory.find(SimMemoryTransferSlot);
    const bool ofOpenTransfer = open != device.Memory.end() && open->second == number;
    if (device.RefuseWrites || payload.size() < 3)
        return SimMemoryRefusal();
    const QByteArray done = QByteArray(1, char(SimDone)) + payload.left(3);
    switch (step) {
    case 1:
        // A second step 1 replaces the number, so blocks still carrying the earlier one are
        // refused.
        device.Memory[SimMemoryTransferSlot] = number;
        return done;
    case 2:
        device.Memory.erase(SimMemoryTransferSlot);
        return done;
    case 0: {
        const int range = SimByte(payload, 3);
        const int address = SimMemoryAddressAt(payload, 4);
        const int count = SimByte(payload, 7);
        const QByteArray data = payload.mid(8);
        // The count byte includes itself: 61 means 60 data bytes. A count of 0 or 1 gives a length
        // below 1, which the range check refuses.
        const std::optional<TSimMemoryRange> held = SimMemoryRangeHolding(range, address, count - 1);
        if (!ofOpenTransfer || !held || data.size() != count - 1)
            return SimMemoryRefusal();
        QByteArray bytes = SimMemoryBytes(device, range);
        // Replaces as many bytes as it inserts, so later offsets in the range stay put.
        bytes.replace(address - held->Start, data.size(), data);
        SetSimMemoryBytes(device, range, bytes);
        return QByteArray(1, char(SimDone)) + payload.left(7);
    }
    default:
        return SimMemoryRefusal();
    }
}

} // namespace

QByteArray SimMemoryBytes(const TSimDevice& device, int range)
{
    const auto stored = device.Memory.find(SimMemoryRangeSlot(range));
    // Stored bytes win before the range number is checked; an unknown range with nothing stored
    // gives an empty array.
    if (stored != device.Memory.end())
        return stored->second;
    if (range < 1 || range > SimMemoryRanges)
        return {};
    const TSimMemoryRange& held = SimMemoryRange[range - 1];
    QByteArray pattern;
    // Adding the address's high part makes equal offsets in neighbouring 256-byte pages differ:
    // 0x1000 gives 0x10, 0x1100 gives 0x11.
    for (int address = held.Start; address < held.End; ++address)
        pattern += char((address * 7 + (address >> 8)) & 0xFF);
    return pattern;
}

void SetSimMemoryBytes(TSimDevice& device, int range, const QByteArray& bytes)
{
    device.Memory[SimMemoryRangeSlot(range)] = bytes;
}

bool SimMemoryInWriteMode(const TSimDevice& device)
{
    return device.Memory.count(SimMemoryTransferSlot) > 0;
}

void RegisterSimMemoryKinds()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    RegisterSimDeviceKind({SimMemoryDeviceType},
                          {SimPayloadRule(0xFA6F, 1,
                                          [](TSimDevice& device, const QByteArray& payload) -> std::optional<QByteArray> {
                                              // A first byte other than 1 is handled as a block
                                              // read.
                                              return SimByte(payload, 0) == 1 ? SimMemoryRangeList() : SimMemoryReadBlock(device, payload);
                                          }),
                           SimPayloadRule(0xFA71, 1,
                                          [](TSimDevice& device, const QByteArray& payload) -> std::optional<QByteArray> {
                                              return SimMemoryWriteStep(device, payload);
                                          })});
}
