// Each family's writes against a device that refuses whatever it is asked: the write must end as failed on that
// one answer, at once (no further try, no time-out message), whichever way the family watches for the refusal.
#include "tests/endtoend/refusals/WriteRefusalsFixture.h"
#include "tests/support/CommTestSupport.h"
#include "app/families/zanFamilies.h"
#include "comm/dispatch/zanCommWindows.h"
#include "comm/dispatch/zanDispatcher.h"
#include "comm/requests/zanChannelRemarkRequests.h"
#include "comm/requests/zanCurtainRequests.h"
#include "comm/dispatch/zanReplyRegistry.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQue.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueGroup.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueNet.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueWarn.h"
#include "devices/dimmer/protocol/zanChannelRequests.h"
#include "devices/dimmer/protocol/zanPowerOnResumeRequests.h"
#include "devices/dimmer/protocol/zanQueRequests.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueCurtain.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueFire.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueScene.h"
#include "devices/logic/protocol/unitReadWriteFunOfLogic.h"
#include "devices/panel/protocol/zanPanelAlarmClock.h"
#include "devices/panel/protocol/zanPanelCloseDelayWrite.h"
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
#include "devices/sensor/linear/unitUDPSentconstDeviceAreaLinearity.h"
#include "devices/sensor/protocol/unitUDPSentconstDeviceAreaMutlCHNSSensor.h"
#include "devices/sensor/switch/unitUDPSentconstDeviceAreaMotionSensor.h"
#include "devices/sensor/switch/unitUDPSentconstDeviceAreaSwitchSensor.h"
#include "devices/timer/protocol/unitUDPSentconstDeviceAreaTimer.h"
#include "familylinks/zanConverterTargetWriteKinds.h"
#include "familylinks/zanLogicTargetWriteKinds.h"
#include "familylinks/zanPanelTargetWriteKinds.h"
#include "familylinks/zanRoomTargetWriteKinds.h"
#include "familylinks/zanSecurityTargetWriteKinds.h"
#include "familylinks/zanSensorTargetWriteKinds.h"
#include "familylinks/zanTargetWriters.h"
#include "familylinks/zanTimerTargetWriteKinds.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceCatalogue.h"
#include "foundation/database/zanWorkTable.h"
#include "ui/forms/zanForm.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace test_WriteRefusals {

