/*
 * Sends the control-target writes of the security modules and judges the replies to them. A write
 * puts its area number in SecurityAreaNo before it goes out; the reply handler compares the echoed
 * area with it and sets LastReplyCommand or IsReplyFail. These shared values are the only link
 * between the sending and the receiving half.
 */
#include "devices/security/zanSecurityTargetRequests.h"

#include "comm/zanDeviceRequestForm.h"
#include "comm/zanFrame.h"
#include "comm/zanReplyWait.h"
#include "comm/zanWriteConfirmation.h"
#include "devices/security/zanSecurityState.h"
#include "foundation/zanLanguage.h"
#include "foundation/zanReplyState.h"

namespace {

constexpr int SecurityTargetTimeoutMs = 1999;
// Both are the first payload byte of a write reply. The area writes take every value but Done as a
// refusal, while the target echo ignores values it does not know.
constexpr quint8 Done = 0xF8;
constexpr quint8 Refused = 0xF5;

bool FromExpectedSource(const TFrameView& f)
{
    return f.SourceSubNetID() == CurSubNetID && f.SourceDeviceID() == CurDeviceID;
}

// A write acknowledgement that echoes the area: marks the reply; anything else from the module is a refusal.
void AcknowledgeAreaWrite(const TFrameView& f, quint16 op)
{
    if (!f.HasPayload(0))
        return;
    if (f.Payload(0) == Done && f.HasPayload(1) && f.Payload(1) == SecurityAreaNo)
        LastReplyCommand = op;
    else
        IsReplyFail = true;
}

// Reports through the three echo bytes and leaves LastReplyCommand alone; a Done reply shorter
// than four payload bytes changes nothing.
void EchoTargetWrite(const TFrameView& f)
{
    if (!f.HasPayload(0))
        return;
    if (f.Payload(0) == Refused) {
        IsReplyFail = true;
        return;
    }
    if (f.Payload(0) != Done || !f.HasPayload(3))
        return;
    ReplyEchoNo1 = f.Payload(1);
    ReplyEchoNo2 = f.Payload(2);
    ReplyEchoNo3 = f.Payload(3);
}

} // namespace

// The last two target bytes are joined into one word of Third * 60 + Fourth, so 2 and 30 become
// 150; even 255 and 255 give 15555, which fits 16 bits.
QByteArray Security0118Payload(const TListTarget& l, quint8 flag)
{
    const TTargetBytes& t = l.Target;
    return BytesOf({l.ListNo, flag, l.Status, l.ObjectIndex, t.Kind, t.SubNetID, t.DeviceID, t.First, t.Second})
           + WordBytes(quint16(t.Third * 60 + t.Fourth));
}

bool ModifySecurity0118(quint8 subNetID, quint8 deviceID, const TListTarget& target, quint8 flag)
{
    const QString caption = QStringLiteral("frmsecurity WriteVacationsCommands");
    return RunDeviceRequest(
        [&] {
            TBusRequest request = DeviceRequest(subNetID, deviceID, 0x0118, Security0118Payload(target, flag));
            request.TimeoutMs = SecurityTargetTimeoutMs;
            request.StopOnReplyFail = true;
            const quint8 area = target.ListNo;
            // Set again before each send, so a repeat is still matched with its own area. The area
            // is captured by value because the request outlives this lambda's locals.
            request.BeforeEachSend = [area] { SecurityAreaNo = area; };
            return request;
        },
        {.Name = QString(),
         .TimeoutText = GetLanguageText(QStringLiteral("public"), QStringLiteral("99903")),
         .MainCaption = false,
         .Caption = caption,
         .ErrorTag = QStringLiteral("(ModifySecurity0118)"),
         .RefusalText = GetLanguageText(QStringLiteral("public"), QStringLiteral("99918"))});
}

bool ModifyNewSecurityTarget(quint8 subNetID, quint8 deviceID, quint16 op, const QByteArray& record,
                             const QString& caption)
{
    // The first byte of the record is its area number, so an empty record has to be turned away
    // before it is read.
    if (record.isEmpty())
        return false;
    SecurityAreaNo = quint8(record[0]);
    return SendAndWaitReply(subNetID, deviceID, record, int(record.size()), op, false, caption, caption, 0);
}

void ReceiveUDPOfSecurity(const QByteArray& frame, quint16 op, quint16)
{
    const TFrameView f(frame);
    if (!FromExpectedSource(f))
        return;
    switch (op) {
    case 0x0119:
    case 0x024F:
    case 0x0263:
    case 0x026B:
    case 0x026F:
    case 0x0273: AcknowledgeAreaWrite(f, op); break;
    case 0xD21F: EchoTargetWrite(f); break;
    default: break;
    }
}

void ReceiveUDPOfAmmeter(const QByteArray& frame, quint16 op, quint16)
{
    if (op == 0xD80B)
        ConfirmWrite(frame, op);
}
