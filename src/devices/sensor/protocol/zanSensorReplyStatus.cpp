// The sensor replies that confirm a write, hand a few bytes to the requester in a reply field, or copy their
// payload into RecBuf.

#include "devices/sensor/switch/zanReadyModeRows.h"
#include "comm/frames/zanTargetBytes.h"
#include "comm/dispatch/zanWriteConfirmation.h"
#include "devices/sensor/protocol/zanSensorReplyFrame.h"
#include "devices/sensor/protocol/zanSensorState.h"
#include "foundation/state/zanReplyState.h"
#include "foundation/state/zanTransportState.h"

#include <algorithm>
#include <map>

namespace {

void Seen(const TSensorReply& r)
{
    r.Seen();
}

void StatusP0(const TSensorReply& r)
{
    r.StatusAt(0);
}

// The confirmations that never carry a refusal of their own: only 0xF8 counts.
void SeenOnDone(const TSensorReply& r)
{
    if (r.Has(0) && r.P(0) == SensorDone)
        r.Seen();
}

// The switch-type and mode writes are confirmed by their code alone, whatever follows; only an explicit 0xF5
// says the device kept its old values, and that must not pass for done.
void SeenUnlessRefused(const TSensorReply& r)
{
    MarkUnlessRefused(r.View, r.Op);
}

// The block record's confirmation repeats the five bytes written, then its status.
void ConfirmBlockRecord(const TSensorReply& r)
{
    r.StatusAt(5);
}

// The target record's confirmation repeats the record written (7 bytes for the short records, 10 for the
// others), then its status.
void ConfirmTargetRecord(const TSensorReply& r)
{
    r.StatusAt(TargetRecordWriteStatusIndex(r.SourceType()));
}

// A write of a 12-channel sensor's setting (or of a remote-type device's options): its status ends the wait.
void ConfirmSettingWrite(const TSensorReply& r)
{
    if (!r.Has(0))
        return;
    r.StrictStatusAt(0);
}

// RecBuf from index 0 holds the payload; the rest is cleared so that no earlier reply shows through.
void CopyPayloadToRecBuf(const TSensorReply& r)
{
    const std::size_t count = std::min(std::size_t(r.View.PayloadLength()), RecBuf.size());
    for (std::size_t i = 0; i < RecBuf.size(); ++i)
        RecBuf[i] = i < count ? r.P(int(i)) : 0;
    r.Seen();
}

void StoreMotionMode(const TSensorReply& r)
{
    if (!r.Has(0))
        return;
    MotionSensorMode = r.P(0);
    r.Seen();
}

// Thirteen bytes of eight flags each: universal switches 200..303, the lowest bit first.
void StoreValidBits(const TSensorReply& r)
{
    constexpr int Bytes = 13;
    if (!r.Has(Bytes))
        return;
    for (int i = 0; i < Bytes; ++i)
        for (int bit = 0; bit < 8; ++bit)
            SensorTargetValidBit(FirstSensorTargetSwitch + 8 * i + bit) = (r.P(1 + i) >> bit) & 1;
    r.Seen();
}

void StoreShortTime(const TSensorReply& r)
{
    if (!r.Has(0))
        return;
    SensorShortTime = r.P(0);
    r.Seen();
}

void StoreTimeStatus(const TSensorReply& r)
{
    if (!r.Has(0))
        return;
    SensorTimeStatus = r.P(0);
    r.Seen();
}

// The motion sensors whose ready-mode time is a 16-bit number.
bool HasWordReadyModeTime(quint16 deviceType)
{
    return IsReadyModeTimeSetType(deviceType);
}

void StoreReadyMode(const TSensorReply& r)
{
    const bool word = HasWordReadyModeTime(r.SourceType());
    if (!r.Has(word ? 2 : 1))
        return;
    ReadyModeActive = r.P(0);
    ReadyModeTime = word ? r.Word(1) : r.P(1);
    r.Seen();
}

// Only the row asked for (CurObjNo): another row's answer leaves the read waiting.
void StoreMainSubRow(const TSensorReply& r)
{
    if (!r.Has(3) || r.P(0) != CurObjNo)
        return;
    MainSubTableRow.Valid = r.P(1);
    MainSubTableRow.SubNetID = r.P(2);
    MainSubTableRow.DeviceID = r.P(3);
    r.Seen();
}

// Page 0 carries the valid flags of objects 0..9, page 1 those of 10..19 (object k at MainObjValidFlags[k + 1]);
// 255 counts as valid.
void StoreObjectValidFlags(const TSensorReply& r)
{
    constexpr int FlagsPerPage = 10;
    if (!r.Has(1))
        return;
    const int page = r.P(1);
    if (page <= 1) {
        if (!r.Has(1 + FlagsPerPage))
            return;
        for (int i = 0; i < FlagsPerPage; ++i) {
            const quint8 flag = r.P(2 + i);
            MainObjValidFlags[std::size_t(page * FlagsPerPage + i + 1)] = flag == 255 ? 1 : flag;
        }
    }
    r.Seen();
}

void StoreSecurityLink(const TSensorReply& r)
{
    constexpr int Bytes = 9;
    if (!r.Has(Bytes - 1))
        return;
    for (int i = 0; i < Bytes; ++i)
        SensorSecurityLink[std::size_t(i + 1)] = r.P(i);
    r.Seen();
}

void StatusP1(const TSensorReply& r)
{
    r.StatusAt(1);
}

void ConfirmUniversalSwitchWrite(const TSensorReply& r)
{
    if (r.Has(0) && r.P(0) == CurSensorBlockNo)
        r.Seen();
}

// A 12-channel sensor's button security or analog setting: the status and the nine bytes after it.
void StoreSettingBuf(const TSensorReply& r)
{
    if (!r.Has(int(MultiSensorSettingBuf.size()) - 1) || r.P(0) != SensorDone)
        return;
    for (std::size_t i = 0; i < MultiSensorSettingBuf.size(); ++i)
        MultiSensorSettingBuf[i] = r.P(int(i));
    r.Seen();
}

void StoreKeyStatus(const TSensorReply& r)
{
    if (!r.Has(int(MultiSensorKeyStatus.size()) + 1))
        return;
    for (std::size_t i = 0; i < MultiSensorKeyStatus.size(); ++i)
        MultiSensorKeyStatus[i] = r.P(int(i) + 2);
    r.Seen();
}

// The main window's 12-channel target write waits for the echo of input, state and object; it is never marked
// seen by its code.
void EchoTargetWrite(const TSensorReply& r)
{
    if (r.Has(0) && r.P(0) == SensorRefused) {
        r.Refuse();
        return;
    }
    if (!r.Has(3) || r.P(0) != SensorDone)
        return;
    ReplyEchoNo1 = r.P(1);
    ReplyEchoNo2 = r.P(2);
    ReplyEchoNo3 = r.P(3);
}

void StoreRemoteOptions(const TSensorReply& r)
{
    if (!r.Has(r.P(0) == SensorDone ? 1 : 0))
        return;
    r.StrictStatusAt(0);
    if (r.P(0) == SensorDone)
        RemoteScreenLight = r.P(1);
}

using THandlers = std::map<quint16, TSensorReplyHandler>;

void Add(THandlers& handlers, std::initializer_list<quint16> ops, TSensorReplyHandler handler)
{
    for (quint16 op : ops)
        handlers[op] = handler;
}

const THandlers& StatusHandlers()
{
    static const THandlers handlers = [] {
        THandlers h;
        Add(h, {0xD80D, 0xD827, 0xD833, 0xD95D}, Seen);
        Add(h, {0xD208, 0xD233}, SeenUnlessRefused);
        Add(h, {0xD82B, 0xD937, 0xD951, 0xD202, 0xD204, 0xD20D, 0xD221, 0xD935, 0xD817, 0xD81F, 0xD823}, StatusP0);
        Add(h, {0x0011, 0xF002}, SeenOnDone);
        Add(h, {0xD809}, ConfirmBlockRecord);
        Add(h, {0xD80B}, ConfirmTargetRecord);
        Add(h, {0x0127, 0x012B, 0x0153, 0x015B, 0x20B3, 0xE0E3}, ConfirmSettingWrite);
        Add(h, {0x0129, 0x0159, 0x20B1, 0xDB0B}, CopyPayloadToRecBuf);
        Add(h, {0xD931}, StoreMotionMode);
        Add(h, {0xD93F}, StoreValidBits);
        Add(h, {0xD945, 0xD947, 0xD949, 0xD94D}, StoreShortTime);
        Add(h, {0xD94B}, StoreTimeStatus);
        Add(h, {0xD94F}, StoreReadyMode);
        Add(h, {0xD95F}, StoreMainSubRow);
        Add(h, {0xD981}, StoreObjectValidFlags);
        Add(h, {0xDB05, 0xDB07}, StoreSecurityLink);
        Add(h, {0xDB09}, StatusP1);
        Add(h, {0xE01D}, ConfirmUniversalSwitchWrite);
        Add(h, {0x0125, 0x0151}, StoreSettingBuf);
        Add(h, {0x012D}, StoreKeyStatus);
        Add(h, {0xD21F}, EchoTargetWrite);
        Add(h, {0xE0E1}, StoreRemoteOptions);
        return h;
    }();
    return handlers;
}

} // namespace

TSensorReplyHandler SensorStatusHandler(quint16 op)
{
    const auto found = StatusHandlers().find(op);
    return found == StatusHandlers().end() ? nullptr : found->second;
}
