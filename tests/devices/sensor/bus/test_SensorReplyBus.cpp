// The main window's sensor requests against simulated sensors over the real UDP way on loopback, answered
// through the dispatcher and the sensor reply unit into the working tables.

#include "tests/devices/sensor/bus/SensorBusTestSupport.h"
#include "devices/sensor/protocol/zanSensorRequests.h"

namespace test_SensorReplyBus {

namespace {

using namespace sensor_bus;
using SensorReplyBusTest = TSensorBusTest;

// SetUp gave the dry contact sensor block 0 of sensor type 4, and the motion sensor block 1 of
// type 6 with level 1500.
TEST_F(SensorReplyBusTest, BlockReadsFillTheBlockTables)
{
    ExpectAnswered([] { return ReadSensorBlockInfo(Sub, DryContact, 0, 1, true); });
    ExpectAnswered([] { return ReadSensorBlockInfo(Sub, Motion, 1, 1, true); });
    EXPECT_EQ(Rows("select SensorType, ActionType from tmpSensorTypeInfo where DIndex=?", DryContact),
              QStringList{"4|1"});
    // The dry contact block has no start level, and its column has to stay NULL, not become 0. The
    // motion sensor's row below does get its 1500, along with the mark that it was read.
    EXPECT_EQ(Rows("select SensorType, BlockID, LevelStart from tmpSensorBlockInfo where DIndex=?", DryContact),
              QStringList{"4|0|NULL"});
    EXPECT_EQ(Rows("select SensorType, BlockID, LevelStart, IsHadUpdatedLevel from tmpSensorBlockInfo"
                   " where DIndex=?",
                   Motion),
              QStringList{"6|1|1500|1"});
    EXPECT_EQ(Rows("select IsHadUpdatedSensorType from tmpDevice where DIndex=?", Motion), QStringList{"1"});
}

// The 1200 was put into the linear sensor's memory by SetUp. No level was set there for the motion
// sensor, whose column must still end up as 20000.
TEST_F(SensorReplyBusTest, MaximumLevelsArriveAsEachTypeReportsThem)
{
    ExpectAnswered([] { return ReadSensorMaxLevel(Sub, Linear, 1); });
    ExpectAnswered([] { return ReadSensorMaxLevel(Sub, Motion, 1); });
    EXPECT_EQ(Rows("select MaxLevel, IsHadUpdatedMaxLevel from tmpDevice where DIndex=?", Linear),
              QStringList{"1200|1"});
    EXPECT_EQ(Rows("select MaxLevel from tmpDevice where DIndex=?", Motion), QStringList{"20000"});
}

TEST_F(SensorReplyBusTest, TheTwelveChannelSensorConfirmsItsPowerOnStateAndATarget)
{
    ExpectAnswered([] { return ReadMultiSensorPowerOnResume(Sub, Inputs, 1, true); });
    ExpectAnswered([] { return Modify12SensorObjectInfo(Sub, Inputs, 3, 1, 2, 1, 9, 0, 5, 7, 1, 30, 114, 0); });
    // The simulator files a target under its input, state and number, here 3, 1 and 2. The running
    // time of 1 minute 30 seconds is stored as 90 seconds in two bytes, high byte first.
    EXPECT_EQ(bus.FindDevice(Sub, Inputs)->Memory[QByteArrayLiteral("target") + BytesOf({3, 1, 2})],
              BytesOf({0, 1, 9, 5, 7, 0, 90}));
}

} // namespace

} // namespace test_SensorReplyBus
