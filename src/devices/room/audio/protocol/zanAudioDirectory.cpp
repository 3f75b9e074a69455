/*
 * Turns the raw directory blocks of a player into entry records and keeps those as database rows.
 * ReadAudioDir gathers the blocks by way of the shared RecBuf and AudioDirLen, which each block
 * request fills anew, and ParseDirEntries decodes the result into the global lists and their
 * counters. StoreAudioEntryRow and AudioShortNameOf then work on the same key of device, level and
 * name, so a short name is found only under the level its row was written with. The counters, not
 * the sizes of the lists, tell how many entries are valid, and callers reset them before a new
 * listing.
 */
#include "devices/room/audio/protocol/zanAudioDirectory.h"

#include "devices/room/protocol/zanRoomState.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanTransportState.h"
#include "foundation/database/zanWorkTable.h"

namespace {

constexpr int EntryBytes = 32;
// The byte offset of the last of the 32 entries in a 1024-byte block: 31 * 32 = 992.
constexpr int LastEntryOfBlock = 992;
constexpr quint8 EndMark = 0x00;
constexpr quint8 DotEntry = 0x2E;
constexpr quint8 DeletedMark = 0xE5;
constexpr quint8 LongNameAttribute = 0x0F;
constexpr int UnitsPerChainEntry = 13;
// A directory cannot hold more blocks than a full entry list fills.
constexpr int MaxDirBlocks = (AudioEntryLimit * EntryBytes + AudioBlockBytes - 1) / AudioBlockBytes;

quint8 At(const QByteArray& entry, int i)
{
    return quint8(entry[i]);
}

QString Trimmed(const QByteArray& bytes)
{
    return BusBytesToText(bytes).trimmed();
}

// The attribute byte is compared as a whole, not bit by bit, so 0x02 is hidden here and 0x06 is
// not. Only entries with a long name are tested with withArchive.
bool IsHiddenKind(quint8 attribute, bool withArchive)
{
    return attribute == 0x02 || attribute == 0x04 || attribute == 0x08 || (withArchive && attribute == 0x17);
}

// The 13 UTF-16 code units of a chain entry, in their order on disk.
QList<quint16> ChainUnits(const QByteArray& entry)
{
    QList<quint16> units;
    // The units lie in three runs, at bytes 1 to 10, 14 to 25 and 28 to 31, with other fields of
    // the entry between them. Each is stored low byte first: 41 00 is 0x0041, the letter A.
    for (const auto& [first, count] : {std::pair{1, 5}, std::pair{14, 6}, std::pair{28, 2}})
        for (int k = 0; k < count; ++k)
            units << quint16(At(entry, first + 2 * k) | At(entry, first + 2 * k + 1) << 8);
    return units;
}

// The name of collected units: up to the first zero unit, units above 65509 left out.
QString NameOfUnits(const QList<quint16>& units)
{
    QString name;
    for (quint16 unit : units) {
        if (unit == 0)
            break;
        // FAT fills the units behind a name's terminator with 0xFFFF, and this bound drops them
        // should they turn up before a zero unit.
        if (unit <= 65509)
            name.append(QChar(unit));
    }
    return name;
}

TAllfilesInfo EntryOf(const QByteArray& entry, const QString& name)
{
    TAllfilesInfo info;
    info.State = AudioEntryInUse;
    info.Name = name;
    info.ExtName = Trimmed(entry.mid(8, 3));
    info.Attribute = At(entry, 11);
    info.CreateTenths = At(entry, 13);
    info.CreateTime = AudioEntryTime(At(entry, 14), At(entry, 15));
    info.CreateDate = AudioEntryDate(At(entry, 16), At(entry, 17));
    info.AccessDate = AudioEntryDate(At(entry, 18), At(entry, 19));
    info.ClusterHigh = quint16(At(entry, 20) << 8 | At(entry, 21));
    info.ModifyTime = AudioEntryTime(At(entry, 22), At(entry, 23));
    info.ModifyDate = AudioEntryDate(At(entry, 24), At(entry, 25));
    info.ClusterLow = quint16(At(entry, 26) << 8 | At(entry, 27));
    // Low byte first: 2C 01 00 00 gives 300. Each byte is widened to quint32 before the shift,
    // since a quint8 is promoted to int and a high byte of 0x80 or more would not fit it after 24
    // places.
    info.FileLength = quint32(At(entry, 28)) | quint32(At(entry, 29)) << 8 | quint32(At(entry, 30)) << 16
                      | quint32(At(entry, 31)) << 24;
    info.ShortName = Trimmed(entry.left(8));
    return info;
}

// The folder cache has all its blocks before anything points into it: a block's entry list being filled must
// not move when a folder found in it is registered.
void SizeFolderCache()
{
    if (SubFolderFiles.size() < std::size_t(AudioFolderLimit))
        SubFolderFiles.resize(std::size_t(AudioFolderLimit));
}

// The list a level fills, and its counter.
struct TTarget {
    std::vector<TAllfilesInfo>* Entries = nullptr;
    quint16* Count = nullptr;
};

// Level 0 ignores folderBlock. Above it a block number out of range gives an empty target, on
// which ParseDirEntries returns with nothing stored. The folder blocks share the one
// FolderEntryCount, so it must be reset before another block is filled.
TTarget TargetOf(int folderBlock, int level)
{
    if (level == 0)
        return {&AllFilesInfo, &RootEntryCount};
    if (folderBlock < 0 || folderBlock >= AudioFolderLimit)
        return {};
    SizeFolderCache();
    return {&SubFolderFiles[std::size_t(folderBlock)].Entries, &FolderEntryCount};
}

// Step 5: a folder not in the cache yet gets the next block; false when the cache is full.
bool RegisterFolder(const QString& name, int level)
{
    // FolderBlockCount is kept apart from the vector, so the smaller of the two keeps the search
    // within existing elements.
    const int blocks = std::min<int>(FolderBlockCount, int(SubFolderFiles.size()));
    for (int b = 0; b < blocks; ++b)
        if (SubFolderFiles[std::size_t(b)].Level == level + 1 && SubFolderFiles[std::size_t(b)].Name == name)
            return true;
    if (FolderBlockCount >= AudioFolderLimit)
        return false;
    SizeFolderCache();
    TSubFolderFiles& folder = SubFolderFiles[FolderBlockCount];
    folder.Level = quint8(level + 1);
    folder.Name = name;
    ++FolderBlockCount;
    return true;
}

} // namespace

