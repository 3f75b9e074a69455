// The area-30 sensors over UDP on loopback: every request code sent with SendAndWaitReply to the simulated
// multi-function (307) and ultrasonic (308) sensors; what is written is read back through the reply unit into
// the shared state, RecBuf and the windows.
#include "foundation/state/zanTransportState.h"
#include "tests/devices/sensor/protocol/SensorsHWindowFakes.h"
#include "tests/support/SimLoopbackSupport.h"
#include "comm/transport/zanCommunicateWay.h"
#include "comm/dispatch/zanReplyRegistry.h"
#include "comm/requests/zanReplyWait.h"
#include "comm/transport/zanUDPDatagram.h"
#include "devices/sensor/zanSensorFamily.h"
#include "devices/sensor/area30/protocol/zanSensorHState.h"
#include "tools/busim/sim/zanSimBus.h"
#include "tools/busim/sim/zanSimSensor.h"
#include "tools/busim/sim/zanSimSensorH.h"
#include "tools/busim/sim/zanSimUdpLink.h"

#include <functional>
#include <map>
#include <memory>

namespace test_SensorsHBus {

namespace {

// Drives the sensor requests through the real send-and-wait path against two simulated devices on
// one bus, and checks where each answer ends up. The fixture builds the bus, adds both devices and
// starts the UDP link before a test sends anything. Most tests are tables of cases that prepare
// state, write, read back and then check. The results are looked for in global state, in RecBuf or
// in a fake window, so a check has to run before the next request can replace what it reads. The
// remaining tests cover refused requests, where the device's memory must stay as it was.
constexpr quint8 Sub = 1;
constexpr quint8 MultiID = 30;
constexpr quint8 UltraID = 31;

// Pads with spaces to the 20 bytes that a remark takes up in these payloads. leftJustified does
// not cut, so a text over 20 bytes would make the payload too long.
QByteArray Remark(const char* text)
{
    return QByteArray(text).leftJustified(20, ' ');
}

// Copies the first count bytes, so the result stays valid when a later reply overwrites RecBuf.
// The count must not exceed the size of RecBuf, as nothing here checks it.
QByteArray RecBufBytes(int count)
{
    return QByteArray(reinterpret_cast<const char*>(RecBuf.data()), count);
}

class SensorsHBusTest : public TSimLoopbackTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first. Both registrations come before AddDevice, which is given
        // the device types by number.
        TSimLoopbackTest::SetUp();
        RegisterSensorFamily();
        RegisterSimSensorKinds();
        multi = &bus.AddDevice(Sub, MultiID, SimMultiFunctionSensorType, "Multi");
        ultra = &bus.AddDevice(Sub, UltraID, SimUltrasonicSensorType, "Ultra");
        // The link works on the bus by reference, so the devices are added before it starts
        // answering.
        udp = std::make_unique<TSimUdpLink>(bus, BusUDPPort);
        // A fatal failure here or on the next line ends the set-up, and GoogleTest then skips the
        // test body instead of letting each request fail in turn.
        ASSERT_TRUE(udp->Start());
        ASSERT_TRUE(SetCommunicateWay(false));
    }
    void TearDown() override
    {
        // Empties the reply registry before the base class tears down, so that no entry is carried
        // into the next test.
        ClearReplyEntries();
        TSimLoopbackTest::TearDown();
    }

    // Blocks until the exchange has succeeded or failed, and returns which. The payload length is
    // taken from the array itself, so a case cannot state a wrong one. extraTimeout is for
    // requests that the device needs longer to answer.
    static bool Send(quint8 deviceID, quint16 op, const QByteArray& payload, int extraTimeout = 0)
    {
        return SendAndWaitReply(Sub, deviceID, payload, int(payload.size()), op, false, QStringLiteral("Sensor"),
                                QStringLiteral("Test"), extraTimeout);
    }

