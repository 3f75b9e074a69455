/*
 * Builds the payload blocks for mutex flags, key relations and wireless mutex groups, and updates
 * the matching tmpKey rows. A block starts as zeros, takes the stored values of all keys and is
 * then overlaid with those of the page, so keys not on the page keep their settings when the whole
 * block is written. A page key outside the block refuses it altogether and is reported in the
 * result. The builders touch no table; storing is a separate call.
 */
#include "devices/panel/protocol/zanPanelKeyMutexBlocks.h"

#include "foundation/database/zanDBAccess.h"
#include "foundation/database/zanWorkTable.h"

#include <set>

namespace {

constexpr quint16 InterlockType = 64;

// Lays the page's values into the block at (key - 1) + offset, refusing a key outside [1, keys].
bool LayOver(QByteArray& block, int keys, int offset, const std::vector<TPageKeyValue>& values, int& outside)
{
    for (const TPageKeyValue& key : values) {
        if (key.KeyIndex < 1 || key.KeyIndex > keys) {
            // Key 0 is reported as -1, because 0 is the value `outside` starts with and would not
            // stand out as a refusal.
            outside = key.KeyIndex == 0 ? -1 : key.KeyIndex;
            return false;
        }
        block[offset + key.KeyIndex - 1] = char(key.Value);
    }
    return true;
}

TKeyBlock Refused(int outside)
{
    return {.Bytes = {}, .OutsideKey = outside};
}

void FillStored(QByteArray& block, int keys, int offset, const std::map<int, quint8>& stored, quint8 highest)
{
    // Unlike page values, stored keys outside the block are skipped without refusing it, and
    // values above `highest` become 0.
    for (const auto& [key, value] : stored)
        if (key >= 1 && key <= keys)
            block[offset + key - 1] = char(value > highest ? 0 : value);
}

// The statement must take value, device and key in this order. One failure undoes the whole page.
bool UpdatePageRows(const QString& sql, const QString& dIndex, const std::vector<TPageKeyValue>& values)
{
    return RunInTransaction([&] {
        for (const TPageKeyValue& key : values)
            if (!ExecSQL(sql, {key.Value, DIndexParam(dIndex), key.KeyIndex}))
                return false;
        return true;
    });
}

} // namespace

int MutexFlagCount(quint16 deviceType)
{
    return deviceType == InterlockType ? InterlockMutexFlags : WiredMutexFlags;
}

TKeyBlock BuildMutexFlags(quint16 deviceType, const std::map<int, quint8>& storedFlags,
                          const std::vector<TPageKeyValue>& pageFlags)
{
    const int keys = MutexFlagCount(deviceType);
    QByteArray block(keys, '\0');
    // Stored flags go in first; the other way round they would overwrite the page's choices.
    FillStored(block, keys, 0, storedFlags, 1);
    int outside = 0;
    if (!LayOver(block, keys, 0, pageFlags, outside))
        return Refused(outside);
    return {.Bytes = block};
}

TKeyBlock BuildKeyRelationBlock(int keyCount, const std::map<int, quint8>& wireModes,
                                const std::map<int, quint8>& storedRelations,
                                const std::vector<TPageKeyValue>& pageRelations)
{
    // Checked before the count is used as a size. There is no key to name, so -1 is reported.
    if (keyCount <= 0)
        return Refused(-1);
    // Modes fill the first half and relations the second: with 4 keys, key 2 has its mode in byte
    // 1 and its relation in byte 5. The limit of 255 lets every value through, so modes must
    // already be in bus numbering.
    QByteArray block(2 * keyCount, '\0');
    FillStored(block, keyCount, 0, wireModes, 255);
    FillStored(block, keyCount, keyCount, storedRelations, 255);
    int outside = 0;
    if (!LayOver(block, keyCount, keyCount, pageRelations, outside))
        return Refused(outside);
    return {.Bytes = block};
}

// Translates a stored group into the number shown on a page, 0 when it belongs to the other page.
// With n groups per page, stored n + 3 shows as 0 on page 1 and as 3 on page 2.
quint8 WirelessGroupOnPage(quint8 storedGroup, int page)
{
    if (page <= 1)
        return storedGroup > WirelessGroupsPerPage ? 0 : storedGroup;
    if (storedGroup <= WirelessGroupsPerPage || storedGroup > 2 * WirelessGroupsPerPage)
        return 0;
    return quint8(storedGroup - WirelessGroupsPerPage);
}

TKeyBlock BuildWirelessMutexBlock(const std::map<int, quint8>& storedGroups,
                                  const std::vector<TPageKeyValue>& pageGroups, int page, quint8 remoteIndex)
{
    // The two extra bytes are the group count in front and the remote index at the end, so key k
    // sits at byte k.
    QByteArray block(WirelessMutexKeys + 2, '\0');
    FillStored(block, WirelessMutexKeys, 1, storedGroups, 2 * WirelessGroupsPerPage);
    std::vector<TPageKeyValue> stored;
    for (const TPageKeyValue& key : pageGroups) {
        // Group 0 means no group and must stay 0 on the second page; adding the page offset would
        // put the key into the last group of the first page.
        const bool grouped = key.Value != 0;
        stored.push_back({key.KeyIndex, quint8(grouped && page > 1 ? key.Value + WirelessGroupsPerPage : key.Value)});
    }
    int outside = 0;
    if (!LayOver(block, WirelessMutexKeys, 1, stored, outside))
        return Refused(outside);
    // Counted after the overlay, since the page may add or empty a group. Keys with groups 2, 2, 5
    // and 0 give a count of 2.
    std::set<quint8> groups;
    for (int key = 1; key <= WirelessMutexKeys; ++key)
        if (block[key] != 0)
            groups.insert(quint8(block[key]));
    block[0] = char(groups.size());
    block[WirelessMutexKeys + 1] = char(remoteIndex);
    return {.Bytes = block};
}

bool StoreMutexFlags(const QString& dIndex, const std::vector<TPageKeyValue>& pageFlags)
{
    // Remote index 0 limits the update to the rows wired panels use.
    return UpdatePageRows(QStringLiteral("update tmpKey set Mutex=?, IsHadUpdatedMutex=1 where DIndex=? and "
                                         "KeyIndex=? and RemodeAddrIndex=0"),
                          dIndex, pageFlags);
}

bool StoreKeyRelations(const QString& dIndex, const std::vector<TPageKeyValue>& pageRelations)
{
    return UpdatePageRows(QStringLiteral("update tmpKey set RelationKey=? where DIndex=? and KeyIndex=? and "
                                         "RemodeAddrIndex=0"),
                          dIndex, pageRelations);
}

bool MarkWirelessGroupsWritten(const QString& dIndex, quint8 remoteIndex)
{
    return RunInTransaction([&] {
        // Clears the mark on every row of the remote index, not just the page's keys, as the block
        // holds the groups of all its keys.
        return ExecSQL(QStringLiteral("update tmpKey set IsHadUpdatedGroup=0 where DIndex=? and RemodeAddrIndex=?"),
                       {DIndexParam(dIndex), remoteIndex});
    });
}
