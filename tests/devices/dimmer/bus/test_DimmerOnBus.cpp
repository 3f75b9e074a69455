// The dimmer family's requests through the program's real communication way against the simulator: UDP on the
// bus port 6000 of loopback (PC 127.0.0.1, simulator 127.0.0.2) and a pty as the serial port.
#include "tests/devices/dimmer/protocol/DimmerReadScenario.h"
#include "comm/requests/zanCurtainRequests.h"
#include "devices/dimmer/protocol/zanDimmerState.h"
#include "tests/devices/dimmer/protocol/DimmerRequestCases.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueCurtain.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueDALI.h"
#include "devices/dimmer/protocol/zanChannelRequests.h"
#include "devices/dimmer/protocol/zanQueRequests.h"
#include "comm/transport/zanCommunicateWay.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "tools/busim/sim/zanSimDimmerDALI.h"
#include "tools/busim/sim/zanSimSerialLink.h"
#include "tools/busim/sim/zanSimUdpLink.h"

#include <QDeadlineTimer>
#include <set>

namespace test_DimmerOnBus {

namespace {

// Sends the dimmer family's requests over real sockets or a pty to simulated modules and checks
// the frames, the decoded replies and the messages shown. The fixture prepares the modules and the
// recording decoders; each test then starts its own simulator link and opens the communication
// way, in that order. The link is local to the test body, so it is gone before TearDown closes the
// way.
class DimmerOnBusTest : public TCommTest {
protected:
    void SetUp() override
    {
        // The base goes first, so nothing it installs can replace the settings below.
        TCommTest::SetUp();
        SetReplyWaitClock(nullptr); // real time: the replies travel through the sockets
        SetBusTransport(nullptr);
        // Offering loopback as the one local address keeps the machine's own network cards out of
        // the choice; the tests check the result in PCIPAddr.
        SetLocalAddressProvider([] { return QStringList{QStringLiteral("127.0.0.1")}; });
        RegisterDimmerFamily();
        AddSimModules(bus);
        SetQueReplyDecoders(&decoders);
    }
    void TearDown() override
    {
        // The registered pointer leads to a member of this fixture, so it is withdrawn before the
        // fixture is destroyed.
        SetQueReplyDecoders(nullptr);
        CloseCommunicateWay();
        SetLocalAddressProvider({});
        TCommTest::TearDown();
    }

    // GoogleTest builds a new fixture for each test, so logged requests and injected faults do not
    // carry over.
    TSimBus bus;
    TRecordingQueDecoders decoders;
};

TEST_F(DimmerOnBusTest, EveryRequestRoundTripsOverUDP)
{
    TSimUdpLink simulator(bus, BusUDPPort);
    ASSERT_TRUE(simulator.Start());
    ASSERT_TRUE(SetCommunicateWay(false));
    ASSERT_EQ(PCIPAddr, QStringLiteral("127.0.0.1"));

    for (const TDimmerRequestCase& c : DimmerRequestCases(decoders)) {
        SCOPED_TRACE(c.Name);
        const std::size_t before = bus.Requests.size();
        EXPECT_TRUE(c.Send());
        // A resend after a lost or late reply would log a second request. The check also
        // guarantees that back() below has an element.
        ASSERT_EQ(bus.Requests.size(), before + 1) << "answered at the first try";
        ExpectRequestFrame(bus.Requests.back(), c);
        if (c.Check)
            c.Check();
    }
    // The messages are not cleared between cases, so one shown by any case turns up here.
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('\n').toStdString();
    EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join('\n').toStdString();
}

// The writes whose replies the family's reply unit takes as done whatever they say: a module that refuses one
// (0xF5 after the item it repeats) makes it fail at once with the refusal text, after a single send.
TEST_F(DimmerOnBusTest, EveryWriteAModuleRefusesFailsWithTheRefusalText)
{
    TSimUdpLink simulator(bus, BusUDPPort);
    ASSERT_TRUE(simulator.Start());
    ASSERT_TRUE(SetCommunicateWay(false));
    // Serves twice: it picks the cases from the shared table, and at the end it is compared with
    // the codes tried. A code added here without a case fails the test.
    const std::set<quint16> refusable{0xF00C, 0xF014, 0x1106, 0xF018, 0x110A, 0xF022, 0x110E,
                                      0xF026, 0xF030, 0xE802, 0xE807, 0xE80B, 0xA014, 0xE0D3};
    std::vector<TDimmerRequestCase> cases;
    for (const TDimmerRequestCase& c : DimmerRequestCases(decoders))
        if (refusable.count(c.Op))
            cases.push_back(c);
    const QByteArray levels(512, char(0x64));
    // The cases added by hand can leave their last field empty, because the loop below uses just
    // the name, device, code and call.
    cases.push_back({"ModifyChnsMaxLevel", [] { return ModifyChnsMaxLevel(1, Dimmer12, 12, QByteArray(12, 'd'), false); },
                     Dimmer12, 0xF022, {}});
    cases.push_back({"ModifyChnsMaxLevel 512", [=] { return ModifyChnsMaxLevel(1, Show512, 512, levels, true); },
                     Show512, 0x110E, {}});
    cases.push_back({"ModifyQueRemark", [] { return ModifyQueRemark(1, Dimmer12, 1, 2, QStringLiteral("Dusk"), false); },
                     Dimmer12, 0xF026, {}});
    // Scene 300 does not fit one byte, so this covers the wide form of the same code 0xF026.
    cases.push_back({"ModifyQueRemark two-byte scene",
                     [] { return ModifyQueRemark(1, Show512, 1, 300, QStringLiteral("Dusk"), true); }, Show512, 0xF026, {}});
    cases.push_back({"ModifyCurtainRunTime", [] { return ModifyCurtainRunTime(1, Hotel, 1, 0, 30); }, Hotel, 0xE802, {}});

    std::set<quint16> seen;
    for (const TDimmerRequestCase& c : cases) {
        SCOPED_TRACE(c.Name);
        seen.insert(c.Op);
        TSimDevice& module = *bus.FindDevice(1, c.DeviceID);
        module.FailFrom(c.Op, 1, true);
        TestMessages().Clear();
        const std::size_t before = bus.Requests.size();
        EXPECT_FALSE(c.Send());
        EXPECT_EQ(bus.Requests.size(), before + 1) << "no second try after a refusal";
        // Comparing the whole list also catches a second message beside the refusal text.
        EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("public", "99917")});
        // Without this the repeat below would be refused too, and so could a later case on the
        // same module.
        module.Faults.clear();
        // The same write to a module that takes it still succeeds.
        TestMessages().Clear();
        EXPECT_TRUE(c.Send());
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('\n').toStdString();
    }
    EXPECT_EQ(seen, refusable) << "every refusable write has its case";
}

