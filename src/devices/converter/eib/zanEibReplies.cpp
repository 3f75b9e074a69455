#include "devices/converter/eib/zanEibReplies.h"

#include "comm/frames/zanFrame.h"
#include "foundation/catalogue/zanBusConstants.h"
#include "devices/converter/eib/zanEibTable.h"
#include "foundation/state/zanReplyState.h"
#include "foundation/state/zanTransportState.h"

#include <algorithm>

namespace {

enum : quint16 {
    EibEntryReadContext = 1503,
    EibEntryWriteContext = 1504,
    EibAddressReadContext = 1505,
    EibAddressWriteContext = 1506,
};

TEIBPhysicalAddressShow& EibPhysicalAddressShow()
{
    static TEIBPhysicalAddressShow show;
    return show;
}

void ConfirmEibReply(quint16 op)
{
    LastReplyCommand = op;
}

void RefuseEibReply()
{
    IsReplyFail = true;
}

// The status byte of a write's answer: F8 confirms, F5 refuses, anything else leaves the request waiting.
void TakeEibWriteStatus(quint8 status, quint16 op)
{
    if (status == ReplyDone)
        ConfirmEibReply(op);
    else if (status == ReplyRefused)
        RefuseEibReply();
}

// A write's answer that is done only as [F8, the item asked for] (CurObjNo): anything else it says is a refusal,
// the refused status alone as well.
void TakeItemConfirmation(const TFrameView& reply, quint16 op)
{
    if (!reply.HasPayload(0))
        return;
    if (reply.HasPayload(1) && reply.Payload(1) == CurObjNo && reply.Payload(0) == ReplyDone)
        ConfirmEibReply(op);
    else
        RefuseEibReply();
}

// Payload bytes [from, from + count) of the frame into RecBuf from index 0; a byte the answer does not carry
// becomes 0, so that neither its CRC nor an earlier answer shows through.
void KeepEibReplyInRecBuf(const TFrameView& reply, int from, int count)
{
    for (int i = 0; i < count; ++i)
        RecBuf[std::size_t(i)] = reply.Payload(from + i);
}

// The record of an entry, the table grown to the model's size when the caller did not size it.
TEIBEntry& EibEntryRecord(quint8 entryNo, int modelEntries)
{
    if (EIBTable.size() <= entryNo)
        EIBTable.resize(std::size_t(std::max(modelEntries, int(entryNo) + 1)));
    return EIBTable[entryNo];
}

bool IsModel1000EntryAsked(const TFrameView& reply)
{
    return reply.Payload(0) < EIB1000Entries && reply.Payload(0) == CurObjNo;
}

void TakeEIBReply(const TFrameView& reply, quint16 op, quint16 context)
{
    switch (op) {
    case 0xF251:
        if (context == EibEntryReadContext && reply.HasPayload(6) && IsModel1000EntryAsked(reply)) {
            // The entry's bytes as the converter holds them, for the backup: the decoded record cannot keep all
            // of them (a main group above 15, a data type above 3).
            KeepEibReplyInRecBuf(reply, 0, 7);
            DecodeEIB1000Entry(reply, EibEntryRecord(reply.Payload(0), EIB1000Entries));
            ConfirmEibReply(op);
        }
        break;
    case 0xC081:
        // Entries 254 and 255 have no record in the 254-entry table.
        if (context == EibEntryReadContext && reply.HasPayload(10) && reply.Payload(0) < EIBEntries) {
            KeepEibReplyInRecBuf(reply, 0, 9);
            DecodeEIBEntry(reply, EibEntryRecord(reply.Payload(0), EIBEntries));
            ConfirmEibReply(op);
        }
        break;
    case 0xF253:
        if (context == EibEntryWriteContext && reply.HasPayload(1) && IsModel1000EntryAsked(reply))
            TakeEibWriteStatus(reply.Payload(1), op);
        break;
    case 0xC083:
        if (context == EibEntryWriteContext)
            TakeItemConfirmation(reply, op);
        break;
    case 0xF256:
        if (context == EibAddressReadContext && reply.HasPayload(1)) {
            if (EibPhysicalAddressShow())
                EibPhysicalAddressShow()(reply.Payload(0) >> 4, reply.Payload(0) & 0x0F, reply.Payload(1));
            ConfirmEibReply(op);
        }
        break;
    case 0xF258:
        if (context == EibAddressWriteContext && reply.HasPayload(0))
            TakeEibWriteStatus(reply.Payload(0), op);
        break;
    default:
        break;
    }
}

// What the HAI and CM answers carry: a target [category, number, 0, type, sub-net, device, parameter 1,
// parameter 2, run time (2)]; a unit's buttons [3, unit, ten records of five bytes]; an air conditioner's
// settings [number, enable, two address bytes, count A, four indexes A, count B, four indexes B]; a remark
// [category, number, 20 bytes], a button's with its button number after the unit, an air conditioner's [number,
// 20 bytes].
constexpr int HaiTargetReplyBytes = 10;
constexpr int HaiButtonsReplyBytes = 2 + 10 * 5;
constexpr quint8 HaiButtonsCategory = 3;
constexpr int HaiRemarkReplyBytes = 22;
constexpr int CMSettingsReplyBytes = 14;
constexpr int CMRemarkReplyBytes = 21;
// The HAI windows read a target or the buttons from RecBuf behind the target address: frame bytes 7 and 8,
// then this much of the payload.
constexpr int HaiTargetsKeptPayload = 59;
// What RecBuf keeps of an air conditioner's answer, the settings' and the remark's alike.
constexpr int CMKeptPayload = 22;

void KeepHaiTargetsInRecBuf(const TFrameView& reply)
{
    RecBuf[0] = reply.TargetSubNetID();
    RecBuf[1] = reply.TargetDeviceID();
    for (int i = 0; i < HaiTargetsKeptPayload; ++i)
        RecBuf[std::size_t(2 + i)] = reply.Payload(i);
}

void TakeHaiCmReply(const TFrameView& reply, quint16 op)
{
    switch (op) {
    case 0x0239: {
        const int bytes = reply.Payload(0) == HaiButtonsCategory ? HaiButtonsReplyBytes : HaiTargetReplyBytes;
        if (reply.Payload(1) == CurObjNo && reply.HasPayload(bytes - 1)) {
            KeepHaiTargetsInRecBuf(reply);
            ConfirmEibReply(op);
        }
        break;
    }
    case 0x023B:
    case 0x0243:
    case 0x0247:
        if (reply.HasPayload(0))
            TakeEibWriteStatus(reply.Payload(0), op);
        break;
    case 0x023D: {
        // A button's remark (category 3) sits one byte further on, behind its button number.
        const int bytes = reply.Payload(0) == HaiButtonsCategory ? HaiRemarkReplyBytes + 1 : HaiRemarkReplyBytes;
        if (reply.Payload(1) == CurObjNo && reply.HasPayload(bytes - 1)) {
            KeepEibReplyInRecBuf(reply, 0, bytes);
            ConfirmEibReply(op);
        }
        break;
    }
    case 0x023F:
        TakeItemConfirmation(reply, op);
        break;
    case 0x0241:
    case 0x0245: {
        const int bytes = op == 0x0241 ? CMSettingsReplyBytes : CMRemarkReplyBytes;
        if (reply.Payload(0) == CurObjNo && reply.HasPayload(bytes - 1)) {
            KeepEibReplyInRecBuf(reply, 0, CMKeptPayload);
            ConfirmEibReply(op);
        }
        break;
    }
    default:
        break;
    }
}

} // namespace

void ReceiveUDPOfEIB(const QByteArray& frame, quint16 op, quint16 contextCode)
{
    const TFrameView reply(frame);
    if (reply.SourceSubNetID() != CurSubNetID || reply.SourceDeviceID() != CurDeviceID)
        return;
    if (op >= 0x0238 && op <= 0x0247)
        TakeHaiCmReply(reply, op);
    else
        TakeEIBReply(reply, op, contextCode);
}

void SetEIBPhysicalAddressShow(TEIBPhysicalAddressShow show)
{
    EibPhysicalAddressShow() = std::move(show);
}
