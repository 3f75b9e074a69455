/*
 * Turns an answer from a curtain controller into stored values and the mark that its request waits
 * for. ReceiveUDPOfCurtainCtrl looks the code up in CurtainCodes, drops frames from a device other
 * than the current one and calls the handler found. Handlers that fill shared records test the
 * length first, copy the bytes and call Seen last, so the mark in LastReplyCommand stands for data
 * already in place. Curtain times go to the open window instead of a record, and a channel remark
 * goes to a registered decoder without being marked here.
 */
#include "devices/room/protocol/zanCurtainCtrlReply.h"

#include "comm/requests/zanCurtainRequests.h"
#include "comm/frames/zanFrame.h"
#include "comm/dispatch/zanWriteConfirmation.h"
#include "devices/room/protocol/zanCurtainRecords.h"
#include "devices/room/protocol/zanRoomWriteStatus.h"
#include "foundation/catalogue/zanBusConstants.h"
#include "foundation/state/zanReplyState.h"
#include "mainwindow/zanChannelRemarkLinks.h"
#include "ui/forms/zanFormRegistry.h"

#include <map>
#include <span>

namespace {

// Frame is a reference, so a reply is good only during the call that received the frame; a handler
// must copy what it wants to keep.
struct TCurtainReply {
    const QByteArray& Frame;
    TFrameView View;
    quint16 Op;

