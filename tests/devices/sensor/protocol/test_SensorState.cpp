// The sensor family's run-long values: reset with the program-wide values, the protocol's names for shared
// storage, and the universal switches that carry target valid flags.

#include "tests/devices/sensor/protocol/SensorTestSupport.h"
#include "tests/support/StateResetCheck.h"
#include "devices/sensor/area30/protocol/zanSensorHState.h"
#include "devices/sensor/linear/zanSensorLinearityState.h"
#include "devices/sensor/protocol/zanSensorState.h"
#include "devices/sensor/twelve/zan12ChannelSensorState.h"

#include <stdexcept>

namespace test_SensorState {

namespace {

using SensorStateTest = TLanguageTest;

// Each value is given something other than its empty state first, so a value left out of the reset
// fails by name. Registering twice must not break the reset that follows.
TEST_F(SensorStateTest, TheFamilysValuesAreResetWithTheSharedOnes)
{
    RegisterSensorFamily();
    RegisterSensorFamily(); // a second registration changes nothing
    MotionSensorMode = 2;
    SensorSecurityLink[9] = 7;
    MultiSensorSettingBuf[0] = 0xF8;
    MultiSensorKeyStatus[7] = 1;
    Reply12SensorRemark = QStringLiteral("Door");
    ResetPublicVariants();
    EXPECT_EQ(MotionSensorMode, 0);
    EXPECT_EQ(SensorSecurityLink[9], 0);
    EXPECT_EQ(MultiSensorSettingBuf[0], 0);
    EXPECT_EQ(MultiSensorKeyStatus[7], 0);
    EXPECT_TRUE(Reply12SensorRemark.isEmpty());
    // The hand-picked values above show the effect of the real reset; this check goes over the
    // family's state list.
    EXPECT_STATE_LIST_RESETS(ZAN_SENSOR_STATE);
}

TEST_F(SensorStateTest, TheValuesOfEachSensorKindAreResetWithTheSharedOnes)
{
    EXPECT_STATE_LIST_RESETS(ZAN_SENSORH_STATE);
    EXPECT_STATE_LIST_RESETS(ZAN_LINEAR_SENSOR_STATE);
    EXPECT_STATE_LIST_RESETS(ZAN_12CHANNEL_SENSOR_STATE);
}

TEST_F(SensorStateTest, ProtocolNamesShareTheStorageOfTheOlderNames)
{
    // Values are written under one name and read under the other. If one of a pair became a
    // separate variable, the read would miss what was just written.
    ReadyModeActive = 1;
    ReadyModeTime = 900;
    MainSubTableRow.SubNetID = 3;
    CopiedSensorTarget[7] = 0x2C;
    MultiSensorSwitchTypes = {0, 1, 255};
    RemoteScreenLight = 80;
    EXPECT_EQ(ReadyModeEnable, 1);
    EXPECT_EQ(ReadyModeSeconds, 900);
    EXPECT_EQ(SwitchSensorMainSub2, 3);
    EXPECT_EQ(SwitchSensorCopyBuf[7], 0x2C);
    EXPECT_EQ(TwelveSensorKeyFlags.size(), 3u);
    EXPECT_EQ(RemoteScrLighten, 80);
    ResetPublicVariants();
    EXPECT_EQ(ReadyModeTime, 0);
    EXPECT_EQ(MainSubTableRow.SubNetID, 0);
}

TEST_F(SensorStateTest, UniversalSwitches200To303CarryTheTargetValidFlags)
{
    SensorTargetValidBit(200) = 1;
    SensorTargetValidBit(303) = 1;
    // The flag's index is the switch number less 199: switch 200 uses index 1 and switch 303 uses
    // index 104.
    EXPECT_EQ(SensorTargetValidBits[1], 1);
    EXPECT_EQ(SensorTargetValidBits[104], 1);
    EXPECT_TRUE(IsSensorTargetSwitch(240));
    // 199 and 304 lie just outside the range, so a limit off by one is caught. The flag accessor
    // throws there instead of handing out a reference to a neighbouring element.
    for (int outside : {0, 199, 304, 1000}) {
        EXPECT_FALSE(IsSensorTargetSwitch(outside)) << outside;
        EXPECT_THROW(SensorTargetValidBit(outside), std::out_of_range) << outside;
    }
}

} // namespace

} // namespace test_SensorState
