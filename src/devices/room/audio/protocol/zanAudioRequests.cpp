/*
 * Builds the payloads of an audio player's requests, sends them and waits for the answers. Where
 * an answer is matched by transfer type, kind or station, the global it is compared with is set
 * before sending. Data that comes back is left in RecBuf or other shared state; the bool only
 * tells whether the request succeeded. Numbers go out high byte first, UTF-16 names low byte
 * first. A file transfer needs its packet number before the first payload is built, since the
 * number is copied in at that moment.
 */
#include "devices/room/audio/protocol/zanAudioRequests.h"

#include "comm/frames/zanFrame.h"
#include "comm/requests/zanReplyWait.h"
#include "comm/transport/zanSendAddBuf.h"
#include "devices/room/protocol/zanRoomState.h"
#include "foundation/state/zanBlockTransferState.h"
#include "foundation/text/zanError.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanReplyState.h"
#include "foundation/text/zanTextBytes.h"

#include <QRandomGenerator>

namespace {

constexpr int MaxShortPayload = MaxShortFrameLength - FrameHeaderSize;
// Added to the normal wait when a file or folder is deleted; deleting a playlist goes without it.
constexpr int DeleteExtraMs = 58000;
constexpr int UploadWaitMs = 10000;
constexpr quint16 UploadBlockCount = 1035;   // the block frame's count, whatever the block's length
constexpr quint8 Backslash = 0x5C;

void AppendWord(QByteArray& bytes, quint32 value)
{
    bytes.append(char(value >> 8 & 0xFF));
    bytes.append(char(value & 0xFF));
}

void Append24(QByteArray& bytes, quint32 value)
{
    bytes.append(char(value >> 16 & 0xFF));
    AppendWord(bytes, value);
}

void Append32(QByteArray& bytes, quint32 value)
{
    AppendWord(bytes, value >> 16);
    AppendWord(bytes, value);
}

// A length that goes into one byte of a payload; a longer item cannot be sent.
char LengthByte(qsizetype length)
{
    // 255 still fits and 256 throws, because one byte would wrap to 0 and no longer match the
    // item.
    if (length < 0 || length > 0xFF)
        throw EZanError(QStringLiteral("An item of %1 bytes does not fit the request").arg(length));
    return char(length);
}

QByteArray PacketBytes()
{
    QByteArray bytes;
    AppendWord(bytes, quint32(CurPacketNo));
    return bytes;
}

QByteArray Padded(const QByteArray& bytes, int length, char fill)
{
    // The result has exactly the asked length: "EVENING" in 8 bytes gets one space, and a longer
    // text is cut without a message.
    return bytes.left(length).leftJustified(length, fill);
}

// A failure inside a request (an item that does not fit) ends it with false, shown under the caption.
template <typename TBody>
bool Guarded(const TAudioPrompt& prompt, TBody body)
{
    // Only what runs inside body is covered. ReadAudioDirBlock builds its payload there, so a path
    // that is too long ends as false with a message; an exception from an argument built
    // beforehand goes on to the caller.
    try {
        return body();
    } catch (const std::exception& e) {
        ShowErrorBox(ExceptionMessage(e), prompt.Caption);
        return false;
    }
}

bool Send(const TAudioDevice& device, const QByteArray& payload, quint16 op, bool isLong,
          const TAudioPrompt& prompt, int extraMs = 0, std::optional<bool> writes = std::nullopt)
{
    if (!isLong && payload.size() > MaxShortPayload)
        throw EZanError(QStringLiteral("A request of %1 bytes does not fit a frame").arg(payload.size()));
    return SendAndWaitReply(device.SubNetID, device.DeviceID, payload, int(payload.size()), op, isLong, prompt.Text,
                            prompt.Caption, extraMs, writes);
}

bool SendShort(const TAudioDevice& device, const QByteArray& payload, quint16 op, const TAudioPrompt& prompt)
{
    return Guarded(prompt, [&] { return Send(device, payload, op, false, prompt); });
}

// A read whose code also writes, told apart by its payload (the playlist index, a setting): it says it reads.
bool SendShortRead(const TAudioDevice& device, const QByteArray& payload, quint16 op, const TAudioPrompt& prompt)
{
    return Guarded(prompt, [&] { return Send(device, payload, op, false, prompt, 0, false); });
}

bool SendLong(const TAudioDevice& device, const QByteArray& payload, quint16 op, const TAudioPrompt& prompt,
              int extraMs = 0)
{
    return Guarded(prompt, [&] { return Send(device, payload, op, true, prompt, extraMs); });
}

} // namespace

