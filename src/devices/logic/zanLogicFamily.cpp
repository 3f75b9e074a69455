/*
 * Start-up wiring of the logic controllers: one function hands this family's callbacks, writers
 * and dialogs to the program's registries, so that code elsewhere reaches them through a registry
 * entry instead of including this family. Nothing is sent or opened here as far as the two writers
 * go, which are passed as plain functions and called later.
 */
#include "devices/logic/zanLogicFamily.h"

#include "devices/logic/backup/unitBackData.h"
#include "devices/logic/backup/zanLogicIniBackup.h"
#include "comm/dispatch/zanReplyRegistry.h"
#include "devices/logic/protocol/unitReceiveUDPForLogic.h"
#include "devices/logic/protocol/zanLogicGroupRequests.h"
#include "familylinks/zanLogicTargetWriteKinds.h"
#include "devices/logic/dialogs/unitCopyHoliday.h"
#include "devices/logic/dialogs/unitLinKLineLogic.h"
#include "devices/logic/dialogs/unitLogicTableModifilyRemark.h"
#include "devices/logic/dialogs/unitModifilyLogicNoFor1102.h"
#include "devices/logic/dialogs/unitEditGropuFor1102.h"
#include "devices/logic/dialogs/unitModifyHoliday.h"
#include "devices/logic/dialogs/unitSetLogicPart.h"
#include "devices/logic/dialogs/unitSaveState.h"
#include "devices/logic/dialogs/unitsetAllcontrollgroup.h"
#include "devices/logic/drawing/unitModifyLogicDrawing.h"
#include "devices/logic/pages/unitLogicDevice.h"
#include "devices/logic/targets/unitEditMainObj.h"
#include "familylinks/zanTargetWriters.h"
#include "devices/logic/protocol/zanLogicWriteCodes.h"

void RegisterLogicFamily()
{
    RegisterLogicWriteCodes();
    // The registry passes three arguments while RecLogicReply takes two, so the lambda drops the
    // last one. It captures nothing and can therefore outlive this call.
    RegisterReplyEntry({51}, [](const QByteArray& frame, quint16 op, quint16) { RecLogicReply(frame, op); });
    // The key decides which writer a caller gets, so key and function must stay paired.
    RegisterTargetWriter(TargetWrite::ModifyLogicGroupRemark, ModifyLogicGroupRemark);
    RegisterTargetWriter(TargetWrite::ModifyLogicControlledMember, ModifyLogicControlledMember);
    RegisterLogicEditor();
    RegisterLogicIniBackup();
    RegisterEditMainObjForm();
    RegisterModifyHolidayDialog();
    RegisterCopyHolidayDialog();
    RegisterAllControlGroupsForm();
    RegisterSetLogicPartDialog();
    RegisterLinKLineLogicDialog();
    RegisterLogicTableRemarkDialog();
    RegisterSaveStateDialog();
    RegisterModiflyLogicNoDialog();
    RegisterModifyLogicDrawingForm();
    RegisterEditGroupFor1102Form();
    RegisterBackDataDialog();
}
