/*
 * Ties the security modules, the GPRS module and the energy meters into the program at start-up.
 * One call fills the shared registries: write codes, reply handlers by device area, target writers
 * by kind, payloads kept out of the log, editors and the GPRS backup. After that the rest of the
 * program reaches the family through those registries.
 */
#include "devices/security/zanSecurityFamily.h"

#include "comm/dispatch/zanReplyRegistry.h"
#include "comm/transport/zanTestLog.h"
#include "devices/security/ammeter/unitAmmeter.h"
#include "devices/security/backup/zanGPRSBackup.h"
#include "devices/security/ammeter/zanAmmeterReplyEntry.h"
#include "devices/security/gprs/unitGPRS.h"
#include "devices/security/gprs/zanGPRSReplyEntry.h"
#include "devices/security/module/pages/unitSecurityModule.h"
#include "devices/security/newer/pages/unitNewSecu.h"
#include "familylinks/zanSecurityTargetWriteKinds.h"
#include "devices/security/protocol/zanSecurityReplyEntry.h"
#include "devices/security/protocol/zanSecurityTargetRequests.h"
#include "familylinks/zanTargetWriters.h"
#include "devices/security/protocol/zanSecurityWriteCodes.h"

void RegisterSecurityFamily()
{
    RegisterSecurityWriteCodes();
    // The universal switch tool still sees these devices' frames; the on-line list takes them from a search only.
    RegisterReplyEntry({9}, ReceiveUDPOfSecurityModule, TAfterReplyEntry::WatchingWindows);
    RegisterReplyEntry({19}, ReceiveUDPOfAmmeter, TAfterReplyEntry::WatchingWindows);
    RegisterReplyEntry({33}, ReceiveUDPOfGPRS, TAfterReplyEntry::WatchingWindows);
    // The writers are filed under a TargetWrite kind, so a caller picks one by kind and needs no
    // link to this family's request code.
    RegisterTargetWriter(TargetWrite::ModifySecurity0118, ModifySecurity0118);
    RegisterTargetWriter(TargetWrite::ModifyNewSecurityTarget, ModifyNewSecurityTarget);
    // The history clear and the password change carry the module's passwords.
    for (const quint16 op : {0x014A, 0x0278})
        RegisterSecretPayload(op, [](const TFrameView&) { return 0; });
    RegisterSecurityModuleEditor();
    RegisterNewSecurityEditor();
    RegisterAmmeterEditor();
    RegisterGPRSEditor();
    RegisterGPRSBackup();
}
