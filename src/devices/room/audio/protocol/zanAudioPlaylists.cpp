/*
 * Reads an audio player's playlists and decodes the raw answers into the slot table and the song
 * lists. Both list readers open the file first, because that answer brings its length, then
 * request block after block, parse each one and append its songs. Answers arrive in the shared
 * RecBuf and in length globals set by the reply handlers, so a block is decoded before the next
 * request goes out. tmpAudio links a list's short name with the name shown.
 */
#include "devices/room/audio/protocol/zanAudioPlaylists.h"

#include "devices/room/audio/protocol/zanAudioDirectory.h"

#include "devices/room/protocol/zanRoomState.h"
#include "foundation/state/zanBlockTransferState.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanTransportState.h"
#include "foundation/database/zanWorkTable.h"

namespace {

constexpr int IndexRecordBytes = 21;

quint32 MostSignificantFirst(std::span<const quint8> bytes, int first, int count)
{
    quint32 value = 0;
    for (int i = 0; i < count; ++i)
        value = value << 8 | bytes[std::size_t(first + i)];
    return value;
}

// UTF-16 code units, low byte first, up to the first zero unit; units above 65509 left out. A device list's
// writer fills the field behind the name with spaces, so there two space bytes (0x2020) end the name as well.
constexpr quint16 FillerUnit = 0x2020;

QString Utf16Name(std::span<const quint8> bytes, int first, int units, bool spaceFilled = false)
{
    QString name;
    for (int i = 0; i < units; ++i) {
        const quint16 unit = quint16(bytes[std::size_t(first + 2 * i)] | bytes[std::size_t(first + 2 * i + 1)] << 8);
        // A real space is stored as 0x20 0x00 and so stays in the name; only the pair 0x20 0x20 is
        // taken as filler.
        if (unit == 0 || (spaceFilled && unit == FillerUnit))
            break;
        if (unit <= 65509)
            name.append(QChar(unit));
    }
    return name;
}

QString BeforeMp3(const QString& name)
{
    const int at = int(name.indexOf(QStringLiteral(".mp3"), 0, Qt::CaseInsensitive));
    return at < 0 ? name : name.left(at);
}

// The list's own name as tmpAudio keeps it for a short name, at the level.
QString ShownName(const QString& dIndex, int level, const QString& shortName)
{
    // A database failure ends like a missing row, with an empty text, and the caller then falls
    // back on the short name.
    try {
        TCachedQuery query;
        if (RunStatement(query,
                         QStringLiteral("select FileName from tmpAudio where DIndex=? and bytLevel=? and FileNameBK=?"),
                         {DIndexParam(dIndex), level, shortName})
            && query.next())
            return query.value(0).toString();
    } catch (...) {
    }
    return {};
}

// Trimmed as the players' texts are: every control character and space at either end goes (zeros included).
QString TrimmedText(std::span<const quint8> bytes, int first, int count)
{
    int from = first;
    int to = first + count;
    // The bytes are unsigned, so values from 0x80 up stay as text. A field of blanks or zeros
    // alone gives an empty text.
    while (from < to && bytes[std::size_t(from)] <= 0x20)
        ++from;
    while (to > from && bytes[std::size_t(to - 1)] <= 0x20)
        --to;
    return BusBytesToText(QByteArray(reinterpret_cast<const char*>(bytes.data() + from), to - from));
}

// A view into RecBuf, not a copy: the next answer overwrites what it shows, so it has to be parsed
// before another request.
std::span<const quint8> Received(int count)
{
    return {RecBuf.data(), std::size_t(std::min<int>(count, int(RecBuf.size())))};
}

} // namespace

