#include "devices/room/division/zanRoomDivisionReply.h"

#include "comm/zanFrame.h"
#include "comm/zanWriteConfirmation.h"
#include "devices/room/division/zanRoomDivisionRequests.h"
#include "foundation/zanReplyState.h"

void ReceiveUDPOfRoomDivision(const QByteArray& frame, quint16 op, quint16)
{
    if (op != 0xE21B && op != 0xE46B)
        return;
    ConfirmWrite(frame, op, [](const TFrameView& f) {
        return f.SourceDeviceType() == DivisionCombinationType
               || (f.Payload(1) == CurObjNo && f.Payload(2) == CurSubObjNo);
    });
}
