#pragma once
// The audio players' requests (device area 28, types 901 and 902): one function per operation, each sending its
// payload to the given player and waiting for the code + 1 through SendAndWaitReply (UploadAudioFile waits once,
// 10 s, for the dispatcher's 0x0201 rule; SendAudioTextCommand does not wait). The windows build the paths and
// names (short names from tmpAudio, long names as UTF-16) and hand them over as bytes; these functions add the
// fixed parts of each frame. Every function answers false on a refusal, a time-out, a busy bus or an error
// (shown under the prompt's caption), and true on the reply or while the program closes.
//
//   0x0208 ReadAudioDirBlock          short  901: addr(3) 0 "\" path          902: addr(3) 0 P+4 5C 00 path 00 00
//   0x020A ReadAudioFile              short  open: see AudioFileOpenRequest; block: 1 packet(2) addr(3) 0
//   0x0200 UploadAudioFile            long   count(2) + header or block (AudioUploadHeader..., AudioUploadBlock)
//   0x0202 CreateAudioFolder          long+  15+2u 5C 00 long-name(UTF-16) 00 00 short(8) "   " 10
//   0x0204 DeleteAudioItem            long+  P 5C 00 path (58 s extra); playlist (short): n+1 "\" "MEDIAPLS\"name
//   0x020C ModifyAudioFileAttribute   short  2 n+3 name attribute
//   0x0210 ReadAudioPlaylistFile      short  open: 0 packet(2) name...; block: 1 packet(2) addr(3) 0 len(2)
//   0x0212 WriteAudioPlaylistFile     short announcement packet(2) n(2) name size(4) 3; long+ blocks
//   0x0216 AudioPlaylistIndex         short read: kind 0 0; long+ write: 2 count 21 bytes per list
//   0x0220 SendAudioSpeech            long+  L(2) n%256 text
//   0x0222 ReadAudioFunctions         short  none            0x0224 ModifyAudioFunctions   short  bits
//   0x0226 AudioSetting               short  kind | kind 0D | kind value 0D
//   0x022A ReadAudioFTPItem           short  item            0x022C ModifyAudioFTPItem     short  item value(32)
//   0xE140 ReadRadioStation           short  n               0xE142 ModifyRadioStation     short  n freq(2) name(40)
//   0x192E SendAudioTextCommand       short  ASCII text 0D, no wait
// (long+: a long frame whose two-byte count SendAndWaitReply puts in front.)

#include <QByteArray>
#include <QString>

constexpr quint16 AudioPlayer901 = 901;
constexpr quint16 AudioPlayer902 = 902;
constexpr int AudioBlockBytes = 1024;

// The player a request goes to: its address and its type (the two types lay some payloads out differently).
struct TAudioDevice {
    quint8 SubNetID = 0;
    quint8 DeviceID = 0;
    quint16 DeviceType = AudioPlayer902;
    bool Is902() const { return DeviceType == AudioPlayer902; }
};
// The player the audio window works on (AudioSubNetID, AudioDeviceID) as the given type.
TAudioDevice ChosenAudioDevice(quint16 deviceType);

// SendAndWaitReply's texts: shown with " Time out!" after the last try, under the caption.
struct TAudioPrompt {
    QString Text;
    QString Caption;
};

// The three-byte address of a file or directory block: units of 256 bytes, so block k of 1024 bytes is 4 k.
constexpr quint32 AudioBlockAddress(int block)
{
    return quint32(block) * 4;
}

// A long name as the players keep it: UTF-16 code units, low byte first.
QByteArray Utf16LowFirst(const QString& text);
// One level of a 902's short-name path: the name's bytes with a zero behind when their count is odd.
QByteArray PadToEvenLength(QByteArray name);
// A new packet number (CurPacketNo) for the file or list transfer about to start.
void NewAudioPacketNo();

// ---- Payloads (exposed for the windows that send them and for tests) ------------------------------------------

