// The IR family's reply entry for the key remark writes: 0xD93D and 0xE007 end the wait when the device asked
// (listed in tmpDevice) sends them, whatever they carry, and only then.
#include "tests/support/CommTestSupport.h"
#include "comm/dispatch/zanDispatcher.h"
#include "comm/dispatch/zanReplyRegistry.h"
#include "devices/remote/zanRemoteFamily.h"
#include "foundation/database/zanDBAccess.h"

namespace test_RemoteKeyRemarkReplies {

namespace {

class RemoteKeyRemarkRepliesTest : public TCommTest {
protected:
    void SetUp() override
    {
        TCommTest::SetUp();
        RegisterRemoteFamily();
        // The IR family answers only devices of the device list.
        ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmpDevice (DIndex, SubNetID, DeviceID, DeviceType) values "
                                           "(1, 1, 50, 305), (2, 1, 51, 305)")));
    }
    void TearDown() override
    {
        ClearReplyEntries();
        TCommTest::TearDown();
    }
    static void Receive(quint8 deviceID, quint16 op, quint8 status)
    {
        const QByteArray frame = DeviceFrame(1, deviceID, 305, op, QByteArray(1, char(status)));
        DispatchFrame(frame, int(frame.size()), false);
    }
};

TEST_F(RemoteKeyRemarkRepliesTest, OnlyTheDeviceAskedEndsTheWait)
{
    for (const quint16 op : {quint16(0xD93D), quint16(0xE007)}) {
        ResetReplyState();
        CurSubNetID = 1;
        CurDeviceID = 50;
        Receive(51, op, 0xF8);
        EXPECT_NE(LastReplyCommand, op) << "another receiver";
        Receive(51, op, 0xF5);
        EXPECT_FALSE(IsReplyFail) << "another receiver's refusal";
        Receive(50, op, 0x01);
        EXPECT_EQ(LastReplyCommand, op) << "any status but a refusal counts";
        ResetReplyState();
        Receive(50, op, 0xF5);
        EXPECT_NE(LastReplyCommand, op);
        EXPECT_TRUE(IsReplyFail) << "the refusal ends the wait as one";
    }
}

} // namespace

} // namespace test_RemoteKeyRemarkReplies