bool TakePlaylistIndex(std::span<const quint8> index, quint8 kind, const QString& dIndex, TarayPListNo& lists)
{
    // Cleared before any check, so an empty, short or refused index leaves no old lists.
    lists = {};
    if (index.size() < 2)
        return true;
    const int count = index[0];
    const int pages = index[1];
    if (count == 0)
        return true;
    // One page holds the slot table's 48 lists; more would index past it.
    if (count > AudioListSlots)
        return false;
    // For 1 to 48 lists this gives the count itself: 5 gives 5, and 48 gives 48 whatever the page
    // count.
    const int records = AudioListSlots * pages == count ? AudioListSlots : count % AudioListSlots == 0 ? AudioListSlots
                                                                                                         : count % AudioListSlots;
    // The count as reported. The loop may stop earlier, at a blank name, so Used tells which
    // entries hold a list.
    lists.Count = quint8(count);
    for (int i = 0; i < records; ++i) {
        // The count and page bytes come first, so record 1 starts at byte 23 and its slot is byte
        // 43.
        const int at = IndexRecordBytes * i + 2;
        if (at + IndexRecordBytes > int(index.size()))
            break;
        const QString base = TrimmedText(index, at, 8);
        if (base.isEmpty())
            break;
        QString shown = ShownName(dIndex, kind == AudioFTPListKind ? 2 : 1, base);
        if (kind != AudioFTPListKind)
            shown = (shown.isEmpty() ? base : shown) + QStringLiteral(".pls");
        else if (shown.isEmpty())
            shown = base;
        lists.Lists[std::size_t(i)] = {.Used = 1, .Slot = index[std::size_t(at + IndexRecordBytes - 1)], .Name = shown};
    }
    return true;
}

std::vector<TAudioListSong> ParseMediaPlaylist(std::span<const quint8> block, bool firstBlock)
{
    std::vector<TAudioListSong> songs;
    if (block.size() < 2)
        return songs;
    const int bytes = int(MostSignificantFirst(block, 0, 2));
    // The stated length or the bytes present, whichever is smaller: 1024 bytes make 8 records, so
    // block 0 gives at most 7 songs.
    const int records = std::min<int>(bytes, int(block.size()) - 2) / ListRecordBytes;
    for (int r = firstBlock ? 1 : 0; r < records; ++r) {
        // Record layout: number in bytes 0 and 1, long name 2 to 55, short name 56 to 63,
        // extension 64 to 66, cluster 67 to 70, length 71 to 74.
        const std::span<const quint8> record = block.subspan(std::size_t(2 + ListRecordBytes * r), ListRecordBytes);
        // A long-name field of spaces (as a name of at most 8 bytes is written) holds no long name either.
        const bool spaces = std::all_of(record.begin() + 2, record.begin() + 56, [](quint8 b) { return b == 0x20; });
        const bool shortOnly = (record[2] == 0 && record[3] == 0) || spaces;
        const QString name =
            shortOnly ? TrimmedText(record, 56, 8) : BeforeMp3(Utf16Name(record, 2, 27, true));
        if (name.isEmpty())
            continue;
        songs.push_back({.Number = int(MostSignificantFirst(record, 0, 2)),
                         .Name = name,
                         .Extension = TrimmedText(record, 64, 3),
                         .Length = MostSignificantFirst(record, 71, 4),
                         .Cluster = QString::number(MostSignificantFirst(record, 67, 4))});
    }
    return songs;
}

std::vector<TAudioListSong> ParseFTPPlaylist(std::span<const quint8> block, int records, int blockNo)
{
    std::vector<TAudioListSong> songs;
    records = std::min<int>(records, int(block.size()) / ListRecordBytes);
    for (int r = blockNo == 0 ? 1 : 0; r < records; ++r) {
        const std::span<const quint8> record = block.subspan(std::size_t(ListRecordBytes * r), ListRecordBytes);
        const QString full = Utf16Name(record, 2, 60);
        if (full.isEmpty())
            continue;
        // Only ".mp3" is cut from the name: "Live.wav" stays whole and still gets the extension
        // "wav".
        const int dot = int(full.lastIndexOf(QLatin1Char('.')));
        // Unlike in a device list, the length is stored low byte first; no cluster is read, so
        // dashes fill that field.
        songs.push_back({.Number = int(MostSignificantFirst(record, 0, 2)),
                         .Name = BeforeMp3(full),
                         .Extension = dot < 0 ? QString() : full.mid(dot + 1),
                         .Length = quint32(record[122]) | quint32(record[123]) << 8 | quint32(record[124]) << 16
                                   | quint32(record[125]) << 24,
                         .Cluster = QStringLiteral("----")});
    }
    return songs;
}

