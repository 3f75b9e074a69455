// The shared device requests through the program's real communication way against the simulator on loopback
// (PC 127.0.0.1, simulator 127.0.0.2, bus port 6000), and over a pty as the serial port.
#include "tests/support/SimLoopbackSupport.h"
#include "comm/requests/zanAddressRequests.h"
#include "mainwindow/zanBusSwitchAnswer.h"
#include "comm/dispatch/zanCommWindows.h"
#include "comm/transport/zanCommunicateWay.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "mainwindow/zanDeviceInfoLinks.h"
#include "comm/requests/zanDeviceRequests.h"
#include "comm/requests/zanFamilyRequests.h"
#include "ui/forms/zanForm.h"
#include "ui/grids/zanListView.h"
#include "comm/requests/zanNetInfoRequests.h"
#include "comm/requests/zanRemarkRequests.h"
#include "mainwindow/zanReplyDisplay.h"
#include "comm/dispatch/zanReplyRegistry.h"
#include "tools/busim/sim/zanSimSerialLink.h"
#include "tools/busim/sim/zanSimUdpLink.h"
#include "comm/transport/zanUDPDatagram.h"
#include "foundation/state/zanTransportState.h"
#include "foundation/database/zanWorkTable.h"

#include <QTreeWidget>

namespace test_DeviceRequestsEndToEnd {

namespace {

constexpr quint16 RelayType = 423;       // area 6
constexpr quint16 ShowType512 = 21;      // area 7: new protocol, DMX channels and port
constexpr quint16 BusSwitchType = 1300;  // area 3
const QByteArray HallMAC = QByteArray::fromHex("5A56000000000A01");

// Stands in for the main window under its registered form name. RefreshOnLineDeviceList reports
// success without adding a row, so the seven-column list holds just what a test puts there.
class TListMain final : public TZanFormOf<QWidget>, public IMainWindowLink {
public:
    TListMain() : TZanFormOf<QWidget>(nullptr, MainFormName), online(new QTreeWidget(this))
    {
        setWindowTitle(QStringLiteral("Main"));
        online->setObjectName(QStringLiteral("lsvDeviceOnLine"));
        online->setColumnCount(7);
    }
    void SetStatusPanel(int, const QString&) override {}
    bool IsActiveForm() const override { return false; }
    bool RefreshOnLineDeviceList(bool, quint8, quint8) override { return true; }
    QTreeWidget* online;
};

// Catches what the free functions ShowDeviceMAC and ShowDeviceNetInfo decode from RecBuf. A test
// creates it before calling them, so that an open form with these links is there to receive the
// result.
class TEditor final : public TZanFormOf<QWidget>, public IDeviceMACLink, public IDeviceNetInfoLink {
public:
    TEditor() : TZanFormOf<QWidget>(nullptr, QStringLiteral("frmQueControl")) {}
    void ShowDeviceMAC(const QString& mac) override { MAC = mac; }
    void ShowDeviceNetInfo(const TDeviceNetInfo& info) override { Net = info; }
    QString MAC;
    TDeviceNetInfo Net;
};

// The query has to name its column v, as the lookup fetches the value by that name.
QString Field(const QString& sql)
{
    QString out;
    GetSearchResultFrmDB(sql, QStringLiteral("v"), QString(), out);
    return out;
}

// Payload data begins at RecBuf[9] and first counts from there: (4, 5) copies RecBuf[13] to
// RecBuf[17]. There is no range check, so 9 + first + count must stay within RecBuf; the largest
// use here, (7, 512), needs 528 bytes. The result is a copy and survives the next reply.
QByteArray RecBufPayload(int first, int count)
{
    return QByteArray(reinterpret_cast<const char*>(RecBuf.data()) + 9 + first, count);
}

class DeviceRequestsEndToEndTest : public TSimLoopbackTest {
protected:
    static void SetUpTestSuite() { RegisterSimDeviceKind({BusSwitchType}, BusSwitchSimRules()); }
    void SetUp() override
    {
        TSimLoopbackTest::SetUp();
        hall = &bus.AddDevice(1, 10, RelayType, "Hall", HallMAC);
        show = &bus.AddDevice(1, 21, ShowType512, "Stage");
        // The families' reply units as far as the configuration needs them: copy and mark.
        RegisterReplyEntry({6, 7}, [](const QByteArray& frame, quint16 op, quint16) {
            // Only the device being asked may fill RecBuf or end the wait; a frame from another
            // address is dropped before it touches shared state.
            const TFrameView view(frame);
            if (view.SourceSubNetID() != CurSubNetID || view.SourceDeviceID() != CurDeviceID)
                return;
            // Every cell of RecBuf is written, not just the length of this frame, so no bytes of
            // an earlier, longer reply stay behind.
            for (int i = 0; i < int(RecBuf.size()); ++i)
                RecBuf[std::size_t(i)] = view.At(i);
            // A long frame has two more bytes ahead of its data, so the status byte is at payload
            // index 2 instead of 0. 0xF5 marks a refusal: it raises IsReplyFail and leaves
            // LastReplyCommand alone, so the refusal does not count as the awaited answer.
            if (view.Payload(view.IsLong() ? 2 : 0) == 0xF5)
                IsReplyFail = true;
            else
                LastReplyCommand = op;
        });
    }
    void TearDown() override
    {
        ClearReplyEntries();
        TSimLoopbackTest::TearDown();
    }
    // The simulator listens before the program opens its way. The serial test does not call this,
    // because it selects its own way first.
    void OpenUDP()
    {
        udp = std::make_unique<TSimUdpLink>(bus, BusUDPPort);
        ASSERT_TRUE(udp->Start());
        ASSERT_TRUE(SetCommunicateWay(false));
    }

