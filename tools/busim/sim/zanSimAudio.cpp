/*
 * Answers the bus requests of the audio players 901 and 902: directories, file reads, uploads,
 * playlists, settings, FTP data, radio stations and text commands. AudioRule strips the count of a
 * long frame and passes the remaining bytes to a handler, which works on device.Memory or on the
 * stored files through the SimAudio functions. Both types share one rule table, and handlers
 * branch on DeviceType where the layouts differ. Transfers take several requests that share Memory
 * slots: a file is opened before its blocks are read, and an upload or playlist header comes
 * before its data.
 */
#include "tools/busim/sim/zanSimAudio.h"

#include "tools/busim/sim/zanSimAudioImage.h"
#include "tools/busim/sim/zanSimDevice.h"
#include "tools/busim/sim/zanSimItems.h"

#include <algorithm>
#include <functional>

namespace {

constexpr int Block = 1024;
// The largest payload that still fits a short frame; PlaylistIndex switches to a long frame above
// it.
constexpr int MaxShortReplyPayload = MaxShortFrameLength - FrameHeaderSize;
constexpr quint8 UpdateFinished = 50;
constexpr int UpdateMs = 300;

// Path of the file opened last. ReadFile and ReadPlaylistFile share it, so opening a file through
// one replaces the file that the other was reading.
const QByteArray OpenFileSlot = QByteArrayLiteral("audioopen");
// Content of a running upload. Upload takes the presence of this slot as the sign that a header
// has arrived, and FinishUpload erases it.
const QByteArray UploadSlot = QByteArrayLiteral("audioupload");
const QByteArray UploadNameSlot = QByteArrayLiteral("audiouploadname");
const QByteArray UploadLongNameSlot = QByteArrayLiteral("audiouploadlong");
// Buffer for a playlist being written; unlike the upload buffer it stays after the last block.
const QByteArray ListWriteSlot = QByteArrayLiteral("audiolistwrite");
const QByteArray ListNameSlot = QByteArrayLiteral("audiolistname");

// High byte first: 00 04 00 gives 1024.
quint32 Bytes24(const QByteArray& bytes, int i)
{
    return quint32(SimByte(bytes, i)) << 16 | SimWord(bytes, i + 1);
}

quint32 Long(const QByteArray& bytes, int i)
{
    return quint32(SimWord(bytes, i)) << 16 | SimWord(bytes, i + 2);
}

// Keeps the low 16 bits, high byte first, so 1024 becomes 04 00; higher bits are dropped.
QByteArray WordBytesOf(quint32 value)
{
    // Starting from a QByteArray makes the + append a byte; two chars would be added as numbers.
    return QByteArray(1, char(value >> 8 & 0xFF)) + char(value & 0xFF);
}

// Low byte first, the reverse of the numbers in these requests. Reading ends at the first zero
// unit, and a single odd byte at the end is ignored.
QString Utf16Text(const QByteArray& bytes)
{
    QString text;
    for (int i = 0; i + 1 < bytes.size(); i += 2) {
        const quint16 unit = quint16(SimByte(bytes, i) | SimByte(bytes, i + 1) << 8);
        if (unit == 0)
            break;
        text.append(QChar(unit));
    }
    return text;
}

// The request's bytes after a long frame's count.
QByteArray RequestBytes(const TFrameView& request)
{
    const QByteArray payload = PayloadOf(request);
    return request.IsLong() ? payload.mid(2) : payload;
}

TSimAnswer Short(const QByteArray& payload)
{
    return {0, payload, false};
}

TSimAnswer Status(quint8 status)
{
    return Short(QByteArray(1, char(status)));
}

using TAudioBuild = std::function<std::optional<TSimAnswer>(TSimDevice& device, const QByteArray& bytes,
                                                           const TFrameView& request)>;

// The reply code is the request plus one, so 0x0208 is answered as 0x0209. The handler also
// receives the frame itself, because some requests change their layout between short and long
// frames.
TSimRule AudioRule(quint16 request, TAudioBuild build)
{
    TSimRule rule;
    rule.Request = request;
    rule.Reply = quint16(request + 1);
    rule.BuildAnswer = [build](TSimDevice& device, const TFrameView& frame) {
        return build(device, RequestBytes(frame), frame);
    };
    return rule;
}

// A write that the player keeps with `store` (which says whether it could) and confirms with 0xF8.
TSimRule AudioWrite(quint16 request, std::function<bool(TSimDevice&, const QByteArray&)> store)
{
    return AudioRule(request, [store](TSimDevice& device, const QByteArray& bytes, const TFrameView&) {
        // The order matters: `store` is not called at all when writes are refused. A store that
        // returns false gives the same status as a refusal.
        if (device.RefuseWrites || !store(device, bytes))
            return std::optional(Status(SimRefused));
        return std::optional(Status(SimDone));
    });
}

// Splits the request's path and joins it again, which gives the form of path the stored files are
// looked up by. `utf16` tells how the names in the request are encoded.
QByteArray PathOf(const QByteArray& bytes, bool utf16)
{
    return SimAudioPath(SplitSimAudioPath(bytes, utf16));
}

// ---- Directories and files ----------------------------------------------------------------------------------

std::optional<TSimAnswer> DirectoryBlock(TSimDevice& device, const QByteArray& bytes, const TFrameView&)
{
    const bool is902 = device.DeviceType == 902;
    // The 902 sends a UTF-16 path from byte 7, with a length byte that counts four bytes more than
    // the path. The 901's path is simply the rest of the request from byte 5.
    const QByteArray path = is902 ? PathOf(bytes.mid(7, SimByte(bytes, 4) - 4), true)
                                  : PathOf(bytes.mid(5), false);
    if (!SimAudioDirExists(device, path))
        return Status(SimRefused);
    // The request counts in steps of 256 bytes, four to a block: the value 8 means block 2, which
    // starts at byte 2048.
    const int block = int(Bytes24(bytes, 0) / 4);
    // Padding gives a full 1024 bytes for the last, partly filled block. A block past the end
    // comes back as zeros and is not refused.
    const QByteArray entries = SimAudioDir(device, path).mid(block * Block, Block).leftJustified(Block, '\0');
    // The block starts at payload byte 6 of a 902's answer and byte 10 of a 901's (count included).
    const QByteArray head = is902 ? QByteArray(1, char(SimDone)) + QByteArray(3, '\0')
                                  : QByteArray(1, char(SimDone)) + QByteArray(7, '\0');
    return TSimAnswer{0, head + entries + QByteArray(is902 ? 11 : 12, '\0'), true};
}

// Answers one block of an opened file for both read requests. `withLength` selects between their
// two ways of writing the count in front of the data.
std::optional<TSimAnswer> FileBlock(const QByteArray& file, const QByteArray& bytes, quint16 length, bool withLength)
{
    // The offset is sent in units of 256 bytes, so 4 means byte 1024.
    const int from = int(Bytes24(bytes, 3)) * 256;
    const QByteArray data = file.mid(from, length);
    // Covers an empty file, a start at or past the end, and a requested length of zero. The count
    // below relies on it, as size - 1 would wrap for empty data.
    if (from >= file.size() || data.isEmpty())
        return Status(SimRefused);
    // Eight bytes: status, a 1 for a data block, the packet number, the offset as it was asked
    // for, and a zero.
    const QByteArray head = QByteArray(1, char(SimDone)) + char(1) + bytes.mid(1, 2) + bytes.mid(3, 3) + char(0);
    // For a full block of 1024 bytes the count is 1026 with `withLength` and 1023 without.
    const QByteArray count = withLength ? WordBytesOf(quint32(data.size() + 2)) : WordBytesOf(quint32(data.size() - 1));
    return TSimAnswer{0, head + count + data, true};
}

std::optional<TSimAnswer> ReadFile(TSimDevice& device, const QByteArray& bytes, const TFrameView&)
{
    const bool is902 = device.DeviceType == 902;
    // A first byte of 1 asks for a block of the file that is already open; other values open a
    // file by its path.
    if (SimByte(bytes, 0) == 1)
        return FileBlock(SimAudioFile(device, device.Memory[OpenFileSlot]), bytes, Block, false);
    // The length byte sits at a different place in each type and counts more than the path: four
    // bytes more for the 902, one more for the 901.
    const QByteArray path = is902 ? PathOf(bytes.mid(6, SimByte(bytes, 3) - 4), true)
                                  : PathOf(bytes.mid(6, SimByte(bytes, 4) - 1), false);
    if (!SimAudioFileExists(device, path))
        return Status(SimRefused);
    // Set only once the file is known to exist, so a failed open leaves the earlier file open.
    device.Memory[OpenFileSlot] = path;
    const quint32 length = quint32(SimAudioFile(device, path).size());
    QByteArray answer = QByteArray(1, char(SimDone)) + char(0) + bytes.mid(1, 2);
    if (is902) {
        answer += SimLongBytes(length);
    } else {
        // The 901 gets two filler bytes and then the length low byte first: 1536 is sent as 00 06
        // 00 00.
        answer += QByteArray(2, '\0');
        for (int i = 0; i < 4; ++i)
            answer.append(char(length >> (8 * i) & 0xFF));
    }
    return Short(answer);
}

// Works like ReadFile, in the same two steps, but opens by bare name and lets the request choose
// the block length.
std::optional<TSimAnswer> ReadPlaylistFile(TSimDevice& device, const QByteArray& bytes, const TFrameView&)
{
    if (SimByte(bytes, 0) == 1) {
        const QByteArray file = SimAudioFile(device, device.Memory[OpenFileSlot]);
        return FileBlock(file, bytes, quint16(SimWord(bytes, 7)), true);
    }
    // Here the length byte counts the name alone. The 901 has one more byte in front of it than
    // the 902.
    const QByteArray name = device.DeviceType == 902 ? bytes.mid(4, SimByte(bytes, 3)) : bytes.mid(5, SimByte(bytes, 4));
    // The folder is fixed, so this request reaches playlists in MEDIAPLS and no other folder.
    const QByteArray path = SimAudioPath({QByteArrayLiteral("MEDIAPLS"), name});
    if (!SimAudioFileExists(device, path))
        return Status(SimRefused);
    device.Memory[OpenFileSlot] = path;
    const quint32 length = quint32(SimAudioFile(device, path).size());
    return Short(QByteArray(1, char(SimDone)) + char(0) + bytes.mid(1, 2) + SimLongBytes(length));
}

// ---- Uploads: the 902 asks for each block of the file; the 901 takes the header alone ----------------------------

TSimAnswer UploadAck(const TSimDevice& device, const QByteArray& packet, quint32 offset, quint32 length)
{
    // The 901 gets the status and packet number alone; offset and length have no place in its
    // answer.
    if (device.DeviceType != 902)
        return Short(QByteArray(1, char(SimDone)) + packet);
    // Tells the sender where to continue and how many bytes to send next; Upload passes a length
    // of 0 once the file is complete.
    return Short(QByteArray(1, char(SimDone)) + char(0) + packet + SimLongBytes(offset) + WordBytesOf(length));
}

void FinishUpload(TSimDevice& device)
{
    // The content is handed over before its slot is erased. Without the slot, further blocks are
    // refused until a new header arrives.
    AddSimAudioFile(device, device.Memory[UploadNameSlot], device.Memory[UploadSlot],
                    Utf16Text(device.Memory[UploadLongNameSlot]));
    device.Memory.erase(UploadSlot);
}

std::optional<TSimAnswer> Upload(TSimDevice& device, const QByteArray& bytes, const TFrameView&)
{
    if (device.RefuseWrites)
        return Status(SimRefused);
    // The 901's upload ends with its header: the file gets the announced size but holds zeros, as
    // no content is taken.
    if (device.DeviceType != 902) {
        // The length word counts one byte more than the path. The path starts at byte 5 and the
        // file size follows directly after it.
        const int pathLength = int(SimWord(bytes, 2)) - 1;
        const QByteArray path = PathOf(bytes.mid(5, pathLength), false);
        device.Memory[UploadNameSlot] = path;
        device.Memory[UploadSlot] = QByteArray(int(Long(bytes, 5 + pathLength)), '\0');
        device.Memory[UploadLongNameSlot] = {};
        FinishUpload(device);
        return UploadAck(device, bytes.mid(0, 2), 0, 0);
    }
    // From here on the layout is the 902's: a first byte of 0 brings the header, other values
    // bring a block of data.
    const QByteArray packet = bytes.mid(1, 2);
    if (SimByte(bytes, 0) == 0) {
        // The length byte covers 13 bytes besides the path and long name. With 33 in it, p is 20,
        // the short name starts at byte 26 and the size at byte 37.
        const int p = SimByte(bytes, 3) - 13;
        QByteArray pathAndName = bytes.mid(6, p);
        pathAndName.chop(2);   // the two zero bytes after the long name
        QList<QByteArray> names = SplitSimAudioPath(pathAndName, true);
        // Taken off the list because the stored path is made of the folders and the short name;
        // the long name travels separately.
        device.Memory[UploadLongNameSlot] = names.takeLast();   // UTF-16, or nothing for a short name
        // The short name is a field of eight bytes. Trimming removes its padding before the
        // extension is added, so "SONG1   " becomes "SONG1.MP3".
        const QByteArray base = bytes.mid(6 + p, 8);
        const quint32 size = Long(bytes, 6 + p + 11);
        device.Memory[UploadNameSlot] = SimAudioPath(names + QList<QByteArray>{base.trimmed() + ".MP3"});
        // The buffer gets its full size now, so blocks can be written in place and its size later
        // tells when the file is complete.
        device.Memory[UploadSlot] = QByteArray(int(size), '\0');
        // An empty file has to be finished here, since no block will follow to do it.
        if (size == 0) {
            FinishUpload(device);
            return UploadAck(device, packet, 0, 0);
        }
        return UploadAck(device, packet, 0, std::min<quint32>(Block, size));
    }
    if (!device.Memory.count(UploadSlot))
        return Status(SimRefused);
    // A reference into Memory that ends with FinishUpload, which erases the slot; the size is
    // copied below for that reason.
    QByteArray& file = device.Memory[UploadSlot];
    const quint32 offset = Long(bytes, 3);
    const QByteArray data = bytes.mid(9, int(SimWord(bytes, 7)));
    if (offset + quint32(data.size()) > quint32(file.size()))
        return Status(SimRefused);
    file.replace(int(offset), int(data.size()), data);
    const quint32 next = offset + quint32(data.size());
    const quint32 size = quint32(file.size());
    // The end of the block decides, not the number of bytes received, so blocks are expected in
    // ascending order.
    if (next >= size) {
        FinishUpload(device);
        return UploadAck(device, packet, next, 0);
    }
    // A file of 2500 bytes is asked for as 1024 at 0, 1024 at 1024 and 452 at 2048; the last
    // answer then gives offset 2500 and length 0.
    return UploadAck(device, packet, next, std::min<quint32>(Block, size - next));
}

bool CreateFolder(TSimDevice& device, const QByteArray& bytes)
{
    // The long name's length in UTF-16 units. With 23 in the first byte it is 4: the long name
    // fills bytes 3 to 10 and the short name bytes 13 to 20.
    const int units = (SimByte(bytes, 0) - 15) / 2;
    if (units < 0)
        return false;
    const QString longName = Utf16Text(bytes.mid(3, 2 * units));
    const QByteArray shortName = SimAudioPath({bytes.mid(5 + 2 * units, 8)});
    // A folder is known by its short name, so creating the same one twice fails the second time,
    // even with another long name.
    if (shortName.isEmpty() || SimAudioDirExists(device, shortName))
        return false;
    AddSimAudioFolder(device, shortName, longName);
    return true;
}

// Registered through AudioRule, not AudioWrite, because it needs the frame itself to tell the two
// layouts apart. It therefore checks RefuseWrites on its own.
std::optional<TSimAnswer> Delete(TSimDevice& device, const QByteArray& bytes, const TFrameView& request)
{
    if (device.RefuseWrites)
        return Status(SimRefused);
    // A long frame carries a UTF-16 path from byte 3, a short one a plain path from byte 2 whose
    // length byte counts one more.
    const QByteArray path = request.IsLong() ? PathOf(bytes.mid(3, SimByte(bytes, 0)), true)
                                             : PathOf(bytes.mid(2, SimByte(bytes, 0) - 1), false);
    return Status(DeleteSimAudioItem(device, path) ? SimDone : SimRefused);
}

bool SetAttribute(TSimDevice& device, const QByteArray& bytes)
{
    const int length = SimByte(bytes, 1) - 3;
    // The attribute follows directly after the path. With 15 in the length byte the path takes
    // bytes 2 to 13 and the attribute is byte 14, so 15 bytes must be there before it is read.
    return SimByte(bytes, 0) == 2 && length > 0 && bytes.size() >= 3 + length
           && SetSimAudioAttribute(device, bytes.mid(2, length), SimByte(bytes, 2 + length));
}

// ---- Playlist files and indexes ---------------------------------------------------------------------------------

std::optional<TSimAnswer> WritePlaylist(TSimDevice& device, const QByteArray& bytes, const TFrameView& request)
{
    if (device.RefuseWrites)
        return Status(SimRefused);
    // A short frame is the header: it sets the name and a buffer of the announced size, filled
    // with spaces. Long frames bring the content.
    if (!request.IsLong()) {
        const int nameLength = int(SimWord(bytes, 2));
        device.Memory[ListNameSlot] = bytes.mid(4, nameLength);
        device.Memory[ListWriteSlot] = QByteArray(int(Long(bytes, 4 + nameLength)), ' ');
        return Short(QByteArray(1, char(SimDone)) + bytes.mid(0, 2));
    }
    // Without a header before it, this buffer is empty and data for it does not fit.
    QByteArray& file = device.Memory[ListWriteSlot];
    const int at = int(Bytes24(bytes, 4)) * 256;
    const QByteArray data = bytes.mid(10, int(SimWord(bytes, 8)));
    if (at + data.size() > file.size())
        return Status(SimRefused);
    file.replace(at, int(data.size()), data);
    // The file is stored again after each accepted block. No closing request is needed, and parts
    // still to come read as spaces.
    AddSimAudioFile(device, SimAudioPath({QByteArrayLiteral("MEDIAPLS"), device.Memory[ListNameSlot]}), file);
    // The packet number sits at byte 2 in a data frame but at byte 0 in the header.
    return Short(QByteArray(1, char(SimDone)) + bytes.mid(2, 2));
}

std::optional<TSimAnswer> PlaylistIndex(TSimDevice& device, const QByteArray& bytes, const TFrameView& request)
{
    quint8 kind = SimByte(bytes, 0);
    // A long frame writes the index. It must carry kind 2, is kept as kind 1, and is then answered
    // like a read of kind 1.
    if (request.IsLong()) {
        if (device.RefuseWrites || kind != 2)
            return Status(SimRefused);
        device.Memory["audioindex1"] = bytes.mid(1);
        kind = 1;
    }
    // The player keeps the count and the records; its answer pages them (one page holds 48 lists).
    const QByteArray stored = device.Memory["audioindex" + QByteArray::number(kind)];
    const int count = stored.isEmpty() ? 0 : quint8(stored[0]);
    // The page count is rounded up: 48 lists give 1 page, 49 give 2 and none give 0.
    const QByteArray body = QByteArray(1, char(count)) + char((count + 47) / 48) + stored.mid(1);
    // The leading word counts the body alone, without the kind and status bytes after it.
    const QByteArray answer = WordBytesOf(quint32(body.size())) + char(kind) + char(SimDone) + body;
    return TSimAnswer{0, answer, answer.size() > MaxShortReplyPayload};
}

// ---- Settings, speech, FTP, radio, text commands ----------------------------------------------------------------

QByteArray& Setting(TSimDevice& device, quint8 kind)
{
    QByteArray& value = device.Memory["audiosetting" + QByteArray::number(kind)];
    // Brings the stored value to exactly four bytes, also when the setting is new, so answers have
    // a fixed length.
    value = value.leftJustified(4, '\0', true);
    return value;
}

std::optional<TSimAnswer> SettingAnswer(TSimDevice& device, const QByteArray& bytes, const TFrameView&)
{
    const quint8 kind = SimByte(bytes, 0);
    // Three bytes or more make a write, fewer a query. Both end in the same answer, which shows
    // the value after the write.
    if (bytes.size() >= 3) {
        if (device.RefuseWrites)
            return Status(SimRefused);
        // Keeps the second request byte and clears the other three bytes of the setting.
        Setting(device, kind) = QByteArray(1, bytes[1]) + QByteArray(3, '\0');
    }
    return Short(QByteArray(1, char(kind)) + char(SimDone) + Setting(device, kind));
}

std::optional<TSimAnswer> FTPItem(TSimDevice& device, const QByteArray& bytes, const TFrameView&)
{
    const quint8 item = SimByte(bytes, 0);
    if (item < 1 || item > 3)
        return Short(QByteArray(1, '\0') + char(SimRefused));
    const QByteArray value = device.Memory["audioftp" + QByteArray::number(item)];
    // Item 1 is kept with its padding, but just its first four bytes are sent; items 2 and 3 go
    // out whole.
    return Short(QByteArray(1, char(SimDone)) + char(item) + (item == 1 ? value.left(4) : value));
}

std::optional<TSimAnswer> Station(TSimDevice& device, const QByteArray& bytes, const TFrameView&)
{
    const quint8 station = SimByte(bytes, 0);
    const QByteArray stored = device.Memory["audiostation" + QByteArray::number(station)];
    // A station that was not stored is answered as 42 zero bytes, not refused.
    return Short(QByteArray(1, char(SimDone)) + char(station) + stored.leftJustified(42, '\0', true));
}

std::optional<TSimAnswer> ModifyStation(TSimDevice& device, const QByteArray& bytes, const TFrameView&)
{
    const quint8 station = SimByte(bytes, 0);
    // Needs the station number and a full record: 1 + 42 = 43 bytes. Stations run from 1 to 25.
    if (device.RefuseWrites || station < 1 || station > 25 || bytes.size() < 43)
        return Short(QByteArray(1, char(SimRefused)) + char(station));
    device.Memory["audiostation" + QByteArray::number(station)] = bytes.mid(1, 42);
    return Short(QByteArray(1, char(SimDone)) + char(station));
}

// A report has 21 bytes with the state in the last one and zeros elsewhere.
QByteArray UpdateReport(quint8 state)
{
    QByteArray report(21, '\0');
    report[20] = char(state);
    return report;
}

// A command the player acts on (play, stop, volume, list update); one that refuses writes takes none.
std::optional<TSimAnswer> TextCommand(TSimDevice& device, const QByteArray& bytes, const TFrameView&)
{
    if (device.RefuseWrites)
        return Status(SimRefused);
    // Each accepted command replaces the one before; SimAudioLastCommand reads it back.
    device.Memory["audiocommand"] = bytes;
    // A list update is reported twice: the direct answer carries state 1, and a second 0x192F with
    // the finished state is queued in the Outbox. Other commands get state 0 and nothing more.
    if (bytes.endsWith("UPDATELIST\r")) {
        device.Outbox.push_back({UpdateMs, 0x192F, UpdateReport(UpdateFinished)});
        return Short(UpdateReport(1));
    }
    return Short(UpdateReport(0));
}

std::vector<TSimRule> AudioSimRules()
{
    return {
        AudioRule(0x0208, DirectoryBlock),
        AudioRule(0x020A, ReadFile),
        AudioRule(0x0200, Upload),
        AudioWrite(0x0202, CreateFolder),
        AudioRule(0x0204, Delete),
        AudioWrite(0x020C, SetAttribute),
        AudioRule(0x0210, ReadPlaylistFile),
        AudioRule(0x0212, WritePlaylist),
        AudioRule(0x0216, PlaylistIndex),
        AudioWrite(0x0220,
                   [](TSimDevice& device, const QByteArray& bytes) {
                       device.Memory["audiospeech"] = bytes.mid(3);
                       return bytes.size() >= 3;
                   }),
        AudioRule(0x0222,
                  [](TSimDevice& device, const QByteArray&, const TFrameView&) {
                      return std::optional(Short(QByteArray(1, char(SimDone)) + device.Memory["audiofunctions"].left(1)));
                  }),
        AudioWrite(0x0224,
                   [](TSimDevice& device, const QByteArray& bytes) {
                       device.Memory["audiofunctions"] = bytes.left(1);
                       return bytes.size() == 1;
                   }),
        AudioRule(0x0226, SettingAnswer),
        AudioRule(0x022A, FTPItem),
        AudioWrite(0x022C,
                   [](TSimDevice& device, const QByteArray& bytes) {
                       const quint8 item = SimByte(bytes, 0);
                       // One byte for the item and 32 for its value, the length the presets are
                       // padded to as well.
                       if (item < 1 || item > 3 || bytes.size() != 33)
                           return false;
                       device.Memory["audioftp" + QByteArray::number(item)] = bytes.mid(1);
                       return true;
                   }),
        AudioRule(0xE140, Station),
        AudioRule(0xE142, ModifyStation),
        AudioRule(0x192E, TextCommand),
    };
}

// Builds the 42 bytes that a station record holds: two for the frequency and 40 for the name. 975
// becomes 03 CF, high byte first, while the name's 20 units go low byte first; shorter names are
// filled with zeros and longer ones cut.
QByteArray StationBytes(quint16 frequencyTimesTen, const QString& name)
{
    QByteArray bytes = WordBytesOf(frequencyTimesTen);
    for (int i = 0; i < 20; ++i) {
        const quint16 unit = i < name.size() ? name[i].unicode() : 0;
        bytes.append(char(unit & 0xFF)).append(char(unit >> 8));
    }
    return bytes;
}

} // namespace

