/*
 * Lays out a wiring map as the byte tables that modules take. The layouts share ChannelOf, which
 * gives 0 for a position the map lacks, so each table has its full length even for an empty map.
 */
#include "devices/dimmer/protocol/zanWiringTables.h"

namespace {

int ChannelOf(const TWiring& wiring, int position)
{
    const auto it = wiring.find(position);
    return it == wiring.end() ? 0 : it->second;
}

// `lead` bytes ahead, then positions 1..512 at `width` bytes each.
QByteArray WholeTable(const TWiring& wiring, const QByteArray& lead, int width)
{
    QByteArray table = lead;
    for (int p = 1; p <= WiringOutputs; ++p) {
        const int channel = ChannelOf(wiring, p);
        // Channel 300 becomes 01 2C at width 2; at width 1 only the low byte is written.
        if (width == 2)
            table.append(char((channel >> 8) & 0xFF));
        table.append(char(channel & 0xFF));
    }
    return table;
}

} // namespace

QByteArray WiringTable240(const TWiring& wiring)
{
    return WholeTable(wiring, QByteArray::fromHex("0202"), 1);
}

QByteArray WiringTableWide(const TWiring& wiring)
{
    return WholeTable(wiring, QByteArray::fromHex("0402"), 2);
}

QByteArray WiringTableDALI(const TWiring& wiring)
{
    QByteArray table(DALIWiringNumbers, '\0');
    for (int n = 1; n <= DALIWiringNumbers; ++n)
        table[n - 1] = char(ChannelOf(wiring, n) & 0xFF);
    return table;
}

QByteArray WiringBlock(int block, const TWiring& wiring)
{
    QByteArray table(1 + WiringBlockOutputs, '\0');
    table[0] = char(block);
    // Byte 0 holds the block number, so k starts at 1: block 1 begins with position 65.
    for (int k = 1; k <= WiringBlockOutputs; ++k)
        table[k] = char(ChannelOf(wiring, WiringBlockOutputs * block + k) & 0xFF);
    return table;
}

bool WiringBlockOverlaps(int block, int first, int last)
{
    // For positions 60..70, block 0 (1..64) and block 1 (65..128) overlap, while block 2 starts at
    // 129 and does not.
    return WiringBlockOutputs * block + 1 <= last && WiringBlockOutputs * (block + 1) >= first;
}
