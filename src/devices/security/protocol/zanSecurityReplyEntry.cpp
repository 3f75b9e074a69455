/*
 * Routes each reply frame of a security module to the handler of its code through a lookup table,
 * once the sender and a non-empty payload are confirmed. Handlers return nothing: they report
 * through shared globals, above all LastReplyCommand and IsReplyFail, which the TSecurityReply
 * members defined here set.
 */
#include "devices/security/protocol/zanSecurityReplyEntry.h"

#include "devices/security/protocol/zanSecurityReplyFrame.h"
#include "devices/security/protocol/zanSecurityState.h"
#include "foundation/state/zanReplyState.h"
#include "foundation/state/zanTransportState.h"

#include <map>

namespace {

const std::map<quint16, TSecurityReplyHandler>& SecurityCodes()
{
    // Built on the first call and shared by later ones. The codes must stay distinct across the
    // groups, since a later assignment silently replaces an earlier handler.
    static const std::map<quint16, TSecurityReplyHandler> codes = [] {
        std::map<quint16, TSecurityReplyHandler> table;
        for (quint16 op : {0x0109, 0x0111, 0x0119, 0x011D, 0x0123, 0x0131, 0x0135, 0x0143, 0x014F, 0x024B, 0x024F,
                           0x0253, 0x0257, 0x025B, 0x025F, 0x0263, 0x0267, 0x026B, 0x026F, 0x0273})
            table[op] = AcknowledgeAreaWrite;
        for (quint16 op : {0x0115, 0xDA03, 0xDA07})
            table[op] = AcknowledgeWithReplyByte;
        for (quint16 op : {0x0117, 0xD21D})
            table[op] = ShowSecurityTarget;
        for (quint16 op : {0x014B, 0x0279})
            table[op] = AcknowledgePassword;
        for (quint16 op : {0x0249, 0x0251, 0x0255, 0x0259, 0x025D, 0x0265})
            table[op] = ShowNewSecurityRecord;
        for (quint16 op : {0x024D, 0x0269, 0x026D, 0x0271})
            table[op] = ShowNewSecurityListTarget;
        table[0x0107] = ShowSecurityAreaInfo;
        table[0x010F] = ShowSecurityAutoTime;
        table[0x0113] = ShowSecurityVacationTime;
        table[0xD21F] = EchoTargetWrite;
        table[0x011B] = ShowSecurityAdvancedInfo;
        table[0x0121] = ShowSecurityAreaAdvanced;
        table[0x012F] = ShowSecurityBypass;
        table[0x0133] = ShowSecurityModeTimes;
        table[0x0139] = ShowHistoryCount;
        table[0x0175] = ShowHistoryCount2;
        table[0x013B] = ShowHistoryRecord;
        table[0x0177] = ShowHistoryRecord2;
        table[0x0141] = ShowSecurityModeInfo;
        table[0x014D] = ShowSecurityFrame;
        table[0xDA05] = ShowSecurityDaylightSaving;
        table[0x0261] = ShowNewSecurityDialTarget;
        table[0xDA01] = ShowSecurityDateTime;
        return table;
    }();
    return codes;
}

} // namespace

bool TSecurityReply::AreaMatches() const
{
    // Has(1) comes first because a missing byte reads as 0, which would match an area number still
    // at its reset value of 0.
    return Has(1) && (P(1) == SecurityAreaNo || P(1) == NewSecuAreaNo);
}

void TSecurityReply::Mark() const
{
    LastReplyCommand = Op;
}

void TSecurityReply::Fail() const
{
    IsReplyFail = true;
}

void TSecurityReply::CopyFrameToRecBuf() const
{
    RecBuf.fill(0);
    // A frame longer than RecBuf is cut. Frame positions are kept, so payload byte 0 lands at
    // SecurityHistoryClearStatusAt (9).
    const int count = std::min<int>(int(Frame.size()), int(RecBuf.size()));
    for (int i = 0; i < count; ++i)
        RecBuf[std::size_t(i)] = quint8(Frame[i]);
}

void ReceiveUDPOfSecurityModule(const QByteArray& frame, quint16 op, quint16)
{
    try {
        const auto found = SecurityCodes().find(op);
        if (found == SecurityCodes().end())
            return;
        const TSecurityReply reply(frame, op);
        // Another module may send the same code; its reply must not end this wait or overwrite the
        // records.
        if (reply.View.SourceSubNetID() != CurSubNetID || reply.View.SourceDeviceID() != CurDeviceID)
            return;
        // Without a status byte P(0) reads as 0, which AcknowledgeAreaWrite, for one, would take
        // for a refusal.
        if (!reply.Has(0))
            return;
        found->second(reply);
    } catch (...) {
        // The receive path goes on with the next frame; the request keeps waiting and sends again.
    }
}