QByteArray Utf16LowFirst(const QString& text)
{
    const TByteDynArray units = TextToUnicodeBytes(text, true);
    return QByteArray(reinterpret_cast<const char*>(units.data()), qsizetype(units.size()));
}

QByteArray PadToEvenLength(QByteArray name)
{
    if (name.size() % 2)
        name.append('\0');
    return name;
}

void NewAudioPacketNo()
{
    // Gives 0 to 65534, so the number fits the two bytes sent. It has to stay the same through a
    // transfer, because data answers echoing another number are ignored.
    CurPacketNo = qint32(QRandomGenerator::global()->bounded(65535));
}

TAudioDevice ChosenAudioDevice(quint16 deviceType)
{
    return {AudioSubNetID, AudioDeviceID, deviceType};
}

// ---- Payloads ---------------------------------------------------------------------------------------------------

QByteArray AudioDirRequest(const TAudioDevice& device, quint32 blockAddress, const QByteArray& path)
{
    QByteArray bytes;
    Append24(bytes, blockAddress);
    bytes.append('\0');
    if (device.Is902()) {
        // The 4 extra bytes are the backslash and the closing zero, two bytes each: a 10-byte path
        // gives 14. The other player gets a one-byte backslash and no length.
        bytes.append(LengthByte(path.size() + 4));
        bytes.append(char(Backslash)).append('\0');
        bytes.append(path).append(2, '\0');
    } else {
        bytes.append('\\').append(path);
    }
    return bytes;
}

QByteArray AudioFileOpenRequest(const TAudioDevice& device, const QByteArray& path)
{
    QByteArray bytes(1, '\0');
    bytes.append(PacketBytes());
    if (device.Is902()) {
        bytes.append(LengthByte(path.size() + 4));
        bytes.append(char(Backslash)).append('\0');
        bytes.append(path).append(2, '\0');
    } else {
        bytes.append('\0');
        // Counts the backslash but not the three spaces behind the path: a 10-byte path gives 11.
        bytes.append(LengthByte(path.size() + 1));
        bytes.append('\\').append(path).append(3, ' ');
    }
    return bytes;
}

QByteArray AudioFileBlockRequest(quint32 blockAddress)
{
    // Type 1 asks for a block, type 0 opens the file; both carry the same packet number.
    QByteArray bytes(1, '\1');
    bytes.append(PacketBytes());
    Append24(bytes, blockAddress);
    bytes.append('\0');
    return bytes;
}

QByteArray AudioPlaylistOpenRequest(const TAudioDevice& device, const QByteArray& name)
{
    QByteArray bytes(1, '\0');
    bytes.append(PacketBytes());
    if (!device.Is902())
        bytes.append('\0');
    bytes.append(LengthByte(name.size())).append(name);
    return bytes;
}

QByteArray AudioPlaylistBlockRequest(quint32 blockAddress, quint16 length)
{
    QByteArray bytes = AudioFileBlockRequest(blockAddress);
    AppendWord(bytes, length);
    return bytes;
}

QByteArray AudioUploadHeader902(const QByteArray& pathAndName, const QByteArray& baseName, quint32 size)
{
    QByteArray content(1, '\0');
    content.append(PacketBytes());
    // 13 is the backslash (2), the padded base name (8) and "MP3" (3). A 20-byte path gives 33
    // here and a content of 42 bytes; the word put in front holds that 42 and does not count
    // itself.
    content.append(LengthByte(pathAndName.size() + 13));
    content.append(char(Backslash)).append('\0');
    content.append(pathAndName);
    content.append(Padded(baseName, 8, ' '));
    content.append("MP3");
    Append32(content, size);
    content.append(' ');
    QByteArray payload;
    AppendWord(payload, quint32(content.size()));
    return payload + content;
}

