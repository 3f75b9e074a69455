#include "devices/converter/eib/zanEibReplies.h"

#include "comm/zanFrame.h"
#include "foundation/zanBusConstants.h"
#include "devices/converter/eib/zanEibTable.h"
#include "foundation/zanReplyState.h"
#include "foundation/zanTransportState.h"

#include <algorithm>

namespace {

enum : quint16 {
    EntryReadContext = 1503,
    EntryWriteContext = 1504,
    AddressReadContext = 1505,
    AddressWriteContext = 1506,
};

TEIBPhysicalAddressShow& PhysicalAddressShow()
{
    static TEIBPhysicalAddressShow show;
    return show;
}

void Confirm(quint16 op)
{
    LastReplyCommand = op;
}

void Refuse()
{
    IsReplyFail = true;
}

// The status byte of a write's answer: F8 confirms, F5 refuses, anything else leaves the request waiting.
void TakeStatus(quint8 status, quint16 op)
{
    if (status == ReplyDone)
        Confirm(op);
    else if (status == ReplyRefused)
        Refuse();
}

// Payload bytes [from, from + count) of the frame into RecBuf from index 0.
void KeepInRecBuf(const TFrameView& reply, int from, int count)
{
    for (int i = 0; i < count; ++i)
        RecBuf[std::size_t(i)] = reply.At(9 + from + i);
}

// The record of an entry, the table grown to the model's size when the caller did not size it.
TEIBEntry& EntryRecord(quint8 entryNo, int modelEntries)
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
        if (context == EntryReadContext && reply.HasPayload(6) && IsModel1000EntryAsked(reply)) {
            DecodeEIB1000Entry(reply, EntryRecord(reply.Payload(0), EIB1000Entries));
            Confirm(op);
        }
        break;
    case 0xC081:
        // Entries 254 and 255 have no record in the 254-entry table.
        if (context == EntryReadContext && reply.HasPayload(10) && reply.Payload(0) < EIBEntries) {
            KeepInRecBuf(reply, 0, 9);
            DecodeEIBEntry(reply, EntryRecord(reply.Payload(0), EIBEntries));
            Confirm(op);
        }
        break;
    case 0xF253:
        if (context == EntryWriteContext && reply.HasPayload(1) && IsModel1000EntryAsked(reply))
            TakeStatus(reply.Payload(1), op);
        break;
    case 0xC083:
        if (context == EntryWriteContext && reply.HasPayload(1)) {
            if (reply.Payload(1) == CurObjNo && reply.Payload(0) == ReplyDone)
                Confirm(op);
            else
                Refuse();
        }
        break;
    case 0xF256:
        if (context == AddressReadContext && reply.HasPayload(1)) {
            if (PhysicalAddressShow())
                PhysicalAddressShow()(reply.Payload(0) >> 4, reply.Payload(0) & 0x0F, reply.Payload(1));
            Confirm(op);
        }
        break;
    case 0xF258:
        if (context == AddressWriteContext && reply.HasPayload(0))
            TakeStatus(reply.Payload(0), op);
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
            Confirm(op);
        }
        break;
    case 0x023B:
    case 0x0243:
    case 0x0247:
        if (reply.HasPayload(0))
            TakeStatus(reply.Payload(0), op);
        break;
    case 0x023D: {
        // A button's remark (category 3) sits one byte further on, behind its button number.
        const int bytes = reply.Payload(0) == 3 ? remarkReplyBytes + 1 : remarkReplyBytes;
        if (reply.Payload(1) == CurObjNo && reply.HasPayload(bytes - 1)) {
            KeepInRecBuf(reply, 0, bytes);
            Confirm(op);
        }
        break;
    }
    case 0x023F:
        if (reply.HasPayload(1)) {
            if (reply.Payload(1) == CurObjNo && reply.Payload(0) == ReplyDone)
                Confirm(op);
            else
                Refuse();
        }
        break;
    case 0x0241:
    case 0x0245:
        if (reply.Payload(0) == CurObjNo && reply.HasPayload(remarkReplyBytes - 1)) {
            KeepInRecBuf(reply, 0, remarkReplyBytes);
            Confirm(op);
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
    PhysicalAddressShow() = std::move(show);
}
