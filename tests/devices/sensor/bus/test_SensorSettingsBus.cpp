// The switch, motion and linear sensor requests against the simulated sensors over the real UDP way: each write,
// then its read, brings back what was written, through the sensor reply unit into the working tables and the
// reply fields.

#include "tests/devices/sensor/bus/SensorBusTestSupport.h"
#include "devices/sensor/linear/unitUDPSentconstDeviceAreaLinearity.h"
#include "devices/sensor/switch/unitUDPSentconstDeviceAreaMotionSensor.h"
#include "devices/sensor/switch/unitUDPSentconstDeviceAreaSwitchSensor.h"
#include "devices/sensor/protocol/zanSensorRequests.h"
#include "devices/sensor/protocol/zanSensorState.h"

namespace test_SensorSettingsBus {

namespace {

using namespace sensor_bus;
using SensorSettingsBusTest = TSensorBusTest;

TEST_F(SensorSettingsBusTest, OneValueSettingsReadBackAsWritten)
{
    // Write and read are kept as functions so that they run inside the loop, under the case's
    // name, and not while the table is built.
    struct TCase {
        const char* name;
        std::function<bool()> write;
        std::function<bool()> read;
        // Needs exactly one placeholder, which Rows fills with the device index.
        const char* select;
        quint8 device;
        // The single expected row, several columns joined by "|", as in "14|1" for a sensitivity
        // of 14 that is marked as read.
        QString expected;
    };
    // Most cases expect the number they wrote. The delay of 4000 seconds is above 3600 and does
    // not fit in one byte, so it must come back whole. The jumpiness is the exception: 60 is
    // written and 50 is expected, as larger values are cut to the limit.
    const TCase cases[] = {
        {"delay, beyond an hour on type 125", [] { return ModifySensorDelay(Sub, Motion, 4000); },
         [] { return ReadSensorDelayTime(Sub, Motion, 0); },
         "select DelayTime from tmpSensorTypeInfo where DIndex=? and SensorType=0 and ActionType=1", Motion, "4000"},
        {"report delay", [] { return ModifySensorReportDelay(Sub, ShortMotion, 30); },
         [] { return ReadSensorReportDelayTime(Sub, ShortMotion, 0); },
         "select ReportDelay from tmpSensorTypeInfo where DIndex=?", ShortMotion, "30"},
        {"sensitivity", [] { return ModifySensorSensitivity(Sub, Motion, 14); },
         [] { return ReadSensorSensitivity(Sub, Motion, 0, true); },
         "select SensorSensitivity, IsHadUpdatedSensorSensitivity from tmpDevice where DIndex=?", Motion, "14|1"},
        {"re-trigger", [] { return ModifyTouchOffAgain(Sub, Motion, 1); }, [] { return ReadTouchoffAgain(Sub, Motion); },
         "select TouchoffAgain from tmpDevice where DIndex=?", Motion, "1"},
        {"maximum level", [] { return ModifySensorMaxLevel(Sub, Linear, 1500); },
         [] { return ReadSensorMaxLevel(Sub, Linear, 0); }, "select MaxLevel from tmpDevice where DIndex=?", Linear,
         "1500"},
        {"change value", [] { return ModifySensorChangeValue(Sub, Linear, 5); },
         [] { return ReadSensorChangeValue(Sub, Linear, 0); }, "select ChangeValue from tmpDevice where DIndex=?",
         Linear, "5"},
        {"jumpiness, kept at 50 at most", [] { return ModifySensorJumpinessValue(Sub, Linear, 60); },
         [] { return ReadJumpinessValue(Sub, Linear, 0); }, "select JumpinessValue from tmpDevice where DIndex=?",
         Linear, "50"},
        {"block start level", [] { return ModifySensorBlockInfo(Sub, Motion, 6, 2, SensorBlockPlainMode, 2500); },
         [] { return ReadSensorBlockInfo(Sub, Motion, 2, 0, true); },
         "select LevelStart from tmpSensorBlockInfo where DIndex=? and SensorType=6 and BlockID=2", Motion, "2500"},
        {"the sensor's own enable", [] { return ModifyUniversalSwitchStatus(Sub, Linear, 255, 255); },
         [] { return ReadUniversalSwitchStatus(Sub, Linear, 255, 0); },
         "select SensorLocalControl from tmpDevice where DIndex=?", Linear, "255"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectAnswered(c.write);
        ExpectAnswered(c.read);
        // Compares the whole list, so a missing row or a second one fails too. The checks do not
        // stop the test, and the remaining cases still run.
        EXPECT_EQ(Rows(c.select, c.device), QStringList{c.expected});
    }
}

TEST_F(SensorSettingsBusTest, MotionSensorModesAndTablesReadBackAsWritten)
{
    ExpectAnswered([] { return ModifyMotionSensorWorkMode(Sub, Motion, 2); });
    ExpectAnswered([] { return ReadMotionSensorMode(Sub, Motion); });
    EXPECT_EQ(MotionSensorMode, 2);

    // Two rows are written and the first of them is read. Row 4 holds other values (0, 3, 40), so
    // a read that merely returned the latest write would be noticed.
    ExpectAnswered([] { return ModifyMotionSensorMainSubTable(Sub, Motion, 5, 1, 3, 30); });
    ExpectAnswered([] { return ModifyMotionSensorMainSubTable(Sub, Motion, 4, 0, 3, 40); });
    ExpectAnswered([] { return ReadMotionSensorMainSubTable(Sub, Motion, 5); });
    EXPECT_EQ(MainSubTableRow.Valid, 1);
    EXPECT_EQ(MainSubTableRow.SubNetID, 3);
    EXPECT_EQ(MainSubTableRow.DeviceID, 30);

    ExpectAnswered([] { return ModifySensorShortTime(Sub, Motion, 40); });
    // Cleared so that the 40 can only come from the read that follows.
    SensorShortTime = 0;
    ExpectAnswered([] { return ReadSensorShortTime(Sub, Motion); });
    EXPECT_EQ(SensorShortTime, 40);
    ExpectAnswered([] { return ModifySensorShortTimeStatus(Sub, Motion, true); });
    ExpectAnswered([] { return ReadSensorShortTimeStatus(Sub, Motion); });
    // The status is written as true but read back as 128, the top bit of the byte, so it must not
    // be compared with 1.
    EXPECT_EQ(SensorTimeStatus, 128);

    // A target's valid flag is the universal switch 200 + its number; the block's read brings all 104 back.
    ExpectAnswered([] { return ModifyMotionSensorObjectEnable(Sub, Motion, 201, 1); });
    // 255 is the highest switch number a byte can hold, and by the rule above it belongs to target
    // 55.
    ExpectAnswered([] { return ModifyMotionSensorObjectEnable(Sub, Motion, 255, 1); });
    ExpectAnswered([] { return ReadSensorTargetValidBits(Sub, Motion, 2); });
    // Switch 200 was never set, so its bit must be 0; bits shifted by one place would show here.
    EXPECT_EQ(SensorTargetValidBit(200), 0);
    EXPECT_EQ(SensorTargetValidBit(201), 1);
    EXPECT_EQ(SensorTargetValidBit(255), 1);
    // Only the sensor's confirmation is checked for this write; the value is not read back.
    ExpectAnswered([] { return ModifyReadyModeRowValue(Sub, Motion, 3, 7); });
}

TEST_F(SensorSettingsBusTest, TheReadyModeTimeTravelsInTheWidthOfTheType)
{
    // 300 needs two bytes, which the 125 has for this time. Cut to one byte it would come back as
    // 44 (300 - 256).
    ExpectAnswered([] { return ModifyMotionSensorModeLongTime(Sub, Motion, true, 300); });
    ExpectAnswered([] { return ReadReadyModeFlag(Sub, Motion); });
    EXPECT_EQ(ReadyModeActive, 1);
    EXPECT_EQ(ReadyModeTime, 300);

    // The 124 takes its time through the other request, with a value that fits in one byte.
    // ReadyModeActive and ReadyModeTime still hold 1 and 300 from the motion sensor, so this read
    // has to replace both.
    ExpectAnswered([] { return ModifyMotionSensorMode(Sub, ShortMotion, false, 90); });
    ExpectAnswered([] { return ReadReadyModeFlag(Sub, ShortMotion); });
    EXPECT_EQ(ReadyModeActive, 0);
    EXPECT_EQ(ReadyModeTime, 90);
}

} // namespace

} // namespace test_SensorSettingsBus
