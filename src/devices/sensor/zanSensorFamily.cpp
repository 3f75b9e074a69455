#include "devices/sensor/zanSensorFamily.h"

#include "comm/dispatch/zanReplyRegistry.h"
#include "devices/sensor/backup/zanSensorBackup.h"
#include "devices/sensor/area30/protocol/UnitSenHRe.h"
#include "devices/sensor/area30/dialogs/UnitSetTime.h"
#include "devices/sensor/area30/pages/UnitsensorsH.h"
#include "devices/sensor/twelve/unit12ChannelSensor.h"
#include "devices/sensor/area30/dialogs/unitRealyMode.h"
#include "devices/sensor/switch/unitSetMainSubTable.h"
#include "devices/sensor/linear/unitSensorLinearity.h"
#include "devices/sensor/switch/unitSensorTouchPoint.h"
#include "devices/sensor/ultrasonic/unitsonic.h"
#include "devices/sensor/protocol/zanSensorReply.h"
#include "devices/sensor/protocol/zanSensorTargetWrites.h"
#include "devices/sensor/protocol/zanSensorState.h"
#include "familylinks/zanRemoteOptionLinks.h"
#include "familylinks/zanSensorTargetReadLinks.h"
#include "devices/sensor/switch/unitUDPSentconstDeviceAreaSwitchSensor.h"
#include "devices/sensor/protocol/zanSensorWriteCodes.h"

void RegisterSensorFamily()
{
    RegisterSensorWriteCodes();
    // The family's values join the program-wide reset on their own (zanSensorState.cpp); the windows register
    // here as they are built.
    // The reply unit of areas 8, 15 and 16. The universal switch tool still sees their frames (a dry contact
    // works universal switches); the on-line list takes these devices from a search only.
    RegisterReplyEntry({8, 15, 16}, ReceiveUDPOfSwitchSensor, TAfterReplyEntry::WatchingWindows);
    RegisterReplyEntry({30}, ReceiveUDPOfSensorsH);
    // The switch sensor editor (area 8).
    RegisterSensorTouchPointEditor();
    // Its configuration page's ready-mode, master/slave table and light-on hold time dialogs.
    RegisterReadyModeDialog();
    RegisterSetMainSubTableDialog();
    RegisterSetTimeDialog();
    // The linear sensor editor (area 15).
    RegisterSensorLinearityEditor();
    // The 12-channel sensor editor (area 16).
    Register12ChannelSensorEditor();
    // The multi-function sensor's editor (type 307 of area 30) and its air-quality dialog.
    RegisterSensorsHEditor();
    // The ultrasonic sensor's editor: every area-30 type without an editor of its own.
    RegisterUltrasonicEditor();
    // The backup and restore of the sensors of areas 8, 15 and 16.
    RegisterSensorBackup();
    // The requests the control-target editor's sensor writers send.
    RegisterSensorTargetWrites();
    // The targets' valid flags as the logic family's target grid reads and keeps them.
    RegisterSensorTargetReads({
        .ReadSwitchStatus = ReadUniversalSwitchStatus,
        .KeptSwitchStatus = [](quint8 switchNo) -> quint8 {
            return IsSensorTargetSwitch(switchNo) ? SensorTargetValidBit(switchNo) : 0;
        },
        .KeepTargetValid = [](int index, quint8 valid) {
            if (index >= 0 && index < 20)
                MainObjValidFlags[std::size_t(index + 1)] = valid;
        },
    });
    // The IR option read of a 12-channel module is answered to this reply unit: the IR option dialog takes the
    // dimming low limit it stored.
    RemoteOptionLinks().SensorDimming = [] { return RemoteScreenLight; };
}