QByteArray AudioUploadHeader901(const QByteArray& pathText, quint32 size)
{
    QByteArray content = PacketBytes();
    AppendWord(content, quint32(pathText.size() + 1));
    content.append('\\').append(pathText);
    Append32(content, size);
    content.append(' ');
    QByteArray payload;
    AppendWord(payload, quint32(content.size()));
    return payload + content;
}

QByteArray AudioUploadBlock(quint32 offset, const QByteArray& block)
{
    QByteArray payload;
    AppendWord(payload, UploadBlockCount);
    payload.append('\1');
    payload.append(PacketBytes());
    Append32(payload, offset);
    AppendWord(payload, quint32(block.size()));
    payload.append(block);
    return payload;
}

QByteArray AudioFolderRequest(const QString& longName, const QByteArray& shortName)
{
    const QByteArray units = Utf16LowFirst(longName);
    QByteArray bytes;
    // 15 covers the backslash (2), the closing zero (2), the short name (8) and three spaces (3),
    // but not the last byte. A long name of more than 240 bytes therefore throws.
    bytes.append(LengthByte(15 + units.size()));
    bytes.append(char(Backslash)).append('\0');
    bytes.append(units).append(2, '\0');
    bytes.append(Padded(shortName, 8, ' '));
    bytes.append("   ");
    bytes.append(char(0x10));
    return bytes;
}

QByteArray AudioSpeechRequest(const QByteArray& text)
{
    QByteArray bytes;
    // This word counts itself, the one-byte length and the text. For 300 bytes it is 303, while
    // the single byte wraps to 44, so only the word tells the full size.
    AppendWord(bytes, quint32(text.size() + 3));
    bytes.append(char(text.size() % 256));
    return bytes + text;
}

QByteArray RadioStationRequest(quint8 station, quint16 frequencyTimesTen, const QString& name)
{
    QByteArray bytes(1, char(station));
    // The request is 43 bytes long whatever the name. 98.5 is passed as 985 and goes out as 0x03
    // 0xD9.
    AppendWord(bytes, frequencyTimesTen);
    QByteArray units = Utf16LowFirst(name).left(40);
    if (units.size() % 2)   // never half a code unit
        units.chop(1);
    return bytes + units.leftJustified(40, '\0');
}

QByteArray AudioFTPItemRequest(quint8 item, const QByteArray& value)
{
    return QByteArray(1, char(item)) + Padded(value, 32, '\0');
}

QByteArray AudioTextCommandBytes(const QString& command)
{
    return command.toLatin1() + '\r';
}

// ---- Operations ---------------------------------------------------------------------------------------------------

bool ReadAudioDirBlock(const TAudioDevice& device, quint32 blockAddress, const QByteArray& path,
                       const TAudioPrompt& prompt)
{
    // The answer leaves the entries in RecBuf and their byte count in AudioDirLen; use both before
    // the next request.
    return Guarded(prompt, [&] { return Send(device, AudioDirRequest(device, blockAddress, path), 0x0208, false, prompt); });
}

bool ReadAudioFile(const TAudioDevice& device, const QByteArray& request, const TAudioPrompt& prompt)
{
    // The first payload byte is the transfer type. It is stored before sending because the reply
    // handler uses it to tell an opened file's length from block data.
    if (!request.isEmpty())
        CurTransferType = quint8(request[0]);
    return SendShort(device, request, 0x020A, prompt);
}