    quint8 P(int i) const { return View.Payload(i); }
    bool Has(int last) const { return View.HasPayload(last); }
    void Seen() const { LastReplyCommand = Op; }
};

using TCurtainHandler = void (*)(const TCurtainReply& r);

// Payload bytes 0..count-1 into a record numbered from 1.
template <typename TRecord> void CopyInto(TRecord& record, const TCurtainReply& r, int count)
{
    // Payload byte 0 lands in record[1]: a count of 4 fills [1] to [4] from bytes 0 to 3.
    for (int i = 0; i < count; ++i)
        record[std::size_t(i + 1)] = r.P(i);
}

void Confirmed(const TCurtainReply& r)
{
    // IsWriteDone also sets IsReplyFail when the status is 0xF5, so this test matters even when it
    // yields false.
    if (IsWriteDone(r.View))
        r.Seen();
}

void SeenOnly(const TCurtainReply& r)
{
    r.Seen();
}

void SeenUnlessRefused(const TCurtainReply& r)
{
    MarkUnlessRefused(r.View, r.Op);
}

void AutoSetting(const TCurtainReply& r)
{
    // Has takes the index of the last byte needed, not a count: nine bytes need index 8.
    if (!r.Has(ModuleAutoSettingBytes - 1))
        return;
    CopyInto(CurtainAutoSetting, r, ModuleAutoSettingBytes);
    r.Seen();
}

void NowStatus(const TCurtainReply& r)
{
    if (!r.Has(ModuleNowStatusBytes - 1))
        return;
    CopyInto(CurtainNowStatus, r, ModuleNowStatusBytes);
    r.Seen();
}

void OutputKindRead(const TCurtainReply& r)
{
    // Byte 0 is the status and byte 1 the value: 0xF8, 0x02 sets OutputKind to 2.
    if (r.Has(1) && IsWriteDone(r.View)) {
        OutputKind() = r.P(1);
        r.Seen();
    }
}

void AutoRunFlagRead(const TCurtainReply& r)
{
    if (r.Has(1) && IsWriteDone(r.View)) {
        AutoRunFlag() = r.P(1);
        r.Seen();
    }
}

void NewAirControl(const TCurtainReply& r)
{
    if (!r.Has(1))
        return;
    // This answer carries no status: byte 0 is the item and byte 1 its value.
    NewAirControlNo() = r.P(0);
    NewAirControlValue() = r.P(1);
    r.Seen();
}

void NewAirTime(const TCurtainReply& r)
{
    if (!r.Has(NewAirTimeBytes - 1))
        return;
    CopyInto(CurtainWindTimes, r, NewAirTimeBytes);
    r.Seen();
}

void NewAirWindEle(const TCurtainReply& r)
{
    if (!r.Has(NewAirWindEleBytes - 1))
        return;
    CopyInto(CurtainWindSpeeds, r, NewAirWindEleBytes);
    r.Seen();
}

void NewAirRelayFun(const TCurtainReply& r)
{
    if (!r.Has(NewAirRelayFunBytes - 1) || !IsWriteDone(r.View))
        return;
    // Kept from index 0, unlike the other records, with the status byte itself as entry 0.
    for (int i = 0; i < NewAirRelayFunBytes; ++i)
        CurtainStepReply[std::size_t(i)] = r.P(i);
    r.Seen();
}

void CurtainTime(const TCurtainReply& r, int column)
{
    if (!r.Has(2))
        return;
    // Marked before the window is looked up, so the request ends even when the window is closed.
    r.Seen();
    // The seconds come high byte first: 0x01, 0x2C is 1 x 256 + 44 = 300.
    if (auto* window = FindFormAs<ICurtainSwitchGridLink>(CurtainControllerFormName))
        window->ShowSwitchTime(r.P(0), column, CurtainTimeText(quint16(r.P(1) << 8 | r.P(2))));
}

void RunTime(const TCurtainReply& r)
{
    CurtainTime(r, CurtainRunTimeColumn);
}

void OnDelay(const TCurtainReply& r)
{
    CurtainTime(r, CurtainOnDelayColumn);
}

void OffDelay(const TCurtainReply& r)
{
    CurtainTime(r, CurtainOffDelayColumn);
}

void ChannelRemark(const TCurtainReply& r)
{
    // The channel byte stands before the text, so the last index is RemarkBusBytes itself, without
    // the usual minus one.
    if (!r.Has(RemarkBusBytes))
        return;
    QueReplyChnsNo = r.P(0);
    // The decoder gets the whole frame, header included; with none registered only the channel
    // number is kept.
    if (const TShowChnsRemark& show = ShowChnsRemarkSlot())
        show(std::span(reinterpret_cast<const quint8*>(r.Frame.constData()), std::size_t(r.Frame.size())));
}

const std::map<quint16, TCurtainHandler>& CurtainCodes()
{
    static const std::map<quint16, TCurtainHandler> codes = [] {
        std::map<quint16, TCurtainHandler> table;
        for (quint16 op : {0x017F, 0x0183, 0x0187, 0x018F, 0xE3F7, 0xE3FB, 0xE3FF})
            table[op] = Confirmed;
        for (quint16 op : {0x0191, 0xE803, 0xE808, 0xE80C, 0xF011})
            table[op] = SeenOnly;
        table[0xE3F1] = SeenUnlessRefused;
        table[0x017D] = AutoSetting;
        table[0x0181] = NowStatus;
        table[0x0185] = OutputKindRead;
        table[0x018D] = AutoRunFlagRead;
        table[0xE3F3] = NewAirControl;
        table[0xE3F5] = NewAirTime;
        table[0xE3F9] = NewAirWindEle;
        table[0xE3FD] = NewAirRelayFun;
        table[0xE801] = RunTime;
        table[0xE806] = OnDelay;
        table[0xE80A] = OffDelay;
        table[0xF00F] = ChannelRemark;
        return table;
    }();
    return codes;
}

} // namespace

void ReceiveUDPOfCurtainCtrl(const QByteArray& frame, quint16 op, quint16)
{
    try {
        const auto found = CurtainCodes().find(op);
        if (found == CurtainCodes().end())
            return;
        const TCurtainReply reply{frame, TFrameView(frame), op};
        // Another device may send the same code; without this test its frame would overwrite the
        // records and end the wrong request.
        if (reply.View.SourceSubNetID() != CurSubNetID || reply.View.SourceDeviceID() != CurDeviceID)
            return;
        found->second(reply);
    } catch (...) {
        // The receive path goes on with the next frame; the request keeps waiting and sends again.
    }
}
