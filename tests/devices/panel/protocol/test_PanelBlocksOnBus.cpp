// The panel's settings and HVAC requests through the program's real UDP way against the simulator on loopback
// (PC 127.0.0.1, simulator 127.0.0.2, bus port 6000): each block written to a simulated panel and read back, the
// DMX input module's start address and thresholds read into the working tables.
#include "tests/devices/panel/protocol/PanelBlockRequestCases.h"
#include "comm/transport/zanCommunicateWay.h"
#include "comm/transport/zanUDPDatagram.h"
#include "foundation/program/zanLocalAddress.h"
#include "tools/busim/sim/zanSimUdpLink.h"

namespace test_PanelBlocksOnBus {

namespace {

class TPanelBlocksOnBus : public TPanelTest {
protected:
    void SetUp() override
    {
        TPanelTest::SetUp();
        SetReplyWaitClock(nullptr);   // real time: the replies travel through the sockets
        SetBusTransport(nullptr);
        SetLocalAddressProvider([] { return QStringList{QStringLiteral("127.0.0.1")}; });
        AddSimPanels(bus);
    }
    void TearDown() override
    {
        CloseCommunicateWay();
        SetLocalAddressProvider({});
        TPanelTest::TearDown();
    }

    TSimBus bus;
};

TEST_F(TPanelBlocksOnBus, EveryRequestRoundTripsOverUDP)
{
    TSimUdpLink simulator(bus, BusUDPPort);
    ASSERT_TRUE(simulator.Start());
    ASSERT_TRUE(SetCommunicateWay(false));
    ASSERT_EQ(PCIPAddr, QStringLiteral("127.0.0.1"));

    TRemoteAddrWindow window;
    for (const TPanelBlockCase& c : PanelBlockCases(window)) {
        SCOPED_TRACE(c.Name);
        const std::size_t before = bus.Requests.size();
        EXPECT_TRUE(c.Send());
        ASSERT_EQ(bus.Requests.size(), before + 1) << "answered at the first try";
        ExpectPanelRequestFrame(bus.Requests.back(), c);
        if (c.Check)
            c.Check();
    }
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('\n').toStdString();
    EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join('\n').toStdString();
}

} // namespace

} // namespace test_PanelBlocksOnBus
