#include "devices/room/audio/protocol/zanAudioReply.h"

#include "comm/dispatch/zanDispatcher.h"
#include "comm/frames/zanFrame.h"
#include "comm/transport/zanTestLog.h"
#include "devices/room/audio/protocol/zanAudioRequests.h"
#include "devices/room/protocol/zanRoomState.h"
#include "foundation/state/zanBlockTransferState.h"
#include "foundation/catalogue/zanBusConstants.h"
#include "foundation/state/zanReplyState.h"
#include "foundation/state/zanTransportState.h"

#include <map>

namespace {

constexpr int RadioStations = 25;
constexpr int StationNameUnits = 20;
constexpr int FTPItemBytes = 33;
constexpr int AudioArea = 28;
constexpr quint8 PasswordItem = 3;

struct TAudioReply {
    TAudioReply(const QByteArray& frame, quint16 op) : View(frame), Op(op) {}
    TFrameView View;
    quint16 Op;

    quint8 P(int i) const { return View.Payload(i); }
    bool Has(int last) const { return View.HasPayload(last); }
    quint16 Word(int i) const { return quint16(P(i) << 8 | P(i + 1)); }
    quint32 Long(int i) const { return quint32(Word(i)) << 16 | Word(i + 2); }
    bool Is902() const { return View.SourceDeviceType() == AudioPlayer902; }
    // The frame's byte count from its length byte on (a long frame's count + 11).
    int N() const { return View.FrameLength(); }
    bool EchoesPacket(int i) const { return Word(i) == quint16(CurPacketNo); }
    void Seen() const { LastReplyCommand = Op; }
    void Fail() const { IsReplyFail = true; }

