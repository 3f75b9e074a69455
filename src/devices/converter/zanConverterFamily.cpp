/*
 * Connects the protocol converters to the rest of the program by registering handlers; it sends
 * nothing itself. Replies are routed in two ways: by device area to a reply entry, or by operation
 * code to a step of its own. The windows, target writers and backups are registered beside them,
 * so that other modules reach them through the registries.
 */
#include "devices/converter/zanConverterFamily.h"

#include "comm/dispatch/zanReplyRegistry.h"
#include "devices/converter/backup/zanConverterRs232Backup.h"
#include "devices/converter/backup/zanEibBackup.h"
#include "devices/converter/cbus/zanConverterReply.h"
#include "devices/converter/cbus/zanConverterRequests.h"
#include "devices/converter/dialogs/unit485To232Group.h"
#include "devices/converter/dialogs/unitEditEIB.h"
#include "devices/converter/dialogs/unitEditSumSungCMDConfig.h"
#include "devices/converter/dialogs/unitEditSumSungCMDRemark.h"
#include "devices/converter/dialogs/unitRs232ObjInfo.h"
#include "devices/converter/dialogs/unitRs232To485Option.h"
#include "devices/converter/dialogs/unitSetCom.h"
#include "devices/converter/eib/zanEibNewOwnCodes.h"
#include "comm/dispatch/zanDispatchFrame.h"
#include "devices/converter/eib/zanEibReplies.h"
#include "devices/converter/eib/zanEibRequests.h"
#include "devices/converter/pages/unitCM2Zan.h"
#include "devices/converter/pages/unitEIB.h"
#include "devices/converter/pages/unitEIBNew.h"
#include "devices/converter/pages/unitHaiToBus.h"
#include "devices/converter/pages/unitRS232To485.h"
#include "devices/converter/pages/unitSumSungConvertToZanBus.h"
#include "devices/converter/rs485/zan485To232Replies.h"
#include "familylinks/zanTargetWriters.h"
#include "devices/converter/eib/zanHaiRequests.h"
#include "devices/converter/protocol/zanConverterWriteCodes.h"

void RegisterConverterFamily()
{
    RegisterConverterWriteCodes();
    // The braces list device areas. A converter area added here also needs an entry that
    // understands its replies, as one entry may serve several areas, like the three of
    // ReceiveUDPOfEIB below.
    RegisterReplyEntry({24}, ReceiveUDPOfSumSung);
    RegisterReplyEntry({25, 34, 35}, ReceiveUDPOfEIB);
    RegisterReplyEntry({11}, ReceiveUDPFor485To232);
    RegisterRs485Editor();
    Register485To232GroupDialog();
    RegisterEibEditor();
    RegisterEditEIBDialog();
    RegisterHaiToBusEditor();
    RegisterCM2ZanEditor();
    RegisterSumSungConverterEditor();
    RegisterSetComDialog();
    RegisterRs232To485OptionDialog();
    RegisterEditSumSungCMDConfigDialog();
    RegisterEditSumSungCMDRemarkDialog();
    RegisterRs232ObjInfoDialog();
    // An object the device took goes into the converter window's command records as well.
    RegisterTargetWriter(TargetWrite::ModifyHaiObject, ModifyHaiObject);
    // Wrapped in a lambda because the command record has to follow the write, whereas the other
    // writers are registered directly.
    RegisterTargetWriter(TargetWrite::ModifySumSungObject,
                         [](quint8 subNetID, quint8 deviceID, const TConverterObject& object) {
                             // A write that was refused or not answered ends here, so the records
                             // keep showing what the device last accepted.
                             if (!ModifySumSungObject(subNetID, deviceID, object))
                                 return false;
                             StoreConverterObject(object);
                             // The result speaks for the device write alone; storing the record
                             // does not change it.
                             return true;
                         });
    // The newer EIB converter (area 27) has no entry: the dispatcher takes its answers before the device area is
    // looked at. Its editor and entry write.
    RegisterOwnCodeStep({0x0155}, CopyWholeFrame);
    // These steps are keyed by operation code, not by area. Two codes share this handler, while
    // 0x0193 has one of its own.
    RegisterOwnCodeStep({0x0157, 0x0195}, TakeEibNewConfirmation);
    RegisterOwnCodeStep({0x0193}, TakeEibNewCurtainMode);
    RegisterEibNewEditor();
    RegisterTargetWriter(TargetWrite::ModifyEIBObject, ModifyEIBObject);
    RegisterConverterRs232Backup();
    RegisterEibBackup();
}
