/*
 * Connects the IR and remote control family to the rest of the program in a single call. It hands
 * over the family's write codes, a reply handler for area 13, three requests for use by other
 * families and a view for receiver remarks, then registers the windows, dialogs and backups. From
 * then on control comes back through these callbacks: a reply frame enters the lambda below, which
 * picks its handler by operation code.
 */
#include "devices/remote/zanRemoteFamily.h"

#include "devices/remote/backup/zanIRCodeLibraryBackup.h"
#include "devices/remote/backup/zanIRModuleBackup.h"
#include "devices/remote/dialogs/unitRemoteEditKeyRemark.h"
#include "devices/remote/dialogs/unitSetModeNew.h"
#include "devices/remote/dialogs/unitSetControlObject.h"
#include "devices/remote/dialogs/unitsetRemote305InTotal.h"
#include "devices/remote/dialogs/unitnewRemote.h"
#include "devices/remote/dialogs/unitRemoteModifilyGroupInfo.h"
#include "devices/remote/dialogs/unitRemoteModifilyGroupTime.h"
#include "devices/remote/pages/unitRemote305.h"
#include "devices/remote/pages/unitRemoteEditGroup.h"
#include "devices/remote/learner/unitEditRemoteCodeRemark.h"
#include "devices/remote/learner/unitRemote.h"
#include "devices/remote/learner/unitSetUSBDevice.h"
#include "devices/remote/protocol/unitconstDeviceAreaIRReceiveAndSender.h"
#include "devices/remote/protocol/unitUDPSentconstDeviceAreaIRReceiveAndSender.h"
#include "comm/dispatch/zanReplyRegistry.h"
#include "comm/dispatch/zanWriteConfirmation.h"
#include "familylinks/zanRemoteSensorLinks.h"
#include "devices/remote/protocol/zanRemoteReceiverRemark.h"
#include "devices/remote/pages/unitRemoteSender.h"
#include "mainwindow/zanReplyDisplay.h"
#include "devices/remote/protocol/zanRemoteWriteCodes.h"

void RegisterRemoteFamily()
{
    RegisterRemoteWriteCodes();
    // The remote sensor's logic-target write (0xD98D: 0xF8 done, 0xF5 refused) is the shared write
    // confirmation's; every other code goes to the IR reply unit. The universal switch tool still sees every
    // frame of area 13; the on-line list takes these devices from a search only.
    RegisterReplyEntry(
        {13},
        [](const QByteArray& frame, quint16 op, quint16 contextCode) {
            // ConfirmWrite gets the frame and its code alone, while ProcessIRReply also needs the
            // context code to tell what a reply belongs to.
            if (op == 0xD98D)
                ConfirmWrite(frame, op);
            else
                ProcessIRReply(frame, op, contextCode);
        },
        TAfterReplyEntry::WatchingWindows);
    // Other families reach these three functions through the link structure, so they can use them
    // without including this family's headers.
    RegisterRemoteSensorRequests({.ModifyRemark = ModifyRemoteRemark,
                                  .ModifySettings = Remote305InTotalDB04,
                                  .ReadTarget = ReadSensorBlockObjectInfoD814});
    // The view looks the editor up by its form name each time it runs, so it can be registered
    // before the editor.
    RegisterRemarkContextView(IRReceiverRemarkContext, ShowIRReceiverRemark);
    // Each window, dialog and backup has its own registration function, and a new one in this
    // family needs its call added to this list.
    RegisterRemoteEditor();
    RegisterSetModeNewDialog();
    RegisterRemoteEditKeyRemarkDialog();
    RegisterNewRemoteDialog();
    RegisterRemoteEditGroupWindow();
    RegisterModifilyRemoteGroupTimeDialog();
    RegisterEditRemoteGroupInfoDialog();
    RegisterSetControlObjectDialog();
    RegisterSetRemote305InTotalDialog();
    RegisterRemote305Window();
    RegisterRemoteLearnerWindow();
    RegisterSetUSBDeviceDialog();
    RegisterEditRemoteCodeRemarkDialog();
    RegisterIRModuleBackup();
    RegisterIRCodeLibraryBackup();
}