// 0x0208: `path` is the directory's path as the type keeps it: on a 901 the folder texts joined by "\" (bus
// bytes), on a 902 the short names padded to even length and joined by 5C 00 (empty for the root).
QByteArray AudioDirRequest(const TAudioDevice& device, quint32 blockAddress, const QByteArray& path);
// 0x020A sub-command 0 (open), with the packet number CurPacketNo: on a 902 `path` is the padded short-name path
// of the song (0 packet P+4 5C 00 path 00 00), on a 901 the folder texts and the song's name joined by "\"
// (0 packet 0 P+1 "\" path "   ").
QByteArray AudioFileOpenRequest(const TAudioDevice& device, const QByteArray& path);
// 0x020A sub-command 1: block `blockAddress` of the open file (7 bytes).
QByteArray AudioFileBlockRequest(quint32 blockAddress);
// 0x0210 sub-command 0 (open) of the list file `name` in "MEDIAPLS", with the packet number CurPacketNo: on a 902
// 0 packet n name (its short name and ".pls"), on a 901 0 packet 0 n name.
QByteArray AudioPlaylistOpenRequest(const TAudioDevice& device, const QByteArray& name);
// 0x0210 sub-command 1: `length` bytes of block `blockAddress` of the open playlist (9 bytes).
QByteArray AudioPlaylistBlockRequest(quint32 blockAddress, quint16 length);
// 0x0200 header of a 902 upload: `pathAndName` are the folder path, the long name or nothing and the two zero
// bytes; `baseName` fills 8 bytes, then "MP3", the size and 0x20. With the count in front.
QByteArray AudioUploadHeader902(const QByteArray& pathAndName, const QByteArray& baseName, quint32 size);
// 0x0200 header of a 901 upload: `pathText` is the folder texts, each followed by "\", and the file name.
QByteArray AudioUploadHeader901(const QByteArray& pathText, quint32 size);
// 0x0200 file block: the count is 1035 whatever the block's length; then 1 packet(2) offset(4) length(2) bytes.
// `block` holds the file's bytes from `offset` on, as many as the player asked for.
QByteArray AudioUploadBlock(quint32 offset, const QByteArray& block);
// 0x0202 (count added by the send): `longName` empty for a name of at most 8 bytes; `shortName` 8 bytes.
QByteArray AudioFolderRequest(const QString& longName, const QByteArray& shortName);
// 0x0220 (count added by the send): L(2) n%256 text, L = n + 3.
QByteArray AudioSpeechRequest(const QByteArray& text);
// 0xE142: station, frequency × 10 (two bytes), the name as 20 UTF-16 code units (zeros after it).
QByteArray RadioStationRequest(quint8 station, quint16 frequencyTimesTen, const QString& name);
// 0x022C: item, then the value in 32 bytes (zeros after it).
QByteArray AudioFTPItemRequest(quint8 item, const QByteArray& value);
// 0x192E: the command's ASCII bytes and one carriage return.
QByteArray AudioTextCommandBytes(const QString& command);

// ---- Operations ------------------------------------------------------------------------------------------------

// The directory block is left in RecBuf from byte 0 (its length by the device type, see the reply entry).
bool ReadAudioDirBlock(const TAudioDevice& device, quint32 blockAddress, const QByteArray& path,
                       const TAudioPrompt& prompt = {});
// Sub-command 0 opens (AudioFileLength) and 1 reads a block into RecBuf; the request's byte 0 becomes
// CurTransferType, which the answer must repeat with CurPacketNo.
bool ReadAudioFile(const TAudioDevice& device, const QByteArray& request, const TAudioPrompt& prompt = {});
// One frame of an upload (count included), then one wait of 10 s for the acknowledgement 0x0201; a refusal
// ends the wait at once. Shows nothing: the window reports the failure.
bool UploadAudioFile(const TAudioDevice& device, const QByteArray& payload);
bool CreateAudioFolder(const TAudioDevice& device, const QString& longName, const QByteArray& shortName,
                       const TAudioPrompt& prompt = {});
