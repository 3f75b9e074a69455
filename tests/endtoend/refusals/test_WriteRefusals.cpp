// Each family's writes against a device that refuses whatever it is asked: the write must end as failed on that
// one answer, at once (no further try, no time-out message), whichever way the family watches for the refusal.
#include "tests/endtoend/refusals/WriteRefusalsFixture.h"
#include "tests/support/CommTestSupport.h"
#include "app/families/zanFamilies.h"
#include "comm/zanCommWindows.h"
#include "comm/zanDispatcher.h"
#include "comm/zanCurtainRequests.h"
#include "comm/zanReplyRegistry.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueCurtain.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueFire.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueScene.h"
#include "devices/logic/protocol/unitReadWriteFunOfLogic.h"
#include "devices/panel/protocol/zanPanelKeyModeRequests.h"
#include "devices/logic/protocol/zanLogicBlockRequests.h"
#include "devices/panel/protocol/zanPanelAirRequests.h"
#include "devices/panel/protocol/zanPanelHotelFrames.h"
#include "devices/panel/protocol/zanPanelPageFrames.h"
#include "devices/panel/protocol/zanPanelSettingsRequests.h"
#include "devices/remote/protocol/zanIRGroupRequests.h"
#include "devices/remote/protocol/zanIRKeyRequests.h"
#include "devices/timer/protocol/zanTimerGroupRequests.h"
#include "devices/remote/protocol/zanIRDeviceRequests.h"
#include "devices/room/audio/protocol/zanAudioRequests.h"
#include "devices/room/division/zanRoomDivisionRequests.h"
#include "devices/room/hvac/unitUDPSentCONST_DEVICE_AREA_AIRCONDITION.h"
#include "devices/room/hvac/zanAirConditionLinks.h"
#include "devices/room/protocol/zanCurtainCtrlRequests.h"
#include "devices/room/switch/protocol/unitUDPSentconstDeviceAreaSwitch.h"
#include "devices/security/ammeter/zanAmmeterRequests.h"
#include "devices/security/gprs/zanGPRSRequests.h"
#include "devices/security/protocol/zanSecurityModuleRequests.h"
#include "devices/sensor/switch/unitUDPSentconstDeviceAreaMotionSensor.h"
#include "devices/timer/protocol/unitUDPSentconstDeviceAreaTimer.h"
#include "familylinks/zanConverterTargetWriteKinds.h"
#include "familylinks/zanLogicTargetWriteKinds.h"
#include "familylinks/zanPanelTargetWriteKinds.h"
#include "familylinks/zanRoomTargetWriteKinds.h"
#include "familylinks/zanSecurityTargetWriteKinds.h"
#include "familylinks/zanSensorTargetWriteKinds.h"
#include "familylinks/zanTargetWriters.h"
#include "familylinks/zanTimerTargetWriteKinds.h"
#include "foundation/zanDBAccess.h"
#include "foundation/zanDeviceCatalogue.h"
#include "foundation/zanWorkTable.h"
#include "ui/zanForm.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace test_WriteRefusals {

