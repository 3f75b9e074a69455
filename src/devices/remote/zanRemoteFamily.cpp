#include "devices/remote/zanRemoteFamily.h"

#include "devices/remote/unitUDPSentconstDeviceAreaIRReceiveAndSender.h"
#include "comm/zanFrame.h"
#include "comm/zanReplyRegistry.h"
#include "comm/zanWriteConfirmation.h"
#include "devices/remote/links/zanRemoteSensorLinks.h"
#include "devices/remote/zanRemoteReceiverRemark.h"
#include "mainwindow/zanReplyDisplay.h"
#include "foundation/zanReplyState.h"

namespace {

// The key remark writes are answered without a status: the reply from the device asked is enough.
void MarkSeenFromExpected(const QByteArray& frame, quint16 op)
{
    const TFrameView view(frame);
    if (view.SourceSubNetID() == CurSubNetID && view.SourceDeviceID() == CurDeviceID)
        LastReplyCommand = op;
}

} // namespace

void RegisterRemoteFamily()
{
    // The IR senders' and remote-305 receivers' confirmations of the target editor's writes (0xD80B, the
    // receiver's 0xD98D: 0xF8 done, 0xF5 refused); the default step still sees every frame of area 13.
    RegisterReplyEntry(
        {13},
        [](const QByteArray& frame, quint16 op, quint16) {
            if (op == 0xD80B || op == 0xD98D)
                ConfirmWrite(frame, op);
            else if (op == 0xD93D || op == 0xE007)
                MarkSeenFromExpected(frame, op);
        },
        TAfterReplyEntry::DefaultStep);
    RegisterRemoteSensorRequests({.ModifyRemark = ModifyRemoteRemark,
                                  .ModifySettings = Remote305InTotalDB04,
                                  .ReadTarget = ReadSensorBlockObjectInfoD814});
    RegisterRemarkContextView(IRReceiverRemarkContext, ShowIRReceiverRemark);
}