QString AudioEntryTime(quint8 lo, quint8 hi)
{
    // The two bytes hold five bits of hours, six of minutes and five of two-second steps. With lo
    // 0xA5 and hi 0x6C the hours are 0x6C >> 3 = 13, the minutes 4 << 3 | 5 = 37 and the steps 5,
    // giving "13-37-5".
    return QStringLiteral("%1-%2-%3").arg(hi >> 3).arg((hi & 7) << 3 | lo >> 5).arg(lo & 0x1F);
}

QString AudioEntryDate(quint8 lo, quint8 hi)
{
    // Seven bits of years since 1980, four of month, five of day. With lo 0x6F and hi 0x58 that is
    // 44 + 1980 = 2024, month 0 | 3 = 3 and day 15, giving "2024-3-15".
    return QStringLiteral("%1-%2-%3").arg((hi >> 1) + 1980).arg((hi & 1) << 3 | lo >> 5).arg(lo & 0x1F);
}

bool ReadAudioDir(const TAudioDevice& device, const QByteArray& path, QByteArray& block, const TAudioPrompt& prompt)
{
    int blocks = 1;
    for (;;) {
        if (!ReadAudioDirBlock(device, AudioBlockAddress(blocks - 1), path, prompt))
            return false;
        // The length is tested first: an answer of 992 bytes or fewer does not reach the last
        // entry, and RecBuf would show an older byte there.
        if (AudioDirLen <= LastEntryOfBlock || RecBuf[LastEntryOfBlock] == EndMark)
            break;
        // Bounds the loop for a player whose last entry is in use in block after block.
        if (++blocks > MaxDirBlocks) {
            ShowErrorBox(QStringLiteral("The player reports a directory of more than %1 blocks").arg(MaxDirBlocks),
                         prompt.Caption);
            return false;
        }
    }
    DirBlockCount = quint16(blocks);
    // Collected in a local, so the caller's block stays as it was when a request of the data pass
    // fails.
    QByteArray read;
    for (int i = 0; i < blocks; ++i) {
        if (!ReadAudioDirBlock(device, AudioBlockAddress(i), path, prompt))
            return false;
        // A block answered shorter than 1024 bytes ends where the answer ended: what RecBuf held before is
        // never taken for entries.
        const int copied = std::min<int>(AudioDirLen, AudioBlockBytes);
        read.append(reinterpret_cast<const char*>(RecBuf.data()), copied);
        // The zeros read as end marks and keep the next block on a multiple of 1024. An answer of
        // 96 bytes, three entries, is followed by 928 zeros.
        read.append(AudioBlockBytes - copied, '\0');
    }
    block = read;
    return true;
}

