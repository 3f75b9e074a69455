#include "devices/timer/zanTimerFamily.h"

#include "comm/zanReplyRegistry.h"
#include "devices/timer/links/zanTimerStatusRequests.h"
#include "devices/timer/protocol/unitRecUDPconstDeviceAreaTimer.h"
#include "devices/timer/protocol/zanTimerGroupRequests.h"
#include "devices/timer/dialogs/unitAddNewGroup.h"
#include "devices/timer/dialogs/unitAlterGroupName.h"
#include "devices/timer/dialogs/unitEditChannelEnable.h"
#include "devices/timer/dialogs/unitEditChannelRemark.h"
#include "devices/timer/dialogs/unitEditGroupRemark.h"
#include "devices/timer/dialogs/unitGroupManage.h"
#include "devices/timer/window/unitTimer.h"
#include "devices/targets/links/zanTargetWriters.h"

void RegisterTimerFamily()
{
    // The family's values join the program-wide reset on their own (zanTimerState.cpp).
    RegisterReplyEntry({4}, ReceiveUDPOfTimer);
    TimerStatusRequests().ReadBroadcastTimerStatus = ReadBroadcastTimerStatus;
    RegisterTimerEditor();
    RegisterGroupManageWindow();
    RegisterEditGroupRemarkDialog();
    RegisterAddNewGroupDialog();
    RegisterAlterGroupNameDialog();
    RegisterEditChannelEnableDialog();
    RegisterEditChannelRemarkDialog();
    // The target editor's writes of a timer group's members.
    RegisterTargetWriter(TargetWrite::ModifyTimerGroupMember, ModifyTimerGroupMember);
    RegisterTargetWriter(TargetWrite::ModifyTimerGroupMemberNewVersion, ModifyTimerGroupMemberNewVersion);
    RegisterTargetWriter(TargetWrite::ModifySensorObjectInfo, [](quint8 subNetID, quint8 deviceID, quint16 group,
                                                                 quint8 memberIndex, const TTargetBytes& t) {
        return ModifySensorObjectInfo(subNetID, deviceID, group, memberIndex, t.SubNetID, t.DeviceID, t.Kind, t.First,
                                      t.Second, t.Third, t.Fourth);
    });
}
