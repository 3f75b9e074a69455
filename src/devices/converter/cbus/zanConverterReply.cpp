/*
 * Sorts each incoming frame of the converter areas by its reply code and decides whether it
 * answers what is being waited for. Frames from a converter other than the current one are dropped
 * first. Write confirmations then go to ConfirmWrite, while read answers must match their context
 * and the numbers asked before TakeStatus looks at the status. The store functions put the data
 * into the shared tables, and only after that is LastReplyCommand set. The current converter,
 * command and object numbers are shared state, so they must be set before a request goes out.
 */
#include "devices/converter/cbus/zanConverterReply.h"

#include "comm/frames/zanFrame.h"
#include "comm/requests/zanPendingRequest.h"
#include "comm/requests/zanReplyWait.h"
#include "comm/dispatch/zanWriteConfirmation.h"
#include "devices/converter/cbus/zanConverterContexts.h"
#include "devices/converter/cbus/zanConverterReplyStores.h"
#include "devices/converter/cbus/zanConverterTypes.h"
#include "devices/converter/cbus/zanConverterWindowLinks.h"
#include "devices/converter/protocol/zanConverterState.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/state/zanOpenWindows.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/state/zanReplyState.h"

#include <map>

namespace {

constexpr quint8 ConverterDone = 0xF8;
constexpr quint8 ConverterRefused = 0xF5;

// How an answer shows that it is the one the waiting read asked for.
enum class TAsked {
    Command,            // payload byte 1 = CurObjNo
    Pending,            // the waiting request is this code's read, of the command in payload byte 1
    PendingWithObject,  // ... and of the object in payload byte 2
};

struct TStoredReply {
    quint16 Context;    // 0: any
    TAsked Asked;
    // Returns false when the answer cannot be stored; the read then stays unanswered, because
    // LastReplyCommand is not set.
    bool (*Store)(const TFrameView& f);
};

const std::map<quint16, TStoredReply>& StoredReplies()
{
    // Built once, at the first call. A code found neither here, nor among the confirmations, nor
    // handled by name in TakeConverterReply is ignored.
    static const std::map<quint16, TStoredReply> replies{
        {0xE402, {ConverterCommandContext, TAsked::Command, StoreSamsungCommand}},
        {0xE411, {ConverterCommandContext, TAsked::Command, StoreRs232ToBusCommand}},
        {0xDA52, {0, TAsked::Pending, StoreRs485ToBusCommand}},
        {0xE421, {0, TAsked::Pending, StoreBusToRs232Trigger}},
        {0xDA62, {0, TAsked::Pending, StoreBusToRs485Trigger}},
        {0xE40A, {ConverterRemarkContext, TAsked::Pending, StoreCommandRemark}},
        {0xE419, {ConverterRemarkContext, TAsked::Pending, StoreCommandRemark}},
        {0xDA5A, {ConverterRemarkContext, TAsked::Pending, StoreRs485ToBusRemark}},
        {0xE429, {0, TAsked::Pending, StoreBusToRs232Remark}},
        {0xDA6A, {0, TAsked::Pending, StoreBusToRs485Remark}},
        {0xE406, {ConverterObjectContext, TAsked::PendingWithObject, StoreSamsungObject}},
        {0xE415, {ConverterObjectContext, TAsked::PendingWithObject, StoreRs232ToBusObject}},
        {0xDA56, {ConverterObjectContext, TAsked::PendingWithObject, StoreRs485ToBusObject}},
        {0xE425, {0, TAsked::PendingWithObject, StoreBusToRs232String}},
        {0xDA66, {0, TAsked::PendingWithObject, StoreBusToRs485String}},
    };
    return replies;
}

// Which numbers a write confirmation echoes.
enum class TEcho { Nothing, Command, CommandAndObject };

const std::map<quint16, TEcho>& Confirmations()
{
    static const std::map<quint16, TEcho> confirmations = [] {
        std::map<quint16, TEcho> table;
        for (quint16 op : {0xE404, 0xE40C, 0xE413, 0xE41B, 0xE423, 0xE427, 0xE42B, 0xDA54, 0xDA64, 0xDA68})
            table[op] = TEcho::Command;
        for (quint16 op : {0xE408, 0xE417, 0xDA58})
            table[op] = TEcho::CommandAndObject;
        for (quint16 op : {0xE41F, 0xE42F, 0xDA5C, 0xDA60, 0xDA6C})
            table[op] = TEcho::Nothing;
        return table;
    }();
    return confirmations;
}

// The length is tested before the byte is read, so a frame without a command number counts as no
// match.
bool EchoesCommand(const TFrameView& f)
{
    return f.HasPayload(1) && f.Payload(1) == CurObjNo;
}

void Confirm(const QByteArray& frame, quint16 op, TEcho echo)
{
    switch (echo) {
    case TEcho::Nothing:
        ConfirmWrite(frame, op);
        break;
    case TEcho::Command:
        ConfirmWrite(frame, op, EchoesCommand);
        break;
    case TEcho::CommandAndObject:
        // Captures nothing: the command and object are compared with the shared numbers as they
        // stand when the confirmation is judged.
        ConfirmWrite(frame, op, [](const TFrameView& f) {
            return EchoesCommand(f) && f.HasPayload(2) && f.Payload(2) == CurSubObjNo;
        });
        break;
    }
}

bool IsAsked(TAsked asked, const TFrameView& f, quint16 op)
{
    // Guards the payload reads below and in the stores: CommandIn and ObjectIn read bytes 1 and 2
    // without a length test of their own.
    if (!f.HasPayload(asked == TAsked::PendingWithObject ? 2 : 1))
        return false;
    if (asked == TAsked::Command)
        return f.Payload(1) == CurObjNo;
    const QByteArray read = PendingRequestPayload();
    const int numbers = asked == TAsked::PendingWithObject ? 2 : 1;
    // The op must be the one awaited, and the request must be long enough to hold the numbers
    // compared below.
    if (!IsAwaitingReply(op) || read.size() < numbers)
        return false;
    for (int i = 0; i < numbers; ++i)
        if (quint8(read[i]) != f.Payload(1 + i))
            return false;
    return true;
}

// The status decides: a refusal is noted, a done answer stored and marked when its store takes it.
void TakeStatus(const TFrameView& f, quint16 op, bool (*store)(const TFrameView&))
{
    if (f.Payload(0) == ConverterRefused)
        IsReplyFail = true;
    else if (f.Payload(0) == ConverterDone && store(f))
        LastReplyCommand = op;
}

// The serial settings: the payload from the status on and the first CRC byte (frame length - 10 bytes), as the
// serial-port dialog reads them (status, rate, stop and parity).
bool StoreComSetting(const TFrameView& f)
{
    // Byte 0 holds the frame length. A length of 14 gives 4 bytes, taken from frame bytes 9 to 12.
    const int length = f.At(0) - 10;
    // A long frame is refused, and the last byte to be copied must exist before the buffer is
    // touched.
    if (f.IsLong() || !f.HasPayload(2) || !f.Has(9 + length - 1))
        return false;
    ComSettingBuf.assign(std::size_t(length), 0);
    for (int i = 0; i < length; ++i)
        ComSettingBuf[std::size_t(i)] = f.At(9 + i);
    return true;
}

bool StoreReportedMode(const TFrameView& f)
{
    if (!f.HasPayload(1))
        return false;
    // Kept even when no converter window is open; the window is just told in addition, and the
    // answer counts as stored either way.
    CurRS232ToBUSMode = f.Payload(1);
    IConverterWindowLink* window = FindOpenWindowAs<IConverterWindowLink>(ConverterWindowFormName);
    if (window) {
        const QString table = ConverterModeTable(f.SourceDeviceType());
        // A type without a mode table gives an empty text instead of a lookup.
        window->ShowReportedMode(table.isEmpty() ? QString() : GetNoteFrmID(PublicQuery1, table, CurRS232ToBUSMode));
    }
    return true;
}

void TakeConverterReply(const QByteArray& frame, quint16 op, quint16 contextCode)
{
    const TFrameView f(frame);
    // Payload byte 0 must exist here, because TakeStatus reads the status without testing for it.
    if (f.SourceSubNetID() != CurSubNetID || f.SourceDeviceID() != CurDeviceID || !f.HasPayload(0))
        return;
    // Looked up before the read answers. No status is examined here; the whole frame goes on to
    // ConfirmWrite.
    if (const auto confirmation = Confirmations().find(op); confirmation != Confirmations().end()) {
        Confirm(frame, op, confirmation->second);
        return;
    }
    // Serial settings and the mode belong to the converter as a whole, so there is no command
    // number or context to compare.
    if (op == 0xE41D || op == 0xDA5E) {
        TakeStatus(f, op, StoreComSetting);
        return;
    }
    if (op == 0xE42D) {
        TakeStatus(f, op, StoreReportedMode);
        return;
    }
    const auto stored = StoredReplies().find(op);
    if (stored == StoredReplies().end())
        return;
    const TStoredReply& reply = stored->second;
    // Tested before the status, so that a refusal meant for another read does not set IsReplyFail
    // for the one now waiting.
    if ((reply.Context != 0 && contextCode != reply.Context) || !IsAsked(reply.Asked, f, op))
        return;
    TakeStatus(f, op, reply.Store);
}

} // namespace

void ReceiveUDPOfSumSung(const QByteArray& frame, quint16 op, quint16 contextCode)
{
    try {
        TakeConverterReply(frame, op, contextCode);
    } catch (...) {
        // The receive path goes on with the next frame; the waiting read sends again.
    }
}