namespace {

using namespace write_refusals;

// A row passes only if the write reached the device and gave up on its answer. Before each run the
// fixture lists Dev in tmpDevice under the row's device type, because most reply units store only
// for a listed device, then calls start and measures on the test clock. The refusal arrives 5 ms
// after the frame, and the write must return false within a quarter of ReplyTimeoutMs. A start
// that returns false without sending fails too, since exactly one frame is required.
TEST_F(WriteRefusalsTest, EveryFamilysWritesEndOnTheFirstRefusal)
{
    // Captured by reference in the ModifySecurity0110 row. That is sound because
    // ExpectEachEndsOnTheRefusal calls start before it returns, so the record outlives each use; a
    // row list kept beyond this test body would need a copy instead.
    const TBytes<7> securityRecord{};
    // The values after the lambda are positional: reply code, status index, bytes after the
    // status, open item. ModifyCurtainStatus ends in -1, 2, so its answer has the request's code +
    // 1 and holds the first two payload bytes, then 0xF5. ModifyCurtainStartDelay ends in -1, 0,
    // {}, 1, so it runs three times: against 0xF5 alone, against one payload byte then 0xF5, and
    // against 0xF5 then that byte. To set a later value, the ones before it must be written out,
    // even at their defaults.
    ExpectEachEndsOnTheRefusal({
        {"dimmer", "ModifyFireInterface", Dimmer, [] { return ModifyFireInterface(Sub, Dev, QByteArray(8, '\1')); }},
        {"dimmer", "ModifyCurtainStatus", Dimmer, [] { return ModifyCurtainStatus(Sub, Dev, 1, 2); }, -1, 2},
        {"dimmer", "ModifyWhichZoneHasSeries", Dimmer, [] { return ModifyWhichZoneHasSeries(Sub, Dev, 1); }},
        {"dimmer", "DeleteSeries", Dimmer, [] { return DeleteSeries(Sub, Dev, 1, 2, false); }},
        {"dimmer", "ModifyCurtainStartDelay", Dimmer, [] { return ModifyCurtainStartDelay(Sub, Dev, 1, 5); }, -1, 0, {},
         1},
        {"logic", "ModifyLogicDeviceEnable", 60051, [] { return ModifyLogicDeviceEnable(Sub, Dev, 1, 1); }, -1, 0, {},
         1},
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
        {"remote", "ModifyReceiverKeyMode", Remote, [] { return ModifyReceiverKeyMode(Sub, Dev, 1, 2); }, -1, 0, {}, 1},
        {"remote", "ModifyRemoteDB30", Remote, [] { return ModifyRemoteDB30(Sub, Dev, 1, 1); }, -1, 2},
        {"remote", "ModifyRemoteD960", Remote, [] { return ModifyRemoteD960(Sub, Dev, Remote, 1, 2); }, -1, 0, {}, 1},
        {"remote", "ModifyNewAirControlD972", Remote, [] { return ModifyNewAirControlD972(Sub, Dev, 1, 2); }},
        {"remote", "DeleteRemoteEditGroup", Remote, [] { return DeleteRemoteEditGroup(Sub, Dev, 1); }, -1, 0, {}, 1},
        {"remote", "DeleteRemoteKey", Remote, [] { return DeleteRemoteKey(Sub, Dev, Remote, 1); }},
        {"room", "ModifyCurtainRunTime", Curtain, [] { return ModifyCurtainRunTime(Sub, Dev, 1, 0, 30); }, -1, 0, {},
         1},
        {"room", "ModifyCurtainCloseDelay", Curtain, [] { return ModifyCurtainCloseDelay(Sub, Dev, 1, 5); }, -1, 0, {},
         1},
        {"room", "SaveNewAirControl", Curtain, [] { return SaveNewAirControl(Sub, Dev, 0x12); }, -1, 0, {}, 1},
        {"room", "ModifyAirConditionTemperature", 60021,
         [] {
             // The window has to be a named local: it then lives until the return expression has
             // been evaluated, which covers the whole wait. An unnamed temporary would be
             // destroyed at the end of its own statement, before the request goes out, and the
             // refusal would arrive with no window open under AirConditionFormName.
             const TZanFormOf<QWidget> window(nullptr, AirConditionFormName);   // its replies count while it is open
             return ModifyAirConditionTemperature(Sub, Dev, 24);
         }},
        {"room", "ModifyAirConditionMode", 60021,
         [] {
             // Opened inside the lambda and not once for the whole test, so it exists just for
             // this row's run and is gone before the next row starts. The rows therefore do not
             // depend on each other's windows or on their order in the list.
             const TZanFormOf<QWidget> window(nullptr, AirConditionFormName);
             return ModifyAirConditionMode(Sub, Dev, 2, 1);
         }},
        {"room", "ModifyDivisionDeviceValid", 60020, [] { return ModifyDivisionDeviceValid(Sub, Dev, 1); }},
        {"room", "ModifySwitchRemark", 60003, [] { return ModifySwitchRemark(Dev, 1, QStringLiteral("Hall")); }, -1, 0,
         {}, 1},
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
        {"timer", "ModifyTimerChannelEnable", 60004, [] { return ModifyTimerChannelEnable(Sub, Dev, 1, 1); }, -1, 0, {},
         1},
    });
}

// The dimmer family's writes to the module: zones, scenes, sequences, channel tables, warnings and the net
// list, each refused.
TEST_F(WriteRefusalsTest, EveryDimmerWriteEndsOnTheFirstRefusal)
{
    // Twelve bytes of 0x32 (50), matching the 12 that most of the channel table rows pass beside
    // it; change the two together. ModifyChnsLimit appends one zero byte to it, so that row hands
    // over 13 bytes while still passing 12.
    const QByteArray levels(12, '\x32');
    // One byte with its four low bits set (0x0F = 00001111), used by the three warning rows, which
    // also pass 4. If that 4 is changed, look at this mask and at the length of limits as well.
    const QByteArray mask(1, '\x0F');
    // Four bytes of 0x64 (100), as many as the 4 passed in the same rows. ModifyWarnInfoTwo takes
    // it once; ModifyWarnInfoThree takes it twice, for two separate arguments, so both have the
    // same values there.
    const QByteArray limits(4, '\x64');
    // Two rows name their reply code, 0xF015 for the new load type layout and 0xF08B for
    // ModifyChnsChange; the others are answered with the request's code + 1. The status index
    // follows the width of what the answer repeats: channel 5 takes one byte, so 0xF5 is at index
    // 1, while channel 300 (0x012C) needs two, so it is at index 2. The rows with an open item of
    // 2, such as ModifyQueRemark, are run with the status alone, behind the first two payload
    // bytes and in front of them.
    ExpectEachEndsOnTheRefusal({
        {"dimmer", "ModifyNewAddress", Dimmer, [] { return ModifyNewAddress(Sub, Dev, 1); }},
        {"dimmer", "ModifyZoneRemark", Dimmer, [] { return ModifyZoneRemark(Sub, Dev, 1, QStringLiteral("Hall")); }, -1,
         0, {}, 1},
        // The channel remark's answer repeats the channel (two bytes on the 512-channel model) before its status; the
        // curtain controllers' layout is open.
        {"dimmer", "ModifyChnsRemark", Dimmer,
         [] { return ModifyChnsRemark(Sub, Dev, 5, QStringLiteral("Hall"), false); }, -1, 1},
        {"dimmer", "ModifyChnsRemark two-byte", 21,
         [] { return ModifyChnsRemark(Sub, Dev, 300, QStringLiteral("Hall"), true); }, -1, 2},
        {"room", "ModifyChnsRemark curtain", Curtain,
         [] { return ModifyChnsRemark(Sub, Dev, 3, QStringLiteral("East"), false); }, -1, 0, {}, 1},
        {"dimmer", "FreeRoomSeries", Dimmer, [] { return FreeRoomSeries(1, 2, Sub, Dev, false, 0); }},
        {"dimmer", "ModifyChnsLoadType old layout", Dimmer,
         [&] { return ModifyChnsLoadType(Sub, Dev, 12, levels, false); }},
        {"dimmer", "ModifyChnsLoadType new layout", Dimmer,
         [&] { return ModifyChnsLoadType(Sub, Dev, 12, levels, true); }, 0xF015},
        {"dimmer", "ModifyChnsLimit", Dimmer,
         [&] { return ModifyChnsLimit(Sub, Dev, Dimmer, 12, levels + char(0), false, 0); }, -1, 0, {}, 1},
        {"dimmer", "ModifyChnsChange", Dimmer, [&] { return ModifyChnsChange(Sub, Dev, levels, 2); }, 0xF08B},
        {"dimmer", "ModifyChnsDistributeTable", Dimmer,
         [&] { return ModifyChnsDistributeTable(Sub, Dev, levels, 1, 12); }},
        {"dimmer", "ModifyChnsMaxLevel", Dimmer, [&] { return ModifyChnsMaxLevel(Sub, Dev, 12, levels, false); }},
        {"dimmer", "ModifyChnsPowerOnDelayTime", Dimmer,
         [&] { return ModifyChnsPowerOnDelayTime(Sub, Dev, 12, levels, Dimmer); }},
        {"dimmer", "ModifyChnsTurnOnDelayTime", Dimmer,
         [&] { return ModifyChnsTurnOnDelayTime(Sub, Dev, 12, levels, Dimmer); }},
        {"dimmer", "Modify96ChannelGroupRemark", Dimmer,
         [] { return Modify96ChannelGroupRemark(Sub, Dev, 1, QStringLiteral("Group")); }, -1, 1},
        {"dimmer", "Modify96ChannelGroupLevel", Dimmer,
         [] { return Modify96ChannelGroupLevel(Sub, Dev, QByteArray(103, '\0')); }, -1, 0, {}, 1},
        {"dimmer", "ModifyQueRemark", Dimmer,
         [] { return ModifyQueRemark(Sub, Dev, 1, 2, QStringLiteral("Scene"), false); }, -1, 0, {}, 2},
        {"dimmer", "ModifyQueOfZone", Dimmer,
         [&] { return ModifyQueOfZone(Sub, Dev, 12, 1, 2, 0, 3, levels, false, 0); }},
        {"dimmer", "ModifyPowerOnResumeQue", Dimmer,
         [] { return ModifyPowerOnResumeQue(Sub, Dev, QByteArray(4, '\1')); }},
        {"dimmer", "ModifyPowerOnResumeQueFlag", Dimmer,
         [] { return ModifyPowerOnResumeQueFlag(Sub, Dev, QByteArray(4, '\1')); }},
        {"dimmer", "AddNewSeries", Dimmer, [] { return AddNewSeries(1, 2, Sub, Dev, false); }},
        {"dimmer", "ModifyStepOfSeries", Dimmer,
         [] { return ModifyStepOfSeries(Sub, Dev, 1, 2, 1, 3, 0, 5, 0, false); }},
        {"dimmer", "ModifySeries", Dimmer, [] { return ModifySeries(Sub, Dev, 1, 2, 0, 3, 1); }},
        {"dimmer", "ModifySeriesRemark", Dimmer,
         [] { return ModifySeriesRemark(Sub, Dev, 1, 2, QStringLiteral("Sequence")); }, -1, 0, {}, 2},
        {"dimmer", "ModifyHotelFireInterface", Dimmer,
         [] { return ModifyHotelFireInterface(Sub, Dev, 1, QByteArray(9, '\1')); }, -1, 2},
        {"dimmer", "ModifyLoadTime", Dimmer, [] { return ModifyLoadTime(Sub, Dev, 1, 0, 0, 1, 0); }, -1, 0, {}, 1},
        {"dimmer", "ModifyLoopWarnMode", Dimmer, [] { return ModifyLoopWarnMode(Sub, Dev, 1); }},
        {"dimmer", "ModifyWarnInfoOne", Dimmer, [&] { return ModifyWarnInfoOne(Sub, Dev, 1, 4, 1, mask); }},
        {"dimmer", "ModifyWarnInfoTwo", Dimmer, [&] { return ModifyWarnInfoTwo(Sub, Dev, 2, 4, mask, limits, 1); }},
        {"dimmer", "ModifyWarnInfoThree", Dimmer,
         [&] { return ModifyWarnInfoThree(Sub, Dev, 3, 4, mask, limits, limits, 1); }},
        {"dimmer", "ModifyACNetInfo", Dimmer, [] { return ModifyACNetInfo(Sub, Dev); }},
        {"dimmer", "ModifyACNetItem", Dimmer, [] { return ModifyACNetItem(Sub, Dev, 1, 1, 2, 3); }},
    });
}

// The sensor family's settings writes, of the switch, linear, motion and multi-input sensors. The short-time
// write is not here: its answer carries the time the sensor keeps, and 0xF5 is a time it may keep.
TEST_F(WriteRefusalsTest, EverySensorWriteEndsOnTheFirstRefusal)
{
    // The type appears twice in several rows, and the two must agree: as the row's device type it
    // goes into tmpDevice and into the answer's header, and as an argument it tells the write
    // which model it is talking to. Being constexpr, it can be passed by value inside a lambda
    // with no capture; flags and setting below have to be captured.
    constexpr quint16 Multi = 115;
    // Shared by the last two multi-input rows, ModifySensorKeyEnable's kind of call and the
    // retrigger write, which capture it by reference. The rows above them give the same 1, 0, 1, 0
    // pattern inline, so changing it here does not change those.
    const TFourFlags flags{1, 0, 1, 0};
    // Value-initialised on purpose of the test alone: the refusal does not depend on the settings
    // sent, since the device answers 0xF5 whatever the payload holds.
    const TSensorSettingBuf setting{};
    // None of these rows sets anything after start, so each is run once and the whole answer is
    // the single byte 0xF5 under the request's code + 1. A sensor write whose answer repeats an
    // item before the status does not fit that form: it needs a status index, or an open item
    // where the place of the status is not settled.
    ExpectEachEndsOnTheRefusal({
        {"sensor", "ModifySensorDelay", Sensor, [] { return ModifySensorDelay(Sub, Dev, 30); }},
        {"sensor", "ModifySensorReportDelay", Sensor, [] { return ModifySensorReportDelay(Sub, Dev, 30); }},
        {"sensor", "ModifySensorSensitivity", Sensor, [] { return ModifySensorSensitivity(Sub, Dev, 5); }},
        {"sensor", "ModifyTouchOffAgain", Sensor, [] { return ModifyTouchOffAgain(Sub, Dev, 1); }},
        {"sensor", "ModifySensorMaxLevel", Sensor, [] { return ModifySensorMaxLevel(Sub, Dev, 100); }},
        {"sensor", "ModifySensorChangeValue", Sensor, [] { return ModifySensorChangeValue(Sub, Dev, 5); }},
        {"sensor", "ModifySensorJumpinessValue", Sensor, [] { return ModifySensorJumpinessValue(Sub, Dev, 5); }},
        {"sensor", "ModifyMotionSensorMainSubTable", Motion,
         [] { return ModifyMotionSensorMainSubTable(Sub, Dev, 1, 1, 2, 3); }},
        {"sensor", "Modify12SensorSwitchType", Multi,
         [] { return Modify12SensorSwitchType(Sub, Dev, Multi, {1, 0, 1, 0}); }},
        {"sensor", "ModifyMultiSensorPowerOnResume", Multi,
         [] { return ModifyMultiSensorPowerOnResume(Sub, Dev, Multi, {1, 0, 1, 0}); }},
        {"sensor", "Modify12SensorMode", Multi, [] { return Modify12SensorMode(Sub, Dev, Multi, {1, 0, 1, 0}); }},
        {"sensor", "Modify12SensorOnOffRemark", Multi,
         [] { return Modify12SensorOnOffRemark(Sub, Dev, 1, 1, QStringLiteral("Door")); }},
        {"sensor", "Modify12SensorOffDelay", Multi, [] { return Modify12SensorOffDelay(Sub, Dev, 1, 1, 0, 5); }},
        {"sensor", "Modify12SensorEnableHighLow", Multi,
         [] { return Modify12SensorEnableHighLow(Sub, Dev, 1, 1, QStringLiteral("1.0"), QStringLiteral("2.0")); }},
        {"sensor", "Modify12SensorSecurity", Multi, [&] { return Modify12SensorSecurity(Sub, Dev, setting); }},
        {"sensor", "Modify12SensorKeyEnable", Multi, [&] { return Modify12SensorKeyEnable(Sub, Dev, Multi, flags); }},
        {"sensor", "Modify12SensorRetrigger", Multi, [&] { return Modify12SensorRetrigger(Sub, Dev, flags); }},
    });
}

// The timer family's calendar, channel, day-mode and group writes.
TEST_F(WriteRefusalsTest, EveryTimerWriteEndsOnTheFirstRefusal)
{
    // This type is one of those SetUp inserts into defDeviceType, with area 4, before it announces
    // the catalogue change and registers the families. Another type number used here must either
    // be in the fixture database already or be added to ExtraTypes with its area.
    constexpr quint16 Timer = 60004;
    // An empty member is enough for DeleteGroupMember, because the device refuses without looking
    // at the content. The row captures it by reference, and it stays alive until the call below
    // has finished.
    const TTargetBytes member{};
    // The open item differs with how many leading bytes the write uses to name its target: 1 for a
    // channel remark, 2 for a season, 3 for a rest day, 5 for a day-mode remark, 6 for day-mode
    // content. For the rest day the three answers are 0xF5, the first three payload bytes then
    // 0xF5, and 0xF5 then those three bytes. Should a payload be shorter than the item, the device
    // fills up with zero bytes, so the status keeps its place.
    ExpectEachEndsOnTheRefusal({
        {"timer", "ModifyTimerLatitudeLongitude", Timer,
         [] { return ModifyTimerLatitudeLongitude(Sub, Dev, 31, 10, 121, 20, 8, 0); }},
        {"timer", "ModifySeason", Timer, [] { return ModifySeason(Sub, Dev, 1, 1, 3, 1, 5, 31); }, -1, 0, {}, 2},
        {"timer", "ModifyTimerRestDay", Timer, [] { return ModifyTimerRestDay(Sub, Dev, 1, 1, 0, 6); }, -1, 0, {}, 3},
        {"timer", "ModifyTimerFeast", Timer, [] { return ModifyTimerFeast(Sub, Dev, 1, 1, 12, 25, 1); }},
        {"timer", "ModifyTimerOverDay", Timer, [] { return ModifyTimerOverDay(Sub, Dev, 1, 1, 12, 31, 23, 0); }, -1, 0,
         {}, 2},
        {"timer", "ModifyTimerChannelRemark", Timer,
         [] { return ModifyTimerChannelRemark(Sub, Dev, 1, QStringLiteral("Garden")); }, -1, 0, {}, 1},
        {"timer", "ModifyTimerDayRemark", Timer,
         [] { return ModifyTimerDayRemark(Sub, Dev, 1, 1, 0, 1, QStringLiteral("Weekday")); }, -1, 0, {}, 2},
        {"timer", "ModifyDayModeRemark", Timer,
         [] { return ModifyDayModeRemark(Sub, Dev, 1, 0, 1, 1, 1, QStringLiteral("Morning")); }, -1, 0, {}, 5},
        {"timer", "ModifyTimerDayModeContent", Timer,
         [] { return ModifyTimerDayModeContent(Sub, Dev, 1, 1, 0, 0, 0, 0, QByteArray(3, '\1')); }, -1, 0, {}, 6},
        {"timer", "AddNewTimerGroup", Timer, [] { return AddNewTimerGroup(Sub, Dev, 3, false); }},
        {"timer", "AddNewGroupMember", Timer, [] { return AddNewGroupMember(Sub, Dev, 3, false); }},
        {"timer", "ModifyTimerGroupRemark", Timer,
         [] { return ModifyTimerGroupRemark(Sub, Dev, 3, QStringLiteral("Lights")); }, -1, 0, {}, 2},
        {"timer", "DeleteGroupMember", Timer, [&] { return DeleteGroupMember(Sub, Dev, 3, 1, member, Dimmer, false); }},
    });
}

// The panel family's key, lamp, air-conditioning, hotel and page writes.
TEST_F(WriteRefusalsTest, EveryPanelWriteEndsOnTheFirstRefusal)
{
    // Filled in step by step for the last row, ModifyClockSetting1924, which captures it by
    // reference: key 1, hour 7, weekday mode with one day switched on. That row has an open item
    // of 1, so the same alarm is written three times, once for each place the status may take.
    TAlarmClock alarm;
    alarm.KeyIndex = 1;
    alarm.Mode = AlarmWeekdays;
    alarm.Hour = 7;
    alarm.OnWeekday[0] = true;
    // The fields not named here take their defaults, and Parms is given as empty. The address in
    // it, sub-net 1 and device 2, belongs to the object being described; the write itself goes to
    // (Sub, Dev), device 30, and that is where the refusal comes from.
    const TAirObjRecord airObject{.Type = 1, .Order = 1, .Kind = 1, .SubNetID = 1, .DeviceID = 2, .Parms = {}};
    // One identity serves the three ModifyHotelIdentity rows, for types 3060, 3061 and 3064. Each
    // of those rows states its type twice, as the device listed and as the argument of the write,
    // so that the write is tried for the same model that answers it.
    const THotelIdentity identity{.Name = QStringLiteral("Room"), .Building = 1, .Floor = 2, .Room = 203};
    // Used by the doorbell, linkage, sensitivity, card history and clock rows as well as the first
    // identity row. The type is part of what is tested, as it decides both the tmpDevice entry and
    // the device type in the answer's header.
    constexpr quint16 HotelPanel = 3060;
    // Apart from the last, these rows leave the defaults, so the answer is 0xF5 alone under the
    // request's code + 1. ModifyClockSetting1924 leaves the status's place open by one byte and is
    // run three times; its scoped trace names the item bytes before and after the status, which
    // tells a failing layout from the others.
    ExpectEachEndsOnTheRefusal({
        {"panel", "ModifyPanelKeyMode", Panel, [] { return ModifyPanelKeyMode(Sub, Dev, QByteArray(4, '\1')); }},
        {"panel", "ModifyPannelKeyMutex", Panel, [] { return ModifyPannelKeyMutex(Sub, Dev, QByteArray(4, '\1')); }},
        {"panel", "ModifyPanelLEDLevel", Panel, [] { return ModifyPanelLEDLevel(Sub, Dev, 10, 20, 0, {1, 2, 3, 4}); }},
        {"panel", "ModifyPanelStateSet", Panel, [] { return ModifyPanelStateSet(Sub, Dev, QByteArray(4, '\1')); }},
        {"panel", "ModifyPanelAdjustSave", Panel, [] { return ModifyPanelAdjustSave(Sub, Dev, QByteArray(2, '\1')); }},
        {"panel", "ModifyLampDelayOfCondition", Panel,
         [] { return ModifyLampDelayOfCondition(Sub, Dev, 1, 2, 3, 4, Panel); }},
        {"panel", "ModifyLampDelayOfConditionMulti", Panel,
         [] { return ModifyLampDelayOfConditionMulti(Sub, Dev, QByteArray(5, '\1')); }},
        {"panel", "ModifyDMXStartAddr", Panel, [] { return ModifyDMXStartAddr(Sub, Dev, QByteArray(4, '\1')); }},
        {"panel", "ModifySignINBase", Panel, [] { return ModifySignINBase(Sub, Dev, Panel); }},
        {"panel", "SaveAirSetConn", Panel, [] { return SaveAirSetConn(Sub, Dev, 1, 2, 3, 4); }},
        {"panel", "SaveAirSetTem", Panel,
         [] { return SaveAirSetTem(Sub, Dev, {20, 21, 22, 23, 24, 25, 26, 27}, Panel); }},
        {"panel", "SaveAirObjInfoToDevice", Panel, [&] { return SaveAirObjInfoToDevice(Sub, Dev, airObject); }},
        {"panel", "SaveBroadAirInfo", Panel, [] { return SaveBroadAirInfo(Sub, Dev, 1, 2, 3); }},
        {"panel", "SaveAirBmpDefOrSet", Panel, [] { return SaveAirBmpDefOrSet(Sub, Dev, QByteArray(3, '\1')); }},
        {"panel", "SaveAirTimeType", Panel, [] { return SaveAirTimeType(Sub, Dev, QByteArray(2, '\1')); }},
        {"panel", "ModifyAirControlOptionIR", Panel,
         [] { return ModifyAirControlOptionIR(Sub, Dev, QByteArray(4, '\1')); }},
        {"panel", "ModifyAirPowerSave", Panel, [] { return ModifyAirPowerSave(Sub, Dev, 1, 0, Panel); }},
        {"panel", "ModifyAirTempSensors", Panel, [] { return ModifyAirTempSensors(Sub, Dev); }},
        {"panel", "WriteCloseDelay door key", Panel,
         [] { return WriteCloseDelay(Sub, Dev, TCloseDelayWrite::DoorKeySeconds, 1, {1, 30}); }},
        {"panel", "ModifyDoorbellFlags", HotelPanel, [] { return ModifyDoorbellFlags(Sub, Dev, true, false, true); }},
        {"panel", "ModifyIndicatorLinkage", HotelPanel,
         [] { return ModifyIndicatorLinkage(Sub, Dev, QByteArray(8, '\1')); }},
        {"panel", "ModifySensitivity", HotelPanel, [] { return ModifySensitivity(Sub, Dev, 4); }},
        {"panel", "ModifyHotelIdentity 3060", HotelPanel,
         [&] { return ModifyHotelIdentity(Sub, Dev, HotelPanel, identity); }},
        {"panel", "ModifyHotelIdentity 3061", 3061, [&] { return ModifyHotelIdentity(Sub, Dev, 3061, identity); }},
        {"panel", "ModifyHotelIdentity 3064", 3064, [&] { return ModifyHotelIdentity(Sub, Dev, 3064, identity); }},
        {"panel", "ClearCardHistory", HotelPanel, [] { return ClearCardHistory(Sub, Dev); }},
        {"panel", "ModifyPanelClock", HotelPanel, [] { return ModifyPanelClock(Sub, Dev, QByteArray(6, '\1')); }},
        {"panel", "ModifyRadioName", Panel, [] { return ModifyRadioName(Sub, Dev, 1, QStringLiteral("News")); }},
        {"panel", "ModifyClockSetting1924", Panel, [&] { return ModifyClockSetting1924(Sub, Dev, alarm); }, -1, 0, {},
         1},
    });
}

// The room family's writes: fresh-air control, network switch, audio player and division. The air conditioner's
// automatic setting is a universal switch, whose answer (number and state) holds no status to refuse with.
TEST_F(WriteRefusalsTest, EveryRoomWriteEndsOnTheFirstRefusal)
{
    // SetUp adds these three to defDeviceType, in areas 3, 20 and 21. Curtain is not repeated here
    // because the fixture header already declares it for the curtain and fresh-air rows.
    constexpr quint16 Switch = 60003, Division = 60020, AirCondition = 60021;
    // The audio writes take address and type together, so this must match both the fixture's (Sub,
    // Dev) and the 902 in each audio row. With another address here, the device listed in
    // tmpDevice would not be the one written to.
    const TAudioDevice player{Sub, Dev, 902};
    const TSwitchPortSubNets ports{};
    // Shared by ModifySwitchConfig and ModifySwitchIDByMAC. Both are also passed Dev twice, so the
    // two device numbers they are given are the same and agree with the device listed for the row.
    const TSwitchMAC mac{1, 2, 3, 4, 5, 6, 7, 8};
    // The switch writes take no sub-net argument. If one addresses sub-net 255, the fixture's
    // device answers from Sub, so the refusal still comes from the listed address.
    // WriteAudioPlaylistIndex is the one row here with a status index: 3 means the answer is the
    // first three payload bytes and then 0xF5, four bytes in all.
    ExpectEachEndsOnTheRefusal({
        {"room", "SaveNewAirTime", Curtain, [] { return SaveNewAirTime(Sub, Dev, {1, 2, 3, 4}); }},
        {"room", "SaveNewAirWindEle", Curtain, [] { return SaveNewAirWindEle(Sub, Dev, {80, 50, 20}); }},
        {"room", "SaveNewAirRelayFun", Curtain, [] { return SaveNewAirRelayFun(Sub, Dev, 1, 2, {1, 2, 3, 4}); }},
        {"room", "ModifySwitchNetInfo", Switch,
         [] { return ModifySwitchNetInfo(Dev, 6000, {127, 0, 0, 1}, {127, 0, 0, 1}, {1, 2, 3, 4, 5, 6}); }},
        {"room", "ModifySwitchConfig", Switch, [&] { return ModifySwitchConfig(Dev, Dev, ports, mac); }},
        {"room", "ModifySwitchIDByMAC", Switch, [&] { return ModifySwitchIDByMAC(Dev, Dev, mac); }},
        {"room", "DeleteAudioItem", 902, [&] { return DeleteAudioItem(player, QByteArray("SONG.MP3")); }},
        {"room", "DeleteAudioPlaylist", 902, [&] { return DeleteAudioPlaylist(player, QByteArray("LIST1")); }},
        {"room", "ModifyAudioFileAttribute", 902,
         [&] { return ModifyAudioFileAttribute(player, QByteArray("SONG.MP3"), 1); }},
        {"room", "WriteAudioPlaylistFile", 902,
         [&] { return WriteAudioPlaylistFile(player, 1, 0, QByteArray(16, '\1')); }},
        {"room", "WriteAudioPlaylistIndex", 902,
         [&] { return WriteAudioPlaylistIndex(player, 1, QByteArray(21, '\1')); }, -1, 3},
        {"room", "WriteAudioSetting", 902, [&] { return WriteAudioSetting(player, 1, 2); }},
        {"room", "ModifyAudioFTPItem", 902, [&] { return ModifyAudioFTPItem(player, 2, QByteArray("user")); }},
        {"room", "ModifyRadioStation", 902,
         [&] { return ModifyRadioStation(player, 1, 1005, QStringLiteral("News")); }},
        {"room", "ReadModifyTemperatureBroadcast write", AirCondition,
         [] {
             // Keeps a window of this name open until the write has returned, as the temperature
             // and mode rows of the first test do.
             const TZanFormOf<QWidget> window(nullptr, AirConditionFormName);
             // The same function also reads; the access argument selects the write, which is the
             // half this row is about.
             return ReadModifyTemperatureBroadcast(Sub, Dev, TBroadcastAccess::Write);
         }},
        {"room", "ModifyDivisionGroup", Division,
         [] { return ModifyDivisionGroup(Sub, Dev, Division, QByteArray(25, '\1')); }},
        {"room", "ModifyDivisionGroupRemark", Division,
         [] { return ModifyDivisionGroupRemark(Sub, Dev, 1, QStringLiteral("Hall")); }},
        {"room", "ModifyDivisionKeyMode", Division,
         [] { return ModifyDivisionKeyMode(Sub, Dev, QByteArray(16, '\1'), 1, Division); }},
        {"room", "ModifyDivisionKeyRemark", Division,
         [] { return ModifyDivisionKeyRemark(Sub, Dev, 1, QStringLiteral("Key"), Division, 1); }},
    });
}

// The control-target editor reaches the families' target writes through their registry: every write registered
// there has its row, so a target write added later is held to the same rule.
TEST_F(WriteRefusalsTest, EveryRegisteredTargetWriteEndsOnTheFirstRefusal)
{
    // This and listTarget are lent by reference to several rows. They are declared before the row
    // list, so they are destroyed after it and the lambdas stay valid for both passes over the
    // rows.
    const TTargetBytes target{};
    const TListTarget listTarget{};
    // Kept in a named list, unlike in the other tests, because it is walked twice: for the names
    // and then for the runs. Here the name is more than a label for messages: it is compared with
    // the registry's name, so it must be spelled exactly the same, with no added note such as a
    // model number. A status index says how many payload bytes come before 0xF5, for example 5 for
    // ModifySensorBlockInfo and 3 for ModifySensorObjectInfo.
    const std::vector<TWriteRow> rows = {
        {"converter", "ModifySumSungObject", 60024,
         [] {
             // The 1005 is a field of the object handed to the writer and has nothing to do with
             // the row's 60024, which is the type of the converter that is written to and that
             // answers.
             const TConverterObject object{.CommandNo = 1, .ObjectNo = 2, .DeviceType = 1005};
             return RunTargetWriter(TargetWrite::ModifySumSungObject, Sub, Dev, object);
         }},
        {"converter", "ModifyEIBObject", 60027,
         [&] { return RunTargetWriter(TargetWrite::ModifyEIBObject, Sub, Dev, quint8(0), listTarget); }},
        {"converter", "ModifyHaiObject", 1030,   // the HAI converter, area 34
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
             // Fields not named keep their defaults; the key and the object number are the ones
             // given a value.
             return RunTargetWriter(TargetWrite::ModifyDivisionKeyMember, Sub, Dev,
                                    TDivisionKeyMember{.Key = 1, .ObjectNo = 1});
         }},
        {"security", "ModifySecurity0118", Security,
         [&] { return RunTargetWriter(TargetWrite::ModifySecurity0118, Sub, Dev, listTarget, quint8(0)); }},
        {"security", "ModifyNewSecurityTarget", Security,
         [] {
             // The row sets no reply code, so the device answers with one more than whatever code
             // the frame carries: a request sent as 0x0118 comes back as 0x0119. The 11 zero bytes
             // are the record passed along with that code.
             return RunTargetWriter(TargetWrite::ModifyNewSecurityTarget, Sub, Dev, quint16(0x0118), QByteArray(11, '\0'),
                                    QStringLiteral("Target"));
         }},
        {"sensor", "ModifySensorBlockInfo", Sensor,
         [] { return RunTargetWriter(TargetWrite::ModifySensorBlockInfo, Sub, Dev, quint8(1), quint8(1), quint8(0), quint16(0)); },
         -1, 5},
        {"sensor", "ModifySensorBlockObjectInfo", Sensor,
         [] {
             // With a status index of 7 the answer is eight bytes long: the first seven of the
             // request's payload, zero-filled if there are fewer, and then 0xF5.
             // ModifySensorBlockInfo above has its status two bytes earlier, so the two indexes
             // are not interchangeable.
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
    // The names are collected before anything is sent, so the coverage check does not depend on
    // how the runs turn out.
    for (const TWriteRow& row : rows)
        covered.insert(row.name);
    // Read after SetUp has registered the families as the program does. The check is not fatal:
    // each name without a row is reported, and the rows that do exist are still run. It looks in
    // one direction only; a row for a write that sends nothing shows up in the run below, where
    // one frame is required.
    for (const auto& [name, writer] : TargetWriterRegistry::Writers())
        EXPECT_TRUE(covered.contains(name)) << name << " is registered but has no refusal row";
    // The runs do not build on one another: each empties tmpDevice, clears the recorded frames,
    // messages and pending clock events, and sets the device up again from its row, so rows may be
    // added or moved freely.
    ExpectEachEndsOnTheRefusal(rows);
}

} // namespace

} // namespace test_WriteRefusals