// A song or folder by its short-name path (long frame, 58 s extra per try).
bool DeleteAudioItem(const TAudioDevice& device, const QByteArray& path, const TAudioPrompt& prompt = {});
// A playlist file of "MEDIAPLS" (short frame).
bool DeleteAudioPlaylist(const TAudioDevice& device, const QByteArray& listName, const TAudioPrompt& prompt = {});
bool ModifyAudioFileAttribute(const TAudioDevice& device, const QByteArray& name, quint8 attribute,
                              const TAudioPrompt& prompt = {});
// Sub-command 0 opens (PlaylistFileLength), 1 reads a block (AudioPlaylistBlockRequest) into RecBuf.
bool ReadAudioPlaylistFile(const TAudioDevice& device, const QByteArray& request, const TAudioPrompt& prompt = {});
// The announcement (short): packet(2) n(2) name size(4) 3, with the packet number CurPacketNo.
bool AnnounceAudioPlaylistFile(const TAudioDevice& device, const QByteArray& name, quint32 size,
                               const TAudioPrompt& prompt = {});
// One block of the file (long, count added): head count(2) packet(2) addr(3) 0 n(2), then the n bytes.
bool WriteAudioPlaylistFile(const TAudioDevice& device, quint16 headCount, quint32 blockAddress,
                            const QByteArray& bytes, const TAudioPrompt& prompt = {});
// Reads the index of list kind 1 (device lists) or 2 (FTP lists) into RecBuf; the answer must carry the kind.
bool ReadAudioPlaylistIndex(const TAudioDevice& device, quint8 kind, const TAudioPrompt& prompt = {});
// Writes the index: 2, the count, then the 21-byte records.
bool WriteAudioPlaylistIndex(const TAudioDevice& device, quint8 count, const QByteArray& records,
                             const TAudioPrompt& prompt = {});
bool SendAudioSpeech(const TAudioDevice& device, const QByteArray& text, const TAudioPrompt& prompt = {});
// AudioSelector := the function byte.
bool ReadAudioFunctions(const TAudioDevice& device, const TAudioPrompt& prompt = {});
bool ModifyAudioFunctions(const TAudioDevice& device, quint8 bits, const TAudioPrompt& prompt = {});
// Reads a setting (`AudioItemNo` := kind): 7 speech settings (1 byte), 4 file code and 2 server type (kind 0D);
// its four values go to RecBuf[0..3].
bool ReadAudioSetting(const TAudioDevice& device, quint8 kind, const TAudioPrompt& prompt = {});
// Writes a setting: kind value 0D (3 file code, 1 server type).
bool WriteAudioSetting(const TAudioDevice& device, quint8 kind, quint8 value, const TAudioPrompt& prompt = {});
// Items 1 server address, 2 user, 3 password; the answer leaves the item in RecBuf.
bool ReadAudioFTPItem(const TAudioDevice& device, quint8 item, const TAudioPrompt& prompt = {});
bool ModifyAudioFTPItem(const TAudioDevice& device, quint8 item, const QByteArray& value,
                        const TAudioPrompt& prompt = {});
// Station 1..25 (`AudioItemNo` := station): the answer fills RadioInfoList[station - 1].
bool ReadRadioStation(const TAudioDevice& device, quint8 station, const TAudioPrompt& prompt = {});
bool ModifyRadioStation(const TAudioDevice& device, quint8 station, quint16 frequencyTimesTen, const QString& name,
                        const TAudioPrompt& prompt = {});
// Sends the command without waiting; the expected source stays as an earlier request left it.
void SendAudioTextCommand(const TAudioDevice& device, const QString& command);

// The offset and length of the next block the player asks for, from its last 0x0201 (most significant first),
// which the family's step TakeFileBlockAck keeps.
quint32 FileAckOffset();
quint16 FileAckLength();
