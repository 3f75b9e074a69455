// The sensor requests: against scripted answers and through the real UDP way against the simulator.
#include "tests/support/FamilyRequestTestSupport.h"
#include "devices/sensor/protocol/zanSensorState.h"
#include "devices/sensor/protocol/zanSensorRequests.h"

#include <functional>

namespace test_SensorRequests {

namespace {

using namespace family_requests;

class SensorRequestsTest : public FamilyRequestsTest {};
class SensorRequestsOnBusTest : public FamilyRequestsOnBusTest {};

TEST_F(SensorRequestsTest, SilentDeviceGetsEveryTryThenTheRequestsOwnMessage)
{
    const QString timeOut = Text("public", "99915");
    const QString notConfirmed = Text("public", "99903");
    ExpectSilentDeviceCases({
        {"multi-sensor power-on state", [] { return ReadMultiSensorPowerOnResume(Sub, Dev, 1, true); }, 0xD201,
         timeOut},
        {"sensor block", [] { return ReadSensorBlockInfo(Sub, Dev, 2, 1, true); }, 0xD812, timeOut},
        {"sensor maximum level", [] { return ReadSensorMaxLevel(Sub, Dev, 1); }, 0xD81A, timeOut},
        {"12-channel sensor target",
         [] { return Modify12SensorObjectInfo(Sub, Dev, 1, 2, 3, 1, 9, 85, 1, 2, 0, 5, 80, 0); }, 0xD21E,
         notConfirmed},
    });
}

TEST_F(SensorRequestsTest, ReadsSetTheirContextAndEchoNumbersBeforeTheyWait)
{
    ExpectContextCases({
        {"sensor block", [] { return ReadSensorBlockInfo(Sub, Dev, 5, 9, true); }, 0xD813,
         [] {
             EXPECT_EQ(CurContextCode, 9);
             EXPECT_EQ(CurSensorBlockNo, 5);
         }},
    });
}

TEST_F(SensorRequestsTest, TwelveChannelSensorTargetIsDoneByItsEcho)
{
    // A late echo of an earlier write does not count: the three echo values are cleared before every send, and
    // an echo of nothing written does not count either. One number echoed in its place is enough: the security
    // module's 11-byte record puts its confirmation's bytes elsewhere, and only the list number meets its place.
    ReplyEchoNo1 = 1;
    ReplyEchoNo2 = 2;
    ReplyEchoNo3 = 3;
    clock.At(30, [] {
        ReplyEchoNo1 = 4;
        ReplyEchoNo2 = 7;
        ReplyEchoNo3 = 9;
    });
    clock.At(2500, [] { ReplyEchoNo1 = 1; });   // the sensor unit echoes the write during the second try
    EXPECT_TRUE(Modify12SensorObjectInfo(Sub, Dev, 1, 2, 3, 1, 9, 85, 1, 2, 0, 5, 80, 0));
    EXPECT_EQ(transport.Frames.size(), 2u);

    Restart();
    AnswerAt(30, 0xD21F, BytesOf({0xF5}));
    EXPECT_FALSE(Modify12SensorObjectInfo(Sub, Dev, 1, 2, 3, 1, 9, 85, 1, 2, 0, 5, 80, 0));
    EXPECT_EQ(transport.Frames.size(), 1u) << "a refusal ends it at once";
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("public", "99918")});
}

TEST_F(SensorRequestsOnBusTest, EveryRequestReachesTheDeviceByteForByteAndEndsOnItsAnswer)
{
    ExpectBusCases({
        {"multi-sensor power-on state", [] { return ReadMultiSensorPowerOnResume(Sub, Dev, 1, true); }, 0xD201, {},
         0xD202},
        {"sensor block", [] { return ReadSensorBlockInfo(Sub, Dev, 4, 1, true); }, 0xD812, BytesOf({4}), 0xD813},
        {"sensor maximum level", [] { return ReadSensorMaxLevel(Sub, Dev, 1); }, 0xD81A, {}, 0xD81B},
        {"12-channel sensor target",
         [] { return Modify12SensorObjectInfo(Sub, Dev, 1, 2, 3, 1, 9, 85, 4, 5, 1, 10, 80, 0x77); }, 0xD21E,
         BytesOf({1, 2, 3, 85, 1, 9, 4, 5, 0, 70}), 0xD21F},
        {"security module target: 11 bytes",
         [] { return Modify12SensorObjectInfo(Sub, Dev, 1, 2, 3, 1, 9, 85, 4, 5, 1, 10, 3055, 0x77); }, 0xD21E,
         BytesOf({1, 0x77, 2, 3, 85, 1, 9, 4, 5, 0, 70}), 0xD21F},
    });
}

} // namespace

} // namespace test_SensorRequests