// The serial line carries ordinary frames only; zones, sequences and remarks of the 12-channel dimmer fit them.
TEST_F(DimmerOnBusTest, SequencesAndRemarksRoundTripOverThePty)
{
    TSimSerialLink simulator(bus);
    ASSERT_TRUE(simulator.IsOpen());
    // SetCommunicateWay takes the way and port from this row, so it has to be written first.
    ASSERT_TRUE(ExecSQL(QStringLiteral("update tblCurCommunicateWay set CommunicateWayID=0, COMPortName=?"),
                        {simulator.PortName()}));
    ASSERT_TRUE(SetCommunicateWay(false)) << TestMessages().Errors.join('\n').toStdString();

    EXPECT_TRUE(ModifyZoneRemark(1, Dimmer12, 3, QStringLiteral("Stairs")));
    EXPECT_TRUE(ReadZoneRemark(3, 1, Dimmer12, 14, true));
    // The zone number, then the 6 letters filled with 14 blanks to 20 bytes.
    EXPECT_EQ(decoders.LastPayload("ShowZoneRemark"), Hex("03") + QByteArray("Stairs").leftJustified(20, ' '));

    EXPECT_TRUE(ModifySeries(1, Dimmer12, 1, 4, 2, 6, 0));
    EXPECT_TRUE(ReadSeriesOfZone(1, 4, 1, Dimmer12, 133));
    // Zone 1 and sequence 4, then the 2, 6, 0 written above.
    EXPECT_EQ(decoders.LastPayload("ShowSeries"), Hex("0104 020600"));
    EXPECT_TRUE(ReadChnsLoadType(1, Dimmer12, 50, false, 12));
    // One byte for each of the 12 channels, taken from the receive buffer before another reply can
    // overwrite it.
    EXPECT_EQ(RecBufPayload(12), QByteArray(12, '\0'));
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('\n').toStdString();
}

// The DALI module's addressing runs on after its confirmation: its progress and its end come paced over UDP.
TEST_F(DimmerOnBusTest, ADALIModuleReportsItsAddressingOverUDP)
{
    TSimUdpLink simulator(bus, BusUDPPort);
    ASSERT_TRUE(simulator.Start());
    ASSERT_TRUE(SetCommunicateWay(false));
    SetSimDALILine(*bus.FindDevice(1, DALI), 3);
    TFakeQueControl editor(23);
    // Cleared before the request, since a value left true would end the wait below at once.
    IsDALIReplied = false;
    ASSERT_TRUE(ReadDALIAutoSetAddr(1, DALI, 0, 0, 0, {}));
    EXPECT_FALSE(IsDALIReplied) << "the end comes after the addresses";
    // Bounds the wait to 5 seconds, so a missing end report fails the check after the loop instead
    // of hanging the test.
    const QDeadlineTimer deadline(5000);
    while (!IsDALIReplied && !deadline.hasExpired())
        ReplyWaitClock().Pass();
    EXPECT_TRUE(IsDALIReplied);
    EXPECT_EQ(editor.MemoLines, QStringList{"01    02    03    "});
    // One step more than the three addresses reported.
    EXPECT_EQ(editor.GaugeSteps, 4);
    EXPECT_TRUE(editor.GaugeFull);
}

TEST_F(DimmerOnBusTest, SimulatorRepliesLandInTheWorkingTables)
{
    TSimUdpLink simulator(bus, BusUDPPort);
    ASSERT_TRUE(simulator.Start());
    ASSERT_TRUE(SetCommunicateWay(false));
    // Replaces the fixture's recording decoders with the program's own, so the replies are written
    // to the tables; TearDown withdraws these as well.
    SetQueReplyDecoders(&QueDecoders());
    ReadModulesIntoWorkingTables();
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('\n').toStdString();
    EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join('\n').toStdString();
}

} // namespace

} // namespace test_DimmerOnBus