bool ReadPlaylistIndex(const TAudioDevice& device, quint8 kind, const QString& dIndex, TarayPListNo& lists,
                       const TAudioPrompt& prompt)
{
    // Received hands over a full page of 1010 bytes however short the answer was. Zeroed records
    // read as blank names, where old bytes would read as lists.
    RecBuf.fill(0);
    if (!ReadAudioPlaylistIndex(device, kind, prompt))
        return false;
    if (TakePlaylistIndex(Received(2 + IndexRecordBytes * AudioListSlots), kind, dIndex, lists))
        return true;
    ShowMessageBox(GetLanguageText("frmtuvaudio", "00005"), prompt.Caption);
    return false;
}

bool ReadMediaPlaylist(const TAudioDevice& device, const QString& dIndex, const QString& listName,
                       std::vector<TAudioListSong>& songs, const TAudioPrompt& prompt)
{
    songs.clear();
    PlaylistFileLength = 0;
    // One number serves the whole read: the open and the block requests carry it, and data must
    // echo it.
    NewAudioPacketNo();
    QString fileName = listName;
    if (device.Is902()) {
        const QString base = listName.section(QLatin1Char('.'), 0, 0);
        const QString shortName = AudioShortNameOf(dIndex, 1, base);
        fileName = (shortName.isEmpty() ? base : shortName) + QStringLiteral(".pls");
    }
    CurTransferType = 0;
    if (!ReadAudioPlaylistFile(device, AudioPlaylistOpenRequest(device, TextToBusBytes(fileName)), prompt))
        return false;
    // Known only once the open has succeeded. 1408 bytes (the header and 10 songs) round up to 2
    // blocks of 1024, the second asking for 384 bytes.
    const quint32 length = PlaylistFileLength;
    const int blocks = int((length + AudioBlockBytes - 1) / AudioBlockBytes);
    for (int i = 0; i < blocks; ++i) {
        const quint32 rest = length - quint32(AudioBlockBytes * i);
        const quint16 blockLength = quint16(std::min<quint32>(rest, AudioBlockBytes));
        // On failure songs keeps what earlier blocks gave, so go by the result, not the list.
        if (!ReadAudioPlaylistFile(device, AudioPlaylistBlockRequest(AudioBlockAddress(i), blockLength), prompt))
            return false;
        const std::vector<TAudioListSong> block = ParseMediaPlaylist(Received(2 + AudioBlockBytes), i == 0);
        songs.insert(songs.end(), block.begin(), block.end());
    }
    return true;
}

bool ReadFTPPlaylist(const TAudioDevice& device, const QString& dIndex, const QString& listName,
                     std::vector<TAudioListSong>& songs, const TAudioPrompt& prompt)
{
    songs.clear();
    const QByteArray name = TextToBusBytes(AudioShortNameOf(dIndex, 2, listName) + QStringLiteral(".pls"));
    QByteArray path = QByteArrayLiteral("FTP_PLS");
    path.append('\0').append('\\').append('\0').append(name.leftJustified(12, ' ', true));
    CurTransferType = 0;
    if (!ReadAudioFile(device, AudioFileOpenRequest(device, path), prompt))
        return false;
    const quint32 length = AudioFileLength;
    for (int i = 0; i <= int(length / AudioBlockBytes); ++i) {
        // The last block holds the rest: 1408 bytes give 8 records, then 3. For an empty file or
        // an exact multiple such as 1024 the rest is 0, and the loop ends without asking past the
        // end.
        const int records = i == int(length / AudioBlockBytes) ? int(length % AudioBlockBytes) / ListRecordBytes : 8;
        if (records == 0)
            break;
        if (!ReadAudioFile(device, AudioFileBlockRequest(AudioBlockAddress(i)), prompt))
            return false;
        const std::vector<TAudioListSong> block = ParseFTPPlaylist(Received(AudioBlockBytes), records, i);
        songs.insert(songs.end(), block.begin(), block.end());
    }
    return true;
}