    // Copies `count` payload bytes from byte `first` into RecBuf from byte 0, only when the frame carries them
    // all and RecBuf holds them; otherwise copies nothing and says so.
    bool CopyToRecBuf(int first, int count) const
    {
        if (count < 0 || count > int(RecBuf.size()) || (count > 0 && !Has(first + count - 1)))
            return false;
        for (int i = 0; i < count; ++i)
            RecBuf[std::size_t(i)] = P(first + i);
        return true;
    }
};

using TAudioHandler = void (*)(const TAudioReply& r);

// A write's confirmation: 0xF8 done, 0xF5 refused, anything else ignored.
void Confirmation(const TAudioReply& r)
{
    if (!r.Has(0))
        return;
    if (r.P(0) == ReplyDone)
        r.Seen();
    else if (r.P(0) == ReplyRefused)
        r.Fail();
}

// A directory block: from byte 6 on a 902, from byte 10 on the older player, as many bytes as the frame's size
// says.
void DirectoryBlock(const TAudioReply& r)
{
    if (!r.Has(0))
        return;
    if (r.P(0) == ReplyRefused) {
        r.Fail();
        return;
    }
    const int first = r.Is902() ? 6 : 10;
    const int count = r.N() - (r.Is902() ? 28 : 33);
    if (r.CopyToRecBuf(first, count)) {
        AudioDirLen = quint16(count);
        r.Seen();
    }
}

quint32 LeastSignificantFirst(const TAudioReply& r, int first)
{
    return quint32(r.P(first)) | quint32(r.P(first + 1)) << 8 | quint32(r.P(first + 2)) << 16
           | quint32(r.P(first + 3)) << 24;
}

// A song file: opened (its length) or one of its blocks, in the short layout or the long frame's.
void SongFile(const TAudioReply& r)
{
    if (!r.Has(3))
        return;
    if (r.P(0) == ReplyDone && r.P(1) == CurTransferType && r.EchoesPacket(2)) {
        if (CurTransferType == 0) {
            const int first = r.Is902() ? 4 : 6 + r.P(5);
            if (!r.Has(first + 3))
                return;
            AudioFileLength = r.Is902() ? r.Long(4) : LeastSignificantFirst(r, first);
            r.Seen();
        } else if (CurTransferType == 1 && r.Has(9) && r.CopyToRecBuf(10, r.Word(8) + 1)) {
            r.Seen();
        }
    } else if (r.P(0) != ReplyDone && r.P(2) == ReplyDone && r.P(3) == 1 && r.Has(5) && r.EchoesPacket(4)) {
        if (r.Has(11) && r.CopyToRecBuf(12, r.Word(10) + 1))
            r.Seen();
    } else if (r.P(0) == ReplyRefused) {
        r.Fail();
    }
}

// A playlist file: opened (its length), or a block with its two length bytes in front.
void PlaylistFile(const TAudioReply& r)
{
    if (!r.Has(3))
        return;
    if (r.P(0) == ReplyDone && r.P(1) == CurTransferType && r.EchoesPacket(2)) {
        if (!r.Has(7))
            return;
        PlaylistFileLength = r.Long(4);
        r.Seen();
    } else if (r.P(2) == ReplyDone && r.P(3) == CurTransferType && r.Has(5) && r.EchoesPacket(4)) {
        if (r.Has(11) && r.CopyToRecBuf(10, r.Word(10)))
            r.Seen();
    } else if (r.P(0) == ReplyRefused) {
        r.Fail();
    }
}

void PlaylistWrite(const TAudioReply& r)
{
    if (!r.Has(0))
        return;
    if (r.P(0) != ReplyDone)
        r.Fail();
    else if (r.Has(2) && r.EchoesPacket(1))
        r.Seen();
}

// The list index of the kind asked for (AudioSelector).
void PlaylistIndex(const TAudioReply& r)
{
    if (r.Has(3) && r.P(3) == ReplyDone && r.P(2) == AudioSelector && r.CopyToRecBuf(4, r.Word(0)))
        r.Seen();
    else if (r.Has(3) && r.P(3) == ReplyRefused)
        r.Fail();   // the index write refused: the player keeps its old lists
}

void Functions(const TAudioReply& r)
{
    if (!r.Has(0))
        return;
    if (r.P(0) != ReplyDone) {
        r.Fail();
    } else if (r.Has(1)) {
        AudioSelector = r.P(1);
        r.Seen();
    }
}

// The four values of the setting asked for (AudioItemNo); another kind in byte 0 is a refusal.
void Setting(const TAudioReply& r)
{
    if (!r.Has(0))
        return;
    if (r.P(0) != quint8(AudioItemNo)) {
        r.Fail();
    } else if (r.CopyToRecBuf(2, 4)) {
        r.Seen();
    }
}

// An FTP item: the address as item and four bytes, a text up to its first zero byte (at most 33 bytes with the
// item byte).
void FTPItem(const TAudioReply& r)
{
    if (!r.Has(1))
        return;
    if (r.P(0) != ReplyDone) {
        if (r.P(1) == ReplyRefused)
            r.Fail();
        return;
    }
    if (r.P(1) == 1) {
        if (!r.CopyToRecBuf(1, 5))
            return;
    } else {
        for (int i = 0; i < FTPItemBytes && r.Has(1 + i) && r.P(1 + i) != 0; ++i)
            RecBuf[std::size_t(i)] = r.P(1 + i);
    }
    r.Seen();
}

void UpdateReport(const TAudioReply& r)
{
    if (!r.Has(20))
        return;
    AudioUpdateState = r.P(20);
    r.Seen();
}

QString StationName(const TAudioReply& r)
{
    QString name;
    for (int unit = 0; unit < StationNameUnits; ++unit) {
        const quint16 code = quint16(r.P(4 + 2 * unit) | r.P(5 + 2 * unit) << 8);
        if (code == 0)
            break;
        if (code <= 65509)
            name.append(QChar(code));
    }
    return name;
}

// A refusal may come as its status byte alone: it fails the read before any echo is looked for.
void RadioStation(const TAudioReply& r)
{
    if (!r.Has(0))
        return;
    if (r.P(0) != ReplyDone) {
        r.Fail();
        return;
    }
    if (!r.Has(1) || r.P(1) != quint8(AudioItemNo) || !r.Has(3 + 2 * StationNameUnits))
        return;
    const int station = AudioItemNo;
    if (station >= 1 && station <= RadioStations) {
        if (RadioInfoList.size() < std::size_t(RadioStations))
            RadioInfoList.resize(std::size_t(RadioStations));
        const quint16 v = r.Word(2);
        TRadioInfo& info = RadioInfoList[std::size_t(station - 1)];
        info.Channel = QStringLiteral("%1.%2").arg(v / 10).arg(v % 10);
        info.Name = StationName(r);
    }
    r.Seen();
}

void RadioStationWrite(const TAudioReply& r)
{
    if (!r.Has(0))
        return;
    if (r.P(0) == ReplyDone && r.Has(1) && r.P(1) == quint8(AudioItemNo))
        r.Seen();
    else if (r.P(0) != ReplyDone || r.Has(1))
        r.Fail();
}

const std::map<quint16, TAudioHandler>& AudioAnswers()
{
    static const std::map<quint16, TAudioHandler> answers = [] {
        std::map<quint16, TAudioHandler> table;
        for (quint16 op : {0x0203, 0x0205, 0x020D, 0x0221, 0x0225, 0x022D})
            table[op] = Confirmation;
        table[0x0209] = DirectoryBlock;
        table[0x020B] = SongFile;
        table[0x0211] = PlaylistFile;
        table[0x0213] = PlaylistWrite;
        table[0x0217] = PlaylistIndex;
        table[0x0223] = Functions;
        table[0x0227] = Setting;
        table[0x022B] = FTPItem;
        table[0x192F] = UpdateReport;
        table[0xE141] = RadioStation;
        table[0xE143] = RadioStationWrite;
        return table;
    }();
    return answers;
}

} // namespace

void ReceiveUDPOfTuvradio(const QByteArray& frame, quint16 op, quint16)
{
    try {
        const auto found = AudioAnswers().find(op);
        if (found == AudioAnswers().end())
            return;
        const TAudioReply reply(frame, op);
        if (reply.View.SourceSubNetID() != CurSubNetID || reply.View.SourceDeviceID() != CurDeviceID)
            return;
        found->second(reply);
    } catch (...) {
        // The receive path goes on with the next frame; the request keeps waiting and sends again.
    }
}

void RegisterAudioLogSecrets()
{
    RegisterSecretPayload(0x022B, [](const TFrameView& f) {
        const bool password = DeviceAreaOf(f.SourceDeviceType()) == AudioArea && f.Payload(1) == PasswordItem;
        return password ? 2 : -1;
    });
    RegisterSecretPayload(0x022C, [](const TFrameView& f) { return f.Payload(0) == PasswordItem ? 1 : -1; });
}
