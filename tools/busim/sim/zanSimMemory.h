#pragma once
// A simulated device's memory as the memory backup and restore reach it: two ranges read and written in blocks of
// 60 bytes (a block and its head fill an ordinary frame). 0xFA6F [1] answers 0xFA70 [F8, 1, block size, range count, ranges: start and end, 3 bytes each, high
// first]; 0xFA6F [0, range, address (3 bytes), length] answers the block [F8, 0, range, address, length + 1,
// data] (the count byte counts itself). 0xFA71 [1, number (2 bytes)] opens a write transfer, [0, number, range,
// address, count byte, data] writes a block of the open transfer, [2, number] ends it; each is answered 0xFA72
// [F8, step, number, range, address] as far as the request carries them. A block outside its range, of another
// length than its count byte says, of another transfer or without an open one, and writes while RefuseWrites is
// set, are refused with 0xF5 and nothing is kept.

#include <QByteArray>

class TSimDevice;

constexpr int SimMemoryBlockSize = 60;
// The ranges: the first 1000 bytes long (no multiple of the block size), the second 128.
constexpr int SimMemoryRanges = 2;
struct TSimMemoryRange {
    int Start;
    int End;
};
inline constexpr TSimMemoryRange SimMemoryRange[SimMemoryRanges] = {{0x001000, 0x001000 + 1000}, {0x020000, 0x020080}};

// Registers the memory rules for the simulated dimmer type 7 (the demo's 1/50), once.
void RegisterSimMemoryKinds();

// The bytes of range r (1-based) as the device keeps them: a pattern of the address until written.
QByteArray SimMemoryBytes(const TSimDevice& device, int range);
void SetSimMemoryBytes(TSimDevice& device, int range, const QByteArray& bytes);
// True while a write transfer is open (between step 1 and step 2).
bool SimMemoryInWriteMode(const TSimDevice& device);
