/*
 * Builds playlist files and the index of playlists as fixed-size records, and sends them to the
 * player. SaveMediaPlaylist makes the whole file first, announces it with its size, writes it in
 * one or more frames and only then enters the list in the caller's table and writes the index.
 * DeleteMediaPlaylist keeps the same order, the player's file before table and index, so a refused
 * request leaves the table as it was. Text fields are padded with spaces, and numbers of several
 * bytes are stored high byte first.
 */
#include "devices/room/audio/protocol/zanAudioPlaylistWrite.h"

#include "devices/room/protocol/zanRoomState.h"
#include "foundation/state/zanBlockTransferState.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanError.h"
#include "foundation/database/zanWorkTable.h"

namespace {

constexpr int ShortNameBytes = 8;
constexpr int LongNameFirst = 2;
// The long name fills bytes 2 to 55, right up to the short name at 56; 54 bytes are 27 UTF-16
// units.
constexpr int LongNameBytes = 54;
constexpr int ShortNameFirst = 56;
// The frame heads' counts: a single frame counts its file bytes and 8, a split file 1034 for its first frame and
// 1032 for every later one (the player reads these, whatever the last frame carries).
constexpr quint16 SingleFrameExtra = 8;
constexpr quint16 FirstFrameCount = 0x040A;
constexpr quint16 LaterFrameCount = 0x0408;
// Together with the header record, seven songs make a file of eight records.
constexpr int SingleFrameSongs = 7;

// Writes value high byte first: 300 in four bytes is 00 00 01 2C. The places must already exist in
// bytes.
void PutBig(QByteArray& bytes, int first, quint32 value, int count)
{
    for (int i = 0; i < count; ++i)
        bytes[first + i] = char(value >> (8 * (count - 1 - i)) & 0xFF);
}

void PutBytes(QByteArray& bytes, int first, const QByteArray& part)
{
    // Replaces as many bytes as part has, so the fields behind it keep their places. A part
    // reaching past the end would lengthen the record.
    bytes.replace(first, part.size(), part);
}

QByteArray SongRecord(int number, const TAudioListSong& song)
{
    QByteArray record(ListRecordBytes, ' ');
    PutBig(record, 0, quint32(number), 2);
    const QByteArray shortName = TextToBusBytes(song.Name);
    // Only one of the two name fields is filled and the other stays blank. The choice goes by the
    // converted bytes, so a name of eight bytes is still a short one.
    if (shortName.size() > ShortNameBytes)
        PutBytes(record, LongNameFirst, Utf16LowFirst(song.Name).left(LongNameBytes));
    else
        PutBytes(record, ShortNameFirst, shortName);
    PutBytes(record, 64, QByteArrayLiteral("MP3"));
    // A cluster text that is not a number is written as 0.
    PutBig(record, 67, TextToInt(song.Cluster).value_or(0), 4);
    PutBig(record, 71, song.Length, 4);
    return record;
}

bool WriteIndex(const TAudioDevice& device, const TarayPListNo& lists, const TAudioPrompt& prompt)
{
    quint8 used = 0;
    const QByteArray records = PlaylistIndexRecords(lists, &used);
    return WriteAudioPlaylistIndex(device, used, records, prompt);
}

} // namespace

QString ListBaseName(const QString& name)
{
    // Cuts at the first dot: "a.b.pls" gives "a", and a name without a dot stays whole.
    return name.section(QLatin1Char('.'), 0, 0);
}

bool FitsListRecord(const QString& baseName)
{
    // Either limit is enough, since SongRecord uses the long field as soon as the short one is too
    // small.
    return TextToBusBytes(baseName).size() <= ShortNameBytes || baseName.size() <= MaxListLongNameUnits;
}

QByteArray MediaPlaylistFile(quint8 slot, const std::vector<TAudioListSong>& songs)
{
    // Both checks throw instead of cutting, and SaveMediaPlaylist turns that into false before
    // anything has been sent.
    if (songs.size() > std::size_t(MaxListSongs))
        throw EZanError(QStringLiteral("A list of %1 songs does not fit its file").arg(songs.size()));
    QByteArray header(ListRecordBytes, ' ');
    PutBytes(header, 0, QByteArrayLiteral("MEDIA-PLS"));
    header[10] = char(slot);
    PutBig(header, 16, quint32(songs.size()), 4);
    QByteArray file = header;
    int number = 0;
    for (const TAudioListSong& song : songs) {
        if (!FitsListRecord(song.Name))
            throw EZanError(QStringLiteral("The song name %1 does not fit its record").arg(song.Name));
        // Songs are numbered from 1 in the order of the vector; the Number they carry is not used.
        file += SongRecord(++number, song);
    }
    return file;
}

