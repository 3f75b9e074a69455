// The energy meter's requests through the program's real UDP way to the simulated meters on loopback (898 at
// 1/113, 899 at 1/114): what reaches the bus byte for byte, and settings written, read back and decoded equal.
#include "tests/devices/security/protocol/SecurityBusTestSupport.h"
#include "tests/devices/security/protocol/AmmeterEditorFake.h"
#include "comm/dispatch/zanReplyRegistry.h"
#include "comm/requests/zanReplyWait.h"
#include "comm/requests/zanSharedClockRequests.h"
#include "comm/transport/zanUDPDatagram.h"
#include "devices/security/ammeter/zanAmmeterRequests.h"
#include "devices/security/ammeter/zanAmmeterTimerRequests.h"
#include "devices/security/protocol/zanSecurityState.h"
#include "devices/security/zanSecurityFamily.h"
#include "tools/busim/sim/zanSimAmmeter.h"
#include "tools/busim/sim/zanSimDevice.h"
#include "tools/busim/sim/zanSimTargetWrites.h"
#include "tools/busim/sim/zanSimUdpLink.h"

#include <QTest>
#include <functional>

namespace test_AmmeterBus {

namespace {

// Each test sends real requests over loopback and waits for the simulated meter's answer. The
// answers leave their values in program-wide variables such as AmmeterRate, AmmeterPeriods and
// AmmeterScratch, or in an open editor, and the tests check those rather than a return value. A
// variable that the test itself has filled is therefore emptied between the write and the read, or
// the old value would pass for the answer.
constexpr quint8 Sub = 1;
constexpr quint8 MeterDev = 113;
constexpr quint8 MonitorDev = 114;

class AmmeterBusTest : public TSecurityFamilyBusTest {
protected:
    void SetUp() override
    {
        TSecurityFamilyBusTest::SetUp();
        // A fatal assertion inside a helper leaves only that helper, so the wrapper is what stops
        // SetUp here when the bus does not start.
        ASSERT_NO_FATAL_FAILURE(StartBus(RegisterSimAmmeterKinds, AddSimDemoAmmeters));
    }
};

TEST_F(AmmeterBusTest, EveryRequestReachesTheMeterByteForByteAndEndsOnItsAnswer)
{
    // Expected payloads are lower-case hex, as toHex() writes them. Words go high byte first:
    // limits 205 and 245 become 00cd and 00f5 behind the phase 1 and the flag 1. The clock write
    // sends only seven of its eight values; the trailing 1 does not reach the bus. An empty string
    // means a request without any payload.
    struct Case {
        const char* name;
        // Wrapping the call delays it until the loop runs it, after the request log has been
        // emptied.
        std::function<bool()> run;
        quint16 op;
        const char* payload;
    } const cases[] = {
        {"timer address read", [] { return ReadAmmeterTimer(Sub, MeterDev); }, 0xD99A, ""},
        {"clock read", [] { return ReadAmmeterTimer2(Sub, MeterDev); }, 0xD99E, ""},
        {"timer address write", [] { return ModifyAmmeterTimer(Sub, MeterDev, 1, 70); }, 0xD998, "0146"},
        {"period read", [] { return ReadOrModifyAmmeterPeriod(Sub, MeterDev, 0, 11); }, 0xD996, "0b"},
        {"period write", [] { return ReadOrModifyAmmeterPeriod(Sub, MeterDev, 1, 2); }, 0xD994, "02081e11008203"},
        {"clock write", [] { return ModifyLogicTimer(Sub, MeterDev, 25, 3, 2, 7, 5, 9, 0, 1); }, 0xD99C,
         "19030207050900"},
        {"period degrees read", [] { return ModifyAmmeterByCmd1(Sub, MeterDev, 0, 4); }, 0xDB04, "04"},
        {"period degrees clear", [] { return ModifyAmmeterByCmd1(Sub, MeterDev, 1, 4); }, 0xDB02, "04"},
        {"voltage range read", [] { return ReadAmmeterVoltageRange(Sub, MonitorDev, 2); }, 0xD954, "02"},
        {"voltage range write", [] { return ModifyAmmeterVoltageRange(Sub, MonitorDev, 1, true, 205, 245); },
         0xD956, "010100cd00f5"},
        {"alarm target read", [] { return ReadAmmeterOutputTarget(Sub, MonitorDev, 5, 9); }, 0xD814, "000509"},
    };
    AmmeterPeriods.assign(12, TAmmeterPeriod{});
    // The period write gets only the number 2 as an argument and takes the rest from this entry:
    // 2, 8, 30, 17, 0, 0x82, 3 go out as 02081e11008203. The entry must therefore be filled before
    // the loop starts.
    AmmeterPeriods[2] = {2, 8, 30, 17, 0, 0x82, 3};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a request left by an earlier case could be taken for the one under test.
        bus.Requests.clear();
        EXPECT_TRUE(EndsWithoutATimeOut(c.run));
        EXPECT_EQ(LastSent(c.op).toHex(), QByteArray(c.payload));
    }
    ExpectNoMessages();
}

TEST_F(AmmeterBusTest, SettingsWrittenAreReadBackFromBothMeters)
{
    for (const quint8 dev : {MeterDev, MonitorDev}) {
        SCOPED_TRACE(int(dev));
        // 600 does not fit in one byte, so the round trip also covers the high part of the rate.
        ASSERT_TRUE(ModifyAmmeterRate(Sub, dev, 600, 0));
        AmmeterRate = 0;
        ASSERT_TRUE(ReadAmmeterRate(Sub, dev, 0));
        EXPECT_EQ(AmmeterRate, 600);

        AmmeterPeriods.assign(12, TAmmeterPeriod{});
        AmmeterPeriods[7] = {7, 6, 0, 22, 30, 0xBE, 1};
        ASSERT_TRUE(ReadOrModifyAmmeterPeriod(Sub, dev, 1, 7));
        // Wiped after the write, so that the record compared below can only have come from the
        // meter.
        AmmeterPeriods.assign(12, TAmmeterPeriod{});
        ASSERT_TRUE(ReadOrModifyAmmeterPeriod(Sub, dev, 0, 7));
        EXPECT_EQ(Bytes(AmmeterPeriods[7]), QByteArray::fromHex("070600161ebe01"));

        ASSERT_TRUE(ModifyAmmeterTimer(Sub, dev, 1, 71));
        ASSERT_TRUE(ReadAmmeterTimer(Sub, dev));
        EXPECT_EQ(AmmeterTimerSubNetID, 1);
        EXPECT_EQ(AmmeterTimerDeviceID, 71);

        ASSERT_TRUE(ModifyAmmeterByCmd1(Sub, dev, 0, 3));
        // The first byte is the period number, here 3; the four behind it are the energy. They
        // must differ from zero before the clear, or the zeros found after it would prove nothing.
        EXPECT_NE(Bytes(AmmeterScratch).mid(1), QByteArray(4, '\0')) << "period 3 has used energy";
        ASSERT_TRUE(ModifyAmmeterByCmd1(Sub, dev, 1, 3));
        ASSERT_TRUE(ModifyAmmeterByCmd1(Sub, dev, 0, 3));
        EXPECT_EQ(Bytes(AmmeterScratch), QByteArray::fromHex("0300000000")) << "cleared";
    }
    ExpectNoMessages();
}

TEST_F(AmmeterBusTest, TheMetersClockAndCounterReachTheOpenEditor)
{
    // No request is given the editor, so it has to exist before the reads whose answers fill Clock
    // and Shown.
    TFakeAmmeterEditor editor;
    // The year travels as two digits: 26 comes back as 2026.
    ASSERT_TRUE(ModifyLogicTimer(Sub, MeterDev, 26, 2, 28, 23, 59, 30, 6, 1));
    ASSERT_TRUE(ReadAmmeterTimer2(Sub, MeterDev));
    ASSERT_TRUE(editor.Clock);
    EXPECT_EQ(editor.Clock->Date, QDate(2026, 2, 28));
    EXPECT_EQ(editor.Clock->Hour, 23);
    EXPECT_EQ(editor.Clock->Second, 30);

    ASSERT_TRUE(ModifyAmmeterRate(Sub, MeterDev, 1, 0));
    ASSERT_TRUE(ReadAmmeterRate(Sub, MeterDev, 0));
    ASSERT_TRUE(ClearAmmeterDegree(Sub, MeterDev, 0));
    ASSERT_TRUE(ReadAmmeterEnergy(Sub, MeterDev, 0));
    EXPECT_EQ(editor.Shown.value("active energy").value(0), "0");
    // Ten more reads add 10 x 0.1 = 1 kWh, which moves the shown whole number from 0 to 1.
    for (int read = 0; read < 10; ++read)
        ASSERT_TRUE(ReadAmmeterEnergy(Sub, MeterDev, 0));
    EXPECT_EQ(editor.Shown.value("active energy").value(0), "1") << "the counter grows a tenth of a kWh a read";

    ASSERT_TRUE(ReadAmmeterVoltage(Sub, MonitorDev, 0));
    EXPECT_EQ(editor.Shown.value("alarm voltages"), QStringList({"220.50", "221.07", "219.99"}));
    ExpectNoMessages();
}

TEST_F(AmmeterBusTest, TheVoltageMonitorKeepsItsRangesAndAlarmTargets)
{
    // Every phase gets its own limits, and phase 1 alone has its flag off, so an answer for the
    // wrong phase would show. Phase 1 holds 201 and 241, read back as 00 00c9 00f1; unlike the
    // write, the stored answer does not start with the phase.
    for (quint8 phase = 0; phase < 3; ++phase)
        ASSERT_TRUE(ModifyAmmeterVoltageRange(Sub, MonitorDev, phase, phase != 1, quint16(200 + phase),
                                              quint16(240 + phase)));
    ASSERT_TRUE(ReadAmmeterVoltageRange(Sub, MonitorDev, 1));
    EXPECT_EQ(Bytes(AmmeterScratch), QByteArray::fromHex("0000c900f1"));
    ASSERT_TRUE(ReadAmmeterVoltageRange(Sub, MonitorDev, 2));
    EXPECT_EQ(Bytes(AmmeterScratch), QByteArray::fromHex("0100ca00f2"));

    // The target the control-target editor wrote with 0xD80A comes back with 0xD814.
    const QByteArray target = QByteArray::fromHex("0004070105026400780d");
    // The second and third bytes, 4 and 7, are the pair the read below asks for. The length 10
    // must match the bytes in target; the answer repeats all ten and adds two of its own.
    ASSERT_TRUE(SendAndWaitReply(Sub, MonitorDev, target, 10, 0xD80A, false, QString(), QString(), 0));
    ASSERT_TRUE(ReadAmmeterOutputTarget(Sub, MonitorDev, 4, 7));
    EXPECT_EQ(Bytes(AmmeterOutputRecord), target.left(10) + QByteArray::fromHex("f800"));
    ExpectNoMessages();
}

} // namespace

} // namespace test_AmmeterBus