const std::vector<quint16>& SimAudioTypes()
{
    // A type added here gets the rules too, but the handlers treat whatever is not 902 like a 901.
    static const std::vector<quint16> types{901, 902};
    return types;
}

void RegisterSimAudioKinds()
{
    // Rules registered again would only pile up behind the first ones.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    for (quint16 type : SimAudioTypes())
        RegisterSimDeviceKind({type}, AudioSimRules());
}

// Gives a player its files and start values. It writes the same Memory slots as the requests do,
// so calling it on a player in use replaces its settings, FTP items and first two stations.
void PresetSimAudio(TSimDevice& device)
{
    PresetSimAudioImage(device);
    device.Memory["audiofunctions"] = QByteArray(1, char(0x05));
    Setting(device, 7) = QByteArray::fromHex("00050603");
    Setting(device, 4) = QByteArray(4, '\0');
    Setting(device, 2) = QByteArray::fromHex("01000000");
    // Padded to 32 bytes, as a write would leave it; FTPItem sends the first four.
    device.Memory["audioftp1"] = QByteArray::fromHex("0A000001").leftJustified(32, '\0');
    device.Memory["audioftp2"] = QByteArrayLiteral("music").leftJustified(32, '\0');
    device.Memory["audioftp3"] = QByteArrayLiteral("s3cret").leftJustified(32, '\0');
    device.Memory["audiostation1"] = StationBytes(975, QStringLiteral("Classic FM"));
    device.Memory["audiostation2"] = StationBytes(1011, QStringLiteral("城市之声"));
}

