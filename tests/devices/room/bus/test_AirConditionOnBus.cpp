// The HVAC requests over UDP on loopback against the simulated 2100 and 2101: each write read back through the
// real reply entry, with the HVAC window stood in for. Binds the bus port 6000.
#include "tests/support/CommTestSupport.h"
#include "tests/support/SimLoopbackSupport.h"
#include "comm/dispatch/zanReplyRegistry.h"
#include "devices/room/hvac/unitUDPSentCONST_DEVICE_AREA_AIRCONDITION.h"
#include "devices/room/hvac/zanAirConditionLinks.h"
#include "devices/room/protocol/zanRoomState.h"
#include "devices/room/zanRoomFamily.h"
#include "foundation/database/zanDBAccess.h"
#include "tools/busim/sim/zanSimBus.h"
#include "tools/busim/sim/zanSimRoom.h"
#include "tools/busim/sim/zanSimRoomHvac.h"
#include "tools/busim/sim/zanSimUdpLink.h"
#include "ui/forms/zanForm.h"

#include <QWidget>
#include <memory>

namespace test_AirConditionOnBus {

namespace {

// Sends the HVAC requests through a real UDP link to two simulated devices and checks the result
// in the device memory, in the window and in the program's read buffers. SetUp registers the
// simulator's device kinds and the room family's reply entries, fills the bus and the device list,
// and then opens the link. The test writes first and reads back afterwards, so a value passes only
// if request, simulator and reply handling agree on its layout.
constexpr quint8 Sub = 1;
// The numbers 1, 40 and 41 are repeated in the tmpDevice insert and in the window's device text,
// so they have to change together.
constexpr quint8 Hvac = 40;
constexpr quint8 Broadcast = 41;

// Stands in for the HVAC window under its form name. The device text names device 1-40, and the
// temperature of a status reply is kept as text for the test to compare.
class TAirWindow final : public TZanFormOf<QWidget>, public IAirConditionStatusView {
public:
    TAirWindow() : TZanFormOf<QWidget>(nullptr, AirConditionFormName) {}
    QString ControlPageDeviceText() const override { return QStringLiteral("1-40-HVAC controller"); }
    void ShowRealTemperature(const QString& text) override { Temperature = text; }
    QString Temperature;
};

class AirConditionOnBus : public TSimLoopbackTest {
protected:
    void SetUp() override
    {
        TSimLoopbackTest::SetUp();
        RegisterSimRoomKinds();
        RegisterRoomFamily();
        PresetSimRoomHvacDevice(bus.AddDevice(Sub, Hvac, SimAirConditionType, "HVAC"));
        PresetSimRoomHvacDevice(bus.AddDevice(Sub, Broadcast, SimAirBroadcastType, "HVAC broadcast"));
        ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmpDevice (DIndex, SubNetID, DeviceID, DeviceType) values "
                                           "(1, 1, 40, 2100), (2, 1, 41, 2101)")));
        udp = std::make_unique<TSimUdpLink>(bus, BusUDPPort);
        ASSERT_TRUE(udp->Start());
        ASSERT_TRUE(SetCommunicateWay(false));
    }
    void TearDown() override
    {
        // A message box counts as a failure here even when the request itself returned true.
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
        ClearReplyEntries();
        TSimLoopbackTest::TearDown();
    }

    TAirWindow window;
    // The link is built on the bus and declared after it, so it is destroyed first.
    TSimBus bus;
    std::unique_ptr<TSimUdpLink> udp;
};

TEST_F(AirConditionOnBus, WritesAreKeptAndReadBack)
{
    ASSERT_TRUE(ReadAirConditionStatus(Sub, Hvac));
    EXPECT_EQ(window.Temperature, QStringLiteral("23.1"));
    ASSERT_TRUE(ModifyAirConditionTemperature(Sub, Hvac, 26));
    ASSERT_TRUE(ModifyAirConditionAuto(Sub, Hvac, AirConditionManual));
    ASSERT_TRUE(ModifyAirConditionMode(Sub, Hvac, 3, 1));
    // Looks into the simulator's memory directly, without a reply in between. In 01 1a 00 e7 03
    // 01, 1a is the 26 degrees written, 00e7 is 231 and thus the 23.1 shown above, and 03 01 are
    // the two mode arguments.
    EXPECT_EQ(bus.FindDevice(Sub, Hvac)->Memory[SimAirStatus].toHex(), "011a00e70301");
    EXPECT_EQ(bus.FindDevice(Sub, Hvac)->Memory[SimAirAutoSwitch].toHex(), "00");

    // The order is enable, target subnet, target device and compensation code. The reply lands in
    // AirBroadcastTempRead, a separate variable, so the values written here cannot satisfy the
    // checks by themselves.
    AirBroadcastTempWrite = {0, 255, 255, 7};
    ASSERT_TRUE(ReadModifyTemperatureBroadcast(Sub, Broadcast, TBroadcastAccess::Write));
    ASSERT_TRUE(ReadModifyTemperatureBroadcast(Sub, Broadcast, TBroadcastAccess::Read));
    EXPECT_EQ(AirBroadcastTempRead.Enable, 0);
    EXPECT_EQ(AirBroadcastTempRead.TargetSubNetID, 255);
    EXPECT_EQ(AirBroadcastTempRead.TargetDeviceID, 255);
    EXPECT_EQ(AirBroadcastTempRead.CompensationCode, 7);
    // This value is not among the four written; it comes from the simulated device.
    EXPECT_EQ(AirBroadcastTempRead.CurrentTemperature, 22);
}

} // namespace

} // namespace test_AirConditionOnBus