quint8 ChooseListSlot(const TarayPListNo& lists, const QString& name, bool hasSpecialList,
                      const QString& specialListName)
{
    if (hasSpecialList && name == specialListName)
        return 0;
    // A list saved under a name in use keeps its slot. Otherwise the lowest free slot from 1 up is
    // taken: with 1, 2 and 4 in use, that is 3.
    for (const TPlistNames& list : lists.Lists)
        if (list.Used && list.Name == name)
            return list.Slot;
    for (int slot = 1; slot < AudioListSlots; ++slot) {
        const bool taken = std::any_of(lists.Lists.begin(), lists.Lists.end(),
                                       [slot](const TPlistNames& list) { return list.Used && list.Slot == slot; });
        if (!taken)
            return quint8(slot);
    }
    return 0;
}

QByteArray PlaylistIndexRecords(const TarayPListNo& lists, quint8* usedCount)
{
    QByteArray records;
    quint8 used = 0;
    for (const TPlistNames& list : lists.Lists) {
        if (!list.Used)
            continue;
        QByteArray record(21, ' ');
        // The base name is cut to its field, as the extension follows in the next three bytes and
        // the slot in the last of the 21.
        PutBytes(record, 0, TextToBusBytes(ListBaseName(list.Name)).left(PlaylistIndexBaseBytes));
        PutBytes(record, PlaylistIndexBaseBytes, QByteArrayLiteral("pls"));
        record[20] = char(list.Slot);
        records += record;
        ++used;
    }
    if (usedCount)
        *usedCount = used;
    return records;
}

std::optional<TAudioListSong> DraggedListSong(const QString& dIndex, const QString& text, int treeLevel, int number)
{
    TCachedQuery query;
    // Rows lie one level above the tree, so a song shown at tree level 0 is looked up at level 1.
    if (!RunStatement(query,
                      QStringLiteral("select FileLength,ClusterH,ClusterL from tmpAudio where DIndex=? and "
                                     "bytLevel=? and FileName=?"),
                      {DIndexParam(dIndex), treeLevel + 1, text})
        || !query.next())
        return std::nullopt;
    // value() gives an empty string where a part is missing, so a text without a dot yields an
    // empty extension.
    const QStringList parts = text.split(QLatin1Char('.'));
    return TAudioListSong{.Number = number,
                          .Name = parts.value(0),
                          .Extension = parts.value(1),
                          .Length = query.value(0).toUInt(),
                          .Cluster = QString::number(query.value(1).toUInt() * 256 + query.value(2).toUInt())};
}

bool SaveMediaPlaylist(const TAudioDevice& device, const QString& name, const std::vector<TAudioListSong>& songs,
                       quint8 slot, TarayPListNo& lists, const TAudioPrompt& prompt)
{
    // The file is built in full before the first request, so a list that cannot be stored leaves
    // the player untouched.
    QByteArray file;
    try {
        file = MediaPlaylistFile(slot, songs);
    } catch (const std::exception&) {
        return false;
    }
    NewAudioPacketNo();
    if (!AnnounceAudioPlaylistFile(device, TextToBusBytes(name), quint32(file.size()), prompt))
        return false;
    if (songs.size() <= std::size_t(SingleFrameSongs)) {
        if (!WriteAudioPlaylistFile(device, quint16(file.size() + SingleFrameExtra), 0, file, prompt))
            return false;
    } else {
        // The last frame carries what is left, while its count stays that of a later frame: 2560
        // bytes go as 1024, 1024 and 512 with the counts 1034, 1032 and 1032.
        for (int i = 0; i * AudioBlockBytes < file.size(); ++i) {
            const quint16 count = i == 0 ? FirstFrameCount : LaterFrameCount;
            if (!WriteAudioPlaylistFile(device, count, AudioBlockAddress(i),
                                        file.mid(i * AudioBlockBytes, AudioBlockBytes), prompt))
                return false;
        }
    }
    // A list saved again keeps its entry; a new one takes the first free entry (one past the special list's).
    auto entry = std::find_if(lists.Lists.begin(), lists.Lists.end(),
                              [&](const TPlistNames& list) { return list.Used && list.Name == name; });
    // Reached only after all frames were accepted. Count grows for a new entry alone, and with no
    // free entry the index is not written.
    if (entry == lists.Lists.end()) {
        entry = std::find_if(lists.Lists.begin(), lists.Lists.end(), [](const TPlistNames& list) { return !list.Used; });
        if (entry == lists.Lists.end())
            return false;
        lists.Count = quint8(lists.Count + 1);
    }
    *entry = {.Used = 1, .Slot = slot, .Name = name};
    // The table is changed already at this point and stays so when writing the index fails.
    return WriteIndex(device, lists, prompt);
}

bool DeleteMediaPlaylist(const TAudioDevice& device, const QString& name, TarayPListNo& lists,
                         const TAudioPrompt& prompt)
{
    if (!DeleteAudioPlaylist(device, TextToBusBytes(name), prompt))
        return false;
    // Runs through the whole table, so each used entry of that name is cleared and counted off.
    for (TPlistNames& list : lists.Lists) {
        if (list.Used && list.Name == name) {
            list = {};
            // The bound at 0 keeps the count from wrapping to 255 in its quint8.
            lists.Count = quint8(std::max(0, lists.Count - 1));
        }
    }
    return WriteIndex(device, lists, prompt);
}