// Like the readers below, it uses find on a const device, so asking creates no slot, unlike the []
// access in the handlers.
QByteArray SimAudioLastCommand(const TSimDevice& device)
{
    const auto found = device.Memory.find("audiocommand");
    return found == device.Memory.end() ? QByteArray() : found->second;
}

QByteArray SimAudioSpeech(const TSimDevice& device)
{
    const auto found = device.Memory.find("audiospeech");
    return found == device.Memory.end() ? QByteArray() : found->second;
}

quint8 SimAudioFunctions(const TSimDevice& device)
{
    const auto found = device.Memory.find("audiofunctions");
    return found == device.Memory.end() ? 0 : SimByte(found->second, 0);
}

// Empty until the setting was preset, written or asked for over the bus; from then on it has four
// bytes.
QByteArray SimAudioSetting(const TSimDevice& device, quint8 kind)
{
    const auto found = device.Memory.find("audiosetting" + QByteArray::number(kind));
    return found == device.Memory.end() ? QByteArray() : found->second;
}

// Returns the whole kept value, so item 1 has its padding here, unlike in the bus answer.
QByteArray SimAudioFTPItem(const TSimDevice& device, quint8 item)
{
    const auto found = device.Memory.find("audioftp" + QByteArray::number(item));
    return found == device.Memory.end() ? QByteArray() : found->second;
}

// Empty for a station that was not stored, where the bus answer would show zeros.
QByteArray SimAudioStation(const TSimDevice& device, quint8 station)
{
    const auto found = device.Memory.find("audiostation" + QByteArray::number(station));
    return found == device.Memory.end() ? QByteArray() : found->second;
}

// Adds one player of each type and presets both alike; the rules themselves come from
// RegisterSimAudioKinds, which is not called here.
void AddSimDemoAudio(TSimBus& bus)
{
    PresetSimAudio(bus.AddDevice(1, 95, 902, QByteArrayLiteral("Lounge music"), QByteArray::fromHex("5A56000000005F01")));
    PresetSimAudio(bus.AddDevice(1, 96, 901, QByteArrayLiteral("Hall music"), QByteArray::fromHex("5A56000000006001")));
}
