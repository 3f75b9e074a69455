#pragma once
// The blocks the mutex, key relation and wireless mutex dialogs write to a panel, built from what the working
// rows keep with the page's keys laid over them, byte by key number (never by row order), and the working-row
// updates that follow a successful write. A page key whose byte the block does not have is refused: nothing is
// sent for it, the caller names it.

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <map>
#include <vector>

// A key of the page as the dialog shows it: the panel's key number and the value chosen for it.
struct TPageKeyValue {
    int KeyIndex = 0;
    quint8 Value = 0;
};

// A block, or (Bytes empty) the first page key that lies outside it.
struct TKeyBlock {
    QByteArray Bytes;
    int OutsideKey = 0;
    bool IsValid() const { return OutsideKey == 0; }
};

constexpr int WiredMutexFlags = 16;
constexpr int InterlockMutexFlags = 6;   // device type 64
constexpr int WirelessMutexKeys = 16;    // two pages of eight keys a remote address
constexpr int WirelessGroupsPerPage = 4;

// 0xE322 of a wired panel: one flag a key (6 on type 64, else 16): key k's stored flag (2 or more as 0) at
// k - 1, then the page's flags.
int MutexFlagCount(quint16 deviceType);
TKeyBlock BuildMutexFlags(quint16 deviceType, const std::map<int, quint8>& storedFlags,
                          const std::vector<TPageKeyValue>& pageFlags);

// 0xE00A of the relation dialog: N modes (already in the panel's numbering) then N relations; key k's mode at
// k - 1 and its relation at N + k - 1, the page's relations over the stored ones.
TKeyBlock BuildKeyRelationBlock(int keyCount, const std::map<int, quint8>& wireModes,
                                const std::map<int, quint8>& storedRelations,
                                const std::vector<TPageKeyValue>& pageRelations);

// 0xE322 of a wireless receiver: [group count, groups of keys 1..16, remote index]. Page keys carry the group
// as the page shows it (0..4); page 2 stores groups 5..8. The count is that of the distinct groups in use.
TKeyBlock BuildWirelessMutexBlock(const std::map<int, quint8>& storedGroups,
                                  const std::vector<TPageKeyValue>& pageGroups, int page, quint8 remoteIndex);
// A stored group as page `page` shows it: 1..4 for its own groups, 0 for none or the other page's.
quint8 WirelessGroupOnPage(quint8 storedGroup, int page);

// The working rows after the panel took a block, each in one transaction (remote index 0 for wired panels).
bool StoreMutexFlags(const QString& dIndex, const std::vector<TPageKeyValue>& pageFlags);
bool StoreKeyRelations(const QString& dIndex, const std::vector<TPageKeyValue>& pageRelations);
bool MarkWirelessGroupsWritten(const QString& dIndex, quint8 remoteIndex);
