#include "devices/security/zanSecurityFamily.h"

#include "comm/zanReplyRegistry.h"
#include "devices/security/zanSecurityTargetRequests.h"
#include "mainwindow/zanTargetWriteLinks.h"

void RegisterSecurityFamily()
{
    // The default step still sees these devices, as it did before the family took their confirmations.
    RegisterReplyEntry({9}, ReceiveUDPOfSecurity, TAfterReplyEntry::DefaultStep);
    RegisterReplyEntry({19}, ReceiveUDPOfAmmeter, TAfterReplyEntry::DefaultStep);
    TargetWriteRequests().ModifySecurity0118 = ModifySecurity0118;
    TargetWriteRequests().ModifyNewSecurityTarget = ModifyNewSecurityTarget;
}
