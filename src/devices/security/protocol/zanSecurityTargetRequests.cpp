/*
 * Builds and sends control-target writes, then waits for the module's acknowledgement. Both
 * senders put the target's area into SecurityAreaNo, which AcknowledgeAreaWrite compares with the
 * echo in the reply.
 */
#include "devices/security/protocol/zanSecurityTargetRequests.h"

#include "comm/requests/zanDeviceRequestForm.h"
#include "comm/frames/zanFrame.h"
#include "comm/requests/zanReplyWait.h"
#include "devices/security/protocol/zanSecurityState.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanReplyState.h"

namespace {

constexpr int SecurityTargetTimeoutMs = 1999;

} // namespace

QByteArray Security0118Payload(const TListTarget& l, quint8 flag)
{
    const TTargetBytes& t = l.Target;
    // The run time travels as total seconds in two bytes: 5 minutes 10 seconds is 310, sent as
    // 0x01 0x36.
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
            // A refused 0x0119 sets IsReplyFail, which ends the wait instead of using up the
            // remaining tries.
            request.StopOnReplyFail = true;
            const quint8 area = target.ListNo;
            // Set anew before each try, so the echo is compared with this request's area even if
            // the global changed meanwhile. The area is captured by value because the callback
            // outlives this lambda.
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
    if (record.isEmpty())
        return false;
    // Must precede the send, as the reply is checked against it during the wait.
    SecurityAreaNo = quint8(record[0]);
    return SendAndWaitReply(subNetID, deviceID, record, int(record.size()), op, false, caption, caption, 0);
}
