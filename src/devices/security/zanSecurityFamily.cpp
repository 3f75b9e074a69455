#include "devices/security/zanSecurityFamily.h"

#include "comm/zanReplyRegistry.h"
#include "devices/security/zanSecurityTargetRequests.h"
#include "devices/security/links/zanSecurityTargetWriteKinds.h"
#include "devices/targets/links/zanTargetWriters.h"

void RegisterSecurityFamily()
{
    // The default step still sees these devices, as it did before the family took their confirmations.
    RegisterReplyEntry({9}, ReceiveUDPOfSecurity, TAfterReplyEntry::DefaultStep);
    RegisterReplyEntry({19}, ReceiveUDPOfAmmeter, TAfterReplyEntry::DefaultStep);
    RegisterTargetWriter(TargetWrite::ModifySecurity0118, ModifySecurity0118);
    RegisterTargetWriter(TargetWrite::ModifyNewSecurityTarget, ModifyNewSecurityTarget);
}