    // One table row. Zero works as "no request" for Write and Read because no operation code used
    // here is 0.
    struct TRoundTrip {
        const char* Name;
        quint8 DeviceID;
        quint16 Write;   // 0: a read only
        QByteArray Written;
        quint16 Read;    // 0: a write only
        QByteArray Asked;
        // Must be set in every row, as it is called without a test and an empty std::function
        // throws. Rows with nothing to check pass an empty lambda.
        std::function<void()> Check;
        // Sets up globals or window fields that the exchange depends on. It may be left out, and
        // then nothing is run.
        std::function<void()> Before = {};
    };
    // Runs the rows in order on the same devices, so a later row can build on what an earlier one
    // stored. A failed expectation does not stop the table, and SCOPED_TRACE adds the row's name
    // to the failure.
    void ExpectRoundTrips(const std::vector<TRoundTrip>& cases)
    {
        for (const TRoundTrip& c : cases) {
            SCOPED_TRACE(c.Name);
            if (c.Before)
                c.Before();
            if (c.Write) {
                EXPECT_TRUE(Send(c.DeviceID, c.Write, c.Written));
            }
            if (c.Read) {
                EXPECT_TRUE(Send(c.DeviceID, c.Read, c.Asked));
            }
            c.Check();
        }
        // Checked once after all rows: an exchange that put up a message fails the test even if
        // its own result looked right.
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
    }

    TSimBus bus;
    TSimDevice* multi = nullptr;
    TSimDevice* ultra = nullptr;
    // Declared after bus, so it is destroyed first and never outlives the bus it refers to.
    std::unique_ptr<TSimUdpLink> udp;
};

TEST_F(SensorsHBusTest, TheMultiFunctionSensorKeepsWhatItIsSentAndReadsItBack)
{
    TFakeSensorsHWindow307 window;
    // The key ends in one byte of value 2, the switch number. No row writes this state, so it is
    // seeded here for the last row, which asks for switch 2 and expects 255.
    multi->Memory["uvswitch" + QByteArray(1, 2)] = QByteArray(1, char(255));
    // Signed values travel as a sign bit and a magnitude: 0x85 is -5 and 0x05 is 5. Two-byte
    // values have the high byte first: 0x03, 0xE8 gives 1000 in the simulation row. Block numbers
    // start at 1, so the 24th valid state is found at index 24. The target row sets
    // CurSensorLogicNo to 2 first, to match the list number in its request.
    ExpectRoundTrips({
        {"compensation and tolerance", MultiID, 0x1602, QByteArray::fromHex("85050000000205020202"), 0x1600, {},
         [&] { EXPECT_EQ(window.Compensation.value().Compensations, (std::vector<int>{-5, 5, 0, 0, 0})); }},
        {"live readings", MultiID, 0, {}, 0x1604, {}, [&] { EXPECT_EQ(window.LiveStatus.value().TemperatureText, "25 C"); }},
        {"block remark", MultiID, 0x1608, BytesOf({3}) + Remark("Hall"), 0x1606, BytesOf({3}),
         [] { EXPECT_EQ(SensorLogics[3].Remark, "Hall"); }},
        {"universal switch record", MultiID, 0x160C, BytesOf({2}) + Remark("Night"), 0x160A, BytesOf({2}),
         [] { EXPECT_EQ(RecBufBytes(20), Remark("Night")); }},
        {"condition block", MultiID, 0x1610, BytesOf({4}) + QByteArray(23, char(7)), 0x160E, BytesOf({4}),
         [] { EXPECT_EQ(SensorLogics[4].Conditions[22], 7); }},
        {"target", MultiID, 0x1614, BytesOf({2, 3, 85, 1, 9, 4, 5, 6, 7}), 0x1612, BytesOf({2, 3}),
         [] { EXPECT_EQ(SensorLogicTargets[2][3], (TSensorTargetSlot{85, 1, 9, 4, 5, 6, 7})); },
         [] { CurSensorLogicNo = 2; }},
        {"valid states", MultiID, 0x161A, QByteArray(32, char(1)), 0x1618, {},
         [] { EXPECT_EQ(SensorLogics[24].Valid, 1); }},
        {"enable flags", MultiID, 0x161E, BytesOf({1, 0, 1, 0, 1, 0, 1, 0, 1}), 0x161C, {},
         [&] { EXPECT_EQ(window.EnableFlags.value().at(8), true); }},
        {"simulation", MultiID, 0x1622, BytesOf({1, 1, 1, 1, 1, 1, 30, 0x03, 0xE8, 50, 2, 10}), 0x1620, {},
         [&] { EXPECT_EQ(window.Simulation.value().Values, (std::vector<int>{30, 1000, 50, 2, 10})); }},
        {"dry contact remark", MultiID, 0x1626, BytesOf({2}) + Remark("Window"), 0x1624, BytesOf({2}),
         [&] { EXPECT_EQ(window.ItemRemarks.value(2), "Window"); }},
        {"fire settings", MultiID, 0x162A, BytesOf({2, 1, 1, 9, 3, 0, 4, 0x81, 0}), 0x1628, BytesOf({2}),
         [] { EXPECT_EQ(FireSettings, (TSensorFireSettings{2, 1, 1, 9, 3, 0, 4, 0x81, 0})); }},
        {"air-quality parameters", MultiID, 0x162E, QByteArray::fromHex("0102030405060708090a0b"), 0x162C, {},
         [] { EXPECT_EQ(RecBufBytes(11), QByteArray::fromHex("0102030405060708090a0b")); }},
        {"universal switch state", MultiID, 0, {}, 0xE018, BytesOf({2}),
         [] { EXPECT_EQ(UniversalSwitchStatus, 255); }},
    });
}

