#include "devices/room/zanRoomFamily.h"

#include "comm/zanReplyRegistry.h"
#include "devices/room/division/zanRoomDivisionReply.h"
#include "devices/room/division/zanRoomDivisionRequests.h"
#include "devices/room/protocol/zanCurtainCtrlReply.h"
#include "devices/room/switch/zanUniversalSwitch.h"
#include "devices/targets/links/zanTargetWriters.h"
#include "devices/room/links/zanUniversalSwitchStatus.h"

void RegisterRoomFamily()
{
    RegisterOpenWindowFrameHandler(UniversalSwitchFormName, HandleUniversalSwitchFrame);
    RegisterReplyEntry({5}, ReceiveUDPOfCurtainCtrl);
    RegisterReplyEntry({20}, ReceiveUDPOfRoomDivision);
    RegisterTargetWriter(TargetWrite::ModifyDivisionKeyMember, ModifyDivisionKeyMember);
}