bool UploadAudioFile(const TAudioDevice& device, const QByteArray& payload)
{
    TBusRequest request;
    request.SubNetID = device.SubNetID;
    request.DeviceID = device.DeviceID;
    request.Op = 0x0200;
    request.Payload = payload;
    request.IsLong = true;
    request.Tries = 1;
    request.TimeoutMs = UploadWaitMs;
    request.StopOnReplyFail = true;
    switch (RunBusRequest(request)) {
    case TWaitOutcome::Replied:
    // True is also returned when the program is closing, so it does not prove that the player took
    // the data.
    case TWaitOutcome::Closing:
        return true;
    default:
        return false;
    }
}

bool CreateAudioFolder(const TAudioDevice& device, const QString& longName, const QByteArray& shortName,
                       const TAudioPrompt& prompt)
{
    return Guarded(prompt, [&] { return Send(device, AudioFolderRequest(longName, shortName), 0x0202, true, prompt); });
}

bool DeleteAudioItem(const TAudioDevice& device, const QByteArray& path, const TAudioPrompt& prompt)
{
    return Guarded(prompt, [&] {
        QByteArray bytes(1, LengthByte(path.size()));
        bytes.append(char(Backslash)).append('\0').append(path);
        return Send(device, bytes, 0x0204, true, prompt, DeleteExtraMs);
    });
}

bool DeleteAudioPlaylist(const TAudioDevice& device, const QByteArray& listName, const TAudioPrompt& prompt)
{
    return Guarded(prompt, [&] {
        const QByteArray path = QByteArrayLiteral("MEDIAPLS\\") + listName;
        // Counts the leading backslash too: "PARTY.pls" makes an 18-byte path and a length of 19.
        QByteArray bytes(1, LengthByte(path.size() + 1));
        bytes.append('\\').append(path);
        return Send(device, bytes, 0x0204, false, prompt);
    });
}

bool ModifyAudioFileAttribute(const TAudioDevice& device, const QByteArray& name, quint8 attribute,
                              const TAudioPrompt& prompt)
{
    return Guarded(prompt, [&] {
        QByteArray bytes(1, '\2');
        bytes.append(LengthByte(name.size() + 3)).append(name).append(char(attribute));
        return Send(device, bytes, 0x020C, false, prompt);
    });
}

bool ReadAudioPlaylistFile(const TAudioDevice& device, const QByteArray& request, const TAudioPrompt& prompt)
{
    if (!request.isEmpty())
        CurTransferType = quint8(request[0]);
    return SendShort(device, request, 0x0210, prompt);
}

bool AnnounceAudioPlaylistFile(const TAudioDevice& device, const QByteArray& name, quint32 size,
                               const TAudioPrompt& prompt)
{
    // First step of a save. The blocks follow under the same packet number, since PlaylistWrite
    // accepts only an answer that echoes it.
    QByteArray bytes = PacketBytes();
    AppendWord(bytes, quint32(name.size()));
    bytes.append(name);
    Append32(bytes, size);
    bytes.append('\3');
    return SendShort(device, bytes, 0x0212, prompt);
}

bool WriteAudioPlaylistFile(const TAudioDevice& device, quint16 headCount, quint32 blockAddress,
                            const QByteArray& bytes, const TAudioPrompt& prompt)
{
    QByteArray payload;
    // The caller's count is sent as given, while the length before the data is measured here. The
    // announcement shares code 0x0212 but starts with the packet number.
    AppendWord(payload, headCount);
    payload.append(PacketBytes());
    Append24(payload, blockAddress);
    payload.append('\0');
    AppendWord(payload, quint32(bytes.size()));
    return SendLong(device, payload + bytes, 0x0212, prompt);
}

bool ReadAudioPlaylistIndex(const TAudioDevice& device, quint8 kind, const TAudioPrompt& prompt)
{
    // Set before sending, because PlaylistIndex takes only an answer of this kind. The lists then
    // lie in RecBuf, behind the count and page count.
    AudioSelector = kind;
    return SendShortRead(device, QByteArray(1, char(kind)) + QByteArray(2, '\0'), 0x0216, prompt);
}

