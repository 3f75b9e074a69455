/*
 * Connects the timer controllers to the rest of the program by filling its registries at start-up:
 * write codes, reply handling, a status request hook, windows and dialogs, and target writers.
 * Nothing is sent or opened here; the registered functions run later, when a frame arrives or a
 * caller looks up an entry. Other units can thus reach the timer code without including its
 * headers.
 */
#include "devices/timer/zanTimerFamily.h"

#include "comm/dispatch/zanReceiveOrder.h"
#include "comm/dispatch/zanReplyRegistry.h"
#include "familylinks/zanTimerStatusRequests.h"
#include "devices/timer/protocol/unitRecUDPconstDeviceAreaTimer.h"
#include "devices/timer/protocol/zanTimerGroupRequests.h"
#include "devices/timer/dialogs/unitAddNewGroup.h"
#include "devices/timer/dialogs/unitAddNewGroupMember.h"
#include "devices/timer/dialogs/unitAlterGroupName.h"
#include "devices/timer/dialogs/unitEditChannelEnable.h"
#include "devices/timer/dialogs/unitEditChannelRemark.h"
#include "devices/timer/dialogs/unitEditDayRemark.h"
#include "devices/timer/dialogs/unitEditModeRemark.h"
#include "devices/timer/dialogs/unitEditFeastTable.h"
#include "devices/timer/dialogs/unitEditGroupRemark.h"
#include "devices/timer/dialogs/unitEditModeContent.h"
#include "devices/timer/dialogs/unitEditModeContentNew.h"
#include "devices/timer/dialogs/unitEditOverDayTable.h"
#include "devices/timer/dialogs/unitEditRestDay.h"
#include "devices/timer/dialogs/unitEditRestDayNew.h"
#include "devices/timer/dialogs/unitEditSeason.h"
#include "devices/timer/dialogs/unitEditSensorGroup.h"
#include "devices/timer/dialogs/unitGroupManage.h"
#include "devices/timer/dialogs/unitSetGroup.h"
#include "devices/timer/dialogs/unitViewChannelRunStatus.h"
#include "devices/timer/dialogs/unitViewSunriseAndSundown.h"
#include "devices/timer/pages/unitTimer.h"
#include "familylinks/zanTargetWriters.h"
#include "devices/timer/protocol/zanTimerWriteCodes.h"

// Has to run before the first timer reply or window is expected. An entry left out here does not
// break the build; it shows only at run time, when the lookup finds nothing.
void RegisterTimerFamily()
{
    RegisterTimerWriteCodes();
    // The family's values join the program-wide reset on their own (zanTimerState.cpp).
    RegisterReplyEntry({4}, ReceiveUDPOfTimer);
    // This rule is keyed by two operation codes and not by the device area, unlike the reply entry
    // above. The function passed works out the subjects from the frame.
    RegisterFrameSubjectRule({0xF117, 0xF12F}, TSubjectRole::Reports, TimerUniversalSwitchSubjects);
    // A plain function pointer or callable in a shared structure, through which code outside the
    // family starts this read. A later assignment would replace it.
    TimerStatusRequests().ReadBroadcastTimerStatus = ReadBroadcastTimerStatus;
    // Each window and dialog has its own registration, so a new one needs a line here before it
    // can be opened by name.
    RegisterTimerEditor();
    RegisterGroupManageWindow();
    RegisterEditGroupRemarkDialog();
    RegisterAddNewGroupDialog();
    RegisterAlterGroupNameDialog();
    RegisterSetGroupWindow();
    RegisterAddNewGroupMemberDialog();
    // The mode content window and its New counterpart are separate entries, as are the two rest
    // day dialogs below; registering one does not cover the other.
    RegisterEditModeContentWindow();
    RegisterEditModeContentNewWindow();
    RegisterEditChannelEnableDialog();
    RegisterEditChannelRemarkDialog();
    RegisterEditFeastTableDialog();
    RegisterEditOverDayTableDialog();
    RegisterEditSeasonDialog();
    RegisterEditRestDayDialog();
    RegisterEditRestDayNewDialog();
    RegisterEditSensorGroupDialog();
    RegisterEditDayRemarkDialog();
    RegisterEditModeRemarkDialog();
    RegisterViewSunriseAndSundown();
    RegisterViewChannelRunStatus();
    // The target editor's writes of a timer group's members.
    RegisterTargetWriter(TargetWrite::ModifyTimerGroupMember, ModifyTimerGroupMember);
    // The new-version write has a key of its own, so the caller decides which of the two member
    // writes is used; there is no fallback between them here.
    RegisterTargetWriter(TargetWrite::ModifyTimerGroupMemberNewVersion, ModifyTimerGroupMemberNewVersion);
    // The two writers above fit the registry's signature and are passed directly. This one takes
    // the target as seven separate arguments, so a lambda unpacks the structure. It captures
    // nothing and stays valid for as long as the registry keeps it.
    RegisterTargetWriter(TargetWrite::ModifySensorObjectInfo, [](quint8 subNetID, quint8 deviceID, quint16 group,
                                                                 quint8 memberIndex, const TTargetBytes& t) {
        // The order has to follow the parameters of ModifySensorObjectInfo: address, kind, then
        // the four values. Swapped bytes could still compile and would write another target. The
        // function's result is handed back to the caller unchanged.
        return ModifySensorObjectInfo(subNetID, deviceID, group, memberIndex, t.SubNetID, t.DeviceID, t.Kind, t.First,
                                      t.Second, t.Third, t.Fourth);
    });
}