TAudioParseResult ParseDirEntries(const QByteArray& block, int folderBlock, int level)
{
    TAudioParseResult result;
    const TTarget target = TargetOf(folderBlock, level);
    if (!target.Entries)
        return result;
    const int entries = int(block.size()) / EntryBytes;
    const auto entryAt = [&](int j) { return block.mid(j * EntryBytes, EntryBytes); };
    // Writes at the counter and grows the list only when the counter has reached its size, so
    // entries left behind the counter are overwritten. False means the list is full, and each
    // caller then ends the parse with what is stored so far.
    const auto store = [&](const QByteArray& entry, const QString& name) {
        if (*target.Count >= AudioEntryLimit) {
            result.EntriesCut = true;
            return false;
        }
        if (target.Entries->size() <= *target.Count)
            target.Entries->resize(std::size_t(*target.Count) + 1);
        (*target.Entries)[*target.Count] = EntryOf(entry, name);
        ++*target.Count;
        ++result.Stored;
        return true;
    };

    for (int j = 0; j < entries; ++j) {
        const QByteArray entry = entryAt(j);
        const quint8 first = At(entry, 0);
        if (first == EndMark)
            break;
        // The dot entries stand for the folder itself and its parent, and a deleted entry is a
        // free place; more entries can follow, so the walk goes on.
        if (first == DotEntry || first == DeletedMark)
            continue;
        const quint8 attribute = At(entry, 11);
        if (attribute == LongNameAttribute) {
            // The first chain entry on disk holds the end of the name: later entries go in front.
            QList<quint16> units = ChainUnits(entry);
            // Collects the rest of the chain up to the short entry that owns it. A name of 20
            // units comes as units 14 to 20 first and 1 to 13 next, and putting the second part in
            // front restores the order.
            int k = j + 1;
            bool dropped = false;
            for (; k < entries; ++k) {
                const QByteArray next = entryAt(k);
                if (At(next, 0) == DeletedMark) {
                    dropped = true;
                    break;
                }
                if (At(next, 11) == LongNameAttribute || At(next, 11) >= 0x3F)
                    units = ChainUnits(next) + units;
                else
                    break;
            }
            // Moves the outer loop onto the entry that ended the chain, so it is not decoded again
            // under its short name. With the chain at 4 and 5 and the short entry at 6, the next
            // round starts at 7.
            j = k;
            // A chain that meets a deleted entry or the end of the block has no short entry to
            // describe, so its name is given up.
            if (dropped || k >= entries)
                continue;
            const QByteArray shortEntry = entryAt(k);
            if (At(shortEntry, 0) == EndMark)
                break;
            // A hidden entry is passed over and the walk goes on; only a full list makes store
            // return false and ends it.
            if (!IsHiddenKind(At(shortEntry, 11), true) && !store(shortEntry, NameOfUnits(units)))
                break;
            continue;
        }
        if (IsHiddenKind(attribute, false))
            continue;
        const QString name = Trimmed(entry.left(8));
        const QString ext = Trimmed(entry.mid(8, 3));
        if (!store(entry, ext.isEmpty() ? name : name + '.' + ext))
            break;
        // An entry without an extension counts as a folder here, whatever its attribute says. A
        // full folder cache does not end the walk: the entry is already stored, only its
        // registration is left out.
        if (ext.isEmpty() && !RegisterFolder(name, level))
            result.FoldersCut = true;
    }
    return result;
}

bool StoreAudioEntryRow(const QString& dIndex, int level, const TAllfilesInfo& entry)
{
    // The order must match the placeholders of both statements below: the update takes these nine
    // before the three of the key, the insert takes the key first. The dates of creation and last
    // access go into the columns CreateTime and LastTime.
    const TSqlParams values{entry.ExtName,    int(entry.Attribute), entry.CreateDate, entry.AccessDate,
                            int(entry.ClusterHigh), entry.ModifyTime, int(entry.ClusterLow),
                            qint64(entry.FileLength), entry.ShortName};
    const TSqlParams key{DIndexParam(dIndex), level, entry.Name};
    bool exists = false;
    // A failed lookup is reported as false like a failed statement, and neither insert nor update
    // is tried without knowing whether the row exists.
    try {
        exists = HasRows(QStringLiteral("select 1 from tmpAudio where DIndex=? and bytLevel=? and FileName=?"), key);
    } catch (...) {
        return false;
    }
    if (exists)
        return ExecSQL(QStringLiteral("update tmpAudio set strExName=?, Property=?, CreateTime=?, LastTime=?, "
                                      "ClusterH=?, ModifyTime=?, ClusterL=?, FileLength=?, FileNameBK=?, "
                                      "IsHasChild=0, IsHasFather=0 where DIndex=? and bytLevel=? and FileName=?"),
                       values + key);
    return ExecSQL(QStringLiteral("insert into tmpAudio (DIndex, bytLevel, FileName, strExName, Property, CreateTime, "
                                  "LastTime, ClusterH, ModifyTime, ClusterL, FileLength, FileNameBK, IsHasChild, "
                                  "IsHasFather) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0)"),
                   key + values);
}

QString AudioShortNameOf(const QString& dIndex, int level, const QString& name)
{
    TCachedQuery query;
    // A failed query and a missing row both give an empty name, which AudioFolderPath treats as an
    // error.
    if (!RunStatement(query, QStringLiteral("select FileNameBK from tmpAudio where DIndex=? and bytLevel=? and FileName=?"),
                      {DIndexParam(dIndex), level, name})
        || !query.next())
        return {};
    return query.value(0).toString();
}

bool ClearAudioRows()
{
    return ClearTable(QStringLiteral("tmpAudio"));
}