    // Declared before udp, which works on this bus: members are destroyed in reverse order, so the
    // link goes first.
    TSimBus bus;
    TSimDevice* hall = nullptr;
    TSimDevice* show = nullptr;
    std::unique_ptr<TSimUdpLink> udp;
    TListMain main;
};

TEST_F(DeviceRequestsEndToEndTest, RemarkWrittenAndReadBack)
{
    OpenUDP();
    ASSERT_TRUE(ModifyDeviceRemark(1, 10, QStringLiteral("客厅灯光")));
    EXPECT_EQ(hall->Remark(), TextToBusBytes(QStringLiteral("客厅灯光")).leftJustified(20, ' '));
    // The read leaves its reply in RecBuf and the next call decodes it from there with the same
    // code, 8; another request in between would overwrite it.
    ASSERT_TRUE(ReadDeviceRemark(1, 10, 8, true));
    ShowDeviceRemark(RecBuf, 8);
    EXPECT_EQ(ListedDevices().at(0).Remark, QStringLiteral("客厅灯光"));

    // The text has 24 characters and the remark field 20 bytes, so the last four, "rs..", are cut
    // off without a message.
    ASSERT_TRUE(ModifyDeviceRemark(1, 10, QStringLiteral("Twenty five characters..")));
    EXPECT_EQ(hall->Remark(), QByteArray("Twenty five characte"));
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
}

TEST_F(DeviceRequestsEndToEndTest, MACWrittenAndReadOverTheSerialWay)
{
    TSimSerialLink serial(bus);
    ASSERT_TRUE(serial.IsOpen());
    // SetCommunicateWay takes the way and port from this table, so the row must be changed before
    // the call.
    ASSERT_TRUE(ExecSQL(QStringLiteral("update tblCurCommunicateWay set CommunicateWayID=0, COMPortName=?"),
                        {serial.PortName()}));
    ASSERT_TRUE(SetCommunicateWay(false));
    TEditor editor;
    ASSERT_TRUE(ModifyDeviceMAC(1, 10, {0x5A, 0x56, 1, 2, 3, 4, 5, 6}));
    ASSERT_TRUE(ReadDeviceMAC(1, 10, 4));
    ShowDeviceMAC(RecBuf, 4);
    EXPECT_EQ(editor.MAC, QStringLiteral("5A.56.01.02.03.04.05.06"));
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
}

TEST_F(DeviceRequestsEndToEndTest, NetworkSettingsWithDMXRoundTrip)
{
    OpenUDP();
    TEditor editor;
    // Four bytes of IP, four of router and six more starting with V, E, L. IPMACBytes counts from
    // after those letters, so its index 2 is the final 21; counted from V it would be L.
    ASSERT_TRUE(ModifyNetInfo(1, 21, {10, 1, 2, 3, 10, 1, 2, 254, 'V', 'E', 'L', 0, 0, 21}, 6001, true, 32, 6454));
    ASSERT_TRUE(ReadDeviceNetInfo(1, 21, 5));
    ShowDeviceNetInfo(RecBuf, 5);
    EXPECT_EQ(editor.Net.IP, QStringLiteral("10.1.2.3"));
    EXPECT_EQ(editor.Net.RouteIP, QStringLiteral("10.1.2.254"));
    EXPECT_EQ(editor.Net.IPMACBytes[2], 21);
    EXPECT_EQ(editor.Net.Port, 6001);
    EXPECT_EQ(editor.Net.DMXChannels, 32);
    EXPECT_EQ(editor.Net.DMXPort, 6454);
}

TEST_F(DeviceRequestsEndToEndTest, ZoneConfigurationInBothProtocols)
{
    OpenUDP();
    // Old protocol: channels 1 and 2 in zone 1, 3 and 4 in zone 2.
    ASSERT_TRUE(ModifyDeviceConfig(1, 10, QByteArray::fromHex("01010202"), 2, 4, false));
    ASSERT_TRUE(ReadDeviceConfig(1, 10, 11, false, 4));
    // Index 4 holds the number of zones, 2, followed by one zone number for each of the four
    // channels.
    EXPECT_EQ(RecBufPayload(4, 5).toHex(), QByteArray("0201010202"));

    // New protocol: a long reply whose data starts two bytes later.
    const QByteArray table = QByteArray(512, '\x01');
    ASSERT_TRUE(ModifyDeviceConfig(1, 21, table, 1, 512, true));
    ASSERT_TRUE(ReadDeviceConfig(1, 21, 11, true, 512));
    EXPECT_EQ(RecBuf[3 + 2], 0x11) << "reply 0x1101";
    // The zone count has moved from index 4 to 6, and the 512 channel entries fill 7 to 518.
    EXPECT_EQ(RecBufPayload(6, 1).toHex(), QByteArray("01"));
    EXPECT_EQ(RecBufPayload(7, 512), table);
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
}

TEST_F(DeviceRequestsEndToEndTest, AddressByMACMovesTheDeviceAndItsRow)
{
    OpenUDP();
    // The device is entered both in the stored list and as a row of the window, since the address
    // change has to update the two together.
    SaveSearchedDevice(1, 10, RelayType, 0, 0, true, QStringLiteral("Hall"), true);
    auto* row = new QTreeWidgetItem(main.online);
    for (const auto& [i, text] : {std::pair{0, "1"}, {1, "10"}, {2, "4路继电器电流检测型"}, {3, "Hall"}})
        SetSubItem(row, i, QString::fromUtf8(text));

    ASSERT_TRUE(ModifySubNetIDAndDeviceID(1, 10, 2, 30, QStringLiteral("5A.56.00.00.00.00.0A.01"),
                                          QStringLiteral("4路继电器电流检测型")));
    // hall still points to the same simulated device, so this shows that the device itself moved,
    // not just the program's lists.
    EXPECT_EQ(hall->SubNetID, 2);
    EXPECT_EQ(hall->DeviceID, 30);
    EXPECT_EQ(SubItem(row, 0), QStringLiteral("2"));
    EXPECT_EQ(SubItem(row, 1), QStringLiteral("30"));
    EXPECT_EQ(ListedDevices().at(0).SubNetID, 2);
    EXPECT_TRUE(ReadDeviceRemark(2, 30, 8, true)) << "the device answers at its new address";
}

TEST_F(DeviceRequestsEndToEndTest, RefusedWriteIsNotSentAgain)
{
    OpenUDP();
    hall->RefuseWrites = true;
    // Starts the count at zero: one recorded request afterwards means the refusal ended the write,
    // while a repeat would make it two.
    bus.Requests.clear();
    EXPECT_FALSE(ModifyDeviceMAC(1, 10, {1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(bus.Requests.size(), 1u);
    EXPECT_EQ(hall->MAC(), HallMAC);
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("public", "99917")});
}

TEST_F(DeviceRequestsEndToEndTest, VersionStartAddressAndTheBusSwitchPort)
{
    OpenUDP();
    ASSERT_TRUE(ReadDeviceVersion(1, 10, 350));
    EXPECT_TRUE(ReplyText.endsWith(QStringLiteral("V10.15.002"))) << ReplyText.toStdString();

    // Every device answers the start-address read; the first answer counts.
    EXPECT_TRUE(ReadDeviceAddress(255, 255, QStringLiteral("Address")));

    // Added after the start-address read, which therefore only Hall and Stage could answer.
    TSimDevice& busSwitch = bus.AddDevice(1, 200, BusSwitchType, "Switch");
    busSwitch.Memory["portinfo"] = QByteArray::fromHex("020305");
    // SetUp registers replies for areas 6 and 7 only; the switch is in area 3 and needs its own
    // entry before it is asked.
    RegisterBusSwitchAnswer();
    // Starts at a value other than the expected 5, the last byte of portinfo, so the check below
    // can only pass if the answer was applied.
    PCSubNetID = 1;
    EXPECT_TRUE(ReadSwitchCurPortInfo());
    EXPECT_EQ(PCSubNetID, 5);
    EXPECT_EQ(Field(QStringLiteral("select SubNetID as v from tblSystemSubNetID")), QStringLiteral("5"));
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
}

} // namespace

} // namespace test_DeviceRequestsEndToEnd
