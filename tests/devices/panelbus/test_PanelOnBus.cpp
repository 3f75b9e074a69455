// The panel family through the program's real communication way against the simulator: UDP on the bus port 6000
// of loopback (PC 127.0.0.1, simulator 127.0.0.2) and a pty as the serial port.
#include "tests/support/CommTestSupport.h"
#include "comm/zanCommunicateWay.h"
#include "devices/panel/zanPanelFamily.h"
#include "devices/panel/zanPanelKeyRemark.h"
#include "devices/panel/zanPanelKeyRequests.h"
#include "devices/panel/zanPanelRequest.h"
#include "devices/panel/zanPanelState.h"
#include "foundation/zanDBAccess.h"
#include "foundation/zanLanguage.h"
#include "foundation/zanWorkTable.h"
#include "mainwindow/unitTestPanel.h"
#include "tools/busim/sim/zanSimBus.h"
#include "tools/busim/sim/zanSimPanel.h"
#include "tools/busim/sim/zanSimSerialLink.h"
#include "tools/busim/sim/zanSimUdpLink.h"

#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>

namespace {

constexpr quint8 Panel = 40;      // LED panel, type 172
constexpr quint8 Receiver = 41;   // wireless receiver, type 2201

class PanelOnBusTest : public TCommTest {
protected:
    void SetUp() override
    {
        TCommTest::SetUp();
        SetReplyWaitClock(nullptr); // real time: the replies travel through the sockets
        SetBusTransport(nullptr);
        SetLocalAddressProvider([] { return QStringList{QStringLiteral("127.0.0.1")}; });
        RegisterPanelFamily();
        RegisterSimPanelKinds();
        for (const auto& [deviceID, type] : {std::pair<quint8, quint16>{Panel, 172}, {Receiver, 2201}}) {
            bus.AddDevice(1, deviceID, type);
            SaveSearchedDevice(1, deviceID, type, 0, 0, false, QString(), true);
        }
    }
    void TearDown() override
    {
        CloseCommunicateWay();
        SetLocalAddressProvider({});
        ClearReplyEntries();
        TCommTest::TearDown();
    }
    TSimDevice& Device(quint8 deviceID) { return *bus.FindDevice(1, deviceID); }

    TSimBus bus;
};

TEST_F(PanelOnBusTest, TheRemoteAddressAndTheTestWindowsReadsTravelOverUDP)
{
    TSimUdpLink simulator(bus, BusUDPPort);
    ASSERT_TRUE(simulator.Start());
    ASSERT_TRUE(SetCommunicateWay(false));

    Device(Panel).Memory["remoteaddr"] = QByteArray::fromHex("1F42");
    EXPECT_TRUE(RunPanelRequest({.SubNetID = 1, .DeviceID = Panel, .Op = 0xE2F0}));
    EXPECT_EQ(PanelRemoteAddr, 0x1F42);

    // Key 1 switches a scene, key 2 sets a channel for 65 s; the other keys do nothing.
    Device(Panel).Memory["keymodes"] = QByteArray::fromHex("0102000000000000");
    SetSimPanelKeyTarget(Device(Panel), {.Key = 1, .FunIndex = 1, .Type = 0x55, .SubNetID = 1, .DeviceID = 50,
                                         .FirstParameter = 1, .SecondParameter = 3});
    SetSimPanelKeyTarget(Device(Panel), {.Key = 2, .FunIndex = 1, .Type = 0x59, .SubNetID = 1, .DeviceID = 50,
                                         .FirstParameter = 2, .SecondParameter = 80, .Minutes = 1, .Seconds = 5});
    OpenLanguageFile(1);
    ScreenScaleX = ScreenScaleY = 1.0f;
    TfrmTestPanel window;
    window.ReceiveValueFrmSrcForm(1, Panel, 172);
    window.btnReadPanelInfoClick();
    EXPECT_EQ(window.lblKeyCountValue->text(), QStringLiteral("8"));
    EXPECT_EQ(window.btnKeys[0]->text(), QStringLiteral("Key 1: Single on and off"));
    EXPECT_EQ(GetIntFrmSQL(QStringLiteral("select RunTimeSecond from tmpTestPanelKeyTwo"), QStringLiteral("RunTimeSecond")),
              5);
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('\n').toStdString();
}

// The serial line carries the key remarks of a wireless receiver, one row per key and remote address.
TEST_F(PanelOnBusTest, WirelessKeyRemarksRoundTripOverThePty)
{
    TSimSerialLink simulator(bus);
    ASSERT_TRUE(simulator.IsOpen());
    ASSERT_TRUE(ExecSQL(QStringLiteral("update tblCurCommunicateWay set CommunicateWayID=0, COMPortName=?"),
                        {simulator.PortName()}));
    ASSERT_TRUE(SetCommunicateWay(false)) << TestMessages().Errors.join('\n').toStdString();

    // Key 3 of remote address 2: [key, remark, remote index] written, [key, remote index] read.
    EXPECT_TRUE(RunPanelRequest({.SubNetID = 1,
                                 .DeviceID = Receiver,
                                 .Op = 0xE006,
                                 .Payload = QByteArray::fromHex("03") + QByteArray("Garage door").leftJustified(20, ' ')
                                            + QByteArray::fromHex("02")}));
    EXPECT_TRUE(ReadPanelKeyRemark(3, 1, Receiver, KeyRemarkStoredOnlyContext, true, 2));
    QSqlQuery remark(PublicConnection);
    ASSERT_TRUE(remark.exec(QStringLiteral("select Remark from tmpKey where KeyIndex=3 and RemodeAddrIndex=2")));
    ASSERT_TRUE(remark.next());
    EXPECT_EQ(remark.value(0).toString(), QStringLiteral("Garage door"));
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('\n').toStdString();
}

} // namespace
