#include "devices/logic/zanLogicFamily.h"

#include "comm/zanReplyRegistry.h"
#include "devices/logic/protocol/zanLogicGroupRequests.h"
#include "devices/logic/links/zanLogicTargetWriteKinds.h"
#include "devices/targets/links/zanTargetWriters.h"

void RegisterLogicFamily()
{
    RegisterReplyEntry({51}, ReceiveUDPOfLogic);
    RegisterTargetWriter(TargetWrite::ModifyLogicGroupRemark, ModifyLogicGroupRemark);
    RegisterTargetWriter(TargetWrite::ModifyLogicControlledMember, ModifyLogicControlledMember);
}
