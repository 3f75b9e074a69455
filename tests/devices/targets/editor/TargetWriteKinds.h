#pragma once
// Every kind of target write the control-target editor makes, one line each: the tests record them in the
// families' place and check that the program registers a writer for each.

#include "familylinks/zanConverterTargetWriteKinds.h"
#include "familylinks/zanLogicTargetWriteKinds.h"
#include "familylinks/zanPanelTargetWriteKinds.h"
#include "familylinks/zanRoomTargetWriteKinds.h"
#include "familylinks/zanSecurityTargetWriteKinds.h"
#include "familylinks/zanSensorTargetWriteKinds.h"
#include "familylinks/zanTimerTargetWriteKinds.h"

template <typename TVisit>
void ForEachTargetWriteKind(TVisit&& visit)
{
    visit(TargetWrite::ModifyPanelKeyFunConfig);
    visit(TargetWrite::ModifyDivisionKeyMember);
    visit(TargetWrite::ModifySumSungObject);
    visit(TargetWrite::ModifyEIBObject);
    visit(TargetWrite::ModifyHaiObject);
    visit(TargetWrite::ModifyLogicGroupRemark);
    visit(TargetWrite::ModifyLogicControlledMember);
    visit(TargetWrite::ModifyTimerGroupMember);
    visit(TargetWrite::ModifyTimerGroupMemberNewVersion);
    visit(TargetWrite::ModifySensorObjectInfo);
    visit(TargetWrite::ModifySensorBlockInfo);
    visit(TargetWrite::ModifySensorBlockObjectInfo);
    visit(TargetWrite::ModifySensorObjectInfoNew);
    visit(TargetWrite::ModifyMotionSensorObjectEnable);
    visit(TargetWrite::Modify12SensorObjectInfo);
    visit(TargetWrite::ModifySecurity0118);
    visit(TargetWrite::ModifyNewSecurityTarget);
}
