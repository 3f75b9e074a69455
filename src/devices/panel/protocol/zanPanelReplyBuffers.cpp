// The panel replies stored into the panel's shared buffers (zanPanelState and the panel values of
// zanPublicVariant). Each store first checks that the frame carries every byte it takes.
#include "devices/panel/protocol/zanPanelPageFrames.h"
#include "devices/panel/protocol/zanPanelReplyFrame.h"
#include "devices/panel/protocol/zanPanelState.h"
#include "devices/panel/protocol/zanPanelTypeGroups.h"
#include "foundation/text/zanConvert.h"
#include "foundation/state/zanTransportState.h"

#include <algorithm>
#include <map>
#include <span>

namespace {

// Payload bytes first..first + count - 1 into a buffer from index `to`, never past its end.
void CopyPayloadTo(const TPanelReply& r, int first, int count, std::span<quint8> buffer, std::size_t to)
{
    for (std::size_t i = 0; i < std::size_t(std::max(count, 0)) && to + i < buffer.size(); ++i)
        buffer[to + i] = r.P(first + int(i));
}

// The same into an array numbered from 1: payload byte `first` goes to [to + 1].
template <std::size_t N>
void CopyPayloadTo1(const TPanelReply& r, int first, int count, TArray1<quint8, N>& buffer, std::size_t to)
{
    CopyPayloadTo(r, first, count, std::span<quint8>(buffer.begin(), buffer.end()), to);
}

quint16 WordAt(const TPanelReply& r, int first)
{
    return quint16(r.P(first) << 8 | r.P(first + 1));
}

// A block whose HVAC panels (86, 87, 149) carry `extra` more bytes.
int BlockLength(const TPanelReply& r, int length, int extra)
{
    return IsLongHVACPanel(r.SourceType()) ? length + extra : length;
}

void StoreRemoteAddr(const TPanelReply& r)
{
    if (!r.Has(1))
        return;
    r.Release();
    PanelRemoteAddr = WordAt(r, 0);
}

void StoreCloseDelay(const TPanelReply& r)
{
    // The hotel card panel puts its delay after two bytes of its own.
    const int first = r.Op == 0xDA74 && r.SourceType() == 3061 ? 2 : 0;
    if (!r.Has(first + 1))
        return;
    PanelCloseDelayTenths = WordAt(r, first);
    r.Release();
}

void StoreControlAll(const TPanelReply& r)
{
    if (!r.Has(2))
        return;
    PanelControlAll = r.P(0);
    PanelRestoreBefore = r.P(1);
    PanelWaitLed = r.P(2);
    r.Release();
}

// The remote options; a refusal ends the read as failed instead of leaving the old options as its result.
void StoreRemoteOptions(const TPanelReply& r)
{
    if (!r.Has(0))
        return;
    IsPanelReplyOK = 1;
    if (r.Status() == PanelDone && r.Has(3)) {
        RemoteOption1 = r.P(1);
        RemoteOption2 = r.P(2);
        RemoteOption3 = r.P(3);
        r.Release();
    } else if (r.Status() == PanelRefused) {
        IsPanelReplyOK = 0;
        r.Refuse();
    }
}

void StoreSignInBase(const TPanelReply& r)
{
    if (!r.Has(0))
        return;
    const bool sixBytes = r.SourceType() == 88 || IsLongHVACPanel(r.SourceType());
    if (r.Status() == PanelDone && r.Has(sixBytes ? 6 : 4)) {
        IsPanelReplyOK = 1;
        CopyPayloadTo(r, 1, 4, AirSignInBase, 0);
        if (sixBytes)
            CopyPayloadTo(r, 5, 2, AirSignInBase, 4);
        else
            AirSignInBase[4] = 1;
        r.Release();
    } else if (r.Status() == PanelRefused) {
        IsPanelReplyOK = 0;
        r.Refuse();
    }
}

// One connection record, 1 to 8; an address byte of 255 is kept as 254.
void StoreConnState(const TPanelReply& r)
{
    if (!r.Has(0))
        return;
    if (r.Status() == PanelRefused) {
        IsPanelReplyOK = 0;
        r.Refuse();
        return;
    }
    const int n = r.P(1);
    if (r.Status() != PanelDone || !r.Has(4) || n < 1 || n > AirConnStateCount)
        return;
    const auto below255 = [](quint8 b) { return b == 255 ? quint8(254) : b; };
    IsPanelReplyOK = 1;
    AirConnStates[std::size_t(n - 1)] = {quint8(n), r.P(2), below255(r.P(3)), below255(r.P(4)), 1};
    r.Release();
}

void StoreSignInMode(const TPanelReply& r)
{
    const int length = BlockLength(r, 8, 2);
    if (!r.Has(length - 1))
        return;
    CopyPayloadTo(r, 0, length, AirSignInMode, 0);
    r.Release();
}

void StoreConnSetting(const TPanelReply& r)
{
    if (!r.Has(0))
        return;
    AirConnSetting = r.P(0);
    r.Release();
}

void StoreBoardInfo(const TPanelReply& r)
{
    if (!r.Has(2))
        return;
    IsPanelReplyOK = 1;
    CopyPayloadTo(r, 0, 3, AirBoardInfo, 0);
    AirBoardInfo[3] = 1;
    r.Release();
}

void StorePanelOptions(const TPanelReply& r)
{
    const int length = r.Op == 0x190C ? 4 : BlockLength(r, 7, 2);
    if (!r.Has(length - 1))
        return;
    CopyPayloadTo(r, 0, length, PanelOptionBuf, 0);
    r.Release();
}

void StoreIRAutoControl(const TPanelReply& r)
{
    if (!r.Has(0))
        return;
    AirIRAutoControl = r.P(0);
    r.Release();
}

void StorePowerSave(const TPanelReply& r)
{
    const int length = BlockLength(r, 1, 1);
    if (!r.Has(length - 1))
        return;
    CopyPayloadTo(r, 0, length, AirPowerSave, 0);
    r.Release();
}

void StoreTempSensors(const TPanelReply& r)
{
    constexpr int sensorBytes = 25;
    if (!r.Has(sensorBytes - 1))
        return;
    CopyPayloadTo1(r, 0, sensorBytes, AirTempSensors, 0);
    r.Release();
}

// 0x1925 also confirms an alarm clock write, whose answer carries only its status: the write is released
// whatever the reply carries, and the time flag and type are taken only from a reply that holds them.
void StoreTimeFlag(const TPanelReply& r)
{
    if (r.Has(2)) {
        PanelTimeFlag = r.P(0);
        CopyPayloadTo(r, 1, 2, AirTimeType, 0);
    }
    r.Release();
}

void StoreTimeType(const TPanelReply& r)
{
    if (!r.Has(1))
        return;
    CopyPayloadTo(r, 0, 2, AirTimeType, 0);
    r.Release();
}

// Half 0 or 1 of the music zone targets; any other half is released without a store.
void StoreMusicZones(const TPanelReply& r)
{
    constexpr int halfBytes = 24;
    if (!r.Has(1) || r.Status() != PanelDone)
        return;
    const int half = r.P(1);
    if (half <= 1) {
        if (!r.Has(2 + halfBytes - 1))
            return;
        CopyPayloadTo(r, 2, halfBytes, MusicZoneTargets, std::size_t(half * halfBytes));
    }
    r.Release();
}

void StoreControlSwitch(const TPanelReply& r)
{
    if (!r.Has(0))
        return;
    PanelAirOptions[1] = r.P(0) > 1 ? 1 : r.P(0);
    r.Release();
}

void StoreControlOptions(const TPanelReply& r)
{
    const int length = BlockLength(r, 10, 1);
    if (!r.Has(length - 1))
        return;
    CopyPayloadTo1(r, 0, length, PanelAirOptions, 1);
    r.Release();
}

void StoreBmpSetting(const TPanelReply& r)
{
    if (!r.Has(2))
        return;
    CopyPayloadTo1(r, 0, 3, AirBmpState, 0);
    r.Release();
}

void StorePageFlags(const TPanelReply& r)
{
    const int length = r.Op == 0xE12D ? 7 : 5;
    if (!r.Has(length - 1))
        return;
    CopyPayloadTo1(r, 0, length, PanelPageFlags, 0);
    r.Release();
}

// As many bytes as the requester sized the buffer for, at most what the payload carries.
void StoreSized(const TPanelReply& r, TByteDynArray& buffer)
{
    const std::size_t count = std::min(buffer.size(), std::size_t(std::max(r.View.PayloadLength(), 0)));
    CopyPayloadTo(r, 0, int(count), buffer, 0);
    r.Release();
}

void StoreStateSet(const TPanelReply& r)
{
    StoreSized(r, StateSetBuf);
}

void StoreAdjustSave(const TPanelReply& r)
{
    StoreSized(r, AdjustSaveBuf);
}

void StoreLampDelay(const TPanelReply& r)
{
    if (!r.Has(3))
        return;
    CopyPayloadTo1(r, 0, 4, PanelLampBytes, 0);
    r.Release();
}

TRadioInfo& RadioInfoOf(int channel)
{
    if (RadioInfos.size() <= std::size_t(channel))
        RadioInfos.resize(std::size_t(channel) + 1);
    return RadioInfos[std::size_t(channel)];
}

bool IsReplyOfRadioChannel(const TPanelReply& r)
{
    return r.Has(1) && r.Status() == PanelDone && r.P(1) == CurRadioChannel;
}

// The frequency word in hundredths of a MHz, shown to a tenth and cut, not rounded (8795 is 87.9).
void StoreRadioFrequency(const TPanelReply& r)
{
    if (!IsReplyOfRadioChannel(r) || !r.Has(3))
        return;
    const int f = WordAt(r, 2);
    RadioInfoOf(r.P(1)).Channel = RadioFrequencyText(quint16(f));
    r.Release();
}

// The channel name: 20 bytes that end at the first zero byte.
void StoreRadioName(const TPanelReply& r)
{
    constexpr int nameBytes = 20;
    if (!IsReplyOfRadioChannel(r) || !r.Has(2 + nameBytes - 1))
        return;
    QByteArray frame = r.Frame;
    const int payloadEnd = 9 + r.View.PayloadLength();
    bool ended = false;
    for (int i = 9 + 2; i < payloadEnd && i < frame.size(); ++i) {
        ended = ended || frame[i] == '\0';
        if (ended)
            frame[i] = '\0';
    }
    std::copy_n(reinterpret_cast<const quint8*>(frame.constData()), std::min<qsizetype>(frame.size(), qsizetype(RecBuf.size())),
                RecBuf.begin());
    const std::span<const quint8> bytes(reinterpret_cast<const quint8*>(frame.constData()), std::size_t(frame.size()));
    RadioInfoOf(r.P(1)).Name = GetRemark(bytes, 2, nameBytes);
    r.Release();
}

const TPanelReplyHandlers& BufferHandlers()
{
    static const TPanelReplyHandlers handlers = {
        {0xE2F1, StoreRemoteAddr},     {0xDA46, StoreCloseDelay},     {0xDA74, StoreCloseDelay},
        {0xDA4A, StoreControlAll},     {0xE0E1, StoreRemoteOptions},  {0xE0E5, StoreSignInBase},
        {0xE0E9, StoreConnState},      {0xE0ED, StoreSignInMode},     {0xE0F1, StoreConnSetting},
        {0xE0F9, StoreBoardInfo},      {0x1901, StorePanelOptions},   {0x190C, StorePanelOptions},
        {0x1907, StoreIRAutoControl},  {0x1910, StorePowerSave},      {0x1914, StoreTempSensors},
        {0x1925, StoreTimeFlag},       {0xE129, StoreTimeType},       {0x1935, StoreMusicZones},
        {0xE121, StoreControlSwitch},  {0xE125, StoreControlOptions}, {0xE11B, StoreBmpSetting},
        {0xE12D, StorePageFlags},      {0x191F, StorePageFlags},      {0xE131, StoreStateSet},
        {0xE135, StoreAdjustSave},     {0xE139, StoreLampDelay},      {0x191A, StoreLampDelay},
        {0xE141, StoreRadioFrequency}, {0xE145, StoreRadioName},
    };
    return handlers;
}

} // namespace

TPanelReplyHandler PanelBufferHandler(quint16 op)
{
    const auto found = BufferHandlers().find(op);
    return found == BufferHandlers().end() ? nullptr : found->second;
}
