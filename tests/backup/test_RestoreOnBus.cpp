// A restore through the program's real communication way: UDP on the bus port 6000 of loopback (PC 127.0.0.1,
// simulator 127.0.0.2), real time. Backups of the fixture's dimmer and panel written into blank simulated
// modules, which then answer the reads of the backup's items as the backed-up devices did.

#include "foundation/zanTransportState.h"
#include "tests/backup/RestoreTestSupport.h"
#include "tests/support/SimLoopbackSupport.h"
#include "comm/zanCommunicateWay.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQue.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueScene.h"
#include "devices/panel/protocol/zanPanelKeyRequests.h"
#include "comm/zanDeviceRequests.h"
#include "tools/busim/sim/zanSimUdpLink.h"

namespace {

class TRestoreOnBusTest : public TRestoreTestOf<TSimLoopbackTest> {
protected:
    // The payload of the reply a read left in RecBuf.
    static QByteArray RecBufPayload(int count)
    {
        return QByteArray(reinterpret_cast<const char*>(RecBuf.data()) + 9, count);
    }
};

TEST_F(TRestoreOnBusTest, RestoredModulesAnswerWhatTheBackupHolds)
{
    TSimUdpLink simulator(bus, BusUDPPort);
    ASSERT_TRUE(simulator.Start());
    ASSERT_TRUE(SetCommunicateWay(false));
    ASSERT_EQ(PCIPAddr, QStringLiteral("127.0.0.1"));

    TFakeRestoreWindow window;
    TBackupConnection dimmer(BackupOf("1", 1));
    ASSERT_TRUE(dimmer.Open());
    ASSERT_TRUE(RestoreModule(dimmer.Database(), QStringLiteral("1"), BlankDimmer, 7, 1, 12));
    EXPECT_EQ(window.Label->text(), QStringLiteral("11%"));

    // Read back over the bus: the zone table, a channel's remark, the load types, a scene and the sequences.
    ASSERT_TRUE(ReadDeviceConfig(1, BlankDimmer, 0, false, 12));
    EXPECT_EQ(RecBufPayload(17), RestoreHex("01 32 0000 02 010101010202020202020202"));
    ASSERT_TRUE(ReadChnsLoadType(1, BlankDimmer, 50, false, 12));
    EXPECT_EQ(RecBufPayload(12), RestoreHex("010203040101010101010101"));
    ASSERT_TRUE(ReadSeriesTotal(1, 1, BlankDimmer, 146));
    EXPECT_EQ(RecBufPayload(3), RestoreHex("01 02 02"));
    EXPECT_EQ(Stored(BlankDimmer, Slot("scene", {2, 3})), RestoreHex("0005 00000000323C000000000000"));
    EXPECT_EQ(Stored(BlankDimmer, Slot("chnremark", {3})), Remark("It's the lamp"));

    TBackupConnection panel(BackupOf("4", 2));
    ASSERT_TRUE(panel.Open());
    ASSERT_TRUE(zanDownloadPanel(panel.Database(), QStringLiteral("4"), 1, BlankPanel, 2, 8, RestoreWindowCaller, 172));
    EXPECT_EQ(SimPanelKeyTarget(*bus.FindDevice(1, BlankPanel), 1, 2).Type, 0x5C);

    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('\n').toStdString();
    EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join('\n').toStdString();
}

} // namespace
