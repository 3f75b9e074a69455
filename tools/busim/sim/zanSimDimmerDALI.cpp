/*
 * Answers address jobs, address changes and the copy to the ballasts from one 48-byte address
 * table in the device's memory. Address jobs and changes confirm or refuse at once, while progress
 * and end messages go into the Outbox with growing delays. The table and the number of ballasts on
 * the line are kept apart, so ballasts put on the line have no address until a job hands them out.
 */
#include "tools/busim/sim/zanSimDimmerDALI.h"

#include "tools/busim/sim/zanSimRuleMakers.h"

#include <algorithm>

namespace {

constexpr quint8 InUse = 255;
constexpr quint8 UsedTwice = 128;
constexpr quint8 DeleteAddress = 255;

// The last byte is the number 1, not the digit '1'.
const QByteArray AddressTableSlot = QByteArrayLiteral("dalitable") + char(1);

// Returns a reference into the device's memory, so the callers' changes are kept without a store
// step. A missing item starts as 48 zero bytes, which means every address is free; another size is
// padded or cut to 48.
QByteArray& AddressTable(TSimDevice& device)
{
    QByteArray& table = device.Memory[AddressTableSlot];
    if (table.size() != SimDALIAddresses)
        table = table.leftJustified(SimDALIAddresses, '\0', true);
    return table;
}

// A missing or empty item counts as a line without ballasts, and a byte above 48 is taken as 48,
// the size of the table.
int Ballasts(const TSimDevice& device)
{
    const auto found = device.Memory.find(QByteArrayLiteral("daliline"));
    const int count = found == device.Memory.end() || found->second.isEmpty() ? 0 : quint8(found->second[0]);
    return std::min(count, SimDALIAddresses);
}

bool IsSilent(const TSimDevice& device)
{
    const auto found = device.Memory.find(QByteArrayLiteral("dalisilent"));
    return found != device.Memory.end() && !found->second.isEmpty() && found->second[0] != '\0';
}

// Counts each byte other than 0, so an address marked as used twice counts once.
int InUseCount(const QByteArray& table)
{
    return int(std::count_if(table.begin(), table.end(), [](char b) { return quint8(b) != 0; }));
}

// The lowest free address (1..48), or 0.
int FreeAddress(const QByteArray& table)
{
    for (int i = 0; i < SimDALIAddresses; ++i)
        if (table[i] == '\0')
            return i + 1;
    return 0;
}

QByteArray Bytes(std::initializer_list<quint8> bytes)
{
    QByteArray out;
    for (quint8 b : bytes)
        out += char(b);
    return out;
}

// Gives `count` free addresses, the lowest first, and queues their progress messages and the end message.
void HandOut(TSimDevice& device, QByteArray& table, int count)
{
    // Delays all count from the same start, not from the message before. Two addresses give 50 ms
    // for the search, 100 and 150 for the addresses and 200 for the end; with none to give, the
    // end comes at 100.
    int delay = SimDALIStepMs;
    device.Outbox.push_back({delay, 0xA0FE, {}});
    for (int given = 0; given < count; ++given) {
        const int address = FreeAddress(table);
        // A full table ends the handing out early, and the end message still follows.
        if (address == 0)
            break;
        // Must be marked before the next round, or FreeAddress would return the same address
        // again.
        table[address - 1] = char(InUse);
        delay += SimDALIStepMs;
        device.Outbox.push_back({delay, 0xA022, Bytes({0, quint8(address)})});
    }
    if (!IsSilent(device))
        device.Outbox.push_back({delay + SimDALIStepMs, 0xA003, {}});
}

std::optional<QByteArray> AddressJob(TSimDevice& device, const TFrameView& frame)
{
    if (device.RefuseWrites)
        return Bytes({SimRefused});
    // Byte 0 is the address, which only job 2 uses, and byte 1 selects the job; further bytes are
    // not read.
    const QByteArray payload = PayloadOf(frame);
    if (payload.size() < 2)
        return Bytes({SimRefused});
    const quint8 first = quint8(payload[0]);
    QByteArray& table = AddressTable(device);
    switch (quint8(payload[1])) {
    case 0:
        // Emptied first, so that the new addresses run from 1 without gaps.
        table.fill('\0');
        HandOut(device, table, Ballasts(device));
        break;
    case 1:
        // With 5 ballasts and 3 addresses in use, 2 are given. If the line has fewer ballasts than
        // the table has addresses, none is given and only the search and end messages go out.
        HandOut(device, table, std::max(0, Ballasts(device) - InUseCount(table)));
        break;
    case 2:
        // If address 7 is marked 128, it becomes a plain 255 and the second ballast gets the
        // lowest free address.
        if (first >= 1 && first <= SimDALIAddresses && quint8(table[first - 1]) == UsedTwice) {
            table[first - 1] = char(InUse);
            HandOut(device, table, 1);
        } else {
            // An address that is not duplicated is no error: the job is confirmed and runs to its
            // end without giving an address.
            HandOut(device, table, 0);
        }
        break;
    default:
        return Bytes({SimRefused});
    }
    return Bytes({SimDone});
}

std::optional<QByteArray> ChangeAddress(TSimDevice& device, const TFrameView& frame)
{
    const QByteArray payload = PayloadOf(frame);
    if (device.RefuseWrites || payload.size() < 2)
        return Bytes({SimRefused});
    const int from = quint8(payload[0]);
    const int to = quint8(payload[1]);
    QByteArray& table = AddressTable(device);
    if (from < 1 || from > SimDALIAddresses || table[from - 1] == '\0')
        return Bytes({SimRefused});
    // Has to come before the range check, which would refuse 255 as a target.
    if (to == DeleteAddress) {
        table[from - 1] = '\0';
        return Bytes({SimDone});
    }
    // Moving an address to itself is refused here too, as its own byte is not 0.
    if (to < 1 || to > SimDALIAddresses || table[to - 1] != '\0')
        return Bytes({SimRefused});
    table[to - 1] = char(InUse);
    table[from - 1] = '\0';
    return Bytes({SimDone});
}

// The copy answers only when it is done: one progress message per ballast, then 0xA019.
std::optional<QByteArray> CopyToBallasts(TSimDevice& device, const TFrameView&)
{
    const int ballasts = InUseCount(AddressTable(device));
    // Three addresses in use give progress at 50, 100 and 150 ms and the answer at 200 ms; an
    // empty table gives the answer alone at 50 ms.
    for (int i = 1; i <= ballasts; ++i)
        device.Outbox.push_back({i * SimDALIStepMs, 0xA0FE, {}});
    device.Outbox.push_back({(ballasts + 1) * SimDALIStepMs, 0xA019, Bytes({SimDone})});
    return std::nullopt;
}

} // namespace

std::vector<TSimRule> SimDALILineRules()
{
    return {SimBuiltRule(0xA006, 0xA007, AddressJob), SimBuiltRule(0xA020, 0xA021, ChangeAddress),
            SimBuiltRule(0xA018, 0xA019, CopyToBallasts)};
}

void SetSimDALILine(TSimDevice& device, int ballasts)
{
    // Clamped so that the count fits its single byte; the address table is left as it was.
    device.Memory[QByteArrayLiteral("daliline")] = QByteArray(1, char(std::clamp(ballasts, 0, SimDALIAddresses)));
}