TEST_F(SensorsHBusTest, TheUltrasonicSensorKeepsWhatItIsSentAndReadsItBack)
{
    TFakeUltrasonicWindow window;
    // Some replies differ from what was written. Of four compensation bytes only two values reach
    // the window, 0x83 as -3 and 4. Nine enable bytes are sent and eight flags are expected. The
    // sensor settings go out as 8 bytes and come back as 10, with 0x00, 0xFA (250) after the third
    // and fourth. Key 12's remark appears at grid index 4. The last row presets the switch status
    // to 7, so that the expected 0 can only come from the reply.
    ExpectRoundTrips({
        {"compensation", UltraID, 0x1643, BytesOf({0x83, 4, 0, 0}), 0x1641, {},
         [&] { EXPECT_EQ(window.Compensation.value().Compensations, (std::vector<int>{-3, 4})); }},
        {"live readings", UltraID, 0, {}, 0x1645, {}, [&] { EXPECT_EQ(window.LiveStatus.value().TemperatureText, "25 C"); }},
        {"block remark", UltraID, 0x164A, BytesOf({5}) + Remark("Desk"), 0x1648, BytesOf({5}),
         [] { EXPECT_EQ(SensorLogics[5].Remark, "Desk"); }},
        {"universal switch record", UltraID, 0x164E, BytesOf({201}) + QByteArray(23, 'x'), 0x164C, BytesOf({201}),
         [] { EXPECT_EQ(RecBufBytes(24), BytesOf({201}) + QByteArray(23, 'x')); }},
        {"condition block", UltraID, 0x1652, BytesOf({6}) + QByteArray(23, char(3)) + QByteArray(9, '\0'), 0x1650,
         BytesOf({6}), [] { EXPECT_EQ(SensorLogics[6].Conditions[0], 3); }},
        {"target of list 30", UltraID, 0x1656, BytesOf({30, 20, 85, 1, 9, 4, 5, 6, 7}), 0x1654, BytesOf({30, 20}),
         [] { EXPECT_EQ(SensorLogicTargets[30][20][2], 9); }, [] { CurSensorLogicNo = 30; }},
        {"valid states", UltraID, 0x165C, QByteArray(24, char(2)), 0x165A, {},
         [] { EXPECT_EQ(SensorLogics[1].Valid, 2); }},
        {"enable flags", UltraID, 0x1660, BytesOf({1, 1, 1, 1, 0, 0, 0, 0, 1}), 0x165E, {},
         [&] { EXPECT_EQ(*window.EnableFlags, (std::vector<bool>{true, true, true, true, false, false, false, false})); }},
        {"simulation", UltraID, 0x1664, BytesOf({1, 1, 0, 1, 0, 30, 0x01, 0x2C, 1, 0}), 0x1662, {},
         [&] { EXPECT_EQ(window.Simulation.value().Values, (std::vector<int>{30, 300, 1, 0})); }},
        {"IR sensor remark", UltraID, 0x1668, BytesOf({3}) + Remark("IR"), 0x1666, BytesOf({3}),
         [&] { EXPECT_EQ(window.ItemRemarks.value(3), "IR"); }},
        {"fire settings", UltraID, 0x166C, BytesOf({4, 2, 1, 9, 1, 0, 0, 0, 0}), 0x166A, BytesOf({4}),
         [] { EXPECT_EQ(FireSettings[0], 4); }},
        {"sensor settings", UltraID, 0x1670, BytesOf({5, 1, 0x01, 0x2C, 2, 3, 0, 0}), 0x166E, {},
         [] { EXPECT_EQ(RecBufBytes(10), BytesOf({5, 1, 0x01, 0x2C, 2, 3, 0x00, 0xFA, 0, 0})); }},
        {"key modes", UltraID, 0x1674, QByteArray(40, char(2)), 0x1672, {},
         [&] { EXPECT_EQ(window.KeyModes.value().at(39), 2); }},
        {"key target", UltraID, 0x1678, BytesOf({12, 2, 85, 1, 9, 4, 5, 6, 7}), 0x1676, BytesOf({12, 2}),
         [] { EXPECT_EQ(RecBufBytes(9), BytesOf({12, 2, 85, 1, 9, 4, 5, 6, 7})); }},
        {"key remark", UltraID, 0x167C, BytesOf({12}) + Remark("Fan"), 0x167A, BytesOf({12}),
         [&] { EXPECT_EQ(window.KeyGridRemarks.value(4), "Fan"); }},
        {"relay record", UltraID, 0x1680, BytesOf({2, 1, 30, 5, 0, 60, 0, 90}), 0x167E, BytesOf({2}),
         [] { EXPECT_EQ(RecBufBytes(8), BytesOf({2, 1, 30, 5, 0, 60, 0, 90})); }},
        {"relay remark", UltraID, 0x1684, BytesOf({2}) + Remark("Lamp"), 0x1682, BytesOf({2}),
         [] { EXPECT_EQ(RecBufBytes(21), BytesOf({2}) + Remark("Lamp")); }, [&] { window.RelayNo = 2; }},
        {"power-on states", UltraID, 0x16A0, QByteArray(24, char(1)) + char(90), 0x169E, {},
         [&] {
             EXPECT_EQ(SensorLogics[24].PowerOnState, 1);
             // The delay is the 25th byte of the payload, after one state for each of the 24
             // blocks.
             EXPECT_EQ(window.PowerOnDelay, 90);
         }},
        {"universal switch state", UltraID, 0, {}, 0xE018, BytesOf({249}),
         [] { EXPECT_EQ(UniversalSwitchStatus, 0); }, [] { UniversalSwitchStatus = 7; }},
    });
}