bool WriteAudioPlaylistIndex(const TAudioDevice& device, quint8 count, const QByteArray& records,
                             const TAudioPrompt& prompt)
{
    // Only the device lists (kind 1) are written; the answer carries that kind.
    AudioSelector = 1;
    // count has to match the number of 21-byte records; PlaylistIndexRecords gives both from the
    // same table.
    QByteArray bytes(1, '\2');
    bytes.append(char(count)).append(records);
    return SendLong(device, bytes, 0x0216, prompt);
}

bool SendAudioSpeech(const TAudioDevice& device, const QByteArray& text, const TAudioPrompt& prompt)
{
    return SendLong(device, AudioSpeechRequest(text), 0x0220, prompt);
}

bool ReadAudioFunctions(const TAudioDevice& device, const TAudioPrompt& prompt)
{
    // The function bits come back in AudioSelector, which the index requests overwrite, so read it
    // before calling those.
    return SendShort(device, {}, 0x0222, prompt);
}

bool ModifyAudioFunctions(const TAudioDevice& device, quint8 bits, const TAudioPrompt& prompt)
{
    return SendShort(device, QByteArray(1, char(bits)), 0x0224, prompt);
}

bool ReadAudioSetting(const TAudioDevice& device, quint8 kind, const TAudioPrompt& prompt)
{
    // The answer has to start with this kind; its four values then fill RecBuf bytes 0 to 3.
    AudioItemNo = kind;
    // The speech settings are asked by their kind alone, the FTP settings with 0x0D after it.
    QByteArray bytes(1, char(kind));
    if (kind != 7)
        bytes.append('\x0D');
    return SendShortRead(device, bytes, 0x0226, prompt);
}

bool WriteAudioSetting(const TAudioDevice& device, quint8 kind, quint8 value, const TAudioPrompt& prompt)
{
    AudioItemNo = kind;
    return SendShort(device, BytesOf({kind, value, 0x0D}), 0x0226, prompt);
}

bool ReadAudioFTPItem(const TAudioDevice& device, quint8 item, const TAudioPrompt& prompt)
{
    // The item number lands in RecBuf byte 0 with the value behind it. A text is copied without
    // its closing zero, so its end shows only if the caller cleared RecBuf before.
    return SendShort(device, QByteArray(1, char(item)), 0x022A, prompt);
}

bool ModifyAudioFTPItem(const TAudioDevice& device, quint8 item, const QByteArray& value, const TAudioPrompt& prompt)
{
    return SendShort(device, AudioFTPItemRequest(item, value), 0x022C, prompt);
}

bool ReadRadioStation(const TAudioDevice& device, quint8 station, const TAudioPrompt& prompt)
{
    // RadioStation compares the echoed station with this and, for stations 1 to 25, fills
    // RadioInfoList at station - 1.
    AudioItemNo = station;
    return SendShort(device, QByteArray(1, char(station)), 0xE140, prompt);
}

bool ModifyRadioStation(const TAudioDevice& device, quint8 station, quint16 frequencyTimesTen, const QString& name,
                        const TAudioPrompt& prompt)
{
    // The confirmation is matched by station but leaves RadioInfoList as it was; the new values
    // get there by another read or by the caller.
    AudioItemNo = station;
    return SendShort(device, RadioStationRequest(station, frequencyTimesTen, name), 0xE142, prompt);
}

void SendAudioTextCommand(const TAudioDevice& device, const QString& command)
{
    try {
        SendAddBuf(AudioTextCommandBytes(command), 0x192E, device.SubNetID, device.DeviceID, false);
    } catch (...) {
        // Nothing waits for it: a command that could not go out is simply not played.
    }
}

quint32 FileAckOffset()
{
    // The cast comes before the shift, because a byte of 0x80 or more shifted by 24 as an int
    // would reach the sign bit. Bytes 00 00 04 00 give 1024.
    return quint32(AudioUploadReply[0]) << 24 | quint32(AudioUploadReply[1]) << 16 | quint32(AudioUploadReply[2]) << 8
           | AudioUploadReply[3];
}

quint16 FileAckLength()
{
    // The two bytes right behind the offset: 04 00 gives 1024.
    return quint16(AudioUploadReply[4] << 8 | AudioUploadReply[5]);
}
