#pragma once
// The wiring table in the layouts a module takes it: which channel each output position drives (positions from
// 1, channel 0 = none). Show controllers (area 7) take the whole table at once, one byte a position on the
// 240-channel model and two bytes (high first) on the others; DALI modules take one byte per address number;
// every other module takes blocks of 64 positions, one request a block.

#include <QByteArray>
#include <map>

inline constexpr int WiringOutputs = 512;
inline constexpr int WiringBlockOutputs = 64;
inline constexpr int WiringBlocks = WiringOutputs / WiringBlockOutputs;
inline constexpr int DALIWiringNumbers = 48;

// Position -> channel; a position it lacks has no channel.
using TWiring = std::map<int, int>;

// 514 bytes: 2, 2, then the channel of positions 1..512, one byte each (the 240-channel show controller).
QByteArray WiringTable240(const TWiring& wiring);
// 1026 bytes: 4, 2, then the channel of positions 1..512, two bytes each, high byte first.
QByteArray WiringTableWide(const TWiring& wiring);
// 48 bytes: byte n - 1 the value of number n.
QByteArray WiringTableDALI(const TWiring& wiring);
// 65 bytes: the block number, then the channels of positions 64 * block + 1 .. 64 * block + 64.
QByteArray WiringBlock(int block, const TWiring& wiring);
// The block holds at least one position of first..last.
bool WiringBlockOverlaps(int block, int first, int last);