TEST_F(SensorsHBusTest, TheUltrasonicSensorRefusesBlocksListsAndSwitchesItDoesNotHave)
{
    // A full copy, not a reference, so that it can be compared after the requests have run.
    const std::map<QByteArray, QByteArray> before = ultra->Memory;
    // The values lie just outside what is accepted: blocks 0 and 25, list 49, target 21, and
    // switches 200 and 249. The table test above succeeds with switch 201 and with target 20 of
    // list 30.
    const std::pair<quint16, QByteArray> requests[] = {
        {0x1648, BytesOf({25})},
        {0x164A, BytesOf({0}) + Remark("Nowhere")},
        {0x1650, BytesOf({25})},
        {0x1652, BytesOf({0}) + QByteArray(32, '\0')},
        {0x1654, BytesOf({49, 1})},
        {0x1654, BytesOf({1, 21})},
        {0x1656, BytesOf({49, 1, 85, 1, 9, 4, 5, 6, 7})},
        {0x164C, BytesOf({200})},
        {0x164E, BytesOf({249}) + QByteArray(23, 'x')},
    };
    for (const auto& [op, payload] : requests) {
        SCOPED_TRACE(op);
        EXPECT_FALSE(Send(UltraID, op, payload));
    }
    EXPECT_EQ(ultra->Memory, before) << "nothing refused is kept";
    // Drops the messages gathered so far, so that the accepted request below starts with an empty
    // list.
    TestMessages().Messages.clear();

    // A switch never written: its number, a blank remark, no automatic switch-off, one second.
    EXPECT_TRUE(Send(UltraID, 0x164C, BytesOf({220})));
    // The 24 bytes are 1 for the number, 20 for the remark and 3 for the settings. The fixture
    // builds a new bus for each test, so switch 220 has no stored record here.
    EXPECT_EQ(RecBufBytes(24), BytesOf({220}) + QByteArray(20, ' ') + BytesOf({0, 0, 1}));
}

