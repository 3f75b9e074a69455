#include "devices/logic/zanLogicFamily.h"

#include "comm/zanReplyRegistry.h"
#include "devices/logic/protocol/zanLogicGroupRequests.h"
#include "mainwindow/zanTargetWriteLinks.h"

void RegisterLogicFamily()
{
    RegisterReplyEntry({51}, ReceiveUDPOfLogic);
    TargetWriteRequests().ModifyLogicGroupRemark = ModifyLogicGroupRemark;
    TargetWriteRequests().ModifyLogicControlledMember = ModifyLogicControlledMember;
}