namespace {

using namespace write_refusals;

TEST_F(WriteRefusalsTest, EveryFamilysWritesEndOnTheFirstRefusal)
{
    const TBytes<7> securityRecord{};
    ExpectEachEndsOnTheRefusal({
        {"dimmer", "ModifyFireInterface", Dimmer, [] { return ModifyFireInterface(Sub, Dev, QByteArray(8, '\1')); }},
        {"dimmer", "ModifyCurtainStatus", Dimmer, [] { return ModifyCurtainStatus(Sub, Dev, 1, 2); }, -1, 2},
        {"dimmer", "ModifyWhichZoneHasSeries", Dimmer, [] { return ModifyWhichZoneHasSeries(Sub, Dev, 1); }},
        {"dimmer", "DeleteSeries", Dimmer, [] { return DeleteSeries(Sub, Dev, 1, 2, false); }},
        {"dimmer", "ModifyCurtainStartDelay", Dimmer, [] { return ModifyCurtainStartDelay(Sub, Dev, 1, 5); }, -1, 1},
        {"logic", "ModifyLogicDeviceEnable", 60051, [] { return ModifyLogicDeviceEnable(Sub, Dev, 1, 1); }},
        {"logic", "ModifyLogicTableSize", 60051, [] { return ModifyLogicTableSize(Sub, Dev, 1, 4); }},
        {"logic", "ModifyLogicBroadcastTime", 60051, [] { return ModifyLogicBroadcastTime(Sub, Dev, 1); }},
        {"panel", "ModifyPannelDelayClose", Panel, [] { return ModifyPannelDelayClose(Sub, Dev, 1, 2, 3); }},
        {"panel", "ModifyPannelAssembled", Panel, [] { return ModifyPannelAssembled(Sub, Dev, 1, 2); }},
        {"panel", "ModifyPanelDelayCloseTenths", Panel, [] { return ModifyPanelDelayCloseTenths(Sub, Dev, 5, 3); }},
        {"panel", "ModifyDoorbellTime", Panel, [] { return ModifyDoorbellTime(Sub, Dev, 30); }},
        {"panel", "ModifyMusicZoneState", Panel, [] { return ModifyMusicZoneState(Sub, Dev, 1, 2); }},
        {"panel", "ModifyMusicZoneTargets", Panel, [] { return ModifyMusicZoneTargets(Sub, Dev); }},
        {"panel", "ModifyVoicePanelLamp", Panel, [] { return ModifyVoicePanelLamp(Sub, Dev, 10, 50, 1); }},
        {"panel", "ModifyRadioFrequency", Panel, [] { return ModifyRadioFrequency(Sub, Dev, 1, 1005); }},
        {"panel", "ModifyRemoteOption", Panel, [] { return ModifyRemoteOption(Sub, Dev, 1, Panel); }},
        {"panel", "SaveAirRouteState", Panel, [] { return SaveAirRouteState(Sub, Dev, 1); }},
        {"panel", "SetAirIRAutoControl", Panel, [] { return SetAirIRAutoControl(Sub, Dev, 1); }},
        {"remote", "ModifyReceiverKeyMode", Remote, [] { return ModifyReceiverKeyMode(Sub, Dev, 1, 2); }},
        {"remote", "ModifyRemoteDB30", Remote, [] { return ModifyRemoteDB30(Sub, Dev, 1, 1); }, -1, 2},
        {"remote", "ModifyRemoteD960", Remote, [] { return ModifyRemoteD960(Sub, Dev, Remote, 1, 2); }},
        {"remote", "ModifyNewAirControlD972", Remote, [] { return ModifyNewAirControlD972(Sub, Dev, 1, 2); }},
        {"remote", "DeleteRemoteEditGroup", Remote, [] { return DeleteRemoteEditGroup(Sub, Dev, 1); }},
        {"remote", "DeleteRemoteKey", Remote, [] { return DeleteRemoteKey(Sub, Dev, Remote, 1); }},
        {"room", "ModifyCurtainRunTime", Curtain, [] { return ModifyCurtainRunTime(Sub, Dev, 1, 0, 30); }, -1, 1},
        {"room", "ModifyCurtainCloseDelay", Curtain, [] { return ModifyCurtainCloseDelay(Sub, Dev, 1, 5); }, -1, 1},
        {"room", "SaveNewAirControl", Curtain, [] { return SaveNewAirControl(Sub, Dev, 0x12); }},
        {"room", "ModifyAirConditionTemperature", 60021,
         [] {
             const TZanFormOf<QWidget> window(nullptr, AirConditionFormName);   // its replies count while it is open
             return ModifyAirConditionTemperature(Sub, Dev, 24);
         }},
        {"room", "ModifyAirConditionMode", 60021,
         [] {
             const TZanFormOf<QWidget> window(nullptr, AirConditionFormName);
             return ModifyAirConditionMode(Sub, Dev, 2, 1);
         }},
        {"room", "ModifyDivisionDeviceValid", 60020, [] { return ModifyDivisionDeviceValid(Sub, Dev, 1); }},
        {"room", "ModifySwitchRemark", 60003, [] { return ModifySwitchRemark(Dev, 1, QStringLiteral("Hall")); }},
        {"room", "ModifyAudioFunctions", 902, [] { return ModifyAudioFunctions({Sub, Dev, 902}, 1); }},
        {"security", "ModifySecurity0110", Security,
         [&] { return ModifySecurity0110(Sub, Dev, securityRecord); }},
        {"security", "ModifyGPRSAreaCode", 60033,
         [] { return ModifyGPRSAreaCode(Sub, Dev, QStringLiteral("86"), QStringLiteral("Area code")); }},
        {"security", "ModifyAmmeterRate", 60019, [] { return ModifyAmmeterRate(Sub, Dev, 100, 0); }},
        {"security", "ClearAmmeterDegree", 60019, [] { return ClearAmmeterDegree(Sub, Dev, 0); }},
        {"security", "ModifyAmmeterByCmd1", 60019, [] { return ModifyAmmeterByCmd1(Sub, Dev, 1, 2); }},
        {"security", "ModifySecurity0130", Security, [] { return ModifySecurity0130(Sub, Dev, 1, 2, false); }},
        {"security", "ModifySecurity0142", Security, [] { return ModifySecurity0142(Sub, Dev, 1, 2, 3); }},
        {"security", "ModifyGPRSTransferFlags", 60033, [] { return ModifyGPRSTransferFlags(Sub, Dev, 0xC0); }},
        {"security", "ModifyGPRSControlGroup", 60033,
         [] { return ModifyGPRSControlGroup(Sub, Dev, QByteArray(871, '\1'), QStringLiteral("Group")); }},
        {"security", "FinishGPRSGroupWrite", 60033, [] { return FinishGPRSGroupWrite(Sub, Dev); }},
        {"sensor", "ModifyMotionSensorWorkMode", Motion, [] { return ModifyMotionSensorWorkMode(Sub, Dev, 1); }},
        {"sensor", "ModifyReadyModeRowValue", Motion, [] { return ModifyReadyModeRowValue(Sub, Dev, 2, 30); }},
        {"sensor", "ModifySensorShortTimeStatus", Motion, [] { return ModifySensorShortTimeStatus(Sub, Dev, true); }},
        {"sensor", "ModifyMotionSensorMode", Motion, [] { return ModifyMotionSensorMode(Sub, Dev, true, 10); }},
        {"sensor", "ModifyMotionSensorModeLongTime", Motion,
         [] { return ModifyMotionSensorModeLongTime(Sub, Dev, true, 600); }},
        {"timer", "ModifyTimerDate", 60004, [] { return ModifyTimerDate(Sub, Dev, 26, 12, 15, 12, 0, 0); }},
        {"timer", "ModifyTimerGroupName", 60004, [] { return ModifyTimerGroupName(Sub, Dev, 1, 2); }},
        {"timer", "DeleteTimerGroupName", 60004, [] { return DeleteTimerGroupName(Sub, Dev, 2); }},
        {"timer", "ModifyTimerChannelEnable", 60004, [] { return ModifyTimerChannelEnable(Sub, Dev, 1, 1); }},
    });
}

// The control-target editor reaches the families' target writes through their registry: every write registered
// there has its row, so a target write added later is held to the same rule.
TEST_F(WriteRefusalsTest, EveryRegisteredTargetWriteEndsOnTheFirstRefusal)
{
    const TTargetBytes target{};
    const TListTarget listTarget{};
    const std::vector<TWriteRow> rows = {
        {"converter", "ModifySumSungObject", 60024,
         [] {
             const TConverterObject object{.CommandNo = 1, .ObjectNo = 2, .DeviceType = 1005};
             return RunTargetWriter(TargetWrite::ModifySumSungObject, Sub, Dev, object);
         }},
        {"converter", "ModifyEIBObject", 60027,
         [&] { return RunTargetWriter(TargetWrite::ModifyEIBObject, Sub, Dev, quint8(0), listTarget); }},
        {"converter", "ModifyHaiObject", 60024,
         [] { return RunTargetWriter(TargetWrite::ModifyHaiObject, Sub, Dev, THaiObject{}, QStringLiteral("Hai")); }},
        {"logic", "ModifyLogicGroupRemark", 60051,
         [] { return RunTargetWriter(TargetWrite::ModifyLogicGroupRemark, Sub, Dev, quint16(1), QStringLiteral("G")); }},
        {"logic", "ModifyLogicControlledMember", 60051,
         [&] { return RunTargetWriter(TargetWrite::ModifyLogicControlledMember, Sub, Dev, quint16(1), quint8(0), target); }},
        {"panel", "ModifyPanelKeyFunConfig", Panel,
         [] { return RunTargetWriter(TargetWrite::ModifyPanelKeyFunConfig, Sub, Dev, TKeyTarget{.Key = 1, .FunIndex = 1}); },
         -1, 2},
        {"room", "ModifyDivisionKeyMember", 60020,
         [] {
             return RunTargetWriter(TargetWrite::ModifyDivisionKeyMember, Sub, Dev,
                                    TDivisionKeyMember{.Key = 1, .ObjectNo = 1});
         }},
        {"security", "ModifySecurity0118", Security,
         [&] { return RunTargetWriter(TargetWrite::ModifySecurity0118, Sub, Dev, listTarget, quint8(0)); }},
        {"security", "ModifyNewSecurityTarget", Security,
         [] {
             return RunTargetWriter(TargetWrite::ModifyNewSecurityTarget, Sub, Dev, quint16(0x0118), QByteArray(11, '\0'),
                                    QStringLiteral("Target"));
         }},
        {"sensor", "ModifySensorBlockInfo", Sensor,
         [] { return RunTargetWriter(TargetWrite::ModifySensorBlockInfo, Sub, Dev, quint8(1), quint8(1), quint8(0), quint16(0)); },
         -1, 5},
        {"sensor", "ModifySensorBlockObjectInfo", Sensor,
         [] {
             return RunTargetWriter(TargetWrite::ModifySensorBlockObjectInfo, Sub, Dev, Sensor, TSensorObjectTarget{});
         },
         -1, 7},
        {"sensor", "ModifySensorObjectInfoNew", Remote,
         [] { return RunTargetWriter(TargetWrite::ModifySensorObjectInfoNew, Sub, Dev, Remote, TSensorObjectTarget{}); }},
        {"sensor", "Modify12SensorObjectInfo", Sensor,
         [&] { return RunTargetWriter(TargetWrite::Modify12SensorObjectInfo, Sub, Dev, listTarget, Sensor, quint8(0)); }},
        {"timer", "ModifyTimerGroupMember", 60004,
         [] { return RunTargetWriter(TargetWrite::ModifyTimerGroupMember, Sub, Dev, TTimerMemberChange{}); }},
        {"timer", "ModifyTimerGroupMemberNewVersion", 60004,
         [] { return RunTargetWriter(TargetWrite::ModifyTimerGroupMemberNewVersion, Sub, Dev, TTimerMemberChange{}); }},
        {"timer", "ModifySensorObjectInfo", 60004,
         [&] { return RunTargetWriter(TargetWrite::ModifySensorObjectInfo, Sub, Dev, quint16(1), quint8(0), target); },
         -1, 3},
    };
    // The universal switch write is answered with the switch's number and state (0xE01D), which hold no status:
    // there is no refusal to end it on.
    std::set<std::string> covered = {"ModifyMotionSensorObjectEnable"};
    for (const TWriteRow& row : rows)
        covered.insert(row.name);
    for (const auto& [name, writer] : TargetWriterRegistry::Writers())
        EXPECT_TRUE(covered.contains(name)) << name << " is registered but has no refusal row";
    ExpectEachEndsOnTheRefusal(rows);
}

} // namespace

} // namespace test_WriteRefusals