TEST_F(SensorsHBusTest, IRCodesAreStoredNamedCountedListedAndCleared)
{
    TFakeUltrasonicWindow window;
    const QByteArray packet = QByteArray::fromHex("00112233445566778899aabbccddeeff");
    // The rows form one sequence and cannot be reordered. CodeIndex holds the code number for a
    // start or a remark, but the packet number, 1 or 2, for the packets. The remark travels in two
    // halves of 10 characters, and reading the second completes the text begun by the first,
    // without the padding. Code 7 is counted as soon as it is started, before any packet arrives.
    ExpectRoundTrips({
        {"code start", UltraID, 0x1692, BytesOf({5, 0x22, 0x33}), 0, {}, [] {}, [&] { window.CodeIndex = 5; }},
        {"first packet", UltraID, 0x1694, packet, 0, {}, [] {}, [&] { window.CodeIndex = 1; }},
        {"second packet", UltraID, 0x1694, packet, 0, {}, [] {}, [&] { window.CodeIndex = 2; }},
        {"remark, first half", UltraID, 0x1690, BytesOf({5, 0}) + QByteArray("Living roo"), 0x168E,
         BytesOf({5, 0}), [] {}, [&] { window.CodeIndex = 5; }},
        {"remark, second half", UltraID, 0x1690, BytesOf({5, 1}) + QByteArray("m TV      "), 0x168E,
         BytesOf({5, 1}), [] { EXPECT_EQ(KeyRemarkText, "Living room TV"); }},
        {"count", UltraID, 0, {}, 0x168A, {},
         [&] {
             EXPECT_EQ(window.CodeCount, 1);
             EXPECT_EQ(window.NextCodeIndex, 5) << "listing starts at the first occupied slot";
         }},
        {"list", UltraID, 0, {}, 0x168C, BytesOf({0, 11}), [] { EXPECT_EQ(RecBufBytes(4), BytesOf({0, 1, 5, 0xFF})); }},
        {"space", UltraID, 0, {}, 0x1696, {}, [&] { EXPECT_EQ(window.CodeSpace, "0.50%"); }},
        {"test send", UltraID, 0x169C, BytesOf({5, 0}), 0, {}, [] {}},
        {"delete", UltraID, 0x169A, BytesOf({5}), 0x168A, {}, [&] { EXPECT_EQ(window.CodeCount, 0); }},
        {"start again", UltraID, 0x1692, BytesOf({7, 0, 0}), 0x168A, {}, [&] { EXPECT_EQ(window.CodeCount, 1); },
         [&] { window.CodeIndex = 7; }},
    });
    // Clearing is given 8000 on top of the normal timeout. Code 7 still counts as 1 before this,
    // so the 0 read afterwards shows that the clearing worked.
    EXPECT_TRUE(Send(UltraID, 0x1698, {}, 8000));
    EXPECT_TRUE(Send(UltraID, 0x168A, {}));
    EXPECT_EQ(window.CodeCount, 0);
}

TEST_F(SensorsHBusTest, ARefusedWriteFailsAtOnceAndTheSensorKeepsWhatItHad)
{
    TFakeSensorsHWindow307 window;
    ASSERT_TRUE(Send(MultiID, 0x1608, BytesOf({1}) + Remark("Kept")));
    // Affects writes only: the read further down is still answered while this is set.
    multi->RefuseWrites = true;
    EXPECT_FALSE(Send(MultiID, 0x1608, BytesOf({1}) + Remark("Lost")));
    EXPECT_TRUE(IsReplyFail);
    EXPECT_EQ(TestMessages().Messages.size(), 1);
    // Reads the remark from the device again, so the check compares what the sensor holds and not
    // what was last sent.
    ASSERT_TRUE(Send(MultiID, 0x1606, BytesOf({1})));
    EXPECT_EQ(SensorLogics[1].Remark, "Kept");
}

} // namespace

} // namespace test_SensorsHBus
