#include "devices/converter/eib/zanEibReplies.h"

#include "comm/zanFrame.h"
#include "foundation/zanBusConstants.h"
#include "devices/converter/eib/zanEibTable.h"
#include "foundation/zanReplyState.h"
#include "foundation/zanTransportState.h"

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

// Payload bytes [from, from + count) of the frame into RecBuf from index 0.
void KeepEibReplyInRecBuf(const TFrameView& reply, int from, int count)
{
    for (int i = 0; i < count; ++i)
        RecBuf[std::size_t(i)] = reply.At(9 + from + i);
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
        if (context == EibEntryWriteContext && reply.HasPayload(1)) {
            if (reply.Payload(1) == CurObjNo && reply.Payload(0) == ReplyDone)
                ConfirmEibReply(op);
            else
                RefuseEibReply();
        }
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

void TakeHaiCmReply(const TFrameView& reply, quint16 op)
{
    constexpr int haiTargetsBytes = 61;   // the target address and payload[0..58]
    constexpr int remarkReplyBytes = 22;
    switch (op) {
    case 0x0239:
        if (reply.Payload(1) == CurObjNo && reply.HasPayload(haiTargetsBytes - 3)) {
            for (int i = 0; i < haiTargetsBytes; ++i)
                RecBuf[std::size_t(i)] = reply.At(7 + i);
            ConfirmEibReply(op);
        }
        break;
    case 0x023B:
    case 0x0243:
    case 0x0247:
        if (reply.HasPayload(0))
            TakeEibWriteStatus(reply.Payload(0), op);
        break;
    case 0x023D: {
        // A button's remark (category 3) sits one byte further on, behind its button number.
        const int bytes = reply.Payload(0) == 3 ? remarkReplyBytes + 1 : remarkReplyBytes;
        if (reply.Payload(1) == CurObjNo && reply.HasPayload(bytes - 1)) {
            KeepEibReplyInRecBuf(reply, 0, bytes);
            ConfirmEibReply(op);
        }
        break;
    }
    case 0x023F:
        if (reply.HasPayload(1)) {
            if (reply.Payload(1) == CurObjNo && reply.Payload(0) == ReplyDone)
                ConfirmEibReply(op);
            else
                RefuseEibReply();
        }
        break;
    case 0x0241:
    case 0x0245:
        if (reply.Payload(0) == CurObjNo && reply.HasPayload(remarkReplyBytes - 1)) {
            KeepEibReplyInRecBuf(reply, 0, remarkReplyBytes);
            ConfirmEibReply(op);
        }
        break;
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
